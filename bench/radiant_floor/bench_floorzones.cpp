// Floor heating on a project of 500 rooms and 5,000 elements: zoning one room from the
// thermal tables (alone, and through the form with its grid), and the save and load of
// the room's zone file.
#include "core/context.h"
#include "platform/forms/dialogs.h"
#include "platform/table/tablefile.h"
#include "radiant_floor/floorzones.h"
#include "radiant_floor/mfcalculpardoseli.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zp::radiant;
using zp::table::TableFile;

namespace {

// 500 rooms with 10 elements each gives the 5,000 element rows; each room also gets one row in the
// additions table.
constexpr int kRooms = 500;
constexpr int kElementsPerRoom = 10;

QString roomName(int i)
{
    return QStringLiteral("Camera %1").arg(i);
}

// The project is built once, in a function-level static temporary folder, and every benchmark uses
// it.
QString project()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        namespace el = zp::thermal::element;
        const auto e = TableFile::openOrCreate(dir.path(), QString::fromLatin1(zp::thermal::kElementTable));
        const auto t = TableFile::openOrCreate(dir.path(), QString::fromLatin1(zp::thermal::kAdditionsTable),
                                               zp::thermal::additionsFields());
        // k % 5 gives each room every kind twice, and k % 8 cycles the orientations across its 10
        // elements.
        const char *kinds[] = {"Perete exterior", "Fereastra exterioara", "Perete interior", "Usa exterioara",
                               "Pardoseala"};
        zp::table::Batch be(e), bt(t);
        for (int i = 0; i < kRooms; ++i) {
            for (int k = 0; k < kElementsPerRoom; ++k) {
                const int r = e->appendRow();
                e->setValue(r, el::NumeIncape, roomName(i));
                e->setValue(r, el::Denumire, QString::fromLatin1(kinds[k % 5]));
                e->setValue(r, el::Orientare, orientations()[k % 8]);
                // The numbers are stored as text with a decimal comma.
                e->setValue(r, el::Lungime, QStringLiteral("4,5"));
                e->setValue(r, el::Latime, QStringLiteral("2,7"));
                e->setValue(r, el::TempI, QStringLiteral("20"));
                e->setValue(r, el::Qt, QStringLiteral("120,5"));
            }
            const int r = t->appendRow();
            t->setValue(r, zp::thermal::AddRoom, roomName(i));
            t->setValue(r, zp::thermal::AddVolume, QStringLiteral("81"));
            t->setValue(r, zp::thermal::AddTotal, QStringLiteral("2400"));
        }
        e->save();
        t->save();
        // Both tables are saved before their batches are committed.
        be.commit();
        bt.commit();
        // The context is pointed at the project because BM_FormZoning passes the form no folder
        // and only sets the room in the context.
        zp::core::ctx().projectFolder = dir.path();
        zp::core::ctx().clientFolder = dir.path();
    }
    return dir.path();
}

void BM_ZoneRoom(benchmark::State &state)
{
    const QString folder = project();
    for (auto _ : state) {
        // Room 250 lies in the middle of the 500 rooms.
        const Zoning z = zoneRoom(folder, roomName(250));
        benchmark::DoNotOptimize(z.zones.size());
    }
}
BENCHMARK(BM_ZoneRoom)->Unit(benchmark::kMillisecond);

// The form's activation for a room it does not hold: zoning, the grid and Edit1 to Edit3.
void BM_FormZoning(benchmark::State &state)
{
    project();
    zp::DialogScript quiet;
    Tmfcalculpardoseli *f = mfcalculpardoseli();
    int i = 0;
    for (auto _ : state) {
        // The room alternates 251, 250, 251, and so on (i = 0 gives 0 % 2 == 0, so 251), so each
        // activation finds a room other than the one the form last zoned.
        zp::core::ctx().currentRoomName = roomName(i++ % 2 ? 250 : 251);
        f->FormActivate();
    }
}
BENCHMARK(BM_FormZoning)->Unit(benchmark::kMillisecond);

void BM_SaveAndLoadZoneFile(benchmark::State &state)
{
    const QString folder = project();
    const Zoning z = zoneRoom(folder, roomName(250));
    // The first row holds the grid titles. Every zone row is then padded with "12,5" up to
    // ZoneColumnCount, so the file is written with full rows.
    QList<QStringList> rows = {zoneGridTitles()};
    for (QStringList r : z.zones) {
        while (r.size() < ZoneColumnCount)
            r << QStringLiteral("12,5");
        rows << r;
    }
    for (auto _ : state) {
        // Each iteration writes the same room's file and reads it back; the row count goes to
        // DoNotOptimize.
        saveZoneFile(folder, roomName(250), rows);
        benchmark::DoNotOptimize(loadZoneFile(folder, roomName(250)).size());
    }
}
BENCHMARK(BM_SaveAndLoadZoneFile)->Unit(benchmark::kMillisecond);

} // namespace
