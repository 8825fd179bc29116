// Saving and opening the editor's own map files.
#include "editor/core/model/CTypes.h"
#include "editor/core/model/EditorState.h"
#include "editor/core/process/HostProcess.h"
#include "editor/core/formats/MapFile.h"
#include "editor/forms/MainForm.h"
#include "platform/gui/Dialogs.h"

namespace orvan {

void TMainFrm::SaveFileBtnClick(QObject* /*Sender*/) {
    // Also after a cancel or a failed write: the dialog may have moved the working directory.
    THostDirOnExit hostDir;
    std::string fileName;
    if (Dialogs.SaveFile(this, FileSave, fileName)) SaveMapFile(fileName, Editor.Document);
}

void TMainFrm::OpenFileBtnClick(QObject* /*Sender*/) {
    std::string fileName;
    if (!Dialogs.OpenFile(this, FileOpen, fileName)) return;
    // A relative relief is read from the map's folder, where the dialog left the working
    // directory; afterwards, and after an error too, it is the host's folder again.
    THostDirOnExit hostDir;
    OpenMapFile(fileName, Editor.Document, *Editor.Catalogue.CatsList);
}

} // namespace orvan
