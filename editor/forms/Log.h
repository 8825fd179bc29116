#pragma once
// The editor's log and error report, written into the log window they are given
// (nullptr: no log window, only the messages are processed).
#include <exception>
#include <string>
#include "editor/core/process/LogText.h"

namespace vcl { class IDialogs; }

namespace orvan {

class TLoadingFrm;

// Shows Msg as the progress caption and shows the log window; with ToLog also appends
// a time-stamped entry. Pending messages are processed in every case.
void LogMsg(TLoadingFrm* Log, const std::string& Msg, bool ToLog);
void HideLoading(TLoadingFrm* Log);
// The four-line error block in the log, "Błąd" as caption, and the internal-error box.
void ReportError(TLoadingFrm* Log, vcl::IDialogs& Dialogs, const std::exception& E,
                 const std::string& Event, const std::string& Action);

} // namespace orvan
