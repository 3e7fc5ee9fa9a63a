// The bill's two files under kill -9, for the figures of the paired save:
//   bill_kills FOLDER KILLS
// A child process saves bills again and again (bill k: k+1 lines, k
// radiators, so the two files tell whether they belong together) and is
// killed after a random delay (fixed seed), KILLS times. After each kill the
// temporaries in the folder are counted, then the bill is opened as the next
// program would and the pair checked. Prints the mixed pairs, the most
// temporaries found after a kill and those left at the end.
#include "heating/bill.h"
#include "platform/table/tablefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using namespace zp::heating;
using zp::table::TableFile;

namespace {

Bill billNumber(int k)
{
    Bill b;
    for (int i = 0; i <= k; ++i)
        b.lines.append(BillLine{QStringLiteral("Echipament %1").arg(i), QStringLiteral("Tip"), {}, {},
                                QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("10"), {}});
    for (int i = 0; i < k; ++i)
        b.radiators.append(RoomRadiator{QStringLiteral("Camera %1").arg(i), QStringLiteral("Radiator"),
                                        QStringLiteral("100"), QStringLiteral("C1")});
    return b;
}

int temporaries(const QString& folder)
{
    return int(QDir(folder).entryList({QStringLiteral("*.tmp"), QStringLiteral("*.jrn")}, QDir::Files).size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "bill_kills FOLDER KILLS\n");
        return 2;
    }
    const QString folder = args[1];
    const int kills = args[2].toInt();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    saveBill(folder, billNumber(1));
    QRandomGenerator random(36);
    int mixed = 0, mostTemporaries = 0, killedInSave = 0;
    for (int n = 0; n < kills; ++n) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int k = 2;; k = k % 40 + 2)
                saveBill(folder, billNumber(k));
        }
        QThread::usleep(2000 + random.bounded(30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        killedInSave += WIFSIGNALED(status);
        mostTemporaries = std::max(mostTemporaries, temporaries(folder));
        const auto lines = TableFile::openUnshared(folder, QString::fromLatin1(kBillTable));
        const auto rooms = TableFile::openUnshared(folder, QString::fromLatin1(kRoomRadiatorTable));
        if (lines->rowCount() != rooms->rowCount() + 1)
            ++mixed;
    }
    // The next save takes the folder's lock, which clears what dead programs left.
    saveBill(folder, billNumber(1));
    std::printf("bill pairs: %d kills, %d mixed; temporaries: at most %d after a kill, %d left after the next save\n",
                killedInSave, mixed, mostTemporaries, temporaries(folder));
    return 0;
}
