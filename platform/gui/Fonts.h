#pragma once
// The designs' fonts on this system. Each designed face maps to an installed face with
// the same character widths, so texts fit the places drawn for them; where that face is
// not installed, the default face of its kind stands in.
#include <QFont>
#include <QString>
#include <functional>

namespace vcl {

using THasFamily = std::function<bool(const QString& family)>;

// The installed family that stands for a designed one ("MS Sans Serif" → Liberation
// Sans, "Courier New" → Liberation Mono), or the empty text when none does.
QString MetricFamily(const QString& designed, const THasFamily& hasFamily);

// The designed face at a size in points or in pixels: its metric family when
// installed, otherwise the default UI face (the system's fixed face for "Courier New").
QFont DesignFont(const QString& family, int points, const THasFamily& hasFamily = {});
QFont DesignFontPixels(const QString& family, int pixels, const THasFamily& hasFamily = {});

// "MS Sans Serif" at 8 points, the face every window of the tools is drawn for.
QFont UiFont();

} // namespace vcl
