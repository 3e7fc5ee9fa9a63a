// The main window of the periodic-works program, driven headless: the register
// on first start, entry, modification and deletion, the dynamic selection, the
// due list with resolution and renewal, the reminder e-mail and the phone call.
#include "periodic/frmdial.h"
#include "periodic/handoff.h"
#include "periodic/mfprincipal.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/tablefile.h"
#include "tests/designerinput.h"
#include "tests/taborder.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QSignalSpy>

using namespace periodic;
using zp::Answer;
using zp::table::TableFile;

namespace {

// Builds one register row in the register's field order, from nume to lucrarea; only the name, the
// job, the date, the months and the mark vary by argument, so tests needing another field changed
// build the row and overwrite that field.
WorkRow work(const QString& name, const QString& job, const QString& date = QStringLiteral("15.01.2025"),
             const QString& months = QStringLiteral("12"), const QString& mark = QStringLiteral("NU"))
{
    return {name, QStringLiteral("Str. Florilor 2, Iasi"), QStringLiteral("0232 123456"),
            QStringLiteral("client@example.ro"), date, QStringLiteral("Ionescu"), months, mark, job};
}

// Stands in for the desktop: records every link handed over and answers with
// the exit status given.
struct FakeDesktop {
    // Installs itself as the URL launcher for its lifetime: each link is recorded in encoded form
    // and answered at once through `done`, successful only when code is 0, with
    // launchFailureDetail(code) as the detail otherwise; since the answer is synchronous, a test
    // can read urls right after the click.
    explicit FakeDesktop(int exitCode = 0) : code(exitCode)
    {
        setUrlLauncher([this](const QUrl& url, LaunchDone done) {
            urls << QString::fromLatin1(url.toEncoded());
            done({code == 0, code, code == 0 ? QString() : launchFailureDetail(code)});
        });
    }
    // The launcher lambda captures this, so it is cleared before the object goes away.
    ~FakeDesktop() { setUrlLauncher({}); }
    int code;
    QStringList urls;
};

} // namespace

// init() gives each test a new temporary register folder and a new window over it, and cleanup()
// destroys the window before the folder; rows are written straight into tabel.kvr to model another
// copy of the program, and storedRows() reads back what the window wrote.
class TestMfprincipal : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Recreated for each test in init() over the folder of m_dir.
    std::unique_ptr<Tmfprincipal> m_form;

    QString folder() const { return m_dir->path(); }

    // Writes rows into the register behind the window's back, as another
    // copy of the program would.
    void writeRows(const QList<WorkRow>& rows)
    {
        // Opening the register needs it to exist, so callers activate the window first, as
        // startWith does; rows are appended after any already there.
        auto table = TableFile::open(folder(), QStringLiteral("tabel.kvr"));
        for (const WorkRow& r : rows)
            table->appendRow(r);
        table->save();
    }

    // Reads the file again on each call, so it gives what the window saved, not what it shows.
    QList<WorkRow> storedRows() const
    {
        auto table = TableFile::open(folder(), QStringLiteral("tabel.kvr"));
        QList<WorkRow> rows;
        for (int r = 0; r < table->rowCount(); ++r)
            rows << table->rowValues(r);
        return rows;
    }

    // Names of the rows in the window's list, in list order.
    QStringList listedNames() const
    {
        QStringList names;
        for (const WorkRow& r : m_form->listRows())
            names << r[Nume];
        return names;
    }

    // The first activation creates the empty register that writeRows opens; the second reloads the
    // list so the window shows the rows written.
    void startWith(const QList<WorkRow>& rows)
    {
        m_form->FormActivate();
        writeRows(rows);
        m_form->FormActivate();
    }

    // Moves the list's current index and then calls the click handler directly, with no mouse
    // event; clickRow below is the mouse path.
    void clickListRow(int row)
    {
        m_form->zebdbgrid1->setCurrentIndex(m_form->zebdbgrid1->model()->index(row, 0));
        m_form->zebdbgrid1CellClick();
    }

    // The window up and active, as the designer has it in front of them.
    void showWindow()
    {
        // Keys and clicks from designerinput go to the active window, so the test waits until the
        // window really is active.
        m_form->showModeless();
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    // A click on a row of a grid, at the row's place in the window.
    void clickRow(QTableView* grid, int row)
    {
        const QModelIndex cell = grid->model()->index(row, 0);
        // The row is scrolled into view first, so its rectangle lies inside the viewport before
        // its centre is clicked; the QVERIFY guards that.
        grid->scrollTo(cell);
        const QRect place = grid->visualRect(cell);
        QVERIFY(grid->viewport()->rect().contains(place.center()));
        designerinput::clickAt(grid->viewport(), place.center());
    }

    // A work of 0 months dated the day the window takes as today: its renewal
    // holds the same nine texts.
    static WorkRow dailyWork()
    {
        return work(QStringLiteral("Pop"), QStringLiteral("Verificare zilnica"), QStringLiteral("02.03.2026"),
                    QStringLiteral("0"));
    }

    // A register of one work due, the due list asked for and its work chosen.
    WorkRow dueWorkChosen()
    {
        // Dated 15.01.2025 with 12 months, the work falls due on 15.01.2026, so on 01.02.2026 it
        // is the due list's only row, at grid row 1 under the header.
        const WorkRow w = work(QStringLiteral("Pop"), QStringLiteral("Revizie"));
        startWith({w});
        m_form->setToday(QDate(2026, 2, 1));
        m_form->BitBtn8->click();
        m_form->StringGrid1SelectCell(3, 1);
        return w;
    }

    // The row as "Rezolvare" leaves a resolved work: mark DA, the other texts unchanged.
    static WorkRow resolvedOf(WorkRow w)
    {
        w[Atribut] = QStringLiteral("DA");
        return w;
    }

    // The register holding `rows`, the window up on the day of dailyWork(),
    // and "Situatia la zi" clicked.
    void showDueListOf(const QList<WorkRow>& rows)
    {
        // The day is set before the window is shown and "Situatia la zi" clicked, so the due list
        // is taken on the day of dailyWork().
        startWith(rows);
        m_form->setToday(QDate(2026, 3, 2));
        showWindow();
        designerinput::clickAt(m_form->BitBtn8);
    }

    // The designer's steps around "Rezolvare", clicked through the window:
    // "rand" clicks the first due row, "Modifica" opens the entry on the panel's
    // work and types another person in charge, "stergere" deletes the panel's
    // work (OK), "Rezolvare" resolves with a renewal (OK, OK).
    void designerDoes(const QString& steps, zp::DialogScript& script)
    {
        using designerinput::clickAt;
        // Steps are split on ", " with empty parts skipped, so an empty text does nothing; each
        // step queues its answers in `script` before the click that asks, and an unknown step
        // fails the test with its name.
        for (const QString& step : steps.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("rand")) {
                clickRow(m_form->StringGrid1, 1);
            } else if (step == QLatin1String("Rezolvare")) {
                script.answer(Answer::Ok).answer(Answer::Ok);
                clickAt(m_form->BitBtn9);
            } else if (step == QLatin1String("Modifica")) {
                clickAt(m_form->BitBtn7);
                clickAt(m_form->Edit9);
                QVERIFY(designerinput::typeOver(QStringLiteral("Vasile")));
            } else if (step == QLatin1String("Salveaza")) {
                clickAt(m_form->BitBtn3);
            } else if (step == QLatin1String("stergere")) {
                script.answer(Answer::Ok);
                clickAt(m_form->SpeedButton5);
            } else if (step == QLatin1String("Prima inregistrare")) {
                clickAt(m_form->SpeedButton1);
            } else if (step == QLatin1String("Inregistrarea urmatoare")) {
                clickAt(m_form->SpeedButton3);
            } else {
                QFAIL(qPrintable(step));
            }
        }
    }

    // Fills the eight boxes the designer types into; the mark is not among them, as the panel sets
    // it itself ("NU" in newWorkRoundTrip).
    void fillEntry(const WorkRow& r)
    {
        m_form->Edit8->setText(r[Nume]);
        m_form->Edit15->setText(r[Adresa]);
        m_form->Edit16->setText(r[Telefon]);
        m_form->Edit17->setText(r[Email]);
        m_form->Edit11->setText(r[Data]);
        m_form->Edit9->setText(r[Raspunde]);
        m_form->Edit14->setText(r[Luni]);
        m_form->Memo3->setPlainText(r[Lucrarea]);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_form = std::make_unique<Tmfprincipal>(folder());
    }

    void cleanup()
    {
        // The window goes first, before the folder it reads is removed.
        m_form.reset();
        m_dir.reset();
    }

    void firstStartCreatesAnEmptyRegister()
    {
        // No register exists before the first activation; activation creates it with the nine
        // fields and widths below and no rows.
        QVERIFY(!TableFile::exists(folder(), QStringLiteral("tabel.kvr")));
        m_form->FormActivate();
        auto table = TableFile::open(folder(), QStringLiteral("tabel.kvr"));
        QCOMPARE(table->format(), zp::table::Format::Paradox);
        QCOMPARE(table->rowCount(), 0);
        QStringList layout;
        for (const auto& f : table->fields())
            layout << QStringLiteral("%1:%2").arg(f.name).arg(f.width);
        // These widths cap the stored texts: longTextsAreCutToTheFieldWidths cuts a name to 50 and
        // a job to 250.
        QCOMPARE(layout.join(u' '), QStringLiteral("nume:50 adresa:100 telefon:100 email:80 data:15 raspunde:50 "
                                                   "luni:3 atribut:3 lucrarea:250"));
        QCOMPARE(m_form->zebdbgrid1->model()->rowCount(), 0);
        // The title reads "periodica" in lower case on first start and "Gestiune Periodica" after
        // a save (newWorkRoundTrip).
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Gestiune periodica"));
    }

    void activationFailureLeavesTheListEmpty()
    {
        // A file under the register's name that is not a table makes the activation fail.
        QFile damaged(folder() + QStringLiteral("/tabel.kvr"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a table");
        damaged.close();
        zp::DialogScript script;
        m_form->FormActivate();
        // The failure is told in exactly one message and the list stays empty.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(m_form->zebdbgrid1->model()->rowCount(), 0);
    }

    void newWorkRoundTrip()
    {
        m_form->FormActivate();
        m_form->BitBtn1->click();
        QVERIFY(m_form->Panel6->isVisibleTo(m_form.get()));
        // The mark box starts as "NU" for a new work.
        QCOMPARE(m_form->Edit10->text(), QStringLiteral("NU"));
        // "5.3.25" must be stored as "05.03.2025", day and month padded and the two-digit year
        // read as 2025, and " 6" as "6"; the job's line break is kept.
        WorkRow entered = work(QStringLiteral("Popescu Ion"), QStringLiteral("Revizie centrala\nsi cos de fum"),
                               QStringLiteral("5.3.25"), QStringLiteral(" 6"));
        fillEntry(entered);
        m_form->BitBtn3->click();
        QVERIFY(!m_form->Panel6->isVisibleTo(m_form.get()));
        WorkRow expected = entered;
        expected[Data] = QStringLiteral("05.03.2025");
        expected[Luni] = QStringLiteral("6");
        QCOMPARE(storedRows(), QList<WorkRow>{expected});
        // After the save the selected-data panel shows the new work.
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("Popescu Ion"));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Gestiune Periodica"));
    }

    void longTextsAreCutToTheFieldWidths()
    {
        m_form->FormActivate();
        m_form->BitBtn1->click();
        // 60 characters for a field of width 50, and 300 for one of width 250.
        fillEntry(work(QString(60, QLatin1Char('n')), QString(300, QLatin1Char('l'))));
        m_form->BitBtn3->click();
        const auto rows = storedRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][Nume].size(), 50);
        QCOMPARE(rows[0][Lucrarea].size(), 250);
    }

    void entryIsCheckedBeforeWriting_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("months");
        QTest::addColumn<QString>("message");
        // Each message starts with the box's label, then the refused text in quotes: an empty
        // date, a day February lacks, a negative period, a decimal and an empty period; months are
        // taken only as whole numbers from 0 to 999.
        QTest::newRow("no date") << "" << "12" << "Data: '' nu este o data valida";
        QTest::newRow("no such day") << "31.02.2025" << "12" << "Data: '31.02.2025' nu este o data valida";
        QTest::newRow("period negative") << "01.02.2025" << "-1"
                                         << "Nr.luni dupa care lucrarea se reia: '-1' nu este un numar intreg intre 0 si 999";
        QTest::newRow("period not a number") << "01.02.2025" << "1,5" << "reia: '1,5' nu este un numar intreg intre 0 si 999";
        QTest::newRow("no period") << "01.02.2025" << "" << "reia: '' nu este un numar intreg intre 0 si 999";
    }
    void entryIsCheckedBeforeWriting()
    {
        QFETCH(QString, date);
        QFETCH(QString, months);
        QFETCH(QString, message);
        startWith({work(QStringLiteral("A"), QStringLiteral("x"))});
        // The register before the save, to prove the refusal wrote nothing.
        const QList<WorkRow> before = storedRows();
        zp::DialogScript script;
        m_form->BitBtn1->click();
        fillEntry(work(QStringLiteral("B"), QStringLiteral("y"), date, months));
        m_form->BitBtn3->click();
        QVERIFY2(script.lastText().contains(message), qPrintable(script.lastText()));
        QCOMPARE(storedRows(), before);
        QVERIFY(m_form->Panel6->isVisibleTo(m_form.get())); // the typed entry stays for correction
    }

    void modifyChangesTheRowShownOnly()
    {
        // Two works of the same client; the second is chosen, the list is
        // reloaded (an activation) before the save.
        const WorkRow first = work(QStringLiteral("Pop"), QStringLiteral("Revizie centrala"));
        const WorkRow second = work(QStringLiteral("Pop"), QStringLiteral("Verificare cos"));
        startWith({first, second});
        // The second of two works of the same client is chosen; Memo1 on the panel shows its job.
        clickListRow(1);
        QCOMPARE(m_form->Memo1->toPlainText(), QStringLiteral("Verificare cos"));
        m_form->BitBtn7->click();
        QCOMPARE(m_form->Memo3->toPlainText(), QStringLiteral("Verificare cos"));
        m_form->Memo3->setPlainText(QStringLiteral("Verificare cos de fum"));
        // The activation reloads the list and the click moves the panel to the first work, yet the
        // save still writes the work opened for modification, the second.
        m_form->FormActivate();
        clickListRow(0); // the panel moves on; the row being modified does not
        m_form->BitBtn3->click();
        WorkRow changed = second;
        changed[Lucrarea] = QStringLiteral("Verificare cos de fum");
        QCOMPARE(storedRows(), (QList<WorkRow>{first, changed}));
    }

    void modifyOfOneOfTwoEqualRows()
    {
        const WorkRow same = work(QStringLiteral("Pop"), QStringLiteral("Revizie"));
        startWith({same, same});
        // The second of two identical rows is chosen; only it changes, so the save does not take
        // the first row with equal texts.
        clickListRow(1);
        m_form->BitBtn7->click();
        m_form->Edit9->setText(QStringLiteral("Vasilescu"));
        m_form->BitBtn3->click();
        WorkRow changed = same;
        changed[Raspunde] = QStringLiteral("Vasilescu");
        QCOMPARE(storedRows(), (QList<WorkRow>{same, changed}));
    }

    void modifyOfARowChangedMeanwhileIsReported()
    {
        startWith({work(QStringLiteral("Pop"), QStringLiteral("Revizie")), work(QStringLiteral("Ion"), QStringLiteral("Cos"))});
        clickListRow(0);
        m_form->BitBtn7->click();
        m_form->Edit9->setText(QStringLiteral("Vasilescu"));
        {
            // Another copy of the program deletes the row meanwhile.
            auto table = TableFile::open(folder(), QStringLiteral("tabel.kvr"));
            // Deleting row 0 shifts the other work up, so the row being modified is no longer in
            // the register as it was read.
            table->deleteRow(0);
            table->save();
        }
        const QList<WorkRow> before = storedRows();
        zp::DialogScript script;
        m_form->BitBtn3->click();
        // The save reports RowGone::text(), writes nothing and reloads the list, which now holds
        // only the remaining work.
        QCOMPARE(script.lastText(), RowGone::text());
        QCOMPARE(storedRows(), before);
        QCOMPARE(listedNames(), QStringList{QStringLiteral("Ion")});
    }

    void newThenCloseThenModifyAppendsNothing()
    {
        startWith({work(QStringLiteral("Pop"), QStringLiteral("Revizie")), work(QStringLiteral("Ion"), QStringLiteral("Cos"))});
        m_form->BitBtn1->click();
        // "Nou" is opened and closed with SpeedButton6 without saving; the later modification must
        // still replace the chosen row rather than append one.
        m_form->SpeedButton6->click();
        QVERIFY(!m_form->Panel6->isVisibleTo(m_form.get()));
        clickListRow(1);
        m_form->BitBtn7->click();
        m_form->Edit8->setText(QStringLiteral("Ionel"));
        m_form->BitBtn3->click();
        const auto rows = storedRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0][Nume], QStringLiteral("Pop"));
        QCOMPARE(rows[1][Nume], QStringLiteral("Ionel"));
    }

    void deleteAsksAndRemovesTheRowShown()
    {
        const WorkRow a = work(QStringLiteral("A"), QStringLiteral("x"));
        const WorkRow b = work(QStringLiteral("B"), QStringLiteral("y"));
        // Rows a, b, a: the chosen third row equals the first, so only removal by place shows
        // which one goes.
        startWith({a, b, a});
        clickListRow(2);
        {
            zp::DialogScript script;
            // No keeps all three rows; the question offers the buttons No and OK.
            script.answer(Answer::No);
            m_form->SpeedButton5->click();
            QCOMPARE(script.shown().at(0).text, QStringLiteral("doriti sa stergeti inregistrarea ?"));
            QCOMPARE(script.shown().at(0).buttons, zp::Buttons::NoOk);
            QCOMPARE(storedRows().size(), 3);
        }
        zp::DialogScript script;
        script.answer(Answer::Ok);
        // OK removes the third row, not the equal first one, and the panel then shows the first
        // row of the reloaded list.
        m_form->SpeedButton5->click();
        QCOMPARE(storedRows(), (QList<WorkRow>{a, b}));
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("A")); // the first row of the reloaded list
    }

    void navigationFillsThePanel()
    {
        startWith({work(QStringLiteral("A"), QStringLiteral("x")), work(QStringLiteral("B"), QStringLiteral("y")),
                   work(QStringLiteral("C"), QStringLiteral("z"))});
        // Traced by the names shown: SpeedButton4 goes to the last row, SpeedButton2 one back,
        // SpeedButton1 to the first; SpeedButton2 there stays on the first row rather than
        // wrapping, and SpeedButton3 goes one forward.
        m_form->SpeedButton4->click();
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("C"));
        m_form->SpeedButton2->click();
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("B"));
        m_form->SpeedButton1->click();
        m_form->SpeedButton2->click();
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("A"));
        m_form->SpeedButton3->click();
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("B"));
    }

    // The three works built below differ field by field so that each button finds its own subset;
    // matches take part of a field, as "Pop" finds two names and "03.2025" both March dates, and
    // the two mark buttons need no text, since they write DA or NU into the box themselves.
    void selectionByEachRadioButton_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("Dupa Nume") << "RadioButton1" << "Pop" << QStringList{"Popescu", "Pop"};
        QTest::newRow("Dupa Adresa") << "RadioButton2" << "Cluj" << QStringList{"Ionescu"};
        QTest::newRow("Dupa Telefon") << "RadioButton3" << "0745" << QStringList{"Pop"};
        QTest::newRow("Dupa E.mail") << "RadioButton4" << "@firma" << QStringList{"Ionescu"};
        QTest::newRow("Dupa Lucrare") << "RadioButton5" << "cos" << QStringList{"Ionescu"};
        QTest::newRow("Dupa Responsabil") << "RadioButton6" << "Vasile" << QStringList{"Pop"};
        QTest::newRow("Dupa Data") << "RadioButton7" << "03.2025" << QStringList{"Popescu", "Ionescu"};
        QTest::newRow("Rezolvate") << "RadioButton9" << "" << QStringList{"Ionescu"};
        QTest::newRow("Nerezolvate") << "RadioButton8" << "" << QStringList{"Popescu", "Pop"};
        QTest::newRow("nothing matches") << "RadioButton1" << "Vasilescu" << QStringList{};
    }
    void selectionByEachRadioButton()
    {
        QFETCH(QString, radio);
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        WorkRow a = work(QStringLiteral("Popescu"), QStringLiteral("Revizie"), QStringLiteral("01.03.2025"));
        WorkRow b = work(QStringLiteral("Ionescu"), QStringLiteral("Verificare cos"), QStringLiteral("20.03.2025"),
                         QStringLiteral("6"), QStringLiteral("DA"));
        b[Adresa] = QStringLiteral("Cluj-Napoca");
        b[Email] = QStringLiteral("ion@firma.ro");
        WorkRow c = work(QStringLiteral("Pop"), QStringLiteral("Revizie"), QStringLiteral("10.04.2025"));
        c[Telefon] = QStringLiteral("0745 111222");
        c[Raspunde] = QStringLiteral("Vasile");
        startWith({a, b, c});
        auto* button = m_form->findChild<QRadioButton*>(radio);
        QVERIFY(button);
        button->click();
        // For the mark buttons Edit19 keeps what the button wrote.
        if (!text.isEmpty())
            m_form->Edit19->setText(text);
        QCOMPARE(listedNames(), names);
        // The selection also fills the right-hand grid, under its header, which
        // it writes also when nothing matches.
        QCOMPARE(m_form->StringGrid1->rowCountTotal(), names.size() + 1);
        QCOMPARE(m_form->StringGrid1->cell(0, 0), QStringLiteral("Nume"));
        QCOMPARE(m_form->StringGrid1->cell(8, 0), QStringLiteral("Lucrarea"));
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(m_form->StringGrid1->cell(0, i + 1), names[i]);
    }

    // A keystroke that keeps the same rows selected still shows them as the
    // register holds them now, after another program changed one.
    void gridFollowsTheRegisterUnderTheSameSelection()
    {
        startWith({work(QStringLiteral("Popescu"), QStringLiteral("Revizie")),
                   work(QStringLiteral("Ionescu"), QStringLiteral("Revizie cos"))});
        // RadioButton5 selects by job; "Rev" and "Revi" keep the same two rows.
        m_form->RadioButton5->click();
        m_form->Edit19->setText(QStringLiteral("Rev"));
        QCOMPARE(m_form->StringGrid1->cell(0, 2), QStringLiteral("Ionescu"));
        m_form->Edit19->setText(QStringLiteral("Revi"));
        QCOMPARE(m_form->StringGrid1->cell(0, 2), QStringLiteral("Ionescu"));
        {
            auto table = TableFile::open(folder(), QStringLiteral("tabel.kvr"));
            table->setValue(1, Nume, QStringLiteral("Ionescu Ion"));
            table->save();
        }
        // The activation reloads the register; the grid shows the new name once the next keystroke
        // in Edit19 refills it.
        m_form->FormActivate();
        m_form->Edit19->setText(QStringLiteral("Revizie"));
        QCOMPARE(m_form->StringGrid1->rowCountTotal(), 3);
        QCOMPARE(m_form->StringGrid1->cell(0, 2), QStringLiteral("Ionescu Ion"));
    }

    void resolvedAndOpenPutTheirMarkIntoTheBox()
    {
        startWith({work(QStringLiteral("A"), QStringLiteral("x"))});
        // Each mark button writes its mark into the selection box.
        m_form->RadioButton9->click();
        QCOMPARE(m_form->Edit19->text(), QStringLiteral("DA"));
        m_form->RadioButton8->click();
        QCOMPARE(m_form->Edit19->text(), QStringLiteral("NU"));
    }

    void beforeARadioButtonTheWholeListShows()
    {
        startWith({work(QStringLiteral("A"), QStringLiteral("x")), work(QStringLiteral("B"), QStringLiteral("y"))});
        // Before any radio button is chosen, text in the selection box filters nothing.
        m_form->Edit19->setText(QStringLiteral("zzz"));
        QCOMPARE(listedNames(), (QStringList{"A", "B"}));
    }

    void calendarDateSelects()
    {
        startWith({work(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("07.05.2025")),
                   work(QStringLiteral("B"), QStringLiteral("y"), QStringLiteral("08.05.2025"))});
        // Selecting by date shows MonthCalendar2; the double click writes the chosen day into the
        // box as 08.05.2025 and selects by it.
        m_form->RadioButton7->click();
        QVERIFY(m_form->MonthCalendar2->isVisibleTo(m_form.get()));
        m_form->MonthCalendar2->setSelectedDate(QDate(2025, 5, 8));
        m_form->MonthCalendar2DblClick();
        QCOMPARE(m_form->Edit19->text(), QStringLiteral("08.05.2025"));
        QCOMPARE(listedNames(), QStringList{"B"});
    }

    void activationShowsEveryRowAgain()
    {
        startWith({work(QStringLiteral("A"), QStringLiteral("x")), work(QStringLiteral("B"), QStringLiteral("y"))});
        m_form->RadioButton1->click();
        m_form->Edit19->setText(QStringLiteral("B"));
        QCOMPARE(listedNames(), QStringList{"B"});
        // An activation drops the selection and lists every row again.
        m_form->FormActivate();
        QCOMPARE(listedNames(), (QStringList{"A", "B"}));
    }

    void dueList_data()
    {
        // A work falls due on its date plus its months, clamped to the month's last day:
        // 31.12.2025 plus one month is 31.01.2026, and 30.11.2025 plus three, with no 30 February,
        // is 28.02.2026, so 27.02 lists two works and 28.02 three; the work marked DA is never
        // listed.
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("due");
        QTest::newRow("the day before the first") << QDate(2026, 1, 14) << QStringList{};
        QTest::newRow("a year on") << QDate(2026, 1, 15) << QStringList{"anual"};
        QTest::newRow("a month from 31 December") << QDate(2026, 1, 31) << QStringList{"anual", "lunar"};
        QTest::newRow("the day before february's end") << QDate(2026, 2, 27) << QStringList{"anual", "lunar"};
        QTest::newRow("three months from 30 November") << QDate(2026, 2, 28)
                                                       << QStringList{"anual", "lunar", "trimestrial"};
        QTest::newRow("overdue") << QDate(2026, 3, 10) << QStringList{"anual", "lunar", "trimestrial"};
    }
    void dueList()
    {
        QFETCH(QDate, today);
        QFETCH(QStringList, due);
        startWith({work(QStringLiteral("anual"), QStringLiteral("Revizie"), QStringLiteral("15.01.2025"), QStringLiteral("12")),
                   work(QStringLiteral("rezolvat"), QStringLiteral("Revizie"), QStringLiteral("15.01.2024"), QStringLiteral("1"),
                        QStringLiteral("DA")),
                   work(QStringLiteral("lunar"), QStringLiteral("Verificare"), QStringLiteral("31.12.2025"), QStringLiteral("1")),
                   work(QStringLiteral("trimestrial"), QStringLiteral("Curatare"), QStringLiteral("30.11.2025"), QStringLiteral("3"))});
        m_form->setToday(today);
        m_form->BitBtn8->click();
        // One header row plus one per due work, in register order.
        QCOMPARE(m_form->StringGrid1->rowCountTotal(), due.size() + 1);
        // Without due works even the header row is left empty.
        QCOMPARE(m_form->StringGrid1->cell(8, 0), due.isEmpty() ? QString() : QStringLiteral("Lucrarea"));
        QStringList listed;
        for (int r = 1; r < m_form->StringGrid1->rowCountTotal(); ++r)
            listed << m_form->StringGrid1->cell(0, r);
        QCOMPARE(listed, due);
    }

    // The two fills of the grid share it: the due list of a day with no due
    // work leaves it without the header the selection wrote before.
    void emptyDueListClearsTheSelectionsHeader()
    {
        // This work falls due on 15.01.2026, so on 01.02.2025 the due list is empty.
        startWith({work(QStringLiteral("Pop"), QStringLiteral("x"), QStringLiteral("15.01.2025"), QStringLiteral("12"))});
        m_form->RadioButton1->click();
        // A selection matching nothing still writes the header.
        m_form->Edit19->setText(QStringLiteral("nimeni"));
        QCOMPARE(m_form->StringGrid1->cell(0, 0), QStringLiteral("Nume"));
        m_form->Edit19->clear();
        m_form->setToday(QDate(2025, 2, 1));
        m_form->BitBtn8->click();
        QCOMPARE(m_form->StringGrid1->rowCountTotal(), 1);
        for (int c = 0; c < FieldCount; ++c)
            QCOMPARE(m_form->StringGrid1->cell(c, 0), QString());
        // The next keystroke in the selection box writes the header again.
        m_form->Edit19->setText(QStringLiteral("nimeni"));
        QCOMPARE(m_form->StringGrid1->cell(0, 0), QStringLiteral("Nume"));
    }

    void dueListReportsUnreadableRowsAndListsTheRest()
    {
        // "ieri" is not a date; the due list names that work with its date and period in a message
        // and still lists the readable one.
        startWith({work(QStringLiteral("stricat"), QStringLiteral("x"), QStringLiteral("ieri"), QStringLiteral("1")),
                   work(QStringLiteral("bun"), QStringLiteral("y"), QStringLiteral("01.01.2025"), QStringLiteral("1"))});
        m_form->setToday(QDate(2026, 1, 1));
        zp::DialogScript script;
        m_form->BitBtn8->click();
        QCOMPARE(m_form->StringGrid1->cell(0, 1), QStringLiteral("bun"));
        QVERIFY(script.lastText().contains(QStringLiteral("stricat (ieri, 1 luni)")));
    }

    void dueListFollowsTheSelection()
    {
        // The due list is taken from the rows the selection keeps, so only the selected work
        // appears.
        startWith({work(QStringLiteral("Pop"), QStringLiteral("x")), work(QStringLiteral("Ion"), QStringLiteral("y"))});
        m_form->RadioButton1->click();
        m_form->Edit19->setText(QStringLiteral("Ion"));
        m_form->setToday(QDate(2026, 6, 1));
        m_form->BitBtn8->click();
        QCOMPARE(m_form->StringGrid1->rowCountTotal(), 2);
        QCOMPARE(m_form->StringGrid1->cell(0, 1), QStringLiteral("Ion"));
    }

    // Escape never ends the program: it closes the entry panel, asking when
    // something was typed, and does nothing else.
    void escapeClosesTheEntryNeverTheProgram_data()
    {
        // Answer::None means no question is expected; the other rows answer the question about
        // dropping what was typed.
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("panelStays");
        QTest::newRow("nothing typed") << false << int(Answer::None) << false;
        QTest::newRow("typed, keep it") << true << int(Answer::No) << true;
        QTest::newRow("typed, drop it") << true << int(Answer::Yes) << false;
    }
    void escapeClosesTheEntryNeverTheProgram()
    {
        QFETCH(bool, typed);
        QFETCH(int, answer);
        QFETCH(bool, panelStays);
        startWith({work(QStringLiteral("Pop"), QStringLiteral("x"))});
        m_form->show();
        // finished counts QDialog::finished, so any closing of the window would show here.
        QSignalSpy finished(m_form.get(), &QDialog::finished);
        zp::DialogScript script;
        if (answer != int(Answer::None))
            script.answer(Answer(answer));
        m_form->BitBtn1->click();
        QVERIFY(m_form->Panel6->isVisible());
        if (typed)
            QTest::keyClicks(m_form->Edit8, QStringLiteral("Ion"));
        QTest::keyClick(m_form->Edit8, Qt::Key_Escape);
        // The question comes only when something was typed.
        QCOMPARE(script.texts().size(), typed ? 1 : 0);
        QCOMPARE(m_form->Panel6->isVisible(), panelStays);
        // A second Escape, on the window itself, must leave it open.
        QTest::keyClick(m_form.get(), Qt::Key_Escape);
        QVERIFY(m_form->isVisible());
        QCOMPARE(finished.count(), 0);
        // Neither Escape stores anything.
        QCOMPARE(storedRows().size(), 1);
    }

    // A new work typed top-down with Tab between the boxes: Tab goes down the entry panel
    // as it shows its boxes, out of "Lucrarea" too (Enter makes its lines), and "Salveaza"
    // stores each text from the box it was typed into.
    void newWorkTypedTopDownWithTab()
    {
        // An empty register, then the window shown and active for typed input.
        startWith({});
        showWindow();
        designerinput::clickAt(m_form->BitBtn1); // "Nou"
        QVERIFY(m_form->Panel6->isVisible());
        QList<QWidget*> entry;
        // Only tab stops on the entry panel are kept before their order is compared with the order
        // the panel shows them in.
        for (QWidget* w : taborder::tabStops(m_form.get()))
            if (m_form->Panel6->isAncestorOf(w))
                entry << w;
        const QStringList departures = taborder::departures(taborder::shownOrder(entry));
        QVERIFY2(departures.isEmpty(), qPrintable(departures.join(QLatin1Char('\n'))));

        // The date and the months are typed in their final form, so the stored row must equal this
        // one exactly.
        const WorkRow wanted = work(QStringLiteral("Popescu Ion"), QStringLiteral("Revizie centrala\nsi cos de fum"),
                                    QStringLiteral("05.03.2025"), QStringLiteral("6"));
        designerinput::clickAt(m_form->Edit8); // "Numele"
        // Four texts and four Tabs lead from the name box into the job box, Memo3.
        for (const QString& text : {wanted[Nume], wanted[Adresa], wanted[Telefon], wanted[Email]}) {
            QVERIFY(designerinput::type(text));
            QVERIFY(designerinput::pressKey(Qt::Key_Tab));
        }
        QCOMPARE(QApplication::focusWidget(), m_form->Memo3); // "Lucrarea"
        QVERIFY(designerinput::type(QStringLiteral("Revizie centrala")));
        // In Memo3 Return starts a new line rather than leaving the box, giving the job's line
        // break.
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        QVERIFY(designerinput::type(QStringLiteral("si cos de fum")));
        // From the job box Tab goes on to the boxes of Raspunde, Data and Luni, in that order.
        for (const QString& text : {wanted[Raspunde], wanted[Data], wanted[Luni]}) {
            QVERIFY(designerinput::pressKey(Qt::Key_Tab));
            QVERIFY(designerinput::type(text));
        }
        designerinput::clickAt(m_form->BitBtn3); // "Salveaza"
        // The stored row equals the wanted one, so each text reached the field of the box it was
        // typed into.
        QCOMPARE(storedRows(), QList<WorkRow>{wanted});
    }

    // The selected-data panel changes on a click in either grid, a navigation
    // button, a save or a deletion, and on nothing else: neither an activation
    // (the return from the dialling window) nor the selection box nor the due
    // list move it, and the e-mail then goes to the client it shows.
    void panelKeepsItsWorkUntilTheDesignerChoosesAnother()
    {
        WorkRow pop = work(QStringLiteral("Pop"), QStringLiteral("x"), QStringLiteral("01.01.2020"));
        WorkRow ion = work(QStringLiteral("Ion"), QStringLiteral("y"), QStringLiteral("01.01.2020"));
        pop[Email] = QStringLiteral("pop@example.ro");
        ion[Email] = QStringLiteral("ion@example.ro");
        startWith({pop, ion});
        // No work is chosen after the activations alone, so the panel starts empty.
        QCOMPARE(m_form->Edit1->text(), QString()); // nothing chosen yet
        m_form->setToday(QDate(2026, 6, 1));
        m_form->BitBtn8->click();
        // The due list holds both works in register order, so grid row 2 is the second.
        m_form->StringGrid1SelectCell(0, 2);
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("Ion"));
        m_form->BitBtn4->click(); // "Telefon", and back
        m_form->frmDial()->FormActivate();
        // The phone window shows the panel's work.
        QCOMPARE(m_form->frmDial()->edName->text(), QStringLiteral("Ion"));
        m_form->frmDial()->close();
        m_form->FormActivate();
        // Back from the phone window, selectedDueRow() falls to 0, no row under the header, yet
        // the panel still shows the work.
        QCOMPARE(m_form->selectedDueRow(), 0);
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("Ion"));
        {
            FakeDesktop desktop;
            // The mail goes to the panel's client, not to the first row.
            m_form->BitBtn5->click();
            QCOMPARE(desktop.urls.size(), 1);
            QVERIFY2(desktop.urls[0].startsWith(QStringLiteral("mailto:ion@example.ro?")), qPrintable(desktop.urls[0]));
        }
        // The selection box refills the list and puts its highlight on the
        // first row; the panel stays.
        m_form->RadioButton1->click();
        // Typing in the selection box refills the list but leaves the panel alone.
        m_form->Edit19->setText(QStringLiteral("Pop"));
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("Ion"));
        m_form->Edit19->setText(QStringLiteral("nimeni"));
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("Ion"));
        m_form->Edit19->clear();
        m_form->BitBtn8->click();
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("Ion"));
        // "Modifica" takes the work the panel shows, not the highlighted one.
        QCOMPARE(m_form->zebdbgrid1->currentIndex().row(), 0);
        m_form->BitBtn7->click();
        QCOMPARE(m_form->Edit8->text(), QStringLiteral("Ion"));
        // The entry panel is closed without saving.
        m_form->SpeedButton6->click();
        // A click in the list chooses again.
        clickListRow(0);
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("Pop"));
        // A choice made in the list survives an activation.
        m_form->FormActivate();
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("Pop"));
        // The deletion removes the work shown, then shows the first row.
        zp::DialogScript script;
        script.answer(Answer::Ok);
        // The deletion removes the work on the panel; the panel then shows the remaining one.
        m_form->SpeedButton5->click();
        QCOMPARE(storedRows(), QList<WorkRow>{ion});
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("Ion"));
    }

    void calendarsReadRomanian()
    {
        // The calendars use the Romanian locale, month names included.
        QCOMPARE(m_form->MonthCalendar1->locale().language(), QLocale::Romanian);
        QCOMPARE(m_form->MonthCalendar1->locale().monthName(1), QStringLiteral("ianuarie"));
    }

    void resolutionWithRenewalFrom31January()
    {
        // other and distinct differ only in Raspunde, so the panel's Edit5 tells which due row was
        // chosen.
        const WorkRow other = work(QStringLiteral("Pop"), QStringLiteral("Revizie"), QStringLiteral("31.12.2024"), QStringLiteral("1"));
        const WorkRow chosen = work(QStringLiteral("Pop"), QStringLiteral("Revizie"), QStringLiteral("31.12.2024"),
                                    QStringLiteral("1"));
        WorkRow distinct = chosen;
        distinct[Raspunde] = QStringLiteral("Vasile");
        startWith({other, distinct});
        // Both works fall due on 31.01.2025, one month after 31.12.2024.
        m_form->setToday(QDate(2025, 1, 31));
        m_form->BitBtn8->click();
        // Grid row 2 is the second due work, the one changed to Vasile.
        m_form->StringGrid1SelectCell(0, 2);
        QCOMPARE(m_form->selectedDueRow(), 2);
        QCOMPARE(m_form->Edit5->text(), QStringLiteral("Vasile"));
        zp::DialogScript script;
        // OK to resolving, then OK to renewing.
        script.answer(Answer::Ok).answer(Answer::Ok);
        m_form->BitBtn9->click();
        QCOMPARE(script.texts(),
                 (QStringList{"Doriti sa inregistrati lucrarea Revizie pentru Pop ca fiind rezolvata?",
                              "Doriti sa prelungiti pentru inca o perioada de timp similara?"}));
        WorkRow resolved = distinct;
        resolved[Atribut] = QStringLiteral("DA");
        WorkRow renewed = distinct;
        // The renewal is dated one month after the day of the resolution: 31.01.2025 has no 31
        // February, so 28.02.2025; it keeps the work's other texts, mark NU included, and is
        // appended after the resolved row.
        renewed[Data] = QStringLiteral("28.02.2025");
        QCOMPARE(storedRows(), (QList<WorkRow>{other, resolved, renewed}));
        // The list is reloaded and shows all three rows.
        QCOMPARE(m_form->zebdbgrid1->model()->rowCount(), 3);
    }

    // "Rezolvare": the work resolved (OK), then the renewal question backed out of with
    // Escape: OK would resolve and renew, No resolve alone, so Escape does neither and the
    // work stays due; "Rezolvare" again, answered OK and No, resolves it.
    void renewalQuestionBackedOutResolvesNothing()
    {
        const WorkRow w = dueWorkChosen();
        zp::DialogScript script;
        // escape() backs out of the second question.
        script.answer(Answer::Ok).escape();
        m_form->BitBtn9->click();
        // Both questions were shown and both scripted answers used.
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.unanswered(), 0);
        // The question backed out of is one where Escape answers neither button.
        QVERIFY(script.shown().last().escapeChoosesNeither);
        // Backing out writes nothing, not even the resolution already confirmed.
        QCOMPARE(storedRows(), QList<WorkRow>{w});
        // The due row stays chosen, so the next "Rezolvare" acts on the same work.
        QCOMPARE(m_form->selectedDueRow(), 1);
        script.clear();
        script.answer(Answer::Ok).answer(Answer::No);
        m_form->BitBtn9->click();
        QCOMPARE(script.shown().size(), 2);
        // OK then No writes only the mark DA and no renewal.
        QCOMPARE(storedRows(), QList<WorkRow>{resolvedOf(w)});
    }

    void resolutionWithoutRenewal()
    {
        const WorkRow w = dueWorkChosen();
        zp::DialogScript script;
        script.answer(Answer::Ok).answer(Answer::No);
        m_form->BitBtn9->click();
        WorkRow resolved = w;
        resolved[Atribut] = QStringLiteral("DA");
        QCOMPARE(storedRows(), QList<WorkRow>{resolved});
    }

    void resolutionDeclinedOrWithoutDueRowWritesNothing()
    {
        const WorkRow w = work(QStringLiteral("Pop"), QStringLiteral("Revizie"));
        startWith({w});
        zp::DialogScript script;
        // Without a chosen due row, no question is asked at all.
        m_form->BitBtn9->click(); // no due row chosen
        QCOMPARE(script.shown().size(), 0);
        m_form->setToday(QDate(2026, 2, 1));
        m_form->BitBtn8->click();
        m_form->StringGrid1SelectCell(0, 1);
        // A No to the first question stops there and writes nothing.
        script.answer(Answer::No);
        m_form->BitBtn9->click();
        QCOMPARE(storedRows(), QList<WorkRow>{w});
    }

    // A period of 0 months is taken at entry; the work is due from its date
    // until it is resolved, and its renewal is written as for any period.
    void periodOfZeroMonths()
    {
        m_form->FormActivate();
        m_form->BitBtn1->click();
        fillEntry(work(QStringLiteral("Pop"), QStringLiteral("Verificare zilnica"), QStringLiteral("15.01.2026"),
                       QStringLiteral("0")));
        zp::DialogScript script;
        m_form->BitBtn3->click();
        // A period of 0 is taken without any message.
        QCOMPARE(script.shown().size(), 0);
        const WorkRow stored = work(QStringLiteral("Pop"), QStringLiteral("Verificare zilnica"),
                                    QStringLiteral("15.01.2026"), QStringLiteral("0"));
        QCOMPARE(storedRows(), QList<WorkRow>{stored});
        m_form->setToday(QDate(2026, 1, 14));
        // The day before its date, the due list holds only the header.
        m_form->BitBtn8->click();
        QCOMPARE(m_form->StringGrid1->rowCountTotal(), 1);
        m_form->setToday(QDate(2026, 3, 2));
        // On its date and after, the work stays due.
        m_form->BitBtn8->click();
        QCOMPARE(m_form->StringGrid1->rowCountTotal(), 2);
        m_form->StringGrid1SelectCell(0, 1);
        script.answer(Answer::Ok).answer(Answer::Ok);
        m_form->BitBtn9->click();
        WorkRow resolved = stored;
        resolved[Atribut] = QStringLiteral("DA");
        WorkRow renewed = stored;
        // The renewal is dated today plus 0 months, the day of the resolution.
        renewed[Data] = QStringLiteral("02.03.2026");
        QCOMPARE(storedRows(), (QList<WorkRow>{resolved, renewed}));
        // Modified to 0 months too.
        clickListRow(1);
        m_form->BitBtn7->click();
        // "000" is accepted and stored as "0", as the unchanged months in the expected row show.
        m_form->Edit14->setText(QStringLiteral("000"));
        m_form->Edit9->setText(QStringLiteral("Vasile"));
        m_form->BitBtn3->click();
        renewed[Raspunde] = QStringLiteral("Vasile");
        QCOMPARE(storedRows(), (QList<WorkRow>{resolved, renewed}));
    }

    // "Rezolvare" and the e-mail act on the due row highlighted, or, with none, on no
    // due row: a due row clicked, then the grid refilled by the selection box typed in
    // or by "Situatia la zi" again, forgets the row chosen; the e-mail goes to the work
    // the panel shows. The designer's next click chooses again.
    void refilledDueGridActsOnTheHighlightedRow_data()
    {
        QTest::addColumn<QString>("refill");
        QTest::newRow("selection box typed in") << "selection";
        QTest::newRow("due list again") << "due list";
    }
    void refilledDueGridActsOnTheHighlightedRow()
    {
        QFETCH(QString, refill);
        QList<WorkRow> works;
        // Three works whose names and jobs differ and whose e-mail is the name in lower case, all
        // due on 02.03.2026.
        for (const char* name : {"Ana", "Ion", "Ionel"}) {
            WorkRow w = work(QString::fromLatin1(name), QStringLiteral("Revizie ") + QString::fromLatin1(name),
                             QStringLiteral("15.01.2025"));
            w[Email] = QString::fromLatin1(name).toLower() + QStringLiteral("@example.ro");
            works << w;
        }
        showDueListOf(works);
        QCOMPARE(m_form->StringGrid1->rowCountTotal(), 4);
        // Grid row 2 is the second work; the click puts it on the panel.
        clickRow(m_form->StringGrid1, 2);
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("Ion"));
        if (refill == QLatin1String("selection")) {
            designerinput::clickAt(m_form->RadioButton1);
            designerinput::clickAt(m_form->Edit19);
            QVERIFY(designerinput::type(QStringLiteral("Ion")));
            // The selection keeps the two works whose names contain the text, so row 2 now shows
            // the third work.
            QCOMPARE(m_form->StringGrid1->cell(Nume, 2), QStringLiteral("Ionel"));
        } else {
            designerinput::clickAt(m_form->BitBtn8);
        }
        const auto question = [](const QString& job, const QString& name) {
            return QStringLiteral("Doriti sa inregistrati lucrarea %1 pentru %2 ca fiind rezolvata?").arg(job, name);
        };
        // The question is built only if the grid highlights a row; the check below then requires
        // that it highlights none.
        const int highlighted = m_form->StringGrid1->row();
        QStringList expected;
        if (highlighted >= 1)
            expected << question(m_form->StringGrid1->cell(Lucrarea, highlighted),
                                 m_form->StringGrid1->cell(Nume, highlighted));
        {
            zp::DialogScript script;
            script.answer(Answer::No);
            designerinput::clickAt(m_form->BitBtn9);
            QCOMPARE(script.texts(), expected);
        }
        // Refilling the grid, by either path, left no row highlighted, so "Rezolvare" asked
        // nothing.
        QCOMPARE(highlighted, -1);
        {
            FakeDesktop desktop;
            designerinput::clickAt(m_form->BitBtn5);
            QCOMPARE(desktop.urls.size(), 1);
            // With no due row chosen, the mail goes to the work the panel still shows, the second
            // one.
            QVERIFY2(desktop.urls[0].startsWith(QStringLiteral("mailto:ion@example.ro?")), qPrintable(desktop.urls[0]));
        }
        // Neither the declined resolution nor the mail wrote to the register.
        QCOMPARE(storedRows(), works);

        // The designer chooses the second row again: both act on it.
        clickRow(m_form->StringGrid1, 2);
        // Row 2 holds the third work after the selection and the second after the due list again;
        // both actions follow whichever it shows.
        const QString name = m_form->StringGrid1->cell(Nume, 2);
        QCOMPARE(m_form->Edit1->text(), name);
        {
            FakeDesktop desktop;
            designerinput::clickAt(m_form->BitBtn5);
            QVERIFY2(desktop.urls.value(0).startsWith(QStringLiteral("mailto:") + name.toLower() + QStringLiteral("@")),
                     qPrintable(desktop.urls.value(0)));
        }
        zp::DialogScript script;
        script.answer(Answer::No);
        designerinput::clickAt(m_form->BitBtn9);
        QCOMPARE(script.texts(), QStringList{question(QStringLiteral("Revizie ") + name, name)});
    }

    // The due grid keeps the works it was filled with when the register
    // changes under it (here a deletion shifts every later work): each row
    // shows, resolves and renews the work it showed, or says it is gone.
    void dueGridKeepsItsWorksAfterADeletion()
    {
        QList<WorkRow> works;
        QStringList names;
        // Twenty works, Client00 to Client19, all due on 01.02.2026; the e-mail uses the number
        // without padding, as client5.
        for (int i = 0; i < 20; ++i) {
            names << QStringLiteral("Client%1").arg(i, 2, 10, QLatin1Char('0'));
            WorkRow w = work(names.last(), QStringLiteral("Revizie %1").arg(i), QStringLiteral("15.01.2025"),
                             QStringLiteral("12"));
            w[Email] = QStringLiteral("client%1@example.ro").arg(i);
            works << w;
        }
        startWith(works);
        m_form->setToday(QDate(2026, 2, 1));
        m_form->BitBtn8->click();
        QCOMPARE(m_form->StringGrid1->rowCountTotal(), 21);
        // The first work is deleted through the list; every later work moves up by one in the
        // register.
        clickListRow(0);
        {
            zp::DialogScript script;
            script.answer(Answer::Ok);
            m_form->SpeedButton5->click();
        }
        QCOMPARE(storedRows(), works.mid(1));
        QStringList shown;
        for (int r = 1; r < m_form->StringGrid1->rowCountTotal(); ++r)
            shown << m_form->StringGrid1->cell(Nume, r);
        // The due grid still shows all twenty names, the deleted one included.
        QCOMPARE(shown, names);

        // Grid row 6 is the sixth work, Client05, now at register index 4.
        m_form->StringGrid1SelectCell(0, 6);
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("Client05"));
        {
            FakeDesktop desktop;
            m_form->BitBtn5->click();
            QVERIFY2(desktop.urls.value(0).startsWith(QStringLiteral("mailto:client5@example.ro?")),
                     qPrintable(desktop.urls.value(0)));
        }
        zp::DialogScript script;
        script.answer(Answer::Ok).answer(Answer::Ok);
        m_form->BitBtn9->click();
        QCOMPARE(script.texts().first(),
                 QStringLiteral("Doriti sa inregistrati lucrarea Revizie 5 pentru Client05 ca fiind rezolvata?"));
        QList<WorkRow> expected = works.mid(1);
        // The mark is set on that work at its new place.
        expected[4][Atribut] = QStringLiteral("DA");
        WorkRow renewed = works[5];
        // The renewal is dated twelve months after today, 01.02.2026, not after the work's own
        // 15.01.2025, and is appended at the end.
        renewed[Data] = QStringLiteral("01.02.2027");
        expected << renewed;
        QCOMPARE(storedRows(), expected);

        // The deleted work is refused, and nothing is written.
        m_form->StringGrid1SelectCell(0, 1);
        // Grid row 1 still shows the deleted first work and the panel fills from it; "Rezolvare"
        // then refuses it.
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("Client00"));
        script.answer(Answer::Ok).answer(Answer::Ok);
        m_form->BitBtn9->click();
        QCOMPARE(script.lastText(), RowGone::text());
        QCOMPARE(storedRows(), expected);
    }

    // A due row resolved once is done with: its work is no longer there as
    // shown, also when the renewal just written holds the same texts (a work
    // of 0 months dated today). The row clicked again, the selected-data panel
    // filled from it and an entry "Modifica" opened on it say so and write
    // nothing; "Rezolvare" says so on the OK to its first question, without
    // asking for a renewal. The next "Situatia la zi" lists the renewal, which
    // resolves.
    void resolvedDueRowNamesNoWorkAgain_data()
    {
        // Steps for designerDoes, run after the due row is clicked and before "Rezolvare".
        QTest::addColumn<QString>("before"); // after the due row is chosen, before "Rezolvare"
        // Steps after the resolution, on a due row whose work is done with.
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("asked"); // the questions of the steps after, before the message
        const QStringList none;
        const QStringList resolve{QStringLiteral("Doriti sa inregistrati lucrarea Verificare zilnica pentru Pop ca "
                                                 "fiind rezolvata?")};
        const QStringList deletion{QStringLiteral("doriti sa stergeti inregistrarea ?")};
        // Each row reaches the resolved work another way: through the due row, through the panel
        // as left, through "Modifica" opened before the resolution, or through the first-row
        // button; deletion and "Rezolvare" ask their question first.
        QTest::newRow("Rezolvare again") << "" << "rand, Rezolvare" << resolve;
        QTest::newRow("Modifica from the row") << "" << "rand, Modifica, Salveaza" << none;
        QTest::newRow("deletion from the row") << "" << "rand, stergere" << deletion;
        QTest::newRow("Modifica from the panel as it stayed") << "" << "Modifica, Salveaza" << none;
        QTest::newRow("deletion from the panel as it stayed") << "" << "stergere" << deletion;
        QTest::newRow("Modifica opened before") << "Modifica" << "Salveaza" << none;
        QTest::newRow("panel from the first-row button") << "Prima inregistrare" << "Modifica, Salveaza" << none;
        QTest::newRow("deletion after the first-row button") << "Prima inregistrare" << "stergere" << deletion;
    }
    void resolvedDueRowNamesNoWorkAgain()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, asked);
        const WorkRow w = dailyWork();
        showDueListOf({w});
        QCOMPARE(m_form->StringGrid1->rowCountTotal(), 2);
        zp::DialogScript script;
        designerDoes(QStringLiteral("rand"), script);
        QCOMPARE(m_form->selectedDueRow(), 1);
        designerDoes(before, script);
        designerDoes(QStringLiteral("Rezolvare"), script);
        const WorkRow resolved = resolvedOf(w);
        // The work is marked and the renewal appended after it equals w itself.
        QCOMPARE(storedRows(), (QList<WorkRow>{resolved, w}));
        // The two questions of "Rezolvare".
        QCOMPARE(script.shown().size(), 2);

        script.clear();
        designerDoes(after, script);
        QCOMPARE(storedRows(), (QList<WorkRow>{resolved, w}));
        // Every path ends in RowGone::text(), after any question it asks, and writes nothing.
        QCOMPARE(script.texts(), asked + QStringList{RowGone::text()});

        // The entry refused stays for the designer to close; the due list
        // asked again holds the renewal, which is a work of its own.
        script.clear();
        if (m_form->Panel6->isVisible())
            designerinput::clickAt(m_form->SpeedButton6); // "X"
        QVERIFY(!m_form->Panel6->isVisible());
        designerinput::clickAt(m_form->BitBtn8);
        QCOMPARE(m_form->StringGrid1->rowCountTotal(), 2);
        designerDoes(QStringLiteral("rand, Rezolvare"), script);
        QCOMPARE(script.shown().size(), 2);
        // Resolving the renewal appends one more: two resolved rows, then the latest renewal.
        QCOMPARE(storedRows(), (QList<WorkRow>{resolved, resolved, w}));
        m_form->close();
    }

    // Two equal works due on the same day each resolve once, each through its
    // own due row: the second row finds its work still at its place.
    void equalDueWorksResolveOnceEach()
    {
        const WorkRow w = dailyWork();
        // Two identical daily works, each due.
        showDueListOf({w, w});
        QCOMPARE(m_form->StringGrid1->rowCountTotal(), 3);
        const WorkRow resolved = resolvedOf(w);
        zp::DialogScript script;
        // After row 1 resolves the register holds resolved, w, and the renewal, so row 2's work is
        // found at index 1.
        for (int row : {1, 2}) {
            clickRow(m_form->StringGrid1, row);
            designerDoes(QStringLiteral("Rezolvare"), script);
            QVERIFY2(script.lastText().startsWith(QStringLiteral("Doriti sa prelungiti")), qPrintable(script.lastText()));
        }
        // Two resolved rows followed by two renewals.
        const QList<WorkRow> both{resolved, resolved, w, w};
        QCOMPARE(storedRows(), both);
        // Each row clicked again is refused, though equal renewals now stand in the register.
        for (int row : {1, 2}) {
            script.clear();
            clickRow(m_form->StringGrid1, row);
            QCOMPARE(m_form->selectedDueRow(), row);
            designerDoes(QStringLiteral("Rezolvare"), script);
            QCOMPARE(script.lastText(), RowGone::text());
            QCOMPARE(storedRows(), both);
        }
        m_form->close();
    }

    // Of two equal works, the one the panel shows from the list stays there
    // for it when the other is resolved through the due list.
    void panelOnTheOtherOfTwoEqualWorksKeepsIt()
    {
        const WorkRow w = dailyWork();
        showDueListOf({w, w});
        zp::DialogScript script;
        // The due row puts the first work on the panel; the next-row button moves it to the
        // second, equal work.
        designerDoes(QStringLiteral("rand, Inregistrarea urmatoare"), script);
        QCOMPARE(m_form->zebdbgrid1->currentIndex().row(), 1);
        // "Rezolvare" acts on the due row's work, the first; "Modifica" on the panel's, the
        // second.
        designerDoes(QStringLiteral("Rezolvare, Modifica, Salveaza"), script);
        WorkRow changed = w;
        changed[Raspunde] = QStringLiteral("Vasile");
        // The first work is resolved, the second changed, and the renewal appended.
        QCOMPARE(storedRows(), (QList<WorkRow>{resolvedOf(w), changed, w}));
        QVERIFY(!m_form->Panel6->isVisible());
        m_form->close();
    }

    // A due work moved up by a deletion is found by its texts and resolves;
    // clicked again it is gone, though its renewal now stands at the place
    // the row named.
    void movedDueWorkResolvesOnce()
    {
        // This work is due only a year after 02.03.2026, so the due list holds the daily work
        // alone.
        const WorkRow yearly = work(QStringLiteral("Ion"), QStringLiteral("Revizie"), QStringLiteral("02.03.2026"),
                                    QStringLiteral("12"));
        const WorkRow w = dailyWork();
        showDueListOf({yearly, w});
        QCOMPARE(m_form->StringGrid1->rowCountTotal(), 2);
        QCOMPARE(m_form->StringGrid1->cell(Nume, 1), QStringLiteral("Pop"));
        zp::DialogScript script;
        clickRow(m_form->zebdbgrid1, 0);
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("Ion"));
        // Deleting the first work moves the daily work from index 1 to 0.
        designerDoes(QStringLiteral("stergere"), script);
        QCOMPARE(storedRows(), QList<WorkRow>{w});
        designerDoes(QStringLiteral("rand"), script);
        QCOMPARE(m_form->Edit1->text(), QStringLiteral("Pop"));
        // The due row finds its work by its texts at the new place and resolves it.
        designerDoes(QStringLiteral("Rezolvare"), script);
        const WorkRow resolved = resolvedOf(w);
        QCOMPARE(storedRows(), (QList<WorkRow>{resolved, w}));
        script.clear();
        designerDoes(QStringLiteral("rand, Rezolvare"), script);
        // Refused although index 1 again holds the same texts.
        QCOMPARE(script.lastText(), RowGone::text());
        QCOMPARE(storedRows(), (QList<WorkRow>{resolved, w}));
        m_form->close();
    }

    // The selection's grid likewise keeps the works it listed when another
    // copy of the program changes the register and the window is activated.
    void selectionGridKeepsItsWorksAfterAChangeElsewhere()
    {
        const WorkRow a = work(QStringLiteral("Popescu"), QStringLiteral("Revizie"));
        const WorkRow b = work(QStringLiteral("Ionescu"), QStringLiteral("Revizie cos"));
        const WorkRow c = work(QStringLiteral("Vasilescu"), QStringLiteral("Revizie arzator"));
        startWith({a, b, c});
        // RadioButton5 selects by job; all three match "Revizie".
        m_form->RadioButton5->click();
        m_form->Edit19->setText(QStringLiteral("Revizie"));
        {
            auto table = TableFile::open(folder(), QStringLiteral("tabel.kvr"));
            // The first work is deleted and the second, now at index 0, renamed.
            table->deleteRow(0);
            table->setValue(0, Nume, QStringLiteral("Ionescu Ion"));
            table->save();
        }
        m_form->FormActivate();
        // After the activation the grid still lists the three works as it found them.
        QCOMPARE(m_form->StringGrid1->rowCountTotal(), 4);
        QCOMPARE(m_form->StringGrid1->cell(Nume, 1), QStringLiteral("Popescu"));
        QCOMPARE(m_form->StringGrid1->cell(Nume, 2), QStringLiteral("Ionescu"));
        QCOMPARE(m_form->StringGrid1->cell(Nume, 3), QStringLiteral("Vasilescu"));
        // The third row names its work, now the register's second.
        m_form->StringGrid1SelectCell(0, 3);
        zp::DialogScript script;
        // OK then No: the third work resolves without renewal.
        script.answer(Answer::Ok).answer(Answer::No);
        m_form->BitBtn9->click();
        WorkRow changed = b;
        changed[Nume] = QStringLiteral("Ionescu Ion");
        WorkRow resolved = c;
        resolved[Atribut] = QStringLiteral("DA");
        // The third work, now at index 1, is marked; the renamed work is kept as changed.
        QCOMPARE(storedRows(), (QList<WorkRow>{changed, resolved}));
        // The second row's work was changed: it is no longer there as shown.
        m_form->StringGrid1SelectCell(0, 2);
        script.answer(Answer::Ok).answer(Answer::No);
        m_form->BitBtn9->click();
        // The second row's work was renamed, so it is refused.
        QCOMPARE(script.lastText(), RowGone::text());
        QCOMPARE(storedRows(), (QList<WorkRow>{changed, resolved}));
    }

    void mailOfTheDueRow()
    {
        // A job with the URL characters &, ?, #, % and +, and an address with '+'.
        WorkRow w = work(QStringLiteral("Pop"), QStringLiteral("Revizie & test? #1 100% +apa"), QStringLiteral("15.01.2025"));
        w[Email] = QStringLiteral("ion+centrala@example.ro");
        startWith({w});
        m_form->setToday(QDate(2026, 2, 1));
        m_form->BitBtn8->click();
        m_form->StringGrid1SelectCell(0, 1);
        FakeDesktop desktop;
        zp::DialogScript script;
        m_form->BitBtn5->click();
        // Each of those characters is percent-encoded, the address's '+' as %2B.
        QCOMPARE(desktop.urls,
                 QStringList{"mailto:ion%2Bcentrala@example.ro?subject=Zantrel%20Comunicator%20"
                             "&body=Va%20anuntam%20ca%20lucrarea%20Revizie%20%26%20test%3F%20%231%20100%25%20%2Bapa"
                             "%20realizata%20pe%20data%20de%2015.01.2025%20trebuie%20reactualizata%21%20"});
        QCOMPARE(script.shown().size(), 0); // nothing is claimed; the mail program shows the message
    }

    void mailOfThePanelWithLineBreaksAndDiacritics()
    {
        startWith({work(QStringLiteral("Pop"), QStringLiteral("x"))});
        clickListRow(0);
        // The mail takes the job as Memo1 shows it now, edited after the click in the list; its
        // line break becomes %0D%0A.
        m_form->Memo1->setPlainText(QStringLiteral("Verificare ăî\nșț"));
        FakeDesktop desktop;
        m_form->BitBtn5->click();
        QCOMPARE(desktop.urls.size(), 1);
        QVERIFY2(desktop.urls[0].contains(QStringLiteral("lucrarea%20Verificare%20%C4%83%C3%AE%0D%0A%C8%99%C8%9B%20realizata")),
                 qPrintable(desktop.urls[0]));
        QVERIFY(desktop.urls[0].startsWith(QStringLiteral("mailto:client@example.ro?subject=")));
    }

    void mailFailureIsReported_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("no mail program") << 3;
        QTest::newRow("cancelled") << 4;
        // -1 is the code the launcher reports when its helper cannot start
        // (desktopLauncherWithoutHelper).
        QTest::newRow("helper missing") << -1;
    }
    void mailFailureIsReported()
    {
        QFETCH(int, code);
        startWith({work(QStringLiteral("Pop"), QStringLiteral("x"))});
        clickListRow(0);
        FakeDesktop desktop(code);
        zp::DialogScript script;
        m_form->BitBtn5->click();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown()[0].kind, zp::MessageKind::Error);
        // One error message, starting with the failure code in parentheses.
        QVERIFY(script.lastText().startsWith(QStringLiteral("Eroare la transmiterea de mail (%1).").arg(code)));
    }

    void mailAddressIsCheckedFirst_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << "";
        // Addresses isValidEmailAddress refuses: the window warns and hands no link over.
        QTest::newRow("two recipients") << "a@example.ro, b@example.ro";
        QTest::newRow("smuggled copy") << "a@example.ro?cc=b@example.ro";
    }
    void mailAddressIsCheckedFirst()
    {
        QFETCH(QString, address);
        WorkRow w = work(QStringLiteral("Pop"), QStringLiteral("x"));
        w[Email] = address;
        startWith({w});
        clickListRow(0);
        FakeDesktop desktop;
        zp::DialogScript script;
        m_form->BitBtn5->click();
        QVERIFY(desktop.urls.isEmpty());
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown()[0].kind, zp::MessageKind::Warning);
    }

    void phoneCall()
    {
        WorkRow w = work(QStringLiteral("Pop Ion"), QStringLiteral("x"));
        // The number as stored, with blanks, parentheses and a hyphen.
        w[Telefon] = QStringLiteral("+40 (722) 123-456");
        startWith({w});
        clickListRow(0);
        // The handler is called directly, so the phone window opens without a click.
        m_form->BitBtn4Click();
        TfrmDial* dial = m_form->frmDial();
        dial->FormActivate();
        QCOMPARE(dial->windowTitle(), QStringLiteral("Korvalent Phone Center"));
        QCOMPARE(dial->edName->text(), QStringLiteral("Pop Ion"));
        QCOMPARE(dial->edAddress->text(), w[Adresa]);
        QCOMPARE(dial->edTelBroj->text(), w[Telefon]);
        FakeDesktop desktop;
        // The first call uses the panel's number, cleaned to +40722123456; the second the service
        // code, '#' as %23.
        dial->btnNazovi->click();
        dial->edTelBroj->setText(QStringLiteral("*100#"));
        dial->btnNazovi->click();
        QCOMPARE(desktop.urls, (QStringList{"tel:+40722123456", "tel:*100%23"}));
        // BitBtn2 closes the phone window.
        dial->BitBtn2->click();
        QVERIFY(!dial->isVisible());
    }

    // Escape leaves the phone window open with the number typed; "Inapoi" closes it.
    void escapeLeavesThePhoneWindowOpen()
    {
        startWith({work(QStringLiteral("Pop Ion"), QStringLiteral("x"))});
        clickListRow(0);
        m_form->show();
        m_form->BitBtn4->click();
        TfrmDial* dial = m_form->frmDial();
        // Keystrokes go to the active window, so the phone window is made active before typing.
        QApplication::setActiveWindow(dial);
        QVERIFY(QTest::qWaitForWindowActive(dial));
        designerinput::clickAt(dial->edTelBroj);
        QVERIFY(designerinput::typeOver(QStringLiteral("0232123456")));
        QVERIFY(designerinput::pressKey(Qt::Key_Escape));
        QVERIFY(dial->isVisible());
        QCOMPARE(dial->edTelBroj->text(), QStringLiteral("0232123456"));
        designerinput::clickAt(dial->BitBtn2);
        QVERIFY(!dial->isVisible());
        QVERIFY(m_form->isVisible());
    }

    void phoneCallChecksAndFailures()
    {
        startWith({work(QStringLiteral("Pop"), QStringLiteral("x"))});
        TfrmDial* dial = m_form->frmDial();
        {
            FakeDesktop desktop;
            zp::DialogScript script;
            // A number with '&' and '?' is refused with a warning and no link.
            dial->edTelBroj->setText(QStringLiteral("0722 123 456 & 0232?"));
            dial->btnNazovi->click();
            QVERIFY(desktop.urls.isEmpty());
            QCOMPARE(script.shown()[0].kind, zp::MessageKind::Warning);
        }
        // Exit code 3: the link is handed over, then the failure is told with its code.
        FakeDesktop desktop(3);
        zp::DialogScript script;
        dial->edTelBroj->setText(QStringLiteral("0232123456"));
        dial->btnNazovi->click();
        QCOMPARE(desktop.urls, QStringList{"tel:0232123456"});
        QVERIFY(script.lastText().startsWith(QStringLiteral("Eroare la apelarea numarului (3).")));
    }

    void modemConfigurationNamesThePhoneProgram()
    {
        TfrmDial* dial = m_form->frmDial();
        zp::DialogScript script;
        // The query is replaced for two clicks: one answering a desktop entry name, one answering
        // nothing.
        setPhoneHandlerQuery([] { return QStringLiteral("org.example.Phone.desktop"); });
        dial->Button1->click();
        setPhoneHandlerQuery([] { return QString(); });
        dial->Button1->click();
        // Cleared before the checks, so a failing check cannot leave it replaced for later tests.
        setPhoneHandlerQuery({});
        QCOMPARE(script.shown().size(), 2);
        QVERIFY(script.shown()[0].text.endsWith(QStringLiteral("org.example.Phone.desktop")));
        QVERIFY(script.shown()[1].text.contains(QStringLiteral("niciun program")));
    }
};

// QTEST_MAIN with a full application object, since these tests show windows and send keys.
QTEST_MAIN(TestMfprincipal)
#include "test_mfprincipal.moc"
