// Sizing a generated 2,000-segment tree and a 500-segment ring with the sizing
// rules (candidate pipe of the design flow from a copper catalogue, losses with the
// largest downstream H carried up), and the ring pressure diagram of 500 segments
// read from its table and drawn.
#include "heating/mfgraficainelara.h"
#include "heating/networktables.h"
#include "heating/pipesizing.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace zp::heating;
using zp::table::TableFile;

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A copper catalogue like the shipped one: 8 diameters x 48 flows.
std::shared_ptr<TableFile> copper()
{
    static std::shared_ptr<TableFile> t;
    if (t)
        return t;
    t = TableFile::create(folder().path(), QStringLiteral("cu.db"),
                          zp::table::alphaFields({{"Diametrul", 20}, {"R", 15}, {"Debit", 15}, {"Viteza", 15},
                                                  {"Pret", 15}, {"Cod", 20}, {"Di", 10}}));
    const double di_mm[] = {10, 13, 16, 20, 26, 32, 39, 51};
    for (double di : di_mm)
        for (int k = 1; k <= 48; ++k) {
            const double q = 15.0 * std::pow(1.15, k);                   // kg/h
            const double v = q / 3600 / 977.85 / (M_PI * di * di / 4e6); // m/s
            const double r = 0.025 / (di / 1000) * 977.85 * v * v / 2;   // Pa/m
            t->appendRow({QStringLiteral("%1x1").arg(di + 2), zp::text::floatToText(r), zp::text::floatToText(q),
                          zp::text::floatToText(v), QStringLiteral("10"), QStringLiteral("CU"), QString::number(di)});
        }
    t->save();
    return t;
}

// Sizes `segments` segments: every fourth is intermediate over the three before it.
void sizeNetwork(benchmark::State &state, int segments, bool ring)
{
    const auto table = copper();
    for (auto _ : state) {
        const PipeCatalogue cat(*table); // read once per sizing run
        QList<double> flow(segments), h(segments);
        for (int s = 0; s < segments; ++s) {
            DownstreamSum down;
            if (!ring && s % 4 == 3)
                for (int k = 1; k <= 3; ++k)
                    down.add(flow[s - k], h[s - k]);
            const double q = down.picks ? down.flow_kg_h : designFlow_kg_h(600 + s % 17 * 100);
            const QList<int> rows = cat.candidates(q);
            if (rows.isEmpty()) {
                flow[s] = q;
                continue;
            }
            const double v = cat.velocity_m_s(rows.first());
            const double r = cat.r_Pa_m(rows.first());
            const SegmentLosses l = segmentLosses({1.5, 2, 0.5}, v, r, 3, ring || !down.picks, down.maxH_Pa);
            flow[s] = q;
            h[s] = l.h_Pa;
        }
        benchmark::DoNotOptimize(h);
    }
}

void BM_SizeTree2000(benchmark::State &state) { sizeNetwork(state, 2000, false); }
BENCHMARK(BM_SizeTree2000)->Unit(benchmark::kMillisecond);

void BM_SizeRing500(benchmark::State &state) { sizeNetwork(state, 500, true); }
BENCHMARK(BM_SizeRing500)->Unit(benchmark::kMillisecond);

void BM_RingDiagram500(benchmark::State &state)
{
    static std::shared_ptr<TableFile> ring;
    if (!ring) {
        ring = openOrCreateTable(folder().path(), kRingTable);
        for (int s = 0; s < 500; ++s)
            for (int k = 0; k < 3; ++k) {
                QStringList v(seg::RingFieldCount);
                v[seg::Nume] = QStringLiteral("S%1 Cupru").arg(s);
                v[seg::TipTronson] = s % 2 ? QStringLiteral("Retur") : QStringLiteral("Tur");
                v[seg::Hpres] = QString::number(1000 + s * 7);
                ring->appendRow(v);
            }
        ring->save();
    }
    for (auto _ : state) {
        const QImage img = drawRingDiagram(ringDiagram(ringSegments(*ring)));
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_RingDiagram500)->Unit(benchmark::kMillisecond);

} // namespace
