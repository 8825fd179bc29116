#pragma once
// Catalogue and map document data of the editor, and the position text.
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvan {

struct TObjProp {
    std::string Name;
    std::string Value;
};

// Properties in insertion order; a name occurs at most once (case counts).
class TPropsList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Raises vcl::EListError "List index out of bounds (<i>)" outside 0..Count-1.
    TObjProp& Items(int index);
    const TObjProp& Items(int index) const;
    int IndexOf(const std::string& name) const;
    void SetProp(std::string name, std::string value);
    void Delete(int index);
    void Clear() { items_.clear(); }

private:
    // Held in place: a save or an export walks every object's properties, and a record
    // of its own for each cost a jump through memory and an allocation.
    std::vector<TObjProp> items_;
};

class TCCat {
public:
    std::string Name;
    TPropsList PropList;
    TPropsList OptList;
    uint8_t Kind = 0; // 0 other, 1 bot, 2 build, 3 alien, 4 portable, 5 decor
    float Radius = 0;
    // Its own picture, or the shared NoImagePicture; none until loading sets it.
    std::shared_ptr<QImage> Picture;
    std::string Title;
};

// Categories in catalogue order; the list owns them for the whole run of the editor.
class TCatsList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TCCat* Items(int index) const;
    TCCat* Add(std::unique_ptr<TCCat> cat);
    // First category whose Name equals name exactly, or nullptr.
    TCCat* FindCat(const std::string& name) const;

private:
    std::vector<std::unique_ptr<TCCat>> items_;
};

struct TWorldPos {
    float X = 0;
    float Y = 0;
};

class TCObject {
public:
    TCCat* Cat = nullptr;
    TWorldPos Pos;
    float Dir = 0;
    std::unique_ptr<TPropsList> Props; // given by the creator at once
};

// One coordinate of the position text: fixed-point with precision 5 and 2 decimals,
// '.' as point.
std::string FormatCoord(float value);
// Equal with A-Z taken as a-z, as names are compared where both sides are ASCII.
bool EqualsAsciiCaseless(std::string_view a, std::string_view b);
// "x;y", each coordinate as FormatCoord writes it.
std::string FormatPos(const TWorldPos& pos);
// Raises vcl::EConvertError "'<text>' is not a valid floating point value".
TWorldPos ParsePos(const std::string& text);
float ParseFloat(const std::string& text);
// A number in the user's number format as a 32-bit float; a number beyond that range
// fails like any other text that is no number, with the same error.
float StrToSingle(const std::string& text);

} // namespace orvan
