#pragma once
// The editor's log and error report, written into the log window they are given
// (nullptr: no log window, only the messages are processed).
#include <exception>
#include <string>
#include "editor/core/process/LogText.h"

namespace vcl {
class IDialogs;
}

namespace orvan {

class TLoadingFrm;

// Shows Msg as the progress caption and shows the log window; with ToLog also appends
// a time-stamped entry. Pending messages are processed in every case. The window's
// raise and drawing and the processing happen at most once a frame; an operation that
// logs ends with FlushLog (or a TLogOperation), which puts what is due on screen.
void LogMsg(TLoadingFrm* Log, const std::string& Msg, bool ToLog);
void FlushLog(TLoadingFrm* Log);
// Flushed first, so that the last caption and entry were on screen.
void HideLoading(TLoadingFrm* Log);

// FlushLog when it goes out of scope, also when the operation fails.
class TLogOperation {
public:
    explicit TLogOperation(TLoadingFrm* log) : log_(log) {}
    ~TLogOperation() { FlushLog(log_); }
    TLogOperation(const TLogOperation&) = delete;
    TLogOperation& operator=(const TLogOperation&) = delete;

private:
    TLoadingFrm* log_;
};
// The four-line error block in the log, "Błąd" as caption, and the internal-error box.
void ReportError(TLoadingFrm* Log, vcl::IDialogs& Dialogs, const std::exception& E,
                 const std::string& Event, const std::string& Action);

} // namespace orvan
