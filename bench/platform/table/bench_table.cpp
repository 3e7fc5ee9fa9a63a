// Table files of 10,000 rows and 16 text fields in each format: open and read
// every row, one post (a whole atomic rewrite), a batch of 1,000 appends, a
// like query and a distinct query; and a refresh of a 5,000-row table that
// finds nothing new (the file read again, every row keeping its identity).

#include "platform/table/cursor.h"
#include "platform/table/tablefile.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zp::table;

namespace {

constexpr int kRows = 10000;
constexpr int kFields = 16;

const QString& folder() {
  static QTemporaryDir dir;
  static const QString path = dir.path();
  return path;
}

QString tableName(int format) { return format == 0 ? QStringLiteral("bench.dbf") : QStringLiteral("bench.db"); }

// Builds a table of `rows` rows.
void makeTable(const QString& name, int rows) {
  Fields fields;
  for (int f = 0; f < kFields; ++f) fields.append(Field{QStringLiteral("CAMP%1").arg(f), 20, FieldType::Alpha});
  QFile::remove(QDir(folder()).filePath(name));
  auto t = TableFile::create(folder(), name, fields);
  for (int r = 0; r < rows; ++r) {
    QStringList values;
    values.append(QStringLiteral("Camera %1").arg(r));
    values.append(QStringLiteral("Tip %1").arg(r % 100));
    for (int f = 2; f < kFields; ++f) values.append(QStringLiteral("%1,%2").arg(r * f).arg(f));
    t->appendRow(values);
  }
  t->save();
}

// Builds the table once per format.
void ensureTable(int format) {
  static bool made[2] = {false, false};
  if (made[format]) return;
  makeTable(tableName(format), kRows);
  made[format] = true;
}

void BM_OpenAndReadAllRows(benchmark::State& state) {
  const int format = int(state.range(0));
  ensureTable(format);
  for (auto _ : state) {
    auto t = TableFile::openUnshared(folder(), tableName(format));  // always from disk
    qsizetype chars = 0;
    for (int r = 0; r < t->rowCount(); ++r)
      for (int f = 0; f < kFields; ++f) chars += t->value(r, f).size();
    benchmark::DoNotOptimize(chars);
  }
}

void BM_OnePost(benchmark::State& state) {
  const int format = int(state.range(0));
  ensureTable(format);
  Cursor c(TableFile::open(folder(), tableName(format)));
  c.moveTo(kRows / 2);
  int i = 0;
  for (auto _ : state) {
    c.edit();
    c.setValue(3, QString::number(++i));
    c.post();
  }
}

void BM_BatchOf1000Appends(benchmark::State& state) {
  const int format = int(state.range(0));
  ensureTable(format);
  auto t = TableFile::open(folder(), tableName(format));
  Cursor c(t);
  for (auto _ : state) {
    {
      Batch batch(t);
      for (int i = 0; i < 1000; ++i) {
        c.append();
        c.setValue(0, QStringLiteral("Nou %1").arg(i));
        c.setValue(1, QStringLiteral("Tip nou"));
        c.post();
      }
      batch.commit();
    }
    state.PauseTiming();
    {
      Batch batch(t);  // back to 10,000 rows
      while (t->rowCount() > kRows) t->deleteRow(t->rowCount() - 1);
      t->save();
      batch.commit();
    }
    state.ResumeTiming();
  }
}

void BM_LikeQuery(benchmark::State& state) {
  const int format = int(state.range(0));
  ensureTable(format);
  auto t = TableFile::open(folder(), tableName(format));
  for (auto _ : state) benchmark::DoNotOptimize(t->rowsWhereLike(QStringLiteral("CAMP0"), QStringLiteral("%12%")));
}

void BM_DistinctQuery(benchmark::State& state) {
  const int format = int(state.range(0));
  ensureTable(format);
  auto t = TableFile::open(folder(), tableName(format));
  for (auto _ : state) benchmark::DoNotOptimize(t->distinctValues(QStringLiteral("CAMP1")));
}

// A cursor's refresh (the designer's, or a navigator's) of a 5,000-row table
// no other program changed.
void BM_RefreshNothingNew(benchmark::State& state) {
  const int format = int(state.range(0));
  const QString name = format == 0 ? QStringLiteral("refresh.dbf") : QStringLiteral("refresh.db");
  static bool made[2] = {false, false};
  if (!made[format]) makeTable(name, 5000);
  made[format] = true;
  Cursor c(TableFile::open(folder(), name));
  c.moveTo(2500);
  for (auto _ : state) c.refresh();
  if (c.row() != 2500) state.SkipWithError("the refresh lost the row");
}

}  // namespace

// Argument 0: dBase, 1: Paradox.
BENCHMARK(BM_OpenAndReadAllRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnePost)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchOf1000Appends)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LikeQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DistinctQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshNothingNew)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
