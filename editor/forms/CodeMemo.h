#pragma once
// The output window's memo: a plain-text editor over TMemoText that lays out nothing
// beforehand and paints only the lines and characters in view, so that 100,000 exported
// lines fill it in one step and a line of a megabyte stays cheap to repaint. Copies are
// plain text with CR LF line ends, as the scene files have them.
#include <QAbstractScrollArea>
#include <QFont>
#include <QTimer>
#include <string>
#include <vector>
#include "editor/core/view/MemoText.h"

class QMenu;

namespace orvan {

enum class TMemoKey;

class TCodeMemo : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TCodeMemo(QWidget* parent = nullptr);

    void setPlainText(const QString& text);
    // The export's lines, each followed by a line break, taken without a joined copy.
    void SetLines(const std::vector<std::string>& lines);
    QString toPlainText() const { return text_.Text(); }
    void clear() { setPlainText({}); }

    const TMemoText& Text() const { return text_; }
    // The caret in the viewport's coordinates.
    QRect CaretRect() const;
    // What the last paint handed to the painter: only what is in view.
    qsizetype PaintedChars() const { return paintedChars_; }
    // Undo, Redo, Cut, Copy, Paste, Delete and Select All, as the context menu shows
    // them; the caller owns it.
    QMenu* CreateContextMenu();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    static constexpr int kMargin = 4; // around the text, as Qt's text boxes have it

    void Undo();
    void Redo();
    void Cut();
    void Copy() const;
    void Paste();
    void DeleteSelection();
    void SelectAll();
    void ApplyKey(TMemoKey key, const QKeyEvent& event);
    void TextReset();
    // After an edit or a move: the caret shown in view, the scroll ranges, a repaint.
    void Changed(bool edited);
    void OfferSelection() const; // to the window system's selection, where it has one
    void UpdateFace();
    void UpdateScrollRanges();
    void EnsureCaretVisible();
    void Blink();
    void RestartBlink();
    void AutoScroll();
    int FullLines() const;
    TMemoPos PosAt(QPoint point, bool character = false) const;
    void DrawLine(QPainter& painter, qsizetype line, int top, double left, double right);

    TMemoText text_;
    QFont face_; // the widget's font without kerning or shaping: drawn as measured
    int lineHeight_ = 1, ascent_ = 0;
    double caretX_ = 0;
    bool caretOn_ = true;
    bool selecting_ = false;
    QPoint dragAt_;
    QPoint wheelRest_; // the part of a wheel turn not yet scrolled
    qsizetype paintedChars_ = 0;
    QTimer blink_, autoScroll_;
};

} // namespace orvan
