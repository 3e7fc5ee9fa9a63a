// Opening the localities picker and the material catalogue of the layer
// calculator on generated catalogues, and filtering them as the designer
// types or chooses a family: one filter per keystroke over every row.

#include "core/context.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/form.h"
#include "platform/table/tablefile.h"
#include "thermal/materialpanel.h"
#include "thermal/mfclima.h"
#include "thermal/mfpereteexterior.h"

#include <QComboBox>
#include <QDir>

#include <benchmark/benchmark.h>

using zp::table::TableFile;

namespace {

const QStringList kFamilies = {"Betoane", "Metale", "Lemn si produse din lemn", "Polimeri si spume de polimeri",
                               "Mortare si tencuieli din mortar", "Pamanturi", "Materiale in suluri"};

void generateLocalities(int rows)
{
    const QString folder = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    QDir().mkpath(folder);
    if (TableFile::exists(folder, "temperaturi.db"))
        QFile::remove(TableFile::resolvedPath(folder, "temperaturi.db"));
    const auto t = TableFile::openOrCreate(folder, "temperaturi.db");
    for (int i = 0; i < rows; ++i)
        t->appendRow({QStringLiteral("Localitatea %1").arg(i), QString::number(-12 - 3 * (i % 5)),
                      QString::number(1 + i % 5)});
    t->save();
}

void generateMaterials(int rows)
{
    const QString folder = zp::desktop::catalogFolder();
    QDir().mkpath(folder);
    if (TableFile::exists(folder, "materiale.dbf"))
        QFile::remove(TableFile::resolvedPath(folder, "materiale.dbf"));
    const auto t = TableFile::openOrCreate(folder, "materiale.dbf");
    for (int i = 0; i < rows; ++i)
        t->appendRow({kFamilies[i % kFamilies.size()], QStringLiteral("Material %1").arg(i),
                      QString::number(500 + i % 2000), QStringLiteral("0,%1").arg(10 + i % 80),
                      QStringLiteral("%1,5").arg(1 + i % 20)});
    t->save();
}

void setUp(int localities, int materials)
{
    zp::FormRegistry::destroyAll();
    generateLocalities(localities);
    generateMaterials(materials);
    const QString project = QDir(zp::desktop::dataRoot()).filePath("rerovi/plenora/Bench");
    QDir().mkpath(project);
    zp::core::ctx().projectFolder = project;
}

void openLocalities(benchmark::State &state)
{
    setUp(int(state.range(0)), 10);
    for (auto _ : state) {
        zp::FormRegistry::destroyAll();
        mfclima()->FormActivate();
        benchmark::DoNotOptimize(mfclima()->zebdbgrid1->count());
    }
}

void openCalculator(benchmark::State &state)
{
    setUp(10, int(state.range(0)));
    for (auto _ : state) {
        zp::FormRegistry::destroyAll();
        mfpereteexterior()->FormActivate();
        benchmark::DoNotOptimize(mfpereteexterior()->DBGrid2->count());
    }
}

// One keystroke: the rows whose name holds the typed text, shown in the grid.
void typeIntoGrid(benchmark::State &state, zp::DBGrid *grid, const QString &field)
{
    const QString word = QStringLiteral("Material 12");
    int keystroke = 0;
    for (auto _ : state) {
        const QString typed = word.left(1 + keystroke++ % word.size());
        grid->setFilter([&](const TableFile &t, int r) {
            return t.value(r, field).contains(typed, Qt::CaseInsensitive);
        });
        benchmark::DoNotOptimize(grid->count());
    }
}

void filterMaterialsAsTyped(benchmark::State &state)
{
    setUp(10, int(state.range(0)));
    Tmfpereteexterior *c = mfpereteexterior();
    c->FormActivate();
    typeIntoGrid(state, c->DBGrid2, "MATERIALUL");
}

void filterLocalitiesAsTyped(benchmark::State &state)
{
    setUp(int(state.range(0)), 10);
    mfclima()->FormActivate();
    typeIntoGrid(state, mfclima()->zebdbgrid1, "Localitatea");
}

void chooseFamily(benchmark::State &state)
{
    setUp(10, int(state.range(0)));
    Tmfpereteexterior *c = mfpereteexterior();
    c->FormActivate();
    int i = 0;
    for (auto _ : state) {
        c->ComboBox3->setCurrentText(kFamilies[i++ % kFamilies.size()]);
        benchmark::DoNotOptimize(c->DBGrid2->count());
    }
}

} // namespace

BENCHMARK(openLocalities)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(openCalculator)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(filterLocalitiesAsTyped)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(filterMaterialsAsTyped)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(chooseFamily)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond);
