// The compensation, room-additions and accessories forms driven headless by
// their controls' names, on a project folder made for each test.
#include "core/context.h"
#include "core/openers.h"
#include "core/coretables.h"
#include "core/mfdesign.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/forms/windowrules.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "thermal/accessories.h"
#include "thermal/additions.h"
#include "thermal/compensation.h"
#include "thermal/mfaccesorii.h"
#include "thermal/mfadaoscompensare.h"
#include "thermal/mffinal.h"
#include "thermal/openers.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"
#include "tests/designerinput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace zp::thermal;
using zp::core::ctx;
using zp::table::TableFile;

namespace {

template <class T = QLineEdit> T *child(QWidget *form, const char *name)
{
    T *w = form->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

QString text(QWidget *form, const char *name)
{
    return child(form, name)->text();
}

void click(QWidget *form, const char *name)
{
    child<QPushButton>(form, name)->click();
}

// Activation as the program runs it: guarded, an error becomes a message.
void activate(zp::Form *form)
{
    zp::guard(form, [form] { form->FormActivate(); });
}

void verifyClose(const QString &actual, const char *expected)
{
    const long double a = zp::text::parseExtended(actual);
    const long double e = zp::text::parseExtended(QString::fromLatin1(expected));
    QVERIFY2(qAbs(a - e) <= 1e-14L * qMax(1.0L, qAbs(e)), qPrintable(actual + QStringLiteral(" != ") + expected));
}

// One element row of datecalcul.dbf: room, kind, orientation, L, W, Sc, dT, QT, type, extra joint.
QStringList elementRow(const QString &room, const QString &kind, const QString &orientation, const QString &l,
                    const QString &w, const QString &sc, const QString &dT, const QString &qt,
                    const QString &joint = QStringLiteral("0"))
{
    return {QStringLiteral("1"), room, kind, orientation, l, w, sc, QStringLiteral("0"), sc,
            QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("20"), dT, qt, QStringLiteral("tip"), joint};
}

// A room's additions row with the figures the form stores, its volume and QTOTAL given.
QStringList storedAdditionsRow(const QString &room, const QString &volume, const QString &total = QString())
{
    QStringList r(AdditionsFieldCount);
    r[AddRoom] = room;
    r[AddJointSum] = QStringLiteral("0");
    r[AddOrientation] = QStringLiteral("0");
    r[AddCoefficient] = QStringLiteral("0,157");
    r[AddHeightFactor] = QStringLiteral("1");
    r[AddAirChanges] = QStringLiteral("0,5");
    r[AddAirDensity] = QStringLiteral("1,2");
    r[AddVolume] = volume;
    r[AddTotal] = total;
    return r;
}

} // namespace

class TestTotalsForms : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    void writeRows(const char *table, const QList<QStringList> &rows)
    {
        const auto t = TableFile::openOrCreate(dir_.path(), QString::fromLatin1(table));
        t->deleteAll();
        for (const QStringList &r : rows)
            t->appendRow(r);
        t->save();
    }

    void writeAdditions(const QList<std::pair<QString, QString>> &rooms) // column, QTOTAL
    {
        QList<QStringList> rows;
        int k = 0;
        for (const auto &[column, total] : rooms) {
            QStringList r(AdditionsFieldCount);
            r[AddRoom] = QStringLiteral("Camera %1").arg(++k);
            r[AddTotal] = total;
            r[AddColumn] = column;
            rows << r;
        }
        writeRows(kAdditionsTable, rows);
    }

    QStringList resultRow()
    {
        const auto t = TableFile::open(dir_.path(), QString::fromLatin1(kResultTable));
        return t->rowCount() == 1 ? t->rowValues(0) : QStringList();
    }

    // Another program deletes the project's folder and makes it again, holding the additions
    // rows of `rooms` (QTOTAL 777) and, unless `elements` is empty, those element rows.
    void makeFolderAgain(const QStringList &rooms, const QList<QStringList> &elements)
    {
        QVERIFY(QDir(dir_.path()).removeRecursively());
        QVERIFY(QDir().mkpath(dir_.path()));
        QTemporaryDir other;
        {
            const auto t = TableFile::create(other.path(), QString::fromLatin1(kAdditionsTable), additionsFields());
            for (const QString &room : rooms)
                t->appendRow(storedAdditionsRow(room, QStringLiteral("40"), QStringLiteral("777")));
            t->save();
        }
        if (!elements.isEmpty()) {
            const auto t = TableFile::openOrCreate(other.path(), QString::fromLatin1(kElementTable));
            for (const QStringList &r : elements)
                t->appendRow(r);
            t->save();
        }
        for (const QString &f : QDir(other.path()).entryList(QDir::Files))
            QVERIFY(QFile::copy(other.filePath(f), dir_.filePath(f)));
    }

    // Birou taken from the compensation form ("Continuare") into the additions form.
    Tmffinal *birouContinued()
    {
        ctx().currentRoomName = QStringLiteral("Birou");
        activate(mfadaoscompensare());
        click(mfadaoscompensare(), "BitBtn1");
        activate(mffinal());
        return mffinal();
    }

    // Anexa's exterior wall with a window facing Vest (1,5 x 1,2): 5,4 m of joints; no
    // floor, so the room's summary volume is 0.
    void addAnexaWindow()
    {
        const auto t = TableFile::open(dir_.path(), QString::fromLatin1(kElementTable));
        t->appendRow(elementRow("Anexa", "Fereastra exterioara", "Vest", "1,5", "1,2", "1,8", "40", "150"));
        t->save();
    }

    // Anexa taken from its compensation window ("Continuare"), both on screen; the volume
    // of 0 is told once.
    Tmffinal *anexaContinued()
    {
        ctx().currentRoomName = QStringLiteral("Anexa");
        Tmfadaoscompensare *c = mfadaoscompensare();
        c->showModeless();
        if (!QTest::qWaitForWindowActive(c))
            qFatal("compensation window not active");
        designerinput::clickAt(c->BitBtn1); // "Continuare"
        Tmffinal *f = mffinal();
        if (!QTest::qWaitForWindowActive(f))
            qFatal("additions window not active");
        return f;
    }

    QByteArray storedAdditions() const
    {
        QFile file(dir_.filePath(QString::fromLatin1(kAdditionsTable)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { zp::thermal::registerForms(); }
    void init()
    {
        zp::core::resetContext();
        zp::FormRegistry::destroyAll();
        QVERIFY(dir_.isValid());
        for (const QString &f : QDir(dir_.path()).entryList(QDir::Files))
            QFile::remove(dir_.filePath(f));
        ctx().projectFolder = dir_.path();
        writeRows(kBuildingTable, {{QStringLiteral("1"), QStringLiteral("-20"), QStringLiteral("2"),
                                    QStringLiteral("In afara Localitatii"), QStringLiteral("13,39"),
                                    QStringLiteral("3"), QStringLiteral("Cluj"), QString()}});
        const QString b = QStringLiteral("Birou");
        writeRows(kElementTable,
                  {elementRow(b, "Perete exterior", "Nord", "5", "2,5", "9,2", "40", "230"),
                   elementRow(b, "Fereastra exterioara", "Nord", "1,5", "1", "1,5", "40", "120", "1"),
                   elementRow(b, "Usa exterioara", "Nord", "0,9", "2", "1,8", "40", "180"),
                   elementRow(b, "Pardoseala", "-", "5", "4", "20", "5", "120"),
                   elementRow("Hol", "Perete exterior", "Sud", "3", "2,5", "7,5", "40", "200"),
                   elementRow("Hol", "Perete exterior", "Est", "3", "2,5", "7,5", "40", "200"),
                   elementRow("Hol", "Usa exterioara", "", "1", "2", "2", "40", "100"),
                   elementRow("Hol", "Pardoseala", "-", "3", "3", "9", "5", "50"),
                   elementRow("Debara", "Perete interior", "-", "2", "2,5", "5", "0", "0"),
                   elementRow("Anexa", "Perete exterior", "Vest", "2", "2,5", "5", "40", "100")});
    }


    void orientationAdditionsStandUnderTheirOrientations()
    {
        Tmffinal *f = mffinal();
        f->show();
        QApplication::processEvents();
        const QStringList additions = {"+5", "+5", "0", "-5", "-5", "-5", "0", "+5"};
        const QStringList names = {"N", "NE", "E", "SE", "S", "SV", "V", "NV"};
        for (int k = 0; k < 8; ++k) {
            auto *name = child<QLabel>(f, qPrintable(QStringLiteral("Orientare_0_%1").arg(k)));
            auto *addition = child<QLabel>(f, qPrintable(QStringLiteral("Orientare_1_%1").arg(k)));
            QCOMPARE(name->text(), names[k]);
            QCOMPARE(addition->text(), additions[k]);
            const int nameX = name->mapTo(f, name->rect().center()).x();
            const int additionX = addition->mapTo(f, addition->rect().center()).x();
            QVERIFY2(qAbs(nameX - additionX) <= 1, qPrintable(names[k]));
            QVERIFY(addition->mapTo(f, QPoint()).y() > name->mapTo(f, QPoint()).y());
        }
        f->hide();
    }
    void resultsShowWhole()
    {
        // The results are watts with one decimal, a hall's up to millions: each shows
        // whole in its box, without the whole-number tooltip of a box too narrow.
        Tmffinal *f = mffinal();
        f->show();
        QApplication::processEvents();
        for (const char *name : {"Edit20", "Edit21", "Edit22", "Edit23", "Edit7", "Edit8"}) {
            auto *box = child<QLineEdit>(f, name);
            box->setText(additionsText(-1234567.8L));
            QVERIFY2(zp::numberTip(box).isEmpty(), name);
        }
        f->hide();
    }

    void cleanup()
    {
        zp::FormRegistry::destroyAll();
    }

    // The main menu's entry opens the compensation for the main window's current room.
    void mainMenuOpensCompensation()
    {
        zp::DialogScript script;
        zp::core::createProjectTables(dir_.path());
        zp::core::registerMainWindowForms();
        auto *main = new Tmfdesign;
        ctx().clientFolder = dir_.path();
        ctx().projectSelected = 1;
        main->setClient(QStringLiteral("Alfa Beta"));
        main->FormActivate();
        main->Edit2->setText(QStringLiteral("Birou"));
        QVERIFY(main->runEntry(QStringLiteral("AdaosurideCompensare1")));
        QVERIFY(mfadaoscompensare()->isVisible());
        activate(mfadaoscompensare());
        QCOMPARE(child<QLabel>(mfadaoscompensare(), "Label2")->text(), QStringLiteral("Birou"));
        QCOMPARE(text(mfadaoscompensare(), "Edit3"), QStringLiteral("2,00"));
        zp::FormRegistry::destroyAll();
        delete main;
    }

    // Without a chosen client no form reads or writes a table anywhere.
    void formsNeedAProject()
    {
        zp::DialogScript script;
        ctx().projectFolder.clear();
        ctx().currentRoomName = QStringLiteral("Birou");
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        activate(mfadaoscompensare());
        activate(mffinal());
        activate(mfaccesorii());
        click(mfaccesorii(), "BitBtn3");
        QDir::setCurrent(cwd);
        QCOMPARE(script.texts(), QStringList(4, QStringLiteral("Alegeti un client din baza de date")));
        QVERIFY(!QFile::exists(dir_.filePath(QString::fromLatin1(kResultTable))));
        QVERIFY(!QFile::exists(dir_.filePath(QString::fromLatin1(kAdditionsTable))));
    }

    // Room "Birou" from its elements to its stored row.
    void birouFromCompensationToStoredRow()
    {
        zp::DialogScript script;
        ctx().currentRoomName = QStringLiteral("Birou");
        Tmfadaoscompensare *c = mfadaoscompensare();
        activate(c);
        QCOMPARE(text(c, "Edit1"), QStringLiteral("32,5"));
        QCOMPARE(text(c, "Edit2"), QStringLiteral("650,00"));
        QCOMPARE(text(c, "Edit3"), QStringLiteral("2,00"));
        QCOMPARE(text(c, "Edit4"), QStringLiteral("7,50"));
        QCOMPARE(child<QLabel>(c, "Label2")->text(), QStringLiteral("Birou"));
        QCOMPARE(child<zp::StringGrid>(c, "StringGrid1")->cell(0, 3), QStringLiteral("Pardoseala tip"));

        click(c, "BitBtn1");
        const RoomSummary &s = ctx().part<RoomSummary>();
        QCOMPARE(s.totalArea_m2, 32.5);
        QCOMPARE(s.transmissionLoss_W, 650.0);
        QCOMPARE(s.compensationAddition_pct, 7.5);
        QCOMPARE(s.roomVolume_m3, 50.0);
        QCOMPARE(s.cmCoefficient, 1.0);
        QCOMPARE(text(c, "Edit3"), QStringLiteral("2"));

        Tmffinal *f = mffinal();
        activate(f);
        QCOMPARE(child<QLabel>(f, "Label16")->text(), QStringLiteral("Nord"));
        QCOMPARE(child<QComboBox>(f, "ComboBox1")->currentText(), QStringLiteral("5"));
        QCOMPARE(text(f, "Edit18"), QStringLiteral("50"));
        QCOMPARE(text(f, "Edit15"), QStringLiteral("0,1570"));
        QCOMPARE(text(f, "Edit2"), QStringLiteral("11,8")); // Nord: window 5 + 1, door 5,8
        QCOMPARE(text(f, "Edit11"), QStringLiteral("0"));   // Sud
        QTest::mouseClick(child(f, "Edit2"), Qt::LeftButton);
        QCOMPARE(text(f, "Edit1"), QStringLiteral("11,8"));
        child(f, "Edit6")->setText(QStringLiteral("2"));
        child(f, "Edit24")->setText(QStringLiteral("C1"));
        click(f, "BitBtn1");
        QCOMPARE(text(f, "Edit20"), QStringLiteral("51,8"));
        QCOMPARE(text(f, "Edit21"), QStringLiteral("189,7"));
        QCOMPARE(text(f, "Edit22"), QStringLiteral("1122,4"));
        QCOMPARE(text(f, "Edit23"), QStringLiteral("682,5"));
        QCOMPARE(text(f, "Edit7"), QStringLiteral("1122,4"));
        QCOMPARE(text(f, "Edit8"), QStringLiteral("1804,9"));

        click(f, "SpeedButton11");
        click(f, "SpeedButton11"); // a second save updates the room's row
        const auto t = TableFile::open(dir_.path(), QString::fromLatin1(kAdditionsTable));
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(t->value(0, AddRoom), QStringLiteral("Birou"));
        QCOMPARE(t->value(0, AddQu), QStringLiteral("51,80"));
        QCOMPARE(t->value(0, AddTotal), QStringLiteral("1804,90"));
        QCOMPARE(t->value(0, AddSpecific), QStringLiteral("36,10"));
        QCOMPARE(t->value(0, AddColumn), QStringLiteral("C1"));
        QCOMPARE(t->value(0, AddJointSum), QStringLiteral("11,8"));
        QVERIFY2(script.texts().isEmpty(), qPrintable(script.texts().join('\n')));
    }

    // The form holds "Pop Ion"'s additions (Birou saved); another program deletes the
    // project and makes the client again, whose table holds other rooms, or Birou too
    // (777). Saving and deleting, each clicked twice, are refused every time, saying the
    // folder is no longer the one the table was read from; the new client's table stays
    // as it is. Opening the form again works on the new client's table.
    void projectMadeAgainTakesNoClick_data()
    {
        QTest::addColumn<bool>("sameRoom");
        QTest::newRow("other rooms") << false;
        QTest::newRow("the same room") << true;
    }
    void projectMadeAgainTakesNoClick()
    {
        QFETCH(bool, sameRoom);
        birouFromCompensationToStoredRow();
        Tmffinal *f = mffinal();
        // The new client's table, as another program leaves it in the folder made again.
        QTemporaryDir other;
        {
            const auto t = TableFile::create(other.path(), QString::fromLatin1(kAdditionsTable), additionsFields());
            for (const char *room : {"Sufragerie", "Dormitor", "Birou"}) {
                if (!sameRoom && QByteArray(room) == "Birou")
                    continue;
                QStringList r(AdditionsFieldCount);
                r[AddRoom] = QString::fromLatin1(room);
                r[AddTotal] = QStringLiteral("777");
                t->appendRow(r);
            }
            t->save();
        }
        const QString path = dir_.filePath(QString::fromLatin1(kAdditionsTable));
        QVERIFY(QDir(dir_.path()).removeRecursively());
        QVERIFY(QDir().mkpath(dir_.path()));
        QVERIFY(QFile::copy(QDir(other.path()).filePath(QString::fromLatin1(kAdditionsTable)), path));
        auto stored = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray bytes = stored();
        QVERIFY(!bytes.isEmpty());

        zp::DialogScript script;
        const QString said = QStringLiteral("nu mai este cel din care a fost citita tabela");
        for (int attempt = 1; attempt <= 2; ++attempt) {
            click(f, "BitBtn1");
            click(f, "SpeedButton11");
            QCOMPARE(script.texts().size(), attempt);
            QVERIFY2(script.lastText().contains(said), qPrintable(script.lastText()));
            QCOMPARE(stored(), bytes);
        }
        for (int attempt = 1; attempt <= 2; ++attempt) {
            script.answer(zp::Answer::Yes);
            const qsizetype before = script.texts().size();
            click(f, "SpeedButton12");
            QVERIFY(script.texts().size() > before);
            QVERIFY2(script.lastText().contains(said), qPrintable(script.lastText()));
            QCOMPARE(stored(), bytes);
        }

        // Opened again, the form works on the new client's table.
        activate(f);
        click(f, "SpeedButton9");
        QCOMPARE(child<QLabel>(f, "Label14")->text(), QString::fromLatin1(sameRoom ? "Birou" : "Dormitor"));
    }

    // The form opened for a room without stored additions stands on the table's first row,
    // another room's: "Sterge incaperea" says the room shown has none stored and deletes
    // nothing. Navigated to a stored room, it deletes that room's row after asking.
    void deletionTakesOnlyTheRoomShown()
    {
        zp::DialogScript script;
        birouFromCompensationToStoredRow();
        ctx().currentRoomName = QStringLiteral("Hol");
        activate(mfadaoscompensare());
        click(mfadaoscompensare(), "BitBtn1");
        Tmffinal *f = mffinal();
        activate(f);
        QCOMPARE(child<QLabel>(f, "Label14")->text(), QStringLiteral("Hol"));
        const QByteArray before = storedAdditions();
        script.clear();
        script.answer(zp::Answer::Yes);
        click(f, "SpeedButton12");
        QCOMPARE(script.texts(), QStringList{QStringLiteral("Incaperea Hol nu are inca adaosurile salvate.")});
        QCOMPARE(storedAdditions(), before);
        // The designer goes to the stored room and deletes it.
        script.clear();
        click(f, "SpeedButton2");
        QCOMPARE(child<QLabel>(f, "Label14")->text(), QStringLiteral("Birou"));
        script.answer(zp::Answer::Yes);
        click(f, "SpeedButton12");
        QCOMPARE(script.texts().size(), 1);
        QVERIFY(script.lastText().startsWith(QStringLiteral("Aceasta actiune va sterge")));
        QCOMPARE(TableFile::openUnshared(dir_.path(), QString::fromLatin1(kAdditionsTable))->rowCount(), 0);
    }

    // Birou gathered by the compensation form and shown in the additions form, then the
    // project's folder made again by another program for a client whose rooms are
    // Sufragerie and Dormitor. The additions form activated again shows the new table's rows
    // as its navigation does and refuses to compute or store Birou's figures, which the new
    // folder does not hold; the rows stay as they are. A room of the new folder (Bucatarie)
    // taken from the compensation form is computed and stored.
    void projectMadeAgainComputesNothingFromTheOldRoom()
    {
        zp::DialogScript script;
        ctx().currentRoomName = QStringLiteral("Birou");
        activate(mfadaoscompensare());
        click(mfadaoscompensare(), "BitBtn1");
        Tmffinal *f = mffinal();
        activate(f);
        QCOMPARE(child<QLabel>(f, "Label14")->text(), QStringLiteral("Birou"));
        makeFolderAgain({QStringLiteral("Sufragerie"), QStringLiteral("Dormitor")},
                        {elementRow("Bucatarie", "Perete exterior", "Sud", "5", "2,5", "12,5", "40", "300"),
                         elementRow("Bucatarie", "Pardoseala", "-", "5", "4", "20", "5", "100")});
        const QByteArray bytes = storedAdditions();

        activate(f);
        QCOMPARE(child<QLabel>(f, "Label14")->text(), QStringLiteral("Sufragerie"));
        QCOMPARE(text(f, "Edit8"), QStringLiteral("777"));
        script.clear();
        click(f, "BitBtn1");
        click(f, "SpeedButton11");
        QCOMPARE(script.texts().size(), 2);
        for (const QString &said : script.texts())
            QVERIFY2(said.startsWith(QStringLiteral("Cifrele incaperii Birou nu au fost citite")), qPrintable(said));
        QCOMPARE(text(f, "Edit8"), QStringLiteral("777"));
        QCOMPARE(storedAdditions(), bytes);

        // Bucatarie taken from the compensation form: computed and stored in a row of its own.
        script.clear();
        ctx().currentRoomName = QStringLiteral("Bucatarie");
        activate(mfadaoscompensare());
        click(mfadaoscompensare(), "BitBtn1");
        activate(f);
        QCOMPARE(child<QLabel>(f, "Label14")->text(), QStringLiteral("Bucatarie"));
        QCOMPARE(text(f, "Edit18"), QStringLiteral("50"));
        click(f, "BitBtn1");
        QVERIFY2(!text(f, "Edit8").isEmpty(), qPrintable(script.texts().join('\n')));
        click(f, "SpeedButton11");
        const auto t = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kAdditionsTable));
        QCOMPARE(t->rowCount(), 3);
        QCOMPARE(t->value(2, AddRoom), QStringLiteral("Bucatarie"));
        QCOMPARE(t->value(0, AddTotal), QStringLiteral("777"));
        QCOMPARE(t->value(1, AddTotal), QStringLiteral("777"));
        QVERIFY2(script.texts().isEmpty(), qPrintable(script.texts().join('\n')));
    }

    // Dormitor gathered and shown, then the project made again without element rows: the
    // compensation form's activation fails and leaves no figure of Dormitor behind.
    // "Continuare" is refused, and the additions form computes and stores nothing.
    void failedCompensationLeavesNoFigures()
    {
        zp::DialogScript script;
        Tmffinal *f = birouContinued();
        Tmfadaoscompensare *c = mfadaoscompensare();
        makeFolderAgain({}, {});
        const QByteArray bytes = storedAdditions();
        script.clear();
        activate(c);
        QCOMPARE(script.texts().size(), 1);
        QVERIFY2(script.lastText().contains(QStringLiteral("datecalcul.dbf")), qPrintable(script.lastText()));
        QCOMPARE(ctx().part<RoomSummary>().transmissionLoss_W, 0.0);
        QCOMPARE(ctx().part<RoomSummary>().totalArea_m2, 0.0);
        f->hide();
        click(c, "BitBtn1");
        QCOMPARE(script.texts().size(), 2);
        QVERIFY(!f->isVisible());
        // The additions form opened anyway: nothing computed, nothing stored.
        activate(f);
        click(f, "BitBtn1");
        click(f, "SpeedButton11");
        QCOMPARE(script.texts().size(), 4);
        QVERIFY(text(f, "Edit8").isEmpty());
        QCOMPARE(storedAdditions(), bytes);
    }

    // Birou continued with its Ac, the Nord joints computed in the additions; the designer
    // looks at the compensation window, still open, and comes back: "Calculeaza" gives the
    // same total, and "Salveaza noua incapere" stores it. The compensation window then taken
    // for Hol (no "Continuare"): the additions compute nothing with Birou's Ac and ask for
    // "Continuare"; after it, Hol is computed.
    void lookingAtTheCompensationKeepsAc()
    {
        zp::DialogScript script;
        ctx().currentRoomName = QStringLiteral("Birou");
        Tmfadaoscompensare *c = mfadaoscompensare();
        c->showModeless();
        QVERIFY(QTest::qWaitForWindowActive(c));
        designerinput::clickAt(c->BitBtn1); // "Continuare"
        Tmffinal *f = mffinal();
        QVERIFY(QTest::qWaitForWindowActive(f));
        designerinput::clickAt(f->Edit2); // the Nord joints
        designerinput::clickAt(f->BitBtn1);
        const QString total = text(f, "Edit8");
        QCOMPARE(total, QStringLiteral("1777,0")); // with Ac 0 it would be 1700,7
        QCOMPARE(ctx().part<RoomSummary>().compensationAddition_pct, 7.5);

        c->activateWindow(); // looked at, no "Continuare"
        QVERIFY(QTest::qWaitForWindowActive(c));
        QCOMPARE(text(c, "Edit4"), QStringLiteral("7,50"));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // The joints and the total computed and not saved are still there.
        QCOMPARE(text(f, "Edit1"), QStringLiteral("11,8"));
        QCOMPARE(text(f, "Edit8"), total);
        designerinput::clickAt(f->BitBtn1);
        QCOMPARE(text(f, "Edit8"), total);
        designerinput::clickAt(f->SpeedButton11);
        const auto t = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kAdditionsTable));
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(t->value(0, AddTotal), QStringLiteral("1777,00"));
        QVERIFY2(script.texts().isEmpty(), qPrintable(script.texts().join('\n')));

        // Another room taken in the compensation window, without "Continuare".
        ctx().currentRoomName = QStringLiteral("Hol");
        c->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c));
        QCOMPARE(c->Label2->text(), QStringLiteral("Hol"));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(f->Label14->text(), QStringLiteral("Hol"));
        script.clear();
        designerinput::clickAt(f->Edit11); // the Sud joints
        designerinput::clickAt(f->BitBtn1);
        QCOMPARE(script.texts().filter(QStringLiteral("Continuare")).size(), 1);
        QVERIFY2(script.lastText().startsWith(QStringLiteral("Adaosul de compensare Ac al incaperii Hol nu a fost dat")),
                 qPrintable(script.lastText()));
        QVERIFY(text(f, "Edit8").isEmpty());
        // Handed over, Hol is computed with its own Ac.
        c->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c));
        designerinput::clickAt(c->BitBtn1);
        QVERIFY(QTest::qWaitForWindowActive(f));
        script.clear();
        designerinput::clickAt(f->BitBtn1);
        QVERIFY(!text(f, "Edit8").isEmpty());
        QCOMPARE(script.texts().filter(QStringLiteral("Continuare")), QStringList());
        c->close();
        f->hide();
    }

    // Anexa, whose summary volume is 0 (no floor), with a window facing Vest. The designer
    // types the volume, takes the joints and computes; then looks at another window (the
    // compensation's, or any other) and comes back: the volume, the joints and the results
    // are as they were, "Calculeaza" gives the same total and the save stores it with the
    // volume it was computed from. Back in the form, the stored row shows.
    void windowSwitchKeepsTheAdditionsWork_data()
    {
        QTest::addColumn<bool>("compensation"); // the compensation window, or another one
        QTest::newRow("compensation window") << true;
        QTest::newRow("another window") << false;
    }
    void windowSwitchKeepsTheAdditionsWork()
    {
        QFETCH(bool, compensation);
        addAnexaWindow();
        zp::DialogScript script;
        Tmffinal *f = anexaContinued();
        script.clear();
        designerinput::clickAt(f->Edit18);
        QVERIFY(designerinput::typeOver(QStringLiteral("69,3")));
        designerinput::clickAt(f->Edit13); // the Vest joints
        QCOMPARE(text(f, "Edit1"), QStringLiteral("5,4"));
        designerinput::clickAt(f->BitBtn1);
        const QString total = text(f, "Edit8");
        const QString qi1 = text(f, "Edit21");
        QVERIFY(!total.isEmpty());
        QVERIFY(zp::text::parseExtended(qi1) > 0);

        QWidget other;
        other.setWindowTitle(QStringLiteral("Alta fereastra"));
        other.resize(200, 100);
        QWidget *away = compensation ? static_cast<QWidget *>(mfadaoscompensare()) : &other;
        away->show();
        away->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(away));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(text(f, "Edit18"), QStringLiteral("69,3"));
        QCOMPARE(text(f, "Edit1"), QStringLiteral("5,4"));
        QCOMPARE(text(f, "Edit21"), qi1);
        QCOMPARE(text(f, "Edit8"), total);
        designerinput::clickAt(f->BitBtn1);
        QCOMPARE(text(f, "Edit8"), total);
        designerinput::clickAt(f->SpeedButton11);
        QVERIFY2(script.texts().isEmpty(), qPrintable(script.texts().join('\n')));
        const auto stored = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kAdditionsTable));
        QCOMPARE(stored->rowCount(), 1);
        QCOMPARE(stored->value(0, AddVolume), QStringLiteral("69,3"));
        QCOMPARE(stored->value(0, AddQi1), qi1 + QStringLiteral("0"));
        QCOMPARE(stored->value(0, AddTotal), total + QStringLiteral("0"));

        // Saved, the work is the stored row: the next activation shows it.
        away->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(away));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(text(f, "Edit18"), QStringLiteral("69,3"));
        QCOMPARE(text(f, "Edit8"), total + QStringLiteral("0"));
        QVERIFY(f->unsavedAdditionsQuestion().isEmpty());
        mfadaoscompensare()->close();
        f->hide();
    }

    // Work not saved belongs to its room: the compensation window taken for another room and
    // "Continuare" there shows that room as its figures give it.
    void anotherRoomShowsItsOwnFigures()
    {
        addAnexaWindow();
        zp::DialogScript script;
        Tmffinal *f = anexaContinued();
        designerinput::clickAt(f->Edit18);
        QVERIFY(designerinput::typeOver(QStringLiteral("69,3")));
        designerinput::clickAt(f->Edit13);
        designerinput::clickAt(f->BitBtn1);
        QVERIFY(!text(f, "Edit8").isEmpty());
        ctx().currentRoomName = QStringLiteral("Birou");
        Tmfadaoscompensare *c = mfadaoscompensare();
        c->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c));
        designerinput::clickAt(c->BitBtn1); // "Continuare"
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(f->Label14->text(), QStringLiteral("Birou"));
        QCOMPARE(text(f, "Edit18"), QStringLiteral("50"));
        QCOMPARE(text(f, "Edit1"), QStringLiteral("0"));
        QVERIFY(text(f, "Edit8").isEmpty());
        c->close();
        f->hide();
    }

    // "Calculeaza" with a volume of 0 says what the save says and computes nothing; the
    // volume typed, it computes.
    void calculationRefusesAVolumeOf0()
    {
        addAnexaWindow();
        zp::DialogScript script;
        Tmffinal *f = anexaContinued();
        QCOMPARE(text(f, "Edit18"), QStringLiteral("0"));
        script.clear();
        designerinput::clickAt(f->Edit13);
        designerinput::clickAt(f->BitBtn1);
        const QString message = QStringLiteral("Volumul incaperii Anexa este 0: necesarul specific W/mc nu se poate "
                                               "calcula. Introduceti volumul incaperii.");
        QCOMPARE(script.texts(), QStringList{message});
        for (const char *box : {"Edit20", "Edit21", "Edit22", "Edit23", "Edit7", "Edit8"})
            QVERIFY2(text(f, box).isEmpty(), box);
        designerinput::clickAt(f->SpeedButton11);
        QCOMPARE(script.texts().size(), 2);
        QVERIFY(!QFile::exists(dir_.filePath(QString::fromLatin1(kAdditionsTable))) ||
                TableFile::openUnshared(dir_.path(), QString::fromLatin1(kAdditionsTable))->rowCount() == 0);
        script.clear();
        designerinput::clickAt(f->Edit18);
        QVERIFY(designerinput::typeOver(QStringLiteral("69,3")));
        designerinput::clickAt(f->BitBtn1);
        QVERIFY(script.texts().isEmpty());
        QVERIFY(zp::text::parseExtended(text(f, "Edit21")) > 0);
        mfadaoscompensare()->close();
        f->hide();
    }

    // A box "Calculeaza" reads changed after the calculation (the volume, the joints, the
    // door openings): either save is refused, saying to compute again, and nothing is
    // written; computed again, the save stores results of the boxes shown.
    void saveAfterChangedBoxesAsksForACalculation_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("storedRow"); // "Salveaza modificarile" on the room's row
        QTest::newRow("volume, new room") << "Edit18" << "30" << false;
        QTest::newRow("door openings, new room") << "Edit6" << "3" << false;
        QTest::newRow("joints, stored row") << "Edit1" << "20" << true;
        QTest::newRow("volume, stored row") << "Edit18" << "30" << true;
    }
    void saveAfterChangedBoxesAsksForACalculation()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, storedRow);
        zp::DialogScript script;
        Tmffinal *f = nullptr;
        if (storedRow) {
            birouFromCompensationToStoredRow();
            f = mffinal();
        } else {
            f = birouContinued();
            click(f, "BitBtn1");
        }
        QVERIFY(!text(f, "Edit8").isEmpty());
        const QByteArray before = storedAdditions();
        auto *edit = child(f, qPrintable(box));
        edit->setText(typed);
        script.clear();
        QPushButton *save = storedRow ? f->SpeedButton10 : f->SpeedButton11;
        save->click();
        QCOMPARE(script.texts(), QStringList{QStringLiteral(
                     "Datele incaperii Birou au fost modificate dupa ultimul calcul: rezultatele nu le mai "
                     "corespund. Apasati din nou \"Calculeaza\", apoi salvati.")});
        QCOMPARE(storedAdditions(), before);
        QCOMPARE(text(f, qPrintable(box)), typed); // the typed box stays for the calculation
        save->click(); // a second save without computing is refused the same way
        QCOMPARE(script.texts().size(), 2);
        QCOMPARE(storedAdditions(), before);
        click(f, "BitBtn1");
        const QString total = text(f, "Edit8");
        save->click();
        QCOMPARE(script.texts().size(), 2);
        const auto t = TableFile::openUnshared(dir_.path(), QString::fromLatin1(kAdditionsTable));
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(t->value(0, AddTotal), total + QStringLiteral("0"));
        if (box != QStringLiteral("Edit6"))
            QCOMPARE(t->value(0, box == QStringLiteral("Edit18") ? AddVolume : AddJointSum), typed);
    }

    // The room's elements table removed by hand while the project stays: the compensation's
    // activation says the table is missing, and "Calculeaza" in the additions names the failed
    // read of the room's figures, not a folder made again or another client.
    void failedReadIsNamedByTheAdditions()
    {
        zp::DialogScript script;
        Tmffinal *f = birouContinued();
        Tmfadaoscompensare *c = mfadaoscompensare();
        QTest::mouseClick(child(f, "Edit2"), Qt::LeftButton);
        QVERIFY(QFile::remove(TableFile::resolvedPath(dir_.path(), QString::fromLatin1(kElementTable))));
        script.clear();
        activate(c);
        QCOMPARE(script.texts().size(), 1);
        const QString failure = script.lastText();
        activate(f);
        script.clear();
        click(f, "BitBtn1");
        QCOMPARE(script.texts().size(), 1);
        QVERIFY2(script.lastText().startsWith(QStringLiteral("Cifrele incaperii Birou nu au putut fi citite in fereastra "
                                                             "de compensare (") + failure + QStringLiteral(")")),
                 qPrintable(script.lastText()));
        QVERIFY2(!script.lastText().contains(QStringLiteral("facut din nou")), qPrintable(script.lastText()));
        QVERIFY(text(f, "Edit8").isEmpty());
    }

    void acChosenByTheDesignerIsKept_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("ac");
        QTest::newRow("curve") << QString() << 7.5;
        QTest::newRow("typed") << QStringLiteral("12") << 12.0;
    }
    void acChosenByTheDesignerIsKept()
    {
        QFETCH(QString, typed);
        zp::DialogScript script;
        ctx().currentRoomName = QStringLiteral("Birou");
        Tmfadaoscompensare *c = mfadaoscompensare();
        activate(c);
        // "Continuare" shows Rm "2" over "2,00", which recomputes Ac unless the designer chose it.
        if (!typed.isEmpty()) {
            child(c, "Edit4")->selectAll();
            QTest::keyClicks(child(c, "Edit4"), typed);
        }
        click(c, "BitBtn1");
        QTEST(ctx().part<RoomSummary>().compensationAddition_pct, "ac");
    }

    void otherBuildingsUseCm()
    {
        zp::DialogScript script;
        ctx().currentRoomName = QStringLiteral("Birou");
        Tmfadaoscompensare *c = mfadaoscompensare();
        activate(c);
        child<QComboBox>(c, "ComboBox1")->setCurrentIndex(1);
        QCOMPARE(text(c, "Edit3"), QStringLiteral("1,88"));
        click(c, "BitBtn1");
        QCOMPARE(ctx().part<RoomSummary>().cmCoefficient, 0.94);
        QCOMPARE(text(c, "Edit3"), QStringLiteral("1,88"));
    }

    void floorHeatingOption()
    {
        zp::DialogScript script;
        ctx().currentRoomName = QStringLiteral("Hol");
        Tmfadaoscompensare *c = mfadaoscompensare();
        activate(c);
        const QString before = text(c, "Edit4");
        child<QCheckBox>(c, "CheckBox1")->click();
        QCOMPARE(text(c, "Edit4"), QStringLiteral("2"));
        click(c, "BitBtn1");
        QCOMPARE(ctx().part<RoomSummary>().compensationAddition_pct, 2.0);
        child<QCheckBox>(c, "CheckBox1")->click();
        QCOMPARE(text(c, "Edit4"), before);
    }

    void roomWithoutLossesGetsAMessage()
    {
        zp::DialogScript script;
        ctx().currentRoomName = QStringLiteral("Birou");
        Tmfadaoscompensare *c = mfadaoscompensare();
        activate(c);
        QCOMPARE(ctx().part<RoomSummary>().mainWallOrientation, QStringLiteral("Nord"));
        ctx().currentRoomName = QStringLiteral("Debara");
        activate(c);
        QCOMPARE(script.texts().size(), 1);
        QVERIFY(script.lastText().contains(QStringLiteral("Debara")));
        QVERIFY(ctx().part<RoomSummary>().mainWallOrientation.isEmpty()); // not Birou's
        QCOMPARE(ctx().part<RoomSummary>().exteriorDoorArea_m2, 0.0);
        click(c, "BitBtn1");
        QCOMPARE(script.texts().size(), 2); // refused again, the additions are not shown
        QVERIFY(!mffinal()->isVisible());
    }

    // "Continuare" tells of a room volume of 0 only when no volume is known for the room:
    // neither from its elements (main wall height x floor) nor from its additions row.
    void volumeWarnedOnlyWhenNoneIsKnown_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("storedRoom");   // the room of the one additions row; empty: no table
        QTest::addColumn<QString>("storedVolume"); // its volume, m3
        QTest::addColumn<bool>("warned");
        QTest::newRow("volume from the elements") << "Birou" << "" << "" << false;
        QTest::newRow("additions row holds 54 m3") << "Anexa" << "Anexa" << "54" << false;
        QTest::newRow("no additions row") << "Anexa" << "" << "" << true;
        QTest::newRow("additions row without a volume") << "Anexa" << "Anexa" << "" << true;
        QTest::newRow("additions row holds 0") << "Anexa" << "Anexa" << "0" << true;
        QTest::newRow("another room's row holds 54 m3") << "Anexa" << "Birou" << "54" << true;
    }
    void volumeWarnedOnlyWhenNoneIsKnown()
    {
        QFETCH(QString, room);
        QFETCH(QString, storedRoom);
        QFETCH(QString, storedVolume);
        QFETCH(bool, warned);
        if (!storedRoom.isEmpty())
            writeRows(kAdditionsTable, {storedAdditionsRow(storedRoom, storedVolume)});
        zp::DialogScript script;
        ctx().currentRoomName = room;
        Tmfadaoscompensare *c = mfadaoscompensare();
        c->showModeless();
        QVERIFY(QTest::qWaitForWindowActive(c));
        designerinput::clickAt(c->BitBtn1);
        Tmffinal *f = mffinal();
        QVERIFY(QTest::qWaitForWindowActive(f)); // the volume can be typed there
        const QString warning = QStringLiteral("Volumul incaperii Anexa este 0: lipseste peretele exterior sau "
                                               "pardoseala. Introduceti volumul incaperii in fereastra de adaosuri.");
        QCOMPARE(script.texts(), warned ? QStringList{warning} : QStringList());
        if (!warned)
            return;
        // The designer types the volume, computes and saves the room, and continues again.
        script.clear();
        designerinput::clickAt(f->Edit18);
        QVERIFY(designerinput::typeOver(QStringLiteral("54")));
        designerinput::clickAt(f->BitBtn1);
        designerinput::clickAt(f->SpeedButton11);
        QCOMPARE(storedRoomVolume(dir_.path(), room), std::optional<double>(54));
        c->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(c));
        designerinput::clickAt(c->BitBtn1);
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(text(f, "Edit18"), QStringLiteral("54"));
        QVERIFY2(script.texts().isEmpty(), qPrintable(script.texts().join('\n')));
    }

    void unorientedOpeningsAreNamed()
    {
        zp::DialogScript script;
        ctx().currentRoomName = QStringLiteral("Hol");
        activate(mfadaoscompensare());
        activate(mffinal());
        QCOMPARE(script.texts().size(), 1);
        QVERIFY(script.lastText().contains(QStringLiteral("Usa exterioara tip")));
        // Two walls of equal area: the later one, facing Est, is the main wall.
        QCOMPARE(child<QLabel>(mffinal(), "Label16")->text(), QStringLiteral("Est"));
        QCOMPARE(child<QComboBox>(mffinal(), "ComboBox1")->currentText(), QStringLiteral("0"));
    }

    void savingNeverTouchesAnotherRoom()
    {
        zp::DialogScript script;
        // Birou has its row; Hol has none and the table stands on Birou's row.
        birouFromCompensationToStoredRow();
        ctx().currentRoomName = QStringLiteral("Hol");
        activate(mfadaoscompensare());
        click(mfadaoscompensare(), "BitBtn1"); // "Continuare" hands over Hol's Ac
        Tmffinal *f = mffinal();
        activate(f);
        QCOMPARE(text(f, "Edit6"), QStringLiteral("1"));  // Birou's n is not carried over
        QCOMPARE(text(f, "Edit24"), QString());           // nor its column
        QCOMPARE(text(f, "Edit1"), QStringLiteral("0"));
        click(f, "BitBtn1");
        script.clear();
        click(f, "SpeedButton10");
        QCOMPARE(script.texts().size(), 1);
        const auto t = TableFile::open(dir_.path(), QString::fromLatin1(kAdditionsTable));
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(t->value(0, AddTotal), QStringLiteral("1804,90"));

        // A volume of 0 is refused before anything is written.
        child(f, "Edit18")->setText(QStringLiteral("0"));
        click(f, "SpeedButton11");
        QCOMPARE(script.texts().size(), 2);
        QVERIFY(script.lastText().contains(QStringLiteral("Volumul")));
        t->reload();
        QCOMPARE(t->rowCount(), 1);

        child(f, "Edit18")->setText(QStringLiteral("22,5"));
        click(f, "SpeedButton11");
        t->reload();
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(f->currentRow(), 1);

        // Navigation shows stored rows; deleting asks first.
        click(f, "SpeedButton2");
        QCOMPARE(child<QLabel>(f, "Label14")->text(), QStringLiteral("Birou"));
        QCOMPARE(text(f, "Edit24"), QStringLiteral("C1"));
        click(f, "SpeedButton9");
        QCOMPARE(child<QLabel>(f, "Label14")->text(), QStringLiteral("Hol"));
        script.answer(zp::Answer::No);
        click(f, "SpeedButton12");
        t->reload();
        QCOMPARE(t->rowCount(), 2);
        script.answer(zp::Answer::Yes);
        click(f, "SpeedButton12");
        t->reload();
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(child<QLabel>(f, "Label14")->text(), QStringLiteral("Birou"));
    }

    void emptyJointSumIsRefused()
    {
        zp::DialogScript script;
        ctx().currentRoomName = QStringLiteral("Birou");
        activate(mfadaoscompensare());
        Tmffinal *f = mffinal();
        activate(f);
        child(f, "Edit1")->clear();
        click(f, "BitBtn1");
        QCOMPARE(script.lastText(), QStringLiteral("Trebuie sa alegeti rosturile elementelor mobile"));
        QVERIFY(text(f, "Edit8").isEmpty());
        QTest::mouseClick(child(f, "Edit2"), Qt::LeftButton);
        QTest::mouseClick(child(f, "Edit2"), Qt::LeftButton);
        QCOMPARE(text(f, "Edit1"), QStringLiteral("23,6"));
        click(f, "SpeedButton7");
        QCOMPARE(text(f, "Edit1"), QStringLiteral("0"));
        child<zp::StringGrid>(f, "StringGrid1")->setCurrentCell(2, 2);
        QCOMPARE(text(f, "Edit5"), QStringLiteral("1,20"));
    }

    // Two rooms take the same height factor by a mouse click on the same cell:
    // the second click, on the cell still highlighted, chooses it again.
    void heightFactorClickedInEachRoom()
    {
        zp::DialogScript script;
        for (const char *room : {"Birou", "Hol"}) {
            ctx().currentRoomName = QString::fromLatin1(room);
            activate(mfadaoscompensare());
            click(mfadaoscompensare(), "BitBtn1");
            Tmffinal *f = mffinal();
            f->show();
            activate(f);
            QCOMPARE(text(f, "Edit5"), QStringLiteral("1"));
            auto *grid = child<zp::StringGrid>(f, "StringGrid1");
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(2, 2)).center());
            QCOMPARE(text(f, "Edit5"), QStringLiteral("1,20"));
            QTest::mouseClick(child(f, "Edit2"), Qt::LeftButton);
            click(f, "BitBtn1");
            click(f, "SpeedButton11");
        }
        const auto t = TableFile::open(dir_.path(), QString::fromLatin1(kAdditionsTable));
        QCOMPARE(t->rowCount(), 2);
        for (int r = 0; r < 2; ++r)
            QCOMPARE(t->value(r, AddHeightFactor), QStringLiteral("1,20"));
    }

    void accessoriesOfADetailedProject()
    {
        zp::DialogScript script;
        writeAdditions({{QStringLiteral("1"), QStringLiteral("3000")},
                        {QStringLiteral("2"), QStringLiteral("4000")},
                        {QStringLiteral("1"), QStringLiteral("3000")}});
        ctx().part<HotWaterHandover>().hotWaterNeedByPersons = 204;
        Tmfaccesorii *a = mfaccesorii();
        activate(a);
        QVERIFY2(script.texts().isEmpty(), qPrintable(script.texts().join('\n')));
        QCOMPARE(text(a, "Edit3"), QStringLiteral("20"));
        QCOMPARE(text(a, "Edit4"), QStringLiteral("80"));
        QCOMPARE(text(a, "Edit8"), QStringLiteral("10"));
        verifyClose(text(a, "Edit9"), "9,46160976");
        QComboBox *flows = child<QComboBox>(a, "ComboBox1");
        QCOMPARE(flows->count(), 2);
        verifyClose(flows->itemText(0), "0,258373205741627");
        verifyClose(flows->itemText(1), "0,172248803827751");
        verifyClose(text(a, "Edit7"), "0,407437740861244");
        verifyClose(text(a, "Edit10"), "344,530577088717");
        verifyClose(text(a, "Edit11"), "13,7812230835487");
        verifyClose(text(a, "Edit12"), "16,5374677002584");
        verifyClose(text(a, "Edit13"), "15,1593453919036");
        verifyClose(text(a, "Edit16"), "211,313293253173");
        QCOMPARE(text(a, "Edit24"), QStringLiteral("120"));
        QCOMPARE(a->windowTitle(), QStringLiteral("Calcul Accesorii"));

        const QStringList row = resultRow();
        QCOMPARE(row.size(), 12);
        verifyClose(row[0], "0,258373205741627");
        verifyClose(row[1], "0,407437740861244");
        verifyClose(row[2], "15,1593453919036");
        verifyClose(row[3], "16,5374677002584");
        QCOMPARE(row[4], QStringLiteral("120"));
        QCOMPARE(row[5], QStringLiteral("10"));
        verifyClose(row[6], "9,46160976");
        verifyClose(row[7], "0,172248803827751");
        for (int k = 8; k < 12; ++k)
            QVERIFY(row[k].isEmpty());

        // A return-temperature edit recomputes with the activation's rules; the list's own
        // text stays what it was (column flows fill only the list).
        flows->setEditText(QStringLiteral("1,5"));
        child(a, "Edit2")->setText(QStringLiteral("60"));
        QCOMPARE(text(a, "Edit3"), QStringLiteral("30"));
        verifyClose(text(a, "Edit7"), "0,271625160574163");
        verifyClose(flows->itemText(0), "0,172248803827751");
        QCOMPARE(flows->currentText(), QStringLiteral("1,5"));

        // Equal temperatures: a message, and every box stays as it was.
        const QString pump = text(a, "Edit7");
        child(a, "Edit2")->setText(QStringLiteral("90"));
        QCOMPARE(script.texts().size(), 1);
        QVERIFY(script.lastText().contains(QStringLiteral("Ecartamentul")));
        QCOMPARE(text(a, "Edit3"), QStringLiteral("30"));
        QCOMPARE(text(a, "Edit7"), pump);

        // An emptied efficiency becomes "0" and is refused the same way.
        child(a, "Edit2")->setText(QStringLiteral("70"));
        QCOMPARE(script.texts().size(), 1);
        child(a, "Edit21")->clear();
        QCOMPARE(text(a, "Edit21"), QStringLiteral("0"));
        QCOMPARE(script.texts().size(), 2);
        QVERIFY(script.lastText().contains(QStringLiteral("Randamentele")));

        a->close();
        QCOMPARE(ctx().part<HotWaterHandover>().hotWaterNeedByPersons, 0.0);
    }

    void moreThanSixColumns()
    {
        zp::DialogScript script;
        QList<std::pair<QString, QString>> rooms;
        for (const char *c : {"10", "2", "1", "7", "3", "4", "5", "6"})
            rooms.append({QString::fromLatin1(c), QStringLiteral("1000")});
        writeAdditions(rooms);
        Tmfaccesorii *a = mfaccesorii();
        activate(a);
        QCOMPARE(child<QComboBox>(a, "ComboBox1")->count(), 8);
        QCOMPARE(script.texts().size(), 1);
        QVERIFY(script.lastText().contains(QStringLiteral("8 coloane")));
        const QStringList row = resultRow();
        verifyClose(row[0], "0,0430622009569378"); // column "1"
        verifyClose(row[11], "0,0430622009569378"); // column "6"; "7" and "10" are not stored
    }

    void quickProjectHasOneFlow()
    {
        zp::DialogScript script;
        writeAdditions({{QString(), QStringLiteral("5000")}});
        ctx().quickProjectMode = 1;
        ctx().part<HotWaterHandover>().quickTotalHeat = QStringLiteral("10000");
        Tmfaccesorii *a = mfaccesorii();
        activate(a);
        activate(a);
        QComboBox *flows = child<QComboBox>(a, "ComboBox1");
        QCOMPARE(flows->count(), 1);
        verifyClose(flows->currentText(), "0,430622009569378");
        QCOMPARE(text(a, "Edit8"), QStringLiteral("10"));
    }

    void mountedBoilerPowerIsStored()
    {
        zp::DialogScript script;
        writeAdditions({{QStringLiteral("1"), QStringLiteral("10000")}});
        ctx().part<HotWaterHandover>().hotWaterFlow = 2000; // Qacm 92,75 kW, P 74,2: "500", 58 kW
        Tmfaccesorii *a = mfaccesorii();
        click(a, "SpeedButton1");
        activate(a);
        QCOMPARE(text(a, "Edit24"), QStringLiteral("500"));
        const QStringList row = resultRow();
        QCOMPARE(row[4], QStringLiteral("500"));
        QCOMPARE(row[6], QStringLiteral("58"));

        // "Raport final" captures the figures and writes the row again.
        click(a, "SpeedButton2");
        QFile::remove(dir_.filePath(QString::fromLatin1(kResultTable)));
        click(a, "BitBtn3");
        QCOMPARE(a->accessoryReportValues.size(), 39);
        QCOMPARE(a->accessoryReportValues[14], QStringLiteral("500"));
        QCOMPARE(a->accessoryReportValues[6], text(a, "Edit9"));
        QCOMPARE(a->accessoryReportValues[38], text(a, "Edit46"));
        QCOMPARE(resultRow()[6], text(a, "Edit9"));
    }
};

QTEST_MAIN(TestTotalsForms)
#include "tst_totals_forms.moc"
