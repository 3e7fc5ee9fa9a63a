// Zantrel_Plenora as it ships, under bad input: every form its menu reaches, every number box
// given a word, separators alone, a negative value and nothing, and every button that reads
// the box pressed. Each message names its box, a refused input stores nothing, no negative
// size is stored and no report prints a refused text.
#include "../programfixture.h"
#include "core/menuwiring.h"
#include "plenora/programforms.h"

#include <QElapsedTimer>
#include <QTest>

using namespace zp::core;
using programfixture::State;

class TestBadInput : public QObject {
    Q_OBJECT
    Tmfdesign *main = nullptr;
    int faultCount = 0;
    int pressCount = 0;

private slots:
    void initTestCase() { zp::plenora::registerProgramForms(); }
    void cleanup() { programfixture::closeMainWindow(main); }
    void cleanupTestCase() { qInfo("%d presses, %d faults", pressCount, faultCount); }

    void everyNumberBoxRefusesBadInput_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("entry");
        QSet<QString> targets;
        for (const MenuItem &item : programfixture::openingEntries()) {
            const QString target = effectiveItem(item).target;
            // The plan tools are the main window's own; each form is swept once, from the
            // first entry that reaches it.
            if (target.startsWith(QLatin1String("plan.")) || targets.contains(target))
                continue;
            targets.insert(target);
            QTest::newRow(qPrintable(target)) << programfixture::firstEnablingState(item) << item.name;
        }
        // The floor-heating form opens from the room list once "Pardoseli Revurov" is chosen:
        // its zone grid holds the number cells.
        QTest::newRow("mfcalculpardoseli") << State::Detailed << QStringLiteral("PardoseliRevurov1");
    }
    void everyNumberBoxRefusesBadInput()
    {
        QFETCH(State, state);
        QFETCH(QString, entry);
        const QString target = QString::fromLatin1(QTest::currentDataTag());
        const QString project = programfixture::makeProject(state);
        main = programfixture::openMainWindow();
        bool found = false;
        const QStringList faults = programfixture::sweepShownForm(
            [&] {
                programfixture::activate(main, entry);
                if (target == QLatin1String("mfcalculpardoseli")) {
                    zp::DialogScript pick;
                    pick.answer(zp::Answer::Ok); // "Ati selectionat camera Birou! De acord?"
                    main->StringGrid3->setRowCountTotal(2);
                    main->StringGrid3->setCell(0, 1, programfixture::kRoom);
                    emit main->StringGrid3->selectCell(0, 1);
                }
            },
            main, target, project, &found, &pressCount);
        if (target == QLatin1String("mfcalculpardoseli"))
            QVERIFY2(found, "the floor-heating form was not shown");
        faultCount += faults.size();
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults:\n").arg(faults.size()) + faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
