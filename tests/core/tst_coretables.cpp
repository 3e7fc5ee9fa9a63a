// The tables the core creates: program-folder tables, project start, folder names.
#include "core/coretables.h"
#include "core/startup.h"
#include "platform/desktop/folders.h"
#include "coretest.h"
#include "platform/table/tablefile.h"
#include "platform/table/tabledata.h"
#include "core/steplog.h"
#include "platform/text/numbers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using namespace zp::core;
using zp::table::TableFile;

namespace {
// The field descriptors of a dBase file as stored: name (up to 10 characters), type, width.
struct DbfField {
    QByteArray name;
    // Read as the raw descriptor byte, for example 'C' for character fields.
    char type;
    // Read through quint8 so that widths from 128 to 255 stay positive: a byte 0xC8 gives 200, not
    // -56.
    int width;
};
// Reads a dBase file's field descriptors straight from its bytes. The header takes the first 32
// bytes, then comes one 32-byte descriptor per field, ending at a 0x0D byte. The name sits in
// bytes 0 to 10, the type in byte 11 and the width in byte 16. An unreadable file gives an empty
// list.
QList<DbfField> dbfFields(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    QList<DbfField> out;
    // The loop stops at the terminator, or when fewer than 32 bytes remain, so a truncated file
    // yields only the descriptors that were read whole.
    for (int off = 32; off + 32 <= b.size() && b[off] != '\r'; off += 32) {
        QByteArray name = b.mid(off, 11);
        // The name is cut at its first NUL byte; a name that fills all 11 bytes is kept whole.
        name.truncate(name.indexOf('\0') < 0 ? 11 : name.indexOf('\0'));
        out.append({name, b[off + 11], quint8(b[off + 16])});
    }
    return out;
}
// Formats a layout as "name width" pairs joined by ", ", for example "cod 10, pagina 10". This is
// the form in which the data rows state the expected layouts.
QString fieldList(const zp::table::Fields &fields) {
    QStringList parts;
    for (const auto &f : fields)
        parts << f.name + QLatin1Char(' ') + QString::number(f.width);
    return parts.join(QLatin1String(", "));
}
} // namespace

// A guiless test. Each case works in its own QTemporaryDir, which is removed when the case ends.
class TestCoreTables : public QObject {
    Q_OBJECT
private slots:
    void projectStartCreatesTheFiveTablesInOrder();
    void projectTableLayouts_data();
    void projectTableLayouts();
    void projectStartKeepsExistingTables();
    void stepLogOfAnOlderProject();
    void programTablesOnFirstStart();
    void pictureTableEndsWithOneRecord_data();
    void pictureTableEndsWithOneRecord();
    void laterStartsRewriteNothing();
    void cdAddressIsEmptied();
    void clientFolderNames_data();
    void clientFolderNames();
    void failedFolderCreationIsReported();
    void buildingHeatLoad_data();
    void buildingHeatLoad();
    void tablePasswordComesFromTheInstallation();
    void readOnlyProjectNamesItsFolder();
};

void TestCoreTables::projectStartCreatesTheFiveTablesInOrder() {
    QTemporaryDir root;
    // The folder does not exist yet, so createProjectTables must also create it.
    const QString folder = root.filePath(QStringLiteral("Alfa Beta"));
    // The returned list names only the tables this call created, in the order it created them.
    const QStringList created = createProjectTables(folder);
    QCOMPARE(created, (QStringList{"tbstraturi.db", "tbpiese.db", "fluxulpr.db", "datebaza.dbf", "datecalcul.dbf"}));
    for (const QString &name : created) {
        auto t = TableFile::open(folder, name);
        QCOMPARE(t->rowCount(), 0);
    }
}

void TestCoreTables::projectTableLayouts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fields");
    QTest::newRow("layers") << "tbstraturi.db"
                            << "Nume 150, Numar 20, Material 250, Densitate 20, Conductivitate 20, Asimilare 20, "
                               "Grosime 20, Rezistenta 20, Inertia 20, Beta 20, Epsilon 20, amortizarea 20, "
                               "rezerva1 20, rezerva2 20, rezerva3 20";
    QTest::newRow("parts") << "tbpiese.db"
                           << "Echipament 60, Tip 20, Tip Teava 20, Lungimea Tevii 20, Diametrul tevii 20, "
                              "Fitting 20, Pozitie Fitting 20, Rezistenta Hidraulica 21, Volum in litri 20, "
                              "Debit 20, Tip Calorifer 20, Putere Calorifer 20, Numar de echipamente 20, "
                              "Pret unitar 20, Pret final 20, tronson 50, camera 100, cod 20";
    QTest::newRow("log") << "fluxulpr.db" << "Pasul 250";
    QTest::newRow("building") << "datebaza.dbf"
                              << "ZONACLIMA 20, TEMPEXT 20, ZONAEOL 20, AMPLASARE 40, VITEZAVANT 20, NUMAR_INCA 20, "
                                 "LOCALITATE 50, DESTINATIA 60";
    QTest::newRow("elements") << "datecalcul.dbf"
                              << "NUMARINC 10, NUMEINCAPE 60, DENUMIRE 60, ORIENTARE 20, LUNGIME 20, LATIME 20, "
                                 "SUPRAFATA 40, SUPRAFSCAZ 20, SCALCULAT 20, REZISTO 20, MASIVIT 20, TEMPI 20, "
                                 "VARIATT 20, QT 20, tipul 20, rost 20";
}

void TestCoreTables::projectTableLayouts() {
    QFETCH(QString, name);
    QFETCH(QString, fields);
    QTemporaryDir root;
    createProjectTables(root.path());
    auto t = TableFile::open(root.path(), name);
    // Names and widths are compared in order, including irregular ones such as "Rezistenta
    // Hidraulica 21". Every field must be of the Alpha type.
    QCOMPARE(fieldList(t->fields()), fields);
    for (const auto &f : t->fields())
        QCOMPARE(f.type, zp::table::FieldType::Alpha);
    // Only the .dbf tables also get the byte-level check.
    if (!name.endsWith(QLatin1String(".dbf")))
        return;
    // The field descriptors as an independent dBase reader sees them: names, type C, widths.
    QStringList stored;
    for (const DbfField &f : dbfFields(root.filePath(name))) {
        QCOMPARE(f.type, 'C');
        stored << QString::fromLatin1(f.name) + QLatin1Char(' ') + QString::number(f.width);
    }
    // The names are compared ignoring case, so the check holds whatever case the file stores them
    // in, such as "tipul" or "rost".
    QCOMPARE(stored.join(QLatin1String(", ")).toUpper(), fields.toUpper());
}

void TestCoreTables::projectStartKeepsExistingTables() {
    QTemporaryDir root;
    const zp::table::TableLayout parts = partsLayout();
    // A parts table that already exists and holds one row of data.
    auto t = TableFile::create(root.path(), parts.name, parts.fields);
    t->appendRow({QStringLiteral("Calorifer")});
    t->save();
    // The start skips that table, creates the other four, and leaves the existing row untouched.
    const QStringList created = createProjectTables(root.path());
    QVERIFY(!created.contains(QStringLiteral("tbpiese.db")));
    QCOMPARE(created.size(), 4);
    QCOMPARE(TableFile::open(root.path(), QStringLiteral("tbpiese.db"))->value(0, 0), QStringLiteral("Calorifer"));
}

void TestCoreTables::stepLogOfAnOlderProject() {
    QTemporaryDir root;
    // ensureStepLog returns true when it creates the log, and false when the log is already there.
    QVERIFY(ensureStepLog(root.path()));
    QVERIFY(!ensureStepLog(root.path()));
    QCOMPARE(fieldList(TableFile::open(root.path(), QStringLiteral("fluxulpr.db"))->fields()), QStringLiteral("Pasul 250"));
}

void TestCoreTables::programTablesOnFirstStart() {
    QTemporaryDir root;
    const QStringList created = ensureProgramTables(root.path());
    // A first start creates these three tables, in this order.
    QCOMPARE(created, (QStringList{"adrcdscr.adr", "pagcdpdf.pag", "mastemp.db"}));
    auto cd = TableFile::open(root.path(), QStringLiteral("adrcdscr.adr"));
    QCOMPARE(fieldList(cd->fields()), QStringLiteral("adresaCD 20"));
    QCOMPARE(cd->rowCount(), 0);
    auto pages = TableFile::open(root.path(), QStringLiteral("pagcdpdf.pag"));
    QCOMPARE(fieldList(pages->fields()), QStringLiteral("cod 10, pagina 10"));
    QCOMPARE(pages->rowCount(), 0);
    auto pic = TableFile::open(root.path(), QStringLiteral("mastemp.db"));
    // The picture table has a graphic field and a 30-character text field, and it is seeded with
    // one row.
    QCOMPARE(pic->fieldCount(), 2);
    QCOMPARE(pic->fields()[0].type, zp::table::FieldType::Graphic);
    QCOMPARE(pic->fieldName(1), QStringLiteral("text"));
    QCOMPARE(pic->fieldWidth(1), 30);
    QCOMPARE(pic->rowCount(), 1);
    QCOMPARE(pic->value(0, 1), QStringLiteral("Image Zantrel Systems"));
    QVERIFY(ensureProgramTables(root.path()).isEmpty()); // a second start creates nothing
}

void TestCoreTables::pictureTableEndsWithOneRecord_data() {
    QTest::addColumn<int>("records");
    QTest::newRow("one other record") << 1;
    QTest::newRow("three records") << 3;
}

// A picture table holding one or three rows of other text is rewritten to exactly one row with the
// standard text. It is not appended to, and it is not left as it was.
void TestCoreTables::pictureTableEndsWithOneRecord() {
    QFETCH(int, records);
    QTemporaryDir root;
    const auto layout = pictureLayout();
    auto t = TableFile::create(root.path(), layout.name, layout.fields);
    for (int i = 0; i < records; ++i)
        t->setValue(t->appendRow(), 1, QStringLiteral("altceva %1").arg(i));
    t->save();
    ensureProgramTables(root.path());
    auto again = TableFile::open(root.path(), layout.name);
    QCOMPARE(again->rowCount(), 1);
    QCOMPARE(again->value(0, 1), QStringLiteral("Image Zantrel Systems"));
}

// A start that finds the tables as a start leaves them does not write them again.
void TestCoreTables::laterStartsRewriteNothing() {
    QTemporaryDir root;
    ensureProgramTables(root.path());
    // Returns the file's inode number, or -1 when the file is missing. For the .mb file a -1 then
    // only checks that it is still missing.
    const auto identity = [&](const char *file) {
        struct stat st {};
        const QByteArray path = QDir(root.path()).filePath(QLatin1String(file)).toLocal8Bit();
        return ::stat(path.constData(), &st) == 0 ? qint64(st.st_ino) : qint64(-1);
    };
    const qint64 db = identity("mastemp.db"), mb = identity("mastemp.mb");
    QVERIFY(db >= 0);
    QVERIFY(ensureProgramTables(root.path()).isEmpty());
    QCOMPARE(identity("mastemp.db"), db); // a save replaces the file, so the same file means no save
    QCOMPARE(identity("mastemp.mb"), mb);
    auto pic = TableFile::open(root.path(), QStringLiteral("mastemp.db"));
    QCOMPARE(pic->rowCount(), 1);
    QCOMPARE(pic->value(0, 1), QStringLiteral("Image Zantrel Systems"));
}

void TestCoreTables::cdAddressIsEmptied() {
    QTemporaryDir root;
    ensureProgramTables(root.path());
    auto t = TableFile::open(root.path(), QStringLiteral("adrcdscr.adr"));
    t->appendRow({QStringLiteral("/media/cd")});
    t->save();
    // clearCdAddress removes every row, leaving an empty table.
    clearCdAddress(root.path());
    QCOMPARE(TableFile::open(root.path(), QStringLiteral("adrcdscr.adr"))->rowCount(), 0);
}

// A project the program may not write: the step log says which folder, not
// which log file, refuses.
void TestCoreTables::readOnlyProjectNamesItsFolder() {
    QTemporaryDir root;
    StepLog log;
    log.open(root.path());
    // Every table write now throws EACCES, as a folder without write permission would. StepLog
    // must turn that into a CoreError.
    zp::table::setWriteHook([](zp::table::WriteStep) { throw int(EACCES); });
    QString message;
    try {
        log.append(QStringLiteral("Incaperi"));
    } catch (const CoreError &e) {
        message = e.message();
    }
    // The hook is removed before any check, so a failing QVERIFY, which returns early, cannot
    // leave it installed for the tests that follow.
    zp::table::setWriteHook({});
    // The message starts with the folder in native separators, followed by "nu poate fi scris".
    QVERIFY2(message.startsWith(QStringLiteral("Dosarul proiectului ") + QDir::toNativeSeparators(root.path()) +
                                QStringLiteral(" nu poate fi scris")),
             qPrintable(message));
    // A failed append leaves no step in the log's memory either.
    QVERIFY(log.steps().isEmpty());
}

void TestCoreTables::clientFolderNames_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("folderName"); // empty: refused
    QTest::newRow("plain") << "Alfa" << "Beta" << "Alfa Beta";
    QTest::newRow("no first name") << "Alfa" << "" << "Alfa";
    QTest::newRow("blanks around") << " Alfa " << "  Beta " << "Alfa Beta";
    QTest::newRow("diacritics") << QString::fromUtf8("Ştefănescu") << QString::fromUtf8("Ţuţu")
                                << QString::fromUtf8("Ştefănescu Ţuţu");
    QTest::newRow("both empty") << "" << "" << "";
    // Names containing a path separator, a backslash, only dots, or a control character are
    // refused, like an empty name.
    QTest::newRow("separator") << "Alfa/../../x" << "Beta" << "";
    QTest::newRow("backslash") << "Alfa\\x" << "Beta" << "";
    QTest::newRow("dots") << ".." << "" << "";
    QTest::newRow("control") << QString("Alfa\x01") << "Beta" << "";
}

void TestCoreTables::clientFolderNames() {
    QFETCH(QString, surname);
    QFETCH(QString, firstName);
    QFETCH(QString, folderName);
    QTemporaryDir root;
    // A refused name must throw a CoreError with the stated prefix.
    if (folderName.isEmpty()) {
        try {
            projectFolderFor(root.path(), surname, firstName);
            QFAIL("a name that cannot be a folder was accepted");
        } catch (const CoreError &e) {
            QVERIFY(e.message().startsWith(QStringLiteral("Numele clientului nu poate deveni")));
        }
        // The root stays empty, so the refusal happens before any folder is made.
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
        return;
    }
    const QString folder = projectFolderFor(root.path(), surname, firstName);
    // The names are trimmed and joined by one space, and an empty first name gives the surname
    // alone. The folder is always a direct child of the root.
    QCOMPARE(QFileInfo(folder).fileName(), folderName);
    QCOMPARE(QFileInfo(folder).absolutePath(), QFileInfo(root.path()).absoluteFilePath());
}

void TestCoreTables::failedFolderCreationIsReported() {
    QTemporaryDir root;
    QFile blocker(root.filePath(QStringLiteral("Alfa Beta")));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    // The file in the folder's place makes the creation fail, and that must surface as a
    // CoreError.
    QVERIFY_THROWS_EXCEPTION(CoreError, createProjectTables(root.filePath(QStringLiteral("Alfa Beta"))));
}

void TestCoreTables::buildingHeatLoad_data() {
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<double>("load_W");
    // The totals use a comma as the decimal sign: 1200 + 850.5 + 600 = 2650.5. An empty table
    // gives 0.
    QTest::newRow("three rooms") << QStringList{"1200", "850,5", "600"} << 2650.5;
    QTest::newRow("empty table") << QStringList{} << 0.0;
}

void TestCoreTables::buildingHeatLoad() {
    QFETCH(QStringList, totals);
    QFETCH(double, load_W);
    QTemporaryDir root;
    coretest::writeAdditions(root.path(), totals);
    // buildingHeatLoadOf must add up the totals written by the helper, reading "850,5" as 850.5.
    QCOMPARE(buildingHeatLoadOf(root.path()), load_W);
}

// The password of protected tables is the installation's setting, shipped
// with the program folder and changeable there; none is built into the program.
void TestCoreTables::tablePasswordComesFromTheInstallation() {
    const QString ini = zp::desktop::resolveFile(zp::desktop::programFolder(zp::desktop::Program::Plenora),
                                                 QStringLiteral("zantrel.ini"));
    // With the settings file removed and the password cleared, the password can only come from the
    // file that the first start seeds.
    QFile::remove(ini); // a first start seeds the installed settings
    zp::table::setTablePassword(QString());
    QVERIFY(prepareProgram().isEmpty());
    QCOMPARE(zp::table::tablePassword(), QStringLiteral("73504812"));
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The settings file is rewritten with another password. The next start must read it, so the
    // password follows the file on each start.
    f.write("[tables]\npassword=alta parola\n");
    f.close();
    QVERIFY(prepareProgram().isEmpty());
    QCOMPARE(zp::table::tablePassword(), QStringLiteral("alta parola"));
}

QTEST_GUILESS_MAIN(TestCoreTables)
#include "tst_coretables.moc"
