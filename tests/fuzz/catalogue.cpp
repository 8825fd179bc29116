// The editor's catalogue loading with the input as data/items.xml, beside readable
// placeholder pictures and relief. Loading may end with an error, never worse, and the
// document and relief exist whatever happened.
#include <QImage>
#include <deque>
#include <filesystem>
#include "editor/core/model/CTypes.h"
#include "editor/core/formats/CatalogueLoader.h"
#include "editor/core/formats/EditorStart.h"
#include "editor/core/model/EditorState.h"
#include "platform/Exceptions.h"
#include "platform/Picture.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace orvan;

namespace {

// Records every category pointer the loader hands to AddTreeNode, null ones included, and drops
// all messages. The returned node is the address of the stored entry, which a deque keeps valid as
// more entries are appended.
class TreeHost : public TCatalogueHost {
public:
    std::deque<TCCat*> Nodes;
    void LogMsg(const std::string&, bool) override {}
    void HideLoading() override {}
    void ShowMessage(const std::string&) override {}
    void ReportError(const std::exception&, const std::string&, const std::string&) override {}
    TNode AddTreeNode(TNode, const std::string&, TCCat* data) override {
        Nodes.push_back(data);
        return &Nodes.back();
    }
    void SetGridHeader(const std::string&, const std::string&) override {}
};

// Writes a 4 by 4 picture of one colour. A failed save ends the run, because the loader would
// otherwise be tested without its pictures.
void Placeholder(const std::string& path, QRgb colour) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    if (!vcl::SavePicture(image, path)) fuzz::Fail("placeholder not written", path);
}

// Built once per process, since each run replaces only items.xml. The pictures under special_img
// and items_img (each name in all three extensions) and defmap.bmp stay in place for every run.
// The path ends in a slash so file names can be appended directly.
const std::string& DataDir() {
    static const std::string dir = [] {
        const std::string d = fuzz::ScratchPath("data/");
        std::filesystem::create_directories(d + "special_img");
        std::filesystem::create_directories(d + "items_img");
        for (const char* ext : {".png", ".bmp", ".tga"}) {
            Placeholder(d + "special_img/nothing" + ext, qRgb(128, 128, 128));
            Placeholder(d + "special_img/noimg" + ext, qRgb(255, 0, 0));
            Placeholder(d + "items_img/kamien" + ext, qRgb(90, 90, 90));
        }
        Placeholder(d + "defmap.bmp", qRgb(0, 100, 0));
        return d;
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = DataDir();
    fuzz::WriteFile(dir + "items.xml", std::string_view(reinterpret_cast<const char*>(data), size));
    TEditor editor;
    TreeHost host;
    try {
        // An error of the class library's kind may stop the loading; any other exception leaves
        // the function and the fuzzer reports it.
        StartEditor(editor, host, dir);
    } catch (const vcl::Exception&) {}
    FUZZ_CHECK(editor.Document.IsOpen(), "document or relief missing after loading");
    // Each non-null category shown in the tree must also be found by its name in the loaded
    // catalogue.
    for (TCCat* cat : host.Nodes)
        if (cat) FUZZ_CHECK(editor.Catalogue.CatsList->FindCat(cat->Name) != nullptr, cat->Name);
    return 0;
}
