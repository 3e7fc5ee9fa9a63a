#include "platform/table/layouts.h"

#include <QtCore/QHash>

namespace zp::table {

namespace {

QHash<QString, TableLayout>& registry();

}  // namespace

void registerLayout(const TableLayout& layout) { registry().insert(layout.name.toLower(), layout); }

const TableLayout* findLayout(const QString& name) {
  auto& r = registry();
  auto it = r.constFind(name.toLower());
  return it == r.constEnd() ? nullptr : &it.value();
}

const TableLayout& layoutOf(const QString& name) {
  const TableLayout* l = findLayout(name);
  if (!l) throw TableError(name, ErrorReason::NotFound, QStringLiteral("structura tabelei nu este cunoscuta"));
  return *l;
}

QStringList registeredLayoutNames() {
  QStringList names;
  for (const TableLayout& l : registry()) names.append(l.name);
  names.sort();
  return names;
}

namespace {

// The layouts of the program folder and project tables that the main program
// creates itself. Subsystems register their own.
QHash<QString, TableLayout> builtInLayouts() {
  QHash<QString, TableLayout> r;
  auto add = [&r](const TableLayout& l) { r.insert(l.name.toLower(), l); };
  Q_UNUSED(add);
  return r;
}

QHash<QString, TableLayout>& registry() {
  static QHash<QString, TableLayout> r = builtInLayouts();
  return r;
}

}  // namespace

}  // namespace zp::table
