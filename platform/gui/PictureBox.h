#pragma once
// A picture control: holds one picture and draws it by the usual stretch, centre and
// proportional settings; optionally sizes itself to it. Mouse presses, moves and releases
// go to the On* callbacks, a double click also to DblClick.
#include <QImage>
#include <QWidget>
#include <functional>

namespace vcl {

// The largest size with the picture's proportions that fits the box; an empty picture
// keeps its size.
QSize FitProportionally(QSize picture, QSize box);

class TPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit TPictureBox(QWidget* parent = nullptr);

    bool Stretch = false;      // fill the box (with Proportional: as large as fits)
    bool Center = false;       // centred instead of from the top-left corner
    bool Proportional = false; // keep proportions; a larger picture is scaled down to fit
    bool AutoSize = false;     // the box takes the picture's size (PictureChanged)

    // The picture held; SetPicture takes a copy. Bitmap() is drawn into or replaced
    // directly: call update() after drawing, PictureChanged() after a replacement.
    void SetPicture(const QImage& picture);
    QImage& Bitmap() { return picture_; }
    const QImage& Picture() const { return picture_; }
    bool HasPicture() const { return !picture_.isNull(); }
    void Clear();
    // After Bitmap() was replaced: resizes (AutoSize) and schedules a repaint.
    void PictureChanged();
    // Paints rows [top, bottom] now, as far as they are visible.
    void RepaintRows(int top, int bottom);

    // Where the picture is drawn inside the box for its current settings and size.
    QRect TargetRect() const;

    // Moves away from the box reach OnMouseMove only while one of these buttons is held
    // (the pointer is captured for them); the left one is captured as with any control.
    Qt::MouseButtons CaptureButtons = Qt::LeftButton;

    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseDown;
    std::function<void(Qt::KeyboardModifiers, int, int)> OnMouseMove;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseUp;

signals:
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QImage picture_;
    QImage scaled_;       // the picture at its drawn size, when that is not its own
    qint64 scaledOf_ = 0; // the picture's cache key when scaled_ was made
};

} // namespace vcl
