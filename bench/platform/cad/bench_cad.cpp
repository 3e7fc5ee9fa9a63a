// Speed of the CAD engine on 100,000 entities: DXF import, drawing stream save
// and load, and a full redraw at 1280 × 1024 into an image.

#include "platform/cad/drawing.h"
#include "platform/cad/dxf.h"
#include "platform/cad/render.h"
#include "platform/cad/stream.h"

#include <QDir>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace zp::cad;

namespace {

constexpr int EntityCount = 100000;

// Lines scattered over (0, 0)-(1000, 1000), each up to 50 units long, on 8 layers.
void fillLines(Drawing& d)
{
    QRandomGenerator rng(42);
    std::vector<ObjectPtr> objs;
    objs.reserve(EntityCount);
    for (int i = 0; i < EntityCount; ++i) {
        const QPointF a(rng.bounded(1000.0), rng.bounded(1000.0));
        const QPointF b = a + QPointF(rng.bounded(100.0) - 50, rng.bounded(100.0) - 50);
        auto l = std::make_unique<Line>(a, b);
        l->setLayer(i % 8);
        objs.push_back(std::move(l));
    }
    d.appendObjects(std::move(objs));
}

Drawing& sample()
{
    static Drawing d;
    if (d.objectCount() == 0)
        fillLines(d);
    return d;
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

void streamSave(benchmark::State& state)
{
    const QString file = path(QStringLiteral("100k.zdq"));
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

void redraw(benchmark::State& state, QRectF window)
{
    QImage img(1280, 1024, QImage::Format_ARGB32_Premultiplied);
    const ViewMapping m(window, img.size(), 1.0);
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter p(&img);
        renderDrawing(p, sample(), m);
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}

void redrawWhole(benchmark::State& state) { redraw(state, QRectF(0, 0, 1000, 1000)); }
void redrawZoomed(benchmark::State& state) { redraw(state, QRectF(400, 400, 100, 100)); }

} // namespace

BENCHMARK(dxfImport)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(streamSave)->Unit(benchmark::kMillisecond);
BENCHMARK(streamLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(redrawWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(redrawZoomed)->Unit(benchmark::kMillisecond);
