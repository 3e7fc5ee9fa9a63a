// The seed tool turns CSV sources into table files and back.

#include "platform/table/tablefile.h"
#include "tablehelpers.h"

using namespace zp::table;

class TestSeed : public QObject {
  Q_OBJECT
  QTemporaryDir tmp_;

  // Runs the seed tool built at ZPSEED as its own process with `args`, waits up to 30 seconds and
  // returns its exit code; when `out` is given it also receives the tool's standard output, which
  // the dump check below compares with the source.
  int seed(const QStringList& args, QByteArray* out = nullptr) {
    QProcess p;
    p.start(QStringLiteral(ZPSEED), args);
    p.waitForFinished(30000);
    if (out) *out = p.readAllStandardOutput();
    return p.exitCode();
  }

 private slots:
  void csvBecomesTable_data() {
    QTest::addColumn<QString>("table");
    QTest::newRow("dBase") << "debitesp.dbf";
    QTest::newRow("Paradox") << "acmpers.db";
  }
  void csvBecomesTable() {
    QFETCH(QString, table);
    const QString csv = tmp_.filePath(table + ".csv");
    // A header cell is "name:width". The rows cover a quoted comma, doubled quotes inside quotes,
    // letters outside ASCII and a quoted "15,5" that must stay one cell.
    writeBytes(csv, "Destinatia:60,Totalapa:20\n"
                    "\"Cladiri de locuit, camine\",\"60\"\n"
                    "\"Spitale cu \"\"bai\"\"\",120\n"
                    "Şcoli şi grădiniţe,\"15,5\"\n");
    // The "out" folder does not exist yet, and a zero exit code is still required.
    const QString out = tmp_.filePath("out/" + table);
    QCOMPARE(seed({csv, out}), 0);
    auto t = TableFile::openUnshared(tmp_.filePath("out"), table);
    QCOMPARE(t->fieldCount(), 2);
    // The width comes from "Destinatia:60" in the header.
    QCOMPARE(t->fieldWidth(0), 60);
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(t->value(0, 0), QStringLiteral("Cladiri de locuit, camine"));
    QCOMPARE(t->value(1, 0), QStringLiteral("Spitale cu \"bai\""));
    QCOMPARE(t->value(2, "Totalapa"), QStringLiteral("15,5"));
    // Seeding again replaces the table; dumping gives the source back.
    QCOMPARE(seed({csv, out}), 0);
    QByteArray dumped;
    QCOMPARE(seed({"--dump", out}, &dumped), 0);
    // The source quoted "60" while the dump writes it bare, so that one cell is unquoted before
    // comparing. The other quoted cells hold a comma or a quote and come back quoted.
    QCOMPARE(dumped, fileBytes(csv).replace("\"60\"", "60"));
  }

  void pictures() {
    QDir(tmp_.path()).mkpath("poze");
    writeBytes(tmp_.filePath("poze/a.bmp"), QByteArray(3000, 'x'));
    // A "graphic" column's cell names a file, here 3000 bytes of 'x', that becomes the row's
    // picture; the second row's empty cell leaves its picture empty.
    writeBytes(tmp_.filePath("mastemp.db.csv"), "poza:graphic,text:30\npoze/a.bmp,Image Zantrel Systems\n,fara\n");
    QCOMPARE(seed({tmp_.filePath("mastemp.db.csv"), tmp_.filePath("mastemp.db")}), 0);
    auto t = TableFile::openUnshared(tmp_.path(), "mastemp.db");
    QCOMPARE(t->picture(0, "poza"), QByteArray(3000, 'x'));
    QCOMPARE(t->value(0, "text"), QStringLiteral("Image Zantrel Systems"));
    QVERIFY(t->picture(1, 0).isEmpty());
  }

  void noteColumnsStayInTheSource() {
    writeBytes(tmp_.filePath("tbmat.db.csv"),
               "Material:30,SURSA:note,Lambda:10,INCREDERE:note\n"
               "Beton armat,C107,\"1,74\",ridicata\n"
               "Vata minerala,ESTIMAT: tipic,\"0,04\",ESTIMAT\n");
    QCOMPARE(seed({tmp_.filePath("tbmat.db.csv"), tmp_.filePath("tbmat.db")}), 0);
    auto t = TableFile::openUnshared(tmp_.path(), "tbmat.db");
    // Both "note" columns are left out of the table: four source columns give two fields, so
    // Lambda is field 1.
    QCOMPARE(t->fieldCount(), 2);
    QCOMPARE(t->fieldName(1), QStringLiteral("Lambda"));
    QCOMPARE(t->value(1, 0), QStringLiteral("Vata minerala"));
    QCOMPARE(t->value(1, 1), QStringLiteral("0,04"));
  }

  void badSourcesAreRefused_data() {
    QTest::addColumn<QByteArray>("csv");
    // Each source must make the tool exit non-zero: a header without a width, more cells than
    // fields, "abcd" in a field of 3, an unclosed quote, and a missing note cell.
    QTest::newRow("no width") << QByteArray("NUMELE\nx\n");
    QTest::newRow("too many cells") << QByteArray("A:5\nx,y\n");
    QTest::newRow("longer than the field") << QByteArray("A:3\nabcd\n");
    QTest::newRow("open quote") << QByteArray("A:5\n\"abc\n");
    QTest::newRow("note cell missing") << QByteArray("A:5,S:note\nabc\n");
  }
  void badSourcesAreRefused() {
    QFETCH(QByteArray, csv);
    writeBytes(tmp_.filePath("bad.dbf.csv"), csv);
    QVERIFY(seed({tmp_.filePath("bad.dbf.csv"), tmp_.filePath("bad.dbf")}) != 0);
  }

  void shippedRegisterIsBuilt() {
    const QString folder = QStringLiteral(ZP_DATA_OUT) + QStringLiteral("/rerovi/plenora");
    if (!TableFile::exists(folder, "proiecte.dbf")) QSKIP("the data target has not been built");
    auto t = TableFile::openUnshared(folder, "proiecte.dbf");
    QCOMPARE(t->fieldCount(), 11);
    QCOMPARE(t->fieldName(9), QStringLiteral("DATA"));
  }
};

QTEST_GUILESS_MAIN(TestSeed)
#include "test_seed.moc"
