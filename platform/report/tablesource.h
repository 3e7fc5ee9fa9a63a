#pragma once
// Feeds a table file's rows into a report: all rows in table order, or the
// rows a query picks. A table given by name is opened from the report's data
// folder each time the report is laid out (Hooks::dataFolder), so a report
// always prints the current project's table.

#include "platform/report/rowsource.h"
#include "platform/table/tablefile.h"

#include <QList>

#include <functional>
#include <memory>

namespace zp::report {

class TableRowSource : public RowSource {
public:
    // Picks the rows to print from an open table, in print order.
    using Query = std::function<QList<int>(const zp::table::TableFile &)>;

    // A table named by its file name, opened by retarget() or open().
    explicit TableRowSource(QString name, Query query = {});
    // A table already open (the form's own), all rows or those of the query.
    explicit TableRowSource(zp::table::TablePtr table, Query query = {});

    // Opens the named table in `folder`; false with the table's message when
    // it cannot be read.
    bool open(const QString &folder, QString *error);
    bool retarget(const QString &folder, QString *error) override;

    const zp::table::TablePtr &table() const { return m_table; }

    QStringList fieldNames() const override;
    int rowCount() const override { return int(m_rows.size()); }
    QString value(int row, int field) const override;
    QByteArray bytes(int row, int field) const override;

private:
    void select();

    QString m_name;
    Query m_query;
    zp::table::TablePtr m_table;
    QList<int> m_rows;
};

} // namespace zp::report
