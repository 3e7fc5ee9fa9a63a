#pragma once
// A grid of texts addressed as (column, row), with fixed (header) rows and
// columns counted in: row 0 is the first fixed row. Choosing a cell that is
// not fixed emits selectCell(col, row): when it becomes current, and also when
// the designer clicks it (or presses Enter on it) while it is current already.
// Filling the grid chooses nothing: when rows or columns go and the current
// cell with them, the current cell moves without a word (or goes, when it
// would land on a fixed cell); nor does the focus coming to a grid with no
// current cell. A list filled anew (emptied, or its rows put in) shows its
// first column again, wherever the designer had scrolled. A grid takes no
// typing until its form makes its cells editable (setCellsEditable).
//
// The texts live in the grid's own model, one list per row, so that a list of
// tens of thousands of rows is put in by sharing the lists handed over; the
// view only ever reads the rows it shows.

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <vector>

namespace zp {

class StringGrid;

// The texts of a StringGrid: fixed cells are shown with the button colour and
// can be neither selected, chosen nor edited; the others can be edited where
// the grid's edit triggers allow it.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit StringGridModel(StringGrid *grid);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    friend class StringGrid;
    bool fixed(int row, int col) const;
    const QString &text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    void setRows(int n);
    void setCols(int n);
    void fillRows(int firstRow, const QList<QStringList> &rows);
    // Reads a row handed over by a source the first time it is asked for.
    void load(int row) const;
    // Empties the cells of rows from `fromRow` in columns [fromCol, toCol).
    void clear(int fromRow, int fromCol, int toCol);
    void restyle();

    StringGrid *m_grid;
    // Row by row; a row's list may be shorter than the grid is wide (the rest
    // is empty), never longer.
    mutable QList<QStringList> m_rows;
    // Rows from m_sourceFrom on not read yet from m_source (a flag per row).
    std::function<QStringList(int row)> m_source;
    int m_sourceFrom = 0;
    mutable std::vector<char> m_unread;
    int m_cols = 0;
    QStringList m_titles; // over the columns, when the header is shown
};

class StringGrid : public QTableView {
    Q_OBJECT
public:
    explicit StringGrid(QWidget *parent = nullptr);

    int colCount() const { return m_model->m_cols; }
    int rowCountTotal() const { return int(m_model->m_rows.size()); }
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
    // them. Made for large lists: the lists are shared, not copied cell by
    // cell, and the view is told once.
    void setRowTexts(int firstRow, const QList<QStringList> &rows);
    // The same for `count` rows from `firstRow` on, each read from `source`
    // (given its grid row) only when it is first shown or asked for: a list
    // of tens of thousands of rows costs only the rows the designer sees.
    void setRowSource(int firstRow, int count, std::function<QStringList(int row)> source);
    // Empties one column's cells below the fixed rows.
    void clearColumn(int col);

    // The current cell (-1 when there is none).
    int col() const { return currentIndex().column(); }
    int row() const { return currentIndex().row(); }
    void setCurrentCell(int col, int row);
    // Makes `row` current without choosing it (no selectCell), in the current
    // column (the first that is not fixed when there is none): the grid follows
    // the row its form stands on already, after a refill. A fixed row, or one
    // past the end (-1 for none), leaves no current cell.
    void markCurrentRow(int row);
    // No current cell: the next click on any cell chooses it. Forms call this
    // when they reset the value the grid gave.
    void clearCurrentCell();
    void setColWidth(int col, int width) { setColumnWidth(col, width); }
    // Titles in the column header (shown only where the form shows the
    // header); the columns there are now, no more.
    void setHorizontalHeaderLabels(const QStringList &titles);

    // Asked before a cell becomes current; false keeps the current cell.
    std::function<bool(int col, int row)> canSelectCell;

    // Cells the designer types into (a grid takes no typing unless its form says so): F2, a
    // double click or a key typed over the current cell opens its editor; Enter, or leaving
    // the cell, ends the edit and the text is taken (cellChanged). Escape drops it.
    void setCellsEditable(bool editable);
    // Ends an edit in progress as Enter does (a button that takes no focus was clicked).
    void endEditing();

signals:
    void selectCell(int col, int row);
    // A cell's text changed, by setCell, by a clear or by the designer's
    // editing; bulk fills (setRowTexts) are silent.
    void cellChanged(int col, int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    friend class StringGridModel;
    bool choosable(int col, int row) const;
    // Makes (row, col) current, selecting it when it can be.
    void makeCurrent(int row, int col);
    // Rows or columns added or taken away: a current cell moved by it is not
    // chosen, and one moved onto a fixed cell goes.
    template <typename Change> void reshape(Change change);
    // A list filled anew starts at its first column.
    void scrollToFirstColumn();
    StringGridModel *m_model;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    bool m_settingCurrent = false;
    bool m_reshaping = false;     // rows or columns are being added or taken away
    bool m_chosenByPress = false; // the current press already chose its cell
};

} // namespace zp
