// One table open in a fresh process, for first-call and memory figures:
//   table_once make FOLDER        writes bench.dbf and bench.db (10,000 rows of 16 fields)
//   table_once open FOLDER NAME   opens the table once and reads every value
// Prints the first open's time and the memory the table holds (resident
// growth, and peak growth while it is read) against its file size.
#include "bench/firstcall.h"
#include "platform/table/tablefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace zp::table;
using zp::bench::ms;
using zp::bench::report;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "table_once make FOLDER | open FOLDER NAME\n");
        return 2;
    }
    const QString folder = args[2];
    if (args[1] == QLatin1String("make")) {
        for (const QString name : {QStringLiteral("bench.dbf"), QStringLiteral("bench.db")}) {
            Fields fields;
            for (int f = 0; f < 16; ++f)
                fields.append(Field{QStringLiteral("CAMP%1").arg(f), 20, FieldType::Alpha});
            QFile::remove(QDir(folder).filePath(name));
            auto t = TableFile::create(folder, name, fields);
            for (int r = 0; r < 10000; ++r) {
                QStringList values{QStringLiteral("Camera %1").arg(r), QStringLiteral("Tip %1").arg(r % 100)};
                for (int f = 2; f < 16; ++f)
                    values.append(QStringLiteral("%1,%2").arg(r * f).arg(f));
                t->appendRow(values);
            }
            t->save();
        }
        return 0;
    }
    const QString name = args.value(3, QStringLiteral("bench.dbf"));
    const long before = zp::bench::residentKb();
    QElapsedTimer t;
    t.start();
    auto table = TableFile::open(folder, name);
    report("first_open_ms", ms(t), "ms");
    qsizetype chars = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        for (int f = 0; f < table->fieldCount(); ++f)
            chars += table->value(r, f).size();
    report("open_and_read_ms", ms(t), "ms");
    const double size = double(QFileInfo(TableFile::resolvedPath(folder, name)).size());
    const long after = zp::bench::residentKb(), peak = zp::bench::peakResidentKb();
    report("file_kb", size / 1024, "kB");
    report("held_kb", double(after - before), "kB");
    report("held_per_file_size", (after - before) * 1024.0 / size, "");
    report("peak_growth_per_file_size", (peak - before) * 1024.0 / size, "");
    return chars > 0 ? 0 : 1;
}
