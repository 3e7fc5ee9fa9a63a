// Two programs saving one project's tables, for the figures of the shared save:
//   table_sharing rows FOLDER ROUNDS   two processes each reopen tbtronsoane.db
//                                      and append one row per round; prints the
//                                      rows lost and the saves refused as busy
//   table_sharing busy FOLDER SAVES    two processes each save one table SAVES
//                                      times without a pause; prints the saves
//                                      refused with "tabela este folosita de alt program"
// FOLDER on ext4 and on tmpfs (/dev/shm) gives the two cases.
#include "platform/table/tablefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using namespace zp::table;

namespace {

const QString kTable = QStringLiteral("tbtronsoane.db");

// A network segment table's first fields.
void makeTable(const QString& folder)
{
    QDir(folder).mkpath(QStringLiteral("."));
    QFile::remove(QDir(folder).filePath(kTable));
    TableFile::create(folder, kTable,
                      alphaFields({{"Nume", 20}, {"Tip tronson", 20}, {"Tip Fitting", 30}, {"Numarul", 10},
                                   {"Lungime", 10}, {"Diametru", 10}, {"Debit", 12}, {"Viteza", 12}}));
}

// Runs `work(who)` in two child processes at once; returns the sum of the
// counts they exit with (saves refused).
template <typename Work>
int inTwoProcesses(Work work)
{
    pid_t children[2];
    for (int who = 0; who < 2; ++who) {
        children[who] = ::fork();
        if (children[who] == 0)
            ::_exit(work(who));
    }
    int refused = 0;
    for (pid_t c : children) {
        int status = 0;
        ::waitpid(c, &status, 0);
        refused += WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    }
    return refused;
}

int rows(const QString& folder, int rounds)
{
    makeTable(folder);
    const int refused = inTwoProcesses([&](int who) {
        int busy = 0;
        for (int i = 0; i < rounds; ++i) {
            try {
                auto t = TableFile::open(folder, kTable); // read again: the last copy was let go
                QStringList v(t->fieldCount());
                v[0] = QStringLiteral("%1-%2").arg(who).arg(i);
                t->appendRow(v);
                t->save();
            } catch (const TableError&) {
                ++busy;
            }
        }
        return std::min(busy, 255);
    });
    const auto t = TableFile::openUnshared(folder, kTable);
    QSet<QString> present;
    for (int r = 0; r < t->rowCount(); ++r)
        present.insert(t->value(r, 0));
    const int written = 2 * rounds - refused;
    std::printf("rows: %d written (save reported done), %d on disk, %d lost; %d saves refused\n", written,
                int(present.size()), written - int(present.size()), refused);
    return 0;
}

int busy(const QString& folder, int saves)
{
    makeTable(folder);
    const int refused = inTwoProcesses([&](int who) {
        auto t = TableFile::openUnshared(folder, kTable);
        QStringList v(t->fieldCount());
        v[0] = QStringLiteral("program %1").arg(who);
        const int row = t->appendRow(v);
        int busy = 0;
        for (int i = 0; i < saves; ++i) {
            try {
                t->setValue(t->rowsWhereEqual({{t->fieldName(0), v[0]}}).value(0, row), 1, QString::number(i));
                t->save();
            } catch (const TableError& e) {
                if (e.reason() == ErrorReason::Busy)
                    ++busy;
            }
        }
        return std::min(busy, 255);
    });
    std::printf("busy: %d saves, %d refused as in use\n", 2 * saves, refused);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "table_sharing rows|busy FOLDER COUNT\n");
        return 2;
    }
    const QString folder = args[2];
    const int count = args[3].toInt();
    return args[1] == QLatin1String("rows") ? rows(folder, count) : busy(folder, count);
}
