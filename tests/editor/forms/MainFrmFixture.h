/*
 * Sets up a map editor window over a small hand-made catalogue, with scripted dialogs, for the
 * form tests. SetUp resets the view state, adds two categories and fills the no-image picture and
 * relief. Only then does it build the windows from the editor and dialogs, keep raw pointers to
 * the log and main windows, and count every MapDrawn signal. The helpers read status panels, the
 * log, error boxes and shown pixels, and send mouse and wheel events straight to the draw box.
 * Members are destroyed in reverse order, so the windows go before the dialogs and editor they
 * were made from.
 */
#pragma once
// A map editor window over a small hand-made catalogue, with the dialogs scripted.
#include <gtest/gtest.h>
#include <optional>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include "editor/core/model/CTypes.h"
#include "editor/core/model/EditorState.h"
#include "editor/core/view/MapRenderer.h"
#include "editor/core/view/ViewMapping.h"
#include "editor/forms/EditorWindows.h"
#include "editor/forms/LoadingForm.h"
#include "editor/forms/Log.h"
#include "editor/forms/MainForm.h"
#include "platform/gui/PictureBox.h"
#include "editor/forms/StatusBar.h"
#include "editor/forms/StringGrid.h"
#include "platform/FormatSettings.h"
#include "platform/gui/Dialogs.h"
#include "tests/support/EditorViewState.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScopedFormatSettings.h"

namespace orvan {

class MainFrmTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The view state is reset before anything else, so every test starts from the same view.
        editortest::ResetViewState(editor);
        // The arguments are name, title, kind and radius. The tank's option list gives the panel
        // tests its "ai" and "crew" entries.
        tank = Category("e3tank", "Czołg", 1, 3);
        tank->PropList.SetProp("hp", "100");
        tank->PropList.SetProp("team", "1");
        tank->OptList.SetProp("ai", "on");
        tank->OptList.SetProp("crew", "3");
        house = Category("e3house", "Dom", 2, 5);
        // An 8 by 8 picture used as the preview for an object that has no category.
        editor.Catalogue.NoImagePicture = std::make_shared<QImage>(8, 8, QImage::Format_RGB32);
        editor.Catalogue.NoImagePicture->fill(qRgb(1, 2, 3));
        // A uniform 161 by 161 relief, whose colour the map view tests read back.
        QImage relief(161, 161, QImage::Format_RGB32);
        relief.fill(qRgb(20, 140, 60));
        editor.Document.SetRelief(relief);
        // The windows are built only after the catalogue and relief are in place.
        windows.emplace(
            editor, dialogs, [](const std::string&) {}, false);
        LoadingFrm = windows->LoadingFrm();
        frm = windows->MainFrm();
        // Counts from construction on, so tests compare against a count taken before they act.
        QObject::connect(frm, &TMainFrm::MapDrawn, [this] { ++mapsDrawn; });
        // The property grid's header row; the panel tests expect "Nazwa" in cell (0,0).
        frm->ObjectProperties->SetCells(0, 0, "Nazwa");
        frm->ObjectProperties->SetCells(1, 0, "Wartość");
        frm->show();
        // Lets the window's show and layout finish before the test body runs.
        QApplication::processEvents();
    }
    void TearDown() override {
        // The pointers are cleared before the windows they came from are destroyed.
        frm = nullptr;
        LoadingFrm = nullptr;
        windows.reset();
    }
    TCCat* Category(const std::string& name, const std::string& title, uint8_t kind, float r) {
        // An existing category of the same name is returned instead of a duplicate being added.
        if (TCCat* c = editor.Catalogue.CatsList->FindCat(name)) return c;
        auto c = std::make_unique<TCCat>();
        c->Name = name;
        c->Title = title;
        c->Kind = kind;
        c->Radius = r;
        c->Picture = std::make_shared<QImage>(4, 4, QImage::Format_RGB32);
        // The picture is filled from the kind, so tank and house pictures differ.
        c->Picture->fill(qRgb(kind, 9, 9));
        return editor.Catalogue.CatsList->Add(std::move(c));
    }
    TCObject* Place(TCCat* cat, float x, float y, float dir = 0) {
        return editortest::PlaceObject(editor, cat, x, y, dir);
    }
    // Maps the window has drawn since it was made.
    int MapsDrawn() const { return mapsDrawn; }
    std::string Panel(int i) const { return frm->InfoBar->PanelText(i); }
    std::string Text(QLineEdit* e) const { return e->text().toStdString(); }
    size_t ErrorBoxes() const {
        size_t n = 0;
        // Counts calls by caption; the comparison adds 0 or 1 per call.
        for (const auto& c : dialogs.Calls) n += c.Caption == "Vire Editor error";
        return n;
    }
    // A pixel of the box as the box shows it, scrolled into view first.
    QRgb Shown(QPoint p) {
        QApplication::processEvents(); // the scroll bars that the box brings, laid out
        frm->Scroller->ensureVisible(p.x(), p.y(), 1, 1);
        QApplication::processEvents();
        return frm->DrawBox->grab(QRect(p, QSize(1, 1))).toImage().pixel(0, 0);
    }
    std::string LogText() const { return LoadingFrm->LogRich->toPlainText().toStdString(); }

    // Mouse events straight to the draw box, in its own pixels.
    void Press(Qt::MouseButton b, QPoint p) { QTest::mousePress(frm->DrawBox, b, {}, p); }
    void Release(Qt::MouseButton b, QPoint p) { QTest::mouseRelease(frm->DrawBox, b, {}, p); }
    void Click(Qt::MouseButton b, QPoint p) {
        Press(b, p);
        Release(b, p);
    }
    void Move(QPoint p, Qt::MouseButtons held = Qt::NoButton) {
        // Button is NoButton while held carries the pressed buttons, as for a drag.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(frm->DrawBox->mapToGlobal(p)),
                      Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(frm->DrawBox, &e);
    }
    void Wheel(int delta) {
        const QPointF at(5, 5);
        QWheelEvent e(at, frm->DrawBox->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        // As from the window system, so that it travels up from the box when ignored.
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(frm->DrawBox, &e);
    }

    TEditor editor;
    // Sets ',' for the whole test, which is why directions show as "1,50" and "1.5" is refused.
    vcl::ScopedFormatSettings fs{','};
    vcl::ScriptedDialogs dialogs;
    // Optional, so the windows are built in SetUp after the editor is prepared and destroyed in
    // TearDown.
    std::optional<TEditorWindows> windows; // the editor window and the log made with it
    TMainFrm* frm = nullptr;
    TLoadingFrm* LoadingFrm = nullptr;
    int mapsDrawn = 0;
    TCCat* tank = nullptr;
    TCCat* house = nullptr;
};

} // namespace orvan
