// Cursors, queries, batches and the atomic save of tables.

#include "platform/table/cursor.h"
#include "platform/table/tabledata.h"
#include "platform/table/tablefile.h"
#include "tablehelpers.h"

#include <QtTest/QSignalSpy>

#include <cerrno>

using namespace zp::table;

namespace {
// Maps row indices to one field's values in the order given, so a query's row order shows in the
// compared list.
QStringList column(const TableFile& t, const QList<int>& rows, const QString& field) {
  QStringList out;
  for (int r : rows) out.append(t.value(r, field));
  return out;
}
}  // namespace

// One temporary folder serves every test. Tests pick distinct file names, and rooms() deletes its
// file first so each test starts from the same rows.
class TestCursor : public QObject {
  Q_OBJECT
  QTemporaryDir tmp_;
  QString dir() const { return tmp_.path(); }

  TablePtr rooms(const QString& name) {
    QFile::remove(QDir(dir()).filePath(name));
    // Rows 0 to 4 are Baie, Dormitor, Baie, baie mica and Hol. QT holds a comma decimal, a whole
    // number, a negative number, 1000 and an empty value for the sort checks.
    auto t = TableFile::create(dir(), name, alphaFields({{"NUMEINCAPE", 60}, {"DENUMIRE", 60}, {"QT", 20}}));
    t->appendRow({"Baie", "Perete exterior", "120,5"});
    t->appendRow({"Dormitor", "Fereastra exterioara", "80"});
    t->appendRow({"Baie", "Usa interioara", "-5"});
    t->appendRow({"baie mica", "Pardoseala", "1000"});
    t->appendRow({"Hol", "Perete interior", ""});
    t->save();
    return t;
  }

 private slots:
  // Runs after every test slot, so a write hook left by a test that failed halfway does not inject
  // failures into the next one.
  void cleanup() { setWriteHook({}); }

  // A text the code page cannot hold is kept while typed and refused when the
  // row is posted: nothing written, the row still pending for the correction.
  void unstorableTextIsRefusedWhenPosted() {
    auto t = rooms("posted.db");
    const QByteArray before = fileBytes(t->path());
    Cursor c(t);
    c.append();
    c.setValue("NUMEINCAPE", QStringLiteral("Sala ψ"));
    c.setValue("DENUMIRE", QStringLiteral("Perete exterior"));
    QCOMPARE(c.value("NUMEINCAPE"), QStringLiteral("Sala ψ"));
    try {
      // ψ cannot be stored in the table's code page. post must throw UnstorableText naming the
      // field and the character, and leave the cursor in Insert with the file's bytes unchanged.
      c.post();
      QFAIL("the row was posted");
    } catch (const UnstorableText& e) {
      QCOMPARE(e.field(), QStringLiteral("NUMEINCAPE"));
      QCOMPARE(e.character(), QStringLiteral("ψ"));
    }
    QCOMPARE(c.state(), Cursor::State::Insert);
    QCOMPARE(t->rowCount(), 5);
    QCOMPARE(fileBytes(t->path()), before);
    // Ș with a comma below is accepted and read back from disk as Ş with a cedilla; the new row is
    // index 5, after the five rows from rooms().
    c.setValue("NUMEINCAPE", QStringLiteral("Sala Ș"));
    c.post();
    QCOMPARE(TableFile::openUnshared(dir(), "posted.db")->value(5, 0), QStringLiteral("Sala Ş"));
    // Cancelled, the typed text goes with the row.
    c.edit();
    c.setValue("NUMEINCAPE", QStringLiteral("😀"));
    c.cancel();
    QCOMPARE(c.value("NUMEINCAPE"), QStringLiteral("Sala Ş"));
  }

  // ---------------------------------------------------------------- queries

  void likePatterns_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QStringList>("rooms");
    // % stands for any run of characters and _ for exactly one. Matches come back in row order, so
    // "ba%" without case gives rows 0, 2 and 3.
    QTest::newRow("prefix") << "Ba%" << true << QStringList{"Baie", "Baie"};
    QTest::newRow("prefix any case") << "ba%" << false << QStringList{"Baie", "Baie", "baie mica"};
    QTest::newRow("one character") << "_ol" << true << QStringList{"Hol"};
    QTest::newRow("whole value") << "Baie" << true << QStringList{"Baie", "Baie"};
    QTest::newRow("inside") << "%mi%" << true << QStringList{"Dormitor", "baie mica"};
    // The dot and the star are literal characters here, so no room name matches.
    QTest::newRow("regex characters are plain") << "B.*" << true << QStringList{};
    QTest::newRow("quote is plain") << "Baie' OR '1'='1" << true << QStringList{};
  }
  void likePatterns() {
    QFETCH(QString, pattern);
    QFETCH(bool, caseSensitive);
    QFETCH(QStringList, rooms);
    auto t = this->rooms("likes.db");
    const auto rows = t->rowsWhereLike("NUMEINCAPE", pattern, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    QCOMPARE(column(*t, rows, "NUMEINCAPE"), rooms);
  }

  void equalityDistinctAndOrder() {
    auto t = rooms("q.dbf");
    QCOMPARE(t->rowsWhereEqual({{"NUMEINCAPE", "Baie"}, {"DENUMIRE", "Usa interioara"}}), QList<int>{2});
    // A trailing blank in the compared value is ignored, so "Baie " finds rows 0 and 2.
    QCOMPARE(t->rowsWhereEqual({{"NUMEINCAPE", "Baie "}}), (QList<int>{0, 2}));
    // Distinct values sort with upper case before lower case, putting "baie mica" last.
    QCOMPARE(t->distinctValues("NUMEINCAPE"), (QStringList{"Baie", "Dormitor", "Hol", "baie mica"}));
    // Sorted as numbers, the empty value comes first and "120,5" is read with a comma decimal,
    // falling between 80 and 1000.
    QCOMPARE(column(*t, t->orderedBy(t->allRows(), "QT", SortAs::Number), "QT"),
             (QStringList{"", "-5", "80", "120,5", "1000"}));
    // The extra true reverses a text sort: '8' > '1' > '-' > empty, so the text order puts 80
    // first and the empty value last.
    QCOMPARE(column(*t, t->orderedBy(t->allRows(), "QT", SortAs::Text, true), "QT"),
             (QStringList{"80", "120,5", "1000", "-5", ""}));
    QCOMPARE(t->distinctValues("QT", SortAs::Number), (QStringList{"", "-5", "80", "120,5", "1000"}));
    QCOMPARE(reasonOf([&] { t->rowsWhereLike("NUEXISTA", "%"); }), ErrorReason::NoSuchField);
    // Text the user typed is taken literally.
    QCOMPARE(t->rowsWhereContains("NUMEINCAPE", "ai", Qt::CaseInsensitive), (QList<int>{0, 2, 3}));
    QCOMPARE(t->rowsWhereContains("NUMEINCAPE", "%"), QList<int>{});
    QCOMPARE(t->rowsWhereStartsWith("DENUMIRE", "Perete"), (QList<int>{0, 4}));
    // Distinct rows over two fields, ordered by them.
    t->appendRow({"Baie", "Perete exterior", "7"});
    // Row 5 repeats row 0's NUMEINCAPE and DENUMIRE, so it is dropped. The rest are ordered by the
    // two fields, with Baie/Perete exterior before Baie/Usa interioara.
    QCOMPARE(t->distinctRows({"NUMEINCAPE", "DENUMIRE"}), (QList<int>{0, 2, 1, 4, 3}));
    // With no fields named, whole rows are compared, and row 5 differs from row 0 in QT, so all
    // six rows count.
    QCOMPARE(t->distinctRows().size(), 6);
  }

  // Searching by field number compares stored bytes where it can: it finds
  // exactly the rows whose decoded text contains the needle as the table
  // stores it (Ș/Ț typed with a comma find the stored cedilla letters).
  void containsByFieldMatchesDecodedText_data() {
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("empty") << QString() << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("plain") << "Baie" << QList<int>{0, 1};
    QTest::newRow("case-sensitive") << "baie" << QList<int>{};
    QTest::newRow("cedilla letter") << QStringLiteral("\u015Etef") << QList<int>{2};
    QTest::newRow("comma-below letter finds the stored cedilla") << QStringLiteral("\u0218tef") << QList<int>{2};
    QTest::newRow("breve") << QStringLiteral("Cas\u0103") << QList<int>{3};
    QTest::newRow("blank inside") << "e m" << QList<int>{1};
    // Row 5 is written below as "ab  " followed by a NUL, so the blank before the NUL belongs to
    // the value and "ab " matches it.
    QTest::newRow("trailing blank kept before the end") << "ab " << QList<int>{5};
    // The expectation shows that the padding after "Baie mica" up to 12 characters is not part of
    // its text.
    QTest::newRow("trailing blank past the end") << "mica " << QList<int>{};
    QTest::newRow("text after a NUL is not read") << "cd" << QList<int>{};
    QTest::newRow("not in the code page") << QStringLiteral("\u4E2D") << QList<int>{};
    QTest::newRow("unassigned byte") << QStringLiteral("\uFFFD") << QList<int>{};
    // Only "Ce?" matches, so needle characters the code page cannot hold are not turned into
    // question marks that would match it.
    QTest::newRow("question mark") << "?" << QList<int>{4};
  }
  void containsByFieldMatchesDecodedText() {
    QFETCH(QString, needle);
    QFETCH(QList<int>, expected);
    for (const char* name : {"contains.dbf", "contains.db"}) {
      QFile::remove(QDir(dir()).filePath(name));
      auto t = TableFile::create(dir(), name, alphaFields({{"NUME", 12}}));
      for (const QString& v : {QStringLiteral("Baie"), QStringLiteral("Baie mica"), QStringLiteral("\u015Etefan"),
                               QStringLiteral("Cas\u0103"), QStringLiteral("Ce?"), QString()})
        t->appendRow({v});
      // A field whose text ends at a NUL, as Paradox writes it: "ab  " is read.
      t->data().rows[5].record.replace(0, 12, QByteArray("ab  \0cd     ", 12));
      QList<int> decoded;
      for (int r = 0; r < t->rowCount(); ++r)
        if (t->value(r, 0).contains(asStored(needle))) decoded.append(r);
      // The byte-level search must agree both with decoding every row and searching the text, and
      // with the fixed expectation.
      QCOMPARE(t->rowsWhereContains(0, needle), decoded);
      QCOMPARE(t->rowsWhereContains(0, needle), expected);
    }
  }

  // ---------------------------------------------------------------- cursor

  void navigation() {
    Cursor c(rooms("nav.db"));
    QSignalSpy scrolls(&c, &Cursor::afterScroll);
    QCOMPARE(c.row(), 0);
    QVERIFY(c.bof());
    QVERIFY(!c.eof());
    // prior on the first row stays there with bof still set.
    c.prior();
    QVERIFY(c.bof());
    QCOMPARE(c.row(), 0);
    int seen = 0;
    for (c.first(); !c.eof(); c.next()) ++seen;
    QCOMPARE(seen, 5);
    // When the loop ends, eof is set but the cursor still shows the last row, Hol, rather than
    // moving past it.
    QCOMPARE(c.value("NUMEINCAPE"), QStringLiteral("Hol"));
    c.last();
    QVERIFY(c.eof());
    // recNo counts from 1, so the last of five rows is record 5.
    QCOMPARE(c.recNo(), 5);
    QVERIFY(scrolls.count() >= 4);
  }

  void emptyTable() {
    auto t = TableFile::create(dir(), "gol.db", alphaFields({{"Pasul", 250}}));
    Cursor c(t);
    QVERIFY(c.isEmpty());
    QVERIFY(c.bof() && c.eof());
    QCOMPARE(c.value("Pasul"), QString());
    // del on an empty table does nothing, and edit starts an append instead.
    c.del();  // nothing to delete
    c.edit();  // an empty table is edited by appending
    c.setValue("Pasul", "Primul pas");
    c.post();
    QCOMPARE(TableFile::openUnshared(dir(), "gol.db")->rowCount(), 1);
  }

  void editPostCancel() {
    Cursor c(rooms("edit.dbf"));
    QSignalSpy posts(&c, &Cursor::afterPost);
    c.moveTo(1);
    c.edit();
    c.setValue("QT", "85,5");
    QCOMPARE(c.value("QT"), QStringLiteral("85,5"));
    // The typed value lives in the cursor until post; the table still reads the stored 80.
    QCOMPARE(c.table().value(1, "QT"), QStringLiteral("80"));  // not stored before the post
    c.cancel();
    QCOMPARE(c.value("QT"), QStringLiteral("80"));
    // setValue while browsing switches the cursor to Edit by itself.
    c.setValue("QT", "90");  // starts editing by itself
    QCOMPARE(c.state(), Cursor::State::Edit);
    // Moving to another row posts the pending edit first, firing afterPost once and writing the
    // file.
    c.next();  // moving on posts
    QCOMPARE(posts.count(), 1);
    QCOMPARE(TableFile::openUnshared(dir(), "edit.dbf")->value(1, "QT"), QStringLiteral("90"));
  }

  void insertAppendDelete() {
    Cursor c(rooms("ins.db"));
    QSignalSpy deletes(&c, &Cursor::afterDelete);
    c.moveTo(2);
    // insert puts the new row at the current index and shifts the rows below it, so after post the
    // cursor is still on row 2.
    c.insert();
    c.setValue("NUMEINCAPE", "Nou");
    c.post();
    QCOMPARE(c.row(), 2);
    c.append();
    c.setValue(0, "Ultimul");
    c.post();
    // Five rows plus the inserted one make six, so the appended row is index 6.
    QCOMPARE(c.row(), 6);
    auto t = TableFile::openUnshared(dir(), "ins.db");
    QCOMPARE(t->rowValues(2).first(), QStringLiteral("Nou"));
    QCOMPARE(t->rowValues(6).first(), QStringLiteral("Ultimul"));
    c.first();
    c.del();
    QCOMPARE(deletes.count(), 1);
    // Deleting row 0 leaves the cursor on the row that moved up, Dormitor, and the file drops to
    // six rows.
    QCOMPARE(c.value(0), QStringLiteral("Dormitor"));
    QCOMPARE(TableFile::openUnshared(dir(), "ins.db")->rowCount(), 6);
    c.deleteAll();
    QVERIFY(c.isEmpty());
    QCOMPARE(TableFile::openUnshared(dir(), "ins.db")->rowCount(), 0);
  }

  void otherCursorsOfTheTableHearOfChanges() {
    auto t = rooms("doi.db");
    Cursor grid(t), boxes(t);
    QSignalSpy repaint(&grid, &Cursor::dataChanged);
    boxes.moveTo(4);
    boxes.setValue("QT", "15");
    boxes.post();
    // A post through one cursor of a shared table raises dataChanged on the other cursors of that
    // table.
    QCOMPARE(repaint.count(), 1);
    grid.moveTo(4);
    QCOMPARE(grid.value("QT"), QStringLiteral("15"));
    boxes.del();
    QCOMPARE(repaint.count(), 2);
    QCOMPARE(grid.recordCount(), 4);
    // grid stood on row 4, the last. After the delete only four rows remain, so its row is clamped
    // to 3.
    QCOMPARE(grid.row(), 3);  // its row is gone: kept inside the table
    // A row inserted above by the other cursor: each stays on its own row,
    // and an edit in progress is stored into the row it started on.
    grid.moveTo(1);
    grid.setValue("QT", "81");
    boxes.first();
    boxes.insert();
    boxes.setValue(0, "Intrare");
    boxes.post();
    // The insert at row 0 pushes Dormitor from 1 to 2, and grid follows it. Its pending QT of 81
    // is then posted into row 2.
    QCOMPARE(grid.row(), 2);
    grid.post();
    auto t2 = TableFile::openUnshared(dir(), "doi.db");
    QCOMPARE(t2->value(2, "NUMEINCAPE"), QStringLiteral("Dormitor"));
    QCOMPARE(t2->value(2, "QT"), QStringLiteral("81"));
  }

  void locateAndBookmarks() {
    Cursor c(rooms("loc.db"));
    QVERIFY(c.locate({{"NUMEINCAPE", "Baie"}, {"DENUMIRE", "Usa interioara"}}));
    QCOMPARE(c.row(), 2);
    const auto mark = c.bookmark();
    // A failed locate leaves the cursor where it was.
    QVERIFY(!c.locate("NUMEINCAPE", "Bucatarie"));
    QCOMPARE(c.row(), 2);
    c.first();
    c.insert();
    c.setValue(0, "Intrare");
    c.post();  // the marked row moves one down
    // The bookmark follows its row from index 2 to 3 after the insert above it.
    c.gotoBookmark(mark);
    QCOMPARE(c.value("DENUMIRE"), QStringLiteral("Usa interioara"));
    c.del();
    QVERIFY(!c.bookmarkValid(mark));
    // Once its row is deleted, the bookmark is invalid and going to it throws NoSuchRow.
    QCOMPARE(reasonOf([&] { c.gotoBookmark(mark); }), ErrorReason::NoSuchRow);
  }

  // ---------------------------------------------------------------- batch

  // A refresh keeps the row kept over a refused save (the folder held by
  // another program), merged with a row another program stored meanwhile; the
  // cursor stays on it, and the next save stores every row once.
  void refreshKeepsTheRowKeptOverARefusal() {
    auto t = rooms("kept.dbf");
    const int row = t->appendRow({"Birou", "Pastrat", "1"});
    const int held = holdFolderLock(dir());
    QVERIFY(held >= 0);
    // While another descriptor holds the folder lock, the save is refused as Busy, and the
    // appended row stays only in memory.
    QCOMPARE(reasonOf([&] { t->saveTyped(); }), std::optional(ErrorReason::Busy));
    ::close(held);
    {
      auto other = TableFile::openUnshared(dir(), "kept.dbf");
      other->appendRow({"Hol", "Altul", "2"});
      other->save();
    }
    Cursor c(t);
    c.moveTo(row);
    c.refresh();
    QCOMPARE(c.value("DENUMIRE"), QStringLiteral("Pastrat"));
    // Five original rows, plus Pastrat kept in memory, plus Altul stored by the other program make
    // seven.
    QCOMPARE(t->rowCount(), 7);
    t->save();
    const auto stored = TableFile::openUnshared(dir(), "kept.dbf");
    // In the saved file, the other program's row comes before the kept one at indices 5 and 6, and
    // each appears once.
    QCOMPARE(column(*stored, stored->allRows(), "DENUMIRE").mid(5), (QStringList{"Altul", "Pastrat"}));
  }

  // A save that stores the row posted and refuses another change (a correction
  // kept over a busy refusal whose row another program changed meanwhile): the
  // post is done, the cursor stands on the row stored, and a second post stores
  // it no second time. An edit posted the same way ends alike.
  void postStoredByAPartlyRefusedSaveEndsTheEdit_data() {
    QTest::addColumn<bool>("newRow");
    QTest::newRow("append") << true;
    QTest::newRow("edit") << false;
  }
  void postStoredByAPartlyRefusedSaveEndsTheEdit() {
    QFETCH(bool, newRow);
    auto t = rooms("partly.dbf");
    // A change to row 0 is left unsaved by the Busy refusal, and another program then changes the
    // same row on disk.
    t->setValue(0, "DENUMIRE", QStringLiteral("KEPT"));
    const int held = holdFolderLock(dir());
    QVERIFY(held >= 0);
    QCOMPARE(reasonOf([&] { t->saveTyped(); }), std::optional(ErrorReason::Busy));
    ::close(held);
    {
      auto other = TableFile::openUnshared(dir(), "partly.dbf");
      other->setValue(0, "DENUMIRE", QStringLiteral("B-ROW"));
      other->save();
    }
    Cursor c(t);
    if (newRow) {
      c.append();
      c.setValue("NUMEINCAPE", QStringLiteral("NEW"));
    } else {
      c.moveTo(1);
      c.setValue("QT", QStringLiteral("81"));
    }
    QSignalSpy posted(&c, &Cursor::afterPost);
    // The save stores the posted row but reports Conflict for row 0. The post still ends: the
    // cursor is back in Browse and afterPost has fired once.
    QCOMPARE(reasonOf([&] { c.post(); }), std::optional(ErrorReason::Conflict));
    QCOMPARE(c.state(), Cursor::State::Browse);
    QCOMPARE(posted.count(), 1);
    if (newRow)
      QCOMPARE(c.value("NUMEINCAPE"), QStringLiteral("NEW"));
    else
      QCOMPARE(c.value("QT"), QStringLiteral("81"));
    // A second post must not store the new row again; row 0 keeps the other program's value.
    c.post();
    const auto stored = TableFile::openUnshared(dir(), "partly.dbf");
    QCOMPARE(stored->rowCount(), newRow ? 6 : 5);
    QCOMPARE(stored->value(0, "DENUMIRE"), QStringLiteral("B-ROW"));
    if (newRow)
      QCOMPARE(stored->rowsWhereEqual({{"NUMEINCAPE", "NEW"}}).size(), 1);
    else
      QCOMPARE(stored->value(1, "QT"), QStringLiteral("81"));
  }

  void batchWritesOnceAtCommit() {
    auto t = rooms("batch.db");
    const QByteArray before = fileBytes(t->path());
    {
      Batch batch(t);
      Cursor c(t);
      for (int i = 0; i < 50; ++i) {
        c.append();
        c.setValue(0, QString::number(i));
        c.post();
      }
      // Inside a batch, each post changes only memory; the file keeps its bytes until commit.
      QCOMPARE(fileBytes(t->path()), before);  // nothing written yet
      batch.commit();
    }
    // Five rows plus fifty appended make 55.
    QCOMPARE(TableFile::openUnshared(dir(), "batch.db")->rowCount(), 55);
  }

  void batchWithoutCommitLeavesTable() {
    auto t = rooms("rollback.dbf");
    try {
      Batch batch(t);
      t->deleteAll();
      t->save();
      // Leaving the block by an exception destroys the batch without commit, which undoes both the
      // deleteAll and the save, in memory and on disk.
      throw std::runtime_error("handler failed");
    } catch (const std::runtime_error&) {
    }
    QCOMPARE(t->rowCount(), 5);
    QCOMPARE(TableFile::openUnshared(dir(), "rollback.dbf")->rowCount(), 5);
  }

  // ---------------------------------------------------------------- atomic save

  void failedWriteKeepsOldTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("reason");
    const QList<std::pair<const char*, WriteStep>> steps{{"open", WriteStep::Open},
                                                         {"write", WriteStep::Write},
                                                         {"sync", WriteStep::Sync},
                                                         {"rename", WriteStep::Rename}};
    for (const char* name : {"a.dbf", "a.db"})
      for (const auto& [label, s] : steps) {
        // Every write step is failed in both formats, with ENOSPC mapped to DiskFull and EACCES to
        // Permission.
        QTest::addRow("%s %s disk full", name, label) << name << int(s) << ENOSPC << int(ErrorReason::DiskFull);
        QTest::addRow("%s %s denied", name, label) << name << int(s) << EACCES << int(ErrorReason::Permission);
      }
    // The picture table saves two files; an EIO at the second file's rename must report
    // WriteFailed.
    QTest::addRow("picture table, second file") << "p.db" << int(WriteStep::Rename) << EIO << int(ErrorReason::WriteFailed);
  }
  void failedWriteKeepsOldTable() {
    QFETCH(QString, name);
    QFETCH(int, step);
    QFETCH(int, error);
    QFETCH(int, reason);
    QFile::remove(QDir(dir()).filePath(name));
    Fields fields = alphaFields({{"A", 10}});
    if (name == "p.db") fields.append(Field{"Poza", 0, FieldType::Graphic});
    auto t = TableFile::create(dir(), name, fields);
    t->appendRow({"vechi"});
    const QByteArray picture(9000, 'v');
    if (name == "p.db") t->setPicture(0, 1, picture);
    t->save();
    const QStringList filesBefore = QDir(dir()).entryList(QDir::Files);
    Cursor c(t);
    c.append();
    c.setValue(0, "nou");
    // A 20000-byte picture for the new row, larger than the stored 9000-byte one.
    if (name == "p.db") c.setPicture(1, QByteArray(20000, 'n'));
    int calls = 0;
    setWriteHook([&](WriteStep s) {
      // For the two-file save, fail the rename of the second file.
      if (int(s) == step && (name != "p.db" || ++calls == 2)) throw error;
    });
    try {
      c.post();
      QFAIL("the post should fail");
    } catch (const TableError& e) {
      QCOMPARE(int(e.reason()), reason);
      QCOMPARE(e.table(), name);
    }
    setWriteHook({});
    // After the failure, the cursor stays in Insert, memory still holds one row, and the file on
    // disk is untouched.
    QCOMPARE(c.state(), Cursor::State::Insert);  // the designer can try again
    QCOMPARE(t->rowCount(), 1);
    auto old = TableFile::openUnshared(dir(), name);
    QCOMPARE(old->rowCount(), 1);
    QCOMPARE(old->value(0, 0), QStringLiteral("vechi"));
    if (name == "p.db") QCOMPARE(old->picture(0, 1), picture);  // the new .MB still holds it
    if (name != "p.db") QCOMPARE(QDir(dir()).entryList(QDir::Files), filesBefore);  // no temporary left
    // With the hook cleared, posting again stores the pending row, giving two rows on disk.
    c.post();
    QCOMPARE(TableFile::openUnshared(dir(), name)->rowCount(), 2);
  }

  void pictureFileDoesNotGrowWithoutEnd() {
    auto t = pictureTable(dir(), "cresc.db", "a", {});
    t->appendRow({"b"});
    t->setPicture(1, 1, QByteArray(30000, 'b'));
    // Forty saves of a 50000-byte picture would pass 2000000 bytes if old space were never reused.
    // The bound of 600000 checks that it is reused.
    for (int i = 0; i < 40; ++i) {
      t->setPicture(0, 1, QByteArray(50000, char('a' + i % 20)));
      t->save();
    }
    QVERIFY(QFileInfo(QDir(dir()).filePath("cresc.mb")).size() < 600000);
    auto again = TableFile::openUnshared(dir(), "cresc.db");
    // The last picture written uses 'a' + 39 % 20, that is 't', and row 1's picture must survive
    // all the rewrites.
    QCOMPARE(again->picture(0, 1), QByteArray(50000, char('a' + 39 % 20)));
    QCOMPARE(again->picture(1, 1), QByteArray(30000, 'b'));
  }

  void readOnlyFolderIsReported() {
    if (::geteuid() == 0) QSKIP("permissions do not bind the super-user");
    QTemporaryDir ro;
    auto t = TableFile::create(ro.path(), "r.dbf", alphaFields({{"A", 5}}));
    // The folder is made read and search only, so no new file can be created in it.
    QFile::setPermissions(ro.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    t->appendRow({"x"});
    QCOMPARE(reasonOf([&] { t->save(); }), ErrorReason::Permission);
    QFile::setPermissions(ro.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The failed save leaves the table as it was created, with no rows.
    QCOMPARE(TableFile::openUnshared(ro.path(), "r.dbf")->rowCount(), 0);
    // A read-only table file is not replaced either.
    QFile::setPermissions(t->path(), QFileDevice::ReadOwner);
    QCOMPARE(reasonOf([&] { t->save(); }), ErrorReason::Permission);
    QCOMPARE(TableFile::openUnshared(ro.path(), "r.dbf")->rowCount(), 0);
  }
};

// The tests need no GUI, so a core application runs them.
QTEST_GUILESS_MAIN(TestCursor)
#include "test_cursor.moc"
