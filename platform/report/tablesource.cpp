/*
 * Adapts a table file to the row source interface. select() keeps the chosen rows as table row
 * positions, taken from the query or else all rows, and every read maps a report row through that
 * list. A named source has no table and no rows until open() or retarget() succeeds.
 */
#include "platform/report/tablesource.h"

namespace zp::report {

using zp::table::TableError;
using zp::table::TableFile;

TableRowSource::TableRowSource(QString name, Query query) : m_name(std::move(name)), m_query(std::move(query)) {}

TableRowSource::TableRowSource(zp::table::TablePtr table, Query query)
    : m_query(std::move(query)), m_table(std::move(table))
{
    if (m_table)
        m_name = m_table->name();
    select();
}

void TableRowSource::select()
{
    m_rows.clear();
    if (!m_table)
        return;
    m_rows = m_query ? m_query(*m_table) : m_table->allRows();
}

bool TableRowSource::open(const QString &folder, QString *error)
{
    try {
        m_table = TableFile::open(folder, m_name);
    } catch (const TableError &e) {
        // A failed open drops any table read before, so the source then reports no fields and no
        // rows rather than stale ones.
        m_table.reset();
        m_rows.clear();
        if (error)
            *error = e.message();
        return false;
    }
    select();
    return true;
}

bool TableRowSource::retarget(const QString &folder, QString *error) { return open(folder, error); }

QStringList TableRowSource::fieldNames() const
{
    QStringList names;
    if (m_table)
        for (const auto &field : m_table->fields())
            names << field.name;
    return names;
}

QString TableRowSource::value(int row, int field) const
{
    if (!m_table || row < 0 || row >= m_rows.size() || field < 0 || field >= m_table->fieldCount())
        return {};
    // Graphic fields give no text and other fields give no bytes, so value() and bytes() split the
    // fields between them.
    if (m_table->fields()[field].type == zp::table::FieldType::Graphic)
        return {};
    return m_table->value(m_rows[row], field);
}

QByteArray TableRowSource::bytes(int row, int field) const
{
    if (!m_table || row < 0 || row >= m_rows.size() || field < 0 || field >= m_table->fieldCount())
        return {};
    if (m_table->fields()[field].type != zp::table::FieldType::Graphic)
        return {};
    return m_table->picture(m_rows[row], field);
}

} // namespace zp::report
