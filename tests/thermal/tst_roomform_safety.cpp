// The room form under damaged tables, failed writes, a second program on the
// same project, bad and half-typed numbers, and helpers closed without a result.
//
// The second program is a second process of this test binary, started with
// "--other append|delete <project folder>".

#include "emptyproject.h"
#include "core/context.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/windowrules.h"
#include "platform/table/tabledata.h"
#include "platform/table/tablefile.h"
#include "thermal/mfprincipal.h"
#include "thermal/roomtables.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

#include <cerrno>

using namespace zp::thermal;
using zp::Answer;
using zp::DialogScript;
using zp::table::TableFile;

namespace {

using thermaltest::projectFolder;
QString tablePath(const char *name) { return QDir(projectFolder()).filePath(QString::fromLatin1(name)); }

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeRows(const char *table, const QList<QStringList> &rows)
{
    const auto t = TableFile::openOrCreate(projectFolder(), QString::fromLatin1(table));
    t->deleteAll();
    for (const QStringList &r : rows)
        t->appendRow(r);
    t->save();
}

const QStringList kBuilding = {"1", "-15", "1", "In afara localitatii", "1", "5", "Cluj", ""};

QStringList elementRow(const QString &room, const QString &kind)
{
    return {"1", room, kind, "Nord", "4", "2,5", "10", "0", "10", "2", "1", "20", "35", "175", "-", "0"};
}

QStringList storedKinds()
{
    QStringList out;
    const auto t = TableFile::openUnshared(projectFolder(), QString::fromLatin1(kElementTable));
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->value(r, element::Denumire);
    return out;
}

// Opens the form as the program does: the opening activation runs guarded.
std::unique_ptr<Tmfprincipal> openForm(const QString &preset)
{
    zp::core::ctx().roomElementKind = preset;
    auto f = std::make_unique<Tmfprincipal>();
    zp::guard(f.get(), [&] { f->FormActivate(); });
    return f;
}

// An exterior wall typed by hand (the library declined): QT 175 W.
void typeWall(Tmfprincipal *f)
{
    f->Edit17->setText("Birou");
    f->Edit13->setText("20");
    f->Edit6->setText("4");
    f->Edit7->setText("2,5");
    f->Edit9->setText("0");
    f->Edit11->setText("2");
    f->Edit12->setText("1");
}

// The other program: appends an interior door, or deletes the first row.
int otherProgram(const QStringList &args)
{
    const QString what = args.value(0);
    const auto t = TableFile::openUnshared(args.value(1), QString::fromLatin1(kElementTable));
    if (what == QLatin1String("append"))
        t->appendRow(elementRow("Hol", "Usa interioara"));
    else
        t->deleteRow(0);
    t->save();
    return 0;
}

bool runOther(const QString &what)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--other"), what, projectFolder()});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class TestRoomFormSafety : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        thermaltest::startEmptyProject();
        writeRows(kBuildingTable, {kBuilding});
    }
    void cleanup()
    {
        zp::table::setWriteHook({});
        zp::FormRegistry::destroyAll();
    }

    // A damaged element table: the form says so and writes nothing, whatever
    // is pressed; the intact building data stay byte for byte.
    void damagedElementsNeverOverwriteBuildingData_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::newRow("building data") << "Nr incaperi";
        QTest::newRow("exterior wall") << "Perete Exterior";
    }
    void damagedElementsNeverOverwriteBuildingData()
    {
        QFETCH(QString, preset);
        writeRows(kElementTable, {elementRow("Birou", "Perete exterior"), elementRow("Birou", "Pardoseala")});
        const QByteArray whole = bytesOf(tablePath(kElementTable));
        {
            QFile f(tablePath(kElementTable));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(whole.size() / 2));
        }
        const QByteArray building = bytesOf(tablePath(kBuildingTable));
        DialogScript script;
        for (int i = 0; i < 20; ++i)
            script.answer(Answer::Yes);
        auto f = openForm(preset);
        QVERIFY(script.texts().size() >= 1);
        QVERIFY2(script.texts().first().startsWith("datecalcul.dbf: "), qPrintable(script.texts().first()));
        QVERIFY(f->isReadOnly());
        QVERIFY(!f->BitBtn1->isEnabled());
        QVERIFY(!f->SpeedButton24->isEnabled());
        for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
            b->click();
        f->close();
        QCOMPARE(bytesOf(tablePath(kBuildingTable)), building);
        QCOMPARE(bytesOf(tablePath(kElementTable)), whole.left(whole.size() / 2));
    }

    // Building data out of range or unreadable are refused, naming the box,
    // before anything is written.
    void buildingDataChecked_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("temperature beyond double")
            << "Edit4" << "1e400" << "Temperatura exterioara: '1e400' is not a valid floating point value";
        QTest::newRow("temperature too high") << "Edit4" << "60" << "Temperatura exterioara: temperatura trebuie";
        QTest::newRow("temperature too low") << "Edit4" << "-51" << "Temperatura exterioara: temperatura trebuie";
        QTest::newRow("rooms zero") << "Edit5" << "0" << "Numarul de incaperi: scrieti un numar intreg";
        QTest::newRow("rooms not whole")
            << "Edit5" << "2,5" << "Numarul de incaperi: '2,5' is not a valid integer value";
        QTest::newRow("wind zone") << "Edit1" << "7" << "Zona Eoliana: scrieti un numar intreg intre 1 si 4";
        QTest::newRow("wind term") << "Edit2" << "nan" << "Viteza vant: 'nan' is not a valid floating point value";
        QTest::newRow("wind term negative") << "Edit2" << "-5" << "Viteza vant: valoarea nu poate fi negativa ('-5')";
    }
    void buildingDataChecked()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QByteArray building = bytesOf(tablePath(kBuildingTable));
        DialogScript script;
        auto f = openForm("Nr incaperi");
        f->findChild<QLineEdit *>(box)->setText(text);
        f->BitBtn1->click();
        QVERIFY2(script.lastText().startsWith(message), qPrintable(script.lastText()));
        QCOMPARE(bytesOf(tablePath(kBuildingTable)), building);
        // The same boxes at their limits are taken.
        f->Edit4->setText("-50");
        f->Edit5->setText("12");
        f->Edit1->setText("4");
        f->Edit2->setText("13,39");
        script.clear();
        f->BitBtn1->click();
        QVERIFY2(script.texts().isEmpty(), qPrintable(script.texts().join('\n')));
        QCOMPARE(TableFile::openUnshared(projectFolder(), kBuildingTable)->value(0, building::TempExt),
                 QString("-50"));
    }

    // Half-typed numbers leave the results empty and say nothing; a text that
    // is no number gets the conversion message naming its box.
    void typingInNumberBoxes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("minus") << "-" << "";
        QTest::newRow("comma") << "," << "";
        QTest::newRow("minus comma") << "-," << "";
        QTest::newRow("leading comma") << ",5" << "";
        QTest::newRow("three parts") << "1,2,3" << "Lungimea: '1,2,3' is not a valid floating point value";
    }
    void typingInNumberBoxes()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        DialogScript script;
        script.answer(Answer::No); // not from the library
        auto f = openForm("Perete Exterior");
        typeWall(f.get());
        QCOMPARE(f->Edit15->text(), QString("175"));
        script.clear();
        f->Edit6->setText(text);
        if (message.isEmpty()) {
            QVERIFY2(script.texts().isEmpty(), qPrintable(script.texts().join('\n')));
            if (text == ",5") {
                QCOMPARE(f->Edit8->text(), QString("1,25"));
            } else {
                QVERIFY(f->Edit8->text().isEmpty());
                QVERIFY(f->Edit15->text().isEmpty());
            }
        } else {
            QCOMPARE(script.texts(), QStringList{message});
        }
        // Typed whole again, the chain is back.
        f->Edit6->setText("4");
        QCOMPARE(f->Edit15->text(), QString("175"));
    }

    // The wall library answered Yes but holding nothing, then closed: the
    // masivity box is editable again and the element saves.
    void libraryClosedWithoutPickLeavesTheFormEditable_data()
    {
        QTest::addColumn<QString>("closeWith");
        QTest::newRow("X") << "SpeedButton29";
        QTest::newRow("OK on an empty list") << "BitBtn2";
    }
    void libraryClosedWithoutPickLeavesTheFormEditable()
    {
        QFETCH(QString, closeWith);
        DialogScript script;
        script.answer(Answer::Yes);
        auto f = openForm("Perete Exterior");
        QCOMPARE(f->libraryTableName(), QString("pereti.db"));
        QVERIFY(!f->Edit12->isEnabled());
        f->findChild<QAbstractButton *>(closeWith)->click();
        QVERIFY(f->Panel6->isHidden());
        QVERIFY(f->Edit12->isEnabled());
        QCOMPARE(f->Edit12->text(), QString("1"));
        typeWall(f.get());
        f->SpeedButton24->click();
        QVERIFY2(script.texts().size() == 1, qPrintable(script.texts().join('\n')));
        QCOMPARE(storedKinds(), QStringList{"Perete exterior"});
    }

    // A failed store reports and keeps nothing; once the disk takes it again
    // the element is stored exactly once.
    void failedSaveThenRetryStoresOnce_data()
    {
        QTest::addColumn<int>("error");
        QTest::newRow("read-only") << int(EACCES);
        QTest::newRow("disk full") << int(ENOSPC);
    }
    void failedSaveThenRetryStoresOnce()
    {
        QFETCH(int, error);
        writeRows(kElementTable, {});
        DialogScript script;
        script.answer(Answer::No);
        auto f = openForm("Perete Exterior");
        typeWall(f.get());
        zp::table::setWriteHook([error](zp::table::WriteStep s) {
            if (s == zp::table::WriteStep::Write)
                throw error;
        });
        f->SpeedButton24->click();
        QVERIFY(script.lastText().startsWith("datecalcul.dbf: "));
        QVERIFY(storedKinds().isEmpty());
        zp::table::setWriteHook({});
        f->SpeedButton24->click();
        QCOMPARE(storedKinds(), QStringList{"Perete exterior"});
    }

    // Program B appends an element while this form is open; this form's
    // element is stored beside it.
    void secondProgramsElementIsKept()
    {
        writeRows(kElementTable, {elementRow("Birou", "Pardoseala")});
        DialogScript script;
        script.answer(Answer::No);
        auto f = openForm("Perete Exterior");
        typeWall(f.get());
        QVERIFY(runOther("append"));
        f->SpeedButton24->click();
        QVERIFY2(script.texts().size() == 1, qPrintable(script.texts().join('\n')));
        QCOMPARE(storedKinds(), (QStringList{"Pardoseala", "Usa interioara", "Perete exterior"}));
    }

    // Program B deletes the row this form shows; its modification is refused,
    // naming the table, and nothing is written.
    void modificationOfARowTheOtherDeletedIsRefused()
    {
        writeRows(kElementTable, {elementRow("Birou", "Perete exterior"), elementRow("Birou", "Pardoseala")});
        DialogScript script;
        auto f = openForm("Nr incaperi");
        f->SpeedButton8->click(); // the first row on screen
        QCOMPARE(f->loadedRow(), 0);
        QVERIFY(runOther("delete"));
        const QByteArray before = bytesOf(tablePath(kElementTable));
        f->Edit6->setText("5");
        script.clear();
        f->SpeedButton25->click();
        QCOMPARE(script.texts().size(), 1);
        QVERIFY2(script.lastText().startsWith("datecalcul.dbf: "), qPrintable(script.lastText()));
        QCOMPARE(bytesOf(tablePath(kElementTable)), before);
        QCOMPARE(storedKinds(), QStringList{"Pardoseala"});
    }

    // "Salveaza modificarea" hides the other-side temperature with its caption.
    void noCaptionLeftWithoutItsBox()
    {
        writeRows(kElementTable, {elementRow("Birou", "Perete exterior")});
        DialogScript script;
        auto f = openForm("Nr incaperi");
        f->show();
        f->SpeedButton8->click();
        f->SpeedButton25->click();
        QVERIFY(f->Edit18->isHidden());
        for (QLabel *l : f->findChildren<QLabel *>())
            if (l->buddy() == f->Edit18)
                QVERIFY(l->isHidden());
    }

    // The helper panels take room only while they show: the library list, when it
    // shows, gets its room beside the element, which stays where it was.
    void libraryListShowsBesideTheElement()
    {
        zp::setAvailableAreaForTests(QRect(0, 0, 1280, 800));
        DialogScript script;
        script.answer(Answer::No);
        auto f = openForm("Perete Exterior");
        f->show();
        QApplication::processEvents();
        const QRect element = f->GroupBox5->geometry();
        QVERIFY(f->width() < element.right() + 60); // no room kept for the hidden list
        script.answer(Answer::Yes);
        f->SpeedButton9Click(); // a second wall, from the library

        QApplication::processEvents();
        zp::setAvailableAreaForTests({});
        QVERIFY(f->Panel6->isVisible());
        QCOMPARE(f->GroupBox5->geometry().topLeft(), element.topLeft());
        QVERIFY(f->Panel6->width() >= f->Panel6->minimumSizeHint().width());
        const QRect list(f->Panel6->mapTo(f->window(), QPoint()), f->Panel6->size());
        QVERIFY(list.left() > element.right());
        QVERIFY(f->rect().contains(list));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1 && args[1] == QLatin1String("--other")) {
        try {
            return otherProgram(args.mid(2));
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    TestRoomFormSafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_roomform_safety.moc"
