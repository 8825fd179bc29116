// Saving and opening the editor's own map files.
#include "editor/core/model/CTypes.h"
#include "editor/core/model/EditorState.h"
#include "editor/core/process/HostProcess.h"
#include "editor/core/formats/MapFile.h"
#include "editor/forms/MainForm.h"
#include "platform/gui/Dialogs.h"

void TMainFrm::SaveFileBtnClick(QObject* /*Sender*/) {
    std::string fileName;
    if (vcl::Dialogs().SaveFile(this, FileSave, fileName) && CurrentEditor().Document.Objects)
        SaveMapFile(fileName, *CurrentEditor().Document.Objects);
    // Also after a cancel: the dialog may have moved the working directory.
    SetCurrentDirToHost();
}

void TMainFrm::OpenFileBtnClick(QObject* /*Sender*/) {
    std::string fileName;
    if (!vcl::Dialogs().OpenFile(this, FileOpen, fileName))
        return;
    if (!CurrentEditor().Document.Objects)
        CurrentEditor().Document.Objects = std::make_unique<TObjectList>();
    if (!CurrentEditor().Document.Relief)
        CurrentEditor().Document.Relief = std::make_unique<QImage>();
    OpenMapFile(fileName, *CurrentEditor().Document.Objects, *CurrentEditor().Catalogue.CatsList, CurrentEditor().Document.ReliefPath, *CurrentEditor().Document.Relief);
    SetCurrentDirToHost();
}
