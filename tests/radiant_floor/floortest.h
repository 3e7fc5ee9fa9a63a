#pragma once
// Small project tables for the floor-heating tests: element rows of datecalcul.dbf and
// room totals of tbadaosuri.dbf, written through the registered layouts.
#include "platform/table/layouts.h"
#include "platform/table/tablefile.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"

#include <QProcess>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

namespace floortest {

struct Element {
    QString room, kind, orientation, length_m, height_m, qt_W, ti_C = QStringLiteral("20");
};

inline void writeElements(const QString &folder, const QList<Element> &rows)
{
    namespace el = zp::thermal::element;
    const auto t = zp::table::TableFile::openOrCreate(folder, QString::fromLatin1(zp::thermal::kElementTable));
    for (const Element &e : rows) {
        const int r = t->appendRow();
        t->setValue(r, el::NumeIncape, e.room);
        t->setValue(r, el::Denumire, e.kind);
        t->setValue(r, el::Orientare, e.orientation);
        t->setValue(r, el::Lungime, e.length_m);
        t->setValue(r, el::Latime, e.height_m);
        t->setValue(r, el::TempI, e.ti_C);
        t->setValue(r, el::Qt, e.qt_W);
    }
    t->save();
}

struct Room {
    QString name, volume_m3, total_W;
};

inline void writeTotals(const QString &folder, const QList<Room> &rows)
{
    const auto t = zp::table::TableFile::openOrCreate(folder, QString::fromLatin1(zp::thermal::kAdditionsTable),
                                                             zp::thermal::additionsFields());
    for (const Room &room : rows) {
        const int r = t->appendRow();
        t->setValue(r, zp::thermal::AddRoom, room.name);
        t->setValue(r, zp::thermal::AddVolume, room.volume_m3);
        t->setValue(r, zp::thermal::AddTotal, room.total_W);
    }
    t->save();
}

// The example room: a north wall 5 m (300 W), a north window (200 W), a south wall 4 m
// (250 W), 1500 W, 50 m³, heights 2,5 m.
inline void writeExample(const QString &folder, const QString &room)
{
    writeElements(folder, {{room, "Perete exterior", "Nord", "5", "2,5", "300"},
                           {room, "Fereastra exterioara", "Nord", "1,5", "1,2", "200"},
                           {room, "Perete exterior", "Sud", "4", "2,5", "250"}});
    writeTotals(folder, {{room, "50", "1500"}});
}

// Every record of a dBase file as the independent XBase reader (perl) gives it: the field
// names, then one line per record with its fields joined by '|'.
inline QString readWithXBase(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("perl"),
            {QStringLiteral("-MXBase"), QStringLiteral("-e"),
             QStringLiteral("my $t = new XBase($ARGV[0]) or die XBase->errstr; print join(',', $t->field_names), "
                            "\"\\n\"; for (0..$t->last_record) { my @r = $t->get_record($_); shift @r; "
                            "print join('|', @r), \"\\n\"; }"),
             path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<perl failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
    QStringDecoder dec("windows-1250");
    const QByteArray out = p.readAllStandardOutput();
    return dec.isValid() ? QString(dec(out)) : QString::fromLatin1(out);
}

} // namespace floortest
