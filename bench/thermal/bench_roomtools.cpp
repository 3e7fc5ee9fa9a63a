// On a 500-room, 5,000-element project: multiplying a 10-element room by 100,
// opening the calculation data view and filtering one room, and KA over a
// list of 500 apartments.
#include "core/context.h"
#include "platform/forms/form.h"
#include "platform/table/tablefile.h"
#include "thermal/kacoefficients.h"
#include "thermal/mfdate.h"
#include "thermal/multiplication.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zp::thermal;
using zp::table::TableFile;

namespace {

// 500 rooms of 10 elements each gives 5,000 element rows, plus one additions row per room.
constexpr int kRooms = 500;

// A fresh project in a fresh folder (the multiplication grows its tables).
void makeProject(const QString &folder)
{
    // Both tables are cleared after opening, so each call on the same folder starts again from
    // exactly 500 rooms.
    const auto e = TableFile::openOrCreate(folder, QString::fromLatin1(kElementTable));
    const auto a = TableFile::openOrCreate(folder, QString::fromLatin1(kAdditionsTable), additionsFields());
    e->deleteAll();
    a->deleteAll();
    for (int r = 0; r < kRooms; ++r) {
        const QString room = QStringLiteral("Camera %1").arg(r + 1);
        for (int k = 0; k < 10; ++k)
            e->appendRow({QString::number(r + 1), room, QStringLiteral("Perete exterior"), QStringLiteral("N"),
                          QStringLiteral("4"), QStringLiteral("2,7"), QStringLiteral("10,8"), QStringLiteral("0"),
                          QStringLiteral("10,8"), QStringLiteral("1,6"), QStringLiteral("1"), QStringLiteral("20"),
                          QStringLiteral("40"), QStringLiteral("270"), QStringLiteral("Zid 30"), QStringLiteral("0")});
        // The additions row has the full field count, but only the room name and total are filled;
        // the rest stay empty.
        QStringList add(AdditionsFieldCount);
        add[AddRoom] = room;
        add[AddTotal] = QStringLiteral("2700");
        a->appendRow(add);
    }
    e->save();
    a->save();
}

void BM_MultiplyRoomBy100(benchmark::State &state)
{
    QTemporaryDir dir;
    QStringList names;
    // The names run from "Copie 1" to "Copie 100", one per copy of the room.
    for (int k = 1; k <= 100; ++k)
        names << QStringLiteral("Copie %1").arg(k);
    for (auto _ : state) {
        // Rebuilding the project is excluded from the time, so only the multiplication of Camera 7
        // is measured.
        state.PauseTiming();
        makeProject(dir.path());
        state.ResumeTiming();
        // Camera 7 has 10 elements, so each run adds 100 copies of a 10-element room to the
        // freshly rebuilt tables.
        multiplyRoom(dir.path(), QStringLiteral("Camera 7"), names);
    }
}
// Five iterations, because each one rebuilds and grows the tables.
BENCHMARK(BM_MultiplyRoomBy100)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenViewAndFilter(benchmark::State &state)
{
    QTemporaryDir dir;
    makeProject(dir.path());
    // The context is set before the form opens; the form reads the project folder and the menu
    // flag from it.
    zp::core::ctx().projectFolder = dir.path();
    zp::core::ctx().roomDataFromMenu = 1;
    for (auto _ : state) {
        // Getting, activating and filtering the form all happen inside the loop, so each iteration
        // times opening the view and filtering the row at 250.
        Tmfdate *f = mfdate();
        f->FormActivate();
        f->zebdbgrid2CellClick(250);
        benchmark::DoNotOptimize(f->shownElements().size());
    }
    // The forms are destroyed after the loop, so later benchmarks start without this view.
    zp::FormRegistry::destroyAll();
}
BENCHMARK(BM_OpenViewAndFilter)->Unit(benchmark::kMillisecond);

void BM_KaOver500Apartments(benchmark::State &state)
{
    QTemporaryDir dir;
    // The list holds 500 apartments, whose second value runs from "4001,00" to "4500,00".
    const auto list = TableFile::openOrCreate(dir.path(), QString::fromLatin1(kCoefficientTable), coefficientFields());
    for (int k = 1; k <= 500; ++k)
        list->appendRow({QStringLiteral("Apartament %1").arg(k), QStringLiteral("%1,00").arg(4000 + k),
                         QStringLiteral("120"), QString()});
    list->save();
    for (auto _ : state)
        computeKa(*list, 6000, 150);
}
BENCHMARK(BM_KaOver500Apartments)->Unit(benchmark::kMillisecond);

} // namespace
