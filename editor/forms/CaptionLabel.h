#pragma once
// The log window's progress caption: word-wrapped, a fixed number of lines high. It
// changes with every imported line, so it is cheap to change: the size hints do not
// depend on the text (no layout pass of the window), and the text is drawn again at
// most once a frame, the last drawing being reused in between.
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace orvan {

class TCaptionLabel : public QLabel {
    Q_OBJECT
public:
    TCaptionLabel(const QString& text, int lines, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }
    int heightForWidth(int) const override { return -1; }

    // The text drawn last; text() may be newer for up to one frame.
    const QString& ShownText() const { return shown_; }
    // The latest text drawn now, whatever the frame.
    void DrawNow();

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    int lines_;
    int height_ = 0;
    QString shown_;
    QPixmap frame_;
    QElapsedTimer sinceDrawn_;
    QTimer redraw_;

    void FitHeight();
    void Draw();
};

} // namespace orvan
