// Speed of the plan editor on the main window: opening a 100,000-object drawing into the
// editor and showing it with its object list filled, and moving a selection of 10,000 objects
// with a redraw.
#include "core/context.h"
#include "core/openers.h"
#include "core/mfdesign.h"
#include "platform/cad/drawing.h"
#include "platform/cad/interaction.h"
#include "platform/cad/stream.h"
#include "platform/cad/viewport.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/stringgrid.h"

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace zp::cad;

namespace {

constexpr int ObjectCount = 100000;

// Builds and saves the drawing once per process; later calls return the same temporary file path.
// Seed 7 gives the same 100,000 lines on every run.
QString drawingFile() {
    static const QString file = [] {
        Drawing d;
        QRandomGenerator rng(7);
        std::vector<ObjectPtr> objs;
        objs.reserve(ObjectCount);
        for (int i = 0; i < ObjectCount; ++i) {
            // Each line starts at a random point with both coordinates in [0, 1000) and ends at an
            // offset in [-20, 20) on each axis. Layers cycle 0..7 with the index.
            const QPointF a(rng.bounded(1000.0), rng.bounded(1000.0));
            auto l = std::make_unique<Line>(a, a + QPointF(rng.bounded(40.0) - 20, rng.bounded(40.0) - 20));
            l->setLayer(i % 8);
            objs.push_back(std::move(l));
        }
        d.appendObjects(std::move(objs));
        const QString f = QDir::temp().filePath(QStringLiteral("zp_bench_plan_100k.zdq"));
        saveDrawing(d, f);
        return f;
    }();
    return file;
}

// One main window per process, shown at 1280 x 1024 with one pass of events before first use; it
// is never deleted.
Tmfdesign *window() {
    static Tmfdesign *w = [] {
        zp::core::registerMainWindowForms();
        auto *m = new Tmfdesign;
        m->resize(1280, 1024);
        m->show();
        QApplication::processEvents();
        return m;
    }();
    return w;
}

void openIntoEditor(benchmark::State &state) {
    const QString file = drawingFile();
    Tmfdesign *w = window();
    for (auto _ : state) {
        // The script supplies the drawing file for Load1Click. Repainting both the view and the
        // object grid keeps their drawing inside the timed part.
        zp::DialogScript script;
        script.file(file);
        w->Load1Click();
        w->LocalView->zoomExtent();
        w->LocalView->repaint();
        w->StringGrid1->repaint();
        benchmark::DoNotOptimize(w->objectRows().size());
    }
    // Reported after the loop: the number of rows in the object list after the last load.
    state.counters["rows"] = double(w->objectRows().size());
}

void moveSelection(benchmark::State &state) {
    Tmfdesign *w = window();
    {
        zp::DialogScript script;
        script.file(drawingFile());
        w->Load1Click();
    }
    w->LocalView->zoomExtent();
    w->LocalView->repaint();
    QList<ObjectId> ids;
    // The moved ids are 0, 10, 20, ..., 99,990, which makes 10,000 ids in steps of 10.
    for (ObjectId id = 0; id < 10000; ++id)
        ids << id * 10;
    double dx = 1;
    // dx flips sign each time, so the selection moves 1 unit right, then 1 unit back, and never
    // drifts.
    for (auto _ : state) {
        w->LocalPrg->moveObjects(ids);
        w->LocalPrg->sendPoint(QPointF(0, 0));
        w->LocalPrg->sendPoint(QPointF(dx, 0));
        w->LocalView->repaint();
        dx = -dx;
    }
}

} // namespace

BENCHMARK(openIntoEditor)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(moveSelection)->Unit(benchmark::kMillisecond)->MinTime(2.0);
