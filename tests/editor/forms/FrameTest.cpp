/*
 * Checks the editor's windows as they are first built: titles, client sizes, positions, object
 * names, menus, the tool bar, the status bar panels and the output memo's scrolling. Most checks
 * read the windows straight after the EditorWindows fixture creates them. A few show the main
 * window and process events first, so that layout and the window frame have been applied before
 * anything is measured.
 */
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <utility>
#include "StartFixture.h"
#include "editor/forms/CodeMemo.h"
#include "platform/gui/PictureBox.h"
#include "editor/forms/StatusBar.h"

using namespace orvan;

namespace {

using Frame = EditorWindows;

TEST_F(Frame, WindowsHaveTheirCaptionsAndSizes) {
    EXPECT_EQ(MainFrm->windowTitle(), "Harnwick - Vire Editor");
    // Client sizes: the designed outer sizes less the frame.
    EXPECT_EQ(MainFrm->size(), QSize(688, 489));
    EXPECT_EQ(LoadingFrm->windowTitle(), "Okno logów");
    EXPECT_EQ(LoadingFrm->size(), QSize(392, 166));
    EXPECT_EQ(OutputFrm->windowTitle(), "Wyjście");
    EXPECT_EQ(OutputFrm->size(), QSize(291, 179));
    EXPECT_FALSE(OutputFrm->isVisible());
    EXPECT_FALSE(AboutFrm->isVisible());
    EXPECT_EQ(AboutFrm->windowTitle(), "O programie");
    // The log window and the output window open at the same point.
    EXPECT_EQ(LoadingFrm->pos(), QPoint(197, 107));
    EXPECT_EQ(OutputFrm->pos(), QPoint(197, 107));
    // Each widget must have the object name it is looked up by, as the findChild calls in these
    // tests do.
    const std::pair<const QWidget*, const char*> names[] = {
        {MainFrm, "MainFrm"},
        {LoadingFrm, "LoadingFrm"},
        {OutputFrm, "OutputFrm"},
        {AboutFrm, "AboutFrm"},
        {LoadingFrm->LogRich, "LogRich"},
        {LoadingFrm->ProgressLbl, "ProgressLbl"},
        {OutputFrm->CodeMemo, "CodeMemo"},
        {AboutFrm->Image1, "Image1"}};
    for (const auto& [w, name] : names) EXPECT_EQ(w->objectName(), name);
    TCodeMemo* memo = OutputFrm->CodeMemo;
    // Both scroll bars stay on even when the text fits.
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // No wrap: a line far wider than the window stays one row, reached by scrolling across.
    memo->setPlainText(QString(500, u'x') + " end");
    // A vertical maximum of 0 means no vertical scrolling, so the long text lies on one row and is
    // not wrapped.
    EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
    // The horizontal range must reach at least the line's measured width less the viewport, so the
    // end of the line can be scrolled into view.
    EXPECT_GE(memo->horizontalScrollBar()->maximum(),
              static_cast<int>(memo->Text().LineWidth(0)) - memo->viewport()->width());
    // A check that does not depend on LineWidth: the range must be over 1000 pixels.
    EXPECT_GT(memo->horizontalScrollBar()->maximum(), 1000);
}

// Shown, the editor window's outer frame, as Qt reports it with the frame the window
// system adds, stands in the middle of the desktop.
TEST_F(Frame, MainWindowFrameIsCentredOnTheDesktop) {
    MainFrm->show();
    // Waits until the window system has shown the window and added its frame; processEvents then
    // applies any pending move before frameGeometry is read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainFrm));
    QApplication::processEvents();
    const QRect frame = MainFrm->frameGeometry();
    // On failure, prints the frame's position and size.
    EXPECT_EQ(frame.center(), MainFrm->screen()->availableGeometry().center())
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // Showing the window and centring it leave the client size unchanged.
    EXPECT_EQ(MainFrm->size(), QSize(688, 489));
}

TEST_F(Frame, MenuItemsHaveCaptionsShortcutsAndStates) {
    // One row per menu action: object name, caption, shortcut text, whether it is enabled, and the
    // object name of the menu that holds it.
    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool enabled;
        const char* parent;
    } items[] = {
        {"Nowy1", "Nowy", "Ctrl+N", true, "Plik1"},
        {"Otwrz1", "Otwórz...", "Ctrl+O", true, "Plik1"},
        {"Zapisz1", "Zapisz (jeszcze nie ma)", "Ctrl+S", false, "Plik1"},
        {"Zapiszjako1", "Zapisz jako...", "", true, "Plik1"},
        {"Eksportujdoplikugry1", "Eksportuj do pliku gry", "", true, "Plik1"},
        {"Importujzplikugry1", "Importuj z pliku gry", "", true, "Plik1"},
        {"DoKorvatha1", "Do Korvatha (mrzonki)", "F9", false, "Plik1"},
        {"Restartprogramu1", "Restart programu", "", true, "Plik1"},
        {"Zakocz1", "Zakończ", "Alt+F4", true, "Plik1"},
        {"Zaadujrelief1", "Załaduj relief", "", true, "Mapa1"},
        {"Cofnij1", "Cofnij", "Ctrl+Z", true, "Edycja1"},
        {"Ponw1", "Ponów", "Ctrl+R", true, "Edycja1"},
        {"Odswie1", "Odśwież", "F5", true, "Widok1"},
        {"Zmniejsz1", "Zmniejsz", "F6", true, "Powikszenie1"},
        {"Zwiksz1", "Zwiększ", "F7", true, "Powikszenie1"},
        {"Ustaw1", "Ustaw...", "F8", true, "Powikszenie1"},
        {"Pokalog1", "Pokaż log", "F2", true, "Widok1"},
    };
    // For each row, the action is looked up by name and its caption, shortcut and state are
    // compared. An empty shortcut string gives an empty QKeySequence, so rows without one also
    // check that no shortcut is set.
    for (const auto& it : items) {
        auto* a = MainFrm->findChild<QAction*>(it.name);
        ASSERT_NE(a, nullptr) << it.name;
        EXPECT_EQ(a->text().toStdString(), it.caption) << it.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(it.shortcut)) << it.name;
        EXPECT_EQ(a->isEnabled(), it.enabled) << it.name;
        auto* menu = MainFrm->findChild<QMenu*>(it.parent);
        ASSERT_NE(menu, nullptr) << it.parent;
        EXPECT_TRUE(menu->actions().contains(a)) << it.name;
    }
    // The Edycja1 menu as a whole is disabled through its menu action, even though Cofnij1 and
    // Ponw1 inside it are enabled.
    EXPECT_FALSE(MainFrm->Edycja1->menuAction()->isEnabled());
    EXPECT_EQ(MainFrm->Edycja1->title(), "Edycja (jeszcze nie ma)");
    QStringList bar;
    // The top-level menus in the menu bar, in order.
    for (QAction* a : MainFrm->MainMenu1->actions()) bar << a->text();
    EXPECT_EQ(bar,
              QStringList({"Plik", "Mapa", "Edycja (jeszcze nie ma)", "Widok", "O programie"}));
    // Powikszenie1 is a submenu inside Widok1.
    EXPECT_TRUE(MainFrm->Widok1->actions().contains(MainFrm->Powikszenie1->menuAction()));
    QStringList popup;
    // Separators are recorded as "-" so their position in the popup is checked too.
    for (QAction* a : MainFrm->PropPopup->actions()) popup << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(popup,
              QStringList({"Nowa właściwość", "Usuń zazn. właściwość", "-", "Wstaw właściwości:"}));
}

TEST_F(Frame, ToolBarHoldsFifteenEntriesWithOneToolDown) {
    const char* const order[] = {"NewFileBtn",  "OpenFileBtn", "SaveFileBtn", "ToolButton7",
                                 "RefreshBtn",  "ToolButton9", "ObjSelectRd", "ObjAddRd",
                                 "ObjDelRd",    "ZoneSelRd",   "ChPosRd",     "ChDirRd",
                                 "ToolButton1", "FullViewBtn", "DelAllBtn"};
    std::vector<std::string> names;
    // Each action that has a widget in the tool bar adds that widget's object name; the list must
    // match the 15 names in order.
    for (QAction* a : MainFrm->ToolBar1->actions())
        if (QWidget* w = MainFrm->ToolBar1->widgetForAction(a))
            names.push_back(w->objectName().toStdString());
    ASSERT_EQ(names.size(), 15u);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(names[i], order[i]);
    // ToolButton7 is 12 pixels wide.
    EXPECT_EQ(MainFrm->ToolButton7->width(), 12);
    // The image list holds 12 pictures, each 16x16.
    EXPECT_EQ(MainFrm->ImageList1.size(), 12u);
    for (const QPixmap& pm : MainFrm->ImageList1) EXPECT_EQ(pm.size(), QSize(16, 16));
    EXPECT_EQ(MainFrm->DelAllBtn->toolTip(), "Usuń wszystko");

    QToolButton* tools[] = {MainFrm->ObjSelectRd, MainFrm->ObjAddRd, MainFrm->ObjDelRd,
                            MainFrm->ZoneSelRd,   MainFrm->ChPosRd,  MainFrm->ChDirRd};
    // Counts how many of the six tool buttons are checked.
    auto down = [&] {
        int n = 0;
        for (QToolButton* t : tools) n += t->isChecked();
        return n;
    };
    EXPECT_TRUE(MainFrm->ObjSelectRd->isChecked());
    // ZoneSelRd starts disabled, while ObjSelectRd starts checked.
    EXPECT_FALSE(MainFrm->ZoneSelRd->isEnabled());
    MainFrm->ObjAddRd->click();
    EXPECT_TRUE(MainFrm->ObjAddRd->isChecked());
    MainFrm->ObjAddRd->click(); // pressing the down one keeps it down
    EXPECT_TRUE(MainFrm->ObjAddRd->isChecked());
    MainFrm->ChDirRd->click();
    EXPECT_TRUE(MainFrm->ChDirRd->isChecked());
    // After ObjAddRd and then ChDirRd were pressed, only one button is checked, so pressing one
    // tool releases the others.
    EXPECT_EQ(down(), 1);
}

TEST_F(Frame, StatusBarAndPanelsStartAsDesigned) {
    ASSERT_EQ(MainFrm->InfoBar->PanelCount(), 4);
    const char* const texts[] = {"Skala:", "1.00 px/m", "Zaznaczony obiekt:", "---"};
    const int widths[] = {50, 70, 130, 50};
    const TPanelBevel bevels[] = {TPanelBevel::None, TPanelBevel::Lowered, TPanelBevel::None,
                                  TPanelBevel::Lowered};
    // Panel i must have the i-th text, minimum width and bevel from the tables above.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(MainFrm->InfoBar->PanelText(i), texts[i]);
        EXPECT_EQ(MainFrm->InfoBar->Panel(i)->minimumWidth(), widths[i]);
        EXPECT_EQ(MainFrm->InfoBar->PanelBevel(i), bevels[i]);
    }
    // The zoom track starts at 100 and goes up to 2000.
    EXPECT_EQ(MainFrm->ZoomTrack->value(), 100);
    EXPECT_EQ(MainFrm->ZoomTrack->maximum(), 2000);
    EXPECT_FALSE(MainFrm->Panel5->isEnabled());
    EXPECT_EQ(MainFrm->Label4->text(), "(nieaktualna)Powiększenie:");
    // Read through the "text" property, so the check works whatever widget type each edit is.
    for (const char* n : {"PosEdt", "DirEdt", "CatEdt"})
        EXPECT_EQ(MainFrm->findChild<QWidget*>(n)->property("text").toString(), "--") << n;
    // The scroll area's content is DrawBox.
    EXPECT_EQ(MainFrm->Scroller->widget(), MainFrm->DrawBox);
    // Only checks that these widgets exist.
    for (const char* n : {"ItemPreview", "ItemSelector", "Splitter1", "Splitter2", "Splitter4",
                          "PropertiesPanel", "ObjectProperties", "OptPropsLst", "PropsConfirmBtn"})
        EXPECT_NE(MainFrm->findChild<QWidget*>(n), nullptr) << n;

    // Laid out, the first three keep their widths and the last reaches to the right edge,
    // so a long wait text or category title shows whole.
    MainFrm->show();
    // Lets the layout run after show, so the panel widths below are the laid-out ones.
    QApplication::processEvents();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(MainFrm->InfoBar->Panel(i)->width(), widths[i]);
    // The last panel takes the remaining width, more than 300 pixels in the 688-pixel window.
    EXPECT_GT(MainFrm->InfoBar->Panel(3)->width(), 300);
}

} // namespace
