#include "editor/core/formats/MapFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include "platform/Convert.h"
#include "platform/IniFile.h"
#include "platform/Picture.h"

namespace orvan {

const char* const kDefaultReliefPath = "./data/defmap.bmp";

namespace {

// Map files come from Windows tools too: a backslash there separates folders.
std::string FolderSeparators(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

using TSectionValues = std::vector<std::pair<std::string, std::string>>;

const std::string& ValueOf(const TSectionValues& values, std::string_view key,
                           const std::string& defaultValue) {
    for (const auto& [name, value] : values)
        if (EqualsAsciiCaseless(name, key)) return value; // the INI's compare, for ASCII names
    return defaultValue;
}

// A heading beyond the 32-bit range reads as no number at all, as a position does: it
// would become infinite and could neither be drawn nor written back.
float ReadHeading(const TSectionValues& values) {
    static const std::string none;
    double dir = 0;
    if (!vcl::TryStrToFloat(ValueOf(values, "dir", none), dir,
                            vcl::FormatSettings().DecimalSeparator))
        return 0.0f;
    const auto heading = static_cast<float>(dir);
    return std::isfinite(heading) ? heading : 0.0f;
}

} // namespace

void SaveMapFile(const std::string& fileName, const TMapDocument& document) {
    const TObjectList& objects = document.Objects();
    if (objects.empty()) return; // no file is made for an empty map
    vcl::TIniFile ini(fileName);
    // One rewrite of the file at the end, however many values change their length.
    ini.BeginUpdate();
    size_t keys = 0, bytes = 0;
    for (const auto& obj : objects) {
        const int props = obj->Props ? obj->Props->Count() : 0;
        keys += 3 + size_t(props);
        bytes += 64 + size_t(props) * 24; // a guess above the lines of a typical object
    }
    ini.Reserve(objects.size(), keys, bytes);
    for (size_t n = 0; n < objects.size(); ++n) {
        const TCObject& obj = *objects[n];
        const std::string section = "obj" + vcl::IntToStr(static_cast<int64_t>(n));
        ini.WriteString(section, "pos", FormatPos(obj.Pos));
        ini.WriteFloat(section, "dir", static_cast<double>(obj.Dir));
        // Empty for an object without a category, so it reads back without one.
        ini.WriteString(section, "type", obj.Cat ? obj.Cat->Name : std::string());
        if (!obj.Props) continue;
        for (int i = 0; i < obj.Props->Count(); ++i) {
            const TObjProp& p = obj.Props->Items(i);
            ini.WriteString(section, p.Name, p.Value);
        }
    }
    ini.UpdateFile();
}

void OpenMapFile(const std::string& fileName, TMapDocument& document, const TCatsList& cats) {
    vcl::TIniFile ini(fileName);
    // One look at the file for the whole open; the next open looks again.
    const vcl::TIniReadBatch batch(ini);
    const std::vector<std::string> sections = ini.ReadSections();
    document.SetReliefPath(FolderSeparators(ini.ReadString("info", "relief", kDefaultReliefPath)));
    document.SetRelief(vcl::LoadBitmap(document.ReliefPath()));
    static const std::string nullType = "null", origin = "0;0";
    for (const std::string& section : sections) {
        if (section == "info") continue;
        // One look-up of the section for all its keys.
        TSectionValues values = ini.ReadSectionValues(section);
        TCObject& obj = document.Append();
        obj.Cat = cats.FindCat(ValueOf(values, "type", nullType));
        obj.Pos = ParsePos(ValueOf(values, "pos", origin));
        obj.Dir = ReadHeading(values);
        for (auto& [key, value] : values) {
            if (key == "type" || key == "pos" || key == "dir") continue;
            obj.Props->SetProp(std::move(key), std::move(value));
        }
    }
}

} // namespace orvan
