// The zoom commands, the wheel and the zoom track's feedback.
#include <QScrollBar>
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
    if (Dialogs.InputQuery(this, "Ustawianie powiększenia", "Wprowadź powiększenie (px/m):",
                           text)) {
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
    // Handled stays unset: the focused control takes the turn as well.
    if (WheelZoom(Editor.View, DrawBox->width(), DrawBox->height(), WheelDelta)) UpdateMap();
}

} // namespace orvan
