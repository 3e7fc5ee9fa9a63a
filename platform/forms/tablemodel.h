#pragma once
// The rows of a table for a grid view: the given rows (all, or those a query picked)
// and the given fields (all by default), read straight from the table. Cells of the
// fields named editable are edited in place; an edit is stored and the table saved at
// once, so a grid never holds an unsaved change.

#include "platform/table/tablefile.h"

#include <QAbstractTableModel>

class QTableView;
#include <QList>
#include <QSet>

namespace zp {

class TableRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The table and the rows to show in order; an empty field list shows every field.
    void setRows(table::TablePtr table, QList<int> rows, QList<int> fields = {});
    void setEditable(QSet<int> fields) { m_editable = std::move(fields); }
    // Repaints after the table changed underneath (the rows stay).
    void refresh();

    const table::TablePtr &table() const { return m_table; }
    const QList<int> &rows() const { return m_rows; }
    // The table row shown at a grid row, -1 outside.
    int tableRow(int gridRow) const { return gridRow >= 0 && gridRow < m_rows.size() ? m_rows[gridRow] : -1; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
    int fieldAt(int column) const { return m_fields.isEmpty() ? column : m_fields.value(column, -1); }

    table::TablePtr m_table;
    QList<int> m_rows;
    QList<int> m_fields;
    QSet<int> m_editable;
};

// A striped grid of whole rows over a TableRowsModel, as the register windows show them:
// one row selected at a time, no row numbers, low rows. Returns the grid.
QTableView *recordGrid(QWidget *parent, const char *objectName, TableRowsModel *model);

} // namespace zp
