#include "editor/core/formats/MapFile.h"

#include <algorithm>
#include <cmath>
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

// A heading beyond the 32-bit range reads as no number at all, as a position does: it
// would become infinite and could neither be drawn nor written back.
float ReadHeading(vcl::TIniFile& ini, const std::string& section) {
    const float dir = static_cast<float>(ini.ReadFloat(section, "dir", 0.0));
    return std::isfinite(dir) ? dir : 0.0f;
}

} // namespace

void SaveMapFile(const std::string& fileName, const TMapDocument& document) {
    const TObjectList& objects = document.Objects();
    if (objects.empty()) return; // no file is made for an empty map
    vcl::TIniFile ini(fileName);
    // One rewrite of the file at the end, however many values change their length.
    ini.BeginUpdate();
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
    for (const std::string& section : sections) {
        if (section == "info") continue;
        TCObject& obj = document.Append();
        obj.Cat = cats.FindCat(ini.ReadString(section, "type", "null"));
        obj.Pos = ParsePos(ini.ReadString(section, "pos", "0;0"));
        obj.Dir = ReadHeading(ini, section);
        for (const std::string& key : ini.ReadSection(section)) {
            if (key == "type" || key == "pos" || key == "dir") continue;
            obj.Props->SetProp(key, ini.ReadString(section, key, ""));
        }
    }
}

} // namespace orvan
