/*
 * Supplies the base class defaults and two in-memory sources. One stores row texts plus a ragged
 * grid of picture bytes set cell by cell; the other asks a callback for each cell below a fixed
 * row count. Reads outside what is stored give an empty value.
 */
#include "platform/report/rowsource.h"

namespace zp::report {

RowSource::~RowSource() = default;

QByteArray RowSource::bytes(int, int) const { return {}; }

bool RowSource::retarget(const QString &, QString *) { return true; }

int RowSource::fieldIndex(const QString &name) const
{
    const QStringList names = fieldNames();
    // The first case-insensitive match wins: over the names Id and ID, fieldIndex("id") gives 0.
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

ListRowSource::ListRowSource(QStringList fields, std::vector<QStringList> rows)
    : m_fields(std::move(fields)), m_rows(std::move(rows))
{
}

void ListRowSource::setBytes(int row, int field, QByteArray data)
{
    if (row < 0 || field < 0)
        return;
    // Grows only as far as the cell being set: setBytes(3, 2) on an empty grid makes rows 0..3,
    // with three cells in row 3 only.
    if (int(m_bytes.size()) <= row)
        m_bytes.resize(row + 1);
    auto &cells = m_bytes[row];
    if (int(cells.size()) <= field)
        cells.resize(field + 1);
    cells[field] = std::move(data);
}

QString ListRowSource::value(int row, int field) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return {};
    return m_rows[row].value(field);
}

QByteArray ListRowSource::bytes(int row, int field) const
{
    if (row < 0 || row >= int(m_bytes.size()) || field < 0 || field >= int(m_bytes[row].size()))
        return {};
    return m_bytes[row][field];
}

QString CallbackRowSource::value(int row, int field) const
{
    if (row < 0 || row >= m_rows || field < 0 || !m_cell)
        return {};
    return m_cell(row, field);
}

} // namespace zp::report
