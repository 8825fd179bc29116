#pragma once
// Zoom steps on Scale and the view, and the zoom track's position rule.
#include <string>
#include "editor/core/model/EditorState.h"

namespace orvan {

constexpr int kZoomTrackMin = 0, kZoomTrackMax = 2000;

void ZoomOut(TViewState& view);  // Scale / 1.5
void ZoomIn(TViewState& view);   // Scale * 1.5
void FullView(TViewState& view); // -400..400 m, 0.7 px/m

// Wheel turn of delta about CursorWorld for a box of w by h pixels. Does nothing and
// returns false for a box without area.
bool WheelZoom(TViewState& view, int w, int h, int delta);

// The track position the redraw asks for: Round(Scale * 100), halves to even, kept to
// 1..2000 so that the feedback never yields a scale of 0.
int TrackPositionFor(double scale);
// The scale a track position stands for (position 0 counts as 1).
double ScaleFromTrack(int position);

// The zoom query's start text: general format, five significant digits, user's separator.
std::string ScaleQueryText(const TViewState& view);
// The query's answer read in the user's number format; false for a text that is no
// number or a scale at or below 0.
bool ParseScaleAnswer(const std::string& text, double& scale);

// The status bar's scale text: two decimals, at most five significant digits, " px/m".
std::string ScaleStatusText(const TViewState& view);

} // namespace orvan
