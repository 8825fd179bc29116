#pragma once
// The program's UTF-8 text as Qt's text, for the controls and boxes.
#include <QString>
#include <string>

namespace vcl {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace vcl
