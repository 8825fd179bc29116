// The map redraw, the refresh commands, loading a relief and fitting the draw box.
#include <QScrollArea>
#include <QScrollBar>
#include "editor/core/model/EditorState.h"
#include "editor/core/process/HostProcess.h"
#include "editor/core/view/MapScene.h"
#include "editor/core/view/Zoom.h"
#include "editor/forms/EditorSiblings.h"
#include "editor/forms/Log.h"
#include "editor/forms/MainForm.h"
#include "editor/forms/StatusBar.h"
#include "platform/Exceptions.h"
#include "platform/Picture.h"

namespace orvan {

void TMainFrm::UpdateMap() {
    try {
        ShowPleaseWait("Odświeżanie mapy", QColor(255, 0, 0));
        InfoBar->SetPanelText(1, ScaleStatusText(Editor.View));
        // Fires ZoomTrackChange, and with it a nested redraw, only when the position moves.
        ZoomTrack->setValue(TrackPositionFor(Editor.View.Scale));

        TMapScene scene = MakeScene(Editor.View, Editor.Document.Objects(),
                                    Editor.Document.Selected(), &Editor.Document.Relief());
        const bool drawn = !scene.Box.isEmpty();
        // Sized to the whole map; only the part in view is drawn, now and as it scrolls.
        DrawBox->ShowScene(std::move(scene));
        if (drawn) emit MapDrawn();

        if (Editor.Document.Objects().empty()) Editor.Document.Select(nullptr);
        HidePleaseWait();
    } catch (const std::exception& e) {
        ReportError(Windows.LoadingFrm(), Dialogs, e, "n/a", "Updating map");
    }
}

void TMainFrm::RefreshBtnClick(QObject*) { UpdateMap(); }

void TMainFrm::Odswie1Click(QObject*) { UpdateMap(); }

void TMainFrm::Zaadujrelief1Click(QObject*) {
    // Whether confirmed, cancelled or failed: the dialog may have moved the working directory.
    THostDirOnExit hostDir;
    std::string fileName;
    if (Dialogs.OpenFile(this, ReliefOpen, fileName)) {
        Editor.Document.SetReliefPath(fileName);
        Editor.Document.SetRelief(vcl::LoadBitmap(fileName));
    }
}

void TMainFrm::ScrollerResize(QObject*) {
    // The resize arrives before the scroll box lays out its client area, so the client
    // is taken from the new size: the whole area inside the frame, as it is once the
    // square fits and no scroll bar is needed (one that is always shown stays counted).
    const QSize client = Scroller->maximumViewportSize();
    const int side = std::min(client.width(), client.height());
    DrawBox->resize(side, side);
}

} // namespace orvan
