/*
 * Shows chosen rows and fields of a table through a Qt table model, mapping each grid row to a
 * table row and each column to a field. Edits to editable fields are written into the table and
 * saved at once. setRows and refresh both reset the whole model, so views drop their selection and
 * read every cell again.
 */
#include "platform/forms/tablemodel.h"

#include "platform/forms/guard.h"

#include <QHeaderView>
#include <QTableView>

namespace zp {

void TableRowsModel::setRows(table::TablePtr table, QList<int> rows, QList<int> fields) {
    beginResetModel();
    m_table = std::move(table);
    m_rows = std::move(rows);
    m_fields = std::move(fields);
    endResetModel();
}

void TableRowsModel::refresh() {
    beginResetModel();
    endResetModel();
}

int TableRowsModel::rowCount(const QModelIndex &parent) const {
    // Without a table the model has no rows or columns, whatever rows and fields were given.
    return parent.isValid() || !m_table ? 0 : int(m_rows.size());
}

int TableRowsModel::columnCount(const QModelIndex &parent) const {
    if (parent.isValid() || !m_table)
        return 0;
    return m_fields.isEmpty() ? m_table->fieldCount() : int(m_fields.size());
}

QVariant TableRowsModel::data(const QModelIndex &index, int role) const {
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !m_table)
        return {};
    const int row = tableRow(index.row());
    const int field = fieldAt(index.column());
    // Rows and fields are checked against the table as it is now, so a row list longer than a
    // table that shrank shows empty cells.
    if (row < 0 || row >= m_table->rowCount() || field < 0 || field >= m_table->fieldCount())
        return {};
    return m_table->value(row, field);
}

QVariant TableRowsModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole || !m_table || o != Qt::Horizontal)
        return {};
    const int field = fieldAt(section);
    return field >= 0 && field < m_table->fieldCount() ? QVariant(m_table->fieldName(field)) : QVariant();
}

Qt::ItemFlags TableRowsModel::flags(const QModelIndex &index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && m_editable.contains(fieldAt(index.column())))
        f |= Qt::ItemIsEditable;
    return f;
}

bool TableRowsModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::EditRole || !m_table || !m_editable.contains(fieldAt(index.column())))
        return false;
    const int row = tableRow(index.row());
    if (row < 0)
        return false;
    const QString text = value.toString();
    // An unchanged text is accepted without saving the table.
    if (m_table->value(row, fieldAt(index.column())) == text)
        return true;
    // The value is set first, then the whole table is saved. If saving throws, the table is
    // reloaded from its file and the error is reported to the model's parent widget (null when the
    // parent is not a widget). The model is then reset so that views show the reloaded values.
    m_table->setValue(row, fieldAt(index.column()), text);
    try {
        m_table->save();
    } catch (...) {
        // Nothing half-stored: the row reads again as the file holds it.
        const std::exception_ptr error = std::current_exception();
        m_table->reload();
        reportHandlerError(qobject_cast<QWidget *>(QObject::parent()), error);
        refresh();
        return false;
    }
    // Views are told of the change to this one cell only after a successful save.
    emit dataChanged(index, index);
    return true;
}

QTableView *recordGrid(QWidget *parent, const char *objectName, TableRowsModel *model) {
    // The grid belongs to parent; setModel does not give it the model.
    auto *grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(objectName));
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->verticalHeader()->hide();
    return grid;
}

} // namespace zp
