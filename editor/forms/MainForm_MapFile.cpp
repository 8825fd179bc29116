// Saving and opening the editor's own map files.
#include "editor/CTypes.h"
#include "editor/EditorState.h"
#include "editor/HostProcess.h"
#include "editor/MapFile.h"
#include "editor/forms/MainForm.h"
#include "platform/gui/Dialogs.h"

void TMainFrm::SaveFileBtnClick(QObject* /*Sender*/) {
    std::string fileName;
    if (vcl::Dialogs().SaveFile(this, FileSave, fileName) && Objects)
        SaveMapFile(fileName, *Objects);
    // Also after a cancel: the dialog may have moved the working directory.
    SetCurrentDirToHost();
}

void TMainFrm::OpenFileBtnClick(QObject* /*Sender*/) {
    std::string fileName;
    if (!vcl::Dialogs().OpenFile(this, FileOpen, fileName))
        return;
    if (!Objects)
        Objects = std::make_unique<TObjectList>();
    if (!Relief)
        Relief = std::make_unique<QImage>();
    OpenMapFile(fileName, *Objects, *CatsList, ReliefPath, *Relief);
    SetCurrentDirToHost();
}
