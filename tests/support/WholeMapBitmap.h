#pragma once
// The map drawn into one bitmap of the whole box, as the editor drew it before it held
// only the part in view: the reference the part drawing is checked and timed against.
#include <QImage>
#include <QPoint>
#include "editor/core/model/EditorState.h"
#include "editor/core/view/MapScene.h"

namespace orvan {

// Background and the relief stretched over the whole image, nearest pixel (the source
// pixel under each box pixel's centre).
inline void DrawBackground(const TViewState& view, QImage& box, const QImage* relief) {
    TMapScene scene{view, box.size(), relief ? *relief : QImage(), {}};
    DrawScenePart(scene, box, QPoint(0, 0));
}

// Every drawable object in list order, straight into the box's pixels: kind circle, the
// selected one's white inner ring, heading line.
inline void DrawObjects(const TViewState& view, QImage& box, const TObjectList& objects,
                        const TCObject* selected) {
    TMapScene scene{view, box.size(), QImage(), SceneObjects(view, box.size(), objects, selected)};
    DrawSceneObjects(scene, box, QPoint(0, 0));
}

} // namespace orvan
