/*
 * Defines the map editor's shared variables and the case-insensitive name list. ResetEditorState
 * sets every variable back to its initial value, destroying the objects, the relief image and the
 * quoted names. Case is folded on both sides for each comparison, so IndexOf scans every entry
 * linearly.
 */
#include "editor/EditorState.h"

#include <QString>

int TQuotedProps::IndexOf(const std::string& name) const {
    const QString key = QString::fromStdString(name).toCaseFolded();
    for (int i = 0; i < Count(); ++i)
        if (QString::fromStdString(items_[i]).toCaseFolded() == key) return i;
    return -1;
}

std::unique_ptr<TObjectList> Objects;
TCObject* Selected = nullptr;
double Scale = 1.0;
float ViewX1 = 0, ViewY1 = 0, ViewX2 = 0, ViewY2 = 0;
std::unique_ptr<QImage> Relief;
std::string ReliefPath;
std::unique_ptr<TQuotedProps> QuotedProps;
std::shared_ptr<QImage> NothingPicture;
std::shared_ptr<QImage> NoImagePicture;
std::string LastWaitText;
TWorldPos CursorWorld;
QPoint PanLast;
bool Panning = false;

void ResetEditorState() {
    // Cleared before the object list is destroyed below.
    Selected = nullptr;
    if (Objects) {
        while (!Objects->empty()) Objects->pop_back();  // last to first
        Objects.reset();
    }
    Scale = 1.0;
    ViewX1 = ViewY1 = ViewX2 = ViewY2 = 0;
    Relief.reset();
    ReliefPath.clear();
    QuotedProps.reset();
    // Resetting the pointer drops only this holder's share of the picture.
    NothingPicture.reset();
    NoImagePicture.reset();
    LastWaitText.clear();
    CursorWorld = TWorldPos{};
    PanLast = QPoint(0, 0);
    Panning = false;
}
