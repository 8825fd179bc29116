/*
 * Keeps label panels that are added left to right, each remembering its label, bevel and requested
 * width. Each new panel gets the stretch, and the one before it is frozen at its own width. The
 * background colour is set through the Window palette role and kept in color_.
 */
#include "editor/forms/StatusBar.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace orvan {

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(true);
    // Without auto-fill, the Window colour set by SetColor would not be painted behind the panels.
    setAutoFillBackground(true);
    SetColor(ButtonFace());
}

QColor TStatusBar::ButtonFace() { return QApplication::palette().color(QPalette::Button); }

void TStatusBar::AddPanel(int width, Qt::Alignment align, TPanelBevel bevel,
                          const std::string& text) {
    auto* label = new QLabel(QString::fromStdString(text), this);
    // The last panel reaches to the bar's right edge; the others keep their widths.
    if (!panels_.empty()) panels_.back().Label->setFixedWidth(panels_.back().Width);
    label->setMinimumWidth(width);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setObjectName(QString("Panel%1").arg(panels_.size()));
    addWidget(label, 1);
    // The panel is stored with bevel None so that SetPanelBevel sets both the stored bevel and the
    // frame style in one place.
    panels_.push_back({label, TPanelBevel::None, width});
    SetPanelBevel(PanelCount() - 1, bevel);
}

// at() throws std::out_of_range for a bad index.
std::string TStatusBar::PanelText(int i) const { return panels_.at(i).Label->text().toStdString(); }

void TStatusBar::SetPanelText(int i, const std::string& text) {
    panels_.at(i).Label->setText(QString::fromStdString(text));
}

void TStatusBar::SetPanelBevel(int i, TPanelBevel bevel) {
    TPanel& p = panels_.at(i);
    p.Bevel = bevel;
    switch (bevel) {
    case TPanelBevel::None: p.Label->setFrameStyle(QFrame::NoFrame); break;
    case TPanelBevel::Lowered: p.Label->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case TPanelBevel::Raised: p.Label->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    }
}

void TStatusBar::SetColor(const QColor& color) {
    color_ = color;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
}

} // namespace orvan
