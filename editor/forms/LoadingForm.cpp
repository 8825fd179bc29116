#include "editor/forms/LoadingForm.h"

#include <QCloseEvent>
#include <QColor>
#include <QScrollBar>
#include <QTextCursor>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include "editor/forms/CaptionLabel.h"
#include "platform/gui/FormSetup.h"
#include "platform/gui/TabKeys.h"

namespace orvan {

namespace {

constexpr int kLogFrameMs = 15;

// What is left of the frame begun at since.
int RestOfLogFrame(const QElapsedTimer& since) {
    return int(std::max<qint64>(1, kLogFrameMs - since.elapsed()));
}

bool WithinLogFrame(const QElapsedTimer& since) {
    return since.isValid() && since.elapsed() < kLogFrameMs;
}

} // namespace

TLoadingFrm::TLoadingFrm(QWidget* parent) : QWidget(parent, Qt::Tool) {
    vcl::SetUpForm(this, "LoadingFrm", "Okno logów", 197, 107, 400, 193);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    LogRich = vcl::Named(new QPlainTextEdit(this), "LogRich");
    LogRich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vcl::TabsMoveFocus(LogRich);
    lay->addWidget(LogRich, 1);
    // Two lines: the caption changes with every imported line, and a height that
    // followed the text would lay the window out again each time.
    ProgressLbl = vcl::Named(new TCaptionLabel("Proszę czekać...", 2, this), "ProgressLbl");
    ProgressLbl->setAutoFillBackground(true);
    lay->addWidget(ProgressLbl);
    raiseLater_.setSingleShot(true);
    connect(&raiseLater_, &QTimer::timeout, this, &TLoadingFrm::Raise);
    drawLater_.setSingleShot(true);
    connect(&drawLater_, &QTimer::timeout, this, &TLoadingFrm::Draw);
}

void TLoadingFrm::ShowOnTop() {
    show();
    if (!WithinLogFrame(sinceRaised_))
        Raise();
    else if (!raiseLater_.isActive())
        raiseLater_.start(RestOfLogFrame(sinceRaised_));
}

void TLoadingFrm::Raise() {
    raiseLater_.stop();
    if (isVisible())
        raise();
    sinceRaised_.start();
}

void TLoadingFrm::AppendEntry(const std::string& stamp, const std::string& message) {
    // Held before the text changes: an update asked for meanwhile is dropped, and the
    // whole log is drawn once the frame is over.
    if (WithinLogFrame(sinceDrawn_)) {
        if (LogRich->updatesEnabled())
            LogRich->setUpdatesEnabled(false);
        if (!drawLater_.isActive())
            drawLater_.start(RestOfLogFrame(sinceDrawn_));
    } else {
        sinceDrawn_.start();
    }
    // Two coloured runs at the end of the log; only the new text is laid out.
    QTextCursor cur(LogRich->document());
    cur.beginEditBlock();  // first: the move then does not lay out the last line
    cur.movePosition(QTextCursor::End);
    QTextCharFormat fmt;
    fmt.setForeground(QColor(0, 0, 255));
    cur.insertText(QString::fromStdString(stamp), fmt);
    fmt.setForeground(QColor(0, 0, 0));
    cur.insertText(QString::fromStdString(message), fmt);
    cur.endEditBlock();
    LogRich->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void TLoadingFrm::Draw() {
    drawLater_.stop();
    LogRich->setUpdatesEnabled(true);  // asks for the whole log to be drawn
    sinceDrawn_.start();
}

// Widgets paint double-buffered already.

void TLoadingFrm::FormClose(QObject*, TCloseAction& Action) {
    Action = TCloseAction::caNone;
    hide();
}

void TLoadingFrm::closeEvent(QCloseEvent* e) { CloseThroughFormClose(this, e); }

} // namespace orvan
