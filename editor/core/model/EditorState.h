#pragma once
// The map editor's state, grouped by what it is: the map document, the catalogue and the
// view. One TEditor holds all three for a run of the editor.
#include <QImage>
#include <QPoint>
#include <QString>
#include <memory>
#include <string>
#include <vector>
#include "editor/core/model/CTypes.h"
#include "editor/core/model/MapDocument.h"

namespace orvan {

// Names compared without regard to case on look-up; duplicates allowed.
class TQuotedProps {
public:
    int IndexOf(const std::string& name) const; // case ignored, -1 when absent
    void Add(const std::string& name);
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& operator[](int i) const { return items_[i]; }

private:
    std::vector<std::string> items_;
    // The names case-folded once, as the export looks up every property here.
    std::vector<QString> keys_;
    std::vector<bool> ascii_; // the name is ASCII only
};

// The default view: -400..400 m on both axes.
inline constexpr float kDefaultViewHalf = 400;

// What the catalogue file gives: the categories, the quoted property names and the two
// placeholder pictures. Fixed once loading has ended.
struct TCatalogue {
    std::unique_ptr<TCatsList> CatsList = std::make_unique<TCatsList>(); // empty at start
    std::unique_ptr<TQuotedProps> QuotedProps;
    std::shared_ptr<QImage> NothingPicture;
    std::shared_ptr<QImage> NoImagePicture;
};

// The window onto the map: scale, the visible world rectangle, and pointer and wait state.
struct TViewState {
    double Scale = 1.0;
    float ViewX1 = 0, ViewY1 = 0, ViewX2 = 0, ViewY2 = 0;
    TWorldPos CursorWorld;
    QPoint PanLast;
    bool Panning = false;
    std::string LastWaitText;

    // The default view rectangle.
    void SetDefaultRect() {
        ViewX1 = ViewY1 = -kDefaultViewHalf;
        ViewX2 = ViewY2 = kDefaultViewHalf;
    }
};

// One run of the editor: made when main starts, freed when it returns.
struct TEditor {
    TCatalogue Catalogue;
    TMapDocument Document;
    TViewState View;
};

} // namespace orvan
