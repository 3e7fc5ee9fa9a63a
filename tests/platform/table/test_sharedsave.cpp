// Two programs saving one table: nothing the other stored is dropped, a
// change to a row the other changed or removed is refused and writes nothing,
// and a failed save leaves memory as the file holds it, so a retry stores once.
//
// The second program is a second process of this test binary: started with
// "--append <folder> <name> <text> <count>" it appends rows one save at a time;
// with "--save-pair <folder> <k>" it saves the pair of bill k; with
// "--count <folder> <name>" it prints the rows of a table.
//
// The folder's lock: a journal of a half-done pair is completed whatever
// process it names, temporaries are ours by name alone, a pair is read
// whole while another program saves it, programs in separate process-id
// namespaces lose no row, and a folder without locks is never written.

#include "platform/table/cursor.h"
#include "platform/table/folderlock.h"
#include "platform/table/tabledata.h"
#include "platform/table/tablefile.h"
#include "tablehelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QThread>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zp::table;

namespace {

const Fields kFields = alphaFields({{"NUMEINCAPE", 30}, {"DENUMIRE", 30}});

QStringList column(const TableFile& t, int field) {
  QStringList out;
  for (int r = 0; r < t.rowCount(); ++r) out.append(t.value(r, field));
  return out;
}

QStringList onDisk(const QString& folder, const QString& name) {
  return column(*TableFile::openUnshared(folder, name), 1);
}

// The other program: appends `count` rows, each with its own save.
int appendInOtherProcess(const QStringList& args) {
  const QString folder = args.value(0), name = args.value(1), text = args.value(2);
  const int count = args.value(3).toInt();
  auto t = TableFile::openUnshared(folder, name);
  for (int i = 0; i < count; ++i) {
    t->appendRow({QStringLiteral("Baie"), QStringLiteral("%1 %2").arg(text).arg(i)});
    t->save();
  }
  return 0;
}

// The other program saving without a pause: it changes its own row and saves,
// again and again, until the waiter's row shows in the table (its saves merge
// what another program stored) or `max` saves are done. It prints how many
// saves it made after the waiter's flag file appeared.
int hammerInOtherProcess(const QStringList& args) {
  const QString folder = args.value(0), name = args.value(1), flag = args.value(2);
  const int max = args.value(3).toInt();
  auto t = TableFile::openUnshared(folder, name);
  t->appendRow({QStringLiteral("Peer"), QStringLiteral("0")});
  t->save();
  int afterFlag = -1;
  for (int i = 1; i <= max; ++i) {
    const QList<int> mine = t->rowsWhereEqual({{QStringLiteral("NUMEINCAPE"), QStringLiteral("Peer")}});
    t->setValue(mine.value(0), 1, QString::number(i));
    t->save();
    if (afterFlag >= 0)
      ++afterFlag;
    else if (QFile::exists(flag))
      afterFlag = 0;
    if (!t->rowsWhereEqual({{QStringLiteral("DENUMIRE"), QStringLiteral("waiter")}}).isEmpty()) {
      std::printf("%d\n", afterFlag);
      return 0;
    }
  }
  std::printf("never\n");
  return 3;
}

QProcess* startOther(const QString& folder, const QString& name, const QString& text, int count) {
  auto* p = new QProcess;
  p->start(QCoreApplication::applicationFilePath(),
           {QStringLiteral("--append"), folder, name, text, QString::number(count)});
  return p;
}

bool runOther(const QString& folder, const QString& name, const QString& text, int count = 1) {
  std::unique_ptr<QProcess> p(startOther(folder, name, text, count));
  return p->waitForFinished(60000) && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
}


using billpair::kLines;
using billpair::kRooms;
using billpair::savePair;

// The changes a list of a refusal's message names ("; " between them), and
// how many it counts ("si inca 7 modificari", "si inca o modificare").
struct Listed {
  QStringList named;
  qsizetype count = 0;
};
Listed listedIn(const QString& list) {
  Listed out;
  for (const QString& item : list.split(QStringLiteral("; "))) {
    if (item == QLatin1String("si inca o modificare")) {
      out.count += 1;
    } else if (item.startsWith(QLatin1String("si inca ")) && item.endsWith(QLatin1String(" modificari"))) {
      out.count += item.section(QLatin1Char(' '), 2, 2).toInt();
    } else {
      out.named.append(item);
      ++out.count;
    }
  }
  return out;
}

// The rows of the pair's two files as a reader of each alone finds them.
std::pair<int, int> pairOnDisk(const QString& folder) {
  return {TableFile::openUnshared(folder, kLines)->rowCount(), TableFile::openUnshared(folder, kRooms)->rowCount()};
}

// Files of the folder that a save leaves only when it was cut short.
QStringList leftovers(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.tmp"), QStringLiteral("*.jrn")}, QDir::Files | QDir::Hidden);
}

int savePairInOtherProcess(const QStringList& args) {
  savePair(args.value(0), args.value(1).toInt());
  return 0;
}

int countInOtherProcess(const QStringList& args) {
  std::printf("%d\n", TableFile::openUnshared(args.value(0), args.value(1))->rowCount());
  return 0;
}


// True when a process other than this one holds the turnstile of the folder's
// lock, that is, it is lined up waiting for the lock.
bool someoneWaitsForTheLock(const QString& folder) {
  const int fd = ::open(QFile::encodeName(QDir(folder).filePath(folderLockName())).constData(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = 1;
  const bool held = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
  ::close(fd);
  return held;
}

int holdLock(const QString& folder) { return holdFolderLock(folder); }

// Waits until a program lines up for the folder's lock; false when none does.
bool lineUpSeen(const QString& folder) {
  for (int tries = 0; tries < 200000; ++tries) {
    if (someoneWaitsForTheLock(folder)) return true;
    QThread::usleep(100);
  }
  return false;
}

// Becomes another user (and, with `groups`, a member of those groups only),
// as a colleague working on the same folder: for a child process.
bool becomeUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups = {}) {
  if (::setgroups(groups.size(), groups.data()) != 0) return false;
  return ::setresgid(gid, gid, gid) == 0 && ::setresuid(uid, uid, uid) == 0;
}


// Copies a folder's files into a new folder, each keeping its modification
// time, as a copy of a project restored or moved between machines does.
bool copyWithTimes(const QString& from, const QString& to) {
  if (!QDir().mkpath(to)) return false;
  const QDir dir(from);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const QString source = dir.filePath(name), target = QDir(to).filePath(name);
    struct stat st {};
    if (::stat(QFile::encodeName(source).constData(), &st) != 0 || !QFile::copy(source, target)) return false;
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::utimensat(AT_FDCWD, QFile::encodeName(target).constData(), times, 0) != 0) return false;
  }
  return true;
}

quint64 inodeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

bool unshareWorks() {
  QProcess p;
  p.start(QStringLiteral("unshare"), {QStringLiteral("--pid"), QStringLiteral("--fork"),
                                      QStringLiteral("--map-root-user"), QStringLiteral("true")});
  return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

class TestSharedSave : public QObject {
  Q_OBJECT
  QTemporaryDir tmp_;
  QString dir() const { return tmp_.path(); }

  TablePtr elements(const QString& name) {
    QFile::remove(QDir(dir()).filePath(name));
    auto t = TableFile::create(dir(), name, kFields);
    t->appendRow({"Baie", "Perete exterior"});
    t->appendRow({"Baie", "Fereastra exterioara"});
    t->appendRow({"Hol", "Pardoseala"});
    t->save();
    return TableFile::openUnshared(dir(), name);  // this program's copy
  }

 private slots:
  void cleanup() {
    setWriteHook({});
    setReadHook({});
  }

  // A appends while B's append came in since A read: both rows stay.
  void crossingAppendsKeepBoth_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("dBase") << "datecalcul.dbf";
    QTest::newRow("Paradox") << "elemente.db";
  }
  void crossingAppendsKeepBoth() {
    QFETCH(QString, name);
    auto mine = elements(name);
    QVERIFY(runOther(dir(), name, QStringLiteral("de la B")));
    mine->appendRow({"Hol", "de la A"});
    mine->save();
    const QStringList expected{"Perete exterior", "Fereastra exterioara", "Pardoseala", "de la B 0", "de la A"};
    QCOMPARE(onDisk(dir(), name), expected);
    QCOMPARE(column(*mine, 1), expected);  // memory shows what was stored
  }

  // Changes land on the other program's rows: inserts before the same row,
  // edits and deletes on the same row wherever it now stands.
  void changesLandOnFreshRows() {
    auto mine = elements("m.dbf");
    auto other = TableFile::openUnshared(dir(), "m.dbf");
    other->insertRow(0, {"Birou", "primul"});
    other->deleteRow(3);  // "Pardoseala"
    other->save();
    mine->insertRow(1, {"Hol", "inainte de fereastra"});
    mine->setValue(2, 1, "Fereastra modificata");
    mine->deleteRow(0);
    mine->save();
    QCOMPARE(onDisk(dir(), "m.dbf"),
             (QStringList{"primul", "inainte de fereastra", "Fereastra modificata"}));
  }

  // Only the change that conflicts with the other program's is refused and
  // named: an edit of a row it deleted or changed otherwise, a deletion of a
  // row it changed. That change leaves memory, its row showing the file's;
  // the row typed besides is stored by the same save, and the refusal says
  // so. A deletion the other program made too, or an edit it made alike, is
  // done. The next save refuses nothing and stores nothing twice.
  void onlyTheConflictingChangeIsRefused_data() {
    QTest::addColumn<QString>("other");  // "delete", or the text B gives row 1
    QTest::addColumn<QString>("mine");   // "delete", or the text A gives row 1
    QTest::addColumn<QString>("refused");  // the refused change as named, empty when none
    QTest::addColumn<QStringList>("stored");
    const QStringList deleted{"Perete exterior", "Pardoseala", "nou"};
    const QStringList byB{"Perete exterior", "schimbat de B", "Pardoseala", "nou"};
    QTest::newRow("edit of a deleted row")
        << "delete" << "schimbat de A" << "modificarea inregistrarii \"Baie, schimbat de A\"" << deleted;
    QTest::newRow("delete of a deleted row") << "delete" << "delete" << QString() << deleted;
    QTest::newRow("edit of an edited row")
        << "schimbat de B" << "schimbat de A" << "modificarea inregistrarii \"Baie, schimbat de A\"" << byB;
    QTest::newRow("delete of an edited row")
        << "schimbat de B" << "delete" << "stergerea inregistrarii \"Baie, Fereastra exterioara\"" << byB;
    QTest::newRow("the same edit") << "la fel" << "la fel" << QString()
                                   << QStringList{"Perete exterior", "la fel", "Pardoseala", "nou"};
  }
  void onlyTheConflictingChangeIsRefused() {
    QFETCH(QString, other);
    QFETCH(QString, mine);
    QFETCH(QString, refused);
    QFETCH(QStringList, stored);
    auto t = elements("c.dbf");
    t->setNamingFields({"NUMEINCAPE"});  // the rows named by their room, as a form names them
    auto b = TableFile::openUnshared(dir(), "c.dbf");
    if (other == QLatin1String("delete"))
      b->deleteRow(1);
    else
      b->setValue(1, 1, other);
    b->save();
    const quint64 row1 = t->rowId(1);
    if (mine == QLatin1String("delete"))
      t->deleteRow(1);
    else
      t->setValue(1, 1, mine);
    t->appendRow({"Hol", "nou"});
    const Refusal refusal = refusalOf([&] { t->save(); });
    const QString& said = refusal.message;
    if (refused.isEmpty()) {
      QVERIFY(!refusal.reason);
    } else {
      QCOMPARE(refusal.reason, std::optional<ErrorReason>(ErrorReason::Conflict));
      QVERIFY2(said.startsWith("c.dbf: inregistrarea a fost modificata sau stearsa de alt program intre timp; "
                               "modificarea nu a fost salvata: " + refused + "."),
               qPrintable(said));
      QVERIFY2(said.endsWith("Celelalte modificari au fost salvate: inregistrarea noua \"Hol, nou\""), qPrintable(said));
    }
    QCOMPARE(onDisk(dir(), "c.dbf"), stored);
    QCOMPARE(column(*t, 1), stored);  // memory shows what the file holds
    // A row the other program changed in place, still holding its name,
    // shows as the same row.
    if (other != QLatin1String("delete") && mine != QLatin1String("delete"))
      QCOMPARE(t->value(t->rowOfId(row1), 1), other);
    t->appendRow({"Hol", "dupa"});
    t->save();
    QCOMPARE(onDisk(dir(), "c.dbf"), stored + QStringList{"dupa"});
  }

  // Another program gives a row another room (the row keeps its name,
  // DENUMIRE), renames another (an unchanged row between them) and appends
  // one; this program reads the table
  // again (reload, reopen, the re-read of an opening, the merge of a save,
  // of a save refusing another change). Every row keeps its identity: the
  // unchanged ones, and the changed one that still holds its name; the
  // renamed one is gone, as is every changed row of a table whose rows are
  // not named. Rows this program stored keep theirs.
  void rowsKeepTheirIdentityThroughARereading_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("named");
    for (const char* name : {"i.dbf", "i.db"})
      for (const char* way : {"reload", "reopen", "opening", "save", "partial save"})
        QTest::addRow("%s, %s", name, way) << QString::fromLatin1(name) << QString::fromLatin1(way) << true;
    QTest::addRow("not named, reopen") << "i.dbf" << "reopen" << false;
    QTest::addRow("not named, partial save") << "i.dbf" << "partial save" << false;
  }
  void rowsKeepTheirIdentityThroughARereading() {
    QFETCH(QString, name);
    QFETCH(QString, way);
    QFETCH(bool, named);
    {
      // A door between the window and the floor, which no program changes.
      const TablePtr made = elements(name);
      made->insertRow(2, {"Hol", "Usa"});
      made->save();
    }
    const TablePtr t = way == QLatin1String("opening") ? TableFile::open(dir(), name)
                                                       : TableFile::openUnshared(dir(), name);
    if (named) t->setNamingFields({"DENUMIRE"});
    const quint64 wall = t->rowId(0), window = t->rowId(1), floor = t->rowId(3);
    auto b = TableFile::openUnshared(dir(), name);
    b->setValue(1, 0, "Birou");
    b->setValue(3, 1, "Pardoseala calda");
    b->appendRow({"Hol", "de la B"});
    b->save();
    quint64 mine = 0, corrected = 0;
    if (way == QLatin1String("reload")) {
      t->reload();
    } else if (way == QLatin1String("reopen")) {
      t->reopen();
    } else if (way == QLatin1String("opening")) {
      QCOMPARE(TableFile::open(dir(), name), t);
    } else {
      if (way == QLatin1String("partial save")) {
        t->setValue(1, 0, "Hol");  // the room the other program changed
        t->setValue(0, 0, "Baie mare");
        corrected = wall;
      }
      mine = t->rowId(t->appendRow({"Hol", "de la A"}));
      QCOMPARE(reasonOf([&] { t->save(); }),
               way == QLatin1String("save") ? std::nullopt : std::optional<ErrorReason>(ErrorReason::Conflict));
    }
    // The row of an identity as its values; none when it is gone.
    auto rowOf = [&](quint64 id) { return t->rowOfId(id) < 0 ? QStringList() : t->rowValues(t->rowOfId(id)); };
    QCOMPARE(rowOf(wall).value(1), QStringLiteral("Perete exterior"));
    if (corrected) QCOMPARE(rowOf(corrected).value(0), QStringLiteral("Baie mare"));
    QCOMPARE(rowOf(window), named ? QStringList({"Birou", "Fereastra exterioara"}) : QStringList());
    QCOMPARE(rowOf(floor), QStringList());
    if (mine) QCOMPARE(rowOf(mine).value(1), QStringLiteral("de la A"));
    QCOMPARE(column(*t, 1), onDisk(dir(), name));
  }

  // Two rows of one name stand where two rows of that name were, both changed
  // by the other program: neither can be told from the other, so neither
  // takes an identity, and A's deletion of one of them is refused.
  void rowsOfOneNameAreNotTakenForEachOther() {
    auto t = elements("n.dbf");
    t->setNamingFields({"NUMEINCAPE"});
    const quint64 wall = t->rowId(0), window = t->rowId(1);
    auto b = TableFile::openUnshared(dir(), "n.dbf");
    b->setValue(0, 1, "Perete de la B");
    b->setValue(1, 1, "Fereastra de la B");
    b->save();
    t->deleteRow(0);
    QCOMPARE(reasonOf([&] { t->save(); }), std::optional<ErrorReason>(ErrorReason::Conflict));
    QCOMPARE(t->rowOfId(wall), -1);
    QCOMPARE(t->rowOfId(window), -1);
    QCOMPARE(onDisk(dir(), "n.dbf"), (QStringList{"Perete de la B", "Fereastra de la B", "Pardoseala"}));
  }

  // The layers table and the client register name their rows in their
  // registered layouts, so a program that opens them without naming them
  // itself (the wall library before the layer calculator, a register read at
  // an activation) still carries a row another program changed: a layer by
  // its element and number, a client by both names. A row whose name changed
  // is gone.
  void registeredLayoutNamesTheRows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("changed");  // field the other program changes
    QTest::addColumn<bool>("same");
    QTest::newRow("layer's density") << "tbstraturi.db" << 3 << true;
    QTest::newRow("layer renumbered") << "tbstraturi.db" << 1 << false;
    QTest::newRow("client's address") << "proiecte.dbf" << 2 << true;
    QTest::newRow("client renamed") << "proiecte.dbf" << 1 << false;
  }
  void registeredLayoutNamesTheRows() {
    QFETCH(QString, name);
    QFETCH(int, changed);
    QFETCH(bool, same);
    auto t = TableFile::openOrCreate(dir(), name);
    QVERIFY(!t->namingFields().isEmpty());
    for (const char* first : {"Perete", "Pardoseala", "Tavan"})
      t->appendRow({first, "1", "a"});
    t->save();
    const quint64 middle = t->rowId(1);
    auto b = TableFile::openUnshared(dir(), name);
    b->setValue(1, changed, "schimbat");
    b->save();
    t->reload();
    QCOMPARE(t->rowOfId(middle), same ? 1 : -1);
  }

  // A conflict beside a full disk: another program changed R0; this program
  // changes R0 too, appends K and saves while the disk is full. The refusal
  // names the refused change beside the full disk and lists nothing as
  // saved; the typed rows stay as typed (saveTyped), so the next save
  // refuses R0 again, naming it, and stores K once. A plain save drops
  // them, naming R0 all the same.
  void conflictBesideAFullDiskIsNamed_data() {
    QTest::addColumn<bool>("typed");
    QTest::newRow("typed") << true;
    QTest::newRow("save") << false;
  }
  void conflictBesideAFullDiskIsNamed() {
    QFETCH(bool, typed);
    auto t = elements("f.dbf");
    auto b = TableFile::openUnshared(dir(), "f.dbf");
    b->setValue(0, 1, "R0 by B");
    b->save();
    t->setValue(0, 1, "R0 by A");
    t->appendRow({"Hol", "K"});
    setWriteHook([](WriteStep s) {
      if (s == WriteStep::Write) throw int(ENOSPC);
    });
    const Refusal refusal = refusalOf([&] { typed ? t->saveTyped() : t->save(); });
    const QString& said = refusal.message;
    setWriteHook({});
    QCOMPARE(refusal.reason, std::optional<ErrorReason>(ErrorReason::DiskFull));
    QVERIFY2(said.startsWith("f.dbf: nu mai este spatiu pe disc"), qPrintable(said));
    QVERIFY2(said.contains("modificarea inregistrarii \"Baie, R0 by A\""), qPrintable(said));
    QVERIFY2(!said.contains("salvate"), qPrintable(said));
    const QStringList byB{"R0 by B", "Fereastra exterioara", "Pardoseala"};
    QCOMPARE(onDisk(dir(), "f.dbf"), byB);
    if (!typed) {
      QCOMPARE(column(*t, 1), byB);
      return;
    }
    QCOMPARE(column(*t, 1), (QStringList{"R0 by A", "Fereastra exterioara", "Pardoseala", "K"}));
    const Refusal again = refusalOf([&] { t->saveTyped(); });
    QCOMPARE(again.reason, std::optional<ErrorReason>(ErrorReason::Conflict));
    QVERIFY2(again.message.contains("modificarea inregistrarii \"Baie, R0 by A\". Celelalte modificari au fost "
                                    "salvate: inregistrarea noua \"Hol, K\""),
             qPrintable(again.message));
    t->saveTyped();
    QCOMPARE(onDisk(dir(), "f.dbf"), byB + QStringList{"K"});
  }

  // Tables saved together are one change: another program changed R0; this
  // program changes R0 and R1, appends K and saves them, alone or with
  // another table it changed. The conflict refuses the whole save, nothing
  // written; the refusal names the refused change and every change not
  // stored, which stay in memory (the refused one shows the file's row), so
  // the next save stores them, as save() stores them at once.
  void savedTogetherNamesEveryChangeNotStored_data() {
    QTest::addColumn<bool>("pair");
    QTest::newRow("one table") << false;
    QTest::newRow("with another table") << true;
  }
  void savedTogetherNamesEveryChangeNotStored() {
    QFETCH(bool, pair);
    QFile::remove(QDir(dir()).filePath("s.dbf"));
    auto made = TableFile::create(dir(), "s.dbf", kFields);
    made->appendRow({"R0", "x"});
    made->appendRow({"R1", "x"});
    made->save();
    auto t = TableFile::openUnshared(dir(), "s.dbf");
    auto other = elements("o.dbf");
    auto b = TableFile::openUnshared(dir(), "s.dbf");
    b->setValue(0, 1, "by B");
    b->save();
    t->setValue(0, 1, "by A");
    t->setValue(1, 1, "R1 by A");
    t->appendRow({"K", "nou"});
    if (pair) other->setValue(2, 1, "Pardoseala de la A");
    const QList<TableFile*> tables = pair ? QList<TableFile*>{t.get(), other.get()} : QList<TableFile*>{t.get()};
    const QMap<QString, QByteArray> before = filesOf(dir());
    const Refusal refusal = refusalOf([&] { TableFile::saveTogether(tables); });
    QCOMPARE(refusal.reason, std::optional<ErrorReason>(ErrorReason::Conflict));
    QCOMPARE(refusal.message,
             QString(pair ? "s.dbf, o.dbf" : "s.dbf") +
                 ": inregistrarea a fost modificata sau stearsa de alt program intre timp; modificarea nu a fost "
                 "salvata: modificarea inregistrarii \"R0, by A\". Modificarile se salveaza toate odata, asa ca nici "
                 "celelalte nu au fost salvate; au ramas pentru urmatoarea salvare: modificarea inregistrarii "
                 "\"R1, R1 by A\"; inregistrarea noua \"K, nou\"" +
                 (pair ? "; modificarea inregistrarii \"Hol, Pardoseala de la A\"" : ""));
    QCOMPARE(filesOf(dir()), before);  // nothing written
    const QStringList kept{"by B", "R1 by A", "nou"};
    const QStringList otherKept{"Perete exterior", "Fereastra exterioara", pair ? "Pardoseala de la A" : "Pardoseala"};
    QCOMPARE(column(*t, 1), kept);
    QCOMPARE(column(*other, 1), otherKept);
    // The designer's next step: saving again stores what was kept.
    TableFile::saveTogether(tables);
    QCOMPARE(onDisk(dir(), "s.dbf"), kept);
    QCOMPARE(onDisk(dir(), "o.dbf"), otherKept);
    QCOMPARE(column(*t, 1), kept);
  }

  // Tables saved together against another program's saves, by a fixed
  // series of random rounds: each program edits, deletes and adds rows of
  // two tables. No change of this program is dropped without a word: one
  // that the file never takes is named as refused; every other one stays in
  // memory after a refusal, is named (or counted) as not stored, and the
  // next save stores it; a refusal writes nothing.
  void savedTogetherDropsNoChangeUnnamed() {
    QRandomGenerator random(20261214);
    const QStringList names{"p.dbf", "q.dbf"};
    int refusals = 0;
    for (int round = 0; round < 150; ++round) {
      const bool named = round % 2 == 1;
      // A change of this program: how a refusal names it, and whether a
      // file's rows (name, value) hold it.
      struct Change {
        QString said;
        std::function<bool(const QList<QStringList>&)> in;
      };
      QList<Change> changes;
      std::vector<TablePtr> mine;
      for (qsizetype n = 0; n < names.size(); ++n) {
        const QString prefix = n == 0 ? "P" : "Q";
        QFile::remove(QDir(dir()).filePath(names[n]));
        auto made = TableFile::create(dir(), names[n], kFields);
        for (int i = 0; i < 4; ++i) made->appendRow({prefix + QString::number(i), "v"});
        made->save();
        mine.push_back(TableFile::openUnshared(dir(), names[n]));
        if (named) mine.back()->setNamingFields({"NUMEINCAPE"});
        // The other program's save.
        auto b = TableFile::openUnshared(dir(), names[n]);
        for (int r = b->rowCount() - 1; r >= 0; --r) {
          const int dice = int(random.bounded(10));
          if (dice < 3) b->setValue(r, 1, "b");
          if (dice == 3) b->deleteRow(r);
        }
        if (random.bounded(3) == 0) b->appendRow({"B" + prefix, "n"});
        b->save();
        // This program's changes.
        TableFile& a = *mine.back();
        for (int r = a.rowCount() - 1; r >= 0; --r) {
          const QString row = a.value(r, 0);
          const int dice = int(random.bounded(10));
          if (dice < 3) {
            a.setValue(r, 1, "a");
            changes.append({"modificarea inregistrarii \"" + row + ", a\"",
                            [row](const QList<QStringList>& rows) { return rows.contains(QStringList{row, "a"}); }});
          } else if (dice == 3) {
            a.deleteRow(r);
            changes.append({"stergerea inregistrarii \"" + row + ", v\"", [row](const QList<QStringList>& rows) {
                              return std::none_of(rows.cbegin(), rows.cend(),
                                                  [&](const QStringList& v) { return v.value(0) == row; });
                            }});
          }
        }
        for (int k = int(random.bounded(3)); k > 0; --k) {
          const QString row = "A" + prefix + QString::number(k);
          a.insertRow(int(random.bounded(a.rowCount() + 1)), {row, "n"});
          changes.append({"inregistrarea noua \"" + row + ", n\"",
                          [row](const QList<QStringList>& rows) { return rows.contains(QStringList{row, "n"}); }});
        }
      }
      auto filesRows = [&] {
        QList<QStringList> rows;
        for (const QString& name : names) {
          auto t = TableFile::openUnshared(dir(), name);
          for (int r = 0; r < t->rowCount(); ++r) rows.append(t->rowValues(r));
        }
        return rows;
      };
      const QList<QStringList> afterOther = filesRows();
      const QMap<QString, QByteArray> before = filesOf(dir());
      const QList<TableFile*> tables{mine[0].get(), mine[1].get()};
      const Refusal refusal = refusalOf([&] { TableFile::saveTogether(tables); });
      const QString at = QStringLiteral("round %1: %2").arg(round).arg(refusal.message);
      if (!refusal.reason) {
        for (const Change& c : std::as_const(changes)) QVERIFY2(c.in(filesRows()), qPrintable(at + " / " + c.said));
        continue;
      }
      ++refusals;
      QCOMPARE(refusal.reason, std::optional<ErrorReason>(ErrorReason::Conflict));
      QVERIFY2(filesOf(dir()) == before, qPrintable(at));
      // The refused changes, and those not stored, as the message names them.
      const QString plain = ": inregistrarea a fost modificata sau stearsa de alt program intre timp; modificarea "
                            "nu a fost salvata: ";
      const QString rest = ". Modificarile se salveaza toate odata, asa ca nici celelalte nu au fost salvate; au "
                           "ramas pentru urmatoarea salvare: ";
      const QString none = ". Nu erau alte modificari de salvat";
      QVERIFY2(refusal.message.startsWith("p.dbf, q.dbf" + plain), qPrintable(at));
      const QString list = refusal.message.mid(QString("p.dbf, q.dbf" + plain).size());
      const qsizetype split = list.contains(rest) ? list.indexOf(rest) : list.indexOf(none);
      const Listed refused = listedIn(list.left(split));
      const Listed unstored = list.contains(rest) ? listedIn(list.mid(split + rest.size())) : Listed{};
      // The next save stores what was kept.
      TableFile::saveTogether(tables);
      const QList<QStringList> stored = filesRows();
      qsizetype dropped = 0, storedLater = 0;
      for (const Change& c : std::as_const(changes)) {
        if (!c.in(stored)) {
          ++dropped;
          // Never stored: named as refused (or counted with them), never as kept.
          QVERIFY2(refused.named.contains(c.said) || refused.named.size() < refused.count, qPrintable(at + " / " + c.said));
          QVERIFY2(!unstored.named.contains(c.said), qPrintable(at + " / " + c.said));
        } else if (!c.in(afterOther)) {
          ++storedLater;
          QVERIFY2(unstored.named.contains(c.said) || unstored.named.size() < unstored.count,
                   qPrintable(at + " / " + c.said));
          QVERIFY2(!refused.named.contains(c.said), qPrintable(at + " / " + c.said));
        }
      }
      QVERIFY2(split > 0 && list.endsWith(none) == !list.contains(rest), qPrintable(at));
      QVERIFY2(dropped <= refused.count && refused.count > 0, qPrintable(at));
      QVERIFY2(unstored.count == storedLater, qPrintable(at));
      QVERIFY2(refused.named.size() <= 5 && unstored.named.size() <= 5, qPrintable(at));
    }
    QVERIFY2(refusals > 30, qPrintable(QString::number(refusals)));  // the rounds reach refusals
  }

  // A refusal of hundreds of changes names the first few of each kind and
  // counts the rest, so that its message fits its box: 300 rows another
  // program changed, which this program changes too, and 12 rows it adds;
  // saved, saved together, saved on a full disk, or read again keeping them.
  // No refused change is listed as saved.
  void refusalNamesTheFirstChangesAndCountsTheRest_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("edits");
    QTest::addColumn<QString>("more");
    for (const char* way : {"save", "together", "full disk", "reopen"})
      QTest::addRow("%s, 300 edits", way) << QString::fromLatin1(way) << 300 << "; si inca 295 modificari";
    QTest::newRow("save, 6 edits") << "save" << 6 << "; si inca o modificare";
  }
  void refusalNamesTheFirstChangesAndCountsTheRest() {
    QFETCH(QString, way);
    QFETCH(int, edits);
    QFETCH(QString, more);
    QFile::remove(QDir(dir()).filePath("h.dbf"));
    auto made = TableFile::create(dir(), "h.dbf", kFields);
    for (int i = 0; i < edits; ++i) made->appendRow({QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0')), "x"});
    made->save();
    auto t = TableFile::openUnshared(dir(), "h.dbf");
    auto b = TableFile::openUnshared(dir(), "h.dbf");
    for (int i = 0; i < edits; ++i) {
      b->setValue(i, 1, "by B");
      t->setValue(i, 1, "by A");
    }
    b->save();
    for (int k = 0; k < 12; ++k) t->appendRow({QStringLiteral("K%1").arg(k), "nou"});
    if (way == QLatin1String("full disk"))
      setWriteHook([](WriteStep s) {
        if (s == WriteStep::Write) throw int(ENOSPC);
      });
    const Refusal refusal = refusalOf([&] {
      if (way == QLatin1String("save"))
        t->save();
      else if (way == QLatin1String("together"))
        TableFile::saveTogether({t.get()});
      else if (way == QLatin1String("full disk"))
        t->saveTyped();
      else
        t->reopen();
    });
    setWriteHook({});
    const QString& said = refusal.message;
    QCOMPARE(refusal.reason, std::optional<ErrorReason>(way == QLatin1String("full disk") ? ErrorReason::DiskFull
                                                                                           : ErrorReason::Conflict));
    QVERIFY2(said.size() < 800, qPrintable(said));
    QCOMPARE(said.count("modificarea inregistrarii"), 5);
    QVERIFY2(said.contains("modificarea inregistrarii \"R000, by A\""), qPrintable(said));
    QVERIFY2(said.contains("\"R004, by A\"" + more), qPrintable(said));
    QCOMPARE(said.count(" si inca "), way == QLatin1String("full disk") || way == QLatin1String("reopen") ? 1 : 2);
    if (way == QLatin1String("save")) {
      // The rows added are stored and named as saved; no refused edit among them.
      const QString saved = said.mid(said.indexOf("Celelalte modificari au fost salvate: "));
      QCOMPARE(saved, "Celelalte modificari au fost salvate: inregistrarea noua \"K0, nou\"; inregistrarea noua "
                      "\"K1, nou\"; inregistrarea noua \"K2, nou\"; inregistrarea noua \"K3, nou\"; inregistrarea "
                      "noua \"K4, nou\"; si inca 7 modificari");
      QCOMPARE(onDisk(dir(), "h.dbf").count("nou"), 12);
    } else if (way == QLatin1String("together")) {
      QVERIFY2(said.endsWith("au ramas pentru urmatoarea salvare: inregistrarea noua \"K0, nou\"; inregistrarea "
                             "noua \"K1, nou\"; inregistrarea noua \"K2, nou\"; inregistrarea noua \"K3, nou\"; "
                             "inregistrarea noua \"K4, nou\"; si inca 7 modificari"),
               qPrintable(said));
    } else {
      QVERIFY2(!said.contains("au fost salvate"), qPrintable(said));
    }
  }

  // A deletion of a row the other program changed is refused and named,
  // never listed as saved: the other program reversed the rows and changed
  // R1, which this program deletes; or it deleted R1 and changed R2, while
  // this program changes R1 and deletes R2 (the changed R2, alone where R1
  // and R2 stood, is not R1). So whether or not the rows are named.
  void refusedDeletionIsNamedNotSaved_data() {
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QStringList>("stored");
    const QString r1 = "stergerea inregistrarii \"R1, v\"";
    const QString both = "modificarea inregistrarii \"R1, R1 by A\"; stergerea inregistrarii \"R2, v\"";
    for (const bool named : {false, true}) {
      QTest::addRow("reversed, R1 deleted%s", named ? ", named" : "")
          << true << named << r1 << QStringList{"R3", "R2", "R1"};
      QTest::addRow("R1 deleted, R2 changed%s", named ? ", named" : "")
          << false << named << both << QStringList{"R2", "R3"};
    }
  }
  void refusedDeletionIsNamedNotSaved() {
    QFETCH(bool, reversed);
    QFETCH(bool, named);
    QFETCH(QString, refused);
    QFETCH(QStringList, stored);
    QFile::remove(QDir(dir()).filePath("r.dbf"));
    auto made = TableFile::create(dir(), "r.dbf", kFields);
    for (const char* r : {"R1", "R2", "R3"}) made->appendRow({r, "v"});
    made->save();
    auto t = TableFile::openUnshared(dir(), "r.dbf");
    if (named) t->setNamingFields({"NUMEINCAPE"});
    auto b = TableFile::openUnshared(dir(), "r.dbf");
    if (reversed) {
      b->deleteAll();
      b->appendRow({"R3", "v"});
      b->appendRow({"R2", "v"});
      b->appendRow({"R1", "R1 by B"});
    } else {
      b->deleteRow(0);
      b->setValue(0, 1, "R2 by B");
    }
    b->save();
    if (reversed) {
      t->deleteRow(0);
    } else {
      t->setValue(0, 1, "R1 by A");
      t->deleteRow(1);
    }
    const Refusal refusal = refusalOf([&] { t->save(); });
    QCOMPARE(refusal.reason, std::optional<ErrorReason>(ErrorReason::Conflict));
    QCOMPARE(refusal.message, "r.dbf: inregistrarea a fost modificata sau stearsa de alt program intre timp; modificarea nu a "
                   "fost salvata: " + refused + ". Nu erau alte modificari de salvat");
    QCOMPARE(column(*TableFile::openUnshared(dir(), "r.dbf"), 0), stored);
    QCOMPARE(column(*t, 0), stored);
  }

  // A writer that advances no change count (a program of an earlier
  // version, another tool that edits table files) rewrites the file in place
  // with its size and time kept, as a file system of one-second times shows
  // two saves in one second (here the time is put back on purpose): this
  // program's save, by every path, merges the other's change with its own;
  // an opening reads it. Of a Paradox table with pictures, a change of the
  // picture alone (its .MB) is seen too.
  void writerAdvancingNoCountIsSeen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("way");
    for (const char* way : {"save", "typed", "deletion", "together", "batch", "opening"})
      QTest::addRow("dBase, %s", way) << "u.dbf" << QString::fromLatin1(way);
    for (const char* way : {"save", "together", "opening"})
      QTest::addRow("Paradox, %s", way) << "u.db" << QString::fromLatin1(way);
    QTest::addRow("Paradox picture, save") << "p.db" << "save";
    QTest::addRow("Paradox picture, opening") << "p.db" << "opening";
  }
  void writerAdvancingNoCountIsSeen() {
    QFETCH(QString, name);
    QFETCH(QString, way);
    const bool picture = name == QLatin1String("p.db");
    const QDir here(dir());
    for (const QString& f : here.entryList({"u.*", "p.*"}, QDir::Files)) QFile::remove(here.filePath(f));
    if (picture)
      pictureTable(dir(), name, "Perete", QByteArray(300, 'a'));
    else
      elements(name);
    const TablePtr t = TableFile::open(dir(), name);
    // The other writer's files, made aside and written over ours in place;
    // a picture changed in its place in the .MB, as a tool editing it would.
    QTemporaryDir aside;
    QVERIFY(copyWithTimes(dir(), aside.path()));
    if (!picture) {
      auto other = TableFile::openUnshared(aside.path(), name);
      other->setValue(1, 1, "Fereastra de la B");
      other->save();
    }
    const std::optional<quint64> count = folderChanges(dir());
    for (const QString& f : QDir(aside.path()).entryList({"u.*", "p.*"}, QDir::Files)) {
      if (picture && !f.endsWith(".mb", Qt::CaseInsensitive)) continue;  // the picture alone
      const QString ours = here.filePath(f);
      struct stat st {};
      QVERIFY(::stat(QFile::encodeName(ours).constData(), &st) == 0);
      QByteArray bytes = fileBytes(QDir(aside.path()).filePath(f));
      if (picture) {
        QCOMPARE(bytes.count(QByteArray(300, 'a')), 1);
        bytes.replace(QByteArray(300, 'a'), QByteArray(300, 'b'));
      }
      QCOMPARE(bytes.size(), qsizetype(st.st_size));
      QFile in(ours);
      QVERIFY(in.open(QIODevice::ReadWrite));
      QCOMPARE(in.write(bytes), bytes.size());
      in.close();
      const struct timespec times[2] = {st.st_atim, st.st_mtim};
      QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(ours).constData(), times, 0) == 0);
      QVERIFY(fileStamp(ours) == (FileStamp{qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 +
                                                                      st.st_mtim.tv_nsec,
                                            quint64(st.st_ino)}));
    }
    QCOMPARE(folderChanges(dir()), count);
    if (way == QLatin1String("opening")) {
      QCOMPARE(TableFile::open(dir(), name), t);
      if (picture)
        QCOMPARE(t->picture(0, 1), QByteArray(300, 'b'));
      else
        QCOMPARE(t->value(1, 1), QStringLiteral("Fereastra de la B"));
      return;
    }
    if (way == QLatin1String("deletion")) {
      t->deleteRowTyped(0);
    } else {
      if (picture)
        t->appendRow({"Usa A"});
      else
        t->setValue(0, 1, "Perete de la A");
      if (way == QLatin1String("save")) {
        t->save();
      } else if (way == QLatin1String("typed")) {
        t->saveTyped();
      } else if (way == QLatin1String("together")) {
        TableFile::saveTogether({t.get()});
      } else {
        Batch batch(t);
        t->save();
        batch.commit();
      }
    }
    auto file = TableFile::openUnshared(dir(), name);
    if (picture) {
      QCOMPARE(column(*file, 0), (QStringList{"Perete", "Usa A"}));
      QCOMPARE(file->picture(0, 1), QByteArray(300, 'b'));
      return;
    }
    const QStringList expected = way == QLatin1String("deletion")
                                     ? QStringList{"Fereastra de la B", "Pardoseala"}
                                     : QStringList{"Perete de la A", "Fereastra de la B", "Pardoseala"};
    QCOMPARE(column(*file, 1), expected);
    QCOMPARE(column(*t, 1), expected);
  }

  // A cursor on a stale table appends after the other program's row and
  // stands on its own new row.
  void cursorPostFollowsItsRow() {
    auto mine = elements("k.dbf");
    Cursor c(mine);
    QVERIFY(runOther(dir(), "k.dbf", QStringLiteral("de la B")));
    c.append();
    c.setValue(1, "de la A");
    c.post();
    QCOMPARE(c.value(1), QStringLiteral("de la A"));
    QCOMPARE(c.recNo(), 5);
    QCOMPARE(onDisk(dir(), "k.dbf").size(), 5);
  }

  // The other program saves in the window between this program's read of the
  // table and its stamp: the stamp is the file's that was read, so this
  // program's next save sees the change, merges, and both rows stay.
  void saveBetweenReadAndStampIsKept_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shared");  // TableFile::open rather than openUnshared
    QTest::newRow("dBase") << "w.dbf" << false;
    QTest::newRow("Paradox") << "w.db" << false;
    QTest::newRow("dBase, shared open") << "v.dbf" << true;
  }
  void saveBetweenReadAndStampIsKept() {
    QFETCH(QString, name);
    QFETCH(bool, shared);
    elements(name);
    bool once = false, otherSaved = false;
    setReadHook([&](const QString&) {
      if (std::exchange(once, true)) return;
      otherSaved = runOther(dir(), name, QStringLiteral("B"));
    });
    auto mine = shared ? TableFile::open(dir(), name) : TableFile::openUnshared(dir(), name);
    setReadHook({});
    QVERIFY(otherSaved);
    QCOMPARE(mine->rowCount(), 3);  // read before the other program's save
    mine->appendRow({"Hol", "A"});
    mine->save();
    const QStringList rows = onDisk(dir(), name);
    QCOMPARE(rows.size(), 5);
    QVERIFY(rows.contains(QStringLiteral("B 0")));
    QVERIFY(rows.contains(QStringLiteral("A")));
  }

  // A file system with one-second times that gives an inode again at once
  // brings a file saved twice by another program back to the stamp this
  // program read (made equal here on purpose: the tests may not mount one).
  // The folder's change count still tells: this program's save merges the
  // other's two edits, and an opening reads them.
  void changeWithTheStampReadIsSeen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opening");  // TableFile::open rather than a save
    QTest::newRow("dBase, save") << "m.dbf" << false;
    QTest::newRow("Paradox, save") << "m.db" << false;
    QTest::newRow("dBase, opening") << "m.dbf" << true;
  }
  void changeWithTheStampReadIsSeen() {
    QFETCH(QString, name);
    QFETCH(bool, opening);
    elements(name);
    auto mine = TableFile::open(dir(), name);
    QCOMPARE(inChild([&] {
               auto b = TableFile::openUnshared(dir(), name);
               b->setValue(1, 1, QStringLiteral("Fereastra de la B"));
               b->save();
               b->setValue(2, 1, QStringLiteral("Pardoseala de la B"));
               b->save();
               return 0;
             }),
             0);
    const FileStamp now = fileStamp(QDir(dir()).filePath(name));
    QCOMPARE(now.size, mine->data().stamp.size);  // saves of the same size
    mine->data().stamp = now;
    const QStringList byB{"Perete exterior", "Fereastra de la B", "Pardoseala de la B"};
    if (opening) {
      QCOMPARE(TableFile::open(dir(), name), mine);
      QCOMPARE(column(*mine, 1), byB);
      return;
    }
    mine->setValue(0, 1, QStringLiteral("Perete de la A"));
    mine->save();
    const QStringList all{"Perete de la A", "Fereastra de la B", "Pardoseala de la B"};
    QCOMPARE(onDisk(dir(), name), all);
    QCOMPARE(column(*mine, 1), all);
  }

  // A program that saves without a pause does not keep a waiting one out:
  // once this program waits for the folder, the other gets at most a few
  // more saves in before this one's goes through, and none is refused. The
  // bound is a count of the other's saves, not a time.
  void continuousSaverDoesNotStarveAWaiter() {
    elements("f.dbf");
    const QString flag = QDir(dir()).filePath("waiting.flag");
    QFile::remove(flag);
    std::unique_ptr<QProcess> peer(new QProcess);
    peer->start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--hammer"), dir(), QStringLiteral("f.dbf"), flag, QStringLiteral("2000")});
    QVERIFY(peer->waitForStarted(30000));
    // Wait until the other program is well into its saves.
    for (int tries = 0;; ++tries) {
      QVERIFY2(tries < 30000 && peer->state() == QProcess::Running, "the other program did not start saving");
      auto t = TableFile::openUnshared(dir(), "f.dbf");
      const QList<int> peerRow = t->rowsWhereEqual({{"NUMEINCAPE", "Peer"}});
      if (!peerRow.isEmpty() && t->value(peerRow[0], 1).toInt() >= 20) break;
      QThread::usleep(500);
    }
    auto mine = TableFile::openUnshared(dir(), "f.dbf");
    mine->appendRow({"Hol", "waiter"});
    QFile flagFile(flag);
    QVERIFY(flagFile.open(QIODevice::WriteOnly));
    flagFile.close();
    QCOMPARE(reasonOf([&] { mine->save(); }), std::nullopt);  // no "folosita de alt program"
    QVERIFY(peer->waitForFinished(120000));
    const QByteArray out = peer->readAllStandardOutput().trimmed();
    QCOMPARE(peer->exitCode(), 0);
    bool ok = false;
    const int savesAfter = out.toInt(&ok);
    QVERIFY2(ok, out.constData());
    qInfo("saves of the other program while this one waited: %d", savesAfter);
    // In turn: one save (the one under way when this program lined up) and
    // rarely a second; polling for the lock let through tens of them.
    QVERIFY2(savesAfter <= 5, out.constData());
  }

  // Under the folder's lock every temporary of ours is stale, whatever
  // program wrote it; files of the designer that only look like temporaries
  // (a number, a dash, a number, ".tmp"; one named with this program's own
  // process id) are never touched, and do not stop the save.
  void ourTemporariesGoDesignersFilesStay() {
    auto t = elements("s.dbf");
    const QDir d(dir());
    const QStringList ours{"s.dbf.zp-0123456789abcdef.tmp", "tbtemp.dbf.zp-fedcba9876543210.tmp",
                           "zp-pair.jrn.zp-00000000000000ff.tmp"};
    const QStringList designers{QStringLiteral("s.dbf.%1-0.tmp").arg(QCoreApplication::applicationPid()),
                                QStringLiteral("s.dbf.%1-1.tmp").arg(QCoreApplication::applicationPid()),
                                "s.dbf.2147483646-0.tmp", "oferta client.2024-11.tmp", "s.dbf.1-5.tmp",
                                "notes.tmp", "calcul.zp-12.tmp"};
    for (const QString& name : ours + designers) {
      QFile f(d.filePath(name));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("partial");
    }
    t->appendRow({"Hol", "nou"});
    t->save();
    QStringList left = d.entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden);
    QStringList expected = designers;
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
    for (const QString& name : designers) {
      QCOMPARE(fileBytes(d.filePath(name)), QByteArray("partial"));
      QFile::remove(d.filePath(name));
    }
    QCOMPARE(onDisk(dir(), "s.dbf").last(), QStringLiteral("nou"));
  }

  // ---------------------------------------------------------------- the folder's lock

  // A writer of the pair killed after its first rename left the journal;
  // whatever live process the journal names (this program, an unrelated
  // one, a process id of another namespace), the next lock completes the
  // pair before anything else is saved: another program's save of the second
  // table alone is kept, and the pair read afterwards is whole.
  void journalNamingALiveProcessIsCompleted_data() {
    QTest::addColumn<int>("who");  // 0 this program, 1 an unrelated live process, 2 process id 1
    QTest::newRow("this program's own id") << 0;
    QTest::newRow("an unrelated live process") << 1;
    QTest::newRow("id 1 of another namespace") << 2;
  }
  void journalNamingALiveProcessIsCompleted() {
    QFETCH(int, who);
    QTemporaryDir tmp;
    const QString folder = tmp.path();
    savePair(folder, 1);
    const int code = inChild([&] {
      int renames = 0;
      setWriteHook([&](WriteStep s) {
        if (s == WriteStep::Rename && ++renames == 2) ::kill(::getpid(), SIGKILL);
      });
      savePair(folder, 5);
      return 0;
    });
    QCOMPARE(code, -1);  // killed between its renames
    const QString journal = QDir(folder).filePath(QStringLiteral("zp-pair.jrn"));
    QVERIFY(QFile::exists(journal));
    QProcess sleeper;
    qint64 pid = 1;
    if (who == 0) pid = QCoreApplication::applicationPid();
    if (who == 1) {
      sleeper.start(QStringLiteral("sleep"), {QStringLiteral("60")});
      QVERIFY(sleeper.waitForStarted());
      pid = sleeper.processId();
    }
    QByteArray text = fileBytes(journal);
    text = QByteArray::number(pid) + text.mid(text.indexOf('\n'));
    writeBytes(journal, text);

    QVERIFY(runOther(folder, kRooms, QStringLiteral("altul")));
    QCOMPARE(pairOnDisk(folder), std::make_pair(6, 6));  // the new pair, and the other's room
    QCOMPARE(onDisk(folder, kRooms).last(), QStringLiteral("altul 0"));
    QCOMPARE(leftovers(folder), QStringList());
    if (sleeper.state() != QProcess::NotRunning) {
      sleeper.kill();
      sleeper.waitForFinished();
    }
    // Nothing left to undo the other program's row later.
    savePair(folder, 2);
    QCOMPARE(pairOnDisk(folder), std::make_pair(3, 2));
  }

  // A rename that fails after the first file of the pair went in: the old
  // files are put back, or when they cannot be, the journal stays and the
  // next lock completes the new pair. A reader never gets one of each, and
  // the message says which it is.
  void renameFailingAfterTheFirstFile_data() {
    QTest::addColumn<int>("failAt");  // the step that fails
    QTest::addColumn<int>("nth");     // at its n-th occurrence
    QTest::addColumn<bool>("putBack");  // the old files can be put back
    QTest::addColumn<QString>("says");
    QTest::newRow("second rename, old pair back")
        << int(WriteStep::Rename) << 2 << true << QStringLiteral("tabelele au ramas cum erau");
    QTest::newRow("folder sync after both, old pair back")
        << int(WriteStep::SyncFolder) << 1 << true << QStringLiteral("tabelele au ramas cum erau");
    QTest::newRow("second rename, no way back")
        << int(WriteStep::Rename) << 2 << false << QStringLiteral("va fi incheiata la urmatoarea deschidere");
  }
  void renameFailingAfterTheFirstFile() {
    QFETCH(int, failAt);
    QFETCH(int, nth);
    QFETCH(bool, putBack);
    QFETCH(QString, says);
    QTemporaryDir tmp;
    const QString folder = tmp.path();
    savePair(folder, 1);
    int seen = 0, journals = 0;
    setWriteHook([&](WriteStep s) {
      if (int(s) == failAt && ++seen == nth) throw int(EIO);
      if (!putBack && s == WriteStep::Journal && ++journals == 2) throw int(EIO);  // the way back
    });
    try {
      savePair(folder, 5);
      QFAIL("the save should fail");
    } catch (const TableError& e) {
      QCOMPARE(e.reason(), ErrorReason::WriteFailed);
      QVERIFY2(e.message().contains(kLines) && e.message().contains(kRooms), qPrintable(e.message()));
      QVERIFY2(e.message().contains(says), qPrintable(e.message()));
    }
    setWriteHook({});
    if (putBack) {
      QCOMPARE(TableFile::open(folder, kLines)->rowCount(), 2);  // memory as the files hold them
      QCOMPARE(leftovers(folder), QStringList());
      QCOMPARE(pairOnDisk(folder), std::make_pair(2, 1));
    } else {
      // Whichever table a reader opens first, the pair is completed before it is read.
      QCOMPARE(TableFile::openUnshared(folder, kRooms)->rowCount(), 5);
      QCOMPARE(leftovers(folder), QStringList());
      QCOMPARE(pairOnDisk(folder), std::make_pair(6, 5));
    }
  }

  // In a shared folder with the sticky bit, a table of another user cannot be
  // renamed over even when it may be written: the save is refused before
  // the first file goes in, and the pair stays as it was.
  void stickyFolderRefusesBeforeTheFirstRename() {
    if (::geteuid() != 0) QSKIP("needs the super-user to give the files two owners");
    QTemporaryDir tmp;
    const QString folder = tmp.path();
    savePair(folder, 1);
    const QByteArray folder8 = QFile::encodeName(folder);
    QVERIFY(::chmod(folder8.constData(), 01777) == 0);
    const QByteArray lines8 = QFile::encodeName(QDir(folder).filePath(kLines));
    const QByteArray rooms8 = QFile::encodeName(QDir(folder).filePath(kRooms));
    const QByteArray lock8 = QFile::encodeName(QDir(folder).filePath(folderLockName()));
    QVERIFY(::chown(lines8.constData(), 65534, 65534) == 0);  // the saving user's own table
    QVERIFY(::chmod(rooms8.constData(), 0666) == 0);          // another user's, writable by all
    QVERIFY(::chmod(lock8.constData(), 0666) == 0);           // whoever may write the project may lock it
    const QByteArray linesBefore = fileBytes(lines8), roomsBefore = fileBytes(rooms8);
    const int code = inChild([&] {
      if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) return 10;
      try {
        savePair(folder, 5);
      } catch (const TableError& e) {
        if (e.reason() != ErrorReason::Permission) return 11;
        return e.message().contains(QStringLiteral("tabelele au ramas cum erau")) ? 0 : 12;
      }
      return 13;
    });
    QCOMPARE(code, 0);
    QCOMPARE(fileBytes(lines8), linesBefore);
    QCOMPARE(fileBytes(rooms8), roomsBefore);
    QCOMPARE(leftovers(folder), QStringList());
  }

  // A pair opened together while another program saves it: read under one
  // shared lock, the other program's save waits until both files are read.
  void pairReadWhileAnotherProgramSaves() {
    QTemporaryDir tmp;
    const QString folder = tmp.path();
    savePair(folder, 1);
    std::unique_ptr<QProcess> saver;
    bool waited = false;
    setReadHook([&](const QString&) {
      if (saver) return;
      // After the first file is read, the other program starts its save and
      // lines up for the lock.
      saver.reset(new QProcess);
      saver->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--save-pair"), folder, QStringLiteral("7")});
      for (int tries = 0; tries < 100000 && !waited && saver->state() != QProcess::NotRunning; ++tries) {
        waited = someoneWaitsForTheLock(folder);
        if (!waited) QThread::usleep(200);
      }
    });
    const QList<TablePtr> pair = TableFile::openTogether(folder, {kLines, kRooms});
    setReadHook({});
    QVERIFY(saver);
    QVERIFY2(waited, "the other program never lined up for the lock");
    QCOMPARE(pair.size(), 2);
    QCOMPARE(pair[0]->rowCount(), 2);  // the old pair, both files
    QCOMPARE(pair[1]->rowCount(), 1);
    QVERIFY(saver->waitForFinished(60000));
    QCOMPARE(saver->exitCode(), 0);
    const QList<TablePtr> after = TableFile::openTogether(folder, {kLines, kRooms});
    QCOMPARE(after[0]->rowCount(), 8);  // then the new one, both files
    QCOMPARE(after[1]->rowCount(), 7);
  }

  // Two programs in separate process-id namespaces (each is process 1 there,
  // as in containers or on two machines) saving one table: no row is lost,
  // and files named with their process id as an older temporary was are left
  // alone.
  void programsInSeparatePidNamespacesLoseNoRow() {
    if (!unshareWorks()) QSKIP("unshare --pid --map-root-user is not permitted here");
    QTemporaryDir tmp;
    const QString folder = tmp.path();
    {
      auto t = TableFile::create(folder, "z.dbf", kFields);
      t->appendRow({"Baie", "primul"});
      t->save();
    }
    const QStringList lookAlikes{"z.dbf.1-0.tmp", "z.dbf.1-1.tmp"};
    for (const QString& name : lookAlikes) writeBytes(QDir(folder).filePath(name), "al proiectantului");
    constexpr int kRounds = 60;
    auto start = [&](const QString& text) {
      auto* p = new QProcess;
      p->start(QStringLiteral("unshare"),
               {QStringLiteral("--pid"), QStringLiteral("--fork"), QStringLiteral("--map-root-user"),
                QCoreApplication::applicationFilePath(), QStringLiteral("--append"), folder, QStringLiteral("z.dbf"),
                text, QString::number(kRounds)});
      return std::unique_ptr<QProcess>(p);
    };
    auto a = start(QStringLiteral("A"));
    auto b = start(QStringLiteral("B"));
    QVERIFY(a->waitForFinished(120000));
    QVERIFY(b->waitForFinished(120000));
    QVERIFY2(a->exitCode() == 0, a->readAllStandardError().constData());
    QVERIFY2(b->exitCode() == 0, b->readAllStandardError().constData());
    const QStringList rows = onDisk(folder, "z.dbf");
    QCOMPARE(rows.size(), 1 + 2 * kRounds);
    for (int i = 0; i < kRounds; ++i) {
      QVERIFY(rows.contains(QStringLiteral("A %1").arg(i)));
      QVERIFY(rows.contains(QStringLiteral("B %1").arg(i)));
    }
    for (const QString& name : lookAlikes) QCOMPARE(fileBytes(QDir(folder).filePath(name)), QByteArray("al proiectantului"));
  }

  // A folder where no lock can be had (every lock call fails with ENOLCK):
  // the save is refused with a message naming the folder and nothing is
  // written; reading, even a table read under the lock, goes on.
  void folderWithoutLocksIsNeverWritten() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the other program starts with a library preloaded ahead of the address sanitizer's runtime, which that runtime refuses");
#endif
    QTemporaryDir tmp;
    const QString folder = tmp.path();
    {
      auto t = TableFile::create(folder, "n.dbf", kFields);
      t->appendRow({"Baie", "primul"});
      t->save();
    }
    pictureTable(folder, "poze.db", "x", QByteArray(3000, 'p'));
    const QStringList filesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    const QByteArray before = fileBytes(QDir(folder).filePath("n.dbf"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZP_NOLOCKS_PRELOAD));
    auto other = [&](const QStringList& args) {
      auto p = std::make_unique<QProcess>();
      p->setProcessEnvironment(env);
      p->start(QCoreApplication::applicationFilePath(), args);
      p->waitForFinished(60000);
      return p;
    };
    auto save = other({QStringLiteral("--append"), folder, QStringLiteral("n.dbf"), QStringLiteral("nu"),
                       QStringLiteral("1")});
    QCOMPARE(save->exitCode(), 1);
    const QString message = QString::fromLocal8Bit(save->readAllStandardError());
    QVERIFY2(message.contains(QStringLiteral("nu poate fi blocat")), qPrintable(message));
    QVERIFY2(message.contains(folder), qPrintable(message));
    QCOMPARE(fileBytes(QDir(folder).filePath("n.dbf")), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), filesBefore);
    auto read = other({QStringLiteral("--count"), folder, QStringLiteral("poze.db")});
    QVERIFY2(read->exitCode() == 0, read->readAllStandardError().constData());
    QCOMPARE(read->readAllStandardOutput().trimmed(), QByteArray("1"));
  }

  // A folder the user may only read, with or without the lock file: tables
  // and pairs are read; a save is refused as not permitted, naming the
  // folder, and writes nothing.
  void readOnlyFolderReadsAndRefusesSaves_data() {
    QTest::addColumn<bool>("lockFile");
    QTest::newRow("lock file there") << true;
    QTest::newRow("no lock file") << false;
  }
  void readOnlyFolderReadsAndRefusesSaves() {
    QFETCH(bool, lockFile);
    QTemporaryDir tmp;
    const QString folder = tmp.path();
    savePair(folder, 3);
    pictureTable(folder, "poze.db", "x", QByteArray(3000, 'p'));
    if (!lockFile) QVERIFY(QFile::remove(QDir(folder).filePath(folderLockName())));
    const QStringList filesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    const int code = inChild([&] {
      // The super-user is not held by permissions: the child drops to another user.
      if (::geteuid() == 0 && (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0))
        return 10;
      const QList<TablePtr> pair = TableFile::openTogether(folder, {kLines, kRooms});
      if (pair.size() != 2 || pair[0]->rowCount() != 4 || pair[1]->rowCount() != 3) return 11;
      if (TableFile::openUnshared(folder, "poze.db")->picture(0, 1) != QByteArray(3000, 'p')) return 12;
      pair[1]->appendRow({QStringLiteral("nu")});
      try {
        pair[1]->save();
      } catch (const TableError& e) {
        if (e.reason() != ErrorReason::Permission) return 13;
        return 0;
      }
      return 14;
    });
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
    QCOMPARE(code, 0);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), filesBefore);
    QCOMPARE(pairOnDisk(folder), std::make_pair(4, 3));
  }

  // The temporary of a long name stays within 255 bytes whenever the name
  // itself fits: a table of 245 characters, a zone file of a room named with
  // some 240, a name of 255 bytes exactly.
  void longNamesAreSaved_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("245 characters") << QString(241, QLatin1Char('a')) + QStringLiteral(".dbf");
    QTest::newRow("room of 120 letters with comma below")
        << QString(120, QChar(0x0219)) + QStringLiteral("pdr.dbf");
    QTest::newRow("255 bytes") << QString(252, QLatin1Char('b')) + QStringLiteral(".db");
  }
  void longNamesAreSaved() {
    QFETCH(QString, name);
    QTemporaryDir tmp;
    auto t = TableFile::create(tmp.path(), name, kFields);
    t->appendRow({"Baie", "primul"});
    t->save();
    t->appendRow({"Hol", "al doilea"});
    t->save();
    QCOMPARE(onDisk(tmp.path(), name), (QStringList{"primul", "al doilea"}));
    QCOMPARE(leftovers(tmp.path()), QStringList());
  }

  // ---------------------------------------------------------------- a folder shared by people

  // The lock file removed while a program waits for it (by a deletion that
  // holds the lock): the waiter's lock on the removed file excludes nobody,
  // so it takes the lock on the file the name points to now, and another
  // program locking that file has to wait.
  void lockFileRemovedMeanwhileIsNoLock() {
    QTemporaryDir tmp;
    const QString folder = tmp.path();
    savePair(folder, 1);
    const int remover = holdLock(folder);
    QVERIFY(remover >= 0);
    std::atomic<int> state{0};  // 1: the waiter holds the folder; 2: it was refused
    std::atomic<bool> letGo{false};
    std::thread waiter([&] {
      try {
        const FolderLock lock(kLines, folder);
        state = 1;
        while (!letGo) QThread::msleep(1);
      } catch (...) {
        state = 2;
      }
    });
    const bool lined = lineUpSeen(folder);
    QFile::remove(QDir(folder).filePath(folderLockName()));
    ::close(remover);
    for (int tries = 0; tries < 100000 && state == 0; ++tries) QThread::usleep(100);
    const int held = state;
    const int other = held == 1 ? holdLock(folder) : -1;  // a third program, by the name
    if (other >= 0) ::close(other);
    letGo = true;
    waiter.join();
    QVERIFY(lined);
    QCOMPARE(held, 1);
    QVERIFY2(other < 0, "a second program locked the folder while the first held it");
    // The folder has its lock file again, and saves go on.
    QVERIFY(QFileInfo::exists(QDir(folder).filePath(folderLockName())));
    savePair(folder, 2);
    QCOMPARE(pairOnDisk(folder), std::make_pair(3, 2));
  }

  // A bill saved while its project is deleted: the save waits for the
  // deletion's lock, then finds the folder gone, says so and writes nothing
  // (no table goes back into the folder).
  void saveIntoAFolderDeletedMeanwhileWritesNothing() {
    QTemporaryDir tmp;
    const QString folder = tmp.path() + QStringLiteral("/Pop Ion");
    QVERIFY(QDir().mkpath(folder));
    savePair(folder, 1);
    const int deletion = holdLock(folder);
    QVERIFY(deletion >= 0);
    QString refusal;
    std::thread saver([&] {
      try {
        savePair(folder, 4);
        refusal = QStringLiteral("saved");
      } catch (const TableError& e) {
        refusal = e.message();
      }
    });
    const bool lined = lineUpSeen(folder);
    // The deletion: every file, the lock file last, then the folder; then it lets go.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
      if (name != folderLockName()) QFile::remove(QDir(folder).filePath(name));
    QFile::remove(QDir(folder).filePath(folderLockName()));
    QVERIFY(QDir().rmdir(folder));
    ::close(deletion);
    saver.join();
    QVERIFY(lined);
    QVERIFY2(refusal.contains(QStringLiteral("nu mai exista")), qPrintable(refusal));
    QVERIFY2(refusal.contains(folder), qPrintable(refusal));
    QVERIFY(!QFileInfo::exists(folder));
  }

  // A program has a client's project open; another program deletes the
  // project, and a new client of the same name makes its folder again, with
  // or without tables of those names. The first program's save is refused,
  // naming the folder, and writes nothing into the new client's project: not
  // its whole old table, not a row merged into the new client's table. A save
  // of typed rows keeps them in memory. Saving again is refused again; the
  // table opened anew is the new client's, and saves.
  void saveIntoAProjectMadeAgainIsRefused_data() {
    QTest::addColumn<QString>("way");    // "save", "typed" (saveTyped) or "together" (the pair)
    QTest::addColumn<bool>("edit");      // a row edited, else a row appended
    QTest::addColumn<bool>("newTables"); // the new client has tables of those names
    QTest::newRow("save, row appended, new client's table") << "save" << false << true;
    QTest::newRow("save, row edited, new client's table") << "save" << true << true;
    QTest::newRow("save, row edited, no table") << "save" << true << false;
    QTest::newRow("save, row appended, no table") << "save" << false << false;
    QTest::newRow("typed, row appended, new client's table") << "typed" << false << true;
    QTest::newRow("together, rows appended, new client's tables") << "together" << false << true;
    QTest::newRow("together, rows appended, no tables") << "together" << false << false;
  }
  void saveIntoAProjectMadeAgainIsRefused() {
    QFETCH(QString, way);
    QFETCH(bool, edit);
    QFETCH(bool, newTables);
    QTemporaryDir tmp;
    const QString folder = tmp.path() + QStringLiteral("/Pop Ion");
    QVERIFY(QDir().mkpath(folder));
    savePair(folder, 1);  // the first client's bill: 2 lines, 1 room
    // The first program's tables, as its forms hold them.
    auto lines = TableFile::open(folder, kLines);
    auto rooms = TableFile::open(folder, kRooms);
    // Another program deletes the project; a new client of the same name makes
    // it again (its bill: 4 lines, 3 rooms).
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QDir().mkpath(folder));
    if (newTables) QVERIFY(billpair::savePairElsewhere(folder, 3));
    const QMap<QString, QByteArray> newClient = filesOf(folder);
    QCOMPARE(newClient.size(), newTables ? 2 : 0);

    auto change = [&] {
      if (edit) {
        rooms->setValue(0, 1, QStringLiteral("camera schimbata"));
      } else {
        rooms->appendRow({QStringLiteral("Hol"), QStringLiteral("camera noua")});
        if (way == QLatin1String("together")) lines->appendRow({QStringLiteral("Hol"), QStringLiteral("linie noua")});
      }
    };
    auto store = [&] { billpair::storeBill(way, *lines, *rooms); };
    auto refusal = [&]() -> std::pair<std::optional<ErrorReason>, QString> {
      try {
        store();
      } catch (const TableError& e) {
        return {e.reason(), e.message()};
      }
      return {std::nullopt, QStringLiteral("saved")};
    };
    change();
    const auto [reason, message] = refusal();
    const QString said = QStringLiteral("dosarul %1 nu mai este cel din care a fost citita tabela")
                             .arg(QDir::toNativeSeparators(folder));
    QVERIFY2(message.contains(said), qPrintable(message));
    QCOMPARE(reason, std::optional<ErrorReason>(ErrorReason::FolderGone));
    QCOMPARE(filesOf(folder), newClient);
    // Typed rows stay in memory; any other save's rows are the file's as read.
    QCOMPARE(rooms->rowCount(), way == QLatin1String("typed") ? 2 : 1);
    // Saving again: refused again.
    const auto [again, againSaid] = refusal();
    QCOMPARE(again, std::optional<ErrorReason>(ErrorReason::FolderGone));
    QCOMPARE(filesOf(folder), newClient);

    // The designer's next step: the tables opened anew are the new client's
    // (made anew where it has none), and they save.
    lines = newTables ? TableFile::open(folder, kLines) : TableFile::openOrCreate(folder, kLines, kFields);
    rooms = newTables ? TableFile::open(folder, kRooms) : TableFile::openOrCreate(folder, kRooms, kFields);
    QCOMPARE(rooms->rowCount(), newTables ? 3 : 0);
    rooms->appendRow({QStringLiteral("Hol"), QStringLiteral("camera noua")});
    lines->appendRow({QStringLiteral("Hol"), QStringLiteral("linie noua")});
    TableFile::saveTogether({lines.get(), rooms.get()});
    QCOMPARE(pairOnDisk(folder), newTables ? std::make_pair(5, 4) : std::make_pair(1, 1));
    QCOMPARE(onDisk(folder, kRooms).count(QStringLiteral("camera noua")), 1);
  }

  // A save refused because the project was made again, then the re-read a
  // form makes without the designer asking (after the refusal, or a Batch left
  // without commit): nothing of the new client's folder comes in, the table
  // stays bound to the folder it was read from and every later save is
  // refused, writing nothing, also of a row the new client has too. The
  // designer's opening (reopen) reads the new client's rows and saves there.
  void reReadAfterARefusalStaysWithItsFolder_data() {
    QTest::addColumn<bool>("batch");
    QTest::newRow("re-read after the refusal") << false;
    QTest::newRow("batch left without commit") << true;
  }
  void reReadAfterARefusalStaysWithItsFolder() {
    QFETCH(bool, batch);
    QTemporaryDir tmp;
    const QString folder = tmp.path() + QStringLiteral("/Pop Ion");
    QVERIFY(QDir().mkpath(folder));
    savePair(folder, 1);  // the first client's room: "camera 0"
    auto rooms = TableFile::open(folder, kRooms);
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(billpair::savePairElsewhere(folder, 3));  // the new client's rooms: "camera 0" to "camera 2"
    const QMap<QString, QByteArray> newClient = filesOf(folder);
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (batch) {
        Batch b(rooms);
        rooms->appendRow({QStringLiteral("Hol"), QStringLiteral("camera noua")});
        rooms->save();
      } else {
        rooms->appendRow({QStringLiteral("Hol"), QStringLiteral("camera noua")});
        QCOMPARE(reasonOf([&] { rooms->save(); }), std::optional<ErrorReason>(ErrorReason::FolderGone));
        rooms->reload();
      }
      QCOMPARE(column(*rooms, 1), QStringList{QStringLiteral("camera 0")});
      QVERIFY(!rooms->inItsFolder());
      QCOMPARE(filesOf(folder), newClient);
    }
    // A row of the same content as the new client's first: refused too.
    rooms->setValue(0, 1, QStringLiteral("camera schimbata"));
    QCOMPARE(reasonOf([&] { rooms->save(); }), std::optional<ErrorReason>(ErrorReason::FolderGone));
    QCOMPARE(filesOf(folder), newClient);

    rooms->reopen();
    QCOMPARE(rooms->rowCount(), 3);
    rooms->appendRow({QStringLiteral("Hol"), QStringLiteral("camera noua")});
    rooms->save();
    QCOMPARE(onDisk(folder, kRooms).size(), 4);
  }

  // Rows A, B and a row kept over a refused save (disk full, or busy); another
  // program adds "Other"; another part of this program opens the table: the
  // shared table is re-read keeping the kept row, and its next save stores
  // every row, the other program's too. A kept edit of a row the other
  // program changed stays as typed, and the save says it conflicts.
  void openingKeepsRowsKeptOverARefusal_data() {
    QTest::addColumn<bool>("edit");
    QTest::newRow("row kept") << false;
    QTest::newRow("edit of a row the other program changed") << true;
  }
  void openingKeepsRowsKeptOverARefusal() {
    QFETCH(bool, edit);
    const QString name = QStringLiteral("keep.dbf");
    elements(name);
    auto t = TableFile::open(dir(), name);
    if (edit)
      t->setValue(0, 1, QStringLiteral("Kept"));
    else
      t->appendRow({QStringLiteral("Hol"), QStringLiteral("Kept")});
    setWriteHook([](WriteStep s) {
      if (s == WriteStep::Write) throw int(ENOSPC);
    });
    QCOMPARE(reasonOf([&] { t->saveTyped(); }), std::optional<ErrorReason>(ErrorReason::DiskFull));
    setWriteHook({});
    if (edit)
      QVERIFY(inChild([&] {
                auto other = TableFile::openUnshared(dir(), name);
                other->setValue(0, 1, QStringLiteral("Other"));
                other->save();
                return 0;
              }) == 0);
    else
      QVERIFY(runOther(dir(), name, QStringLiteral("Other")));

    QCOMPARE(TableFile::open(dir(), name), t);
    if (edit) {
      QCOMPARE(t->value(0, 1), QStringLiteral("Kept"));
      QCOMPARE(reasonOf([&] { t->save(); }), std::optional<ErrorReason>(ErrorReason::Conflict));
      QCOMPARE(onDisk(dir(), name).value(0), QStringLiteral("Other"));
      return;
    }
    const QStringList all{QStringLiteral("Perete exterior"), QStringLiteral("Fereastra exterioara"),
                          QStringLiteral("Pardoseala"), QStringLiteral("Other 0"), QStringLiteral("Kept")};
    QCOMPARE(column(*t, 1), all);
    t->save();
    QCOMPARE(onDisk(dir(), name), all);
  }

  // The folder's lock file removed without the lock (a cleanup tool) and put
  // in anew by another program, which holds the new one, while a save is
  // writing its temporary: right before its rename the save finds that the
  // lock file at the path is not the one it holds, and is refused saying so;
  // nothing is written and the typed row stays.
  void lockFileReplacedBeforeTheRenameIsRefused() {
    QTemporaryDir tmp;
    const QString folder = tmp.path() + QStringLiteral("/Pop Ion");
    QVERIFY(QDir().mkpath(folder));
    savePair(folder, 1);
    auto rooms = TableFile::open(folder, kRooms);
    rooms->appendRow({QStringLiteral("Hol"), QStringLiteral("camera noua")});
    const QMap<QString, QByteArray> before = filesOf(folder);
    int other = -1;
    setWriteHook([&](WriteStep s) {
      if (s != WriteStep::Sync || other >= 0) return;
      QFile::remove(QDir(folder).filePath(folderLockName()));
      other = holdLock(folder);
    });
    QString message = QStringLiteral("saved");
    std::optional<ErrorReason> reason;
    try {
      rooms->saveTyped();
    } catch (const TableError& e) {
      reason = e.reason();
      message = e.message();
    }
    setWriteHook({});
    if (other >= 0) ::close(other);
    QVERIFY(other >= 0);
    QCOMPARE(reason, std::optional<ErrorReason>(ErrorReason::FolderGone));
    QVERIFY2(message.contains(QStringLiteral("dosarul %1 nu mai este cel din care a fost citita tabela")
                                  .arg(QDir::toNativeSeparators(folder))),
             qPrintable(message));
    QCOMPARE(filesOf(folder), before);
    QVERIFY(leftovers(folder).isEmpty());
    QCOMPARE(rooms->rowCount(), 2);
  }

  // A folder that holds the very files the rows were read from saves as
  // before: renamed away and back (the same folder), or copied elsewhere with
  // its files' times and swapped in (another folder, as a share reconnected).
  void folderOfTheSameFilesSaves_data() {
    QTest::addColumn<bool>("copied");
    QTest::addColumn<bool>("together");
    QTest::newRow("renamed away and back, save") << false << false;
    QTest::newRow("renamed away and back, together") << false << true;
    QTest::newRow("copied and swapped in, save") << true << false;
    QTest::newRow("copied and swapped in, together") << true << true;
  }
  void folderOfTheSameFilesSaves() {
    QFETCH(bool, copied);
    QFETCH(bool, together);
    QTemporaryDir tmp;
    const QString folder = tmp.path() + QStringLiteral("/Pop Ion");
    const QString away = tmp.path() + QStringLiteral("/Pop Ion vechi");
    QVERIFY(QDir().mkpath(folder));
    savePair(folder, 1);
    auto lines = TableFile::open(folder, kLines);
    auto rooms = TableFile::open(folder, kRooms);
    const quint64 folderBefore = inodeOf(folder);
    if (copied) {
      const QString copy = tmp.path() + QStringLiteral("/copie");
      QVERIFY(copyWithTimes(folder, copy));
      QVERIFY(QDir().rename(folder, away));
      QVERIFY(QDir().rename(copy, folder));
      QVERIFY(inodeOf(folder) != folderBefore);
      QVERIFY(inodeOf(QDir(folder).filePath(kRooms)) != inodeOf(QDir(away).filePath(kRooms)));
    } else {
      QVERIFY(QDir().rename(folder, away));
      QVERIFY(QDir().rename(away, folder));
      QCOMPARE(inodeOf(folder), folderBefore);
    }
    rooms->appendRow({QStringLiteral("Hol"), QStringLiteral("camera noua")});
    if (together) {
      lines->appendRow({QStringLiteral("Hol"), QStringLiteral("linie noua")});
      TableFile::saveTogether({lines.get(), rooms.get()});
      QCOMPARE(pairOnDisk(folder), std::make_pair(3, 2));
    } else {
      rooms->save();
      QCOMPARE(onDisk(folder, kRooms), QStringList({QStringLiteral("camera 0"), QStringLiteral("camera noua")}));
    }
    if (copied) QCOMPARE(pairOnDisk(away), std::make_pair(2, 1));  // the folder swapped out stays as it was
    // The next save too.
    rooms->appendRow({QStringLiteral("Hol"), QStringLiteral("a doua")});
    rooms->save();
    QCOMPARE(onDisk(folder, kRooms).size(), 3);
  }

  // A save that finds the folder held by another program waits a few seconds,
  // then is refused naming the folder; nothing is written.
  void busyFolderIsRefusedNamingIt() {
    QTemporaryDir tmp;
    const QString folder = tmp.path();
    savePair(folder, 1);
    const QByteArray before = fileBytes(QDir(folder).filePath(kRooms));
    const int stuck = holdLock(folder);
    QVERIFY(stuck >= 0);
    auto rooms = TableFile::openUnshared(folder, kRooms);
    rooms->appendRow({QStringLiteral("Hol"), QStringLiteral("nou")});
    QString message;
    std::optional<ErrorReason> reason;
    try {
      rooms->save();
    } catch (const TableError& e) {
      reason = e.reason();
      message = e.message();
    }
    ::close(stuck);
    QCOMPARE(reason, std::optional<ErrorReason>(ErrorReason::Busy));
    QVERIFY2(message.contains(QStringLiteral("dosarul ") + folder), qPrintable(message));
    QCOMPARE(fileBytes(QDir(folder).filePath(kRooms)), before);
  }

  // A folder shared by a group (setgid, group-writable, umask 002): each
  // member saves after the other, tables and pairs alike. A replaced table
  // keeps its permission bits and its group (one the saving user is in).
  void groupMembersSaveAfterEachOther() {
    if (::geteuid() != 0) QSKIP("needs the super-user to act as two users");
    QTemporaryDir tmp;
    const QString folder = tmp.path();
    const QByteArray folder8 = QFile::encodeName(folder);
    constexpr uid_t kFirst = 60001, kSecond = 60002;
    constexpr gid_t kGroup = 60000, kOther = 60003;
    QVERIFY(::chown(folder8.constData(), kFirst, kGroup) == 0);
    QVERIFY(::chmod(folder8.constData(), 02775) == 0);
    auto saveAs = [&](uid_t uid, int k) {
      return inChild([&] {
        if (!becomeUser(uid, kGroup, {kGroup, kOther})) return 10;
        ::umask(002);
        try {
          savePair(folder, k);
          auto t = TableFile::openOrCreate(folder, QStringLiteral("f.dbf"), kFields);
          t->appendRow({QStringLiteral("Baie"), QString::number(uid)});
          t->save();
        } catch (const TableError& e) {
          std::fprintf(stderr, "%s\n", e.what());
          return 11;
        }
        return 0;
      });
    };
    QCOMPARE(saveAs(kFirst, 1), 0);
    // The first user gives his table to a second group of both, for the two alone.
    const QByteArray table8 = QFile::encodeName(QDir(folder).filePath(QStringLiteral("f.dbf")));
    QVERIFY(::chown(table8.constData(), kFirst, kOther) == 0);
    QVERIFY(::chmod(table8.constData(), 0660) == 0);
    QCOMPARE(saveAs(kSecond, 2), 0);
    QCOMPARE(saveAs(kFirst, 3), 0);
    QCOMPARE(pairOnDisk(folder), std::make_pair(4, 3));
    QCOMPARE(onDisk(folder, QStringLiteral("f.dbf")),
             (QStringList{QString::number(kFirst), QString::number(kSecond), QString::number(kFirst)}));
    struct stat st {};
    QVERIFY(::stat(table8.constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 07777), 0660);
    QCOMPARE(int(st.st_gid), int(kOther));
    for (const QString& name : {kLines, kRooms}) {
      QVERIFY(::stat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &st) == 0);
      QCOMPARE(int(st.st_mode & 07777), 0664);
      QCOMPARE(int(st.st_gid), int(kGroup));
    }
  }

  // A save cut short among its renames left its journal, and a colleague
  // who may not complete it (a folder he may only read; a sticky folder
  // whose tables are another user's) reads the pair whole, as the journal
  // will complete it, and leaves the journal to the next writer.
  void readerWhoMayNotCompleteReadsTheWholePair_data() {
    QTest::addColumn<bool>("sticky");
    QTest::newRow("folder he may only read") << false;
    QTest::newRow("sticky folder") << true;
  }
  void readerWhoMayNotCompleteReadsTheWholePair() {
    if (::geteuid() != 0) QSKIP("needs the super-user to act as another user");
    QFETCH(bool, sticky);
    QTemporaryDir tmp;
    const QString folder = tmp.path();
    savePair(folder, 1);
    QCOMPARE(inChild([&] {
               int renames = 0;
               setWriteHook([&](WriteStep s) {
                 if (s == WriteStep::Rename && ++renames == 2) ::kill(::getpid(), SIGKILL);
               });
               savePair(folder, 5);
               return 0;
             }),
             -1);
    QVERIFY(pairPending(folder));
    const QByteArray folder8 = QFile::encodeName(folder);
    QVERIFY(::chmod(folder8.constData(), sticky ? 01777 : 0755) == 0);
    if (sticky) QVERIFY(::chmod(QFile::encodeName(QDir(folder).filePath(folderLockName())).constData(), 0666) == 0);
    const int code = inChild([&] {
      if (!becomeUser(65534, 65534)) return 10;
      try {
        const QList<TablePtr> pair = TableFile::openTogether(folder, {kLines, kRooms});
        if (pair[0]->rowCount() != 6 || pair[1]->rowCount() != 5) return 20 + pair[1]->rowCount();
        if (TableFile::openUnshared(folder, kRooms)->rowCount() != 5) return 12;
        if (TableFile::openUnshared(folder, kLines)->rowCount() != 6) return 13;
      } catch (const TableError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 14;
      }
      return 0;
    });
    QVERIFY(::chmod(folder8.constData(), 0700) == 0);
    QCOMPARE(code, 0);
    // The writer of the folder completes it.
    QCOMPARE(pairOnDisk(folder), std::make_pair(6, 5));
    QVERIFY(!pairPending(folder));
    QCOMPARE(leftovers(folder), QStringList());
  }

  // Two programs appending at once, each save on its own: every row arrives.
  void manySavesAtOnce() {
    elements("z.dbf");
    std::unique_ptr<QProcess> a(startOther(dir(), "z.dbf", QStringLiteral("A"), 40));
    std::unique_ptr<QProcess> b(startOther(dir(), "z.dbf", QStringLiteral("B"), 40));
    QVERIFY(a->waitForFinished(60000) && a->exitCode() == 0);
    QVERIFY(b->waitForFinished(60000) && b->exitCode() == 0);
    const QStringList rows = onDisk(dir(), "z.dbf");
    QCOMPARE(rows.size(), 83);
    for (int i = 0; i < 40; ++i) {
      QVERIFY(rows.contains(QStringLiteral("A %1").arg(i)));
      QVERIFY(rows.contains(QStringLiteral("B %1").arg(i)));
    }
  }

  // A store that fails, then a retry once the disk takes it again: one row.
  void failedStoreThenRetryStoresOnce_data() {
    QTest::addColumn<int>("way");  // 0 table save, 1 batch commit, 2 cursor post
    QTest::addColumn<int>("error");
    QTest::newRow("save, read-only") << 0 << int(EACCES);
    QTest::newRow("save, disk full") << 0 << int(ENOSPC);
    QTest::newRow("batch, read-only") << 1 << int(EACCES);
    QTest::newRow("batch, disk full") << 1 << int(ENOSPC);
    QTest::newRow("cursor, disk full") << 2 << int(ENOSPC);
  }
  void failedStoreThenRetryStoresOnce() {
    QFETCH(int, way);
    QFETCH(int, error);
    auto t = elements("r.dbf");
    Cursor c(t);
    auto store = [&] {
      if (way == 0) {
        t->appendRow({"Hol", "nou"});
        t->save();
      } else if (way == 1) {
        Batch batch(t);
        t->appendRow({"Hol", "nou"});
        t->save();
        batch.commit();
      } else {
        if (c.state() == Cursor::State::Browse) {
          c.append();
          c.setValue(1, "nou");
        }
        c.post();
      }
    };
    setWriteHook([&](WriteStep s) {
      if (s == WriteStep::Write) throw error;
    });
    QVERIFY(reasonOf(store).has_value());
    QCOMPARE(t->rowCount(), 3);  // memory as the file holds it
    setWriteHook({});
    store();
    QCOMPARE(onDisk(dir(), "r.dbf").count("nou"), 1);
    QCOMPARE(t->rowCount(), 4);
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QStringList modes{"--append", "--hammer", "--save-pair", "--count"};
  if (args.size() > 1 && modes.contains(args[1])) {
    try {
      if (args[1] == QLatin1String("--hammer")) return hammerInOtherProcess(args.mid(2));
      if (args[1] == QLatin1String("--save-pair")) return savePairInOtherProcess(args.mid(2));
      if (args[1] == QLatin1String("--count")) return countInOtherProcess(args.mid(2));
      return appendInOtherProcess(args.mid(2));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 1;
    }
  }
  TestSharedSave test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_sharedsave.moc"
