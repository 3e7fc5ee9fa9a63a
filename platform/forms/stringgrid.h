#pragma once
// A grid of texts addressed as (column, row), with fixed (header) rows and
// columns counted in: row 0 is the first fixed row. Choosing a cell that is
// not fixed emits selectCell(col, row): when it becomes current, and also when
// the designer clicks it (or presses Enter on it) while it is current already.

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
    // No current cell: the next click on any cell chooses it. Forms call this
    // when they reset the value the grid gave.
    void clearCurrentCell();
    void setColWidth(int col, int width) { setColumnWidth(col, width); }

    // Asked before a cell becomes current; false keeps the current cell.
    std::function<bool(int col, int row)> canSelectCell;

signals:
    void selectCell(int col, int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool choosable(int col, int row) const;
    // Styles the cells from row `fromRow` or column `fromCol` on.
    void styleFixed(int fromRow = 0, int fromCol = 0);
    void styleCell(int row, int col);
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    bool m_settingCurrent = false;
    bool m_chosenByPress = false; // the current press already chose its cell
};

} // namespace zp
