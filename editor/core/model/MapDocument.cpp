/*
 * Owns the placed objects in insertion order, the pointer to the selected one and the relief
 * picture. Append and SetRelief open the document themselves, so loaders can fill it without
 * calling Open first. Close, Clear and Remove drop the selection before the selected object is
 * freed, so the selection does not point to a freed object. Nearest and AnyPickable look only at
 * objects with a category.
 */
#include "editor/core/model/MapDocument.h"

#include <algorithm>
#include <cmath>

namespace orvan {

TMapDocument::~TMapDocument() { Close(); }

void TMapDocument::Open() { open_ = true; }

void TMapDocument::Close() {
    selected_ = nullptr; // it would point into the freed list
    Clear();
    relief_ = QImage();
    open_ = false;
}

TCObject& TMapDocument::Append() {
    // Opening here lets a map file or scene import fill a document that was never opened.
    Open();
    auto obj = std::make_unique<TCObject>();
    obj->Props = std::make_unique<TPropsList>();
    objects_.push_back(std::move(obj));
    return *objects_.back();
}

TCObject* TMapDocument::AddAt(TCCat* cat, const TWorldPos& pos) {
    TCObject& obj = Append();
    obj.Cat = cat;
    if (cat)
        for (int i = 0; i < cat->PropList.Count(); ++i)
            obj.Props->SetProp(cat->PropList.Items(i).Name, cat->PropList.Items(i).Value);
    obj.Pos = pos;
    return &obj;
}

void TMapDocument::Remove(const TCObject* obj) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [obj](const auto& o) { return o.get() == obj; });
    // An object that is not in the list leaves the selection as it is.
    if (it == objects_.end()) return;
    if (selected_ == obj) selected_ = nullptr;
    objects_.erase(it);
}

void TMapDocument::Clear() {
    selected_ = nullptr;
    while (!objects_.empty()) objects_.pop_back();
}

TCObject* TMapDocument::Nearest(const TWorldPos& c) const {
    // Anything 10000 m or farther is never found. The strict < keeps the earlier of two objects
    // that are both 3 m away.
    double bound = 10000.0;
    TCObject* best = nullptr;
    for (const auto& obj : objects_) {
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

bool TMapDocument::AnyPickable() const {
    return std::any_of(objects_.begin(), objects_.end(),
                       [](const auto& o) { return o->Cat != nullptr; });
}

void TMapDocument::SetSelectedCategory(TCCat* cat) {
    if (TCObject* obj = selected_) obj->Cat = cat;
}

void TMapDocument::MoveSelected(const TWorldPos& pos) {
    if (TCObject* obj = selected_) obj->Pos = pos;
}

void TMapDocument::TurnSelected(float dir) {
    if (TCObject* obj = selected_) obj->Dir = dir;
}

void TMapDocument::SetSelectedProps(TPropsList props) {
    TCObject* obj = selected_;
    if (!obj) return;
    // Objects made by Append already have a list; this covers any object that has none.
    if (!obj->Props) obj->Props = std::make_unique<TPropsList>();
    *obj->Props = std::move(props);
}

void TMapDocument::SetRelief(QImage picture) {
    Open();
    // The new picture replaces the old one, so SetRelief with an empty image clears the relief.
    relief_ = std::move(picture);
}

} // namespace orvan
