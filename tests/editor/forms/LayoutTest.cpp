// The editor's windows in the designed face and sizes, and their texts whole in it.
#include <QApplication>
#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <QTextEdit>
#include <QTextLayout>
#include "editor/forms/CaptionLabel.h"
#include "editor/forms/StatusBar.h"
#include "platform/gui/Fonts.h"
#include "StartFixture.h"
#include "editor/forms/CodeMemo.h"
#include "tests/support/LayoutChecks.h"
#include "tests/support/ScopedFormatSettings.h"

using namespace orvan;

namespace {

using EditorLayout = EditorWindows;

TEST_F(EditorLayout, FourWindowsInTheDesignedFaceAndOuterSizes) {
    const QFont ui = vcl::UiFont();
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{LoadingFrm, MainFrm, OutputFrm, AboutFrm}) {
        EXPECT_EQ(w->font().family(), ui.family()) << w->objectName().toStdString();
        EXPECT_EQ(w->font().pointSize(), 8) << w->objectName().toStdString();
    }
    EXPECT_EQ(LoadingFrm->LogRich->font().family(), ui.family());
    EXPECT_EQ(OutputFrm->CodeMemo->font().family(), ui.family());
    // Outer sizes 696 by 516, 400 by 193 and 299 by 206 less the frame.
    EXPECT_EQ(MainFrm->size(), QSize(688, 489));
    EXPECT_EQ(LoadingFrm->size(), QSize(392, 166));
    EXPECT_EQ(OutputFrm->size(), QSize(291, 179));
}

// Every line that catalogue loading logs stands on one line of the log window.
TEST_F(EditorLayout, LogEntriesStayOnOneLine) {
    const vcl::ScopedFormatSettings polish(',', "HH:mm:ss");
    const char* const messages[] = {
        "Przygotowywanie programu do działania...",
        "Czytanie głównego pliku XML danych obiektów...",
        "Ładowanie załączonych i podstawowych właściwości...",
    };
    for (const char* m : messages) {
        LogMsg(LoadingFrm, m, true);
        QApplication::processEvents();
        QTextDocument* doc = LoadingFrm->LogRich->document();
        const QTextBlock last = doc->lastBlock();
        ASSERT_TRUE(last.text().endsWith(QString::fromUtf8(m))) << last.text().toStdString();
        doc->documentLayout()->blockBoundingRect(last); // lays the block out
        EXPECT_EQ(last.layout()->lineCount(), 1) << last.text().toStdString();
        layoutchecks::ExpectShownWhole(*LoadingFrm->ProgressLbl, QString::fromUtf8(m));
    }
}

// The caption paints itself off screen first; it must paint in its own font.
TEST_F(EditorLayout, ProgressCaptionIsDrawnInTheWindowsFace) {
    const QString text = QString::fromUtf8("Czytanie głównego pliku XML danych obiektów...");
    LogMsg(LoadingFrm, text.toStdString(), false);
    QTest::qWait(30); // past the caption's frame interval, so the grab draws the new text
    QLabel* label = LoadingFrm->ProgressLbl;
    const QImage shot = label->grab().toImage();
    int inkRight = -1; // the rightmost column of the dark text on the light face
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < 128) inkRight = std::max(inkRight, x);
    const int textRight =
        label->contentsRect().left() + QFontMetrics(label->font()).horizontalAdvance(text);
    EXPECT_LE(inkRight, textRight);
    EXPECT_GE(inkRight, textRight - 6);
}

TEST_F(EditorLayout, StatusPanelsAndLabelsShowTheirTextsWhole) {
    MainFrm->show();
    QApplication::processEvents();
    const struct {
        const char* panel;
        const char* text;
    } panels[] = {
        {"Panel0", "Skala:"},
        {"Panel1", "1.00 px/m"},
        {"Panel1", "20.00 px/m"}, // the zoom track's top
        {"Panel1", "30.00 px/m"},
        {"Panel1", "999.99 px/m"},
        {"Panel2", "Zaznaczony obiekt:"},
        {"Panel2", "Proszę zaczekaj..."},
        {"Panel2", "Zaznaczony objekt:"}, // as the end of a wait writes it
        {"Panel3", "---"},
    };
    for (const auto& p : panels) {
        auto* label = MainFrm->InfoBar->findChild<QLabel*>(p.panel);
        ASSERT_NE(label, nullptr) << p.panel;
        layoutchecks::ExpectWholeWidthShown(*label, QString::fromUtf8(p.text));
    }
    layoutchecks::ExpectDesignTextsFit(*MainFrm, {
                                                     {"Label4", "(nieaktualna)Powiększenie:"},
                                                     {"Label1", "Pozycja:"},
                                                     {"Label2", "Kąt:"},
                                                     {"Label3", "Kategoria"},
                                                     {"PropsConfirmBtn", "Zatwierdź"},
                                                 });
}

} // namespace
