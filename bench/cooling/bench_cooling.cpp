// "Calcul Final" and the layout of both cooling-load reports on a room with
// 300 elements, 300 motors and 300 lamp rows.

#include "cooling/coolingreports.h"
#include "cooling/mfaporturidecaldura.h"
#include "core/context.h"
#include "platform/desktop/folders.h"
#include "platform/table/tablefile.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <benchmark/benchmark.h>

using zp::table::TableFile;

namespace {

// Row count for each of the three seeded tables: 300 elements, 300 motors and 300 lamps.
constexpr int kRows = 300;

// Seeds the project and builds the form only on the first call, through the static initializer.
// Every later call, from any of the three benchmarks, returns that same form, which is never
// deleted.
Tmfaporturidecaldura *roomWith300Rows()
{
    static Tmfaporturidecaldura *form = [] {
        zp::desktop::seedProgramFolder(zp::desktop::Program::Plenora);
        const QString project = QDir(zp::desktop::dataRoot()).filePath("rerovi/plenora/Bench");
        QDir().mkpath(project);
        // The context's project folder points at the seeded folder before any table is opened and
        // before the form is constructed at the end.
        zp::core::ctx().projectFolder = project;
        const auto elements = TableFile::openOrCreate(project, "constclim.db");
        const auto motors = TableFile::openOrCreate(project, "motoareelectrice.db");
        const auto lamps = TableFile::openOrCreate(project, "lampielectrice.db");
        // Only the name changes with the index (for i = 7: "Perete 7", "Motor 7", "Lampa 7").
        // Every other field is the same string on each row, written with decimal commas.
        for (int i = 0; i < kRows; ++i) {
            elements->appendRow({QStringLiteral("Perete %1").arg(i), "S", "2", "12", "2,5", "0,4", "0,05", "17,5",
                                 "269,04", "Perete exterior"});
            motors->appendRow({QStringLiteral("Motor %1").arg(i), "2", "1,5", "0,8", "246,00"});
            lamps->appendRow({QStringLiteral("Lampa %1").arg(i), "10", "36", "8"});
        }
        elements->save();
        motors->save();
        lamps->save();
        // The form is constructed only after all three tables have been saved.
        return new Tmfaporturidecaldura;
    }();
    return form;
}

void finalSum(benchmark::State &state)
{
    Tmfaporturidecaldura *f = roomWith300Rows();
    for (auto _ : state) {
        f->BitBtn3->click();
        // Reading Label116's text after each click keeps the click's work from being optimized
        // away.
        benchmark::DoNotOptimize(f->Label116->text());
    }
}

void internalGainsReport(benchmark::State &state)
{
    Tmfaporturidecaldura *f = roomWith300Rows();
    for (auto _ : state) {
        const auto r = zp::cooling::internalGainsReport(*f);
        // Both building the report and laying it out fall inside the timed loop; only the size of
        // the layout is kept.
        benchmark::DoNotOptimize(zp::report::layoutReport(r.description, r.data).size());
    }
}

void outdoorGainsReport(benchmark::State &state)
{
    Tmfaporturidecaldura *f = roomWith300Rows();
    for (auto _ : state) {
        const auto r = zp::cooling::outdoorGainsReport(*f);
        benchmark::DoNotOptimize(zp::report::layoutReport(r.description, r.data).size());
    }
}

} // namespace

BENCHMARK(finalSum)->Unit(benchmark::kMillisecond);
BENCHMARK(internalGainsReport)->Unit(benchmark::kMillisecond);
BENCHMARK(outdoorGainsReport)->Unit(benchmark::kMillisecond);
