#pragma once
// The map's draw box: a box of the whole map's size in pixels, of which only the part in
// the scroll box's client area is drawn and held (Bitmap(), from PartOrigin() on). A part
// that scrolls or grows into view is drawn then, from the same redraw, so the box shows
// what one bitmap of the whole map would have shown, also scaled down to fit while the
// box is smaller than the map (not stretched, not centred, proportional).
#include <QImage>
#include <memory>
#include "editor/core/view/MapScene.h"
#include "platform/gui/PictureBox.h"

namespace orvan {

class TMapBox : public vcl::TPictureBox {
    Q_OBJECT
public:
    explicit TMapBox(QWidget* parent = nullptr);
    ~TMapBox() override;

    // Takes the redraw: the box takes its size and the part in view is drawn at once.
    void ShowScene(TMapScene scene);
    // The box pixel at the top-left corner of Bitmap().
    QPoint PartOrigin() const { return origin_; }
    // The size of the whole map in pixels; empty before the first redraw.
    QSize MapSize() const;
    // Where the whole map shows inside the box for the box's current size.
    QRect TargetRect() const;
    // The box pixels inside the scroll box's client area (the whole box without one).
    QRect InView() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Draws the part of the map in view, unless Bitmap() holds it already.
    void HoldInView();

    std::unique_ptr<TMapScene> scene_;
    QPoint origin_;
    QImage shrunk_; // the whole map at TargetRect's size, while that is not its own
};

} // namespace orvan
