// The network design hub over a generated 500-room project (room table refilled
// and listed at each activation), and a radiator search through a generated
// 5,000-row catalogue.
#include "core/context.h"
#include "heating/mfproiectare.h"
#include "heating/networktables.h"
#include "heating/radiatorchoice.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/layouts.h"
#include "platform/table/tablefile.h"
#include "thermal/totalstables.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zp::heating;
using zp::table::TableFile;

namespace {

// Built once per process. It holds 500 rooms, Camera 1 to Camera 500, whose totals cycle as 800 +
// (r % 37)·50, from 800 to 2600; for example, r = 40 gives 950.
QString projectFolder500()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        const auto t = TableFile::create(dir.path(), QString::fromLatin1(zp::thermal::kAdditionsTable),
                                         zp::thermal::additionsFields());
        for (int r = 0; r < 500; ++r) {
            QStringList v(zp::thermal::AdditionsFieldCount);
            v[zp::thermal::AddRoom] = QStringLiteral("Camera %1").arg(r + 1);
            v[zp::thermal::AddTotal] = QString::number(800 + r % 37 * 50);
            t->appendRow(v);
        }
        t->save();
    }
    return dir.path();
}

void BM_HubActivation500Rooms(benchmark::State &state)
{
    zp::core::ctx().projectFolder = projectFolder500();
    Tmfproiectare *hub = mfproiectare();
    for (auto _ : state) {
        // Each activation refills and lists the room table, and reading one cell deep in the grid
        // keeps that work observable.
        hub->FormActivate();
        benchmark::DoNotOptimize(hub->StringGrid1->cell(0, 500));
    }
}
BENCHMARK(BM_HubActivation500Rooms)->Unit(benchmark::kMillisecond);

void BM_RadiatorSearch5000(benchmark::State &state)
{
    // Nothing guards this setup, so each run deletes cat.db and writes 5,000 fresh rows before
    // timing. Three numeric columns cycle with periods 27, 7 and 311. For example, r = 100 gives
    // 2300, 500 and 1200.
    static QTemporaryDir dir;
    const QString name = QStringLiteral("cat.db");
    if (TableFile::exists(dir.path(), name))
        QFile::remove(TableFile::resolvedPath(dir.path(), name));
    const auto t = TableFile::create(dir.path(), name,
                                     zp::table::layoutOf(QString::fromLatin1(kRadiatorCatalogue)).fields);
    for (int r = 0; r < 5000; ++r)
        t->appendRow({QStringLiteral("Panou"), QStringLiteral("22"), QString::number(400 + r % 27 * 100),
                      QString::number(300 + r % 7 * 100), QString::number(200 + r % 311 * 10), QStringLiteral("2,5"),
                      QStringLiteral("1/2\""), QStringLiteral("100"), QStringLiteral("P%1").arg(r),
                      QStringLiteral("1,33")});
    t->save();
    // The search criteria are built once from texts, outside the loop. Each iteration runs the
    // search and formats a candidate line for every matched row.
    const RadiatorSearch search =
        searchFromTexts(QStringLiteral("1500"), QStringLiteral("600"), QStringLiteral("1800"), false);
    for (auto _ : state) {
        const QList<int> rows = searchRadiators(*t, search);
        QList<QStringList> lines;
        lines.reserve(rows.size());
        for (int r : rows)
            lines.append(candidateLine(*t, r));
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_RadiatorSearch5000)->Unit(benchmark::kMillisecond);

} // namespace
