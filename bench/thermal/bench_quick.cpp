// Quick sizing of 500 rooms (recompute the totals and hand the rooms over to
// the additions table) and the detailed report of a 500-room, 5,000-element
// project (layout and PDF).
#include "core/context.h"
#include "platform/report/render.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "thermal/heatreports.h"
#include "thermal/quicksizing.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zp::thermal;
using zp::table::TableFile;

namespace {

// Each room also gets 10 element rows, so the element table holds 5,000 rows.
constexpr int kRooms = 500;

// Built once, guarded by the static flag, and shared by all three benchmarks. Later calls only
// return the path.
QString projectFolder()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        // The flag is set before the tables are written, so the building happens once per process.
        made = true;
        // The quick rooms table gets its fields from quickRoomFields. The element table is opened
        // without a field list.
        const auto quick =
            TableFile::openOrCreate(dir.path(), QString::fromLatin1(kQuickRoomsTable), quickRoomFields());
        const auto elements = TableFile::openOrCreate(dir.path(), QString::fromLatin1(kElementTable));
        for (int r = 0; r < kRooms; ++r) {
            const QString room = QStringLiteral("Camera %1").arg(r + 1);
            // The stored values of each room agree with each other: 18,5 × 2,7 = 49,95 and 49,95 ×
            // 45 = 2247,75. The first value is the room count, 500, and the second is the room's
            // number.
            quick->appendRow({QString::number(kRooms), QString::number(r + 1), room, QStringLiteral("18,5"),
                              QStringLiteral("2,7"), QStringLiteral("45"), QStringLiteral("49,95"),
                              QStringLiteral("2247,75")});
            // The ten elements of a room are alike except for one value, 270 + e, which runs from
            // 270 to 279.
            for (int e = 0; e < 10; ++e)
                elements->appendRow({QString::number(r + 1), room, QStringLiteral("Perete exterior"),
                                     QStringLiteral("N"), QStringLiteral("4"), QStringLiteral("2,7"),
                                     QStringLiteral("10,8"), QStringLiteral("0"), QStringLiteral("10,8"),
                                     QStringLiteral("1,6"), QStringLiteral("1"), QStringLiteral("20"),
                                     QStringLiteral("40"), QString::number(270 + e), QStringLiteral("Zid 30"),
                                     QStringLiteral("0")});
        }
        quick->save();
        elements->save();
        // The additions table is only created here, empty, with its fields, so the hand-over in
        // the loop finds it.
        TableFile::openOrCreate(dir.path(), QString::fromLatin1(kAdditionsTable), additionsFields());
        // The building table gets one row, whose last value is the room count.
        TableFile::openOrCreate(dir.path(), QString::fromLatin1(kBuildingTable))
            ->appendRow({QStringLiteral("II"), QStringLiteral("-18"), QStringLiteral("2"), QStringLiteral("x"),
                         QStringLiteral("13,39"), QString::number(kRooms)});
        // The reports read the project from the context, so the folder and client name are set
        // here once.
        zp::core::ctx().projectFolder = dir.path();
        zp::core::ctx().clientName = QStringLiteral("Pop Ion");
    }
    return dir.path();
}

void BM_QuickTotalsAndHandOver(benchmark::State &state)
{
    const QString folder = projectFolder();
    for (auto _ : state) {
        // The table is reopened inside the timed loop, so the open is part of every measurement.
        const auto quick = TableFile::open(folder, QString::fromLatin1(kQuickRoomsTable));
        long double heat = 0;
        // Each room's heat is recomputed from area, height and load, parsed from their
        // comma-decimal text. With the values above, each room gives 2247,75.
        for (int r = 0; r < quick->rowCount(); ++r)
            heat += quickRoomHeat_W(quickVolume_m3(zp::text::parseExtended(quick->value(r, QrArea)),
                                                   zp::text::parseExtended(quick->value(r, QrHeight))),
                                    zp::text::parseExtended(quick->value(r, QrLoad)));
        benchmark::DoNotOptimize(heat);
        // The stored heat column is summed as well, so both the recomputed and the stored totals
        // are timed.
        benchmark::DoNotOptimize(sumOfField(*quick, QrHeat));
        const auto additions = TableFile::open(folder, QString::fromLatin1(kAdditionsTable));
        // Every iteration rewrites the additions table with the rows built from the quick rooms.
        replaceAdditions(*additions, quickAdditionsRows(*quick, false));
    }
}
BENCHMARK(BM_QuickTotalsAndHandOver)->Unit(benchmark::kMillisecond);

void BM_DetailedReportLayout(benchmark::State &state)
{
    // Called only to build the project and set the context that raport1 reads.
    projectFolder();
    for (auto _ : state) {
        const auto pages = raport1().pages();
        benchmark::DoNotOptimize(pages.size());
    }
}
BENCHMARK(BM_DetailedReportLayout)->Unit(benchmark::kMillisecond);

void BM_DetailedReportPdf(benchmark::State &state)
{
    const QString folder = projectFolder();
    // The PDF goes into the temporary project folder and is overwritten each iteration.
    const QString pdf = folder + QStringLiteral("/raport1.pdf");
    for (auto _ : state) {
        const auto pages = raport1().pages();
        // The pages are laid out again each time, so the PDF timing includes the layout.
        zp::report::exportPdf(pdf, raport1().description(), pages);
    }
}
// Fixed at three iterations.
BENCHMARK(BM_DetailedReportPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
