#pragma once
// The map editor's shared state: the map document, the view and the small pieces of
// pointer and wait state its modules read (unit variables of MainForm).
#include <QImage>
#include <QPoint>
#include <memory>
#include <string>
#include <vector>
#include "editor/CTypes.h"

using TObjectList = std::vector<std::unique_ptr<TCObject>>;
// Names compared without regard to case on look-up; duplicates allowed.
class TQuotedProps {
public:
    int IndexOf(const std::string& name) const;  // case ignored, -1 when absent
    void Add(const std::string& name) { items_.push_back(name); }
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& operator[](int i) const { return items_[i]; }

private:
    std::vector<std::string> items_;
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
