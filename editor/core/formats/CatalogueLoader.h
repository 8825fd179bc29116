#pragma once
// Reading the object catalogue (data/items.xml) into the catalogue, and building the
// category tree through the window that hosts the loading.
#include <exception>
#include <string>
#include <vector>
#include "editor/core/model/EditorState.h"

namespace vcl {
class TXmlElement;
}

namespace orvan {

// What loading needs from the map editor window; tests drive it with a fake.
class TCatalogueHost {
public:
    using TNode = void*; // a node of the category tree; nullptr = the top level

    virtual ~TCatalogueHost() = default;
    // toLog false: only the progress caption changes.
    virtual void LogMsg(const std::string& message, bool toLog) = 0;
    virtual void HideLoading() = 0;
    // Plain box: the text, an OK button, no icon.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void ReportError(const std::exception& error, const std::string& event,
                             const std::string& action) = 0;
    // Appends a child as the last one of parent; data nullptr marks a branch.
    virtual TNode AddTreeNode(TNode parent, const std::string& text, TCCat* data) = 0;
    virtual void SetGridHeader(const std::string& col0, const std::string& col1) = 0;
};

// Appends the pieces of text between separators to list (list is not emptied first).
void SplitChar(std::vector<std::string>& list, char separator, const std::string& text);

// Reads the property children of element (a category element or a property set) into
// the two lists; Includes are resolved against setRoot (Props_inc).
// Names marked quoted go to quoted (when there is one).
void LoadProps(TCatalogueHost& host, TQuotedProps* quoted, const vcl::TXmlElement* element,
               TPropsList& defaults, TPropsList& optional, const vcl::TXmlElement* setRoot);

// Adds the Node/Item children of element under parent, depth first, in document order.
void BuildCategoryTree(TCatalogueHost& host, const TCatsList& cats, TCatalogueHost::TNode parent,
                       const vcl::TXmlElement* element);

// Fills catalogue from dataDir/items.xml (dataDir ends with '/'), up to and including the
// category tree. An error that ends loading propagates; what earlier steps set up stays.
void LoadCatalogue(TCatalogue& catalogue, TCatalogueHost& host, const std::string& dataDir);

} // namespace orvan
