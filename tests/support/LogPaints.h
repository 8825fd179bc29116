#pragma once
// What the log window put on screen: at each paint of its caption and of its log, the
// caption's drawn text, the log's last line and whether that line was scrolled into view.
#include <QEvent>
#include <QObject>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <string>
#include "editor/forms/CaptionLabel.h"
#include "editor/forms/LoadingForm.h"

namespace orvan {
namespace logpaints {

class LogPaints : public QObject {
public:
    explicit LogPaints(TLoadingFrm* log)
        : log_(log), caption_(qobject_cast<TCaptionLabel*>(log->ProgressLbl)) {
        caption_->installEventFilter(this);
        log_->LogRich->viewport()->installEventFilter(this);
    }
    ~LogPaints() override {
        caption_->removeEventFilter(this);
        log_->LogRich->viewport()->removeEventFilter(this);
    }
    LogPaints(const LogPaints&) = delete;
    LogPaints& operator=(const LogPaints&) = delete;

    std::string caption;  // drawn at the caption's last paint
    std::string lastLine; // the log's last line at its last paint
    bool lastLineInView = false;

    // Also taken by the test when the window hides, to see what it showed until then.
    void TakeOnHide() { log_->installEventFilter(this); }
    std::string captionAtHide, lastLineAtHide;

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && watched == caption_) {
            // The caption may draw its newest text in this very paint: what shows is
            // known once it has painted.
            static_cast<QObject*>(caption_)->event(e);
            caption = caption_->ShownText().toStdString();
            return true;
        }
        if (e->type() == QEvent::Paint && watched == log_->LogRich->viewport()) {
            lastLine = log_->LogRich->document()->lastBlock().text().toStdString();
            const QScrollBar* bar = log_->LogRich->verticalScrollBar();
            lastLineInView = bar->value() == bar->maximum();
        } else if (e->type() == QEvent::Hide && watched == log_) {
            captionAtHide = caption;
            lastLineAtHide = lastLine;
        }
        return false;
    }

private:
    TLoadingFrm* log_;
    TCaptionLabel* caption_;
};

// True when line is a log entry whose message is message.
inline bool IsEntryOf(const std::string& line, const std::string& message) {
    return line.size() >= message.size() + 3 &&
           line.compare(line.size() - message.size() - 3, std::string::npos, ":  " + message) == 0;
}

} // namespace logpaints
} // namespace orvan
