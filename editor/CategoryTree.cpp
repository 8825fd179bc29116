// The category tree from Categories_menu: Node elements are branches, Items leaves.
#include "editor/CatalogueLoader.h"
#include "platform/Exceptions.h"
#include "platform/XmlReader.h"

void BuildCategoryTree(TCatalogueHost& host, TCatalogueHost::TNode parent,
                       const vcl::TXmlElement* element) {
    // Children are handled in document order, so siblings in the tree keep the file's order.
    for (const auto& c : element->Children()) {
        const vcl::TXmlElement* child = c.get();
        if (child->Name() == "Item") {
            const std::string name = child->Attribute("name");
            try {
                host.LogMsg("Tworzenie elementu: \"" + name + "\"", false);
                // Items refer to categories by name; CatsList must already hold the categories.
                TCCat* cat = CatsList->FindCat(name);
                if (!cat)
                    throw vcl::Exception("Brak kategorii \"" + name + "\" w Categories");
                host.AddTreeNode(parent, cat->Title, cat);
            } catch (const std::exception& e) {
                // A missing category is reported and only that leaf is skipped; the rest of the
                // tree is still built.
                host.ReportError(e, "FormCreate", "Creating items list element named: " + name);
            }
        }
        // A Node is added as a branch (data nullptr), then its own children are added beneath it
        // recursively, depth first.
        if (child->Name() == "Node") {
            const std::string title = child->Attribute("title");
            host.LogMsg("Tworzenie gałęzi: \"" + title + "\"...", true);
            TCatalogueHost::TNode node = host.AddTreeNode(parent, title, nullptr);
            BuildCategoryTree(host, node, child);
        }
    }
}
