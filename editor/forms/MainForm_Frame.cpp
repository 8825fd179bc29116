// The frame of the map editor window: its construction, the binding of events, and the
// small commands that close, restart and inform.
#include "editor/forms/MainForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>
#include "editor/core/model/EditorState.h"
#include "editor/core/process/HostProcess.h"
#include "editor/forms/AboutForm.h"
#include "editor/forms/EditorSiblings.h"
#include "editor/forms/FormWheel.h"
#include "editor/forms/LoadingForm.h"
#include "platform/gui/PictureBox.h"
#include "editor/forms/StringGrid.h"
#include "platform/Picture.h"
#include "platform/gui/Application.h"
#include "platform/gui/FormSetup.h"

namespace orvan {

// The dialog filters are set before the Build steps run, and BindEvents runs last because it
// connects to actions and widgets that those four steps create.
TMainFrm::TMainFrm(TEditor& editor, IEditorSiblings& windows, vcl::IDialogs& dialogs,
                   TProgramStarter starter, QWidget* parent)
    : QMainWindow(parent),
      Editor(editor),
      Windows(windows),
      Dialogs(dialogs),
      Starter(std::move(starter)) {
    vcl::SetUpForm(this, "MainFrm", "Harnwick - Vire Editor");
    // The size is set before CentreOnDesktop so that the window is centred at its designed size,
    // not at its default one.
    vcl::SetDesignedSize(this, 696, 516);
    vcl::CentreOnDesktop(this);

    // Each filter is a list of description|pattern pairs. With MustExist off, the open dialog also
    // accepts a name that does not exist yet.
    FileOpen.Filter =
        "Pliki Drumsel Vire Editor (*.vnx)|*.vnx|Pliki konfiguracyjne INI|*.ini|"
        "Wszystkie pliki (*.*)|*.*";
    FileOpen.MustExist = false;
    FileSave.Filter = "Pliki Vorbane Vire Editor (*.vnx)|*.vnx|Wszystkie pliki|*.*";
    // With ConfirmOverwrite off, saving over an existing map file asks nothing.
    FileSave.ConfirmOverwrite = false;
    ReliefOpen.Filter = "Pliki rzeźby terenu (bmp)|*.bmp";
    ReliefOpen.MustExist = false;
    ReliefOpen.PicturePreview = true;
    SceneFileOpen.Filter =
        "Pliki tekstowe (*.txt)|*.txt|Pliki własnych poziomów (sceneXX.txt)|"
        "scene??.txt|Pliki wbudowanych poziomów (sceneXXX.txt)|scene???.txt";

    BuildMenu();
    BuildToolBar();
    BuildPanels();
    BuildStatusBar();
    BindEvents();
}

// A tree item frees its children recursively, which a deep menu would not survive.
TMainFrm::~TMainFrm() { FreeCategoryTree(); }

// The document is closed before the application ends. A running import polls the document's IsOpen
// through its host, so it stops once this has run.
void TMainFrm::FormClose(QObject*, TCloseAction&) {
    Editor.Document.Close();
    vcl::TApplication::Terminate();
}

// show() alone would leave an already open log window behind the others; raise() brings it to the
// front.
void TMainFrm::Pokalog1Click(QObject*) {
    Windows.LoadingFrm()->show();
    Windows.LoadingFrm()->raise();
}

// close() is used instead of ending the application here, so this request passes through
// closeEvent like any other close of the window.
void TMainFrm::Zakocz1Click(QObject*) { close(); }

// The logo path is relative to the working directory and is loaded each time the window opens.
// FitToPicture comes after SetPicture so the window's size follows the image just loaded.
void TMainFrm::Oprogramie1Click(QObject*) {
    TAboutFrm* about = Windows.AboutFrm();
    about->Image1->SetPicture(vcl::LoadPicture("./data/developer_logo.jpg"));
    about->FitToPicture();
    about->show();
    about->raise();
}

// The new host is started before this window begins closing. Any exception from the start is
// swallowed, so the window closes whether or not the start succeeded.
void TMainFrm::Restartprogramu1Click(QObject* Sender) {
    try {
        StartHostAgain(Starter);
    } catch (...) {
        // the result of the start is ignored
    }
    Zakocz1Click(Sender);
}

void TMainFrm::closeEvent(QCloseEvent* e) { CloseThroughFormClose(this, e); }

// A Scroller resize is handled and then passed on to the base filter, so it is not consumed. A
// double click on the option list's viewport returns true after its handler, so the list's own
// double-click handling does not also run. The filter watches the viewport because the list's
// mouse events arrive there.
bool TMainFrm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Scroller && e->type() == QEvent::Resize) {
        vcl::Guarded([&] { ScrollerResize(Scroller); });
    } else if (OptPropsLst && watched == OptPropsLst->viewport() &&
               e->type() == QEvent::MouseButtonDblClick) {
        vcl::Guarded([&] { OptPropsLstDblClick(OptPropsLst); });
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

void TMainFrm::BindEvents() {
    // Each handler runs guarded: what escapes it goes to the standard error box.
    auto on = [this](auto* sender, auto signal, void (TMainFrm::*handler)(QObject*)) {
        vcl::BindGuarded(sender, signal, this,
                         [this, sender, handler] { (this->*handler)(sender); });
    };
    on(Otwrz1, &QAction::triggered, &TMainFrm::OpenFileBtnClick);
    on(Zapiszjako1, &QAction::triggered, &TMainFrm::SaveFileBtnClick);
    on(Eksportujdoplikugry1, &QAction::triggered, &TMainFrm::Eksportujdoplikugry1Click);
    on(Importujzplikugry1, &QAction::triggered, &TMainFrm::Importujzplikugry1Click);
    on(Restartprogramu1, &QAction::triggered, &TMainFrm::Restartprogramu1Click);
    on(Zakocz1, &QAction::triggered, &TMainFrm::Zakocz1Click);
    on(Zaadujrelief1, &QAction::triggered, &TMainFrm::Zaadujrelief1Click);
    on(Odswie1, &QAction::triggered, &TMainFrm::Odswie1Click);
    on(Zmniejsz1, &QAction::triggered, &TMainFrm::Zmniejsz1Click);
    on(Zwiksz1, &QAction::triggered, &TMainFrm::Zwiksz1Click);
    on(Ustaw1, &QAction::triggered, &TMainFrm::Ustaw1Click);
    on(Pokalog1, &QAction::triggered, &TMainFrm::Pokalog1Click);
    on(Oprogramie1, &QAction::triggered, &TMainFrm::Oprogramie1Click);
    on(Nowawaciwo1, &QAction::triggered, &TMainFrm::Nowawaciwo1Click);
    on(Usuzaznwaciwo1, &QAction::triggered, &TMainFrm::Usuzaznwaciwo1Click);
    on(PropsConfirmBtn, &QPushButton::clicked, &TMainFrm::PropsConfirmBtnClick);
    on(OpenFileBtn, &QToolButton::clicked, &TMainFrm::OpenFileBtnClick);
    on(SaveFileBtn, &QToolButton::clicked, &TMainFrm::SaveFileBtnClick);
    on(RefreshBtn, &QToolButton::clicked, &TMainFrm::RefreshBtnClick);
    on(FullViewBtn, &QToolButton::clicked, &TMainFrm::FullViewBtnClick);
    on(DelAllBtn, &QToolButton::clicked, &TMainFrm::DelAllBtnClick);
    on(ZoomTrack, &QScrollBar::valueChanged, &TMainFrm::ZoomTrackChange);

    // Only the new current item is forwarded; the previous one is ignored.
    vcl::BindGuarded(ItemSelector, &QTreeWidget::currentItemChanged, this,
                     [this](QTreeWidgetItem* node, QTreeWidgetItem*) {
                         ItemSelectorChange(ItemSelector, node);
                     });
    // The position arrives in viewport coordinates, so it is mapped from the viewport, not from
    // the grid, before the menu is shown.
    connect(ObjectProperties, &QWidget::customContextMenuRequested, this,
            [this](QPoint pt) { PropPopup->popup(ObjectProperties->viewport()->mapToGlobal(pt)); });
    // The draw box takes plain callbacks rather than signals, so each one is wrapped in Guarded
    // here by hand.
    DrawBox->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        vcl::Guarded([&] { DrawBoxMouseDown(DrawBox, b, s, x, y); });
    };
    DrawBox->OnMouseMove = [this](Qt::KeyboardModifiers s, int x, int y) {
        vcl::Guarded([&] { DrawBoxMouseMove(DrawBox, s, x, y); });
    };
    DrawBox->OnMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
        vcl::Guarded([&] { DrawBoxMouseUp(DrawBox, b, s, x, y); });
    };
    // The filters are installed only now, once both widgets exist.
    Scroller->installEventFilter(this);
    OptPropsLst->viewport()->installEventFilter(this);

    // While the property grid has the focus it keeps every turn for itself.
    WheelRouter = new TFormWheel(this, [this](QWheelEvent* e) {
        // handled starts false, so if FormMouseWheel throws, the turn is reported as not handled.
        bool handled = false;
        vcl::Guarded([&] {
            FormMouseWheel(this, e->modifiers(), WheelTurn(e), e->globalPosition().toPoint(),
                           handled);
        });
        return handled;
    });
    WheelRouter->KeepWhileFocused(ObjectProperties);
}

} // namespace orvan
