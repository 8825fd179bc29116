#pragma once
// The face the output window's memo draws in and the advances measured in it.
#include <QFont>
#include "editor/core/view/MemoAdvances.h"

namespace orvan {

// The font without kerning or shaping, so that every glyph stands where the sum of the
// advances before it says: the caret and the clicks are placed by those sums.
QFont MemoFace(const QFont& font);

// The face's advances; control characters measure as blanks, as the memo draws them.
TMemoAdvances MemoFaceAdvances(const QFont& face);

} // namespace orvan
