// Start-up of Zantrel_Plenora to the first paint of its main window, in process, with a
// register of 2,000 clients in the program folder; and the register window opened over it.
#include "core/coretables.h"
#include "core/openers.h"
#include "core/mfdesign.h"
#include "core/mfinitializare.h"
#include "core/startup.h"
#include "platform/desktop/folders.h"
#include "platform/forms/form.h"

#include "bench/paintwait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Tops the register up to the given count and never trims it. With 2,000 or more rows it returns
// at once; with, say, 1,500 rows it appends rows 1,500 to 1,999. This is why both benchmarks can
// call it.
void generateRegister(int clients) {
    const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    auto t = zp::core::openRegister(program);
    if (t->rowCount() >= clients)
        return;
    zp::table::Batch batch(t);
    for (int i = t->rowCount(); i < clients; ++i)
        t->appendRow({QStringLiteral("Nume%1").arg(i), QStringLiteral("Prenume%1").arg(i),
                      QStringLiteral("Strada %1, nr. %2").arg(i % 97).arg(i % 13), QStringLiteral("07%1").arg(i, 8, 10, QLatin1Char('0')),
                      QStringLiteral("Ing. Popescu"), QString::number(1 + i % 28), QString::number(1 + i % 12),
                      QStringLiteral("2006"), QStringLiteral("NU"), QStringLiteral("01.02.2006"),
                      i % 3 ? QStringLiteral("Amanuntit") : QStringLiteral("Rapid")});
    t->save();
    batch.commit();
}

void BM_StartToFirstPaint(benchmark::State &state) {
    generateRegister(2000);
    for (auto _ : state) {
        // A non-empty message from prepareProgram is passed to SkipWithError.
        const QString error = zp::core::prepareProgram();
        if (!error.isEmpty())
            state.SkipWithError(error.toUtf8().constData());
        zp::core::registerMainWindowForms();
        Tmfdesign *w = zp::core::createMainWindow();
        w->showMaximized();
        // Timing runs until waitForPaint returns for the central widget.
        zpbench::waitForPaint(w->centralWidget());
        // Tear-down, and the pass of events after it, are kept out of the timed part, so the next
        // start is timed on its own.
        state.PauseTiming();
        delete w;
        zp::FormRegistry::destroyAll();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
// A fixed 20 iterations rather than a count chosen by the library.
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RegisterWindowWith2000Clients(benchmark::State &state) {
    generateRegister(2000);
    zp::core::registerMainWindowForms();
    // The main window is created once, outside the loop, so only opening the register window and
    // painting its grid are timed.
    Tmfdesign *w = zp::core::createMainWindow();
    w->show();
    for (auto _ : state) {
        Tmfinitializare *f = mfinitializare();
        f->show();
        f->FormActivate();
        zpbench::waitForPaint(f->zebdbgrid1);
        state.PauseTiming();
        zp::FormRegistry::destroyAll();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    delete w;
}
BENCHMARK(BM_RegisterWindowWith2000Clients)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
