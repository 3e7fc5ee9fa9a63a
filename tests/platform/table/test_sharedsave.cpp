// Two programs saving one table: nothing the other stored is dropped, a
// change to a row the other changed or removed is refused and writes nothing,
// and a failed save leaves memory as the file holds it, so a retry stores once.
//
// The second program is a second process of this test binary: started with
// "--append <folder> <name> <text> <count>" it appends rows one save at a time.

#include "platform/table/cursor.h"
#include "platform/table/tabledata.h"
#include "platform/table/tablefile.h"
#include "tablehelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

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

  // An edit or delete of a row the other program changed or removed is
  // refused, naming the table; nothing is written and memory shows the file.
  void changeOfRowGoneIsRefused_data() {
    QTest::addColumn<bool>("otherDeletes");
    QTest::addColumn<bool>("mineDeletes");
    QTest::newRow("edit of a deleted row") << true << false;
    QTest::newRow("delete of a deleted row") << true << true;
    QTest::newRow("edit of an edited row") << false << false;
    QTest::newRow("delete of an edited row") << false << true;
  }
  void changeOfRowGoneIsRefused() {
    QFETCH(bool, otherDeletes);
    QFETCH(bool, mineDeletes);
    auto mine = elements("c.dbf");
    auto other = TableFile::openUnshared(dir(), "c.dbf");
    if (otherDeletes)
      other->deleteRow(1);
    else
      other->setValue(1, 1, "schimbat de B");
    other->save();
    const QByteArray before = fileBytes(QDir(dir()).filePath("c.dbf"));
    if (mineDeletes)
      mine->deleteRow(1);
    else
      mine->setValue(1, 1, "schimbat de A");
    mine->appendRow({"Hol", "nu ajunge"});
    try {
      mine->save();
      QFAIL("the save should be refused");
    } catch (const TableError& e) {
      QCOMPARE(e.reason(), ErrorReason::Conflict);
      QVERIFY(e.message().startsWith("c.dbf: "));
    }
    QCOMPARE(fileBytes(QDir(dir()).filePath("c.dbf")), before);
    QCOMPARE(column(*mine, 1), onDisk(dir(), "c.dbf"));
    // The next change goes onto the file's rows.
    mine->appendRow({"Hol", "dupa"});
    mine->save();
    QCOMPARE(onDisk(dir(), "c.dbf").last(), QStringLiteral("dupa"));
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

  // Temporaries that a killed program left beside its tables go when the
  // folder's lock is next taken; those of a running program stay.
  void temporariesOfGoneProgramsAreRemoved() {
    auto t = elements("s.dbf");
    const QDir d(dir());
    const QStringList gone{"s.dbf.2147483646-0.tmp", "tbtemp.dbf.2147483646-17.tmp", "zp-pair.jrn.2147483646-3.tmp"};
    const QStringList running{QStringLiteral("s.dbf.%1-0.tmp").arg(QCoreApplication::applicationPid()),
                              QStringLiteral("s.dbf.1-5.tmp"), QStringLiteral("notes.tmp")};
    for (const QString& name : gone + running) {
      QFile f(d.filePath(name));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("partial");
    }
    t->appendRow({"Hol", "nou"});
    t->save();
    QStringList left = d.entryList({QStringLiteral("*.tmp")}, QDir::Files);
    QStringList expected = running;
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
    for (const QString& name : running) QFile::remove(d.filePath(name));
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
  if (args.size() > 1 && (args[1] == QLatin1String("--append") || args[1] == QLatin1String("--hammer"))) {
    try {
      return args[1] == QLatin1String("--append") ? appendInOtherProcess(args.mid(2))
                                                   : hammerInOtherProcess(args.mid(2));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
      return 1;
    }
  }
  TestSharedSave test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_sharedsave.moc"
