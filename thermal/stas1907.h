#pragma once
// The heat balance of a detailed project in the 28 columns of STAS 1907: per
// room a title line with its additions and infiltration figures, then one line
// per construction element with its dimensions, resistance and transmission
// term. No widgets here.

#include "platform/table/tablefile.h"

#include <QList>
#include <QStringList>

namespace zp::thermal {

inline constexpr const char *kStasTable = "stas1907.db";
inline constexpr int kStasColumns = 28;

// col0 ... col27, 50 characters each.
const table::Fields &stasFields();
// Row 0 and row 1 of the grid: the column titles and their units.
QStringList stasTitles();
QStringList stasUnits();

// Appends the lines of the table to `lines` (28 cells each) from the project's
// element rows in room-number text order, their additions rows, accm.db,
// datebaza.dbf and the wall library pereti.db. A table other than the element
// rows that is missing gives empty cells. Lines already appended stay when a
// cell that must be a number holds text (zp::ConvertError); a missing element
// table throws table::TableError.
void appendStasLines(const QString &folder, QList<QStringList> &lines);

// Replaces the rows of stas1907.db (created when missing) with the lines up to
// the first whose column 0 is empty, in one write; returns the rows written.
int writeStasTable(const QString &folder, const QList<QStringList> &lines);

} // namespace zp::thermal
