#include "editor/forms/Log.h"

#include <QLabel>
#include "editor/forms/LoadingForm.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"

TLoadingFrm* LoadingFrm = nullptr;
TMainFrm* MainFrm = nullptr;
TOutputFrm* OutputFrm = nullptr;
TAboutFrm* AboutFrm = nullptr;

void LogMsg(const std::string& Msg, bool ToLog) {
    if (LoadingFrm) {
        LoadingFrm->ProgressLbl->setText(QString::fromStdString(Msg));
        LoadingFrm->ShowOnTop();
        if (ToLog)
            LoadingFrm->AppendEntry("\n" + LogStamp(ReadLogClock()), Msg);
    }
    vcl::TApplication::ProcessMessages();
}

void HideLoading() {
    if (LoadingFrm) LoadingFrm->hide();
}

void ReportError(const std::exception& E, const std::string& Event, const std::string& Action) {
    LogMsg("----------------B Ł Ą D!----------------", true);
    LogMsg("Event: " + Event + ", Action: " + Action, true);
    LogMsg(std::string("Internal msg: ") + E.what(), true);
    LogMsg("------------koniec komunikatu-----------", true);
    LogMsg("Błąd", false);
    vcl::Dialogs().MessageBox(
        QApplication::activeWindow(),
        "Błąd wewnętrzny. Raportując go, proszę załączyć log od linii \"---BŁĄD---\" do linii "
        "\"---koniec komunikatu---\".",
        "Vire Editor error", vcl::TMsgButtons::Ok, vcl::TMsgIcon::Error);
}
