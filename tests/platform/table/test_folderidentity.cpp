// Rows are saved only into the folder they were read from or written to, on
// file systems that reuse a deleted folder's inode and keep no creation time
// (ext4 made with 128-byte inodes, as old ext3 volumes are) and on an overlay
// whose folder is copied up from its lower layer by another program's save.
//
// The file systems are mounted by the test (it must run as the super-user;
// otherwise it says so and skips), inside a mount namespace of its own, so
// that nothing stays mounted should the test stop half-way; each mount is
// also taken down when its test function ends, passed or failed.

#include "platform/table/tabledata.h"
#include "platform/table/tablefile.h"
#include "tablehelpers.h"

#include <QtCore/QCoreApplication>

#include <memory>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace zp::table;

namespace {

using billpair::kFields;
using billpair::kLines;
using billpair::kRooms;
using billpair::savePair;
using billpair::savePairElsewhere;

QStringList roomsOnDisk(const QString& folder) {
  auto t = TableFile::openUnshared(folder, kRooms);
  QStringList out;
  for (int r = 0; r < t->rowCount(); ++r) out.append(t->value(r, 1));
  return out;
}

// Another program appends the room "camera celuilalt" and saves; false when it failed.
bool roomSavedElsewhere(const QString& folder) {
  return inChild([&] {
           auto other = TableFile::openUnshared(folder, kRooms);
           other->appendRow({QStringLiteral("Hol"), QStringLiteral("camera celuilalt")});
           other->save();
           return 0;
         }) == 0;
}

bool run(const QString& program, const QStringList& args, QString* why = nullptr) {
  QProcess p;
  p.start(program, args);
  const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  if (!ok && why)
    *why = program + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(": ") +
           QString::fromLocal8Bit(p.readAllStandardError()).trimmed() + p.errorString();
  return ok;
}

// A file system mounted for one test and taken down with it.
class Mounted {
 public:
  explicit Mounted(QString point, QStringList mountArgs = {})
      : point_(std::move(point)), mountArgs_(std::move(mountArgs)) {}
  ~Mounted() {
    if (!run(QStringLiteral("umount"), {point_})) run(QStringLiteral("umount"), {QStringLiteral("-l"), point_});
  }
  Mounted(const Mounted&) = delete;
  Mounted& operator=(const Mounted&) = delete;
  const QString& point() const { return point_; }
  // Taken down and mounted again, as after a restart of the machine.
  bool remount(QString* why) {
    return run(QStringLiteral("umount"), {point_}, why) && run(QStringLiteral("mount"), mountArgs_, why);
  }

 private:
  QString point_;
  QStringList mountArgs_;
};

// ext4 with 128-byte inodes (no creation time), in an image file under `dir`.
std::unique_ptr<Mounted> mountSmallInodes(const QString& dir, QString* why) {
  if (::geteuid() != 0) {
    *why = QStringLiteral("needs the super-user to mount a file system");
    return {};
  }
  const QString image = dir + QStringLiteral("/ext4.img"), point = dir + QStringLiteral("/mnt");
  QFile f(image);
  if (!f.open(QIODevice::WriteOnly) || !f.resize(32 << 20)) {
    *why = QStringLiteral("no room for the image");
    return {};
  }
  f.close();
  const QStringList mountArgs{"-o", "loop", image, point};
  if (!QDir().mkpath(point) || !run(QStringLiteral("mkfs.ext4"), {"-q", "-F", "-I", "128", image}, why) ||
      !run(QStringLiteral("mount"), mountArgs, why))
    return {};
  return std::make_unique<Mounted>(point, mountArgs);
}

// The folder "Pop Ion" on ext4 with 128-byte inodes (mountSmallInodes), with
// the first client's bill (pair 1) saved there by another program (`folder`
// left empty when that failed); nothing, the reason in `why`, when no such
// file system can be mounted.
std::unique_ptr<Mounted> billOnSmallInodes(const QString& dir, QString* folder, QString* why) {
  auto mounted = mountSmallInodes(dir, why);
  if (!mounted) return {};
  *folder = mounted->point() + QStringLiteral("/Pop Ion");
  if (!QDir().mkpath(*folder) || !savePairElsewhere(*folder, 1)) folder->clear();
  return mounted;
}

// An overlay of `dir`/lower under `dir`/upper, at `dir`/merged.
std::unique_ptr<Mounted> mountOverlay(const QString& dir, QString* why) {
  if (::geteuid() != 0) {
    *why = QStringLiteral("needs the super-user to mount a file system");
    return {};
  }
  for (const char* sub : {"lower", "upper", "work", "merged"}) QDir().mkpath(dir + QLatin1Char('/') + sub);
  const QString options = QStringLiteral("lowerdir=%1/lower,upperdir=%1/upper,workdir=%1/work").arg(dir);
  if (!run(QStringLiteral("mount"), {"-t", "overlay", "overlay", "-o", options, dir + QStringLiteral("/merged")},
           why))
    return {};
  return std::make_unique<Mounted>(dir + QStringLiteral("/merged"));
}

// The folder's lock file as an earlier version left it: no identity in it.
void forgetIdentity(const QString& folder) {
  QVERIFY(QFile::resize(QDir(folder).filePath(folderLockName()), 0));
}

// A project deleted as the programs delete one: under its lock, every table,
// the lock file last, then the folder.
void deleteAsTheProgramDoes(const QString& folder) {
  {
    FolderDeletionLock lock(folder);
    for (const QString& name : QDir(folder).entryList(QDir::Files))
      QVERIFY(QFile::remove(QDir(folder).filePath(name)));
    QVERIFY(lock.removeLockFile());
  }
  QVERIFY(QDir().rmdir(folder));
}

}  // namespace

class TestFolderIdentity : public QObject {
  Q_OBJECT

 private slots:
  // A program has a client's bill open; the project is deleted (by another
  // program, or with rm) and its folder made again at once, for a new client
  // (whose program saves its bill there) or by mkdir. The file system gives
  // the new folder the old one's inode and keeps no creation time. The first
  // program's save is refused, naming the folder, and writes nothing; saving
  // again too; the tables opened anew are the new client's and save. A
  // project of an earlier version (no identity in its lock file) is the
  // same from its first read on.
  void madeAgainWithTheSameInodeIsRefused_data() {
    QTest::addColumn<QString>("way");  // "save", "typed" or "together"
    QTest::addColumn<bool>("byProgram");
    QTest::addColumn<bool>("newTables");
    QTest::addColumn<bool>("earlier");
    QTest::newRow("save, deleted by a program, new client's bill") << "save" << true << true << false;
    QTest::newRow("typed, deleted by a program, new client's bill") << "typed" << true << true << false;
    QTest::newRow("together, deleted by a program, new client's bill") << "together" << true << true << false;
    QTest::newRow("save, rm and mkdir") << "save" << false << false << false;
    QTest::newRow("together, rm and mkdir") << "together" << false << false << false;
    QTest::newRow("save, earlier version, new client's bill") << "save" << true << true << true;
    QTest::newRow("together, earlier version, rm and mkdir") << "together" << false << false << true;
  }
  void madeAgainWithTheSameInodeIsRefused() {
    QFETCH(QString, way);
    QFETCH(bool, byProgram);
    QFETCH(bool, newTables);
    QFETCH(bool, earlier);
    QTemporaryDir tmp;
    QString why, folder;
    const auto mounted = billOnSmallInodes(tmp.path(), &folder, &why);
    if (!mounted) QSKIP(qPrintable(why));
    QVERIFY2(!folder.isEmpty(), "the first client's bill could not be saved");
    if (earlier) forgetIdentity(folder);
    auto lines = TableFile::open(folder, kLines);
    auto rooms = TableFile::open(folder, kRooms);
    if (earlier) {  // saves as before, and is bound to its folder from then on
      rooms->appendRow({QStringLiteral("Baie"), QStringLiteral("camera veche")});
      rooms->save();
      QCOMPARE(roomsOnDisk(folder).size(), 2);
    }
    const FolderId before = folderIdOf(folder);
    if (byProgram)
      deleteAsTheProgramDoes(folder);
    else
      QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QDir().mkpath(folder));
    const FolderId after = folderIdOf(folder);
    if (after.inode != before.inode || after.bornNs != 0)
      QSKIP("the file system gave the folder made again another inode, or keeps a creation time");
    if (newTables)
      QVERIFY(savePairElsewhere(folder, 3));
    const QMap<QString, QByteArray> newClient = filesOf(folder);

    rooms->appendRow({QStringLiteral("Hol"), QStringLiteral("camera noua")});
    if (way == QLatin1String("together")) lines->appendRow({QStringLiteral("Hol"), QStringLiteral("linie noua")});
    auto store = [&] { billpair::storeBill(way, *lines, *rooms); };
    for (int attempt = 0; attempt < 2; ++attempt) {
      QString message = QStringLiteral("saved");
      std::optional<ErrorReason> reason;
      try {
        store();
      } catch (const TableError& e) {
        reason = e.reason();
        message = e.message();
      }
      QVERIFY2(message.contains(QStringLiteral("dosarul %1 nu mai este cel din care a fost citita tabela").arg(folder)),
               qPrintable(message));
      QCOMPARE(reason, std::optional<ErrorReason>(ErrorReason::FolderGone));
      QCOMPARE(filesOf(folder), newClient);
    }

    // The tables opened anew are the new client's; they save.
    auto newRooms = TableFile::openOrCreate(folder, kRooms, kFields);
    QVERIFY(newRooms != rooms);
    QCOMPARE(newRooms->rowCount(), newTables ? 3 : 0);
    newRooms->appendRow({QStringLiteral("Hol"), QStringLiteral("camera noua")});
    newRooms->save();
    QCOMPARE(roomsOnDisk(folder).count(QStringLiteral("camera noua")), 1);
    QCOMPARE(roomsOnDisk(folder).size(), newTables ? 4 : 1);
  }

  // Many rounds of a project deleted by a program and made again at once for
  // a new client, on a file system that reuses inodes: no round takes the
  // old program's row.
  void noRoundOfDeletionAndNewClientTakesOldRows() {
    QTemporaryDir tmp;
    QString why;
    const auto mounted = mountSmallInodes(tmp.path(), &why);
    if (!mounted) QSKIP(qPrintable(why));
    const QString folder = mounted->point() + QStringLiteral("/Pop Ion");
    int reused = 0, taken = 0;
    for (int round = 0; round < 30; ++round) {
      QVERIFY(QDir().mkpath(folder));
      savePair(folder, 1);
      auto rooms = TableFile::open(folder, kRooms);
      const quint64 inode = folderIdOf(folder).inode;
      deleteAsTheProgramDoes(folder);
      QVERIFY(QDir().mkpath(folder));
      if (folderIdOf(folder).inode == inode) ++reused;
      QVERIFY(savePairElsewhere(folder, 2));
      rooms->appendRow({QStringLiteral("Hol"), QStringLiteral("camera veche")});
      if (!reasonOf([&] { rooms->save(); })) ++taken;
      if (roomsOnDisk(folder).contains(QStringLiteral("camera veche"))) ++taken;
      rooms.reset();
      deleteAsTheProgramDoes(folder);
    }
    if (reused == 0) QSKIP("the file system never gave a folder made again the old one's inode");
    QCOMPARE(taken, 0);
  }

  // The volume of a project is taken down and mounted again while a program
  // has its bill open, and another program saves a room meanwhile: the first
  // program's save goes through, merging the other's room.
  void remountedFolderSaves() {
    QTemporaryDir tmp;
    QString why, folder;
    const auto mounted = billOnSmallInodes(tmp.path(), &folder, &why);
    if (!mounted) QSKIP(qPrintable(why));
    QVERIFY2(!folder.isEmpty(), "the first client's bill could not be saved");
    auto rooms = TableFile::open(folder, kRooms);
    QVERIFY2(mounted->remount(&why), qPrintable(why));
    QVERIFY(roomSavedElsewhere(folder));
    rooms->appendRow({QStringLiteral("Baie"), QStringLiteral("camera mea")});
    QCOMPARE(reasonOf([&] { rooms->save(); }), std::nullopt);
    QCOMPARE(roomsOnDisk(folder), (QStringList{QStringLiteral("camera 0"), QStringLiteral("camera celuilalt"),
                                              QStringLiteral("camera mea")}));
  }

  // One program deletes a project and a folder of that name is made again,
  // the new client's table put in by another program, or by this one copying
  // a template in (copyTemplate) or over (copyOver). The table object a form
  // still holds stays bound to the deleted folder: nothing of the new folder
  // is read into it, its typed row stays, its saves are refused and write
  // nothing; opening the table afresh gives another object, the new client's,
  // which saves.
  void tableOfAFolderMadeAgainIsAnotherObject_data() {
    QTest::addColumn<QString>("madeBy");  // "another program", "copyTemplate", "copyOver"
    QTest::newRow("another program") << "another program";
    QTest::newRow("copyTemplate") << "copyTemplate";
    QTest::newRow("copyOver") << "copyOver";
  }
  void tableOfAFolderMadeAgainIsAnotherObject() {
    QFETCH(QString, madeBy);
    QTemporaryDir tmp;
    const QString folder = tmp.path() + QStringLiteral("/Pop Ion");
    const QString templates = tmp.path() + QStringLiteral("/sabloane");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(templates));
    savePair(templates, 3);  // 3 rooms
    savePair(folder, 1);     // the first client's room
    auto held = TableFile::open(folder, kRooms);
    held->appendRow({QStringLiteral("Hol"), QStringLiteral("camera tastata")});
    deleteAsTheProgramDoes(folder);
    QVERIFY(QDir().mkpath(folder));
    if (madeBy == QLatin1String("another program"))
      QVERIFY(savePairElsewhere(folder, 3));
    else if (madeBy == QLatin1String("copyTemplate"))
      QVERIFY(TableFile::copyTemplate(templates, folder, kRooms));
    else
      TableFile::copyOver(templates, folder, kRooms);
    const QMap<QString, QByteArray> newClient = filesOf(folder);

    auto fresh = TableFile::open(folder, kRooms);
    QVERIFY(fresh != held);
    QCOMPARE(fresh->rowCount(), 3);
    QCOMPARE(held->rowCount(), 2);  // its own row and the one typed
    QCOMPARE(held->value(1, 1), QStringLiteral("camera tastata"));
    for (int attempt = 0; attempt < 2; ++attempt) {
      QCOMPARE(reasonOf([&] { held->saveTyped(); }), std::optional<ErrorReason>(ErrorReason::FolderGone));
      QCOMPARE(filesOf(folder), newClient);
    }
    QCOMPARE(TableFile::open(folder, kRooms), fresh);
    fresh->appendRow({QStringLiteral("Hol"), QStringLiteral("camera noua")});
    fresh->save();
    QCOMPARE(roomsOnDisk(folder).size(), 4);
    QCOMPARE(held->rowCount(), 2);
  }

  // A project folder in the lower layer of an overlay (a data root inside an
  // image): another program's save copies it up. A program that read the
  // bill before saves its row after, merging the other's; so does the next
  // save. Its lock file may be of this version or of an earlier one. A folder
  // deleted in the overlay and made again is another folder: refused.
  void overlayFolderCopiedUpSaves_data() {
    QTest::addColumn<QString>("lockFile");  // "ours", "earlier" (no identity), "none"
    QTest::addColumn<bool>("madeAgain");
    QTest::newRow("copied up, lock file with its identity") << "ours" << false;
    QTest::newRow("copied up, lock file of an earlier version") << "earlier" << false;
    QTest::newRow("copied up, no lock file") << "none" << false;
    QTest::newRow("deleted in the overlay and made again") << "ours" << true;
  }
  void overlayFolderCopiedUpSaves() {
    QFETCH(QString, lockFile);
    QFETCH(bool, madeAgain);
    QTemporaryDir tmp;
    const QString lower = tmp.path() + QStringLiteral("/lower/Pop Ion");
    QVERIFY(QDir().mkpath(lower));
    QVERIFY(savePairElsewhere(lower, 1));
    if (lockFile == QLatin1String("earlier")) forgetIdentity(lower);
    if (lockFile == QLatin1String("none")) QVERIFY(QFile::remove(QDir(lower).filePath(folderLockName())));
    QString why;
    const auto mounted = mountOverlay(tmp.path(), &why);
    if (!mounted) QSKIP(qPrintable(why));
    const QString folder = mounted->point() + QStringLiteral("/Pop Ion");
    const QString upper = tmp.path() + QStringLiteral("/upper/Pop Ion");

    auto rooms = TableFile::open(folder, kRooms);
    QTest::qWait(20);  // a copy-up later than the read, in the folder's times too
    if (madeAgain) {
      QVERIFY(QDir(folder).removeRecursively());
      QVERIFY(QDir().mkpath(folder));
      QVERIFY(savePairElsewhere(folder, 3));
    } else {
      QVERIFY(roomSavedElsewhere(folder));
    }
    QVERIFY2(QFileInfo::exists(QDir(upper).filePath(kRooms)), "the folder was not copied up");
    const QMap<QString, QByteArray> before = filesOf(folder);

    rooms->appendRow({QStringLiteral("Baie"), QStringLiteral("camera mea")});
    const std::optional<ErrorReason> reason = reasonOf([&] { rooms->saveTyped(); });
    if (madeAgain) {
      QCOMPARE(reason, std::optional<ErrorReason>(ErrorReason::FolderGone));
      QCOMPARE(filesOf(folder), before);
      return;
    }
    QCOMPARE(reason, std::nullopt);
    QCOMPARE(roomsOnDisk(folder), (QStringList{QStringLiteral("camera 0"), QStringLiteral("camera celuilalt"),
                                              QStringLiteral("camera mea")}));
    rooms->appendRow({QStringLiteral("Baie"), QStringLiteral("a doua")});
    rooms->save();
    QCOMPARE(roomsOnDisk(folder).size(), 4);
  }
};

int main(int argc, char** argv) {
  // A mount namespace of the test's own, private: whatever it mounts goes
  // with it, even when it stops half-way. Without one (not permitted here)
  // each mount is still taken down by its test.
  if (::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0)
    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
  QCoreApplication app(argc, argv);
  TestFolderIdentity test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_folderidentity.moc"
