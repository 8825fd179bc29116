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

void Append(QTextEdit* rich, const std::string& text, const QColor& colour) {
    QTextCursor cur(rich->document());
    cur.movePosition(QTextCursor::End);
    QTextCharFormat fmt;
    fmt.setForeground(colour);
    cur.insertText(QString::fromStdString(text), fmt);
}

} // namespace

void LogMsg(const std::string& Msg, bool ToLog) {
    if (LoadingFrm) {
        LoadingFrm->ProgressLbl->setText(QString::fromStdString(Msg));
        LoadingFrm->show();
        LoadingFrm->raise();
        if (ToLog) {
            const QTime now = ReadLogClock();
            Append(LoadingFrm->LogRich, "\n" + LogStamp(now), QColor(0, 0, 255));
            Append(LoadingFrm->LogRich, Msg, QColor(0, 0, 0));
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
