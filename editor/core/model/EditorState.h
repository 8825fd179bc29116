#pragma once
// The map editor's shared state: the map document, the view and the small pieces of
// pointer and wait state its modules read (unit variables of MainForm).
#include <QImage>
#include <QPoint>
#include <QString>
#include <memory>
#include <string>
#include <vector>
#include "editor/core/model/CTypes.h"

using TObjectList = std::vector<std::unique_ptr<TCObject>>;

// Appends an object without a category at the origin, with an empty property list.
TCObject& AppendObject(TObjectList& objects);
// Frees every object from the last to the first.
void DeleteAllObjects(TObjectList& objects);

// Names compared without regard to case on look-up; duplicates allowed.
class TQuotedProps {
public:
    int IndexOf(const std::string& name) const;  // case ignored, -1 when absent
    void Add(const std::string& name);
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& operator[](int i) const { return items_[i]; }

private:
    std::vector<std::string> items_;
    // The names case-folded once, as the export looks up every property here.
    std::vector<QString> keys_;
};

extern std::unique_ptr<TObjectList> Objects;   // none until loading creates it
extern TCObject* Selected;
extern double Scale;
extern float ViewX1, ViewY1, ViewX2, ViewY2;
extern std::unique_ptr<QImage> Relief;         // none until loading creates it
extern std::string ReliefPath;
extern std::unique_ptr<TQuotedProps> QuotedProps;
extern std::shared_ptr<QImage> NothingPicture;
extern std::shared_ptr<QImage> NoImagePicture;
extern std::string LastWaitText;
extern TWorldPos CursorWorld;
extern QPoint PanLast;
extern bool Panning;

// Back to the values at library load (tests and the editor's start).
void ResetEditorState();
