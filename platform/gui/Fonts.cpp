/*
 * Maps each designed face name to an installed face with the same character widths, using a fixed
 * table searched case-insensitively, and builds fonts from it. BaseFont starts from the system's
 * fixed font for a fixed-pitch entry and from the application font otherwise. It then puts in the
 * mapped family only when MetricFamily reports it installed. DesignFont and DesignFontPixels add a
 * size in points or pixels, and UiFont is the designed UI face at 8 points. A caller's hasFamily
 * predicate can stand in for the font database, so it decides what counts as installed.
 */
#include "platform/gui/Fonts.h"
#include <QFontDatabase>
#include <QGuiApplication>

namespace vcl {

namespace {

// One table row: a designed name, the installed family with its widths, and whether the fallback
// is the fixed-pitch system font.
struct TFaceMap {
    const char* designed;
    const char* installed;
    bool fixedPitch;
};

// Liberation Sans has Arial's widths, which are close to MS Sans Serif's at 8 pt;
// Liberation Mono has Courier New's.
constexpr TFaceMap kFaces[] = {
    {"MS Sans Serif", "Liberation Sans", false},
    {"Courier New", "Liberation Mono", true},
};

// Linear scan ignoring case, so "courier new" finds the second row; a name not in the table gives
// nullptr.
const TFaceMap* FindFace(const QString& designed) {
    for (const TFaceMap& f : kFaces)
        if (designed.compare(QLatin1String(f.designed), Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

QFont BaseFont(const QString& family, const THasFamily& hasFamily) {
    const TFaceMap* face = FindFace(family);
    // A name not in the table also starts from the application font.
    QFont font = face && face->fixedPitch ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                                          : QGuiApplication::font();
    const QString mapped = MetricFamily(
        family,
        hasFamily ? hasFamily : [](const QString& f) { return QFontDatabase::hasFamily(f); });
    // An empty result, for an unknown or uninstalled face, keeps the base font's own family.
    if (!mapped.isEmpty()) font.setFamily(mapped);
    return font;
}

} // namespace

QString MetricFamily(const QString& designed, const THasFamily& hasFamily) {
    const TFaceMap* face = FindFace(designed);
    // Both the table lookup and the installed check must pass; otherwise the empty text means "no
    // mapping".
    if (!face || !hasFamily(QLatin1String(face->installed))) return {};
    return QLatin1String(face->installed);
}

QFont DesignFont(const QString& family, int points, const THasFamily& hasFamily) {
    QFont font = BaseFont(family, hasFamily);
    font.setPointSize(points);
    return font;
}

QFont DesignFontPixels(const QString& family, int pixels, const THasFamily& hasFamily) {
    QFont font = BaseFont(family, hasFamily);
    font.setPixelSize(pixels);
    return font;
}

QFont UiFont() { return DesignFont("MS Sans Serif", 8); }

} // namespace vcl
