#pragma once
// A grid of texts addressed as (column, row), with fixed (header) rows and
// columns counted in: row 0 is the first fixed row. Selecting a cell that is
// not fixed emits selectCell(col, row).

#include <QTableWidget>
#include <functional>

namespace zp {

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit StringGrid(QWidget *parent = nullptr);

    int colCount() const { return columnCount(); }
    int rowCountTotal() const { return rowCount(); }
    void setColCount(int n);
    void setRowCountTotal(int n);
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    void setFixedRows(int n);
    void setFixedCols(int n);

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString &text);
    // Empties every cell that is not fixed (fixed captions stay).
    void clearCells();
    // Puts one list of texts per row from `firstRow` on and ends the grid with
    // them. Made for large lists: cells are reused, the model stays quiet and
    // the view is told once.
    void setRowTexts(int firstRow, const QList<QStringList> &rows);
    // Empties one column's cells below the fixed rows.
    void clearColumn(int col);

    // The current cell.
    int col() const { return currentColumn(); }
    int row() const { return currentRow(); }
    void setCurrentCell(int col, int row);
    void setColWidth(int col, int width) { setColumnWidth(col, width); }

    // Asked before a cell becomes current; false keeps the current cell.
    std::function<bool(int col, int row)> canSelectCell;

signals:
    void selectCell(int col, int row);

private:
    // Styles the cells from row `fromRow` or column `fromCol` on.
    void styleFixed(int fromRow = 0, int fromCol = 0);
    void styleCell(int row, int col);
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    bool m_settingCurrent = false;
};

} // namespace zp
