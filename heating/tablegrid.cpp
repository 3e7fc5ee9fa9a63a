/*
 * Fills a QTableWidget from a project table. The grid is cleared, given one column per field
 * titled with the field's name, and one line per requested row; showAllRows passes every row in
 * the table's order.
 */
#include "heating/tablegrid.h"

#include <QTableWidget>

namespace zp::heating {

void showTableRows(QTableWidget *grid, const table::TableFile &t, const QList<int> &rows)
{
    grid->clear();
    grid->setColumnCount(t.fieldCount());
    QStringList headers;
    for (int f = 0; f < t.fieldCount(); ++f)
        headers << t.fieldName(f);
    grid->setHorizontalHeaderLabels(headers);
    grid->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        for (int f = 0; f < t.fieldCount(); ++f)
            grid->setItem(i, f, new QTableWidgetItem(t.value(rows[i], f)));
}

void showAllRows(QTableWidget *grid, const table::TableFile &t)
{
    showTableRows(grid, t, t.allRows());
}

} // namespace zp::heating
