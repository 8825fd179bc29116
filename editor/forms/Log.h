#pragma once
// The editor's windows and its log and error report.
#include <exception>
#include <string>
#include "editor/core/process/LogText.h"

class TLoadingFrm;
class TMainFrm;
class TOutputFrm;
class TAboutFrm;

extern TLoadingFrm* LoadingFrm;
extern TMainFrm* MainFrm;
extern TOutputFrm* OutputFrm;
extern TAboutFrm* AboutFrm;

// Shows Msg as the progress caption and shows the log window; with ToLog also appends
// a time-stamped entry. Pending messages are processed in every case.
void LogMsg(const std::string& Msg, bool ToLog);
void HideLoading();
// The four-line error block in the log, "Błąd" as caption, and the internal-error box.
void ReportError(const std::exception& E, const std::string& Event, const std::string& Action);
