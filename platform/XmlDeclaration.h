#pragma once
// The XML declaration at the head of a document, read by the XML reader itself.
#include <string_view>

namespace vcl {

// When the text opens with "<?xml" (after an optional UTF-8 byte order mark) followed by
// a blank or '?', checks that the declaration is a list of name="value" / name='value'
// attributes, each after a blank, closed by "?>". Sets begin to the declaration's first
// byte and returns the offset just past it (begin itself when there is none). Raises
// Exception "Cannot read the attributes of the XML declaration" otherwise.
size_t SkipXmlDeclaration(std::string_view text, size_t& begin);

} // namespace vcl
