// Start-up of rerovi to the first paint of its start window, in process, with a register
// of 2,000 clients: the edition, the seeded folders, the splash, the start window and its
// activation (both tables read).
#include "core/context.h"
#include "core/coretables.h"
#include "platform/desktop/folders.h"
#include "platform/forms/form.h"
#include "platform/table/tablefile.h"
#include "rerovi/mfinitializare.h"
#include "rerovi/startup.h"

#include "bench/paintwait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

// Tops the register up to at least clients rows. It returns early if there are already enough, so
// repeated runs do not grow the file; otherwise it appends from the current count, so 1,200
// existing rows get 800 more, numbered 1200 to 1999.
void generateRegister(int clients) {
    // prepareProgram runs before the register folder is looked up and the table opened.
    rerovi::prepareProgram();
    const QString folder = zp::core::registerFolder();
    auto t = zp::table::TableFile::open(folder, QString::fromLatin1(zp::core::kRegisterTable));
    if (t->rowCount() >= clients)
        return;
    zp::table::Batch batch(t);
    for (int i = t->rowCount(); i < clients; ++i)
        t->appendRow({QStringLiteral("Nume%1").arg(i), QStringLiteral("Prenume%1").arg(i),
                      QStringLiteral("Strada %1, nr. %2").arg(i % 97).arg(i % 13), QStringLiteral("0721000000"),
                      QStringLiteral("Ing. Popescu"), QString::number(1 + i % 28), QString::number(1 + i % 12),
                      QStringLiteral("2006"), QStringLiteral("NU"), QString(), QString()});
    t->save();
    batch.commit();
}

void BM_StartToStartWindow(benchmark::State &state) {
    generateRegister(2000);
    for (auto _ : state) {
        rerovi::prepareProgram();
        QWidget *splash = rerovi::showSplash();
        QCoreApplication::processEvents();
        rerovi::Tmfinitializare *w = rerovi::createStartWindow();
        delete splash;
        w->showModeless();
        w->FormActivate();
        // The timing stops at the first paint of MaskEdit1, not merely when the window is shown.
        zpbench::waitForPaint(w->MaskEdit1);
        // Tearing down the forms is not timed, so each iteration starts again from no forms.
        state.PauseTiming();
        zp::FormRegistry::destroyAll();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
// The count is fixed at 20 iterations, each one a full start-up.
BENCHMARK(BM_StartToStartWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
