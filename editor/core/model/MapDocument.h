#pragma once
// The map being edited: the placed objects, the selection and the relief picture, with
// every edit of them. The editor's start opens it, the window's close frees it again;
// before and after that it has no objects and no relief, and reads as an empty map.
#include <QImage>
#include <memory>
#include <string>
#include <vector>
#include "editor/core/model/CTypes.h"

namespace orvan {

using TObjectList = std::vector<std::unique_ptr<TCObject>>;

class TMapDocument {
public:
    TMapDocument() = default;
    TMapDocument(const TMapDocument&) = delete;
    TMapDocument& operator=(const TMapDocument&) = delete;
    TMapDocument(TMapDocument&&) = default;
    TMapDocument& operator=(TMapDocument&&) = default;
    ~TMapDocument();

    // The list of objects and the relief exist: from the start to the close.
    bool IsOpen() const { return open_; }
    // An empty map with an empty relief; an open document stays as it is.
    void Open();
    // Frees every object, last first, and the relief; nothing is selected.
    void Close();

    // In insertion order: the order of drawing, export and saving.
    const TObjectList& Objects() const { return objects_; }
    // None, or an element of Objects.
    const TCObject* Selected() const { return selected_; }
    const QImage& Relief() const { return relief_; }
    // The relief last chosen or named by a map file; empty until then.
    const std::string& ReliefPath() const { return reliefPath_; }

    // Appends an object without a category at the origin, with an empty property list.
    TCObject& Append();
    // A new object of cat at pos with copies of the category's default properties.
    TCObject* AddAt(TCCat* cat, const TWorldPos& pos);
    // Removes and frees obj (nothing when it is not in the list).
    void Remove(const TCObject* obj);
    // Frees every object from the last to the first; nothing is selected.
    void Clear();
    // The nearest object with a category less than 10000 m from c; earlier wins a tie.
    TCObject* Nearest(const TWorldPos& c) const;
    // Whether any object has a category (only those can be picked).
    bool AnyPickable() const;

    // obj is none or an element of Objects.
    void Select(TCObject* obj) { selected_ = obj; }
    // Edits of the selected object; nothing happens without one.
    void SetSelectedCategory(TCCat* cat);
    void MoveSelected(const TWorldPos& pos);
    void TurnSelected(float dir);
    void SetSelectedProps(TPropsList props);

    void SetReliefPath(const std::string& path) { reliefPath_ = path; }
    void SetRelief(QImage picture);

private:
    bool open_ = false;
    TObjectList objects_;
    TCObject* selected_ = nullptr;
    QImage relief_;
    std::string reliefPath_;
};

} // namespace orvan
