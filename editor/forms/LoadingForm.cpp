#include "editor/forms/LoadingForm.h"

#include <QCloseEvent>
#include <QColor>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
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
    logEnd_ = QTextCursor(LogRich->document());
    lay->addWidget(LogRich, 1);
    // Two lines: the caption changes with every imported line, and a height that
    // followed the text would lay the window out again each time.
    caption_ = new TCaptionLabel("Proszę czekać...", 2, this);
    ProgressLbl = vcl::Named(caption_, "ProgressLbl");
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
    if (isVisible()) raise();
    sinceRaised_.start();
}

void TLoadingFrm::AppendEntry(const std::string& stamp, const std::string& message) {
    // Held before the text changes: an update asked for meanwhile is dropped, and the
    // whole log is drawn once the frame is over. So is the size change: on it the box
    // lays out the new line to set its scroll bar, the larger part of an entry's cost.
    const bool hold = WithinLogFrame(sinceDrawn_);
    if (hold) {
        if (LogRich->updatesEnabled()) {
            LogRich->setUpdatesEnabled(false);
            LogRich->document()->documentLayout()->blockSignals(true);
        }
        if (!drawLater_.isActive()) drawLater_.start(RestOfLogFrame(sinceDrawn_));
    } else {
        sinceDrawn_.start();
    }
    // Two coloured runs at the end of the log; only the new text is laid out. The cursor
    // stays at the end between entries (text typed or cleared meanwhile moves it along):
    // a new cursor for each entry cost a third of the entry.
    QTextCursor& cur = logEnd_;
    cur.beginEditBlock(); // first: the move then does not lay out the last line
    if (!cur.atEnd()) cur.movePosition(QTextCursor::End);
    static const QTextCharFormat blue = [] {
        QTextCharFormat f;
        f.setForeground(QColor(0, 0, 255));
        return f;
    }();
    static const QTextCharFormat black = [] {
        QTextCharFormat f;
        f.setForeground(QColor(0, 0, 0));
        return f;
    }();
    cur.insertText(QString::fromStdString(stamp), blue);
    cur.insertText(QString::fromStdString(message), black);
    cur.endEditBlock();
    if (hold)
        ++heldLines_; // scrolled once the scroll bar knows the new size
    else
        LogRich->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void TLoadingFrm::Draw() {
    drawLater_.stop();
    QAbstractTextDocumentLayout* layout = LogRich->document()->documentLayout();
    if (layout->signalsBlocked()) {
        layout->blockSignals(false);
        emit layout->documentSizeChanged(layout->documentSize());
        QScrollBar* bar = LogRich->verticalScrollBar();
        bar->setValue(int(std::min<qint64>(bar->maximum(),
                                           bar->value() + qint64(heldLines_) * bar->singleStep())));
    }
    heldLines_ = 0;
    LogRich->setUpdatesEnabled(true); // asks for the whole log to be drawn
    sinceDrawn_.start();
}

void TLoadingFrm::ProcessPending() {
    if (WithinLogFrame(sinceProcessed_)) return;
    sinceProcessed_.start();
    QCoreApplication::processEvents();
}

void TLoadingFrm::Flush() {
    if (raiseLater_.isActive()) Raise();
    if (drawLater_.isActive()) Draw();
    if (isVisible()) caption_->DrawNow();
    sinceProcessed_.start();
    QCoreApplication::processEvents();
}

// Widgets paint double-buffered already.

void TLoadingFrm::FormClose(QObject*, TCloseAction& Action) {
    Action = TCloseAction::caNone;
    hide();
}

void TLoadingFrm::closeEvent(QCloseEvent* e) { CloseThroughFormClose(this, e); }

} // namespace orvan
