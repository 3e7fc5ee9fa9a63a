// The periodic-works window over a register of 20,000 works, warm: the dynamic
// selection as the user types (list, right-hand grid and repaint), and the due
// list. Opening the window and the first keystroke in a fresh process are
// periodic_once's figures.
#include "periodic/mfprincipal.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/tablefile.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace periodic;

namespace {

constexpr int workCount = 20000;

QString registerFolder()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        auto table = zp::table::TableFile::create(dir.path(), QStringLiteral("tabel.kvr"), [] {
            zp::table::Fields fields;
            for (const auto& f : registerLayout())
                fields.push_back({QString::fromLatin1(f.name), f.width});
            return fields;
        }());
        for (int i = 0; i < workCount; ++i) {
            const QDate done = QDate(2020, 1, 1).addDays(i % 2000);
            table->appendRow({QStringLiteral("Client%1 Popescu").arg(i), QStringLiteral("Str. Teilor %1, Iasi").arg(i % 300),
                              QStringLiteral("0232 %1").arg(100000 + i), QStringLiteral("client%1@example.ro").arg(i),
                              formatWorkDate(done), QStringLiteral("Ionescu %1").arg(i % 7), QString::number(1 + i % 24),
                              i % 3 ? QStringLiteral("NU") : QStringLiteral("DA"),
                              QStringLiteral("Revizie centrala termica, verificare cos de fum, lucrarea %1").arg(i)});
        }
        table->save();
        made = true;
    }
    return dir.path();
}

// One keystroke in the selection box, as the designer waits for it: the list
// and the right-hand grid refilled and the window painted again. Alternates
// between two texts so that every keystroke is a change.
void selectBy(benchmark::State& state, const char* radio, const QString& text, const QString& other)
{
    Tmfprincipal form(registerFolder());
    form.resize(1280, 1000);
    form.show();
    form.FormActivate();
    form.findChild<QRadioButton*>(QString::fromLatin1(radio))->click();
    form.repaint();
    bool flip = false;
    for (auto _ : state) {
        form.Edit19->setText(flip ? other : text);
        form.repaint();
        flip = !flip;
    }
    state.counters["selected"] = double(form.listRows().size());
}

void BM_SelectByNameFew(benchmark::State& state)
{
    selectBy(state, "RadioButton1", QStringLiteral("Client1234"), QStringLiteral("Client123"));
}
BENCHMARK(BM_SelectByNameFew)->Unit(benchmark::kMillisecond);

void BM_SelectByWorkAll(benchmark::State& state)
{
    selectBy(state, "RadioButton5", QStringLiteral("Revizie"), QStringLiteral("Revizie centrala"));
}
BENCHMARK(BM_SelectByWorkAll)->Unit(benchmark::kMillisecond);

// Every other keystroke goes from one work to all of them: the grid is
// refilled with every row each time.
void BM_SelectByWorkOneAndAll(benchmark::State& state)
{
    selectBy(state, "RadioButton5", QStringLiteral("lucrarea 12345"), QStringLiteral("lucrarea"));
}
BENCHMARK(BM_SelectByWorkOneAndAll)->Unit(benchmark::kMillisecond);

void BM_SelectOpen(benchmark::State& state)
{
    selectBy(state, "RadioButton8", QStringLiteral("NU"), QStringLiteral("N"));
}
BENCHMARK(BM_SelectOpen)->Unit(benchmark::kMillisecond);

void BM_DueList(benchmark::State& state)
{
    Tmfprincipal form(registerFolder());
    form.FormActivate();
    form.setToday(QDate(2026, 6, 1));
    for (auto _ : state)
        form.BitBtn8Click();
    state.counters["due"] = double(form.StringGrid1->rowCountTotal() - 1);
}
BENCHMARK(BM_DueList)->Unit(benchmark::kMillisecond);

} // namespace
