#pragma once
// One redraw of the map, taken once and drawn from as often as needed: only the part of
// the box in view is ever held as pixels, and whatever part comes into view later (a
// scroll, a resize) is drawn from the same scene, so it shows exactly what one bitmap of
// the whole box would have held.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <vector>
#include "editor/core/model/EditorState.h"

namespace orvan {

// An object as the redraw found it: its centre and circles in box pixels, and what its
// heading line is drawn from once the line can show.
struct TSceneObject {
    QPoint Centre;
    int Radius;
    int Ring;  // the white ring, drawn for the selected object only
    int Reach; // no pixel of the object lies farther from the centre, on either axis
    bool Selected;
    QRgb Pen;
    TWorldPos Pos;
    float Dir, Metres; // heading and radius in metres
};

struct TMapScene {
    TViewState View;
    QSize Box; // the whole box in pixels
    QImage Relief;
    std::vector<TSceneObject> Objects; // the drawn ones, in drawing order
};

// The scene of the current state; raises as MapBoxSize does.
TMapScene MakeScene(const TViewState& view, const TObjectList& objects, const TCObject* selected,
                    const QImage* relief);

// The drawn objects of a box of the given size.
std::vector<TSceneObject> SceneObjects(const TViewState& view, QSize box,
                                       const TObjectList& objects, const TCObject* selected);

// Box pixels [origin, origin + part size) of the scene into part (Format_RGB32).
void DrawScenePart(const TMapScene& scene, QImage& part, QPoint origin);
// The same without the background: the objects over what part holds.
void DrawSceneObjects(const TMapScene& scene, QImage& part, QPoint origin);

// The box pixel that pixel i of n shows when the whole box of `whole` pixels is shown
// shrunk to n: the one under its centre.
int SampledPixel(int i, int n, int whole);
// The whole box shrunk to `shown` pixels (no larger than the box), nearest pixel: pixel
// (i, j) holds box pixel (SampledPixel(i, ...), SampledPixel(j, ...)). Costs in
// proportion to the shown size and the objects, not to the box.
QImage DrawSceneShrunk(const TMapScene& scene, QSize shown);

} // namespace orvan
