#include "editor/core/formats/EditorStart.h"

#include <memory>
#include "platform/Picture.h"

namespace orvan {

void StartEditor(TEditor& editor, TCatalogueHost& host, const std::string& dataDir) {
    // Opened before anything can fail, so no command meets a missing document or relief.
    editor.Document.Open();

    host.LogMsg("Przygotowywanie programu do działania...", true);
    editor.Catalogue.QuotedProps = std::make_unique<TQuotedProps>();
    host.SetGridHeader("Nazwa", "Wartość");

    LoadCatalogue(editor.Catalogue, host, dataDir);

    host.LogMsg("Kończenie ładowania...", true);
    editor.View.SetDefaultRect();
    editor.Document.SetRelief(QImage());
    editor.Document.SetRelief(vcl::LoadBitmap(dataDir + "defmap.bmp"));

    host.LogMsg("Ukończono ładowanie danych.", true);
    host.HideLoading();
}

} // namespace orvan
