// The project register's deadline search with the list report laid out over a register
// of 5,000 clients, the take-over of a project with 5,000 element rows, and one access-code check.
#include "core/accesscodes.h"
#include "core/coretables.h"
#include "core/mfgestiune.h"
#include "core/raportlistacompleta.h"
#include "core/takeover.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/table/tablefile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using zp::table::TableFile;

// Deletes proiecte.dbf from the program folder before openRegister, then fills the register with
// 5,000 clients. The block ends, and its table handles go with it, before the form is opened.
static void BM_RegisterByDeadlineAndList(benchmark::State &state) {
    const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    QFile::remove(program + QStringLiteral("/proiecte.dbf"));
    {
        auto reg = zp::core::openRegister(program);
        zp::table::Batch batch(reg);
        // Deadlines cycle with the index: day 1 + i % 28, month 1 + i % 12, year 2001 + i % 6. For
        // i = 30 that gives 3.7.2001. Odd rows get "DA" and even rows "NU".
        for (int i = 0; i < 5000; ++i)
            reg->appendRow({QStringLiteral("Nume%1").arg(i), QStringLiteral("Prenume%1").arg(i),
                            QStringLiteral("Str. Lunga %1, Brasov").arg(i), QStringLiteral("0722%1").arg(i),
                            QStringLiteral("Ing. Popescu"), QString::number(1 + i % 28), QString::number(1 + i % 12),
                            QString::number(2001 + i % 6), i % 2 ? QStringLiteral("DA") : QStringLiteral("NU"),
                            QStringLiteral("01.02.2005"), QStringLiteral("Amanuntit")});
        reg->save();
        // Committed only after save, once all 5,000 appends are done.
        batch.commit();
    }
    Tmfgestiune *f = mfgestiune();
    for (auto _ : state) {
        // A new script is made each iteration, holding the texts 2005, 3 and 15, in that order,
        // for the search run by DupaData1Click.
        zp::DialogScript script;
        script.text(QStringLiteral("2005")).text(QStringLiteral("3")).text(QStringLiteral("15"));
        f->FormActivate();
        f->DupaData1Click();
        // The complete-list report over every client (ListChoice::All) is also laid out inside the
        // timed loop.
        const auto pages = zp::report::layoutReport(
            zp::core::Traportlistacompleta::description(program, zp::core::ListChoice::All),
            zp::core::Traportlistacompleta::data(zp::core::ListChoice::All));
        benchmark::DoNotOptimize(pages.size());
    }
    // Destroys the registered forms, including the mfgestiune form, after timing ends.
    zp::FormRegistry::destroyAll();
}
BENCHMARK(BM_RegisterByDeadlineAndList)->Unit(benchmark::kMillisecond);

static void BM_TakeOver5000Elements(benchmark::State &state) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Alfa Beta"));
    zp::core::createProjectTables(source);
    {
        auto el = TableFile::open(source, QStringLiteral("datecalcul.dbf"));
        zp::table::Batch batch(el);
        // Rows come in groups of 20 per room: the number is 1 + i / 20 and the name uses i / 20.
        // So i = 0..19 are room 1, "Camera 0", and i = 4999 is room 250, "Camera 249".
        for (int i = 0; i < 5000; ++i)
            el->appendRow({QString::number(1 + i / 20), QStringLiteral("Camera %1").arg(i / 20),
                           QStringLiteral("Perete exterior"), QStringLiteral("N"), QStringLiteral("4,5"),
                           QStringLiteral("2,8"), QStringLiteral("12,6"), QStringLiteral("0"), QStringLiteral("12,6"),
                           QStringLiteral("1,25"), QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("35"),
                           QStringLiteral("352,8"), QStringLiteral("Amanuntit"), QStringLiteral("0")});
        el->save();
        batch.commit();
        auto steps = TableFile::open(source, QStringLiteral("fluxulpr.db"));
        for (int i = 0; i < 30; ++i)
            steps->appendRow({QStringLiteral("Pasul %1").arg(i)});
        steps->save();
    }
    int n = 0;
    for (auto _ : state) {
        // Making the destination is not timed. The counter gives each iteration its own folder
        // ("Gama Delta 0", "Gama Delta 1" and so on), so each take-over goes into freshly created
        // tables.
        state.PauseTiming();
        const QString dest = dir.filePath(QStringLiteral("Gama Delta %1").arg(n++));
        zp::core::createProjectTables(dest);
        state.ResumeTiming();
        const auto r = zp::core::takeOverProject(source, dest);
        benchmark::DoNotOptimize(r.copied.size());
    }
}
BENCHMARK(BM_TakeOver5000Elements)->Unit(benchmark::kMillisecond);

// One check of an entry against a hashed access code at the interactive limits.
static void BM_AccessCodeCheck(benchmark::State &state) {
    // The hash is computed once, outside the loop, so only matches is timed. The entry equals the
    // code, so every check is a match.
    const QString hash = zp::core::access::hashCode(QStringLiteral("Termo2024"));
    for (auto _ : state)
        benchmark::DoNotOptimize(zp::core::access::matches(hash, QStringLiteral("Termo2024")));
}
BENCHMARK(BM_AccessCodeCheck)->Unit(benchmark::kMillisecond);
