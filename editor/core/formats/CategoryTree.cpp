// The category tree from Categories_menu: Node elements are branches, Items leaves.
#include <vector>
#include "editor/core/model/EditorState.h"
#include "editor/core/formats/CatalogueLoader.h"
#include "platform/Exceptions.h"
#include "platform/XmlReader.h"

namespace orvan {

void BuildCategoryTree(TCatalogueHost& host, const TCatsList& cats, TCatalogueHost::TNode parent,
                       const vcl::TXmlElement* element) {
    // A stack of open branches instead of recursion: a deeply nested menu cannot
    // exhaust the stack.
    struct Branch {
        const vcl::TXmlElement* element;
        TCatalogueHost::TNode node;
        size_t next;
    };
    std::vector<Branch> open{{element, parent, 0}};
    while (!open.empty()) {
        Branch& b = open.back();
        if (b.next == b.element->ChildCount()) {
            open.pop_back();
            continue;
        }
        const vcl::TXmlElement* child = b.element->Child(b.next++);
        const TCatalogueHost::TNode at = b.node;
        if (child->Name() == "Item") {
            const std::string name = child->Attribute("name");
            try {
                host.LogMsg("Tworzenie elementu: \"" + name + "\"", false);
                TCCat* cat = cats.FindCat(name);
                if (!cat) throw vcl::Exception("Brak kategorii \"" + name + "\" w Categories");
                host.AddTreeNode(at, cat->Title, cat);
            } catch (const std::exception& e) {
                host.ReportError(e, "FormCreate", "Creating items list element named: " + name);
            }
        }
        if (child->Name() == "Node") {
            const std::string title = child->Attribute("title");
            host.LogMsg("Tworzenie gałęzi: \"" + title + "\"...", true);
            TCatalogueHost::TNode node = host.AddTreeNode(at, title, nullptr);
            open.push_back({child, node, 0}); // b is not used past this point
        }
    }
}

} // namespace orvan
