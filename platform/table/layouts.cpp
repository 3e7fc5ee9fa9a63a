/*
 * Keeps every table layout in one hash keyed by the lowercased file name, so lookups ignore case.
 * The hash is a function-local static filled with the built-in layouts on first use. Registration
 * objects constructed during the static initialisation of other translation units therefore find
 * it already built, whatever order those units run in. registerLayout adds or replaces entries,
 * findLayout hands out a pointer into the hash, layoutOf turns a miss into a NotFound error, and
 * registeredLayoutNames lists the names sorted.
 */
#include "platform/table/layouts.h"

#include <QtCore/QHash>

namespace zp::table {

namespace {

// Declared ahead so the functions above its definition at the end of the file can reach the hash.
QHash<QString, TableLayout>& registry();

}  // namespace

// A later registration of the same name in any case replaces the earlier one: "Proiecte.DBF"
// replaces "proiecte.dbf", and the stored layout keeps its own spelling of the name.
void registerLayout(const TableLayout& layout) { registry().insert(layout.name.toLower(), layout); }

const TableLayout* findLayout(const QString& name) {
  auto& r = registry();
  auto it = r.constFind(name.toLower());
  // The pointer points into the hash, so a later registerLayout that replaces this entry or makes
  // the hash grow can invalidate it.
  return it == r.constEnd() ? nullptr : &it.value();
}

const TableLayout& layoutOf(const QString& name) {
  const TableLayout* l = findLayout(name);
  if (!l) throw TableError(name, ErrorReason::NotFound, QStringLiteral("structura tabelei nu este cunoscuta"));
  return *l;
}

QStringList registeredLayoutNames() {
  QStringList names;
  // Names come back as registered, not lowercased, and are sorted so the list does not follow the
  // hash's order.
  for (const TableLayout& l : registry()) names.append(l.name);
  names.sort();
  return names;
}

namespace {

// The layouts of the program-folder tables, the client register and the
// basic project tables of the main program. Subsystems register their own.
QHash<QString, TableLayout> builtInLayouts() {
  QHash<QString, TableLayout> r;
  // Keyed like registerLayout, so a subsystem registering one of these names replaces the built-in
  // layout.
  auto add = [&r](const TableLayout& l) { r.insert(l.name.toLower(), l); };
  // Program folder of the main window.
  add({QStringLiteral("adrcdscr.adr"), alphaFields({{"adresaCD", 20}})});
  add({QStringLiteral("pagcdpdf.pag"), alphaFields({{"cod", 10}, {"pagina", 10}})});
  // This table mixes a graphic field with an alpha one, so it is built field by field rather than
  // with alphaFields.
  Fields picture;
  picture.append(Field{QStringLiteral("poza"), 0, FieldType::Graphic});
  picture.append(Field{QStringLiteral("text"), 30, FieldType::Alpha});
  add({QStringLiteral("mastemp.db"), picture});
  // Client register (shipped, never created by the program) and project start.
  add({QStringLiteral("proiecte.dbf"),
       alphaFields({{"NUMELE", 40}, {"PRENUMELE", 40}, {"ADRESA", 100}, {"TELEFON", 20}, {"PERSOANA", 40},
                    {"ZIUA", 4}, {"LUNA", 4}, {"ANUL", 6}, {"REZOLVAT", 4}, {"DATA", 12}, {"TIPUL", 10}}),
       {QStringLiteral("NUMELE"), QStringLiteral("PRENUMELE")}});  // a client is named by its names
  add({QStringLiteral("tbstraturi.db"),
       alphaFields({{"Nume", 150}, {"Numar", 20}, {"Material", 250}, {"Densitate", 20}, {"Conductivitate", 20},
                    {"Asimilare", 20}, {"Grosime", 20}, {"Rezistenta", 20}, {"Inertia", 20}, {"Beta", 20},
                    {"Epsilon", 20}, {"amortizarea", 20}, {"rezerva1", 20}, {"rezerva2", 20}, {"rezerva3", 20}}),
       {QStringLiteral("Nume"), QStringLiteral("Numar")}});  // a layer: its element and its number
  add({QStringLiteral("tbpiese.db"),
       alphaFields({{"Echipament", 60}, {"Tip", 20}, {"Tip Teava", 20}, {"Lungimea Tevii", 20},
                    {"Diametrul tevii", 20}, {"Fitting", 20}, {"Pozitie Fitting", 20},
                    {"Rezistenta Hidraulica", 21}, {"Volum in litri", 20}, {"Debit", 20}, {"Tip Calorifer", 20},
                    {"Putere Calorifer", 20}, {"Numar de echipamente", 20}, {"Pret unitar", 20},
                    {"Pret final", 20}, {"tronson", 50}, {"camera", 100}, {"cod", 20}})});
  add({QStringLiteral("fluxulpr.db"), alphaFields({{"Pasul", 250}})});
  // dBase names hold at most 10 characters: the locality field is LOCALITATE.
  add({QStringLiteral("datebaza.dbf"),
       alphaFields({{"ZONACLIMA", 20}, {"TEMPEXT", 20}, {"ZONAEOL", 20}, {"AMPLASARE", 40}, {"VITEZAVANT", 20},
                    {"NUMAR_INCA", 20}, {"LOCALITATE", 50}, {"DESTINATIA", 60}})});
  add({QStringLiteral("datecalcul.dbf"),
       alphaFields({{"NUMARINC", 10}, {"NUMEINCAPE", 60}, {"DENUMIRE", 60}, {"ORIENTARE", 20}, {"LUNGIME", 20},
                    {"LATIME", 20}, {"SUPRAFATA", 40}, {"SUPRAFSCAZ", 20}, {"SCALCULAT", 20}, {"REZISTO", 20},
                    {"MASIVIT", 20}, {"TEMPI", 20}, {"VARIATT", 20}, {"QT", 20}, {"tipul", 20}, {"rost", 20}})});
  return r;
}

QHash<QString, TableLayout>& registry() {
  // Built once, on the first call from any translation unit, before any registration adds to it.
  static QHash<QString, TableLayout> r = builtInLayouts();
  return r;
}

}  // namespace

}  // namespace zp::table
