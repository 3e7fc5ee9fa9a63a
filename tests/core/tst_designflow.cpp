// The design-flow checklist: the step rows of a detailed project beside its log, the
// quick project's title row, the hint of a selected row.
#include "core/context.h"
#include "core/coretables.h"
#include "core/mfdesign.h"
#include "core/mffluxdeproiectare.h"
#include "core/menuwiring.h"
#include "coretest.h"
#include "core/openers.h"
#include "platform/forms/stringgrid.h"

#include <QListWidget>
#include <QTest>

using namespace zp::core;

// The fixture owns the program folder and the main window; these references only alias them.
class TestDesignFlow : public QObject {
    Q_OBJECT
    coretest::MainWindowCase fixture;
    QString &program = fixture.program;
    Tmfdesign *&main = fixture.main;

    // Creates the project folder for client Alfa Beta under the program folder and creates its
    // tables. It then sets the context as a chosen project, detailed when quick is 0, and returns
    // the folder.
    QString startProject(int quick) {
        const QString folder = projectFolderFor(program, QStringLiteral("Alfa"), QStringLiteral("Beta"));
        createProjectTables(folder);
        ctx().projectSelected = 1;
        ctx().projectFolder = folder;
        ctx().designFolder = folder;
        ctx().quickProjectMode = quick;
        return folder;
    }

private slots:
    void initTestCase() { zp::core::registerForms(); }
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void detailedProjectShowsStepsAndLog() {
        const QString folder = startProject(0);
        // The step log is opened on the project so that logStep writes both steps into it.
        main->Table6.open(folder);
        main->logStep(QStringLiteral("Zone climatice"));
        main->logStep(QStringLiteral("Pereti"));
        main->Table6.close(); // as the menu entry does before showing the window
        Tmffluxdeproiectare *f = mffluxdeproiectare();
        f->FormActivate();
        // Row 0 is the title row and rows 1 to 38 are the steps, so there are 39 rows in all.
        QCOMPARE(f->StringGrid1->rowCountTotal(), 39);
        QCOMPARE(f->StringGrid1->cell(0, 0), QStringLiteral("Pasul"));
        QCOMPARE(f->StringGrid1->cell(1, 0), QStringLiteral("Pasul executat in fluxul de proiectare"));
        // Rows are not step numbers: row 7 holds step 5, and row 22 holds step 20.
        QCOMPARE(f->StringGrid1->cell(0, 7), QStringLiteral("Pasul 5"));
        QCOMPARE(f->StringGrid1->cell(1, 38), QStringLiteral("Raportul final - al caloriferelor in camere"));
        QVERIFY(f->StringGrid1->columnWidth(0) >= 50);
        QCOMPARE(f->StringGrid1->columnWidth(1), 850);
        // The log list shows the two logged steps in the order they were logged.
        QCOMPARE(f->zebdbgrid1->count(), 2);
        QCOMPARE(f->zebdbgrid1->item(1)->text(), QStringLiteral("Pereti"));
    }

    void quickProjectShowsOnlyTheTitleRow() {
        startProject(0);
        Tmffluxdeproiectare *f = mffluxdeproiectare();
        f->FormActivate(); // an earlier detailed project filled the rows
        ctx().quickProjectMode = 1;
        // Activating again in quick mode cuts the grid back to its title row and empties the log
        // list.
        f->FormActivate();
        QCOMPARE(f->StringGrid1->rowCountTotal(), 1);
        QCOMPARE(f->zebdbgrid1->count(), 0);
    }

    void hint_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("hint");
        QTest::newRow("22") << 22 << "Pasul 20 Adaos de compensare a suprafetelor reci AC";
        // The hints are compared exactly, including the leading blank in row 28's hint.
        QTest::newRow("28") << 28 << " Dimensionarea retelei - Inelare";
    }
    void hint() {
        QFETCH(int, row);
        QFETCH(QString, hint);
        startProject(0);
        Tmffluxdeproiectare *f = mffluxdeproiectare();
        f->FormActivate();
        // The tooltip follows the current row, here selected in the text column.
        f->StringGrid1->setCurrentCell(1, row);
        QCOMPARE(f->StringGrid1->toolTip(), hint);
    }

    void menuEntryOpensIt() {
        startProject(0);
        // The menu entry is run with a client set and a project chosen, and it must show the
        // checklist window.
        main->setClient(QStringLiteral("Alfa Beta"));
        QVERIFY(main->runEntry(QStringLiteral("Fluxuldeproiectare1")));
        QVERIFY(mffluxdeproiectare()->isVisible());
        mffluxdeproiectare()->close();
    }
};

QTEST_MAIN(TestDesignFlow)
#include "tst_designflow.moc"
