#include "editor/forms/Log.h"

#include <QColor>
#include <QLabel>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include "editor/forms/LoadingForm.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"

TLoadingFrm* LoadingFrm = nullptr;
TMainFrm* MainFrm = nullptr;
TOutputFrm* OutputFrm = nullptr;
TAboutFrm* AboutFrm = nullptr;

namespace {

// Two coloured runs at the end of the log; only the new text is laid out.
void AppendEntry(QTextEdit* rich, const std::string& stamp, const std::string& message) {
    QTextCursor cur(rich->document());
    cur.movePosition(QTextCursor::End);
    cur.beginEditBlock();
    QTextCharFormat fmt;
    fmt.setForeground(QColor(0, 0, 255));
    cur.insertText(QString::fromStdString(stamp), fmt);
    fmt.setForeground(QColor(0, 0, 0));
    cur.insertText(QString::fromStdString(message), fmt);
    cur.endEditBlock();
}

} // namespace

void LogMsg(const std::string& Msg, bool ToLog) {
    if (LoadingFrm) {
        LoadingFrm->ProgressLbl->setText(QString::fromStdString(Msg));
        LoadingFrm->ShowOnTop();
        if (ToLog) {
            AppendEntry(LoadingFrm->LogRich, "\n" + LogStamp(ReadLogClock()), Msg);
            LoadingFrm->LogRich->verticalScrollBar()->triggerAction(
                QAbstractSlider::SliderSingleStepAdd);
        }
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
