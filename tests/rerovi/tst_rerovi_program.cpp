// rerovi as it ships: linked through the program's own library and wired by its own
// registration, the start window's buttons and the shared forms reach their windows.
#include "../programfixture.h"
#include "core/accesscodes.h"
#include "core/coretables.h"
#include "core/menuwiring.h"
#include "rerovi/mfinitializare.h"
#include "rerovi/programforms.h"
#include "rerovi/startup.h"

#include <QAbstractButton>
#include <QTest>

using namespace zp::core;
using programfixture::Outcome;

class TestReroviProgram : public QObject {
    Q_OBJECT

    // The client's quick project: one room with its additions row; returns its folder.
    static QString quickProject()
    {
        freshInstallation();
        const QString project = QDir(registerFolder()).filePath(QStringLiteral("PopIon"));
        QDir().mkpath(project);
        programfixture::writeRows(project, QString::fromLatin1(zp::thermal::kAdditionsTable),
                                  {programfixture::additionsRow()}, zp::thermal::additionsFields());
        ctx().projectFolder = project;
        ctx().clientName = QStringLiteral("Pop Ion");
        return project;
    }

    // The register with one client, at the first start of the program (no codes).
    static void freshInstallation()
    {
        zp::FormRegistry::destroyAll();
        resetContext();
        QDir(zp::desktop::programFolder(zp::desktop::Program::Rerovi)).removeRecursively();
        rerovi::prepareProgram();
        auto t = zp::table::TableFile::openOrCreate(registerFolder(), QStringLiteral("proiecte.dbf"), registerLayout().fields);
        const int r = t->appendRow();
        t->setValue(r, reg::Numele, QStringLiteral("Pop"));
        t->setValue(r, reg::Prenumele, QStringLiteral("Ion"));
        t->setValue(r, reg::Rezolvat, QStringLiteral("NU"));
        t->save();
    }

private slots:
    void initTestCase() { rerovi::registerProgramForms(); }
    void cleanup()
    {
        zp::FormRegistry::destroyAll();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
    }

    void everyTargetOpenedByItsFormsHasAnOpener()
    {
        QStringList dynamicCalls;
        // The main window of the design program is not part of rerovi.
        const QStringList targets = programfixture::targetsOpenedByForms(
            {QStringLiteral("rerovi"), QStringLiteral("thermal"), QStringLiteral("core")}, &dynamicCalls,
            {QStringLiteral("core/mfdesign.cpp")});
        QVERIFY(targets.contains(QStringLiteral("mfrapid")));
        QStringList missing;
        for (const QString &t : targets)
            if (!hasOpener(t))
                missing << t;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 targets have no opener: %2")
                                                   .arg(missing.size())
                                                   .arg(missing.join(QStringLiteral(", ")))));
        QCOMPARE(dynamicCalls, QStringList{QStringLiteral("thermal/mfprincipal.cpp:target")});
    }

    void startWindowButtonsReachTheirWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window"); // object name of the window, or "report"
        QTest::addColumn<QList<zp::Answer>>("answers");
        QTest::newRow("Proiectare rapida") << "SpeedButton2" << "mfrapid" << QList<zp::Answer>{zp::Answer::Yes};
        QTest::newRow("Gestiune Proiecte") << "SpeedButton3" << "mfgestiune" << QList<zp::Answer>{};
        QTest::newRow("Initializare acces") << "BitBtn1" << "mfacces" << QList<zp::Answer>{};
        QTest::newRow("Transformari") << "SpeedButton5" << "mftransformari" << QList<zp::Answer>{};
        QTest::newRow("Rapoarte") << "BitBtn3" << "report" << QList<zp::Answer>{};
    }
    void startWindowButtonsReachTheirWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QList<zp::Answer>, answers);
        freshInstallation();
        rerovi::Tmfinitializare *start = rerovi::createStartWindow();
        start->showModeless();
        start->FormActivate();
        // No program password at installation: an empty entry opens the register.
        start->MaskEdit1->clear();
        start->BitBtn2Click();
        auto *b = start->findChild<QAbstractButton *>(button);
        QVERIFY(b);
        QVERIFY(b->isVisibleTo(start) && b->isEnabled());
        const Outcome out = programfixture::observe([&] { b->click(); }, start, answers);
        const bool shown = window == QLatin1String("report") ? !out.previews.isEmpty() : out.shows(window);
        QVERIFY2(shown, qPrintable(QStringLiteral("windows [%1], reports [%2], messages [%3]")
                                       .arg(out.windows.join(QLatin1Char(',')), out.previews.join(QLatin1Char(',')),
                                            out.messages.join(QStringLiteral(" | ")))));
        start->close();
    }

    // The shared forms the quick design goes through, each opened as the forms open it.
    void sharedFormsOpen_data()
    {
        QTest::addColumn<QString>("target");
        for (const char *t : {"mfrapid", "mfacm", "mfacmpersoane", "mfconsum", "mfaccesorii", "mftransformari"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void sharedFormsOpen()
    {
        QFETCH(QString, target);
        quickProject();
        const Outcome out = programfixture::observe(
            [&] {
                OpenRequest rq;
                QVERIFY(openTarget(target, rq));
            },
            nullptr);
        QVERIFY2(out.shows(target), qPrintable(QStringLiteral("windows [%1], messages [%2]")
                                                  .arg(out.windows.join(QLatin1Char(',')),
                                                       out.messages.join(QStringLiteral(" | ")))));
    }

    // Every form of the program under bad input in its number boxes (see programfixture's
    // FormSweep): each message names its box, a refused input stores nothing, no negative size
    // is stored and no report prints a refused text.
    void everyNumberBoxRefusesBadInput_data()
    {
        QTest::addColumn<QString>("target");
        for (const QString &t : registeredTargets())
            QTest::newRow(qPrintable(t)) << t;
    }
    void everyNumberBoxRefusesBadInput()
    {
        QFETCH(QString, target);
        const QString project = quickProject();
        ctx().quickForDwellings = 1;
        // The reduced edition's design starts at the quick sizing, which stays open while the
        // designer goes on to the forms it leads to: the boxes whose values they take over
        // are on the screen.
        QWidget *quick = nullptr;
        if (target != QLatin1String("mfrapid")) {
            zp::DialogScript activation;
            OpenRequest rq;
            QVERIFY(openTarget(QStringLiteral("mfrapid"), rq));
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == QLatin1String("mfrapid"))
                    quick = w;
            QVERIFY(quick);
        }
        const QStringList faults = programfixture::sweepShownForm(
            [&] {
                OpenRequest rq;
                openTarget(target, rq);
            },
            quick, target, project);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults:\n").arg(faults.size()) + faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestReroviProgram)
#include "tst_rerovi_program.moc"
