#pragma once
// The image control of the two windows: holds a picture and shows it unscaled from its
// top-left corner or stretched over the control; optionally sizes itself to it.
#include <QImage>
#include <QWidget>

namespace fesk {

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    QImage Picture;
    bool Stretch = false;
    bool AutoSize = false;

    // Call after Picture was replaced: resizes (AutoSize) and schedules a repaint.
    void PictureChanged();
    // Paints rows [top, bottom] now, as far as they are visible.
    void RepaintRows(int top, int bottom);

signals:
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage stretched_;  // small copy of the picture at the control's size
};

} // namespace fesk
