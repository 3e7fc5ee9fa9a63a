// Zantrel_Plenora as it ships: linked through the program's own library list and wired by its
// own registration function, every menu entry and quick-access button reaches its form.
#include "../programfixture.h"
#include "core/menuwiring.h"
#include "plenora/programforms.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"

#include <QTest>

using namespace zp::core;
using programfixture::Outcome;
using programfixture::State;
using programfixture::enabledByProjectState;

namespace {

// The folders whose forms make up the program.
const QStringList kProgramFolders = {QStringLiteral("core"),    QStringLiteral("thermal"),
                                     QStringLiteral("cooling"), QStringLiteral("heating"),
                                     QStringLiteral("radiant_floor"), QStringLiteral("sanitary")};

// Entries that, on the fixture project, stop with a message before their form: the message
// their handler gives for that project.
const QHash<QString, QString> &expectedMessages()
{
    static const QHash<QString, QString> m = {};
    return m;
}

// rezultat.dbf: flows of the heating and hot-water pumps (m3/h), the closed and open vessels,
// the boiler (l), the heat for heating and hot water (kW), the flows of five more columns.
const QStringList kLongResults = {
    QStringLiteral("0,0303416267942584"), QStringLiteral("0,0121366507177033"), QStringLiteral("35,7142857142857"),
    QStringLiteral("21,4285714285714"),   QStringLiteral("150"),                QStringLiteral("4,079"),
    QStringLiteral("1,21428571428571"),   QStringLiteral("0"),                  QStringLiteral("0"),
    QStringLiteral("0"),                  QStringLiteral("0"),                  QStringLiteral("0")};

} // namespace

class TestProgram : public QObject {
    Q_OBJECT
    Tmfdesign *main = nullptr;

private slots:
    void initTestCase()
    {
        zp::plenora::registerProgramForms();
        // A laptop's screen: every form opens inside it.
        zp::setAvailableAreaForTests(QRect(0, 0, 1280, 800));
    }
    void cleanupTestCase() { zp::setAvailableAreaForTests({}); }
    void cleanup()
    {
        programfixture::closeMainWindow(main);
        zp::setAvailableAreaForTests(QRect(0, 0, 1280, 800));
    }

    void everyMenuTargetHasAnOpener()
    {
        // The main window wires its own entries (the register, the plan tools) when it is
        // built, right after the program's registration.
        programfixture::makeProject(State::Detailed);
        main = programfixture::openMainWindow();
        QStringList missing;
        int targets = 0;
        for (const MenuItem &item : programfixture::openingEntries()) {
            const QString target = effectiveItem(item).target;
            ++targets;
            if (!hasOpener(target))
                missing << QStringLiteral("%1 (%2)").arg(target, item.name);
        }
        QVERIFY(targets > 100);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 of %2 menu entries reach no form: %3")
                                                   .arg(missing.size())
                                                   .arg(targets)
                                                   .arg(missing.join(QStringLiteral(", ")))));
    }

    void everyTargetOpenedByAFormHasAnOpener()
    {
        QStringList dynamicCalls;
        const QStringList targets = programfixture::targetsOpenedByForms(kProgramFolders, &dynamicCalls);
        QVERIFY(targets.size() > 20);
        QStringList missing;
        for (const QString &t : targets)
            if (!hasOpener(t))
                missing << t;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 targets opened by forms have no opener: %2")
                                                   .arg(missing.size())
                                                   .arg(missing.join(QStringLiteral(", ")))));
        // Calls with a computed target are covered by the tables read above; a new one must
        // be added there.
        const QStringList known = {QStringLiteral("core/mfdesign.cpp:m.target"),
                                   QStringLiteral("heating/boilerroom.cpp:t.form"),
                                   QStringLiteral("thermal/mfprincipal.cpp:target")};
        QCOMPARE(dynamicCalls, known);
    }

    void entriesEnabledByProjectState_data()
    {
        QTest::addColumn<State>("state");
        QTest::newRow("detailed project, hot water by persons") << State::Detailed;
        QTest::newRow("detailed project, hot water by draw points") << State::DrawPoints;
        QTest::newRow("quick project") << State::Quick;
    }
    void entriesEnabledByProjectState()
    {
        QFETCH(State, state);
        programfixture::makeProject(state);
        main = programfixture::openMainWindow();
        QStringList wrong;
        for (const MenuItem &item : programfixture::openingEntries()) {
            const bool expected = enabledByProjectState(item, state);
            if (programfixture::reachable(main, item) != expected)
                wrong << QStringLiteral("%1 %2").arg(item.name, expected ? QStringLiteral("disabled") : QStringLiteral("enabled"));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }

    void everyEntryReachesItsForm_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QString>("target");
        for (const MenuItem &item : programfixture::openingEntries()) {
            // The plan tools are the main window's own handlers, tried by the plan editor's tests.
            if (effectiveItem(item).target.startsWith(QLatin1String("plan.")))
                continue;
            // Each entry is tried on the first project state where the activation enables it.
            const State state = programfixture::firstEnablingState(item);
            QVERIFY2(enabledByProjectState(item, state), qPrintable(item.name));
            QTest::newRow(qPrintable(item.name)) << state << effectiveItem(item).target;
        }
    }
    void everyEntryReachesItsForm()
    {
        QFETCH(State, state);
        QFETCH(QString, target);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        const QString project = programfixture::makeProject(state);
        // Heating totals as the accessories store them, with numbers longer than their boxes.
        zp::thermal::writeResultRow(project, kLongResults);
        main = programfixture::openMainWindow();
        QVERIFY(programfixture::reachable(main, *findMenuItem(name)));
        const Outcome out = programfixture::trigger(main, name, {}, true, true, true, true);
        const QString expected = expectedMessages().value(name);
        if (!expected.isEmpty()) {
            QVERIFY2(out.windows.isEmpty() && out.previews.isEmpty(), qPrintable(out.windows.join(QLatin1Char(','))));
            QCOMPARE(out.messages.value(0), expected);
            return;
        }
        QVERIFY2(out.offScreen.isEmpty(), qPrintable(out.offScreen.join(QStringLiteral(", "))));
        // Activated a second time (the forms set their texts again), every number box
        // still shows the start of its number.
        QVERIFY2(out.notAtStart.isEmpty(), qPrintable(out.notAtStart.join(QStringLiteral(", "))));
        // What the designer types into an editable list stays as typed.
        QVERIFY2(out.typingLost.isEmpty(), qPrintable(out.typingLost.join(QStringLiteral(", "))));
        // Escape, after that typing, closes no window and stores nothing.
        QVERIFY2(out.escapeFaults.isEmpty(), qPrintable(out.escapeFaults.join(QStringLiteral(", "))));
        // Enter in a box, a list or a grid clicks no button and stores nothing; on a focused
        // button it clicks that button.
        QVERIFY2(out.enterFaults.isEmpty(), qPrintable(out.enterFaults.join(QStringLiteral("\n"))));
        QVERIFY2(out.shows(target) || !out.previews.isEmpty(),
                 qPrintable(QStringLiteral("%1 showed windows [%2], reports [%3], messages [%4]")
                                .arg(target, out.windows.join(QLatin1Char(',')), out.previews.join(QLatin1Char(',')),
                                     out.messages.join(QStringLiteral(" | ")))));
    }

    void theRoomFormOpensInsideALaptopScreen_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("whole form, as the password form opens it") << QString();
        QTest::newRow("Perete Exterior") << QStringLiteral("PereteExterior1");
        QTest::newRow("Pardoseala") << QStringLiteral("Pardoseala1");
    }
    void theRoomFormOpensInsideALaptopScreen()
    {
        // The 1280 × 800 screen less its top panel: the room form grows to its parts once
        // shown, and stays inside.
        QFETCH(QString, entry);
        const QString project = programfixture::makeProject(State::Detailed);
        if (entry.isEmpty()) // a project just started: the building data, the element and its buttons show
            QFile::remove(QDir(project).filePath(QString::fromLatin1(zp::thermal::kBuildingTable)));
        main = programfixture::openMainWindow();
        zp::setAvailableAreaForTests(QRect(0, 27, 1280, 773));
        const Outcome out = entry.isEmpty() ? programfixture::observe(
                                                  [] {
                                                      OpenRequest rq;
                                                      openTarget(QStringLiteral("mfprincipal"), rq);
                                                  },
                                                  main)
                                            : programfixture::trigger(main, entry);
        zp::setAvailableAreaForTests(QRect(0, 0, 1280, 800));
        QVERIFY2(out.shows(QStringLiteral("mfprincipal")), qPrintable(out.windows.join(QLatin1Char(','))));
        QVERIFY2(out.offScreen.isEmpty(), qPrintable(out.offScreen.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
