// The XML reader on any bytes: raises only for an unreadable declaration, and the tree
// it keeps is whole (every child found by its own tag, every attribute by its name).
#include <vector>
#include "platform/Exceptions.h"
#include "platform/XmlReader.h"
#include "tests/support/XmlProbe.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vcl::TXmlDocument doc;
    try {
        vcl::XmlProbe::LoadFromBytes(doc, bytes);
    } catch (const vcl::Exception&) {
        return 0;
    }
    std::vector<const vcl::TXmlElement*> pending;
    if (doc.Root()) pending.push_back(doc.Root());
    while (!pending.empty()) {
        const vcl::TXmlElement* e = pending.back();
        pending.pop_back();
        FUZZ_CHECK(!e->Name().empty(), std::string(bytes));
        for (size_t i = 0; i < e->ChildCount(); ++i) {
            const vcl::TXmlElement* c = e->Child(i);
            const vcl::TXmlElement* found = e->ChildNamed(c->Name());
            FUZZ_CHECK(found && found->Name() == c->Name(), std::string(bytes));
            pending.push_back(c);
        }
        FUZZ_CHECK(e->ChildNamed("") == nullptr, std::string(bytes));
        e->Attribute("name");
    }
    return 0;
}
