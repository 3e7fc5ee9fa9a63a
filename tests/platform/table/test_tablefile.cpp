// Table files of both formats: round trips, text in code page 1250, opening
// without regard to case, independent readers and writers, damaged files and
// protected tables.

#include "platform/table/layouts.h"
#include "platform/table/tablefile.h"
#include "pxref.h"
#include "tablehelpers.h"

#include <QtCore/QStringDecoder>

using namespace zp::table;

// Qt Test runs each private slot as a test, and each `_data` slot feeds rows to the slot of the
// same name. tmp_ is one temporary directory that lives as long as this object, so every test
// shares it and init clears it between tests.
class TestTableFile : public QObject {
  Q_OBJECT
  QTemporaryDir tmp_;
  // Every table in these tests lives in this directory, except the second directory that
  // copyTemplateNeverOverwrites makes for itself.
  QString dir() const { return tmp_.path(); }

 private slots:
  void init() {
    // Only plain files are removed, which includes the .mb files written beside picture tables.
    // Without this, a table left by an earlier test would make create fail with AlreadyExists.
    for (const QString& f : QDir(dir()).entryList(QDir::Files)) QFile::remove(QDir(dir()).filePath(f));
    // protectedTable changes the registered password, so it is set back here before each test;
    // otherwise later tests would run with whatever the last row registered.
    setTablePassword(QStringLiteral("73504812"));
  }

  // The file name is the only column, and the row labels show that the extension decides the
  // format: .dbf for dBase, and .db, .kvr and .adr for Paradox.
  void roundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("dBase") << "tbadaosuri.dbf";
    QTest::newRow("Paradox .db") << "tbpiese.db";
    QTest::newRow("Paradox .kvr") << "tabel.kvr";
    QTest::newRow("Paradox .adr") << "adrcdscr.adr";
  }
  void roundTrip() {
    QFETCH(QString, name);
    // LUNG is 254 wide and longText is 253 'a' plus one ă, which is 254 characters. It fills the
    // field exactly, so a diacritic in the last position must come back whole.
    const Fields fields = alphaFields({{"NUMELE", 30}, {"LUNG", 254}, {"X", 1}});
    auto t = TableFile::create(dir(), name, fields);
    QCOMPARE(t->rowCount(), 0);
    const QString longText = QString(253, QLatin1Char('a')) + QStringLiteral("ă");
    t->appendRow({QStringLiteral("Ştefănescu Ţăran âîÂÎ"), longText, QStringLiteral("1")});
    // A row appended with no values reads back as empty strings in every field.
    t->appendRow({});
    // This row checks that leading spaces survive the round trip and that a comma in a value is
    // kept as text.
    t->appendRow({QStringLiteral("  blanc in fata"), QStringLiteral("12,5"), QString()});
    t->save();

    // openUnshared builds a separate object from the file, so these checks see what save wrote and
    // not the rows still held by t.
    auto again = TableFile::openUnshared(dir(), name);
    // The whole field list is compared, so names, widths and types must all survive the file
    // format.
    QCOMPARE(again->fields(), fields);
    QCOMPARE(again->rowCount(), 3);
    QCOMPARE(again->value(0, "NUMELE"), QStringLiteral("Ştefănescu Ţăran âîÂÎ"));
    QCOMPARE(again->value(0, 1), longText);
    QCOMPARE(again->value(1, 0), QString());
    // Looking up "numele" finds NUMELE, so field names are matched without regard to case.
    QCOMPARE(again->value(2, "numele"), QStringLiteral("  blanc in fata"));
    QCOMPARE(again->value(2, "LUNG"), QStringLiteral("12,5"));
  }

  // This reuses roundTrip's rows so that each format is also checked with no rows at all.
  void emptyTableRoundTrip_data() { roundTrip_data(); }
  void emptyTableRoundTrip() {
    QFETCH(QString, name);
    // There is no save here, yet the open below finds the file with its field list, so create
    // already writes the table to disk.
    TableFile::create(dir(), name, alphaFields({{"PASUL", 100}}));
    auto t = TableFile::openUnshared(dir(), name);
    QCOMPARE(t->rowCount(), 0);
    QCOMPARE(t->fieldCount(), 1);
    QCOMPARE(t->fieldWidth(0), 100);
  }

  // Each row gives the text written into a 10-wide field and the text expected back. Ș/ț with a
  // comma come back as the cedilla forms, and NUL comes back as '?'. Text is cut to 10 characters,
  // not 10 UTF-8 bytes: twelve ă, which are 24 bytes in UTF-8, come back as ten ă.
  void textInCodePage1250_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::newRow("comma below becomes cedilla") << QStringLiteral("ȘșȚț") << QStringLiteral("ŞşŢţ");
    QTest::newRow("cedilla kept") << QStringLiteral("ŞşŢţ") << QStringLiteral("ŞşŢţ");
    QTest::newRow("breve and circumflex") << QStringLiteral("ĂăÂâÎî") << QStringLiteral("ĂăÂâÎî");
    // The length is passed explicitly so that the NUL in the middle stays part of the string.
    QTest::newRow("NUL inside") << QString::fromUtf16(u"a\u0000b", 3) << QStringLiteral("a?b");
    QTest::newRow("cut to the width") << QStringLiteral("abcdefghijkl") << QStringLiteral("abcdefghij");
    QTest::newRow("cut after diacritics") << QStringLiteral("ăăăăăăăăăăăă") << QStringLiteral("ăăăăăăăăăă");
  }
  void textInCodePage1250() {
    QFETCH(QString, written);
    QFETCH(QString, read);
    // Both formats are checked in one test run. The file is removed first because create refuses a
    // name that already exists.
    for (const QString name : {QStringLiteral("t.dbf"), QStringLiteral("t.db")}) {
      QFile::remove(QDir(dir()).filePath(name));
      auto t = TableFile::create(dir(), name, alphaFields({{"A", 10}}));
      t->appendRow({written});
      t->save();
      QCOMPARE(TableFile::openUnshared(dir(), name)->value(0, 0), read);
    }
  }

  // A character code page 1250 cannot hold is refused, never stored as "?": the
  // error names the field, the text and the character, the rows go back to what
  // the file holds and the file is not written.
  void textOutsideTheCodePageIsRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("character");
    // € is in code page 1250, so the character reported is 漢, the first one the code page lacks,
    // and not simply the first non-ASCII character.
    QTest::newRow("Chinese") << QStringLiteral("a€b漢") << QStringLiteral("漢");
    QTest::newRow("Greek") << QStringLiteral("Sala ψ") << QStringLiteral("ψ");
    // The emoji is two UTF-16 units, and character() must equal the whole emoji rather than one
    // half of the pair.
    QTest::newRow("emoji") << QStringLiteral("Baie 😀 mare") << QStringLiteral("😀");
  }
  void textOutsideTheCodePageIsRefused() {
    QFETCH(QString, text);
    QFETCH(QString, character);
    for (const QString name : {QStringLiteral("t.dbf"), QStringLiteral("t.db")}) {
      QFile::remove(QDir(dir()).filePath(name));
      auto t = TableFile::create(dir(), name, alphaFields({{"A", 20}, {"B", 20}}));
      t->appendRow({QStringLiteral("vechi"), QStringLiteral("x")});
      t->save();
      // These bytes are the file as it stands after the first save, kept to compare with the file
      // after the refused changes.
      const QByteArray before = fileBytes(t->path());
      t->setValue(0, 1, QStringLiteral("nou"));  // part of the same change, not saved yet
      try {
        // The refused text goes into field A while B already holds an unsaved change.
        t->setValue(0, 0, text);
        QFAIL("the text was taken");
      } catch (const UnstorableText& e) {
        QCOMPARE(e.reason(), ErrorReason::Unstorable);
        QCOMPARE(e.field(), QStringLiteral("A"));
        QCOMPARE(e.text(), text);
        QCOMPARE(e.character(), character);
        // The message is the table name, ": ", then Romanian text that names the character and the
        // field.
        QCOMPARE(e.message(), name + QStringLiteral(": caracterul \"") + character +
                                  QStringLiteral("\" nu poate fi pastrat in tabela (campul A)"));
      }
      // The refusal also undoes the unsaved "nou" in field B, so the row returns to exactly what
      // the file holds.
      QCOMPARE(t->rowValues(0), (QStringList{"vechi", "x"}));
      // The unstorable text is in the second value here; the whole row is refused and none of it
      // is appended.
      QVERIFY_THROWS_EXCEPTION(UnstorableText, t->appendRow({QStringLiteral("nou"), text}));
      QCOMPARE(t->rowCount(), 1);
      t->save();
      // After the refusals, save leaves the file byte for byte as the first save wrote it.
      QCOMPARE(fileBytes(t->path()), before);
    }
  }

  // The text as the tables store it: Ș/Ț with a comma are the cedilla letters of
  // code page 1250; every other letter, and a character the code page lacks, stays.
  void textAsStored_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("unstorable");
    QTest::newRow("comma below") << QStringLiteral("Ștefan Țăndărei șoț") << QStringLiteral("Ştefan Ţăndărei şoţ")
                                 << QString();
    QTest::newRow("cedilla") << QStringLiteral("Ştefan") << QStringLiteral("Ştefan") << QString();
    QTest::newRow("in the code page") << QStringLiteral("€ăîâőű") << QStringLiteral("€ăîâőű") << QString();
    // The mapping of Ș to Ş still happens when the text also holds a character the code page
    // lacks; ψ is left as it was.
    QTest::newRow("Greek") << QStringLiteral("Șψ") << QStringLiteral("Şψ") << QStringLiteral("ψ");
    QTest::newRow("emoji") << QStringLiteral("a😀b") << QStringLiteral("a😀b") << QStringLiteral("😀");
  }
  void textAsStored() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, unstorable);
    // asStored maps typed text to its stored spelling. sameAsStored compares through that mapping,
    // and here also without case via toUpper. unstorableCharacter is empty when everything fits.
    QCOMPARE(asStored(typed), stored);
    QVERIFY(sameAsStored(typed, stored));
    QVERIFY(sameAsStored(typed.toUpper(), stored, Qt::CaseInsensitive));
    QCOMPARE(unstorableCharacter(typed), unstorable);
    // Only text with no unstorable character is written to a file, since anything else would throw
    // UnstorableText.
    if (unstorable.isEmpty()) {
      auto t = TableFile::create(dir(), "s.dbf", alphaFields({{"A", 40}}));
      t->appendRow({typed});
      t->save();
      QCOMPARE(TableFile::openUnshared(dir(), "s.dbf")->value(0, 0), stored);
    }
  }

  // Queries take a value as the table stores it: a name typed with Ș/Ț finds
  // the row that holds it with Ş/Ţ.
  void queriesCompareAsStored() {
    auto t = TableFile::create(dir(), "camere.dbf", alphaFields({{"NUMEINCAPE", 60}}));
    t->appendRow({QStringLiteral("Ştefan")});
    t->appendRow({QStringLiteral("Ţăndărei")});
    t->save();
    // Both spellings of the search value find row 0, because the value is mapped to its stored
    // form before comparing. Results are row indices.
    QCOMPARE(t->rowsWhereEqual({{"NUMEINCAPE", QStringLiteral("Ștefan")}}), QList<int>{0});
    QCOMPARE(t->rowsWhereEqual({{"NUMEINCAPE", QStringLiteral("Ştefan")}}), QList<int>{0});
    // In rowsWhereLike, % acts as a wildcard, so "Ț%" matches the row that starts with Ţ.
    QCOMPARE(t->rowsWhereLike("NUMEINCAPE", QStringLiteral("Ț%")), QList<int>{1});
    // Lower-case ș with CaseInsensitive matches "Ştefan", so case folding and the Ș/Ş mapping are
    // applied together.
    QCOMPARE(t->rowsWhereContains("NUMEINCAPE", QStringLiteral("ște"), Qt::CaseInsensitive), QList<int>{0});
    QCOMPARE(t->rowsWhereContains("NUMEINCAPE", QStringLiteral("Țăn")), QList<int>{1});
    QCOMPARE(t->rowsWhereStartsWith("NUMEINCAPE", QStringLiteral("Ș")), QList<int>{0});
  }

  // A file named after a stored text is found whichever way Ș/Ț is spelt, as
  // the two spellings name one room.
  void fileNamedWithEitherSpelling_data() {
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("asked");
    QTest::newRow("comma on disk") << QStringLiteral("Ștefanpdr.dbf") << QStringLiteral("Ştefanpdr.dbf");
    // Here the name asked for differs both in the Ț/Ţ spelling and in the case of PDR, and it must
    // still find the file.
    QTest::newRow("cedilla on disk") << QStringLiteral("Ţăndăreipdr.dbf") << QStringLiteral("țăndăreiPDR.dbf");
  }
  void fileNamedWithEitherSpelling() {
    QFETCH(QString, onDisk);
    QFETCH(QString, asked);
    TableFile::create(dir(), onDisk, alphaFields({{"Zona", 20}}))->save();
    QVERIFY(TableFile::exists(dir(), asked));
    // resolvedPath and name() give the spelling found on disk, not the spelling asked for.
    QCOMPARE(TableFile::resolvedPath(dir(), asked), QDir(dir()).filePath(onDisk));
    QCOMPARE(TableFile::open(dir(), asked)->name(), onDisk);
  }

  // The bytes on disk are code page 1250, as Qt's own codec reads them.
  void bytesAreCodePage1250() {
    auto t = TableFile::create(dir(), "cp.dbf", alphaFields({{"A", 20}}));
    t->appendRow({QStringLiteral("ţară şi ăîâ")});
    t->save();
    const QByteArray bytes = fileBytes(t->path());
    QStringDecoder dec("windows-1250");
    // A QStringDecoder built from this name is valid only where Qt's build provides the codec, so
    // the test is skipped rather than failed.
    if (!dec.isValid()) QSKIP("Qt has no windows-1250 codec here");
    // The whole file, header included, is decoded, and the field text must appear somewhere in it.
    QVERIFY(QString(dec(bytes)).contains(QStringLiteral("ţară şi ăîâ")));
  }

  void openWithoutRegardToCase() {
    TableFile::create(dir(), "Tbadaosuri.dbf", alphaFields({{"QTOTAL", 20}}))->save();
    QVERIFY(TableFile::exists(dir(), "tbadaosuri.dbf"));
    QVERIFY(TableFile::exists(dir(), "TBADAOSURI.DBF"));
    auto t = TableFile::openUnshared(dir(), "tbadaosuri.DBF");
    // name() keeps the capital T of the file as created, even though it was opened in another
    // case.
    QCOMPARE(t->name(), QStringLiteral("Tbadaosuri.dbf"));
    QCOMPARE(reasonOf([&] { TableFile::create(dir(), "tbadaosuri.dbf", alphaFields({{"A", 1}})); }),
             ErrorReason::AlreadyExists);
    // The refused create left no second file behind.
    QCOMPARE(QDir(dir()).entryList(QDir::Files).size(), 1);
  }

  void oneTableOpenTwiceIsShared() {
    auto first = TableFile::create(dir(), "comun.db", alphaFields({{"A", 10}}));
    auto second = TableFile::open(dir(), "COMUN.DB");
    // open returns the object already created for this table even when the name differs in case,
    // so a change made through one pointer is saved through the other.
    QCOMPARE(second.get(), first.get());
    first->appendRow({"din primul"});
    second->save();
    // openUnshared bypasses the shared object and reads what is on disk.
    QCOMPARE(TableFile::openUnshared(dir(), "comun.db")->rowCount(), 1);
    // Another program rewrites the file: the next open reads it again.
    auto other = TableFile::openUnshared(dir(), "comun.db");
    other->appendRow({"din altul"});
    other->save();
    // The open after the file was rewritten rereads it into the same shared object, which is why
    // first sees the other program's row at index 1.
    QCOMPARE(TableFile::open(dir(), "comun.db")->rowCount(), 2);
    QCOMPARE(first->value(1, 0), QStringLiteral("din altul"));
    // Once nobody holds it, the table is read afresh.
    first.reset();
    second.reset();
    QCOMPARE(TableFile::open(dir(), "comun.db")->rowCount(), 2);
  }

  void missingTable() {
    QCOMPARE(reasonOf([&] { TableFile::open(dir(), "nuexista.db"); }), ErrorReason::NotFound);
    try {
      TableFile::open(dir(), "nuexista.db");
    } catch (const TableError& e) {
      // TableError carries the table name, and what() begins with that name followed by ": ".
      QCOMPARE(e.table(), QStringLiteral("nuexista.db"));
      QVERIFY(QString::fromUtf8(e.what()).startsWith(QStringLiteral("nuexista.db: ")));
    }
  }

  void copyTemplateNeverOverwrites() {
    QTemporaryDir other;
    auto src = TableFile::create(dir(), "acmpers.db", alphaFields({{"A", 10}}));
    src->appendRow({"sablon"});
    src->save();
    // The source name is given in upper case and is still found. true means a copy was made.
    QVERIFY(TableFile::copyTemplate(dir(), other.path(), "ACMPERS.DB"));
    QCOMPARE(TableFile::openUnshared(other.path(), "acmpers.db")->value(0, 0), QStringLiteral("sablon"));
    auto mine = TableFile::openUnshared(other.path(), "acmpers.db");
    mine->setValue(0, 0, "al meu");
    mine->save();
    // The target already holds a changed copy, so the call returns false and leaves that copy's
    // row as it is.
    QVERIFY(!TableFile::copyTemplate(dir(), other.path(), "acmpers.db"));
    QCOMPARE(TableFile::openUnshared(other.path(), "acmpers.db")->value(0, 0), QStringLiteral("al meu"));
  }

  void everyBuiltInLayoutMakesATable() {
    // For each built-in layout name, openOrCreate makes the file from the layout. An unshared read
    // must then give exactly the layout's fields and format.
    for (const QString& name : {"adrcdscr.adr", "pagcdpdf.pag", "mastemp.db", "proiecte.dbf", "tbstraturi.db",
                                "tbpiese.db", "fluxulpr.db", "datebaza.dbf", "datecalcul.dbf"}) {
      QVERIFY2(findLayout(name), qPrintable(name));
      TableFile::openOrCreate(dir(), name);
      auto t = TableFile::openUnshared(dir(), name);
      QCOMPARE(t->fields(), layoutOf(name).fields);
      QCOMPARE(t->format(), layoutOf(name).format());
    }
    // layoutOf finds a layout without regard to case; one width of the tbpiese layout is checked
    // against a fixed value.
    QCOMPARE(layoutOf("TBPIESE.DB").fields.at(7).width, 21);
  }

  void registeredLayoutCreatesMissingTable() {
    // registerLayout makes a new name known to openOrCreate, which then creates the table in any
    // case of the name.
    registerLayout({"zz_proba.db", alphaFields({{"Pasul", 40}, {"Cod", 3}})});
    auto t = TableFile::openOrCreate(dir(), "ZZ_PROBA.db");
    QCOMPARE(t->fieldCount(), 2);
    QCOMPARE(t->fieldName(0), QStringLiteral("Pasul"));
    // A name with no layout is not created, and the call reports NotFound.
    QCOMPARE(reasonOf([&] { TableFile::openOrCreate(dir(), "necunoscut.db"); }), ErrorReason::NotFound);
  }

  // ---------------------------------------------------------------- dBase readers

  void xbaseReadsOurTable() {
    // Perl's XBase module reads the file here, so the dBase output is checked against an outside
    // reader.
    auto t = TableFile::create(dir(), "proiecte.dbf", alphaFields({{"NUMELE", 30}, {"PRENUMELE", 30}}));
    t->appendRow({QStringLiteral("Popescu"), QStringLiteral("Ştefan")});
    t->appendRow({QStringLiteral("Ionescu"), QStringLiteral("Ţuţu")});
    t->appendRow({QStringLiteral("Sters"), QStringLiteral("x")});
    t->save();
    // The row is deleted after a save and then saved again, so the second save has to drop a
    // record that is already on disk.
    t->deleteRow(2);
    t->save();
    // get_record returns the deletion flag before the fields. Only two lines, both with 0, prove
    // that the deleted record is gone from the file and not merely flagged.
    const QByteArray out = runPerl(QStringLiteral(
        "my $t = new XBase($ARGV[0]) or die XBase->errstr; print join(',', $t->field_names), \"\\n\";"
        "for (0..$t->last_record) { my @r = $t->get_record($_); print join('|', @r), \"\\n\"; }"),
        {t->path()});
    QStringDecoder dec("windows-1250");
    // Without the codec the output is read as Latin-1, and then the letters with cedilla would not
    // compare equal.
    const QString text = dec.isValid() ? QString(dec(out)) : QString::fromLatin1(out);
    QCOMPARE(text, QStringLiteral("NUMELE,PRENUMELE\n0|Popescu|Ştefan\n0|Ionescu|Ţuţu\n"));
    // Language driver of code page 1250.
    QCOMPARE(uchar(fileBytes(t->path()).at(29)), uchar(200));
  }

  void weReadXbaseTableWithDeletedRows() {
    const QString path = QDir(dir()).filePath("Debitesp.dbf");
    // XBase writes a character field and a numeric field with two decimals, then marks record 1
    // deleted before closing.
    runPerl(QStringLiteral(
        "my $t = XBase->create(name => $ARGV[0], field_names => ['DENUMIRE','DEBIT'],"
        " field_types => ['C','N'], field_lengths => [20, 8], field_decimals => [0, 2]) or die XBase->errstr;"
        "$t->set_record(0, 'Lavoar', 0.07); $t->set_record(1, 'Sters', 1); $t->set_record(2, 'Dus', 0.2);"
        "$t->delete_record(1); $t->close;"),
        {path});
    // The file was written as "Debitesp.dbf" and is opened in upper case here.
    auto t = TableFile::openUnshared(dir(), "DEBITESP.DBF");
    // The record marked deleted is skipped on reading, so only two rows are counted.
    QCOMPARE(t->rowCount(), 2);
    QCOMPARE(t->value(0, "DENUMIRE"), QStringLiteral("Lavoar"));
    // The numeric field is read as its text, with its two decimals.
    QCOMPARE(t->value(0, "DEBIT"), QStringLiteral("0.07"));
    QCOMPARE(t->value(1, "DENUMIRE"), QStringLiteral("Dus"));
    // Written back packed, with the number field kept as a number.
    t->setValue(1, "DEBIT", "0.25");
    t->save();
    const QByteArray out = runPerl(QStringLiteral(
        "my $t = new XBase($ARGV[0]) or die; for (0..$t->last_record) { my @r = $t->get_record($_);"
        " print join('|', @r), \"\\n\"; }"),
        {t->path()});
    // The output is plain ASCII, so it is compared as raw bytes.
    QCOMPARE(out, QByteArray("0|Lavoar|0.07\n0|Dus|0.25\n"));
  }

  // ---------------------------------------------------------------- Paradox readers

  void pxlibReadsOurTable() {
    auto t = TableFile::create(dir(), "tbpiese.db", alphaFields({{"Tipul", 40}, {"Buc", 5}, {"Camera", 254}}));
    // 500 rows are enough to fill several data blocks, so the reader must follow the chain of
    // blocks.
    for (int i = 0; i < 500; ++i)  // several data blocks
      t->appendRow({QStringLiteral("Radiator ţeavă %1").arg(i), QString::number(i), QStringLiteral("Baie")});
    t->save();
    // pxRead reads the raw field values and the header. The expected values are code page bytes,
    // not QStrings.
    const PxTable px = pxRead(t->path());
    QCOMPARE(px.fields.size(), 3);
    QCOMPARE(px.fields[0].name, QByteArray("Tipul"));
    QCOMPARE(px.fields[2].size, 254);
    QCOMPARE(px.rows.size(), 500);
    QCOMPARE(px.rows[499][0], QByteArray("Radiator \xfe""eav\xe3 499"));
    QCOMPARE(px.rows[123][1], QByteArray("123"));
    // The code page recorded in the Paradox header must be 1250.
    QCOMPARE(px.codePage, 1250);
  }

  void weReadPxlibTable() {
    const QString path = QDir(dir()).filePath("Mastemp.DB");
    QList<QList<QByteArray>> rows;
    for (int i = 0; i < 300; ++i) rows.append({"Camera " + QByteArray::number(i), "20,5"});
    // The file is written by the outside writer with two alpha fields of widths 30 and 6, then
    // opened in lower case.
    pxWrite(path, {{"DENUMIRE", 0x01, 30}, {"TEMP", 0x01, 6}}, rows);
    auto t = TableFile::openUnshared(dir(), "mastemp.db");
    QCOMPARE(t->rowCount(), 300);
    QCOMPARE(t->value(299, "DENUMIRE"), QStringLiteral("Camera 299"));
    QCOMPARE(t->value(0, "TEMP"), QStringLiteral("20,5"));
  }

  // ---------------------------------------------------------------- protected tables

  void protectedTable_data() {
    // filePassword protects the written file, and registered is the password set for the reader. A
    // file opens only when the two agree, and changing the setting is enough to open a file with
    // another password.
    QTest::addColumn<QByteArray>("filePassword");
    QTest::addColumn<QString>("registered");
    QTest::addColumn<bool>("opens");
    QTest::newRow("installed password") << QByteArray("73504812") << QStringLiteral("73504812") << true;
    QTest::newRow("wrong password") << QByteArray("altaparola") << QStringLiteral("73504812") << false;
    QTest::newRow("setting changed") << QByteArray("altaparola") << QStringLiteral("altaparola") << true;
  }
  void protectedTable() {
    QFETCH(QByteArray, filePassword);
    QFETCH(QString, registered);
    QFETCH(bool, opens);
    const QString path = QDir(dir()).filePath("initializare.db");
    pxWrite(path, {{"Firma", 0x01, 40}, {"Codparola", 0x01, 10}}, {{"SC Termo SRL", "1234"}}, filePassword);
    setTablePassword(registered);
    if (!opens) {
      // A mismatched password is reported as WrongPassword, not as a damaged file.
      QCOMPARE(reasonOf([&] { TableFile::openUnshared(dir(), "initializare.db"); }), ErrorReason::WrongPassword);
      return;
    }
    auto t = TableFile::openUnshared(dir(), "initializare.db");
    QVERIFY(t->encrypted());
    QCOMPARE(t->value(0, "Firma"), QStringLiteral("SC Termo SRL"));
    // Written back still protected: pxlib decrypts it, we open it again.
    t->setValue(0, "Firma", QStringLiteral("SC Ţevi SRL"));
    t->appendRow({QStringLiteral("a doua"), QStringLiteral("x")});
    t->save();
    // The raw bytes do not contain the new row's text, which shows the saved file is still
    // encrypted.
    QVERIFY(!fileBytes(t->path()).contains("a doua"));
    const PxTable px = pxRead(t->path());
    QCOMPARE(px.rows.size(), 2);
    QCOMPARE(px.rows[0][0], QByteArray("SC \xde""evi SRL"));
    // The reader opens its own protected save and finds the appended row as row 1.
    QCOMPARE(TableFile::openUnshared(dir(), "initializare.db")->value(1, 0), QStringLiteral("a doua"));
  }

  // ---------------------------------------------------------------- pictures

  void picturesRoundTrip() {
    Fields fields = alphaFields({{"Denumire", 20}});
    // The Graphic field has width 0 and is added after the alpha field, so it is column 1.
    fields.append(Field{"Poza", 0, FieldType::Graphic});
    auto t = TableFile::create(dir(), "Catalog.db", fields);
    QByteArray big(100000, '\0');
    // i * 7 wraps modulo 256, so the 100000-byte picture holds every byte value in a repeating
    // pattern.
    for (int i = 0; i < big.size(); ++i) big[i] = char(i * 7);
    t->appendRow({"mare"});
    // Pictures are set by field name or by index, after the row exists.
    t->setPicture(0, "Poza", big);
    t->appendRow({"fara"});
    t->appendRow({"mica"});
    t->setPicture(2, 1, QByteArray("BM\x01\x02", 4));
    t->save();
    // Saving pictures writes a .mb file beside the table, named like the table with the .mb
    // extension.
    QVERIFY(QFileInfo::exists(QDir(dir()).filePath("Catalog.mb")));
    auto again = TableFile::openUnshared(dir(), "catalog.db");
    QCOMPARE(again->picture(0, "Poza"), big);
    // A row whose picture was never set reads back an empty array.
    QVERIFY(again->picture(1, "Poza").isEmpty());
    QCOMPARE(again->picture(2, 1), QByteArray("BM\x01\x02", 4));
    QCOMPARE(again->value(2, 0), QStringLiteral("mica"));
    // pxlib reads the records of the table.
    QCOMPARE(pxRead(again->path()).rows.size(), 3);
  }

  // A small picture kept the way Paradox keeps small blobs: in a shared
  // (suballocated) block of the .MB, without the graphic header.
  void suballocatedPictureWeDidNotWrite() {
    auto t = pictureTable(dir(), "sub.db", "x", QByteArray(40, 'q'));
    // The .db and .mb written by the helper are patched in memory and then written back.
    QByteArray db = fileBytes(t->path());
    QByteArray mb = fileBytes(QDir(dir()).filePath("sub.mb"));
    // The first word of the .db is read little-endian from offsets 2 and 3, and the picture's
    // pointer is taken at a fixed distance after it.
    const int header = uchar(db[2]) | (uchar(db[3]) << 8);
    const int pointerAt = header + 6 + 10;
    const QByteArray picture = QByteArray("BM") + QByteArray(37, 's');  // 39 bytes
    QByteArray block(4096, '\0');
    block[0] = 3;
    block[1] = 1;
    // The entry index 0x3f is the same one written into the pointer below. It gives entry = 12 +
    // 63 * 5 = 327.
    const int entry = 12 + 0x3f * 5;
    // The picture starts at 0x150, stored as 0x150 / 16 = 21, and its size is stored as (39 + 15)
    // / 16 = 3, rounded up.
    block[entry] = char(0x150 / 16);
    block[entry + 1] = char((picture.size() + 15) / 16);
    block[entry + 2] = 1;
    // 39 % 16 = 7 bytes are used in the last unit. An exact multiple of 16 is stored as 16, not as
    // 0.
    block[entry + 4] = char(picture.size() % 16 ? picture.size() % 16 : 16);
    block.replace(0x150, picture.size(), picture);
    // The built block replaces the second 4096-byte block of the .mb.
    mb.replace(4096, 4096, block);
    db[pointerAt] = char(0x3f);  // index inside the block instead of 0xff
    // The pointer gets the length 39 in its first length byte, and the three bytes after it are
    // zeroed, so the length reads as 39 little-endian.
    db[pointerAt + 4] = char(picture.size());
    for (int i = 1; i < 4; ++i) db[pointerAt + 4 + i] = 0;
    writeBytes(t->path(), db);
    writeBytes(QDir(dir()).filePath("sub.mb"), mb);
    auto again = TableFile::openUnshared(dir(), "sub.db");
    QCOMPARE(again->picture(0, 1), picture);
    // Saved again, the picture moves to a block of its own and stays the same.
    again->appendRow({"y"});
    again->save();
    QCOMPARE(TableFile::openUnshared(dir(), "sub.db")->picture(0, 1), picture);
  }

  void missingBlobFile() {
    pictureTable(dir(), "poze.db", "x", QByteArray(5000, 'p'));
    QVERIFY(QFile::remove(QDir(dir()).filePath("poze.mb")));
    // Opening a table whose .mb file is missing is refused with MissingBlob rather than giving
    // rows without pictures.
    QCOMPARE(reasonOf([&] { TableFile::openUnshared(dir(), "poze.db"); }), ErrorReason::MissingBlob);
  }

  // ---------------------------------------------------------------- damaged files

  void damagedFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("keep");  // bytes kept of the good file; -1: garbage
    // Each format gets the same damage. With 100 rows of two 30-wide fields, the good file is far
    // longer than 2100 bytes, so that row cuts inside the records.
    for (const char* name : {"d.dbf", "d.db"}) {
      QTest::addRow("%s empty", name) << name << 0;
      QTest::addRow("%s header cut", name) << name << 20;
      QTest::addRow("%s inside field list", name) << name << 100;
      QTest::addRow("%s records cut", name) << name << 2100;
      QTest::addRow("%s garbage", name) << name << -1;
    }
  }
  void damagedFile() {
    QFETCH(QString, name);
    QFETCH(int, keep);
    auto t = TableFile::create(dir(), name, alphaFields({{"A", 30}, {"B", 30}}));
    for (int i = 0; i < 100; ++i) t->appendRow({QString::number(i), "b"});
    t->save();
    QByteArray bytes = fileBytes(t->path());
    if (keep >= 0) {
      bytes.truncate(keep);
    } else {
      // The garbage is computed from the position alone, so a failing row damages the file the
      // same way on every run.
      for (int i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 131) ^ 0x5a);
    }
    writeBytes(t->path(), bytes);
    // Every kind of damage must be reported as Corrupt, not as a crash or a partial table.
    QCOMPARE(reasonOf([&] { TableFile::openUnshared(dir(), name); }), ErrorReason::Corrupt);
  }

  // A dBase header whose record count or header length was changed is
  // refused with the table's name and what is wrong, and the file is left as
  // it is; zero padding after the field list's terminator is taken.
  void damagedDbaseHeader_data() {
    QTest::addColumn<int>("records");      // record count written in the header; -1: kept
    QTest::addColumn<int>("headerShift");  // added to the header length
    QTest::addColumn<int>("padding");      // zero bytes inserted after the terminator
    QTest::addColumn<QString>("refusal");  // part of the message; empty: opens whole
    // The expected messages are Romanian fragments, and each row is checked only for the fragment
    // it names.
    const QString after = QStringLiteral("dupa numarul declarat in antet");
    const QString fields = QStringLiteral("campurile nu se potrivesc cu lungimea antetului");
    QTest::newRow("count 37 -> 36") << 36 << 0 << 0 << after;
    QTest::newRow("count 37 -> 27") << 27 << 0 << 0 << after;
    QTest::newRow("count 37 -> 0") << 0 << 0 << 0 << after;
    QTest::newRow("header length + 1") << -1 << 1 << 0 << fields;
    QTest::newRow("header length - 1") << -1 << -1 << 0 << fields;
    QTest::newRow("header length + 32") << -1 << 32 << 0 << fields;
    QTest::newRow("zero padding after the terminator") << -1 << 0 << 2 << QString();
  }
  void damagedDbaseHeader() {
    QFETCH(int, records);
    QFETCH(int, headerShift);
    QFETCH(int, padding);
    QFETCH(QString, refusal);
    auto t = TableFile::create(dir(), "h.dbf", alphaFields({{"A", 12}, {"B", 20}}));
    // 37 rows means the record count fits in byte 4, so lowering it only needs that byte plus
    // zeros above it.
    for (int i = 0; i < 37; ++i) t->appendRow({QString::number(i), "b"});
    t->save();
    const QString path = t->path();
    // The object that wrote the file is released before its bytes are altered.
    t.reset();
    QByteArray bytes = fileBytes(path);
    auto putU16 = [&](int at, int v) {
      bytes[at] = char(v & 0xff);
      bytes[at + 1] = char((v >> 8) & 0xff);
    };
    // In the dBase header the record count is a 32-bit little-endian value at offset 4, and the
    // header length is a 16-bit value at offset 8.
    const int headerLength = uchar(bytes[8]) | (uchar(bytes[9]) << 8);
    if (records >= 0) {
      bytes[4] = char(records);
      bytes[5] = bytes[6] = bytes[7] = 0;
    }
    // The zeros go where the records began, right after the field list's terminator.
    if (padding > 0) bytes.insert(headerLength, QByteArray(padding, '\0'));
    // With padding the shift is 0, so the new length points past the inserted zeros at the first
    // record, and the table must open whole.
    putU16(8, headerLength + headerShift + padding);
    writeBytes(path, bytes);
    try {
      auto again = TableFile::openUnshared(dir(), "h.dbf");
      // If the table opens on a row that expects a refusal, this check fails the row.
      QVERIFY2(refusal.isEmpty(), "the damaged table should be refused");
      QCOMPARE(again->rowCount(), 37);
      QCOMPARE(again->value(36, "A"), QStringLiteral("36"));
      QCOMPARE(again->value(36, "B"), QStringLiteral("b"));
    } catch (const TableError& e) {
      QVERIFY2(!refusal.isEmpty(), qPrintable(e.message()));
      QCOMPARE(e.reason(), ErrorReason::Corrupt);
      QVERIFY2(e.message().startsWith(QStringLiteral("h.dbf: ")), qPrintable(e.message()));
      QVERIFY2(e.message().contains(refusal), qPrintable(e.message()));
    }
    // Whether the open succeeds or is refused, the file is never rewritten.
    QCOMPARE(fileBytes(path), bytes);  // nothing written
  }

  // The rows read from a file share one block of records; changing one row
  // must leave every other row, the file and a re-read as they were.
  void changingOneReadRowLeavesTheOthers_data() { roundTrip_data(); }
  void changingOneReadRowLeavesTheOthers() {
    QFETCH(QString, name);
    {
      // The block ends the writing object, so everything below works on tables read from the file.
      auto t = TableFile::create(dir(), name, alphaFields({{"NUME", 12}, {"COD", 4}}));
      for (int r = 0; r < 5; ++r) t->appendRow({QStringLiteral("rand %1").arg(r), QString::number(r)});
      t->save();
    }
    auto t = TableFile::openUnshared(dir(), name);
    t->setValue(2, "NUME", QStringLiteral("schimbat"));
    t->setValue(3, "COD", QStringLiteral("lungime mare"));  // cut to the width
    // The change to row 2 must not reach the other rows that were read alongside it.
    for (int r : {0, 1, 4}) QCOMPARE(t->value(r, "NUME"), QStringLiteral("rand %1").arg(r));
    // Row 3's new COD value must not spill into row 2's COD.
    QCOMPARE(t->value(2, "COD"), QStringLiteral("2"));
    QCOMPARE(t->value(3, "COD"), QStringLiteral("lung"));
    // The changes are not saved yet, so a fresh read still sees the file's values.
    QCOMPARE(TableFile::openUnshared(dir(), name)->value(2, "NUME"), QStringLiteral("rand 2"));

    t->reload();  // drops the unsaved changes
    QCOMPARE(t->value(2, "NUME"), QStringLiteral("rand 2"));
    QCOMPARE(t->value(3, "COD"), QStringLiteral("3"));

    // One row left of those read, changed alone, then stored and read back.
    t->deleteRow(4);
    t->deleteRow(3);
    t->deleteRow(0);
    t->deleteRow(0);
    // The remaining row is changed alone and a new row is appended, so the save mixes one read row
    // with one new row.
    t->setValue(0, "NUME", QStringLiteral("ultimul"));
    t->appendRow({QStringLiteral("nou"), QStringLiteral("9")});
    t->save();
    auto again = TableFile::openUnshared(dir(), name);
    QCOMPARE(again->rowCount(), 2);
    QCOMPARE(again->rowValues(0), QStringList({QStringLiteral("ultimul"), QStringLiteral("2")}));
    QCOMPARE(again->rowValues(1), QStringList({QStringLiteral("nou"), QStringLiteral("9")}));
  }

  void unknownParadoxFieldTypeIsReported() {
    const QString path = QDir(dir()).filePath("numere.db");
    // The outside writer stores a second field of a type this reader does not handle. It is
    // reported as Unsupported, not Corrupt.
    pxWrite(path, {{"A", 0x01, 5}, {"N", 0x06, 8}}, {});
    QCOMPARE(reasonOf([&] { TableFile::openUnshared(dir(), "numere.db"); }), ErrorReason::Unsupported);
  }
};

// This supplies main() with a QCoreApplication. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestTableFile)
#include "test_tablefile.moc"
