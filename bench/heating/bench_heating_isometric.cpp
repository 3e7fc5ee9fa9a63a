// The isometric sketch of a generated tree of 300 radiators in 30 columns (built
// and painted), and one live-search keystroke of the direct offer over a
// generated 5,000-row catalogue (search and grid refill).
#include "core/context.h"
#include "heating/equipment.h"
#include "heating/isometric.h"
#include "heating/mfofertadirectafaraproiectare.h"
#include "heating/networktables.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/table/layouts.h"
#include "platform/table/tablefile.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zp::heating;
using zp::table::TableFile;

namespace {

// Built once per process. Segment r goes to column r % 30 + 1, so each of the 30 columns holds 10
// radiators, and the radiator length cycles from 400 to 1300. For example, r = 37 gives column 8,
// T38 and Panou 22 600x1100.
QString treeProject()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        const auto t = openOrCreateTable(dir.path(), kTreeTable);
        for (int r = 0; r < 300; ++r) {
            QStringList v(seg::FieldCount);
            v[seg::Coloana] = QString::number(r % 30 + 1);
            v[seg::Nume] = QStringLiteral("T%1").arg(r + 1);
            v[seg::TipTronson] = QStringLiteral("Final");
            v[seg::Lungime] = QStringLiteral("2,5");
            v[seg::Diametrul] = QStringLiteral("1/2");
            v[seg::Calorifer] = QStringLiteral("Panou 22 600x%1").arg(400 + r % 10 * 100);
            t->appendRow(v);
        }
        t->save();
    }
    return dir.path();
}

void BM_Sketch300Radiators(benchmark::State &state)
{
    const QString folder = treeProject();
    for (auto _ : state) {
        // Each iteration builds the sketch from the tables on disk at 1200x800 and paints it, so
        // both the building and the painting are measured.
        const Sketch s = sketchOfProject(folder, 1200, 800);
        benchmark::DoNotOptimize(paintSketch(s).constBits());
    }
}
BENCHMARK(BM_Sketch300Radiators)->Unit(benchmark::kMillisecond);

// Nothing guards this setup, so every run of the benchmark deletes and rewrites the 5,000-row
// catalogue before timing. The root variable is set before the catalogue folder is requested.
void BM_OfferSearchKeystroke5000(benchmark::State &state)
{
    static QTemporaryDir root;
    qputenv("ZANTREL_ROOT", root.path().toUtf8());
    const QString folder = zp::desktop::catalogFolder();
    QDir().mkpath(folder);
    const QString name = QString::fromLatin1(kTapCatalogue);
    if (TableFile::exists(folder, name))
        QFile::remove(TableFile::resolvedPath(folder, name));
    const auto t = TableFile::create(folder, name, zp::table::layoutOf(name).fields);
    const char *brands[] = {"Acvaris", "Granitex", "Lunora", "Vadera", "grund"};
    // Row r takes brand r % 5 followed by its number, for example row 7 is Lunora 7. The price
    // cycles from 100 to 399, and the code is BT followed by the row number.
    for (int r = 0; r < 5000; ++r)
        t->appendRow({QStringLiteral("%1 %2").arg(QString::fromLatin1(brands[r % 5])).arg(r),
                      QStringLiteral("Baterie"), QStringLiteral("monocomanda"), QStringLiteral("1/2"),
                      QString::number(100 + r % 300), QStringLiteral("BT%1").arg(r)});
    t->save();
    static QTemporaryDir project;
    zp::core::ctx().projectFolder = project.path();
    Tmfofertadirectafaraproiectare *f = mfofertadirectafaraproiectare();
    // The category is chosen once, outside the loop, so each iteration measures only the search
    // for the typed text and the grid refill.
    f->chooseCategory(OfferKind::Taps);
    int k = 0;
    for (auto _ : state) {
        // The text alternates between "g" and "gr" so that every setText is a real change. The
        // measured search is whatever the form runs in response to that text change, with no
        // separate call.
        f->Edit1->setText(k++ % 2 ? QStringLiteral("g") : QStringLiteral("gr"));
        benchmark::DoNotOptimize(f->zebdbgrid1->count());
    }
}
BENCHMARK(BM_OfferSearchKeystroke5000)->Unit(benchmark::kMillisecond);

} // namespace
