// Programs saving one project's tables, for the figures of the shared save:
//   table_sharing rows FOLDER ROUNDS [N [keep]]
//                                         N processes (2) each reopen tbtronsoane.db
//                                         and append one row per round; prints the
//                                         rows lost and the saves refused; "keep"
//                                         appends to the table a run of 0 rounds made
//   table_sharing busy FOLDER SAVES       two processes each save one table SAVES
//                                         times without a pause; prints the saves
//                                         refused as busy ("dosarul ... este folosit de alt program")
//   table_sharing pairs FOLDER READS      one process saves the pair necesarfinal.db +
//                                         tbtemp.dbf without a pause while another reads
//                                         it READS times, each table opened alone and
//                                         then both opened together; prints the mixed
//                                         pairs read each way
//   table_sharing remover FOLDER ROUNDS [locked|plain|none]
//                                         as rows with 2 programs, while a third removes the
//                                         lock file every 5 ms: "locked" takes the lock,
//                                         removes the name and lets go (as a deletion does),
//                                         "plain" removes it without the lock; prints the rows lost
//   table_sharing readonly FOLDER READS   as pairs, the reader a colleague (uid 65534) who
//                                         may only read the folder (needs the super-user)
//   table_sharing wait FOLDER             another program holds the folder's lock: the
//                                         time a save and a paired read wait, and what they say
// FOLDER on ext4 and on tmpfs (/dev/shm) gives the two cases; run under
// LD_PRELOAD with a library that fails the lock calls for a folder without locks.
#include "platform/table/tablefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

#include <QElapsedTimer>

#include <csignal>
#include <cstdio>
#include <vector>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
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

// A fresh pair, then a child that saves it without end (2 to 41 rooms) until it is killed.
pid_t startPairSaver(const QString& folder)
{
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
    return saver;
}

int pairs(const QString& folder, int reads)
{
    QDir(folder).mkpath(QStringLiteral("."));
    const pid_t saver = startPairSaver(folder);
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

// One byte of the folder's lock file taken (or let go) the way the programs
// take it: an open-file-description lock.
int lockByte(int fd, short type, bool wait)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = 1;
    fl.l_len = 1;
    return ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl);
}

QByteArray lockPath(const QString& folder)
{
    return QFile::encodeName(QDir(folder).filePath(folderLockName()));
}

int remover(const QString& folder, int rounds, const QString& how)
{
    makeTable(folder);
    const pid_t third = ::fork();
    if (third == 0) {
        for (;;) {
            ::usleep(5000);
            if (how == QLatin1String("plain")) {
                ::unlink(lockPath(folder).constData());
            } else if (how == QLatin1String("locked")) {
                const int fd = ::open(lockPath(folder).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
                if (fd < 0)
                    continue;
                if (lockByte(fd, F_WRLCK, true) == 0)
                    ::unlink(lockPath(folder).constData());
                ::close(fd);
            }
        }
    }
    rows(folder, rounds, 2, true);
    ::kill(third, SIGKILL);
    ::waitpid(third, nullptr, 0);
    return 0;
}

int readonlyPairs(const QString& folder, int reads)
{
    QDir(folder).mkpath(QStringLiteral("."));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ::umask(022);
    const pid_t saver = startPairSaver(folder);
    const pid_t reader = ::fork();
    if (reader == 0) {
        const gid_t none = 65534;
        if (::setgroups(1, &none) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
            ::setresuid(65534, 65534, 65534) != 0) {
            std::fprintf(stderr, "cannot become another user\n");
            ::_exit(1);
        }
        int alone = 0, together = 0, reading = 0, failed = 0;
        for (int i = 0; i < reads; ++i) {
            try {
                const auto lines = TableFile::openUnshared(folder, QStringLiteral("necesarfinal.db"));
                const auto rooms = TableFile::openUnshared(folder, QStringLiteral("tbtemp.dbf"));
                alone += lines->rowCount() != rooms->rowCount() + 1;
                const auto pair = TableFile::openTogether(
                    folder, {QStringLiteral("necesarfinal.db"), QStringLiteral("tbtemp.dbf")});
                together += pair[0]->rowCount() != pair[1]->rowCount() + 1;
                const ReadingTogether held(folder);
                const auto l = TableFile::openUnshared(folder, QStringLiteral("necesarfinal.db"));
                const auto r = TableFile::openUnshared(folder, QStringLiteral("tbtemp.dbf"));
                reading += l->rowCount() != r->rowCount() + 1;
            } catch (const TableError& e) {
                if (failed++ == 0)
                    std::fprintf(stderr, "%s\n", e.what());
            }
        }
        std::printf("read-only pairs: %d reads each way; mixed: %d opened alone, %d opened together, "
                    "%d read together; %d reads failed\n",
                    reads, alone, together, reading, failed);
        std::fflush(stdout);
        ::_exit(0);
    }
    ::waitpid(reader, nullptr, 0);
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    return 0;
}

int waitFor(const QString& folder)
{
    QDir(folder).mkpath(QStringLiteral("."));
    for (const char* name : {"necesarfinal.db", "tbtemp.dbf"})
        QFile::remove(QDir(folder).filePath(QString::fromLatin1(name)));
    savePair(folder, 1);
    const int fd = ::open(lockPath(folder).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 || lockByte(fd, F_WRLCK, false) != 0) {
        std::fprintf(stderr, "cannot hold the lock\n");
        return 1;
    }
    auto measure = [&](const char* what, auto work) {
        QElapsedTimer clock;
        clock.start();
        QString said = QStringLiteral("(nothing)");
        try {
            work();
        } catch (const TableError& e) {
            said = e.message();
        }
        std::printf("wait: %s waited %.2f s: %s\n", what, double(clock.nsecsElapsed()) / 1e9, qPrintable(said));
    };
    measure("save", [&] {
        auto t = TableFile::openUnshared(folder, QStringLiteral("tbtemp.dbf"));
        t->appendRow({QStringLiteral("x")});
        t->save();
    });
    measure("paired read", [&] {
        TableFile::openTogether(folder, {QStringLiteral("necesarfinal.db"), QStringLiteral("tbtemp.dbf")});
    });
    ::close(fd);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 && !(args.size() == 3 && args[1] == QLatin1String("wait"))) {
        std::fprintf(stderr, "table_sharing rows|busy|pairs FOLDER COUNT [PROGRAMS]\n");
        return 2;
    }
    const QString folder = args[2];
    const int count = args.value(3).toInt();
    if (args[1] == QLatin1String("pairs"))
        return pairs(folder, count);
    if (args[1] == QLatin1String("remover"))
        return remover(folder, count, args.value(4, QStringLiteral("locked")));
    if (args[1] == QLatin1String("readonly"))
        return readonlyPairs(folder, count);
    if (args[1] == QLatin1String("wait"))
        return waitFor(folder);
    if (args[1] == QLatin1String("rows"))
        return rows(folder, count, args.value(4, QStringLiteral("2")).toInt(), args.value(5) == QLatin1String("keep"));
    return busy(folder, count);
}
