#pragma once
// The log window. Closing it only hides it.
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <QWidget>
#include <string>
#include "editor/core/process/LogText.h"
#include "editor/forms/CloseAction.h"

class QLabel;

namespace orvan {

class TCaptionLabel;

class TLoadingFrm : public QWidget {
    Q_OBJECT
public:
    explicit TLoadingFrm(QWidget* parent = nullptr);

    // Coloured runs in a text box that lays out only the lines in view, so that a log
    // of a few hundred thousand entries grows at a constant cost per entry.
    QPlainTextEdit* LogRich = nullptr;
    QLabel* ProgressLbl = nullptr;
    // What the entries are stamped with; the system clock when empty.
    TLogClock Clock;

    // Shows the window and brings it to the front, every time: another window may have
    // come above it meanwhile, with or without a change of the active window.
    void ShowOnTop();
    // Appends one entry at the end of LogRich (the stamp in blue, the message in black)
    // and scrolls down one line.
    void AppendEntry(const std::string& stamp, const std::string& message);
    // Processes pending messages, user input included, once a frame: on a window
    // system each pass is a round trip to the server, and the screen shows no more.
    void ProcessPending();
    // What is held back for the current frame (the raise, the drawing of the log and
    // of the caption) done at once, then pending messages processed: the end of an
    // operation leaves its last caption and entry on screen.
    void Flush();

    void FormClose(QObject* Sender, TCloseAction& Action);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // A loading logs a line per tree branch, and with each the window is raised and
    // drawn: both are done at most once a frame, the last one within a frame of the
    // last message, so that the screen shows what a repeat for each message would.
    QElapsedTimer sinceRaised_;
    QTimer raiseLater_;
    QElapsedTimer sinceDrawn_;
    QTimer drawLater_;
    int heldLines_ = 0; // entries appended since the log was last drawn
    QElapsedTimer sinceProcessed_;
    TCaptionLabel* caption_ = nullptr;
    QTextCursor logEnd_; // at the end of LogRich, where entries go

    void Raise();
    void Draw();
};

} // namespace orvan
