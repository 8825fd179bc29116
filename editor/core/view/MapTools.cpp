/*
 * Turns a left-button release on the map into document edits, and a drag into a shift of the view.
 * RunToolSteps runs the add, selection, removal, move and turn steps in that fixed order, each
 * only when its button is down, so a later step works on what an earlier one selected. Before each
 * step it writes the step's name into step. HeadingTo gives the turn step its heading. PanTo moves
 * all four view edges by the pointer's travel since PanLast.
 */
#include "editor/core/view/MapTools.h"
#include "editor/core/model/EditorState.h"
#include <cmath>
#include <numbers>
#include "editor/core/view/ViewMapping.h"

namespace orvan {

float HeadingTo(const TWorldPos& o, const TWorldPos& c) {
    // In double: float differences lose the last bit of the heading. A difference of two
    // floats is zero exactly when they are equal, so the cases still compare exactly.
    const double dx = static_cast<double>(c.X) - o.X, dy = static_cast<double>(c.Y) - o.Y;
    // Straight up in world terms gives 1.5 and straight down gives 0.5; two equal points also fall
    // here and give 0.5.
    if (dx == 0) return dy > 0 ? 1.5f : 0.5f;
    if (dy == 0) return dx > 0 ? 0.0f : 1.0f;
    // t is the angle to the x axis in half-turns, in [0, 0.5); the quadrant picks the result in
    // [0, 2): (1,1) gives 1.75, (-1,1) gives 1.25, (-1,-1) gives 0.75 and (1,-1) gives 0.25.
    const double t = std::atan(std::fabs(dy) / std::fabs(dx)) / std::numbers::pi;
    double dir;
    if (dx > 0 && dy > 0)
        dir = 2 - t;
    else if (dx < 0 && dy > 0)
        dir = 1 + t;
    else if (dx < 0)
        dir = 1 - t;
    else
        dir = t;
    return static_cast<float>(dir);
}

void RunToolSteps(TEditor& editor, const TToolButtons& tools, const QPoint& pt, const TCCat* chosen,
                  std::string& step, const std::function<void()>& refresh) {
    TMapDocument& doc = editor.Document;
    if (tools.Add) {
        step = "add";
        if (chosen) {
            TCCat* cat = editor.Catalogue.CatsList->FindCat(chosen->Name);
            // The category is looked up again by name in the catalogue, and the new object is
            // placed at the clicked world point and selected at once.
            doc.Select(doc.AddAt(cat, ScreenToWorld(editor.View, pt)));
            refresh();
        }
    }
    // Delete runs this step too, so removal takes the object nearest the click; with nothing near
    // it, the selection is cleared when pickable objects exist, else the earlier selection stays.
    if (tools.Select || tools.Delete) {
        step = "selection";
        if (TCObject* hit = doc.Nearest(ScreenToWorld(editor.View, pt))) {
            doc.Select(hit);
            refresh();
        } else {
            // Objects with a category exist but all lie too far: nothing is selected.
            if (doc.AnyPickable()) doc.Select(nullptr);
        }
    }
    // This must follow the selection step, which chose what is removed.
    if (tools.Delete) {
        step = "removal";
        if (doc.Selected()) {
            doc.Remove(doc.Selected());
            doc.Select(nullptr);
        }
    }
    if (tools.Move) {
        step = "position change";
        if (doc.Selected()) {
            doc.MoveSelected(ScreenToWorld(editor.View, pt));
            refresh();
        }
    }
    if (tools.Turn) {
        step = "orientation change";
        if (const TCObject* sel = doc.Selected()) {
            // The heading runs from the selected object's current position to the click, so with
            // Move also down it is measured from the new position.
            doc.TurnSelected(HeadingTo(sel->Pos, ScreenToWorld(editor.View, pt)));
            refresh();
        }
    }
}

bool PanTo(TViewState& view, const QPoint& pt) {
    if (pt == view.PanLast) return false;
    const int dxp = pt.x() - view.PanLast.x(), dyp = pt.y() - view.PanLast.y();
    // The edges move against the drag so the map follows the pointer; at Scale 2 px/m a 10-pixel
    // drag shifts them by 5 m.
    const double mx = PxToMetres(view, dxp), my = PxToMetres(view, dyp);
    view.ViewX1 = static_cast<float>(view.ViewX1 - mx);
    view.ViewX2 = static_cast<float>(view.ViewX2 - mx);
    view.ViewY1 = static_cast<float>(view.ViewY1 - my);
    view.ViewY2 = static_cast<float>(view.ViewY2 - my);
    view.PanLast = pt;
    return true;
}

} // namespace orvan
