#pragma once
// Where the detail band of a report gets its rows: a table, a query result or
// a list made by code. A row source is read by position; the report resolves a
// field name to its position once per run (names match without regard to case).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace zp::report {

class RowSource {
public:
    virtual ~RowSource();

    virtual QStringList fieldNames() const = 0;
    virtual int rowCount() const = 0;
    // The stored text of a field; empty for a position out of range.
    virtual QString value(int row, int field) const = 0;
    // The raw content of a picture (graphic or binary) field; empty when the
    // field holds no picture.
    virtual QByteArray bytes(int row, int field) const;

    // Points the source at the given project folder and reads it afresh. A
    // source that is not bound to a folder does nothing. Returns false with a
    // message when the data cannot be read there.
    virtual bool retarget(const QString &folder, QString *error);

    // Position of a field by name, ignoring case; -1 when there is none.
    int fieldIndex(const QString &name) const;
};

// Rows given as text by code: field names and one list of texts per row.
class ListRowSource : public RowSource {
public:
    ListRowSource() = default;
    ListRowSource(QStringList fields, std::vector<QStringList> rows);

    void setFields(QStringList fields) { m_fields = std::move(fields); }
    void addRow(QStringList row) { m_rows.push_back(std::move(row)); }
    // Picture content for one cell (rows added without pictures have none).
    void setBytes(int row, int field, QByteArray data);

    QStringList fieldNames() const override { return m_fields; }
    int rowCount() const override { return int(m_rows.size()); }
    QString value(int row, int field) const override;
    QByteArray bytes(int row, int field) const override;

private:
    QStringList m_fields;
    std::vector<QStringList> m_rows;
    std::vector<std::vector<QByteArray>> m_bytes;
};

// Rows produced on demand by a callback: a row count and a cell function.
class CallbackRowSource : public RowSource {
public:
    using Cell = std::function<QString(int row, int field)>;
    CallbackRowSource(QStringList fields, int rows, Cell cell)
        : m_fields(std::move(fields)), m_rows(rows), m_cell(std::move(cell)) {}

    QStringList fieldNames() const override { return m_fields; }
    int rowCount() const override { return m_rows; }
    QString value(int row, int field) const override;

private:
    QStringList m_fields;
    int m_rows;
    Cell m_cell;
};

} // namespace zp::report
