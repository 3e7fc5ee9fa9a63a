/*
 * Keeps a grid's texts in StringGridModel and shows them through StringGrid, a table view that
 * turns Qt's current-cell changes into selectCell choices. The grid calls the model's private
 * setters, and the model reaches back into the grid for its fixed counts, palette and cellChanged
 * signal. Rows handed over by a source stay empty lists with an unread flag until load() reads
 * them, so every path that reads or writes a row calls load() first. Two flags, m_settingCurrent
 * and m_reshaping, mark current-cell moves made by the program, and those moves choose nothing.
 */
#include "platform/forms/stringgrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QScopedValueRollback>

namespace zp {

StringGridModel::StringGridModel(StringGrid *grid) : QAbstractTableModel(grid), m_grid(grid) {}

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int StringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

bool StringGridModel::fixed(int row, int col) const
{
    return row < m_grid->m_fixedRows || col < m_grid->m_fixedCols;
}

// A row is read only while its unread flag is set, and the flag is cleared before the source is
// called, so each source row is read at most once. Texts past the grid's width are cut, so a row's
// list is never longer than the grid is wide.
void StringGridModel::load(int row) const
{
    const int at = row - m_sourceFrom;
    if (at < 0 || at >= int(m_unread.size()) || !m_unread[size_t(at)])
        return;
    m_unread[size_t(at)] = 0;
    QStringList texts = m_source(row);
    if (texts.size() > m_cols)
        texts.resize(m_cols);
    m_rows[row] = std::move(texts);
}

const QString &StringGridModel::text(int row, int col) const
{
    // Cells out of range get a reference to this one static empty text, so the returned reference
    // always stays valid.
    static const QString none;
    if (row < 0 || row >= m_rows.size() || col < 0)
        return none;
    load(row);
    const QStringList &texts = m_rows[row];
    return col < texts.size() ? texts[col] : none;
}

QVariant StringGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_cols)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text(index.row(), index.column());
    case Qt::BackgroundRole:
        if (fixed(index.row(), index.column()))
            return m_grid->palette().button();
        return {};
    case Qt::ToolTipRole: // a title cell shows its whole text where its column is narrower
        if (fixed(index.row(), index.column()) && !text(index.row(), index.column()).isEmpty())
            return text(index.row(), index.column());
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Fixed cells are only enabled: they are never selectable or editable, so setData refuses them
    // and the view cannot select them.
    if (fixed(index.row(), index.column()))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole) && section >= 0 &&
        section < m_titles.size())
        return m_titles[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool StringGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || (role != Qt::EditRole && role != Qt::DisplayRole) ||
        !(flags(index) & Qt::ItemIsEditable))
        return false;
    setText(index.row(), index.column(), value.toString());
    return true;
}

void StringGridModel::setText(int row, int col, const QString &text)
{
    // The row is read from its source before the write. If it were read afterwards, the source's
    // texts would replace the whole list and the new text would be lost.
    load(row);
    QStringList &texts = m_rows[row];
    // An unchanged text emits nothing, so cellChanged handlers run only on real changes.
    if (col < texts.size() && texts[col] == text)
        return;
    // A short row is padded with empty texts up to the column written; for example, a row of 2
    // texts set at column 4 gets columns 2 and 3 empty.
    while (texts.size() <= col)
        texts.append(QString());
    texts[col] = text;
    const QModelIndex at = index(row, col);
    emit dataChanged(at, at);
    // cellChanged takes (col, row), the reverse of the model's order.
    emit m_grid->cellChanged(col, row);
}

void StringGridModel::setRows(int n)
{
    n = qMax(0, n);
    const int old = int(m_rows.size());
    if (n < old) {
        beginRemoveRows({}, n, old - 1);
        m_rows.resize(n);
        // Rows cut away lose their unread flags. For example, with m_sourceFrom 10 and 100 unread
        // rows, cutting the grid to 15 rows keeps 5 flags, and cutting it below row 10 keeps none.
        // Rows added later have no flag and start empty.
        if (int(m_unread.size()) > n - m_sourceFrom)
            m_unread.resize(size_t(qMax(0, n - m_sourceFrom)));
        endRemoveRows();
    } else if (n > old) {
        beginInsertRows({}, old, n - 1);
        m_rows.resize(n);
        endInsertRows();
    }
}

void StringGridModel::setCols(int n)
{
    n = qMax(0, n);
    const int old = m_cols;
    if (n < old) {
        beginRemoveColumns({}, n, old - 1);
        m_cols = n;
        // Each row and the titles are cut to the new width, which keeps the rule that no row is
        // wider than the grid.
        for (QStringList &texts : m_rows)
            if (texts.size() > n)
                texts.resize(n);
        if (m_titles.size() > n)
            m_titles.resize(n);
        endRemoveColumns();
    } else if (n > old) {
        beginInsertColumns({}, old, n - 1);
        m_cols = n;
        endInsertColumns();
    }
}

// Emits nothing: setRowTexts widens the grid beforehand and tells the view once, afterwards.
void StringGridModel::fillRows(int firstRow, const QList<QStringList> &rows)
{
    for (int r = 0; r < rows.size(); ++r) {
        // The row is loaded first, as in setText, so that a pending source read cannot later
        // overwrite the texts put in here.
        load(firstRow + r);
        const QStringList &texts = rows[r];
        QStringList &cells = m_rows[firstRow + r];
        // A row no wider than its new texts is replaced whole (the list is
        // shared, not copied); a wider one keeps its cells past them.
        if (cells.size() <= texts.size()) {
            cells = texts;
        } else {
            for (int c = 0; c < texts.size(); ++c)
                cells[c] = texts[c];
        }
    }
}

void StringGridModel::clear(int fromRow, int fromCol, int toCol)
{
    fromCol = qMax(0, fromCol);
    toCol = qMin(toCol, m_cols);
    if (fromCol >= toCol || fromRow >= m_rows.size())
        return;
    // Cells already empty are skipped and send nothing. cellChanged goes out only after every cell
    // is emptied and the view is told, so a handler reading the grid already sees the whole range
    // empty.
    QList<std::pair<int, int>> changed; // (col, row)
    for (int r = fromRow; r < m_rows.size(); ++r) {
        load(r);
        const QStringList &texts = m_rows[r];
        for (int c = fromCol; c < qMin(toCol, int(texts.size())); ++c)
            if (!texts[c].isEmpty()) {
                m_rows[r][c] = QString();
                changed.append({c, r});
            }
    }
    // A single dataChanged covers fromRow through the last row, even when no cell changed.
    emit dataChanged(index(fromRow, fromCol), index(int(m_rows.size()) - 1, toCol - 1));
    for (const auto &[c, r] : std::as_const(changed))
        emit m_grid->cellChanged(c, r);
}

void StringGridModel::restyle()
{
    // Repaints every cell after the fixed counts change, because a cell's background, tooltip and
    // flags depend on them.
    if (!m_rows.isEmpty() && m_cols > 0)
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, m_cols - 1));
}

StringGrid::StringGrid(QWidget *parent) : QTableView(parent), m_model(new StringGridModel(this))
{
    setModel(m_model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid starts at 5 by 5; with the default of one fixed row and one fixed column, that
    // leaves 4 by 4 cells to choose.
    setColCount(5);
    setRowCountTotal(5);
    verticalHeader()->setDefaultSectionSize(20);
    // Every change of the current cell passes through here. A move onto a fixed cell, or onto one
    // that canSelectCell refuses, is undone by making the previous cell current again under
    // m_settingCurrent, so that the undoing is not handled a second time.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                const int row = current.row(), col = current.column();
                // A list cut below its current row moves the current row: the
                // move is the list's, not a choice of the designer's.
                if (m_settingCurrent || m_reshaping || row < 0 || col < 0)
                    return;
                if (row < m_fixedRows || col < m_fixedCols || (canSelectCell && !canSelectCell(col, row))) {
                    m_settingCurrent = true;
                    if (previous.row() >= 0 && previous.column() >= 0)
                        makeCurrent(previous.row(), previous.column());
                    m_settingCurrent = false;
                    return;
                }
                // This tells the clicked handler, which runs after the same press, that the cell
                // is chosen already; mousePressEvent clears the flag before each press.
                m_chosenByPress = true;
                emit selectCell(col, row);
            });
    // A click on the cell that is current already chooses it again.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &at) {
        // The locals shadow row() and col(), hence this->.
        const int row = at.row(), col = at.column();
        // A click that left the current cell where it was (its row refused to be left) chooses
        // nothing: the cell clicked is asked about no second time.
        if (m_chosenByPress || row != this->row() || col != this->col() || !choosable(col, row))
            return;
        emit selectCell(col, row);
    });
}

bool StringGrid::choosable(int col, int row) const
{
    return row >= m_fixedRows && col >= m_fixedCols && row < rowCountTotal() && col < colCount() &&
           (!canSelectCell || canSelectCell(col, row));
}

void StringGrid::makeCurrent(int row, int col)
{
    // ClearAndSelect selects only cells whose flags allow it, so a fixed cell becomes current
    // without being selected; (-1, -1) gives an invalid index and leaves no current cell.
    selectionModel()->setCurrentIndex(m_model->index(row, col), QItemSelectionModel::ClearAndSelect);
}

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    m_chosenByPress = false;
    QTableView::mousePressEvent(event);
}

void StringGrid::setCellsEditable(bool editable)
{
    setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed
                             : QAbstractItemView::NoEditTriggers);
}

void StringGrid::endEditing()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The open editor is the shown child of the viewport.
    for (QWidget *w : viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !w->isWindow()) {
            // The editor's text is committed before the editor is closed; closing with NoHint
            // alone would drop what was typed.
            commitData(w);
            closeEditor(w, QAbstractItemDelegate::NoHint);
            return;
        }
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter in a cell's editor ends the edit (its text is taken as the editor closes): it
    // chooses no cell, and nothing around the grid takes it.
    if (enter && state() == QAbstractItemView::EditingState) {
        event->accept();
        return;
    }
    // Enter on a choosable current cell chooses it again and is accepted, so the window around the
    // grid does not get it. On a fixed or refused cell, Enter goes to the table view as usual.
    if (enter && choosable(col(), row())) {
        emit selectCell(col(), row());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// A grid with no current cell that takes the focus (its window activated again, Tab)
// stands on its first cell, so the keys have a cell to move from; the designer chose none.
void StringGrid::focusInEvent(QFocusEvent *event)
{
    // The view's own focus handling may make the first cell current; m_settingCurrent keeps the
    // current-change handler quiet, and the rollback restores the earlier value.
    const QScopedValueRollback<bool> quiet(m_settingCurrent, true);
    QTableView::focusInEvent(event);
}

void StringGrid::clearCurrentCell()
{
    // While m_settingCurrent is set, the handler ignores the move to no cell, so clearing chooses
    // nothing.
    m_settingCurrent = true;
    makeCurrent(-1, -1);
    clearSelection();
    m_settingCurrent = false;
}

template <typename Change> void StringGrid::reshape(Change change)
{
    {
        // Moves Qt makes to the current cell while rows or columns change are ignored by the
        // current-change handler while m_reshaping is set.
        const QScopedValueRollback<bool> during(m_reshaping, true);
        change();
    }
    // If m_reshaping is still set after the rollback, this reshape runs inside another one, and
    // the outer one does the check below when it ends.
    if (m_reshaping)
        return;
    const QModelIndex at = currentIndex();
    // For example, with one fixed row and the grid cut to 1 row, the current cell lands on row 0,
    // a fixed row, and is cleared.
    if (at.isValid() && (at.row() < m_fixedRows || at.column() < m_fixedCols))
        clearCurrentCell();
}

void StringGrid::setColCount(int n)
{
    reshape([&] { m_model->setCols(n); });
}

void StringGrid::setRowCountTotal(int n)
{
    reshape([&] { m_model->setRows(n); });
}

void StringGrid::setFixedRows(int n)
{
    // Only the painting changes; a current cell that now falls inside the fixed area stays
    // current.
    m_fixedRows = n;
    m_model->restyle();
}

void StringGrid::setFixedCols(int n)
{
    m_fixedCols = n;
    m_model->restyle();
}

QString StringGrid::cell(int col, int row) const
{
    // Columns past the last one give an empty text; text() handles rows out of range and negative
    // columns.
    return col < colCount() ? m_model->text(row, col) : QString();
}

void StringGrid::setCell(int col, int row, const QString &text)
{
    // Negative cells are ignored. A cell past the edge grows the grid to hold it: for example, (6,
    // 9) in a 5 by 5 grid makes it 7 columns by 10 rows.
    if (col < 0 || row < 0)
        return;
    if (col >= colCount())
        setColCount(col + 1);
    if (row >= rowCountTotal())
        setRowCountTotal(row + 1);
    m_model->setText(row, col, text);
}

void StringGrid::clearCells()
{
    // Only cells below the fixed rows and right of the fixed columns are emptied, and each one
    // that held text sends cellChanged.
    m_model->clear(m_fixedRows, m_fixedCols, colCount());
    scrollToFirstColumn();
}

void StringGrid::scrollToFirstColumn()
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

void StringGrid::setRowTexts(int firstRow, const QList<QStringList> &rows)
{
    // Updates stay off while the grid is resized and filled, so the view paints once at the end.
    setUpdatesEnabled(false);
    // Rows past the new ones go. For example, firstRow 1 with 3 lists ends the grid at 4 rows, and
    // an empty list cuts the grid back to firstRow.
    setRowCountTotal(firstRow + int(rows.size()));
    int widest = 0;
    for (const QStringList &texts : rows)
        widest = qMax(widest, int(texts.size()));
    // Columns are widened to the widest list before fillRows, which does not cut lists, so no row
    // ends up wider than the grid.
    if (widest > colCount())
        setColCount(widest);
    m_model->fillRows(firstRow, rows);
    // For example, three lists of at most 4 texts from firstRow 1 give one dataChanged over rows 1
    // to 3 and columns 0 to 3. No cellChanged is sent.
    if (!rows.isEmpty() && widest > 0)
        emit m_model->dataChanged(m_model->index(firstRow, 0),
                                  m_model->index(firstRow + int(rows.size()) - 1, widest - 1));
    scrollToFirstColumn();
    setUpdatesEnabled(true);
}

void StringGrid::setRowSource(int firstRow, int count, std::function<QStringList(int row)> source)
{
    setUpdatesEnabled(false);
    // Rows above the new ones that still wait for the old source are read now.
    for (int r = 0; r < qMin(firstRow, rowCountTotal()); ++r)
        m_model->load(r);
    // The grid is cut back while m_sourceFrom still holds the old origin, so setRows trims the old
    // flags correctly. Old rows from firstRow on are dropped without being read.
    setRowCountTotal(firstRow);
    m_model->m_source = std::move(source);
    m_model->m_sourceFrom = firstRow;
    // Each new row gets one unread flag, and a negative count gives none. The rows added next stay
    // empty lists until load() reads them.
    m_model->m_unread.assign(size_t(qMax(0, count)), 1);
    setRowCountTotal(firstRow + qMax(0, count));
    scrollToFirstColumn();
    setUpdatesEnabled(true);
}

void StringGrid::clearColumn(int col)
{
    // Only col is emptied, from the first row that is not fixed; col itself is not checked against
    // the fixed columns.
    m_model->clear(m_fixedRows, col, col + 1);
}

void StringGrid::setHorizontalHeaderLabels(const QStringList &titles)
{
    // Titles past the current column count are dropped, and columns added later get no title.
    m_model->m_titles = titles.mid(0, colCount());
    if (colCount() > 0)
        emit m_model->headerDataChanged(Qt::Horizontal, 0, colCount() - 1);
}

void StringGrid::setCurrentCell(int col, int row)
{
    // Unlike markCurrentRow, this goes through the current-change handler: a choosable cell is
    // chosen with selectCell, and a fixed or refused one is turned back there.
    makeCurrent(row, col);
}

void StringGrid::markCurrentRow(int row)
{
    // A fixed row, a row past the end, or a grid with no column that is not fixed leaves no
    // current cell.
    if (row < m_fixedRows || row >= rowCountTotal() || m_fixedCols >= colCount()) {
        clearCurrentCell();
        return;
    }
    const QScopedValueRollback<bool> quiet(m_settingCurrent, true);
    // The current column is kept, or the first column that is not fixed when there is none (col()
    // is -1); for example, column 1 with one fixed column. Under m_settingCurrent, neither
    // canSelectCell nor selectCell is involved.
    makeCurrent(row, qMax(m_fixedCols, col()));
}

} // namespace zp
