// The unit converter: every group's conversions with their exact texts, the empty box,
// the key filter and text that is no number.
#include "core/conversions.h"
#include "core/menuwiring.h"
#include "core/mftransformari.h"
#include "coretest.h"
#include "core/openers.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/launch.h"
#include "platform/forms/dialogs.h"

#include <QLineEdit>
#include <QTest>

using zp::core::units::Group;
using Expected = QMap<int, QString>;

// Each test fetches the converter window through form(); the tests expect every box they do not
// set to read "1" when the window comes up, and compare texts exactly, with a comma as the decimal
// mark.
class TestUnitConverter : public QObject {
    Q_OBJECT
    Tmftransformari *form() { return mftransformari(); }

private slots:
    void initTestCase() { zp::core::registerForms(); }
    // Destroys the registered forms after each test, so the next test's window does not carry
    // texts left by the one before.
    void cleanup() { zp::FormRegistry::destroyAll(); }

    // box (1..16 as on the form), value typed, expected texts by box number
    void conversions_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<Expected>("expected");
        // Box 5 is feet: 10 typed there gives 3048 in the millimetre box (1), 304,8 in centimetres
        // (2), 3,048 in metres (3) and 120 in inches (4).
        QTest::newRow("feet 10") << 5 << "10"
                                 << QMap<int, QString>{{1, "3048"},        {2, "304,8"},        {3, "3,048"},
                                                       {4, "120"},         {6, "3,33333333333333"}, {7, "0,003048"},
                                                       {8, "0,01515151656"}, {9, "0,00189393576"}, {10, "0,00164473128"}};
        QTest::newRow("bar 2") << 12 << "2"
                               << QMap<int, QString>{{11, "1,97386"}, {13, "1500,12"}, {14, "20394,4282422042"}};
        QTest::newRow("kW 3,5") << 15 << "3,5" << QMap<int, QString>{{16, "3009,3"}};
        QTest::newRow("kcal 860") << 16 << "860" << QMap<int, QString>{{15, "1,00018"}};
        QTest::newRow("millimetre 1") << 1 << "1"
                                      << QMap<int, QString>{{2, "0,1"}, {3, "0,001"}, {4, "0,0393701"}, {7, "1E-6"}};
        QTest::newRow("metre 2") << 3 << "2" << QMap<int, QString>{{1, "2000"}, {2, "200"}, {4, "78,7402"}};
        // For a furlong, boxes 1, 2 and 4 read "-", while metres (3) and feet (5) get numbers.
        QTest::newRow("furlong 1") << 8 << "1"
                                   << QMap<int, QString>{{1, "-"}, {2, "-"}, {4, "-"}, {3, "201,168"}, {5, "660"}};
        // An empty box is taken as 1: box 3 shows "1" afterwards, and the others convert 1 metre,
        // such as 1000 in box 1.
        QTest::newRow("empty box counts as 1") << 3 << ""
                                               << QMap<int, QString>{{3, "1"}, {1, "1000"}, {7, "0,001"}};
        QTest::newRow("atmosphere 1") << 11 << "1"
                                      << QMap<int, QString>{{12, "1,01325"}, {13, "760"}, {14, "10332,3"}};
    }
    void conversions() {
        QFETCH(int, box);
        QFETCH(QString, value);
        QFETCH(Expected, expected);
        Tmftransformari *f = form();
        // Edit is indexed from 0 while box numbers start at 1, hence box - 1.
        f->Edit[box - 1]->setText(value);
        // The click on the box starts the conversion from it.
        QTest::mouseClick(f->Edit[box - 1], Qt::LeftButton);
        // Only the listed boxes are checked.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(f->Edit[it.key() - 1]->text(), it.value());
    }

    void otherGroupsStay() {
        Tmftransformari *f = form();
        f->Edit[11]->setText(QStringLiteral("2"));
        // EditClick takes the box number, so 12 is the box of Edit[11]; boxes 1 to 10, another
        // group, must keep their "1".
        f->EditClick(12);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(f->Edit[i]->text(), QStringLiteral("1"));
    }

    void notANumberChangesNothing() {
        Tmftransformari *f = form();
        // A doubled comma is no number.
        f->Edit[4]->setText(QStringLiteral("2,,5"));
        zp::DialogScript script;
        QTest::mouseClick(f->Edit[4], Qt::LeftButton);
        // A message is shown, and no box changes, including the one typed into.
        QCOMPARE(script.lastText(), QStringLiteral("'2,,5' is not a valid floating point value"));
        for (int i = 0; i < 16; ++i)
            if (i != 4)
                QCOMPARE(f->Edit[i]->text(), QStringLiteral("1"));
        QCOMPARE(f->Edit[4]->text(), QStringLiteral("2,,5"));
    }

    void keysBecomeComma() {
        Tmftransformari *f = form();
        f->Edit[0]->clear();
        // The key filter turns the typed '.' into ','.
        QTest::keyClicks(f->Edit[0], QStringLiteral("2.5"));
        QCOMPARE(f->Edit[0]->text(), QStringLiteral("2,5"));
    }

    void helpPageMissingIsSaid() {
        // A new program folder holds no help page, so the message about the missing help file is
        // expected.
        coretest::freshProgramFolder();
        Tmftransformari *f = form();
        zp::DialogScript script;
        f->BitBtn2Click();
        QCOMPARE(script.lastText(), QStringLiteral("Fisierul de ajutor nu este instalat pe acest calculator."));
    }

    void helpWithoutABrowserIsSaid_data() {
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("said");
        // The runner reports whether xdg-open started and its exit code: not started, or started
        // with a non-zero code, both lead to the message; exit code 0 leads to none.
        QTest::addRow("no xdg-open") << false << -1 << true;
        QTest::addRow("no browser") << true << 3 << true;
        QTest::addRow("shown") << true << 0 << false;
    }
    void helpWithoutABrowserIsSaid() {
        QFETCH(bool, started);
        QFETCH(int, exitCode);
        QFETCH(bool, said);
        coretest::freshProgramFolder();
        const QString folder = zp::desktop::programFolder(zp::desktop::Program::Plenora);
        QFile page(folder + QStringLiteral("/ajutor.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
        page.close();
        QStringList handed;
        // The fake runner records the program and its arguments, then reports the chosen outcome
        // through done before returning.
        zp::desktop::setHandOffRunner([&](const QString &program, const QStringList &args, zp::desktop::HandOffDone done) {
            handed << program << args;
            zp::desktop::HandOff h;
            h.started = started;
            h.exitCode = exitCode;
            done(h);
        });
        Tmftransformari *f = form();
        zp::DialogScript script;
        f->BitBtn2Click();
        // Removes the fake, so later tests get the default runner back.
        zp::desktop::setHandOffRunner({});
        QCOMPARE(handed.value(0), QStringLiteral("xdg-open"));
        QVERIFY(handed.value(1).endsWith(QStringLiteral("ajutor.html")));
        // With no dialog shown, lastText() is an empty QString.
        QCOMPARE(script.lastText(),
                 said ? QStringLiteral("Fisierul de ajutor nu este instalat pe acest calculator.") : QString());
    }

    void openedByItsTarget() {
        // The target name must have an opener, and opening it must show the window.
        QVERIFY(zp::core::hasOpener(QStringLiteral("mftransformari")));
        zp::core::OpenRequest rq;
        QVERIFY(zp::core::openTarget(QStringLiteral("mftransformari"), rq));
        QVERIFY(mftransformari()->isVisible());
        // The window is closed so it does not stay open after the test.
        mftransformari()->close();
    }
};

QTEST_MAIN(TestUnitConverter)
#include "tst_unitconverter.moc"
