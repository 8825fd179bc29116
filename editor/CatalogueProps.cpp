// Property children of category elements and property sets, and the cats splitter.
#include <algorithm>
#include "editor/CatalogueLoader.h"
#include "editor/EditorState.h"
#include "platform/Exceptions.h"
#include "platform/XmlReader.h"

void SplitChar(std::vector<std::string>& list, char separator, const std::string& text) {
    std::string piece;
    for (char c : text) {
        if (c == separator) {
            // Adjacent separators give empty pieces: "a,,b" gives "a", "", "b".
            list.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    // A trailing empty piece is dropped: "a,b," gives just "a" and "b".
    if (!piece.empty())
        list.push_back(piece);
}

namespace {

using TSetStack = std::vector<const vcl::TXmlElement*>;

void RecordQuoted(const std::string& name) {
    // Duplicates are skipped using the case-insensitive IndexOf, so "Name" and "NAME" are recorded
    // once.
    if (QuotedProps && QuotedProps->IndexOf(name) < 0)
        QuotedProps->Add(name);
}

const vcl::TXmlElement* FindSet(const vcl::TXmlElement* setRoot, const std::string& name) {
    const vcl::TXmlElement* set = setRoot ? setRoot->ChildNamed(name) : nullptr;
    if (!set)
        throw vcl::Exception("Brak zestawu właściwości \"" + name + "\" w Props_inc");
    return set;
}

void ReadProps(TCatalogueHost& host, const vcl::TXmlElement* element, TPropsList& defaults,
               TPropsList& optional, const vcl::TXmlElement* setRoot, TSetStack& reading) {
    // The stack holds every element currently being read, the Include chain from the outermost
    // down, so a cycle can be detected.
    reading.push_back(element);
    TPropsList* current = nullptr;
    const vcl::TXmlElement* child = nullptr;
    try {
        for (const auto& c : element->Children()) {
            child = c.get();
            const std::string& tag = child->Name();
            if (tag == "ApplyFor")
                continue;
            // Optional and Property switch the target list, and also set a property themselves
            // further down.
            if (tag == "Optional")
                current = &optional;
            else if (tag == "Property")
                current = &defaults;
            if (tag == "Include") {
                const vcl::TXmlElement* set = FindSet(setRoot, child->Attribute("name"));
                // A set already being read would make the reading endless.
                if (std::find(reading.begin(), reading.end(), set) != reading.end())
                    throw vcl::Exception("Zestaw właściwości \"" + set->Name() +
                                         "\" załącza sam siebie");
                // A failure inside the included set is reported and handled by that nested call;
                // this loop then goes on with the next child.
                ReadProps(host, set, defaults, optional, setRoot, reading);
                continue;
            }
            const std::string name = child->Attribute("name");
            if (child->Attribute("quoted") == "1")
                RecordQuoted(name);
            // Until the first Property or Optional child there is no target list.
            if (!current)
                throw vcl::Exception("Element \"" + tag + "\" przed pierwszym Property lub Optional");
            current->SetProp(name, child->Attribute("value"));
        }
    } catch (const std::exception&) {
        // The first failing child ends this element's reading: it is popped, the user is shown the
        // child's name, and the remaining children are skipped without propagating the error.
        reading.pop_back();
        host.ShowMessage("Blad podczas przetwarzania: " + child->Attribute("name"));
        return;
    }
    reading.pop_back();
}

} // namespace

void LoadProps(TCatalogueHost& host, const vcl::TXmlElement* element, TPropsList& defaults,
               TPropsList& optional, const vcl::TXmlElement* setRoot) {
    TSetStack reading;
    // Each call starts with an empty stack, so a set can be included again by another element
    // without counting as a cycle.
    ReadProps(host, element, defaults, optional, setRoot, reading);
}
