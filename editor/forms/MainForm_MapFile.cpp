// Saving and opening the editor's own map files.
#include "editor/core/model/CTypes.h"
#include "editor/core/model/EditorState.h"
#include "editor/core/process/HostProcess.h"
#include "editor/core/formats/MapFile.h"
#include "editor/forms/MainForm.h"
#include "platform/gui/Dialogs.h"

namespace orvan {

void TMainFrm::SaveFileBtnClick(QObject* /*Sender*/) {
    std::string fileName;
    if (Dialogs.SaveFile(this, FileSave, fileName))
        SaveMapFile(fileName, Editor.Document);
    // Also after a cancel: the dialog may have moved the working directory.
    SetCurrentDirToHost();
}

void TMainFrm::OpenFileBtnClick(QObject* /*Sender*/) {
    std::string fileName;
    if (!Dialogs.OpenFile(this, FileOpen, fileName))
        return;
    OpenMapFile(fileName, Editor.Document, *Editor.Catalogue.CatsList);
    SetCurrentDirToHost();
}

} // namespace orvan
