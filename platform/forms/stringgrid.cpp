#include "platform/forms/stringgrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace zp {

StringGrid::StringGrid(QWidget *parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnCount(5);
    setRowCount(5);
    verticalHeader()->setDefaultSectionSize(20);
    styleFixed();
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int prevRow, int prevCol) {
        if (m_settingCurrent || row < 0 || col < 0)
            return;
        if (row < m_fixedRows || col < m_fixedCols || (canSelectCell && !canSelectCell(col, row))) {
            m_settingCurrent = true;
            if (prevRow >= 0 && prevCol >= 0)
                QTableWidget::setCurrentCell(prevRow, prevCol);
            m_settingCurrent = false;
            return;
        }
        m_chosenByPress = true;
        emit selectCell(col, row);
    });
    // A click on the cell that is current already chooses it again.
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (m_chosenByPress || !choosable(col, row) || row != currentRow() || col != currentColumn())
            return;
        emit selectCell(col, row);
    });
}

bool StringGrid::choosable(int col, int row) const
{
    return row >= m_fixedRows && col >= m_fixedCols && row < rowCount() && col < columnCount() &&
           (!canSelectCell || canSelectCell(col, row));
}

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    m_chosenByPress = false;
    QTableWidget::mousePressEvent(event);
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && choosable(col(), row())) {
        emit selectCell(col(), row());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void StringGrid::clearCurrentCell()
{
    m_settingCurrent = true;
    QTableWidget::setCurrentCell(-1, -1);
    clearSelection();
    m_settingCurrent = false;
}

void StringGrid::setColCount(int n)
{
    const int old = columnCount();
    setColumnCount(n);
    if (n > old)
        styleFixed(rowCount(), old);
}

void StringGrid::setRowCountTotal(int n)
{
    const int old = rowCount();
    setRowCount(n);
    if (n > old)
        styleFixed(old, columnCount());
}

void StringGrid::setFixedRows(int n)
{
    m_fixedRows = n;
    styleFixed();
}

void StringGrid::setFixedCols(int n)
{
    m_fixedCols = n;
    styleFixed();
}

QString StringGrid::cell(int col, int row) const
{
    const QTableWidgetItem *it = item(row, col);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString &text)
{
    if (col < 0 || row < 0)
        return;
    if (col >= columnCount())
        setColCount(col + 1);
    if (row >= rowCount())
        setRowCountTotal(row + 1);
    QTableWidgetItem *it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        if (row < m_fixedRows || col < m_fixedCols) {
            it->setFlags(Qt::ItemIsEnabled);
            it->setBackground(palette().button());
        }
        setItem(row, col, it);
    }
    it->setText(text);
}

void StringGrid::clearCells()
{
    for (int r = m_fixedRows; r < rowCount(); ++r)
        for (int c = m_fixedCols; c < columnCount(); ++c)
            if (QTableWidgetItem *it = item(r, c))
                it->setText(QString());
}

void StringGrid::setRowTexts(int firstRow, const QList<QStringList> &rows)
{
    setUpdatesEnabled(false);
    setRowCountTotal(firstRow + int(rows.size()));
    int widest = 0;
    {
        const QSignalBlocker quiet(model());
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList &texts = rows[r];
            widest = qMax(widest, int(texts.size()));
            if (texts.size() > columnCount())
                setColCount(int(texts.size()));
            for (int c = 0; c < texts.size(); ++c) {
                if (QTableWidgetItem *it = item(firstRow + r, c)) {
                    it->setText(texts[c]);
                } else {
                    it = new QTableWidgetItem(texts[c]);
                    const bool fixed = firstRow + r < m_fixedRows || c < m_fixedCols;
                    it->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                    if (fixed)
                        it->setBackground(palette().button());
                    setItem(firstRow + r, c, it);
                }
            }
        }
    }
    if (!rows.isEmpty() && widest > 0)
        emit model()->dataChanged(model()->index(firstRow, 0),
                                  model()->index(firstRow + int(rows.size()) - 1, widest - 1));
    setUpdatesEnabled(true);
}

void StringGrid::clearColumn(int col)
{
    for (int r = m_fixedRows; r < rowCount(); ++r)
        if (QTableWidgetItem *it = item(r, col))
            it->setText(QString());
}

void StringGrid::setCurrentCell(int col, int row)
{
    QTableWidget::setCurrentCell(row, col);
}

void StringGrid::styleCell(int r, int c)
{
    const bool fixed = r < m_fixedRows || c < m_fixedCols;
    QTableWidgetItem *it = item(r, c);
    if (!it && !fixed)
        return;
    if (!it) {
        it = new QTableWidgetItem;
        setItem(r, c, it);
    }
    if (fixed) {
        it->setFlags(Qt::ItemIsEnabled);
        it->setBackground(palette().button());
    } else {
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        it->setBackground(QBrush());
    }
}

void StringGrid::styleFixed(int fromRow, int fromCol)
{
    const int rows = rowCount();
    const int cols = columnCount();
    if (fromRow == 0 && fromCol == 0) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                styleCell(r, c);
        return;
    }
    // Rows from `fromRow` and columns from `fromCol` are new and hold no
    // items yet: only their fixed cells need one.
    for (int r = fromRow; r < rows; ++r) {
        const int lastCol = r < m_fixedRows ? cols : qMin(m_fixedCols, cols);
        for (int c = 0; c < lastCol; ++c)
            styleCell(r, c);
    }
    for (int r = 0; r < qMin(rows, fromRow); ++r) {
        const int lastCol = r < m_fixedRows ? cols : qMin(m_fixedCols, cols);
        for (int c = fromCol; c < lastCol; ++c)
            styleCell(r, c);
    }
}

} // namespace zp
