#pragma once
// The map editor window. Every control is a public member named as in the window's
// design (objectName set alike); the handlers are public and spread over one file per
// concern (MainForm_*.cpp). The constructor (MainForm_Frame.cpp) builds the frame and
// binds every control's event to its handler; it does not run FormCreate (main does,
// as the class library would, right after construction).
//
// DrawBox is a TMapBox: the box of the whole map, of which only the part in view is drawn
// (MapBox.h); its press, move and release reach DrawBoxMouseDown/Move/Up. The Scroller's
// resize reaches ScrollerResize, the zoom track's valueChanged ZoomTrackChange, and every
// wheel turn over the window's widgets the focused control and then FormMouseWheel
// (FormWheel.h).
#include <QColor>
#include <QMainWindow>
#include <QPixmap>
#include <string>
#include <vector>
#include "editor/core/process/HostProcess.h"
#include "editor/forms/CloseAction.h"
#include "editor/forms/MapBox.h"
#include "platform/gui/Dialogs.h"

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QSplitter;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
namespace vcl {
class TPictureBox;
}
namespace vcl {
class TXmlElement;
}

namespace orvan {

class TCObject;
class TFormWheel;
class TStatusBar;
class TStringGrid;
struct TEditor;
class IEditorSiblings;

class TMainFrm : public QMainWindow {
    Q_OBJECT
public:
    // The log, output and about windows are reached through windows; every modal
    // question goes to dialogs, the restart goes through starter (empty: the real one).
    TMainFrm(TEditor& editor, IEditorSiblings& windows, vcl::IDialogs& dialogs,
             TProgramStarter starter, QWidget* parent = nullptr);
    ~TMainFrm() override;

    // The run's document, catalogue and view, owned by whoever made the window.
    TEditor& Editor;
    IEditorSiblings& Windows;
    vcl::IDialogs& Dialogs;
    TProgramStarter Starter;

    // Main menu
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Plik1 = nullptr;
    QAction* Nowy1 = nullptr;
    QAction* Otwrz1 = nullptr;
    QAction* Zapisz1 = nullptr;
    QAction* Zapiszjako1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Eksportujdoplikugry1 = nullptr;
    QAction* Importujzplikugry1 = nullptr;
    QAction* DoKorvatha1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Restartprogramu1 = nullptr;
    QAction* N5 = nullptr;
    QAction* Zakocz1 = nullptr;
    QMenu* Mapa1 = nullptr;
    QAction* Zaadujrelief1 = nullptr;
    QMenu* Edycja1 = nullptr;
    QAction* Cofnij1 = nullptr;
    QAction* Ponw1 = nullptr;
    QMenu* Widok1 = nullptr;
    QAction* Odswie1 = nullptr;
    QMenu* Powikszenie1 = nullptr;
    QAction* Zmniejsz1 = nullptr;
    QAction* Zwiksz1 = nullptr;
    QAction* Ustaw1 = nullptr;
    QAction* N3 = nullptr;
    QAction* Pokalog1 = nullptr;
    QAction* Oprogramie1 = nullptr;

    // Popup menu of the property grid
    QMenu* PropPopup = nullptr;
    QAction* Nowawaciwo1 = nullptr;
    QAction* Usuzaznwaciwo1 = nullptr;
    QAction* N4 = nullptr;
    QAction* Wstawwaciwoci1 = nullptr;

    // Tool bar; separators are fixed-width spacers
    QToolBar* ToolBar1 = nullptr;
    std::vector<QPixmap> ImageList1;
    QToolButton* NewFileBtn = nullptr;
    QToolButton* OpenFileBtn = nullptr;
    QToolButton* SaveFileBtn = nullptr;
    QWidget* ToolButton7 = nullptr;
    QToolButton* RefreshBtn = nullptr;
    QWidget* ToolButton9 = nullptr;
    QToolButton* ObjSelectRd = nullptr;
    QToolButton* ObjAddRd = nullptr;
    QToolButton* ObjDelRd = nullptr;
    QToolButton* ZoneSelRd = nullptr;
    QToolButton* ChPosRd = nullptr;
    QToolButton* ChDirRd = nullptr;
    QWidget* ToolButton1 = nullptr;
    QToolButton* FullViewBtn = nullptr;
    QToolButton* DelAllBtn = nullptr;
    QButtonGroup* ToolGroup = nullptr; // the six grouped check buttons

    // Left panel
    QSplitter* Splitter2 = nullptr; // between the middle and PropertiesPanel
    QSplitter* Splitter1 = nullptr; // between Panel1 and Scroller
    QWidget* Panel1 = nullptr;
    QSplitter* Splitter4 = nullptr; // between ItemPreview and ItemSelector
    vcl::TPictureBox* ItemPreview = nullptr;
    QTreeWidget* ItemSelector = nullptr;
    QWidget* Panel5 = nullptr;
    QLabel* Label4 = nullptr;
    QScrollBar* ZoomTrack = nullptr;

    // Map view
    QScrollArea* Scroller = nullptr;
    TMapBox* DrawBox = nullptr;

    // Properties panel
    QWidget* PropertiesPanel = nullptr;
    QLabel* Label1 = nullptr; // "Pozycja:"
    QLineEdit* PosEdt = nullptr;
    QLabel* Label2 = nullptr; // "Kąt:"
    QLineEdit* DirEdt = nullptr;
    QLabel* Label3 = nullptr; // "Kategoria"
    QLineEdit* CatEdt = nullptr;
    QSplitter* Splitter3 = nullptr; // between ObjectProperties and OptPropsLst
    TStringGrid* ObjectProperties = nullptr;
    QListWidget* OptPropsLst = nullptr;
    QPushButton* PropsConfirmBtn = nullptr;

    // Status bar
    TStatusBar* InfoBar = nullptr;

    // File dialogs' options (asked through Dialogs)
    vcl::TFileDialogOptions FileOpen;
    vcl::TFileDialogOptions FileSave;
    vcl::TFileDialogOptions ReliefOpen;
    vcl::TFileDialogOptions SceneFileOpen;

    // Frame (MainForm_Frame.cpp)
    void FormClose(QObject* Sender, TCloseAction& Action);
    void Pokalog1Click(QObject* Sender);
    void Zakocz1Click(QObject* Sender);
    void Oprogramie1Click(QObject* Sender);
    void Restartprogramu1Click(QObject* Sender);

    // Catalogue (MainForm_Catalogue.cpp)
    void FormCreate(QObject* Sender);
    void ItemSelectorChange(QObject* Sender, QTreeWidgetItem* Node);

    // Selection display and properties panel (MainForm_Panel.cpp)
    void RefreshObjectInfo();
    void ShowPleaseWait(const std::string& Text, const QColor& Colour);
    void HidePleaseWait();
    void Nowawaciwo1Click(QObject* Sender);
    void Usuzaznwaciwo1Click(QObject* Sender);
    void OptPropsLstDblClick(QObject* Sender);
    void PropsConfirmBtnClick(QObject* Sender);

    // Map view (MainForm_MapView.cpp)
    void UpdateMap();
    void RefreshBtnClick(QObject* Sender);
    void Odswie1Click(QObject* Sender);
    void Zaadujrelief1Click(QObject* Sender);
    void ScrollerResize(QObject* Sender);

    // Mouse tools (MainForm_Tools.cpp)
    void DrawBoxMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                          int X, int Y);
    void DrawBoxMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void DrawBoxMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X,
                        int Y);
    void DelAllBtnClick(QObject* Sender);

    // Zoom (MainForm_Zoom.cpp)
    void Zmniejsz1Click(QObject* Sender);
    void Zwiksz1Click(QObject* Sender);
    void Ustaw1Click(QObject* Sender);
    void FullViewBtnClick(QObject* Sender);
    void ZoomTrackChange(QObject* Sender);
    void FormMouseWheel(QObject* Sender, Qt::KeyboardModifiers Shift, int WheelDelta,
                        const QPoint& MousePos, bool& Handled);

    // Scene file (MainForm_SceneFile.cpp)
    void Eksportujdoplikugry1Click(QObject* Sender);
    void Importujzplikugry1Click(QObject* Sender);

    // Own map file (MainForm_MapFile.cpp)
    void SaveFileBtnClick(QObject* Sender);
    void OpenFileBtnClick(QObject* Sender);

signals:
    // Once for every map drawn into the draw box's bitmap.
    void MapDrawn();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildMenu();
    void BuildToolBar();
    void BuildPanels();
    QWidget* BuildPropertiesPanel();
    void BuildStatusBar();
    void BindEvents();
    // Frees the category tree's nodes one level at a time, deepest first (MainForm_Catalogue.cpp).
    void FreeCategoryTree();

    TFormWheel* WheelRouter = nullptr;
};

} // namespace orvan
