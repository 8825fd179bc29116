/*
 * Tests the log window that comes with the editor windows. Each test drives it through LogMsg,
 * ReportError, HideLoading and the main window's show-log action, then reads back what it shows.
 * With its flag set, LogMsg appends one stamped line to the rich log and sets the caption; with
 * the flag clear it only sets the caption. Runs splits one log line into its coloured runs so that
 * the stamp and the message can be checked apart. The fixture supplies the settable clock, the
 * scripted dialogs and both windows.
 */
#include <QApplication>
#include <QLabel>
#include <QTextBlock>
#include <QPlainTextEdit>
#include <QTest>
#include "StartFixture.h"
#include "editor/forms/CaptionLabel.h"
#include "platform/Exceptions.h"

using namespace orvan;

namespace {

// One run of a log line: its text and its foreground colour.
struct Run {
    QString text;
    QColor colour;
};

// The coloured runs of one line of the log.
std::vector<Run> Runs(const QPlainTextEdit* rich, int line) {
    std::vector<Run> runs;
    QTextBlock b = rich->document()->findBlockByNumber(line);
    // A block's fragments are its maximal runs of one character format, so a stamp and a message
    // formatted differently come out as two runs.
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        runs.push_back({f.text(), f.charFormat().foreground().color()});
    }
    return runs;
}

using LogWindow = EditorWindows;

TEST_F(LogWindow, EntryIsBlueStampAndBlackMessageFromTheSecondLineOn) {
    // Each stamp is the hour without a leading zero, then two-digit minutes and seconds, a comma
    // and three-digit milliseconds, then ":" and two spaces. For example, 9:05:03 and 7 ms gives
    // "9:05:03,007:  ".
    const struct {
        QTime time;
        const char* stamp;
    } cases[] = {{{9, 5, 3, 7}, "9:05:03,007:  "},
                 {{12, 0, 59, 45}, "12:00:59,045:  "},
                 {{0, 0, 0, 0}, "0:00:00,000:  "}};
    for (const auto& c : cases) {
        // The clock is set before each message, so each line takes the time of its own case.
        clock = c.time;
        LogMsg(LoadingFrm, "Wiadomość", true);
    }
    QTextDocument* doc = LoadingFrm->LogRich->document();
    // Three messages after the empty first block make 4 blocks, which is why line i+1 belongs to
    // case i.
    ASSERT_EQ(doc->blockCount(), 4);
    EXPECT_EQ(doc->findBlockByNumber(0).text(), "");
    for (int i = 0; i < 3; ++i) {
        auto runs = Runs(LoadingFrm->LogRich, i + 1);
        ASSERT_EQ(runs.size(), 2u) << i;
        EXPECT_EQ(runs[0].text.toStdString(), cases[i].stamp);
        EXPECT_EQ(runs[0].colour, QColor(0, 0, 255));
        EXPECT_EQ(runs[1].text, QString("Wiadomość"));
        EXPECT_EQ(runs[1].colour, QColor(0, 0, 0));
    }
    // The caption takes the bare message, without the stamp.
    EXPECT_EQ(LoadingFrm->ProgressLbl->text(), "Wiadomość");
    EXPECT_TRUE(LoadingFrm->isVisible());
}

TEST_F(LogWindow, CaptionOnlyLeavesTheLogAlone) {
    EXPECT_EQ(LoadingFrm->ProgressLbl->text(), "Proszę czekać...");
    // The window is hidden first, so the check below shows that a caption-only message makes it
    // visible again.
    LoadingFrm->hide();
    LogMsg(LoadingFrm, "tylko napis", false);
    EXPECT_EQ(LoadingFrm->ProgressLbl->text(), "tylko napis");
    EXPECT_TRUE(LoadingFrm->isVisible());
    // A caption-only message writes nothing to the log.
    EXPECT_EQ(LoadingFrm->LogRich->toPlainText(), "");
    HideLoading(LoadingFrm);
    EXPECT_FALSE(LoadingFrm->isVisible());
}

TEST_F(LogWindow, ReportErrorWritesTheBlockAndShowsOneBox) {
    LogMsg(LoadingFrm, "przed", true);
    ReportError(LoadingFrm, dialogs, vcl::EConvertError("'x' is not a valid floating point value"),
                "DrawBoxMouseUp", "Adding");
    const QStringList lines = LoadingFrm->LogRich->toPlainText().split('\n');
    // Six lines: the empty first block, "przed", then the four lines of the error block, which
    // start at index 2.
    ASSERT_EQ(lines.size(), 6);
    const char* const expected[] = {
        "----------------B Ł Ą D!----------------",
        "Event: DrawBoxMouseUp, Action: Adding",
        "Internal msg: 'x' is not a valid floating point value",
        "------------koniec komunikatu-----------",
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i + 2].toStdString(), std::string("9:05:03,007:  ") + expected[i]);
    EXPECT_EQ(LoadingFrm->ProgressLbl->text(), "Błąd");
    // A single message box is expected for a single error.
    ASSERT_EQ(dialogs.Count("message"), 1u);
    const auto& box = dialogs.Calls.back();
    EXPECT_EQ(box.Caption, "Vire Editor error");
    EXPECT_EQ(box.Text,
              "Błąd wewnętrzny. Raportując go, proszę załączyć log od linii "
              "\"---BŁĄD---\" do linii \"---koniec komunikatu---\".");
    EXPECT_EQ(box.Icon, vcl::TMsgIcon::Error);
    EXPECT_EQ(box.Buttons, vcl::TMsgButtons::Ok);
}

TEST_F(LogWindow, ClosingOnlyHidesAndShowLogBringsItBackWhole) {
    LogMsg(LoadingFrm, "pierwsza", true);
    LogMsg(LoadingFrm, "druga", true);
    const QString before = LoadingFrm->LogRich->toPlainText();
    MainFrm->show();
    // close() returns false, yet the window ends up hidden. No dialog is asked either.
    EXPECT_TRUE(LoadingFrm->close() == false); // refused
    EXPECT_FALSE(LoadingFrm->isVisible());
    EXPECT_TRUE(MainFrm->isVisible());
    EXPECT_EQ(dialogs.Calls.size(), 0u);
    // The show-log action brings the window back with its text unchanged.
    MainFrm->Pokalog1->trigger();
    EXPECT_TRUE(LoadingFrm->isVisible());
    EXPECT_EQ(LoadingFrm->LogRich->toPlainText(), before);
}

// Captions come faster than frames: the window keeps its layout, and the caption shows
// the latest message once the next frame is drawn.
TEST_F(LogWindow, CaptionKeepsItsPlaceAndCatchesUpWithTheLatestMessage) {
    LogMsg(LoadingFrm, "krótko", false);
    (void)QTest::qWaitFor(
        [&] {
            auto* c = qobject_cast<TCaptionLabel*>(LoadingFrm->ProgressLbl);
            return c && c->ShownText() == "krótko";
        },
        2000);
    // Both geometries are taken once the first caption is drawn, so the burst below can be
    // measured against them.
    const QRect label = LoadingFrm->ProgressLbl->geometry();
    const QRect log = LoadingFrm->LogRich->geometry();
    auto* caption = qobject_cast<TCaptionLabel*>(LoadingFrm->ProgressLbl);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->ShownText().toStdString(), "krótko");

    // The text is "pos=1;2 " repeated 200 times, 1600 characters plus the prefix, far wider than
    // the label.
    const QString longText = QString("Przetwarzanie: `%1`").arg(QString("pos=1;2 ").repeated(200));
    for (int i = 0; i < 50; ++i)
        LogMsg(LoadingFrm, i % 2 ? "krótko" : longText.toStdString(), false);
    LogMsg(LoadingFrm, "ostatni", false);
    // The next frame is due within milliseconds; allow a loaded machine its time.
    (void)QTest::qWaitFor([&] { return caption->ShownText() == "ostatni"; }, 2000);
    EXPECT_EQ(caption->ShownText().toStdString(), "ostatni");
    EXPECT_EQ(LoadingFrm->ProgressLbl->geometry(), label);
    EXPECT_EQ(LoadingFrm->LogRich->geometry(), log);
    // Because every message here was caption-only, the log is still empty.
    EXPECT_EQ(LoadingFrm->LogRich->toPlainText(), "");
}

// Counts the log window's raises (each sends it a z-order change).
class RaiseCounter : public QObject {
public:
    int raises = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        // Each raise shows up as a z-order change. Returning false lets the event still reach the
        // window.
        if (e->type() == QEvent::ZOrderChange) ++raises;
        return false;
    }
};

// The editor window, activated by the user, comes above the log; the next message
// brings the log to the front again, although the active window is the same.
TEST_F(LogWindow, EveryMessageBringsTheLogToTheFront) {
    MainFrm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainFrm));
    MainFrm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainFrm));
    RaiseCounter counter;
    LoadingFrm->installEventFilter(&counter);
    LogMsg(LoadingFrm, "pierwsza", true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.raises >= 1; }, 1000));
    const struct {
        const char* message;
        bool toLog;
    } next[] = {{"druga", true}, {"tylko napis", false}};
    for (const auto& m : next) {
        const int before = counter.raises;
        // The main window is reactivated before each message, so the log has to come back above
        // it.
        MainFrm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainFrm));
        EXPECT_EQ(QApplication::activeWindow(), MainFrm);
        LogMsg(LoadingFrm, m.message, m.toLog);
        EXPECT_TRUE(LoadingFrm->isVisible());
        // Only raises counted after this message's own starting count satisfy the wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return counter.raises > before; }, 1000)) << m.message;
    }
    LoadingFrm->removeEventFilter(&counter);
}

} // namespace
