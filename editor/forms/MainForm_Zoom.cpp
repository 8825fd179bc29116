// The zoom commands, the wheel and the zoom track's feedback.
#include <QScrollBar>
#include <QSignalBlocker>
#include "editor/core/model/EditorState.h"
#include "editor/core/view/Zoom.h"
#include "editor/forms/MainForm.h"
#include "platform/gui/PictureBox.h"

namespace orvan {

void TMainFrm::Zmniejsz1Click(QObject*) {
    ZoomOut(Editor.View);
    UpdateMap();
}

void TMainFrm::Zwiksz1Click(QObject*) {
    ZoomIn(Editor.View);
    UpdateMap();
}

void TMainFrm::Ustaw1Click(QObject*) {
    std::string text = ScaleQueryText(Editor.View);
    double scale = 0;
    if (Dialogs.InputQuery(this, "Ustawianie powiększenia",
                           "Wprowadź powiększenie (px/m):", text)) {
        // A scale at or below 0 is refused like a text that is no number.
        if (ParseScaleAnswer(text, scale))
            Editor.View.Scale = scale;
        else
            Dialogs.MessageBox(nullptr, "Błędna wartość powiększenia.", "Błąd!",
                               vcl::TMsgButtons::Ok, vcl::TMsgIcon::Error);
    }
    UpdateMap();
}

void TMainFrm::FullViewBtnClick(QObject*) {
    FullView(Editor.View);
    UpdateMap();
}

void TMainFrm::ZoomTrackChange(QObject*) {
    Editor.View.Scale = ScaleFromTrack(ZoomTrack->value());
    UpdateMap();
}

void TMainFrm::FormMouseWheel(QObject*, Qt::KeyboardModifiers, int WheelDelta, const QPoint&,
                              bool&) {
    // Handled stays unset: the focused control has taken the turn as well.
    if (!WheelZoom(Editor.View, DrawBox->width(), DrawBox->height(), WheelDelta)) return;
    // The track would snap the new scale and draw the map with it in a redraw of its own
    // before this one drew the same map again: snapped here, a notch draws once.
    const int position = TrackPositionFor(Editor.View.Scale);
    if (position != ZoomTrack->value()) {
        Editor.View.Scale = ScaleFromTrack(position);
        const QSignalBlocker quiet(ZoomTrack);
        ZoomTrack->setValue(position);
    }
    UpdateMap();
}

} // namespace orvan
