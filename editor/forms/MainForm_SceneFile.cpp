// Scene-file export into the output window and import of CreateObject lines.
#include "editor/core/model/CTypes.h"
#include "editor/core/model/EditorState.h"
#include "editor/core/process/HostProcess.h"
#include "editor/core/formats/SceneExport.h"
#include "editor/core/formats/SceneImport.h"
#include "editor/forms/CodeMemo.h"
#include "editor/forms/EditorSiblings.h"
#include "editor/forms/Log.h"
#include "editor/forms/MainForm.h"
#include "editor/forms/OutputForm.h"
#include "platform/gui/Dialogs.h"

namespace orvan {

namespace {

class FormImportHost : public ISceneImportHost {
public:
    FormImportHost(TLoadingFrm* log, const TMapDocument& document)
        : log_(log), document_(document) {}
    void Log(const std::string& message, bool toLog) override { LogMsg(log_, message, toLog); }
    void ResetWorkingDir() override { SetCurrentDirToHost(); }
    // Closing the editor window closes the document.
    bool Stopped() const override { return !document_.IsOpen(); }

private:
    TLoadingFrm* log_;
    const TMapDocument& document_;
};

} // namespace

void TMainFrm::Eksportujdoplikugry1Click(QObject* /*Sender*/) {
    const std::vector<std::string> lines =
        ExportSceneLines(Editor.Document, Editor.Catalogue.QuotedProps.get());
    // The memo takes the lines in one step, with no joined copy between. Every line ends
    // with a line break, the last one too, so a copied block pasted into a scene file
    // does not run into the line after it.
    TOutputFrm* output = Windows.OutputFrm();
    output->CodeMemo->SetLines(lines);
    output->show();
    output->raise();
    output->activateWindow();
}

void TMainFrm::Importujzplikugry1Click(QObject* /*Sender*/) {
    std::string fileName;
    if (!Dialogs.OpenFile(this, SceneFileOpen, fileName)) return;
    // The import sets it back once the file is read; this also after a file that cannot be.
    THostDirOnExit hostDir;
    Editor.Document.Open();
    // The last caption and entry on screen when the import ends, also when it fails.
    const TLogOperation operation(Windows.LoadingFrm());
    FormImportHost host(Windows.LoadingFrm(), Editor.Document);
    ImportSceneFile(fileName, Editor.Document, *Editor.Catalogue.CatsList, host);
    if (!host.Stopped()) UpdateMap();
}

} // namespace orvan
