#include "editor/core/view/MapTools.h"
#include "editor/core/model/EditorState.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "editor/core/view/ViewMapping.h"

TCObject* FindNearest(const TObjectList& objects, const TWorldPos& c) {
    double bound = 10000.0;
    TCObject* best = nullptr;
    for (const auto& obj : objects) {
        if (!obj->Cat) continue;
        const long double dx = static_cast<long double>(obj->Pos.X) - c.X;
        const long double dy = static_cast<long double>(obj->Pos.Y) - c.Y;
        const double d = static_cast<double>(std::sqrt(dx * dx + dy * dy));
        if (d < bound) {
            bound = d;
            best = obj.get();
        }
    }
    return best;
}

TCObject* AddObject(TObjectList& objects, TCCat* cat, const TWorldPos& pos) {
    TCObject& obj = AppendObject(objects);
    obj.Cat = cat;
    if (cat)
        for (int i = 0; i < cat->PropList.Count(); ++i)
            obj.Props->SetProp(cat->PropList.Items(i).Name, cat->PropList.Items(i).Value);
    obj.Pos = pos;
    return &obj;
}

void DeleteObject(TObjectList& objects, TCObject* obj) {
    auto it = std::find_if(objects.begin(), objects.end(),
                           [obj](const auto& o) { return o.get() == obj; });
    if (it != objects.end()) objects.erase(it);
}

float HeadingTo(const TWorldPos& o, const TWorldPos& c) {
    // In double: float differences lose the last bit of the heading. A difference of two
    // floats is zero exactly when they are equal, so the cases still compare exactly.
    const double dx = static_cast<double>(c.X) - o.X, dy = static_cast<double>(c.Y) - o.Y;
    if (dx == 0) return dy > 0 ? 1.5f : 0.5f;
    if (dy == 0) return dx > 0 ? 0.0f : 1.0f;
    const double t = std::atan(std::fabs(dy) / std::fabs(dx)) / std::numbers::pi;
    double dir;
    if (dx > 0 && dy > 0) dir = 2 - t;
    else if (dx < 0 && dy > 0) dir = 1 + t;
    else if (dx < 0) dir = 1 - t;
    else dir = t;
    return static_cast<float>(dir);
}

void RunToolSteps(TEditor& editor, const TToolButtons& tools, const QPoint& pt, const TCCat* chosen,
                  std::string& step, const std::function<void()>& refresh) {
    if (tools.Add) {
        step = "add";
        if (chosen) {
            TCCat* cat = editor.Catalogue.CatsList->FindCat(chosen->Name);
            editor.Document.Selected = AddObject(*editor.Document.Objects, cat, ScreenToWorld(editor.View, pt));
            refresh();
        }
    }
    if (tools.Select || tools.Delete) {
        step = "selection";
        if (TCObject* hit = FindNearest(*editor.Document.Objects, ScreenToWorld(editor.View, pt))) {
            editor.Document.Selected = hit;
            refresh();
        } else {
            // Objects with a category exist but all lie too far: nothing is selected.
            if (std::any_of(editor.Document.Objects->begin(), editor.Document.Objects->end(),
                            [](const auto& o) { return o->Cat != nullptr; }))
                editor.Document.Selected = nullptr;
        }
    }
    if (tools.Delete) {
        step = "removal";
        if (editor.Document.Selected) {
            DeleteObject(*editor.Document.Objects, editor.Document.Selected);
            editor.Document.Selected = nullptr;
        }
    }
    if (tools.Move) {
        step = "position change";
        if (editor.Document.Selected) {
            editor.Document.Selected->Pos = ScreenToWorld(editor.View, pt);
            refresh();
        }
    }
    if (tools.Turn) {
        step = "orientation change";
        if (editor.Document.Selected) {
            editor.Document.Selected->Dir = HeadingTo(editor.Document.Selected->Pos, ScreenToWorld(editor.View, pt));
            refresh();
        }
    }
}

bool PanTo(TViewState& view, const QPoint& pt) {
    if (pt == view.PanLast) return false;
    const int dxp = pt.x() - view.PanLast.x(), dyp = pt.y() - view.PanLast.y();
    const double mx = PxToMetres(view, dxp), my = PxToMetres(view, dyp);
    view.ViewX1 = static_cast<float>(view.ViewX1 - mx);
    view.ViewX2 = static_cast<float>(view.ViewX2 - mx);
    view.ViewY1 = static_cast<float>(view.ViewY1 - my);
    view.ViewY2 = static_cast<float>(view.ViewY2 - my);
    view.PanLast = pt;
    return true;
}
