#pragma once
// Fixtures of the boiler-room tests: pipe catalogues with inner diameters,
// segment rows, the results row of the thermal balance and small catalogues.
#include "heatingtest.h"

#include "heating/equipment.h"
#include "heating/networktables.h"
#include "platform/desktop/folders.h"
#include "platform/table/layouts.h"
#include "platform/table/tablefile.h"
#include "thermal/totalstables.h"

#include <QDir>
#include <QFile>

namespace equipmenttest {

using zp::table::TableFile;

using heatingtest::removeTable;

// A table of the folder holding exactly these rows (layout from the registry,
// or the given fields).
inline zp::table::TablePtr writeTable(const QString &folder, const QString &name, const QList<QStringList> &rows,
                                      zp::table::Fields fields = {})
{
    QDir().mkpath(folder);
    removeTable(folder, name);
    if (fields.isEmpty())
        fields = zp::table::layoutOf(name).fields;
    const auto t = TableFile::create(folder, name, fields);
    for (const QStringList &r : rows)
        t->appendRow(r);
    t->save();
    return t;
}

// Pipe catalogues of steel and copper: diameter, R, flow, velocity, price, code, Di.
inline void writePipeCatalogues()
{
    const auto fields = zp::table::alphaFields(
        {{"Diametrul", 20}, {"R", 15}, {"Debit", 15}, {"Viteza", 15}, {"Pret", 15}, {"Cod", 20}, {"Di", 10}});
    const QString cat = zp::desktop::catalogFolder();
    writeTable(cat, QStringLiteral("teavaotel.db"),
               {{QStringLiteral("1/2\""), QStringLiteral("10"), QStringLiteral("50"), QString(), QString(), QString(),
                 QStringLiteral("16,1")},
                {QStringLiteral("1/2\""), QStringLiteral("20"), QStringLiteral("80"), QString(), QString(), QString(),
                 QStringLiteral("16,1")},
                {QStringLiteral("3/4\""), QStringLiteral("10"), QStringLiteral("90"), QString(), QString(), QString(),
                 QStringLiteral("21,7")},
                {QStringLiteral("1\""), QStringLiteral("10"), QStringLiteral("200"), QString(), QString(), QString(),
                 QStringLiteral("27,3")}},
               fields);
    writeTable(cat, QStringLiteral("teavacupru.db"),
               {{QStringLiteral("15x1"), QStringLiteral("10"), QStringLiteral("50"), QString(), QString(), QString(),
                 QStringLiteral("13")}},
               fields);
}

// A segment row: name, direction, length, diameter, Hpres, material, height, column.
inline QStringList segment(const QString &name, const QString &length, const QString &diameter, const QString &hpres,
                           const QString &material = QStringLiteral("Otel"), const QString &column = QString(),
                           const QString &height = QString())
{
    using namespace zp::heating;
    QStringList r(seg::FieldCount);
    r[seg::Nume] = name;
    r[seg::TipTronson] = QStringLiteral("Intermediar");
    r[seg::Lungime] = length;
    r[seg::Diametrul] = diameter;
    r[seg::Hpres] = hpres;
    r[seg::Material] = material;
    r[seg::Coloana] = column;
    r[seg::Inaltimea] = height;
    return r;
}

inline QStringList partWithVolume(const QString &name, const QString &litres)
{
    QStringList r = zp::heating::emptyPartsLine();
    r[zp::heating::part::Echipament] = name;
    r[zp::heating::part::VolumInLitri] = litres;
    return r;
}

// rezultat.dbf with the flows, vessel volume and heats given.
inline void writeResults(const QString &folder, const QString &heating_kW, const QString &hotWater_kW,
                         const QString &flow1 = QStringLiteral("1,5"), const QString &flowAcm = QStringLiteral("0,8"),
                         const QString &vessel = QStringLiteral("12"), const QString &flow2 = QString())
{
    QStringList v(12);
    v[0] = flow1;
    v[1] = flowAcm;
    v[2] = vessel;
    v[3] = QStringLiteral("40");
    v[4] = QStringLiteral("150");
    v[5] = heating_kW;
    v[6] = hotWater_kW;
    v[7] = flow2;
    removeTable(folder, QString::fromLatin1(zp::thermal::kResultTable));
    zp::thermal::writeResultRow(folder, v);
}

} // namespace equipmenttest
