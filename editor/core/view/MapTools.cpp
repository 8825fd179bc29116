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

void RunToolSteps(const TToolButtons& tools, const QPoint& pt, const TCCat* chosen,
                  std::string& step, const std::function<void()>& refresh) {
    if (tools.Add) {
        step = "add";
        if (chosen) {
            TCCat* cat = CurrentEditor().Catalogue.CatsList->FindCat(chosen->Name);
            CurrentEditor().Document.Selected = AddObject(*CurrentEditor().Document.Objects, cat, ScreenToWorld(pt));
            refresh();
        }
    }
    if (tools.Select || tools.Delete) {
        step = "selection";
        if (TCObject* hit = FindNearest(*CurrentEditor().Document.Objects, ScreenToWorld(pt))) {
            CurrentEditor().Document.Selected = hit;
            refresh();
        } else {
            // Objects with a category exist but all lie too far: nothing is selected.
            if (std::any_of(CurrentEditor().Document.Objects->begin(), CurrentEditor().Document.Objects->end(),
                            [](const auto& o) { return o->Cat != nullptr; }))
                CurrentEditor().Document.Selected = nullptr;
        }
    }
    if (tools.Delete) {
        step = "removal";
        if (CurrentEditor().Document.Selected) {
            DeleteObject(*CurrentEditor().Document.Objects, CurrentEditor().Document.Selected);
            CurrentEditor().Document.Selected = nullptr;
        }
    }
    if (tools.Move) {
        step = "position change";
        if (CurrentEditor().Document.Selected) {
            CurrentEditor().Document.Selected->Pos = ScreenToWorld(pt);
            refresh();
        }
    }
    if (tools.Turn) {
        step = "orientation change";
        if (CurrentEditor().Document.Selected) {
            CurrentEditor().Document.Selected->Dir = HeadingTo(CurrentEditor().Document.Selected->Pos, ScreenToWorld(pt));
            refresh();
        }
    }
}

bool PanTo(const QPoint& pt) {
    if (pt == CurrentEditor().View.PanLast) return false;
    const int dxp = pt.x() - CurrentEditor().View.PanLast.x(), dyp = pt.y() - CurrentEditor().View.PanLast.y();
    const double mx = PxToMetres(dxp), my = PxToMetres(dyp);
    CurrentEditor().View.ViewX1 = static_cast<float>(CurrentEditor().View.ViewX1 - mx);
    CurrentEditor().View.ViewX2 = static_cast<float>(CurrentEditor().View.ViewX2 - mx);
    CurrentEditor().View.ViewY1 = static_cast<float>(CurrentEditor().View.ViewY1 - my);
    CurrentEditor().View.ViewY2 = static_cast<float>(CurrentEditor().View.ViewY2 - my);
    CurrentEditor().View.PanLast = pt;
    return true;
}
