// Zantrel_Plenora as it ships, under bad input: every form its menu reaches, every number box
// given a word, separators alone, a negative value and nothing, and every button that reads
// the box pressed. Each message names its box, a refused input stores nothing, no negative
// size is stored and no report prints a refused text.
#include "../programfixture.h"
#include "core/menuwiring.h"
#include "plenora/programforms.h"

#include <QElapsedTimer>
#include <QtTest>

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
    }
    void everyNumberBoxRefusesBadInput()
    {
        QFETCH(State, state);
        QFETCH(QString, entry);
        const QString target = QString::fromLatin1(QTest::currentDataTag());
        const QString project = programfixture::makeProject(state);
        main = programfixture::openMainWindow();
        bool found = false;
        const QStringList faults = programfixture::sweepShownForm([&] { programfixture::activate(main, entry); }, main,
                                                                  target, project, &found, &pressCount);
        faultCount += faults.size();
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults:\n").arg(faults.size()) + faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
