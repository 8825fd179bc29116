#pragma once
// What tests and fuzzers see of the XML reader beyond a program's view: text parsed from
// memory, the kept parse fault, whether an attribute is present though empty.
#include <string>
#include <string_view>
#include "platform/XmlReader.h"

namespace vcl {

struct XmlProbe {
    static void LoadFromBytes(TXmlDocument& doc, std::string_view bytes) {
        doc.Parse(std::string(bytes));
    }
    static const std::string& ParseError(const TXmlDocument& doc) { return doc.parseError_; }
    static bool HasAttribute(const TXmlElement& e, std::string_view name) {
        for (const auto& a : e.attributes_)
            if (a.first == name) return true;
        return false;
    }
};

} // namespace vcl
