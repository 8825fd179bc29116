/*
 * Wraps a table widget as a grid of text cells with hidden headers. Rows below fixedRows_ take the
 * button brush, cannot be selected or edited, and never stay current. Every change of the row
 * count or of fixedRows_ re-runs StyleRows, which also gives every cell an item. currentChanged
 * steers the cursor away whenever it lands on a fixed row.
 */
#include "editor/forms/StringGrid.h"

#include <QHeaderView>

namespace orvan {

TStringGrid::TStringGrid(int columns, int rows, QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    verticalHeader()->setMinimumSectionSize(10);
    setColumnCount(columns);
    // At least one row, matching SetRowCount.
    setRowCount(rows < 1 ? 1 : rows);
    StyleRows(0);
}

void TStringGrid::SetRowCount(int rows) {
    if (rows < 1) rows = 1;
    // For example, with 1 fixed row and rows = 1, fixedRows_ drops to 0 so that one editable row
    // remains.
    if (rows <= fixedRows_) fixedRows_ = rows - 1;
    const int cur = currentRow();
    setRowCount(rows);
    StyleRows(0);
    // When the current row was removed, the cursor moves to the new last row.
    if (cur >= rows) setCurrentCell(rows - 1, std::max(0, currentColumn()));
}

void TStringGrid::SetFixedRows(int rows) {
    // For example, 3 fixed rows in a 3-row grid would leave no row that can be current.
    if (rows < 0 || rows >= rowCount()) return; // the class library refuses it too
    fixedRows_ = rows;
    StyleRows(0);
    if (currentRow() < fixedRows_) setCurrentCell(fixedRows_, std::max(0, currentColumn()));
}

std::string TStringGrid::Cells(int col, int row) const {
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text().toStdString() : std::string();
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return;
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, col, it);
        // Restyling from this row on gives the new item the flags and background of its row.
        StyleRows(row);
        it = item(row, col);
    }
    it->setText(QString::fromStdString(text));
}

void TStringGrid::SetRow(int row) {
    if (row >= fixedRows_ && row < rowCount()) setCurrentCell(row, std::max(0, currentColumn()));
}

void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (current.isValid() && current.row() < fixedRows_) {
        // A click or a key that reaches a fixed row leaves the cursor where it was.
        const bool back = previous.isValid() && previous.row() >= fixedRows_;
        const QModelIndex to = model()->index(back ? previous.row() : fixedRows_,
                                              back ? previous.column() : current.column());
        // NoUpdate moves only the current index and leaves the selection alone. This calls the
        // handler again with a non-fixed row, which then passes through to the base class.
        selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
        return;
    }
    QTableWidget::currentChanged(current, previous);
}

void TStringGrid::StyleRows(int from) {
    // Fixed rows take the palette's button brush; all other rows reset to an empty default brush.
    const QBrush fixedBrush = palette().button();
    for (int r = from; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* it = item(r, c);
            if (!it) {
                it = new QTableWidgetItem;
                setItem(r, c, it);
            }
            const bool fixed = r < fixedRows_;
            Qt::ItemFlags f = Qt::ItemIsEnabled;
            if (!fixed) f |= Qt::ItemIsSelectable | Qt::ItemIsEditable;
            it->setFlags(f);
            it->setBackground(fixed ? fixedBrush : QBrush());
        }
}

} // namespace orvan
