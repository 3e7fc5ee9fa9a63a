// Recomputing and storing every element of a generated project of 500, 2,000
// or 10,000 rooms (the benchmark's argument) of 10 elements each (walls,
// windows, doors, a floor with its contour band and a
// ceiling), read from datecalcul.dbf, recomputed and written back at once.

#include "platform/table/tablefile.h"
#include "thermal/heatloss.h"
#include "thermal/roomtables.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zp::thermal;
using zp::table::TableFile;

namespace {

// Writes kRooms × 10 element rows into datecalcul.dbf under the folder and saves once at the end.
void generateProject(const QString &folder, int kRooms)
{
    const auto t = TableFile::openOrCreate(folder, QString::fromLatin1(kElementTable));
    // Each room gets two of each wall kind, two windows, one exterior and one interior door, a
    // floor and a ceiling.
    const char *const kinds[] = {"Perete exterior", "Perete exterior", "Perete interior", "Perete interior",
                                 "Fereastra exterioara", "Fereastra exterioara", "Usa exterioara", "Usa interioara",
                                 "Pardoseala", "Tavan"};
    for (int room = 1; room <= kRooms; ++room) {
        const QString number = QString::number(room);
        const QString name = QStringLiteral("Camera %1").arg(room);
        for (const char *kind : kinds) {
            // The width varies with the room: room 1 gets "4,5", room 4 "7,5" and room 5 "3,5".
            // The fields left empty are the ones the recomputation fills.
            t->appendRow({number, name, QString::fromLatin1(kind), QStringLiteral("Nord"),
                          QString::number(3 + room % 5) + QStringLiteral(",5"), QStringLiteral("2,7"), QString(),
                          QStringLiteral("1,2"), QString(), QStringLiteral("1,65"), QStringLiteral("1"),
                          QStringLiteral("20"), QString(), QString(), QStringLiteral("-"), QStringLiteral("0")});
        }
    }
    t->save();
}

// The project is generated once per argument, before the timed loop. Each iteration then reads,
// recomputes and saves the whole table.
void recomputeAndStore(benchmark::State &state)
{
    const int rooms = int(state.range(0));
    QTemporaryDir dir;
    generateProject(dir.path(), rooms);
    // Both band values are long double literals, matching the recomputation's extended precision.
    const ContourBand band{1.6L, 0.8L};
    int refused = 0;
    for (auto _ : state) {
        // The table is reopened in every iteration, so the load from disk is part of the time.
        const auto t = TableFile::open(dir.path(), QString::fromLatin1(kElementTable));
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList row = t->rowValues(r);
            // A non-empty return refuses the row. It is counted and left unwritten, so the table
            // keeps its old values there.
            if (!recomputeElementRow(row, -20, 15, band).isEmpty()) {
                ++refused;
                continue;
            }
            // Only these four computed fields are written back; the other fields of the row stay
            // as stored.
            for (int f : {element::Suprafata, element::SCalculat, element::VariatT, element::Qt})
                t->setValue(r, f, row[f]);
        }
        // One save per iteration, after all rows are set.
        t->save();
    }
    // elements is the per-iteration count, rooms × 10. kIsIterationInvariantRate with kInvert
    // turns rooms per second into seconds per room. refused is summed over all iterations.
    state.counters["elements"] = rooms * 10;
    state.counters["seconds_per_room"] = benchmark::Counter(double(rooms), benchmark::Counter::kIsIterationInvariantRate
                                                                        | benchmark::Counter::kInvert);
    state.counters["refused"] = refused;
}
BENCHMARK(recomputeAndStore)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

// Provides this benchmark binary's main function.
BENCHMARK_MAIN();
