#pragma once
// The left-button tools and panning on the map document.
#include <QPoint>
#include <functional>
#include <string>
#include "editor/core/model/EditorState.h"

// The nearest object with a category less than 10000 m from c; earlier wins a tie.
TCObject* FindNearest(const TObjectList& objects, const TWorldPos& c);

// A new object of cat at pos with copies of the category's default properties, appended.
TCObject* AddObject(TObjectList& objects, TCCat* cat, const TWorldPos& pos);
// Removes and frees obj (nothing when it is not in the list).
void DeleteObject(TObjectList& objects, TCObject* obj);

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
