// The object catalogue: categories, quoted names, placeholder pictures and the tree.
#include "editor/core/formats/CatalogueLoader.h"
#include <memory>
#include "editor/core/model/EditorState.h"
#include "platform/Exceptions.h"
#include "platform/Picture.h"
#include "platform/TextFile.h"
#include "platform/XmlReader.h"

namespace orvan {

namespace {

// Raises an error naming the missing tag and where it was looked for; a null parent counts as
// missing.
const vcl::TXmlElement* Required(const vcl::TXmlElement* parent, const char* tag,
                                 const char* where) {
    const vcl::TXmlElement* e = parent ? parent->ChildNamed(tag) : nullptr;
    if (!e) throw vcl::Exception(std::string("Brak elementu ") + tag + " w " + where);
    return e;
}

uint8_t KindOf(const std::string& kind) {
    // Example: "bot" gives 1 and "decor" gives 5; any other word, including an empty one, gives 0.
    static const char* const words[] = {"bot", "build", "alien", "portable", "decor"};
    for (uint8_t i = 0; i < 5; ++i)
        if (kind == words[i]) return i + 1;
    return 0;
}

void ReadCategories(TCatalogue& catalogue, const vcl::TXmlElement* categories,
                    const std::string& dataDir, const std::string& suffix) {
    for (const auto& c : categories->Children()) {
        const vcl::TXmlElement* e = c.get();
        // Each child element of Categories is one category, named by its tag.
        TCCat* cat = catalogue.CatsList->Add(std::make_unique<TCCat>());
        cat->Name = e->Name();
        cat->Title = e->Attribute("title");
        cat->Radius = ParseFloat(e->Attribute("radius"));
        const std::string file = dataDir + "items_img/" + cat->Name + suffix;
        if (vcl::FileExists(file)) {
            // The picture exists before it is read, so a failed read leaves it empty.
            cat->Picture = std::make_shared<QImage>();
            *cat->Picture = vcl::LoadPicture(file);
        } else {
            // Categories without a picture share the placeholder, which LoadCatalogue loads before
            // calling this.
            cat->Picture = catalogue.NoImagePicture;
        }
        cat->Kind = KindOf(e->Attribute("kind"));
    }
}

void ApplySets(TCatalogue& catalogue, TCatalogueHost& host, const vcl::TXmlElement* sets) {
    std::vector<std::string> names;
    for (const auto& s : sets->Children()) {
        const vcl::TXmlElement* set = s.get();
        host.LogMsg("Ładowanie właściwości załączanej: " + set->Name(), false);
        const vcl::TXmlElement* applyFor = set->ChildNamed("ApplyFor");
        // A set without ApplyFor is applied to no category here, but may still be reached through
        // an Include.
        if (!applyFor) continue;
        // SplitChar appends, so the previous set's names are cleared first.
        names.clear();
        SplitChar(names, ',', applyFor->Attribute("cats"));
        for (const std::string& name : names) {
            TCCat* cat = catalogue.CatsList->FindCat(name);
            if (!cat)
                throw vcl::Exception("Brak kategorii \"" + name +
                                     "\" wymienionej w ApplyFor "
                                     "zestawu właściwości " +
                                     set->Name());
            // The whole set element is read once for each category it applies to.
            LoadProps(host, catalogue.QuotedProps.get(), set, cat->PropList, cat->OptList, sets);
        }
    }
}

} // namespace

void LoadCatalogue(TCatalogue& catalogue, TCatalogueHost& host, const std::string& dataDir) {
    // Created only when absent, so quoted names from an earlier load are kept.
    if (!catalogue.QuotedProps) catalogue.QuotedProps = std::make_unique<TQuotedProps>();

    host.LogMsg("Czytanie głównego pliku XML danych obiektów...", true);
    vcl::TXmlDocument doc;
    doc.LoadFromFile(dataDir + "items.xml");
    // Root may be null; Required then raises its missing-element error.
    const vcl::TXmlElement* root = doc.Root();

    const vcl::TXmlElement* info = Required(root, "info", "pliku items.xml");
    const std::string suffix =
        Required(info, "PhotoFormat", "elemencie info")->Attribute("extension");

    host.LogMsg("Ładowanie specjalnych obrazków...", true);
    catalogue.NothingPicture = std::make_shared<QImage>();
    *catalogue.NothingPicture = vcl::LoadPicture(dataDir + "special_img/nothing" + suffix);
    catalogue.NoImagePicture = std::make_shared<QImage>();
    *catalogue.NoImagePicture = vcl::LoadPicture(dataDir + "special_img/noimg" + suffix);

    host.LogMsg("Ładowanie danych kategorii...", true);
    const vcl::TXmlElement* categories = Required(root, "Categories", "pliku items.xml");
    // Categories must all exist before the property sets, which look them up by name.
    ReadCategories(catalogue, categories, dataDir, suffix);

    host.LogMsg("Ładowanie właściwości załączanych", true);
    const vcl::TXmlElement* sets = Required(root, "Props_inc", "pliku items.xml");
    // Sets are applied to the categories before each category's own properties are read below.
    ApplySets(catalogue, host, sets);

    host.LogMsg("Ładowanie załączonych i podstawowych właściwości...", true);
    for (int i = 0; i < catalogue.CatsList->Count(); ++i) {
        TCCat* cat = catalogue.CatsList->Items(i);
        host.LogMsg("Ładowanie właściwości kategorii: " + cat->Name, false);
        // The category's element is looked up again by its name in Categories.
        LoadProps(host, catalogue.QuotedProps.get(), categories->ChildNamed(cat->Name),
                  cat->PropList, cat->OptList, sets);
    }

    host.LogMsg("Tworzenie menu kategorii...", true);
    // The tree is built last, after all categories exist to be attached to items.
    BuildCategoryTree(host, *catalogue.CatsList, nullptr,
                      Required(root, "Categories_menu", "pliku items.xml"));
}

} // namespace orvan
