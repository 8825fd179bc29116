#pragma once
// XML document reader: the whole file at once, bytes taken as code page 1250 whatever
// the declaration says, attribute values exactly as written between their quotes (no
// entity or character reference resolved). A parse error stays inside the reader and
// the elements completed before the fault are kept. No DTD or external entity is loaded.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TXmlElement {
public:
    const std::string& Name() const { return name_; }
    // The attribute's value, the empty text when absent.
    std::string Attribute(std::string_view name) const;
    // First direct child with exactly this tag, or nullptr. Constant time after the
    // first call on this element.
    const TXmlElement* ChildNamed(std::string_view tag) const;
    const std::vector<std::unique_ptr<TXmlElement>>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    const TXmlElement* Child(size_t i) const { return children_[i].get(); }

    // Building (used by the reader and by tests).
    explicit TXmlElement(std::string name);
    ~TXmlElement();
    void AddAttribute(std::string name, std::string value);
    TXmlElement* AddChild(std::string name);

private:
    friend struct XmlProbe;
    struct Index;
    std::string name_;
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::vector<std::unique_ptr<TXmlElement>> children_;
    mutable std::unique_ptr<Index> index_;
};

class TXmlDocument {
public:
    TXmlDocument();
    ~TXmlDocument();
    // Raises EFOpenError "Cannot open file "<full path>". <description>" when the file
    // cannot be read; raises Exception only for an XML declaration whose attributes
    // cannot be read; EOutOfMemory when memory runs out while parsing. Any other fault
    // is kept in the document.
    void LoadFromFile(const std::string& fileName);

    // The top element, or nullptr when the document holds none.
    const TXmlElement* Root() const { return root_.get(); }

private:
    friend struct XmlProbe;
    // Takes the text by value: the declaration is blanked out in it before parsing.
    void Parse(std::string text);

    std::unique_ptr<TXmlElement> root_;
    std::string parseError_;
};

} // namespace vcl
