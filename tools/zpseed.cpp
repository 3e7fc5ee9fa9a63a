// zpseed: turns the CSV sources of the shipped tables into table files, and
// table files back into CSV for review.
//
//   zpseed <source.csv> <table file>   write the table (replacing it)
//   zpseed --dump <table file>         print the table as CSV on stdout
//
// The CSV is UTF-8. Its first line names the fields in table order, each as
// NAME:WIDTH for a text field or NAME:graphic for a picture field, or
// NAME:note for a column kept only in the CSV (a row's source and confidence);
// every further line is one row. Cells are separated by commas; a cell holding a
// comma, a quote or a line break is quoted with double quotes, a quote inside
// doubled. A picture cell names a file relative to the CSV's folder (empty: no
// picture). The table's format follows its file name: .dbf is dBase, any other
// extension Paradox.

#include "platform/table/tablefile.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTextStream>

#include <cstdio>

using namespace zp::table;

namespace {

struct CsvError {
  QString message;
};

// Splits CSV text into records of cells.
QList<QStringList> parseCsv(const QString& text) {
  QList<QStringList> records;
  QStringList cells;
  QString cell;
  bool quoted = false;
  bool any = false;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == QLatin1Char('"')) {
        if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
          cell += QLatin1Char('"');
          ++i;
        } else {
          quoted = false;
        }
      } else {
        cell += c;
      }
      continue;
    }
    if (c == QLatin1Char('"')) {
      quoted = true;
      any = true;
    } else if (c == QLatin1Char(',')) {
      cells.append(cell);
      cell.clear();
      any = true;
    } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
      if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
      if (any || !cell.isEmpty()) {
        cells.append(cell);
        records.append(cells);
      }
      cells.clear();
      cell.clear();
      any = false;
    } else {
      cell += c;
      any = true;
    }
  }
  if (quoted) throw CsvError{QStringLiteral("unterminated quoted cell")};
  if (any || !cell.isEmpty()) {
    cells.append(cell);
    records.append(cells);
  }
  return records;
}

QString csvCell(const QString& s) {
  if (!s.contains(QLatin1Char(',')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n')) &&
      !s.contains(QLatin1Char('\r')))
    return s;
  QString q = s;
  q.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + q + QLatin1Char('"');
}

// The table's fields, and for every CSV column the field it fills (-1 for a
// note column: NAME:note keeps a row's source and confidence beside it in the
// CSV without putting them into the table).
struct Header {
  Fields fields;
  QList<int> fieldOfColumn;
};

Header parseHeader(const QStringList& header) {
  Header result;
  Fields& fields = result.fields;
  for (const QString& h : header) {
    const qsizetype colon = h.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0) throw CsvError{QStringLiteral("header cell '%1' is not NAME:WIDTH").arg(h)};
    const QString name = h.left(colon).trimmed();
    const QString spec = h.mid(colon + 1).trimmed();
    if (spec.compare(QLatin1String("note"), Qt::CaseInsensitive) == 0) {
      result.fieldOfColumn.append(-1);
      continue;
    }
    result.fieldOfColumn.append(int(fields.size()));
    if (spec.compare(QLatin1String("graphic"), Qt::CaseInsensitive) == 0) {
      fields.append(Field{name, 0, FieldType::Graphic});
      continue;
    }
    bool ok = false;
    const int width = spec.toInt(&ok);
    if (!ok) throw CsvError{QStringLiteral("field '%1' has no width").arg(name)};
    fields.append(Field{name, width, FieldType::Alpha});
  }
  return result;
}

int seed(const QString& csvPath, const QString& tablePath) {
  QFile in(csvPath);
  if (!in.open(QIODevice::ReadOnly)) throw CsvError{QStringLiteral("cannot read ") + csvPath};
  const QList<QStringList> records = parseCsv(QString::fromUtf8(in.readAll()));
  if (records.isEmpty()) throw CsvError{QStringLiteral("no header line")};
  const Header header = parseHeader(records.first());
  const Fields& fields = header.fields;
  const QFileInfo out(tablePath);
  QDir().mkpath(out.absolutePath());
  const QString folder = out.absolutePath();
  const QString name = out.fileName();
  // The build output is regenerated from the source: drop the old table.
  for (const QString& old : {TableFile::resolvedPath(folder, name),
                             TableFile::resolvedPath(folder, out.completeBaseName() + QStringLiteral(".mb"))})
    if (!old.isEmpty()) QFile::remove(old);
  auto table = TableFile::create(folder, name, fields);
  const QDir csvDir = QFileInfo(csvPath).absoluteDir();
  for (qsizetype r = 1; r < records.size(); ++r) {
    const QStringList& cells = records[r];
    if (cells.size() != header.fieldOfColumn.size())
      throw CsvError{QStringLiteral("line %1 has %2 cells, the header %3")
                         .arg(r + 1).arg(cells.size()).arg(header.fieldOfColumn.size())};
    const int row = table->appendRow();
    for (int c = 0; c < cells.size(); ++c) {
      const int f = header.fieldOfColumn[c];
      if (f < 0) continue;
      if (fields[f].type == FieldType::Graphic) {
        if (cells[c].isEmpty()) continue;
        QFile pic(csvDir.filePath(cells[c]));
        if (!pic.open(QIODevice::ReadOnly)) throw CsvError{QStringLiteral("cannot read picture ") + pic.fileName()};
        table->setPicture(row, f, pic.readAll());
      } else {
        if (cells[c].size() > fields[f].width)  // code page 1250: one byte a character
          throw CsvError{QStringLiteral("line %1: '%2' is longer than field %3 (%4)")
                             .arg(r + 1).arg(cells[c], fields[f].name).arg(fields[f].width)};
        table->setValue(row, f, cells[c]);
      }
    }
  }
  table->save();
  return 0;
}

int dump(const QString& tablePath) {
  const QFileInfo info(tablePath);
  auto table = TableFile::open(info.absolutePath(), info.fileName());
  QTextStream out(stdout);
  out.setEncoding(QStringConverter::Utf8);
  QStringList header;
  for (const Field& f : table->fields())
    header.append(csvCell(f.name + QLatin1Char(':') +
                          (f.type == FieldType::Graphic ? QStringLiteral("graphic") : QString::number(f.width))));
  out << header.join(QLatin1Char(',')) << '\n';
  for (int r = 0; r < table->rowCount(); ++r) {
    QStringList cells;
    for (const QString& v : table->rowValues(r)) cells.append(csvCell(v));
    out << cells.join(QLatin1Char(',')) << '\n';
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  try {
    if (args.size() == 2 && args[0] == QLatin1String("--dump")) return dump(args[1]);
    if (args.size() == 2) return seed(args[0], args[1]);
  } catch (const CsvError& e) {
    std::fprintf(stderr, "zpseed: %s: %s\n", qPrintable(args.value(0)), qPrintable(e.message));
    return 1;
  } catch (const TableError& e) {
    std::fprintf(stderr, "zpseed: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "usage: zpseed <source.csv> <table file>\n       zpseed --dump <table file>\n");
  return 2;
}
