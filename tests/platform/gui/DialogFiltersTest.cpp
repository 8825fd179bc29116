// Filter strings of the class library in Qt's form, and the default extension.
#include <gtest/gtest.h>
#include "platform/gui/Dialogs.h"

namespace {

// Each description|mask pair becomes "description (masks)", pairs are joined with ";;", the ';'
// between masks becomes a blank and "*.*" becomes "*". A trailing description without a mask is
// dropped, and parentheses already in a description are kept.
TEST(DialogFilters, QtFilterFromVcl) {
    const struct {
        const char* vcl;
        const char* qt;
    } cases[] = {
        {"", ""},
        {"Text|*.txt", "Text (*.txt)"},
        {"Text|*.txt|All|*.*", "Text (*.txt);;All (*)"},
        {"Any|*.*;*.txt", "Any (* *.txt)"},
        {"Pictures|*.bmp;*.tga;*.jpg|Map (*.vnx)|*.vnx",
         "Pictures (*.bmp *.tga *.jpg);;Map (*.vnx) (*.vnx)"},
        {"Scene|scene??.txt|Orphan", "Scene (scene??.txt)"},
        {"Pliki mapy (wszystkie)|*.vnx", "Pliki mapy (wszystkie) (*.vnx)"},
    };
    for (const auto& c : cases) EXPECT_EQ(vcl::QtFilterFromVcl(c.vcl), c.qt) << c.vcl;
}

// The extension is added only when the last path component has none (dir.d does not count). A
// different extension is kept, and an empty extension or an empty name returns the name unchanged.
TEST(DialogFilters, ApplyDefaultExt) {
    const struct {
        const char* name;
        const char* ext;
        const char* result;
    } cases[] = {
        {"/tmp/map", "vnx", "/tmp/map.vnx"},
        {"/tmp/map.vnx", "vnx", "/tmp/map.vnx"},
        {"/tmp/map.txt", "vnx", "/tmp/map.txt"},
        {"/tmp/dir.d/map", "bmp", "/tmp/dir.d/map.bmp"},
        {"/tmp/map", "", "/tmp/map"},
        {"map", "tga", "map.tga"},
        {"", "txt", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(vcl::ApplyDefaultExt(c.name, c.ext), c.result) << c.name;
}

} // namespace
