#pragma once
// The left-button tools and panning: clicks on the map turned into document edits.
#include <QPoint>
#include <functional>
#include <string>
#include "editor/core/model/EditorState.h"

namespace orvan {

// Heading in half-turns, clockwise from +x, from o towards c.
float HeadingTo(const TWorldPos& o, const TWorldPos& c);

// Which tool buttons are down at a left release.
struct TToolButtons {
    bool Add = false, Select = false, Delete = false, Move = false, Turn = false;
};

// The tool steps of a left release at pixel pt, in their fixed order. chosen is the
// category of the chosen tree leaf (nullptr for none or a branch). step names the step
// in progress for the error report; refresh runs where the panel is refilled.
void RunToolSteps(TEditor& editor, const TToolButtons& tools, const QPoint& pt, const TCCat* chosen,
                  std::string& step, const std::function<void()>& refresh);

// One pan step to pixel pt; false when the pointer has not moved since the last one.
bool PanTo(TViewState& view, const QPoint& pt);

} // namespace orvan
