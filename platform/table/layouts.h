#pragma once
// The registry of table layouts: for every table the programs create, its file
// name, ordered field list and (by its extension) its format. Used to create
// a missing table. Subsystems add their layouts at start (registerLayout) or
// through a static Registration object in their own source.

#include "platform/table/tablefile.h"

namespace zp::table {

struct TableLayout {
  QString name;  // file name, e.g. "proiecte.dbf"
  Fields fields;
  // The fields whose values name a row to the forms (see
  // TableFile::setNamingFields); empty when its rows are not named.
  QStringList namingFields = {};
  Format format() const { return formatOfName(name); }
};

// Adds or replaces the layout of a table name (names match without case).
void registerLayout(const TableLayout& layout);
// The registered layout of a table name, or nullptr.
const TableLayout* findLayout(const QString& name);
// Throws TableError(NoSuchField... NotFound) when not registered.
const TableLayout& layoutOf(const QString& name);
QStringList registeredLayoutNames();

// Registers a layout during static initialisation of the translation unit
// that defines it: `static const Registration r{{"x.db", alphaFields({...})}};`
struct Registration {
  explicit Registration(const TableLayout& layout) { registerLayout(layout); }
};

}  // namespace zp::table
