/*
 * Draws the tool bar's icons in code. Each one is a 16x16 transparent, antialiased pixmap that a
 * small lambda paints through Draw. MakeToolImages returns them in the order the header lists.
 * Page and Arrow are shared pieces, and kInk is the dark outline colour that most icons use.
 */
#include "editor/forms/ToolImages.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace orvan {

namespace {

const QColor kInk(40, 40, 40);

QPixmap Draw(const std::function<void(QPainter&)>& paint) {
    QPixmap pm(16, 16);
    // A new QPixmap holds undefined pixels, so it is cleared to transparent before any painting.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    paint(p);
    return pm;
}

void Page(QPainter& p) {
    // The page's top-right corner is cut from (10, 1) to (13, 4), and the polyline then draws the
    // folded flap.
    QPolygonF page({{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}});
    p.setPen(kInk);
    p.setBrush(Qt::white);
    p.drawPolygon(page);
    p.drawPolyline(QPolygonF({{10, 1}, {10, 4}, {13, 4}}));
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& c) {
    p.setPen(QPen(c, 1.5));
    p.drawLine(from, to);
    // l points back from the tip toward the tail. Copies of it, shortened to 4 pixels and turned
    // ±30 degrees, give the two head strokes opening toward the tail.
    QLineF l(to, from);
    QLineF a = l, b = l;
    a.setLength(4);
    b.setLength(4);
    a.setAngle(l.angle() + 30);
    b.setAngle(l.angle() - 30);
    p.drawLine(a);
    p.drawLine(b);
}

} // namespace

std::vector<QPixmap> MakeToolImages() {
    std::vector<QPixmap> v;
    // The push order fixes each icon's index, so inserting one shifts every later index.
    v.push_back(Draw([](QPainter& p) { Page(p); })); // new
    v.push_back(Draw([](QPainter& p) {               // open: folder
        p.setPen(kInk);
        p.setBrush(QColor(230, 190, 70));
        p.drawPolygon(QPolygonF({{1, 4}, {6, 4}, {7, 6}, {14, 6}, {14, 14}, {1, 14}}));
        p.setBrush(QColor(250, 220, 110));
        p.drawPolygon(QPolygonF({{3, 8}, {15, 8}, {13, 14}, {1, 14}}));
    }));
    v.push_back(Draw([](QPainter& p) { // save: floppy disk
        p.setPen(kInk);
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 2, 8, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4, 10, 8, 4.5));
    }));
    v.push_back(Draw([](QPainter& p) { // select: pointer
        p.setPen(kInk);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{3, 1}, {3, 13}, {6, 10}, {9, 15}, {11, 14}, {8, 9}, {12, 9}}));
    }));
    v.push_back(Draw([](QPainter& p) { // add: green plus
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 150, 40));
        p.drawRect(QRectF(6, 2, 4, 12));
        p.drawRect(QRectF(2, 6, 12, 4));
    }));
    v.push_back(Draw([](QPainter& p) { // delete: red cross
        p.setPen(QPen(QColor(200, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 3), QPointF(13, 13));
        p.drawLine(QPointF(13, 3), QPointF(3, 13));
    }));
    v.push_back(Draw([](QPainter& p) { // refresh: circular arrow
        p.setPen(QPen(QColor(30, 110, 200), 2));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree: the arc starts at 90° (the top) and spans 270°
        // counter-clockwise, which leaves the top-right quarter open for the arrow head.
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 90 * 16, 270 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 110, 200));
        p.drawPolygon(QPolygonF({{8, 0}, {12, 3}, {8, 6}}));
    }));
    v.push_back(Draw([](QPainter& p) { // zone: dashed rectangle
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
    }));
    v.push_back(Draw([](QPainter& p) { // move: object and arrow to a target
        Arrow(p, {3, 13}, {12, 4}, QColor(30, 110, 200));
        p.setPen(kInk);
        p.setBrush(QColor(240, 200, 40));
        // Drawn after the arrow, so the ball covers the arrow's tail.
        p.drawEllipse(QPointF(4, 12), 2.5, 2.5);
    }));
    v.push_back(Draw([](QPainter& p) { // turn: circle with heading line
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 8), 6, 6);
        p.setPen(QPen(QColor(200, 20, 20), 2));
        p.drawLine(QPointF(8, 8), QPointF(13, 4));
        p.setPen(QPen(kInk, 1, Qt::DotLine));
        // A dotted 40° arc from 0° counter-clockwise marks the turn up to about the heading line,
        // which lies at atan(4/5) ≈ 39°.
        p.drawArc(QRectF(4, 4, 8, 8), 0, 40 * 16);
    }));
    v.push_back(Draw([](QPainter& p) { // full view: magnifier with frame
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        // The 0.5 offset centres the 1-pixel line on pixel rows, which keeps the frame crisp at
        // the pixmap's edge.
        p.drawRect(QRectF(0.5, 0.5, 15, 15));
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QPointF(7, 7), 4, 4);
        p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(14, 14));
    }));
    v.push_back(Draw([](QPainter& p) { // delete all: waste bin
        p.setPen(kInk);
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(2, 3, 12, 2));
        p.drawRect(QRectF(6, 1, 4, 2));
        p.drawPolygon(QPolygonF({{3, 5}, {13, 5}, {12, 15}, {4, 15}}));
        p.drawLine(QPointF(6.5, 7), QPointF(6.5, 13));
        p.drawLine(QPointF(9.5, 7), QPointF(9.5, 13));
    }));
    return v;
}

} // namespace orvan
