// Room totals of a generated project of 500, 2,000 or 10,000 rooms of 10
// elements (the benchmark's argument), as the designer acts: the additions of
// one room through its forms to its stored row in tbadaosuri.dbf, the
// accessories form's activation over all rooms (flows per column, vessels,
// boiler, fuels, rezultat.dbf) and the project's reports laid out.
#include "bench/thermal/totalsproject.h"
#include "core/context.h"
#include "platform/forms/dialogs.h"
#include "thermal/mfaccesorii.h"

#include <QApplication>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include <benchmark/benchmark.h>

using namespace zp::thermal;

namespace {

// One project folder per size, made on first use.
QString projectFolder(int rooms)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> dirs;
    auto &slot = dirs[rooms];
    if (!slot) {
        slot = std::make_unique<QTemporaryDir>();
        zpbench::makeProject(slot->path(), rooms);
    }
    return slot->path();
}

void perRoom(benchmark::State &state)
{
    state.counters["seconds_per_room"] = benchmark::Counter(
        double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The additions of one room as the designer computes them (see
// additionsOfOneRoom). The room changes every iteration.
void BM_AdditionsOfOneRoom(benchmark::State &state)
{
    const int rooms = int(state.range(0));
    const QString folder = projectFolder(rooms);
    zpbench::storeAdditionsOfAllRooms(folder);
    zp::core::resetContext();
    zp::FormRegistry::destroyAll();
    zp::core::ctx().projectFolder = folder;
    zp::DialogScript messages; // a message would wait for an answer
    int room = 0;
    for (auto _ : state)
        zpbench::additionsOfOneRoom(QStringLiteral("Camera %1").arg(1 + (room++ * 7919) % rooms));
    state.counters["messages"] = double(messages.shown().size());
}
BENCHMARK(BM_AdditionsOfOneRoom)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The project's reports laid out (see layOutProjectReports).
void BM_ProjectReports(benchmark::State &state)
{
    const QString folder = projectFolder(int(state.range(0)));
    zpbench::storeAdditionsOfAllRooms(folder);
    zp::core::ctx().projectFolder = folder;
    zp::core::ctx().part<HotWaterHandover>().hotWaterFlow = 204;
    zp::DialogScript noMessages;
    mfaccesorii()->FormActivate(); // writes rezultat.dbf, which the final report reads
    size_t pages = 0;
    for (auto _ : state)
        pages = zpbench::layOutProjectReports();
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_ProjectReports)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_AccessoriesOfRooms(benchmark::State &state)
{
    const QString folder = projectFolder(int(state.range(0)));
    zpbench::storeAdditionsOfAllRooms(folder);
    zp::core::ctx().projectFolder = folder;
    zp::core::ctx().part<HotWaterHandover>().hotWaterFlow = 204;
    zp::DialogScript noMessages; // a message would wait for an answer
    Tmfaccesorii *form = mfaccesorii();
    for (auto _ : state)
        form->FormActivate();
    perRoom(state);
}
BENCHMARK(BM_AccessoriesOfRooms)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
