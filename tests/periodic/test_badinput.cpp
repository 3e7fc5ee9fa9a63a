// The periodic-works program under bad input: the entry panel's date and period given a
// word, separators alone, a negative value and nothing, and every button of the window
// pressed with them, for a new work and for a work being modified. Each message names its
// box, a refused entry stores nothing in the register and no list prints a refused text.
#include "../entersweep.h"
#include "../formsweep.h"
#include "periodic/frmdial.h"
#include "periodic/mfprincipal.h"
#include "platform/table/tablefile.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace periodic;

class TestPeriodicBadInput : public QObject {
    Q_OBJECT

    // One work in the register, as the sweep finds it.
    static WorkRow work()
    {
        return {QStringLiteral("Popescu Ion"), QStringLiteral("Str. Florilor 2, Iasi"), QStringLiteral("0232 123456"),
                QStringLiteral("client@example.ro"), QStringLiteral("15.01.2025"), QStringLiteral("Ionescu"),
                QStringLiteral("12"), QStringLiteral("NU"), QStringLiteral("Revizie centrala")};
    }

    // The window shown over a register that holds one work.
    static void showWithOneWork(Tmfprincipal &form, const QString &folder)
    {
        form.setToday(QDate(2025, 6, 1));
        form.show();
        form.FormActivate(); // creates the empty register
        {
            auto table = zp::table::TableFile::open(folder, QString::fromLatin1(registerFileName));
            table->appendRow(work());
            table->save();
        }
        form.FormActivate();
    }

private slots:
    void everyEntryBoxRefusesBadInput_data()
    {
        QTest::addColumn<QString>("opener"); // the button that opens the entry panel
        QTest::newRow("new work") << QStringLiteral("BitBtn1");
        QTest::newRow("work modified") << QStringLiteral("BitBtn7");
    }
    void everyEntryBoxRefusesBadInput()
    {
        QFETCH(QString, opener);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Tmfprincipal form(dir.path());
        showWithOneWork(form, dir.path());
        QCOMPARE(form.listRows().size(), 1);
        auto *open = form.findChild<QPushButton *>(opener);
        QVERIFY(open);
        // Before each press the panel is opened again and filled with a whole work, so that
        // the box swept is the only one that holds no date or number.
        auto prepare = [&] {
            // "Modifica" takes the work the selected-data panel shows: one is chosen in the list.
            form.zebdbgrid1->setCurrentIndex(form.zebdbgrid1->model()->index(0, 0));
            form.zebdbgrid1CellClick();
            open->click();
            if (opener == QLatin1String("BitBtn1")) {
                const WorkRow w = work();
                form.Edit8->setText(QStringLiteral("Ionescu Maria"));
                form.Edit11->setText(w[Data]);
                form.Edit14->setText(w[Luni]);
                form.Memo3->setPlainText(w[Lucrarea]);
            }
        };
        prepare();
        QVERIFY(form.Panel6->isVisibleTo(&form));
        formsweep::FormSweep sweep(&form, QStringLiteral("mfprincipal"), dir.path(), nullptr);
        sweep.beforeEachPress(prepare);
        sweep.requireNamedWarnings();
        const QStringList faults = sweep.run();
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults:\n").arg(faults.size()) + faults.join(QLatin1Char('\n'))));
        // Both entry boxes were tried, and the save read them.
        QVERIFY2(sweep.presses() > 0, "no button read the entry boxes");
    }

    // Enter in every box, list and grid of the window, with the entry panel closed and open,
    // and of its phone window, clicks no button and stores nothing; on a focused button it
    // clicks that button.
    void enterClicksOnlyTheFocusedButton_data()
    {
        QTest::addColumn<QString>("opener"); // what is opened first: the entry panel, the phone window
        QTest::newRow("list") << QString();
        QTest::newRow("new work") << QStringLiteral("BitBtn1");
        QTest::newRow("work modified") << QStringLiteral("BitBtn7");
        QTest::newRow("phone window") << QStringLiteral("BitBtn4");
    }
    void enterClicksOnlyTheFocusedButton()
    {
        QFETCH(QString, opener);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Tmfprincipal form(dir.path());
        showWithOneWork(form, dir.path());
        form.zebdbgrid1->setCurrentIndex(form.zebdbgrid1->model()->index(0, 0));
        form.zebdbgrid1CellClick();
        QWidget *shown = &form;
        if (!opener.isEmpty()) {
            auto *open = form.findChild<QPushButton *>(opener);
            QVERIFY(open);
            open->click();
            if (opener == QLatin1String("BitBtn4"))
                shown = form.frmDial();
        }
        QVERIFY(shown->isVisible());
        QApplication::setActiveWindow(shown);
        zp::DialogScript script;
        const QStringList faults = entersweep::enterFaults(shown, dir.path());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestPeriodicBadInput)
#include "test_badinput.moc"
