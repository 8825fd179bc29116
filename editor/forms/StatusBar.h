#pragma once
// A status bar of text panels, each with a width, an alignment and a bevel, on a
// background colour of its own. The last panel stretches to the bar's right edge.
#include <QColor>
#include <QStatusBar>
#include <string>
#include <vector>

class QLabel;

namespace orvan {

enum class TPanelBevel { None, Lowered, Raised };

class TStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);

    void AddPanel(int width, Qt::Alignment align, TPanelBevel bevel, const std::string& text);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    std::string PanelText(int i) const;
    void SetPanelText(int i, const std::string& text);
    TPanelBevel PanelBevel(int i) const { return panels_.at(i).Bevel; }
    void SetPanelBevel(int i, TPanelBevel bevel);
    QLabel* Panel(int i) const { return panels_.at(i).Label; }

    QColor Color() const { return color_; }
    void SetColor(const QColor& color);
    // The system's button-face colour.
    static QColor ButtonFace();

private:
    struct TPanel {
        QLabel* Label;
        TPanelBevel Bevel;
        int Width;
    };
    std::vector<TPanel> panels_;
    QColor color_;
};

} // namespace orvan
