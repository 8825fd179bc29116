#include "platform/XmlReader.h"
#include <limits>
#include <pugixml.hpp>
#include <unordered_map>
#include "platform/CodePage.h"
#include "platform/Exceptions.h"
#include "platform/TextFile.h"
#include "platform/XmlDeclaration.h"

namespace vcl {

namespace {

struct TagHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Offset of the '>' that closes the start tag whose name begins at `at`, or npos.
// Quotes are tracked so a '>' inside an attribute value does not end the tag.
size_t StartTagEnd(std::string_view text, size_t at) {
    char quote = 0;
    for (size_t i = at; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

void CopyAttributes(const pugi::xml_node& n, TXmlElement& e) {
    for (const pugi::xml_attribute& a : n.attributes())
        e.AddAttribute(cp1250::ToUtf8(a.name()), cp1250::ToUtf8(a.value()));
}

} // namespace

struct TXmlElement::Index {
    std::unordered_map<std::string, const TXmlElement*, TagHash, std::equal_to<>> byTag;
};

TXmlElement::TXmlElement(std::string name) : name_(std::move(name)) {}

// Iterative, so a deeply nested document cannot exhaust the stack on destruction.
TXmlElement::~TXmlElement() {
    std::vector<std::unique_ptr<TXmlElement>> pending = std::move(children_);
    while (!pending.empty()) {
        std::unique_ptr<TXmlElement> e = std::move(pending.back());
        pending.pop_back();
        for (auto& c : e->children_) pending.push_back(std::move(c));
        e->children_.clear();
    }
}

std::string TXmlElement::Attribute(std::string_view name) const {
    for (const auto& [n, v] : attributes_)
        if (n == name) return v;
    return {};
}

const TXmlElement* TXmlElement::ChildNamed(std::string_view tag) const {
    if (!index_) {
        index_ = std::make_unique<Index>();
        for (const auto& c : children_) index_->byTag.try_emplace(c->name_, c.get());
    }
    auto it = index_->byTag.find(tag);
    return it == index_->byTag.end() ? nullptr : it->second;
}

void TXmlElement::AddAttribute(std::string name, std::string value) {
    attributes_.emplace_back(std::move(name), std::move(value));
}

TXmlElement* TXmlElement::AddChild(std::string name) {
    children_.push_back(std::make_unique<TXmlElement>(std::move(name)));
    index_.reset();
    return children_.back().get();
}

TXmlDocument::TXmlDocument() = default;
TXmlDocument::~TXmlDocument() = default;

void TXmlDocument::LoadFromFile(const std::string& fileName) { Parse(ReadFileBytes(fileName)); }

void TXmlDocument::Parse(std::string text) {
    root_.reset();
    parseError_.clear();
    // Read the declaration ourselves (it may raise) and hide it from pugixml, which would
    // otherwise drop the whole tree for a declaration it dislikes. Same length keeps offsets.
    size_t declBegin = 0;
    size_t declEnd = SkipXmlDeclaration(text, declBegin);
    text.replace(declBegin, declEnd - declBegin, declEnd - declBegin, ' ');

    // No escapes, eol or whitespace conversion: values stay exactly as written.
    pugi::xml_document doc;
    pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_minimal, pugi::encoding_utf8);
    // Not a fault of the document: what was kept would be a cut-off tree taken for whole.
    if (result.status == pugi::status_out_of_memory) throw EOutOfMemory();
    size_t fault = std::numeric_limits<size_t>::max();
    if (!result) {
        parseError_ =
            std::string(result.description()) + " at offset " + std::to_string(result.offset);
        fault = static_cast<size_t>(result.offset);
        // A mismatch is only found at an end tag or at the end of the text (reported at
        // its last byte), never inside a start tag: every element built so far is whole.
        if (result.status == pugi::status_end_element_mismatch) fault = text.size();
    }
    // An element counts only when its start tag closed before the fault; the one being
    // read at the fault is half-built by pugixml. Everything later in the text goes too.
    auto complete = [&](const pugi::xml_node& n) {
        ptrdiff_t at = n.offset_debug();
        if (at < 0) return false;
        size_t end = StartTagEnd(text, static_cast<size_t>(at));
        return end != std::string_view::npos && end < fault;
    };
    pugi::xml_node top = doc.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top || !complete(top)) return;
    root_ = std::make_unique<TXmlElement>(cp1250::ToUtf8(top.name()));
    CopyAttributes(top, *root_);

    struct Frame {
        pugi::xml_node next;
        TXmlElement* element;
    };
    std::vector<Frame> stack{{top.first_child(), root_.get()}};
    while (!stack.empty()) {
        Frame& f = stack.back();
        while (f.next && f.next.type() != pugi::node_element) f.next = f.next.next_sibling();
        if (!f.next) {
            stack.pop_back();
            continue;
        }
        pugi::xml_node n = f.next;
        f.next = n.next_sibling();
        if (!complete(n)) return; // every later element lies past the fault as well
        TXmlElement* child = f.element->AddChild(cp1250::ToUtf8(n.name()));
        CopyAttributes(n, *child);
        stack.push_back({n.first_child(), child});
    }
}

} // namespace vcl
