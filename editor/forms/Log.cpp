/*
 * Turns the editor's progress and error messages into caption text and log entries on the log
 * window. Showing, drawing and event processing are left to the window's per-frame throttling.
 * When there is no window, only pending events are processed.
 */
#include "editor/forms/Log.h"

#include <QLabel>
#include "editor/forms/LoadingForm.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"

namespace orvan {

void LogMsg(TLoadingFrm* Log, const std::string& Msg, bool ToLog) {
    if (!Log) {
        // Even without a log window the event loop still runs, so a long operation stays
        // responsive.
        vcl::TApplication::ProcessMessages();
        return;
    }
    Log->ProgressLbl->setText(QString::fromStdString(Msg));
    Log->ShowOnTop();
    // The newline leads the stamp, so each entry begins on its own line and nothing trails the
    // last one.
    if (ToLog) Log->AppendEntry("\n" + LogStamp(ReadLogClock(Log->Clock)), Msg);
    Log->ProcessPending();
}

void FlushLog(TLoadingFrm* Log) {
    if (Log) Log->Flush();
}

void HideLoading(TLoadingFrm* Log) {
    if (!Log) return;
    Log->Flush();
    Log->hide();
}

void ReportError(TLoadingFrm* Log, vcl::IDialogs& Dialogs, const std::exception& E,
                 const std::string& Event, const std::string& Action) {
    LogMsg(Log, "----------------B Ł Ą D!----------------", true);
    LogMsg(Log, "Event: " + Event + ", Action: " + Action, true);
    LogMsg(Log, std::string("Internal msg: ") + E.what(), true);
    LogMsg(Log, "------------koniec komunikatu-----------", true);
    // Sets only the caption, with no log entry, so the block in the log stays four lines.
    LogMsg(Log, "Błąd", false);
    FlushLog(Log); // the block is on screen before the box asks about it
    Dialogs.MessageBox(
        QApplication::activeWindow(),
        "Błąd wewnętrzny. Raportując go, proszę załączyć log od linii \"---BŁĄD---\" do linii "
        "\"---koniec komunikatu---\".",
        "Vire Editor error", vcl::TMsgButtons::Ok, vcl::TMsgIcon::Error);
}

} // namespace orvan
