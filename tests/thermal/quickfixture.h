/*
 * Writes a small heat-balance project into a folder as table files so the thermal report and
 * sizing tests have fixed data to read. writeRows replaces a table's contents. The row builders
 * fill the element and additions rows with constant values apart from the room, kind and totals a
 * test passes. writeOfficeProject clears the folder, writes the building, element and additions
 * tables and makes the folder the current project. writeDesigner writes the firm table into the
 * program folder instead of the project.
 */
#pragma once
// A small detailed project for the quick-sizing, hot-water and report tests:
// the office "Birou" (room 1, four elements with QT 230, 120, 180 and 120,
// total 1804,90) and the hall "Hol" (room 2, total 950,10).

#include "core/context.h"
#include "platform/desktop/folders.h"
#include "platform/table/tablefile.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"

#include <QDir>
#include <QFile>

namespace quickfixture {

using zp::table::TableFile;

// Opens or creates the table and deletes all its rows before appending, so the given rows replace
// whatever was there; an empty list leaves an empty table. The fields are used only when given,
// for tables that need their own layout.
inline void writeRows(const QString &folder, const QString &name, const QList<QStringList> &rows,
                      const zp::table::Fields &fields = {})
{
    const auto t = fields.isEmpty() ? TableFile::openOrCreate(folder, name) : TableFile::openOrCreate(folder, name, fields);
    t->deleteAll();
    for (const QStringList &r : rows)
        t->appendRow(r);
    t->save();
}

inline QStringList elementRow(const QString &number, const QString &room, const QString &kind, const QString &qt)
{
    using namespace zp::thermal;
    // Starts with FieldCount empty strings, so any field not set below stays empty.
    QStringList v(element::FieldCount);
    v[element::NumarInc] = number;
    v[element::NumeIncape] = room;
    v[element::Denumire] = kind;
    v[element::Orientare] = QStringLiteral("N");
    // The size values agree with each other: a length of 4 times a width of 2,3 gives the 9,2 in
    // Suprafata, and with 0 deducted the computed area is also 9,2.
    v[element::Lungime] = QStringLiteral("4");
    v[element::Latime] = QStringLiteral("2,3");
    v[element::Suprafata] = QStringLiteral("9,2");
    v[element::SuprafScaz] = QStringLiteral("0");
    v[element::SCalculat] = QStringLiteral("9,2");
    v[element::RezistO] = QStringLiteral("1,6");
    v[element::Masivit] = QStringLiteral("1");
    v[element::TempI] = QStringLiteral("20");
    v[element::VariatT] = QStringLiteral("40");
    v[element::Qt] = qt;
    v[element::Tipul] = QStringLiteral("Zid 30");
    v[element::Rost] = QStringLiteral("0");
    return v;
}

inline QStringList additionsRow(const QString &room, const QString &total, const QString &wmc = QString(),
                                const QString &column = QString())
{
    using namespace zp::thermal;
    QStringList r(AdditionsFieldCount);
    r[AddRoom] = room;
    r[AddOrientation] = QStringLiteral("5");
    r[AddVolume] = QStringLiteral("40");
    // Total and specific value are stored as the strings given; nothing here computes them from
    // the element rows.
    r[AddTotal] = total;
    r[AddSpecific] = wmc;
    r[AddColumn] = column;
    return r;
}

// The building data of a project in Cluj, saved as the designer saves them in the room form.
inline QStringList buildingRow()
{
    return {QStringLiteral("II"), QStringLiteral("-18"), QStringLiteral("2"), QStringLiteral("In afara Localitatii"),
            QStringLiteral("13,39"), QStringLiteral("4"), QStringLiteral("Cluj"), QString()};
}

// Empties the folder and writes the office project into it; makes it the current project.
inline void writeOfficeProject(const QString &folder)
{
    using namespace zp::thermal;
    // Only the files directly in the folder are removed; subfolders are left as they are.
    for (const QString &f : QDir(folder).entryList(QDir::Files))
        QFile::remove(QDir(folder).filePath(f));
    writeRows(folder, QString::fromLatin1(kBuildingTable), {buildingRow()});
    writeRows(folder, QString::fromLatin1(kElementTable),
              {elementRow(QStringLiteral("1"), QStringLiteral("Birou"), QStringLiteral("Perete exterior"), QStringLiteral("230")),
               elementRow(QStringLiteral("1"), QStringLiteral("Birou"), QStringLiteral("Fereastra exterioara"), QStringLiteral("120")),
               elementRow(QStringLiteral("1"), QStringLiteral("Birou"), QStringLiteral("Pardoseala"), QStringLiteral("180")),
               elementRow(QStringLiteral("1"), QStringLiteral("Birou"), QStringLiteral("Tavan"), QStringLiteral("120")),
               elementRow(QStringLiteral("2"), QStringLiteral("Hol"), QStringLiteral("Perete interior"), QStringLiteral("95"))});
    // The additions table is written with its own fields; only the first room carries a specific
    // value and a column.
    writeRows(folder, QString::fromLatin1(kAdditionsTable),
              {additionsRow(QStringLiteral("Birou"), QStringLiteral("1804,90"), QStringLiteral("36,10"), QStringLiteral("C1")),
               additionsRow(QStringLiteral("Hol"), QStringLiteral("950,10"))},
              additionsFields());
    // Client details are set after the tables are written; the caller resets the context first.
    auto &c = zp::core::ctx();
    c.projectFolder = folder;
    c.clientName = QStringLiteral("Pop Ion");
    c.clientSurname = QStringLiteral("Pop");
    c.clientFirstName = QStringLiteral("Ion");
    c.clientAddress = QStringLiteral("Str. Lunga 5, Cluj");
}

// The designer's firm and seat in the program folder.
inline void writeDesigner(const QString &firm, const QString &seat)
{
    // The program folder lies outside any test's temporary folder, so this table is rewritten by
    // every call and stays behind after the tests.
    const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    // An empty firm writes the table with its fields but no row.
    writeRows(program, QStringLiteral("initializare.db"),
              firm.isEmpty() ? QList<QStringList>{}
                             : QList<QStringList>{{firm, QStringLiteral("A1"), QStringLiteral("RO1"), seat}},
              zp::table::alphaFields({{"Firma", 60}, {"Autorizat", 30}, {"Codfisc", 20}, {"Sediu", 100},
                                      {"Codintrare", 20}, {"Codparola", 20}}));
}

} // namespace quickfixture
