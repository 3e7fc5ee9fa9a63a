#pragma once
// A data grid over rows of a project table: every field as a column titled with
// its name, one line per row given.

#include "platform/table/tablefile.h"

class QTableWidget;

namespace zp::heating {

// Replaces the grid's content with the given rows of the table, in the order given.
void showTableRows(QTableWidget *grid, const table::TableFile &t, const QList<int> &rows);
void showAllRows(QTableWidget *grid, const table::TableFile &t);

} // namespace zp::heating
