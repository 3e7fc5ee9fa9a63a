// Programs saving one project's tables, for the figures of the shared save:
//   table_sharing rows FOLDER ROUNDS [N [keep]]
//                                         N processes (2) each reopen tbtronsoane.db
//                                         and append one row per round; prints the
//                                         rows lost and the saves refused; "keep"
//                                         appends to the table a run of 0 rounds made
//   table_sharing busy FOLDER SAVES       two processes each save one table SAVES
//                                         times without a pause; prints the saves
//                                         refused with "tabela este folosita de alt program"
//   table_sharing pairs FOLDER READS      one process saves the pair necesarfinal.db +
//                                         tbtemp.dbf without a pause while another reads
//                                         it READS times, each table opened alone and
//                                         then both opened together; prints the mixed
//                                         pairs read each way
// FOLDER on ext4 and on tmpfs (/dev/shm) gives the two cases; run under
// LD_PRELOAD with a library that fails the lock calls for a folder without locks.
#include "platform/table/tablefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

#include <csignal>
#include <cstdio>
#include <vector>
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

// Runs `work(who)` in `count` child processes at once; returns the sum of the
// counts they return (saves refused), handed back through a pipe.
template <typename Work>
int inProcesses(Work work, int count = 2)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    std::vector<pid_t> children(static_cast<size_t>(count));
    for (int who = 0; who < count; ++who) {
        children[size_t(who)] = ::fork();
        if (children[size_t(who)] == 0) {
            const int n = work(who);
            ::write(fds[1], &n, sizeof n);
            ::_exit(0);
        }
    }
    ::close(fds[1]);
    int refused = 0, n = 0;
    while (::read(fds[0], &n, sizeof n) == ssize_t(sizeof n))
        refused += n;
    ::close(fds[0]);
    for (pid_t c : children)
        ::waitpid(c, nullptr, 0);
    return refused;
}

int rows(const QString& folder, int rounds, int programs, bool keep)
{
    if (!keep)
        makeTable(folder);
    const int refused = inProcesses([&](int who) {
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
        return busy;
    }, programs);
    const auto t = TableFile::openUnshared(folder, kTable);
    QSet<QString> present;
    for (int r = 0; r < t->rowCount(); ++r)
        present.insert(t->value(r, 0));
    const int written = programs * rounds - refused;
    std::printf("rows: %d written (save reported done), %d on disk, %d lost; %d saves refused\n", written,
                int(present.size()), written - int(present.size()), refused);
    return 0;
}

int busy(const QString& folder, int saves)
{
    makeTable(folder);
    const int refused = inProcesses([&](int who) {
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
        return busy;
    });
    std::printf("busy: %d saves, %d refused as in use\n", 2 * saves, refused);
    return 0;
}

// Pair k: k + 1 lines, k rooms.
void savePair(const QString& folder, int k)
{
    const Fields fields = alphaFields({{"Echipament", 30}});
    auto lines = TableFile::openOrCreate(folder, QStringLiteral("necesarfinal.db"), fields);
    auto rooms = TableFile::openOrCreate(folder, QStringLiteral("tbtemp.dbf"), fields);
    lines->deleteAll();
    for (int i = 0; i <= k; ++i)
        lines->appendRow({QString::number(i)});
    rooms->deleteAll();
    for (int i = 0; i < k; ++i)
        rooms->appendRow({QString::number(i)});
    TableFile::saveTogether({lines.get(), rooms.get()});
}

int pairs(const QString& folder, int reads)
{
    QDir(folder).mkpath(QStringLiteral("."));
    for (const char* name : {"necesarfinal.db", "tbtemp.dbf"})
        QFile::remove(QDir(folder).filePath(QString::fromLatin1(name)));
    savePair(folder, 1);
    const pid_t saver = ::fork();
    if (saver == 0) {
        for (int k = 2;; k = k % 40 + 2) {
            try {
                savePair(folder, k);
            } catch (const TableError&) {
            }
        }
    }
    int alone = 0, together = 0, failed = 0;
    for (int i = 0; i < reads; ++i) {
        try {
            const auto lines = TableFile::openUnshared(folder, QStringLiteral("necesarfinal.db"));
            const auto rooms = TableFile::openUnshared(folder, QStringLiteral("tbtemp.dbf"));
            alone += lines->rowCount() != rooms->rowCount() + 1;
            const auto pair =
                TableFile::openTogether(folder, {QStringLiteral("necesarfinal.db"), QStringLiteral("tbtemp.dbf")});
            together += pair[0]->rowCount() != pair[1]->rowCount() + 1;
        } catch (const TableError&) {
            ++failed;
        }
    }
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    std::printf("pairs: %d reads each way; mixed: %d opened alone, %d opened together; %d reads failed\n", reads,
                alone, together, failed);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "table_sharing rows|busy|pairs FOLDER COUNT [PROGRAMS]\n");
        return 2;
    }
    const QString folder = args[2];
    const int count = args[3].toInt();
    if (args[1] == QLatin1String("pairs"))
        return pairs(folder, count);
    if (args[1] == QLatin1String("rows"))
        return rows(folder, count, args.value(4, QStringLiteral("2")).toInt(), args.value(5) == QLatin1String("keep"));
    return busy(folder, count);
}
