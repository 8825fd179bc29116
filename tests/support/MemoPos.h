#pragma once
// Text positions of the output window's memo as line:column in test failures.
#include <ostream>
#include "editor/core/view/MemoText.h"

namespace orvan {

inline void PrintTo(const TMemoPos& p, std::ostream* os) { *os << p.Line << ":" << p.Col; }

} // namespace orvan
