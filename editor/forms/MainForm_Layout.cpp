// The controls of the map editor window, as its design lays them out.
#include "editor/forms/MainForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "platform/gui/FormSetup.h"
#include "platform/gui/PictureBox.h"
#include "editor/forms/StatusBar.h"
#include "editor/forms/StringGrid.h"
#include "editor/forms/ToolImages.h"

namespace orvan {

namespace {

using vcl::Named;

// The action is named so it can be found by object name. An empty key sequence leaves it without a
// shortcut, and an item built with enabled false stays visible but greyed.
QAction* Item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& key,
              bool enabled = true) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setShortcut(key);
    a->setEnabled(enabled);
    return a;
}

// Separators are named too, like every other entry in the menus.
QAction* Separator(QMenu* menu, const char* name) {
    QAction* a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

// Both the menu and the action that opens it from the bar get names. The action takes an Item
// suffix so the two objects do not share one. Disabling a whole submenu goes through that action.
QMenu* Submenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(QString(name) + "Item");
    return m;
}

} // namespace

void TMainFrm::BuildMenu() {
    // The bar is parented to the window and then installed with setMenuBar.
    MainMenu1 = Named(new QMenuBar(this), "MainMenu1");
    setMenuBar(MainMenu1);

    Plik1 = Submenu(MainMenu1, "Plik1", "Plik");
    Nowy1 = Item(Plik1, "Nowy1", "Nowy", QKeySequence("Ctrl+N"));
    Otwrz1 = Item(Plik1, "Otwrz1", "Otwórz...", QKeySequence("Ctrl+O"));
    Zapisz1 = Item(Plik1, "Zapisz1", "Zapisz (jeszcze nie ma)", QKeySequence("Ctrl+S"), false);
    Zapiszjako1 = Item(Plik1, "Zapiszjako1", "Zapisz jako...", QKeySequence());
    N1 = Separator(Plik1, "N1");
    Eksportujdoplikugry1 = Item(Plik1, "Eksportujdoplikugry1", "Eksportuj do pliku gry", {});
    Importujzplikugry1 = Item(Plik1, "Importujzplikugry1", "Importuj z pliku gry", {});
    DoKorvatha1 = Item(Plik1, "DoKorvatha1", "Do Korvatha (mrzonki)", QKeySequence("F9"), false);
    N2 = Separator(Plik1, "N2");
    Restartprogramu1 = Item(Plik1, "Restartprogramu1", "Restart programu", {});
    N5 = Separator(Plik1, "N5");
    Zakocz1 = Item(Plik1, "Zakocz1", "Zakończ", QKeySequence("Alt+F4"));

    Mapa1 = Submenu(MainMenu1, "Mapa1", "Mapa");
    Zaadujrelief1 = Item(Mapa1, "Zaadujrelief1", "Załaduj relief", {});

    Edycja1 = Submenu(MainMenu1, "Edycja1", "Edycja (jeszcze nie ma)");
    // Disabling the menu's bar action keeps the submenu in the bar but greyed, so it cannot be
    // opened from there.
    Edycja1->menuAction()->setEnabled(false);
    Cofnij1 = Item(Edycja1, "Cofnij1", "Cofnij", QKeySequence("Ctrl+Z"));
    Ponw1 = Item(Edycja1, "Ponw1", "Ponów", QKeySequence("Ctrl+R"));

    Widok1 = Submenu(MainMenu1, "Widok1", "Widok");
    Odswie1 = Item(Widok1, "Odswie1", "Odśwież", QKeySequence("F5"));
    // This submenu hangs from another menu, not the bar, so Submenu cannot build it. The same
    // Item-suffix naming is applied by hand.
    Powikszenie1 = Named(Widok1->addMenu("Powiększenie"), "Powikszenie1");
    Powikszenie1->menuAction()->setObjectName("Powikszenie1Item");
    Zmniejsz1 = Item(Powikszenie1, "Zmniejsz1", "Zmniejsz", QKeySequence("F6"));
    Zwiksz1 = Item(Powikszenie1, "Zwiksz1", "Zwiększ", QKeySequence("F7"));
    Ustaw1 = Item(Powikszenie1, "Ustaw1", "Ustaw...", QKeySequence("F8"));
    N3 = Separator(Widok1, "N3");
    Pokalog1 = Item(Widok1, "Pokalog1", "Pokaż log", QKeySequence("F2"));

    // This action sits directly in the bar and opens no menu.
    Oprogramie1 = Named(MainMenu1->addAction("O programie"), "Oprogramie1");

    // The popup is not attached to the bar. BindEvents shows it from the property grid's
    // context-menu request.
    PropPopup = Named(new QMenu(this), "PropPopup");
    Nowawaciwo1 = Item(PropPopup, "Nowawaciwo1", "Nowa właściwość", {});
    Usuzaznwaciwo1 = Item(PropPopup, "Usuzaznwaciwo1", "Usuń zazn. właściwość", {});
    N4 = Separator(PropPopup, "N4");
    Wstawwaciwoci1 = Item(PropPopup, "Wstawwaciwoci1", "Wstaw właściwości:", {});
}

void TMainFrm::BuildToolBar() {
    // The bar is fixed in place: it cannot be moved or floated, is 33 pixels high, and shows 16 by
    // 16 icons without text.
    ToolBar1 = Named(new QToolBar(this), "ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(33);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, ToolBar1);
    // The buttons read pictures 0 to 11 by index, so the list must be filled before any button is
    // made and must hold at least twelve pictures.
    ImageList1 = MakeToolImages();

    // Each button is 47 pixels wide. A null hint leaves it with no tooltip. Hints are decoded as
    // UTF-8 because they contain non-ASCII letters.
    auto button = [this](const char* name, int picture, const char* hint) {
        auto* b = Named(new QToolButton(ToolBar1), name);
        b->setIcon(QIcon(ImageList1.at(picture)));
        b->setAutoRaise(true);
        b->setFixedWidth(47);
        b->setFocusPolicy(Qt::NoFocus); // tool bar buttons are no tab stops
        if (hint) b->setToolTip(QString::fromUtf8(hint));
        ToolBar1->addWidget(b);
        return b;
    };
    // Separators are sunken vertical lines of the given width: 12, 17 and 14 below.
    auto separator = [this](const char* name, int width) {
        auto* s = Named(new QFrame(ToolBar1), name);
        s->setFrameShape(QFrame::VLine);
        s->setFrameShadow(QFrame::Sunken);
        s->setFixedWidth(width);
        ToolBar1->addWidget(s);
        return s;
    };
    NewFileBtn = button("NewFileBtn", 0, nullptr);
    OpenFileBtn = button("OpenFileBtn", 1, nullptr);
    SaveFileBtn = button("SaveFileBtn", 2, nullptr);
    ToolButton7 = separator("ToolButton7", 12);
    RefreshBtn = button("RefreshBtn", 6, "Odśwież całą mapę");
    ToolButton9 = separator("ToolButton9", 17);
    ObjSelectRd = button("ObjSelectRd", 3, "Wybór obiektu do zaznaczenia");
    ObjAddRd = button("ObjAddRd", 4, "Dodanie obiektu");
    ObjDelRd = button("ObjDelRd", 5,
                      "Usunięcie obiektu (DZIAŁA NA MAPIE, NIE NA ZAZNACZONYM OBIEKCIE!!!)");
    ZoneSelRd = button("ZoneSelRd", 7, "(FUNKCJA ZDEPRECJONOWANA!) Wybór widocznej strefy");
    ChPosRd = button("ChPosRd", 8, "Wybór nowej pozycji dla zaznaczenia");
    ChDirRd = button("ChDirRd", 9, "Określenie kątu dla zaznaczenia");
    ToolButton1 = separator("ToolButton1", 14);
    FullViewBtn = button("FullViewBtn", 10, "Resetuj widoczną strefę i zoom");
    DelAllBtn = button("DelAllBtn", 11, "Usuń wszystko");

    // In the exclusive group, checking one of the six tool buttons unchecks the others.
    // ObjSelectRd starts checked so that a tool is active from the start. DrawBoxMouseUp reads
    // these checked states to pick its steps.
    ToolGroup = Named(new QButtonGroup(this), "ToolGroup");
    ToolGroup->setExclusive(true);
    for (QToolButton* b : {ObjSelectRd, ObjAddRd, ObjDelRd, ZoneSelRd, ChPosRd, ChDirRd}) {
        b->setCheckable(true);
        ToolGroup->addButton(b);
    }
    ObjSelectRd->setChecked(true);
    // ZoneSelRd stays in the group but cannot be chosen.
    ZoneSelRd->setEnabled(false);
}

void TMainFrm::BuildPanels() {
    // Splitter2 holds Splitter1 and the properties panel. Splitter1 holds the left panel and the
    // scrolled map.
    Splitter2 = Named(new QSplitter(Qt::Horizontal, this), "Splitter2");
    Splitter1 = Named(new QSplitter(Qt::Horizontal, Splitter2), "Splitter1");
    Splitter1->setHandleWidth(3);
    Splitter2->setHandleWidth(3);
    Splitter1->setChildrenCollapsible(false);
    Splitter2->setChildrenCollapsible(false);

    Panel1 = Named(new QWidget(Splitter1), "Panel1");
    auto* left = new QVBoxLayout(Panel1);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    Splitter4 = Named(new QSplitter(Qt::Vertical, Panel1), "Splitter4");
    Splitter4->setHandleWidth(3);
    // The preview scales the picture to fit, keeps its proportions and centres it.
    ItemPreview = Named(new vcl::TPictureBox(Splitter4), "ItemPreview");
    ItemPreview->Center = true;
    ItemPreview->Stretch = true;
    ItemPreview->Proportional = true;
    ItemSelector = Named(new QTreeWidget(Splitter4), "ItemSelector");
    ItemSelector->setHeaderHidden(true);
    ItemSelector->setIndentation(19);
    // A title wider than the tree is not cut: the column takes its width and the tree
    // scrolls sideways to it.
    ItemSelector->header()->setStretchLastSection(false);
    ItemSelector->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ItemSelector->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The preview starts 128 pixels high and the tree 300. Only the tree has a stretch factor, so
    // extra height goes to the tree.
    Splitter4->setSizes({128, 300});
    Splitter4->setStretchFactor(1, 1);
    // With stretch 1, the splitter takes all the panel's height except the 33-pixel zoom strip
    // below it.
    left->addWidget(Splitter4, 1);

    Panel5 = Named(new QWidget(Panel1), "Panel5");
    Panel5->setFixedHeight(33);
    auto* zoom = new QVBoxLayout(Panel5);
    zoom->setContentsMargins(2, 1, 2, 1);
    zoom->setSpacing(1);
    Label4 = Named(new QLabel("(nieaktualna)Powiększenie:", Panel5), "Label4");
    Label4->setEnabled(false);
    zoom->addWidget(Label4);
    ZoomTrack = Named(new QScrollBar(Qt::Horizontal, Panel5), "ZoomTrack");
    // The bar runs from 0 to 2000 and starts at 100. Arrows move it by 50 and page clicks by 200.
    // Its panel is disabled, so only code such as UpdateMap moves it.
    ZoomTrack->setRange(0, 2000);
    ZoomTrack->setSingleStep(50);
    ZoomTrack->setPageStep(200);
    ZoomTrack->setValue(100);
    zoom->addWidget(ZoomTrack);
    Panel5->setEnabled(false);
    left->addWidget(Panel5);

    Scroller = Named(new QScrollArea(Splitter1), "Scroller");
    // Without widget resizing, the draw box keeps the square size that ScrollerResize gives it,
    // pinned to the top-left corner, and the area scrolls when the box is larger.
    Scroller->setWidgetResizable(false);
    Scroller->setFocusPolicy(Qt::NoFocus); // no tab stop
    Scroller->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DrawBox = Named(new TMapBox, "DrawBox");
    DrawBox->setMouseTracking(true);
    DrawBox->CaptureButtons = Qt::LeftButton | Qt::MiddleButton; // the pan follows off the map
    Scroller->setWidget(DrawBox);

    PropertiesPanel = BuildPropertiesPanel();
    PropertiesPanel->setParent(Splitter2);
    Splitter2->addWidget(PropertiesPanel);

    // On a window resize only the map column and the left splitter grow; the tree panel and the
    // properties panel keep their widths. The start sizes 145 + 372 = 517 and 520 + 176 = 696
    // follow the designed width of 696.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    Splitter1->setSizes({145, 372});
    Splitter2->setSizes({520, 176});
    setCentralWidget(Splitter2);
}

QWidget* TMainFrm::BuildPropertiesPanel() {
    // The panel is built without a parent; BuildPanels reparents it into Splitter2.
    auto* panel = Named(new QWidget, "PropertiesPanel");
    auto* lay = new QVBoxLayout(panel);
    lay->setContentsMargins(3, 3, 3, 3);
    lay->setSpacing(2);
    // The lambda writes the new widgets through the reference parameters into the members that
    // were passed in.
    auto edit = [&](QLabel*& label, const char* labelName, const char* caption, QLineEdit*& ed,
                    const char* name) {
        label = Named(new QLabel(QString::fromUtf8(caption), panel), labelName);
        // Each edit starts with "--" until RefreshObjectInfo fills it for a selection.
        ed = Named(new QLineEdit("--", panel), name);
        lay->addWidget(label);
        lay->addWidget(ed);
    };
    edit(Label1, "Label1", "Pozycja:", PosEdt, "PosEdt");
    edit(Label2, "Label2", "Kąt:", DirEdt, "DirEdt");
    edit(Label3, "Label3", "Kategoria", CatEdt, "CatEdt");

    Splitter3 = Named(new QSplitter(Qt::Vertical, panel), "Splitter3");
    Splitter3->setHandleWidth(3);
    Splitter3->setChildrenCollapsible(false);
    ObjectProperties = Named(new TStringGrid(2, 5, Splitter3), "ObjectProperties");
    ObjectProperties->setColumnWidth(0, 73);
    ObjectProperties->setColumnWidth(1, 95);
    // Every edit trigger starts editing a cell, Tab moves between cells, and a right click emits
    // the context-menu request that BindEvents connects to PropPopup.
    ObjectProperties->setEditTriggers(QAbstractItemView::AllEditTriggers);
    ObjectProperties->setTabKeyNavigation(true);
    ObjectProperties->setContextMenuPolicy(Qt::CustomContextMenu);
    OptPropsLst = Named(new QListWidget(Splitter3), "OptPropsLst");
    // The grid starts at 200 pixels and the option list at 97. Only the grid has a stretch factor,
    // so it takes any extra height.
    Splitter3->setSizes({200, 97});
    Splitter3->setStretchFactor(0, 1);
    lay->addWidget(Splitter3, 1);

    PropsConfirmBtn = Named(new QPushButton("Zatwierdź", panel), "PropsConfirmBtn");
    lay->addWidget(PropsConfirmBtn);
    panel->setEnabled(false); // nothing is selected at start
    return panel;
}

void TMainFrm::BuildStatusBar() {
    // Four panels are added, addressed by index from 0. Panel 1 holds the scale, which UpdateMap
    // rewrites. Panels 2 and 3 are switched by ShowPleaseWait and HidePleaseWait, and
    // RefreshObjectInfo writes panel 3.
    InfoBar = Named(new TStatusBar(this), "InfoBar");
    InfoBar->setFixedHeight(19);
    InfoBar->AddPanel(50, Qt::AlignRight, TPanelBevel::None, "Skala:");
    InfoBar->AddPanel(70, Qt::AlignLeft, TPanelBevel::Lowered, "1.00 px/m");
    InfoBar->AddPanel(130, Qt::AlignRight, TPanelBevel::None, "Zaznaczony obiekt:");
    InfoBar->AddPanel(50, Qt::AlignLeft, TPanelBevel::Lowered, "---");
    setStatusBar(InfoBar);
}

} // namespace orvan
