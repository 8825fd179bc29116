// Property children of category elements and property sets, and the cats splitter.
#include <unordered_set>
#include "editor/core/formats/CatalogueLoader.h"
#include "editor/core/model/EditorState.h"
#include "platform/Exceptions.h"
#include "platform/XmlReader.h"

namespace orvan {

void SplitChar(std::vector<std::string>& list, char separator, const std::string& text) {
    std::string piece;
    for (char c : text) {
        if (c == separator) {
            list.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) list.push_back(piece);
}

namespace {

void RecordQuoted(TQuotedProps* quoted, const std::string& name) {
    if (quoted && quoted->IndexOf(name) < 0) quoted->Add(name);
}

const vcl::TXmlElement* FindSet(const vcl::TXmlElement* setRoot, const std::string& name) {
    const vcl::TXmlElement* set = setRoot ? setRoot->ChildNamed(name) : nullptr;
    if (!set) throw vcl::Exception("Brak zestawu właściwości \"" + name + "\" w Props_inc");
    return set;
}

// One element or set being read; an Include opens the set above it. Kept on a stack of
// our own, so a long chain of Includes cannot exhaust the stack.
struct TReading {
    const vcl::TXmlElement* element;
    size_t next = 0;
    TPropsList* current = nullptr; // each reading starts without a current list
    const vcl::TXmlElement* child = nullptr;
};

struct TReadings {
    std::vector<TReading> stack;
    std::unordered_set<const vcl::TXmlElement*> open;
    TQuotedProps* quoted = nullptr;

    void Push(const vcl::TXmlElement* element) {
        stack.push_back({element});
        open.insert(element);
    }
    TReading Pop() {
        TReading r = stack.back();
        stack.pop_back();
        open.erase(r.element);
        return r;
    }
};

// An error ends the innermost reading, which names its current child; a message box
// that fails in turn ends the reading around it.
void EndWithError(TCatalogueHost& host, TReadings& readings) {
    for (;;) {
        const TReading r = readings.Pop();
        try {
            host.ShowMessage("Blad podczas przetwarzania: " + r.child->Attribute("name"));
            return;
        } catch (const std::exception&) {
            if (readings.stack.empty()) throw;
        }
    }
}

// Reads the next child of the innermost reading; an Include opens the set it names.
void Step(TReadings& readings, TPropsList& defaults, TPropsList& optional,
          const vcl::TXmlElement* setRoot) {
    TReading& r = readings.stack.back();
    const vcl::TXmlElement* child = r.child = r.element->Child(r.next++);
    const std::string& tag = child->Name();
    if (tag == "ApplyFor") return;
    if (tag == "Optional")
        r.current = &optional;
    else if (tag == "Property")
        r.current = &defaults;
    if (tag == "Include") {
        const vcl::TXmlElement* set = FindSet(setRoot, child->Attribute("name"));
        // A set already being read would make the reading endless.
        if (readings.open.count(set))
            throw vcl::Exception("Zestaw właściwości \"" + set->Name() + "\" załącza sam siebie");
        readings.Push(set); // r is not used past this point
        return;
    }
    const std::string name = child->Attribute("name");
    if (child->Attribute("quoted") == "1") RecordQuoted(readings.quoted, name);
    if (!r.current)
        throw vcl::Exception("Element \"" + tag + "\" przed pierwszym Property lub Optional");
    r.current->SetProp(name, child->Attribute("value"));
}

} // namespace

void LoadProps(TCatalogueHost& host, TQuotedProps* quoted, const vcl::TXmlElement* element,
               TPropsList& defaults, TPropsList& optional, const vcl::TXmlElement* setRoot) {
    TReadings readings;
    readings.quoted = quoted;
    readings.Push(element);
    while (!readings.stack.empty()) {
        const TReading& r = readings.stack.back();
        if (r.next == r.element->ChildCount()) {
            readings.Pop();
            continue;
        }
        try {
            Step(readings, defaults, optional, setRoot);
        } catch (const std::exception&) {
            EndWithError(host, readings);
        }
    }
}

} // namespace orvan
