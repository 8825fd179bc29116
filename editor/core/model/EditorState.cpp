#include "editor/core/model/EditorState.h"

namespace {
QString Key(const std::string& name) { return QString::fromStdString(name).toCaseFolded(); }
} // namespace

void TQuotedProps::Add(const std::string& name) {
    items_.push_back(name);
    keys_.push_back(Key(name));
}

int TQuotedProps::IndexOf(const std::string& name) const {
    const QString key = Key(name);
    for (int i = 0; i < Count(); ++i)
        if (keys_[i] == key) return i;
    return -1;
}

TCObject& AppendObject(TObjectList& objects) {
    auto obj = std::make_unique<TCObject>();
    obj->Props = std::make_unique<TPropsList>();
    objects.push_back(std::move(obj));
    return *objects.back();
}

void DeleteAllObjects(TObjectList& objects) {
    while (!objects.empty()) objects.pop_back();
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
    Selected = nullptr;
    if (Objects) {
        DeleteAllObjects(*Objects);
        Objects.reset();
    }
    Scale = 1.0;
    ViewX1 = ViewY1 = ViewX2 = ViewY2 = 0;
    Relief.reset();
    ReliefPath.clear();
    QuotedProps.reset();
    NothingPicture.reset();
    NoImagePicture.reset();
    LastWaitText.clear();
    CursorWorld = TWorldPos{};
    PanLast = QPoint(0, 0);
    Panning = false;
}
