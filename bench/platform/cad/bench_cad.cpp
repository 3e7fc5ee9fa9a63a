// Speed of the CAD engine on a realistic plan of 100,000 objects (lines,
// lightweight polylines, arcs, circles, single- and multi-line texts, block
// inserts, solid and pattern hatches on 20 layers): DXF import and export,
// drawing stream save and load, a full redraw at 1280 × 1024 into an image
// beside the floor (the same drawing painted straight with QPainter), a
// zoomed redraw, and a redraw of 20,000 objects of each kind alone.
// Whole-process and first-call figures of the same plan come from cad_once.

#include "platform/cad/drawing.h"
#include "platform/cad/dxf.h"
#include "platform/cad/render.h"
#include "platform/cad/stream.h"
#include "platform/cad/vectorfont.h"
#include "tests/platform/cad/realisticdrawing.h"
#include "bench/platform/cad/plainpainter.h"

#include <QDir>
#include <benchmark/benchmark.h>

using namespace zp::cad;

namespace {

constexpr int EntityCount = 100000;
constexpr int KindCount = 20000;

void ensureFont()
{
    static const bool done = [] {
        registerFont(0, systemHersheyFontPath());
        return true;
    }();
    (void)done;
}

Drawing& sample()
{
    ensureFont();
    static Drawing d;
    if (d.objectCount() == 0)
        testing::fillRealisticPlan(d, EntityCount);
    return d;
}

Drawing& kindSample(int kind)
{
    ensureFont();
    static Drawing d[testing::PlanKinds];
    if (d[kind].objectCount() == 0)
        testing::fillRealisticPlan(d[kind], KindCount, 7, kind);
    return d[kind];
}

QString path(const QString& name) { return QDir::temp().filePath(QStringLiteral("zp_bench_cad_") + name); }

void dxfImport(benchmark::State& state)
{
    const QString file = path(QStringLiteral("100k.dxf"));
    exportDxf(sample(), file);
    for (auto _ : state) {
        Drawing d;
        importDxf(d, file);
        benchmark::DoNotOptimize(d.objectCount());
    }
}

void dxfExport(benchmark::State& state)
{
    const QString file = path(QStringLiteral("100k_out.dxf"));
    sample();
    for (auto _ : state)
        exportDxf(sample(), file);
}

void streamSave(benchmark::State& state)
{
    const QString file = path(QStringLiteral("100k.zdq"));
    sample();
    for (auto _ : state)
        saveDrawing(sample(), file);
}

void streamLoad(benchmark::State& state)
{
    const QString file = path(QStringLiteral("100k.zdq"));
    saveDrawing(sample(), file);
    for (auto _ : state) {
        Drawing d;
        loadDrawing(d, file);
        benchmark::DoNotOptimize(d.objectCount());
    }
}

void redraw(benchmark::State& state, const Drawing& d, QRectF window)
{
    QImage img(1280, 1024, QImage::Format_ARGB32_Premultiplied);
    const ViewMapping m(window, img.size(), 1.0);
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter p(&img);
        renderDrawing(p, d, m);
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}

void redrawWhole(benchmark::State& state) { redraw(state, sample(), QRectF(0, 0, 1000, 1000)); }
// The floor: the same plan straight with QPainter.
void redrawWholePlainQPainter(benchmark::State& state)
{
    QImage img(1280, 1024, QImage::Format_ARGB32_Premultiplied);
    const ViewMapping m(QRectF(0, 0, 1000, 1000), img.size(), 1.0);
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter p(&img);
        bench::paintPlain(p, sample(), m);
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}
void redrawZoomed(benchmark::State& state) { redraw(state, sample(), QRectF(400, 400, 100, 100)); }
// 0 lines, 1 polylines, 2 arcs, 3 circles, 4 texts, 5 multi-line texts,
// 6 block inserts, 7 solid hatches, 8 pattern hatches.
void redrawKind(benchmark::State& state)
{
    redraw(state, kindSample(int(state.range(0))), QRectF(0, 0, 1000, 1000));
}

} // namespace

BENCHMARK(dxfImport)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(dxfExport)->Unit(benchmark::kMillisecond);
BENCHMARK(streamSave)->Unit(benchmark::kMillisecond);
BENCHMARK(streamLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(redrawWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(redrawWholePlainQPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(redrawZoomed)->Unit(benchmark::kMillisecond);
BENCHMARK(redrawKind)->DenseRange(0, testing::PlanKinds - 1)->Unit(benchmark::kMillisecond);
