// rerovi as it ships: linked through the program's own library and wired by its own
// registration, the start window's buttons and the shared forms reach their windows.
#include "../programfixture.h"
#include "core/accesscodes.h"
#include "core/coretables.h"
#include "core/menuwiring.h"
#include "rerovi/mfinitializare.h"
#include "rerovi/programforms.h"
#include "rerovi/startup.h"
#include "thermal/accessories.h"
#include "thermal/mfacm.h"
#include "thermal/mfconsum.h"
#include "thermal/mfrapid.h"
#include "tests/designerinput.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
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

    // The start window of a fresh installation, shown and opened with the password.
    static rerovi::Tmfinitializare *openedStartWindow()
    {
        freshInstallation();
        rerovi::Tmfinitializare *start = rerovi::createStartWindow();
        start->showModeless();
        start->FormActivate();
        // No program password at installation: an empty entry opens the register.
        start->MaskEdit1->clear();
        start->BitBtn2Click();
        return start;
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
        QTest::newRow("Proiectare rapida") << "SpeedButton2" << "mfrapid" << QList<zp::Answer>{};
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
        rerovi::Tmfinitializare *start = openedStartWindow();
        auto *b = start->findChild<QAbstractButton *>(button);
        QVERIFY(b);
        QVERIFY(b->isVisibleTo(start) && b->isEnabled());
        const Outcome out = programfixture::observe([&] { b->click(); }, start, answers, false, true, true, true);
        const bool shown = window == QLatin1String("report") ? !out.previews.isEmpty() : out.shows(window);
        QVERIFY2(shown, qPrintable(QStringLiteral("windows [%1], reports [%2], messages [%3]")
                                       .arg(out.windows.join(QLatin1Char(',')), out.previews.join(QLatin1Char(',')),
                                            out.messages.join(QStringLiteral(" | ")))));
        // What the designer types into an editable list stays as typed.
        QVERIFY2(out.typingLost.isEmpty(), qPrintable(out.typingLost.join(QStringLiteral(", "))));
        // Escape, after that typing, closes no window and stores nothing.
        QVERIFY2(out.escapeFaults.isEmpty(), qPrintable(out.escapeFaults.join(QStringLiteral(", "))));
        // Enter in a box, a list or a grid clicks no button and stores nothing; on a focused
        // button it clicks that button.
        QVERIFY2(out.enterFaults.isEmpty(), qPrintable(out.enterFaults.join(QStringLiteral("\n"))));
        start->close();
    }

    // The start window likewise, its password box apart (Enter there is its confirmation).
    void enterInTheStartWindowClicksOnlyTheFocusedButton()
    {
        rerovi::Tmfinitializare *start = openedStartWindow();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != start && w->isVisible())
                w->close();
        QApplication::setActiveWindow(start);
        zp::DialogScript script;
        const QStringList faults = entersweep::enterFaults(start, zp::desktop::dataRoot());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        start->close();
    }

    // Once a kind is chosen, the boxes of the other group are greyed: a click on one, through
    // the window at its place, asks nothing and changes nothing.
    void aGreyedBoxTakesNoClick_data()
    {
        QTest::addColumn<bool>("associations"); // the kind chosen
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("otherTable");
        QTest::newRow("associations, Edit1") << true << "Edit1" << "daterapide.dbf";
        QTest::newRow("associations, Edit8") << true << "Edit8" << "daterapide.dbf";
        QTest::newRow("dwellings, Edit14") << false << "Edit14" << "asociatii.dbf";
    }
    void aGreyedBoxTakesNoClick()
    {
        QFETCH(bool, associations);
        QFETCH(QString, box);
        QFETCH(QString, otherTable);
        rerovi::Tmfinitializare *start = openedStartWindow();
        zp::DialogScript script;
        start->SpeedButton2->click();
        QApplication::processEvents();
        Tmfrapid *r = mfrapid();
        QVERIFY(r->isVisible());
        script.answer(zp::Answer::Yes);
        if (associations)
            designerinput::clickAt(r->findChild<QPushButton *>(QStringLiteral("SpeedButton8")));
        else
            designerinput::clickAt(r->Edit1);
        QCOMPARE(script.texts().size(), 1);
        auto *greyed = r->findChild<QLineEdit *>(box);
        QVERIFY(greyed && greyed->isVisible() && !greyed->isEnabled());
        const QString text = greyed->text();
        const int kindBefore = associations ? ctx().quickForAssociations : ctx().quickForDwellings;
        script.answer(zp::Answer::Yes); // the question must not come; a Yes would switch the kind
        designerinput::clickAt(greyed);
        QCOMPARE(script.texts().size(), 1);
        QCOMPARE(greyed->text(), text);
        QCOMPARE(associations ? ctx().quickForAssociations : ctx().quickForDwellings, kindBefore);
        QVERIFY(!zp::table::TableFile::exists(ctx().projectFolder, otherTable));
        start->close();
    }

    // "Proiectare rapida" shows the quick sizing without a question; the kind is chosen inside
    // it, by a click on the number of rooms or by "Selectati acest tip de calcul". The choice
    // opens its table, hands its own total on to hot water, and the draw-point flow that goes
    // on to the accessories is reduced by the simultaneity of the receivers (12 receivers: 50 %).
    void quickKindIsChosenInsideTheQuickSizing_data()
    {
        QTest::addColumn<bool>("associations");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("total");
        QTest::newRow("locuinte individuale")
            << false << "Ati ales proiecarea rapida pentru locuinte individuale! Sunteti de acord?"
            << "daterapide.dbf" << "2000";
        QTest::newRow("asociatii de proprietari")
            << true << "Ati ales proiecarea rapida pentru asociatii de proprietari! Sunteti de acord?"
            << "asociatii.dbf" << "13500";
    }
    void quickKindIsChosenInsideTheQuickSizing()
    {
        QFETCH(bool, associations);
        QFETCH(QString, question);
        QFETCH(QString, table);
        QFETCH(QString, total);
        rerovi::Tmfinitializare *start = openedStartWindow();
        zp::DialogScript script;
        start->SpeedButton2->click();
        QApplication::processEvents();
        QCOMPARE(script.texts(), QStringList{});
        Tmfrapid *r = mfrapid();
        QVERIFY(r->isVisible());
        const QString project = ctx().projectFolder;
        QCOMPARE(project, QDir(registerFolder()).filePath(QStringLiteral("PopIon")));
        // Both kinds wait for the choice; nothing goes on before it.
        QVERIFY(r->GroupBox1->isVisibleTo(r) && r->GroupBox2->isVisibleTo(r));
        auto *choose = r->findChild<QPushButton *>(QStringLiteral("SpeedButton8"));
        QVERIFY(choose);
        QCOMPARE(choose->text(), QStringLiteral("Selectati acest tip de calcul"));
        QVERIFY(r->Edit1->isEnabled() && choose->isEnabled());
        QVERIFY(!r->SpeedButton16->isEnabled());
        QVERIFY(!zp::table::TableFile::exists(project, table));

        auto chooseKind = [&](zp::Answer answer) {
            script.answer(answer);
            if (associations)
                choose->click();
            else
                QTest::mouseClick(r->Edit1, Qt::LeftButton);
        };
        // "No" leaves the kind open.
        chooseKind(zp::Answer::No);
        QCOMPARE(script.lastText(), question);
        QVERIFY(!r->SpeedButton16->isEnabled());
        QVERIFY(!zp::table::TableFile::exists(project, table));

        chooseKind(zp::Answer::Yes);
        QCOMPARE(script.texts(), (QStringList{question, question}));
        const zp::thermal::HotWaterHandover &hw = ctx().part<zp::thermal::HotWaterHandover>();
        QCOMPARE(hw.rapidReportChosen, associations ? 0 : 1);
        QCOMPARE(hw.associationsReportChosen, associations ? 1 : 0);
        QCOMPARE(ctx().quickForDwellings, associations ? 0 : 1);
        QCOMPARE(ctx().quickForAssociations, associations ? 1 : 0);
        QVERIFY(zp::table::TableFile::exists(project, table));
        QCOMPARE(r->GroupBox1->isEnabled(), !associations);
        QCOMPARE(r->GroupBox2->isEnabled(), associations);
        QVERIFY(r->SpeedButton16->isEnabled());
        if (associations) {
            QVERIFY(r->Edit14->isEnabled());
            QVERIFY(!r->Edit12->isEnabled() && !r->Edit13->isEnabled());
            r->ComboBox2->setEditText(QStringLiteral("Garsoniera"));
            r->Edit9->setText(QStringLiteral("4"));
            r->Edit10->setText(QStringLiteral("30"));
            r->Edit11->setText(QStringLiteral("2,5"));
            r->ComboBox3->setEditText(QStringLiteral("45"));
            r->SpeedButton14->click();
        } else {
            QVERIFY(r->Edit3->isEnabled() && r->SpeedButton6->isEnabled());
            // A second click is a click into the box: no second question.
            QTest::mouseClick(r->Edit1, Qt::LeftButton);
            QCOMPARE(script.texts().size(), 2);
            r->Edit1->setText(QStringLiteral("1"));
            r->Edit3->setText(QStringLiteral("Living"));
            r->Edit4->setText(QStringLiteral("20"));
            r->Edit5->setText(QStringLiteral("2,5"));
            r->ComboBox1->setEditText(QStringLiteral("40"));
            r->SpeedButton6->click();
        }
        QCOMPARE(zp::table::TableFile::openUnshared(project, table)->rowCount(), 1);
        QCOMPARE((associations ? r->Edit14 : r->Edit8)->text(), total);

        // The hand-over takes the total of the kind chosen.
        r->SpeedButton16->click();
        QApplication::processEvents();
        QCOMPARE(hw.quickTotalHeat, total);
        Tmfacm *chooser = mfacm();
        QVERIFY(chooser->isVisible());
        chooser->Image2Click();
        QApplication::processEvents();
        Tmfconsum *c = mfconsum();
        QVERIFY(c->isVisible());
        c->FormActivate();
        c->supplyButtons[0]->click(); // 24 ore
        c->Edit1->setText(QStringLiteral("12"));
        c->Edit3->setText(QStringLiteral("1"));
        script.answer(zp::Answer::Yes);
        c->SpeedButton6->click();
        c->BitBtn3->click();
        QCOMPARE(c->receiverCount(), 12LL);
        QTest::mouseClick(c->Edit7, Qt::LeftButton);
        const double perHour = zp::text::parseFloat(c->Edit7->text());
        QVERIFY(perHour > 0);
        QCOMPARE(hw.hotWaterFlow, perHour);
        c->BitBtn1->click();
        QCOMPARE(hw.hotWaterFlow, perHour * 50 / 100);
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
            nullptr, {}, false, false, true);
        QVERIFY2(out.shows(target), qPrintable(QStringLiteral("windows [%1], messages [%2]")
                                                  .arg(out.windows.join(QLatin1Char(',')),
                                                       out.messages.join(QStringLiteral(" | ")))));
        QVERIFY2(out.escapeFaults.isEmpty(), qPrintable(out.escapeFaults.join(QStringLiteral(", "))));
    }

    // Enter in every box, list and grid of every form of the program clicks no button and
    // stores nothing; on a focused button it clicks that button.
    void enterClicksOnlyTheFocusedButton_data()
    {
        QTest::addColumn<QString>("target");
        for (const QString &t : registeredTargets())
            QTest::newRow(qPrintable(t)) << t;
    }
    void enterClicksOnlyTheFocusedButton()
    {
        QFETCH(QString, target);
        quickProject();
        ctx().quickForDwellings = 1;
        const Outcome out = programfixture::observe(
            [&] {
                OpenRequest rq;
                openTarget(target, rq);
            },
            nullptr, {}, false, false, false, true);
        QVERIFY2(out.enterFaults.isEmpty(), qPrintable(out.enterFaults.join(QStringLiteral("\n"))));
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
