// The power a project's parts list covers with infrared heaters: a parts list
// of 5,000 rows (one in five a catalogue heater) against a catalogue of 500
// heaters, as the offer rebuilds it at activation, after a pick and after a delete.
#include "radiant_floor/heateroffer.h"

#include <benchmark/benchmark.h>

using namespace zp::radiant;

namespace {

void BM_CoveredPower(benchmark::State &state)
{
    QList<CatalogueHeater> catalogue;
    for (int i = 0; i < 500; ++i)
        catalogue.append({QStringLiteral("Generic"), QStringLiteral("Panou ceramic %1").arg(i),
                          QStringLiteral("RC-%1").arg(i), QString::number(5 + i % 36)});
    QList<PartsRow> parts;
    for (int i = 0; i < 5000; ++i) {
        if (i % 5 == 0)
            parts.append({QStringLiteral("Generic"), QStringLiteral("Panou ceramic %1").arg(i % 500),
                          QStringLiteral("RC-%1").arg(i % 500), QString::number(1 + i % 4)});
        else
            parts.append({QStringLiteral("Calorifer otel 22 de %1 W").arg(800 + i % 900), QStringLiteral("22"),
                          QStringLiteral("CAL-%1").arg(i), QStringLiteral("1")});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(coveredPower_kW(parts, catalogue));
}
BENCHMARK(BM_CoveredPower)->Unit(benchmark::kMillisecond);

} // namespace
