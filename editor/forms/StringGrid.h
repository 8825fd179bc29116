#pragma once
// A string grid: cells of text, the first FixedRows rows fixed (not editable, never
// current). The row count never drops below 1, and the fixed rows stay fewer than the
// rows: a row count not above FixedRows lowers FixedRows to one less.
#include <QTableWidget>
#include <string>

namespace orvan {

class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    TStringGrid(int columns, int rows, QWidget* parent = nullptr);

    int RowCount() const { return rowCount(); }
    void SetRowCount(int rows);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int rows);
    std::string Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& text);
    int Row() const { return currentRow(); }
    void SetRow(int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void StyleRows(int from);
    int fixedRows_ = 1;
};

} // namespace orvan
