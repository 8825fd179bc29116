// Game scene files: the CreateObject lines cut into key/value pairs and imported into a
// document. A bad value may stop the import with EConvertError, nothing worse.
#include <memory>
#include "editor/core/model/EditorState.h"
#include "editor/core/formats/SceneImport.h"
#include "editor/core/formats/SceneScanner.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/TextFile.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace orvan;

namespace {

class QuietHost : public ISceneImportHost {
public:
    void Log(const std::string&, bool) override {}
    void ResetWorkingDir() override {}
};

// Three named categories, built once and never freed, shared by the import in every run.
const TCatsList& Cats() {
    static TCatsList* cats = [] {
        auto* list = new TCatsList;
        for (const char* name : {"Rock", "Tree", "TitaniumOre"}) {
            auto cat = std::make_unique<TCCat>();
            cat->Name = name;
            list->Add(std::move(cat));
        }
        return list;
    }();
    return *cats;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The low bit of the first byte picks the separator; empty input uses '.'.
    vcl::FormatSettings().DecimalSeparator = size && (data[0] & 1) ? ',' : '.';

    size_t values = 0;
    // Every pair the scanner reports must have a key, and it may report no more pairs than the
    // input has bytes.
    ScanSceneParams(bytes, [&](const std::string& key, const std::string&) {
        FUZZ_CHECK(!key.empty(), std::string(bytes));
        ++values;
    });
    FUZZ_CHECK(values <= size, std::string(bytes));

    const std::string file = fuzz::ScratchPath("scene.txt");
    fuzz::WriteFile(file, bytes);
    TMapDocument doc;
    QuietHost host;
    try {
        // A bad value may stop the import part way, and the document is checked whatever it holds.
        ImportSceneFile(file, doc, Cats(), host);
    } catch (const vcl::EConvertError&) {}
    // Lines are counted from the file as written, through the same collection step. Each collected
    // line may yield at most one object.
    const size_t lines = CollectSceneParams(vcl::LoadLines(file)).size();
    FUZZ_CHECK(doc.Objects().size() <= lines, std::string(bytes));
    // Every imported object must exist and carry properties.
    for (const auto& obj : doc.Objects()) FUZZ_CHECK(obj && obj->Props, std::string(bytes));
    return 0;
}
