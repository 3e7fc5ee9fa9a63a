// The main window headless: entries (client check, log rows, mode values, forms opened),
// the activation refresh of the lists, the list selections and the block library.
#include "core/context.h"
#include "core/openers.h"
#include "coretest.h"
#include "core/coretables.h"
#include "core/menuwiring.h"
#include "core/mfdesign.h"
#include "core/startup.h"
#include "platform/cad/drawing.h"
#include "platform/cad/primitives.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/tablefile.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QTest>

using namespace zp::core;
using zp::Answer;
using zp::DialogScript;
using zp::table::TableFile;

// Each test slot gets an empty program folder and a new Tmfdesign from init. Cleanup removes every
// opener wired during the slot, so registrations never carry over into the next slot.
class TestMainWindow : public QObject {
    Q_OBJECT
    QString program;
    // Folder of the client set up by choose(): the program folder plus the displayed name. It
    // stays empty until choose() or a test assigns it.
    QString project;
    // The window under test, owned by the test. It is made in init and deleted in cleanup; the
    // library tests delete it and build a new one to check what a fresh window loads.
    Tmfdesign *main = nullptr;
    // Every target passed to wire(), kept so cleanup can unregister each one.
    QStringList wired;
    // Targets whose recording opener ran, in call order. An empty list proves that an entry opened
    // nothing.
    QStringList openedTargets;
    // Requests received by the recording openers, parallel to openedTargets: index i of both lists
    // comes from the same call.
    QList<OpenRequest> requests;

    // Registers an opener for target that opens no form and only records the call. Tests can then
    // check which form an entry would open and with what request. The lambda copies target, so
    // each registration records its own name.
    void wire(const QString &target) {
        wired << target;
        registerOpener(target, [this, target](const OpenRequest &rq) {
            openedTargets << target;
            requests << rq;
        });
    }
    // Finds a child action by object name, or returns null when none exists;
    // entriesWithoutTheirFormAreDisabled relies on the null to try a button instead.
    QAction *action(const QString &name) { return main->findChild<QAction *>(name); }
    QToolButton *button(const QString &name) { return main->findChild<QToolButton *>(name); }
    // A chosen client whose project has the basic tables.
    void choose(const QString &display = QStringLiteral("Alfa Beta"), int quick = 0) {
        // The client's folder is named exactly as the client is displayed. For example, "Alfa
        // Beta" gives program + "/Alfa Beta".
        project = program + QLatin1Char('/') + display;
        // Creates the project's tables so later steps find them: addElements opens datecalcul.dbf
        // and the entry log is written to fluxulpr.db.
        createProjectTables(project);
        Context &c = ctx();
        c.projectFolder = project;
        c.clientFolder = project;
        // A selected project is what lets client-checked entries through; clientCheckRefuses skips
        // choose() and gets the "Alegeti un client" refusal.
        c.projectSelected = 1;
        c.quickProjectMode = quick;
        main->setClient(display);
        // Activation comes after setClient so the title, client folder and lists reflect the new
        // client.
        main->FormActivate();
    }
    // The log rows as Table6 holds them; elementEntryLogsSetsAndOpens checks that they match the
    // rows stored in the project's fluxulpr.db.
    QStringList logRows() { return main->Table6.steps(); }
    // Rows of the element table: room, element, length.
    void addElements(const QList<QStringList> &rows) {
        // Writes column 1 as the room, column 2 as the element and column 4 as the length, and
        // leaves the others empty. The table must already exist, so call this only after choose().
        auto t = TableFile::open(project, QStringLiteral("datecalcul.dbf"));
        for (const QStringList &r : rows) {
            const int row = t->appendRow();
            t->setValue(row, 1, r.value(0));
            t->setValue(row, 2, r.value(1));
            t->setValue(row, 4, r.value(2));
        }
        // Without the save, the next FormActivate, which reads the file, would not see the new
        // rows.
        t->save();
    }
    // Writes the project's additions table with these totals, in watts and with a decimal comma.
    // hotWater expects the sum 1200 + 850,5 + 600 = 2650.5 as the building heat load.
    void additions(const QStringList &totals_W) { coretest::writeAdditions(project, totals_W); }
    // Reads one column over every row, header row 0 included. StringGrid cells are addressed as
    // (column, row).
    QStringList column(zp::StringGrid *g, int col) {
        QStringList out;
        for (int r = 0; r < g->rowCountTotal(); ++r)
            out << g->cell(col, r);
        return out;
    }

private slots:
    // registerMainWindowForms must run before Tmfdesign is built; the slots that rebuild the
    // window repeat this same pair of calls.
    void init() {
        program = coretest::freshProgramFolder();
        zp::core::registerMainWindowForms();
        main = new Tmfdesign;
    }
    // Openers are removed first so no recorded target stays registered; the forms are destroyed
    // and then the window is deleted.
    void cleanup() {
        for (const QString &t : wired)
            unregisterOpener(t);
        wired.clear();
        openedTargets.clear();
        requests.clear();
        zp::FormRegistry::destroyAll();
        delete main;
        main = nullptr;
    }

    // With no client chosen, the window keeps its placeholder texts. Activation leaves the client
    // name as "Client", and the entries that need no project stay enabled.
    void startWithNoClient() {
        QCOMPARE(main->windowTitle(), QStringLiteral("Zantrel Design Service"));
        QCOMPARE(main->Edit1->text(), QStringLiteral("Client"));
        QCOMPARE(main->Edit2->text(), QStringLiteral("Camera"));
        QCOMPARE(main->Label9->text(), QStringLiteral("Obiect"));
        wire("mfacmpersoane");
        wire("mfconsum");
        wire("mfrapid");
        // The script records every message box shown while it lives; an empty shown() proves that
        // activation without a client asks nothing.
        DialogScript script;
        main->FormActivate();
        QCOMPARE(ctx().clientName, QStringLiteral("Client"));
        QVERIFY(action("Academic1")->isEnabled());
        QVERIFY(!action("DimensionareRapida1")->isEnabled());
        for (const char *n : {"Infunctiedenumaruldepersoane1", "Infunctiededebit1", "Locuinteindividuale1",
                              "Asociatiideproprietari1", "Termo1", "Sanitare1", "Climatizare1"})
            QVERIFY2(action(n)->isEnabled(), n);
        QVERIFY(button("SpeedButton23")->isEnabled());
        QVERIFY(button("SpeedButton24")->isEnabled());
        QCOMPARE(main->StringGrid3->rowCountTotal(), 1);
        QVERIFY(script.shown().isEmpty());
        // No project is chosen, so the log table is never opened.
        QVERIFY(!main->Table6.isOpen());
        // The creation steps made the program-folder tables.
        QVERIFY(TableFile::exists(program, QStringLiteral("mastemp.db")));
    }

    // A splash is drawn once when it is shown: a second drawing would wait for the display
    // to finish reading the first.
    void splashIsDrawnOnceWhenShown() {
        // Counts the Paint events that reach the widget. Returning false lets each event through,
        // so counting never changes the drawing.
        struct PaintCount : QObject {
            int paints = 0;
            bool eventFilter(QObject *, QEvent *e) override {
                // The bool adds as 0 or 1.
                paints += e->type() == QEvent::Paint;
                return false;
            }
        } count;
        QWidget splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
        splash.resize(120, 80);
        splash.installEventFilter(&count);
        // The paint must already have happened when showDrawnOnce returns. Processing events
        // afterwards must not add a second paint.
        showDrawnOnce(&splash);
        QVERIFY(splash.isVisible());
        QCOMPARE(count.paints, 1);
        QCoreApplication::processEvents();
        QCOMPARE(count.paints, 1);
    }

    // The splash goes out of sight at once and is deleted after the main window's first
    // drawing, not before it.
    void splashIsDeletedAfterTheWindowIsDrawn() {
        // A QPointer becomes null when its widget is deleted, which lets the test see the deletion
        // without touching freed memory.
        QPointer<QWidget> splash = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
        splash->resize(120, 80);
        showDrawnOnce(splash);
        QWidget window;
        window.resize(200, 100);
        // The splash is hidden at once, but its deletion is tied to the window's first drawing.
        retireSplash(splash, &window);
        QVERIFY(splash && !splash->isVisible());
        // Flushing the pending deferred deletes before the window is shown must not delete the
        // splash. A plain deleteLater would fail this check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(splash);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window's first drawing must eventually delete the splash; QTRY_VERIFY keeps
        // processing events until the pointer clears or the timeout passes.
        QTRY_VERIFY(!splash);
    }

    // One run per source of the splash image: none, or a picture file in the program folder.
    void splashShowsItsPictureOrTheProgramName_data() {
        QTest::addColumn<bool>("picture");
        QTest::newRow("no picture: the name on a dark panel") << false;
        QTest::newRow("the installation's picture, stretched") << true;
    }

    void splashShowsItsPictureOrTheProgramName() {
        QFETCH(bool, picture);
        if (picture) {
            QImage red(40, 30, QImage::Format_RGB32);
            red.fill(Qt::red);
            // The picture is read from splasha.jpg in the program folder; without that file the
            // splash draws the program's name on black.
            QVERIFY(red.save(program + QStringLiteral("/splasha.jpg"), "JPG"));
        }
        // The unique_ptr owns the returned splash and deletes it at the end of the run.
        std::unique_ptr<QWidget> splash(showSplash());
        QCOMPARE(splash->objectName(), QStringLiteral("splashform"));
        QCOMPARE(splash->windowTitle(), QStringLiteral("Zantrel Clienti"));
        QCOMPARE(splash->size(), QSize(414, 257));
        QVERIFY(splash->isVisible());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The splash is centred on the primary screen with integer division. For example, a
        // 1920x1080 screen at the origin gives (753, 411), since (1080 - 257) / 2 rounds down from
        // 411.5.
        QCOMPARE(splash->pos(), QPoint(screen.x() + (screen.width() - 414) / 2, screen.y() + (screen.height() - 257) / 2));
        const QImage shown = splash->grab().toImage();
        if (picture) {
            // The 40x30 picture is stretched over the whole 414x257 panel, so both corners and the
            // centre must be red. Thresholds are used instead of exact colours because JPEG
            // compression shifts the values slightly.
            for (const QPoint &p : {QPoint(0, 0), QPoint(413, 256), QPoint(207, 128)})
                QVERIFY(qRed(shown.pixel(p)) > 240 && qGreen(shown.pixel(p)) < 20);
        } else {
            QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::black));
            QCOMPARE(shown.pixelColor(413, 256), QColor(Qt::black));
            int light = 0; // the program's name, written in white across the middle
            // Counts the pixels with a gray level above 200 in rows 100 to 156. More than 100 such
            // pixels means some text was drawn there.
            for (int x = 0; x < 414; ++x)
                for (int y = 100; y < 157; ++y)
                    light += qGray(shown.pixel(x, y)) > 200;
            QVERIFY(light > 100);
        }
    }

    // Entries whose form is not yet available: each must be disabled and carry the "Nu este inca
    // disponibil" hint.
    void entriesWithoutTheirFormAreDisabled_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("radiators") << "Corpurideincalzire1";
        QTest::newRow("room form") << "PereteExterior1";
        QTest::newRow("room form button") << "SpeedButton11";
        QTest::newRow("cooling") << "Aportdecaldura1";
        QTest::newRow("popup") << "Schitaautomata1";
    }
    void entriesWithoutTheirFormAreDisabled() {
        QFETCH(QString, name);
        // The name is tried as a menu action first and then as a tool button; each row must match
        // exactly one of the two.
        if (QAction *a = action(name)) {
            QVERIFY(!a->isEnabled());
            QCOMPARE(a->statusTip(), QStringLiteral("Nu este inca disponibil"));
            QCOMPARE(a->toolTip(), QStringLiteral("Nu este inca disponibil"));
        } else {
            QToolButton *b = button(name);
            QVERIFY(b);
            QVERIFY(!b->isEnabled());
            QCOMPARE(b->toolTip(), QStringLiteral("Nu este inca disponibil"));
        }
        // runEntry returns false for a disabled entry, unlike a refused but enabled entry, which
        // returns true.
        QVERIFY(!main->runEntry(name));
    }

    void coreEntriesAreEnabled() {
        // These entries need no registered opener, so they are enabled from construction.
        for (const char *n : {"Proiecte1", "Iesire1", "GestiunePeriodica1", "ServiciiOnline1", "PardoseliRevurov1",
                              "Baradeaccesrapid1", "RefreshadresadeCD1", "Showgrid1"})
            QVERIFY2(action(n)->isEnabled(), n);
        QVERIFY(button("Masoaralungimile1")->isEnabled());
    }

    // Enabling follows the opener registry live. Registering mfprincipal enables every entry and
    // button that opens it, and unregistering disables them again.
    void registeringAnOpenerEnablesItsEntries() {
        QVERIFY(!action("Tavan1")->isEnabled());
        wire("mfprincipal");
        QVERIFY(action("Tavan1")->isEnabled());
        QVERIFY(action("Dategeneraledeinitializare1")->isEnabled());
        QVERIFY(button("SpeedButton3")->isEnabled());
        QVERIFY(button("SpeedButton20")->isEnabled());
        QCOMPARE(button("SpeedButton17")->toolTip(), QStringLiteral("Constructia camerei -  Tavan"));
        unregisterOpener(QStringLiteral("mfprincipal"));
        QVERIFY(!action("Tavan1")->isEnabled());
    }

    void clientCheckRefuses_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        // Each row is an entry and the target it would open; wiring that target keeps the entry
        // enabled, so what stops it is the client check alone.
        QTest::newRow("radiators") << "Corpurideincalzire1" << "mfproiectare";
        QTest::newRow("its button") << "SpeedButton26" << "mfproiectare";
        QTest::newRow("climate zones log") << "Zoneclimaterice1" << "mfclima";
        QTest::newRow("element entry logs") << "PereteInterior1" << "mfprincipal";
        QTest::newRow("hydrophore") << "Hidrofor1" << "mfhidrofor";
        QTest::newRow("cooling") << "Aportdecaldura1" << "mfaporturidecaldura";
        QTest::newRow("direct offer") << "Ofertadirecta1" << "mfofertadirectafaraproiectare";
    }
    void clientCheckRefuses() {
        QFETCH(QString, name);
        QFETCH(QString, target);
        wire(target);
        DialogScript script;
        // The refused entry still reports that it was handled, shows only the client message,
        // opens nothing and leaves viewTrackingOff at 0.
        QVERIFY(main->runEntry(name));
        QCOMPARE(script.texts(), QStringList{"Alegeti un client din baza de date"});
        QVERIFY(openedTargets.isEmpty());
        QCOMPARE(ctx().viewTrackingOff, 0);
    }

    // State changed before a refused check stays changed. The infrared entry resets
    // floorHeatingMode to 0 even though it is then refused, and the refused bar toggle leaves its
    // tick cleared.
    void refusedChecksKeepWhatCameBefore() {
        wire("mfradaer");
        ctx().floorHeatingMode = 1;
        DialogScript script;
        main->runEntry(QStringLiteral("RadiatieInfrarosie1"));
        QCOMPARE(ctx().floorHeatingMode, 0);
        QAction *bar = action("Baradeaccesrapid1");
        bar->trigger();
        QVERIFY(!bar->isChecked());
        // Two refusals, one per entry.
        QCOMPARE(script.texts().size(), 2);
    }

    // After choose() the quick access bar starts hidden, and each trigger of its entry flips it.
    void quickAccessBarFollowsItsTick() {
        choose();
        auto *bar = main->findChild<QToolBar *>(QStringLiteral("PanelAccesRapid"));
        QVERIFY(bar->isHidden());
        action("Baradeaccesrapid1")->trigger();
        QVERIFY(!bar->isHidden());
        action("Baradeaccesrapid1")->trigger();
        QVERIFY(bar->isHidden());
    }

    void quickAccessButtonsShowTheirPictures() {
        // Every button of the bar shows a picture of what it opens and keeps its hint.
        QSet<qint64> pictures;
        // SpeedButton1 to SpeedButton31 must all exist; a missing one gives a null pointer here.
        for (int n = 1; n <= 31; ++n) {
            QToolButton *b = button(QStringLiteral("SpeedButton%1").arg(n));
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
            QVERIFY(!b->toolTip().isEmpty());
            const QImage image = b->icon().pixmap(24, 24).toImage();
            QVERIFY2(!image.isNull(), qPrintable(b->objectName()));
            // Hashes the 24x24 rendering of each icon. Thirty-one different hashes means no two
            // buttons share a picture.
            pictures.insert(qint64(qHashBits(image.constBits(), size_t(image.sizeInBytes()))));
        }
        QCOMPARE(pictures.size(), 31); // no two alike
    }

    // A log row is the room from Edit2, two spaces, then the step's description.
    void elementEntryLogsSetsAndOpens() {
        wire("mfprincipal");
        choose();
        main->Edit2->setText(QStringLiteral("Baie"));
        QVERIFY(main->runEntry(QStringLiteral("PereteInterior1")));
        QCOMPARE(logRows(), QStringList{"Baie  Elemente constructive - Perete Interior"});
        QCOMPARE(openedTargets, QStringList{"mfprincipal"});
        // The request names the entry that opened the form. It asks for a modal, newly made form
        // owned by the main window.
        QCOMPARE(requests[0].entry, QStringLiteral("PereteInterior1"));
        QCOMPARE(requests[0].show, Show::Modal);
        QVERIFY(requests[0].fresh);
        QCOMPARE(requests[0].owner, main);
        QCOMPARE(ctx().roomElementKind, QStringLiteral("Perete Interior"));
        // The log keeps every step in order, in the project's own table.
        main->runEntry(QStringLiteral("SpeedButton12"));
        main->runEntry(QStringLiteral("SpeedButton3"));
        QCOMPARE(logRows(), (QStringList{"Baie  Elemente constructive - Perete Interior",
                                         "Baie  Elemente constructive - Perete Interior",
                                         "Datele generale de initializare"}));
        // The general-data request asks the opened form to hide these two group boxes.
        QCOMPARE(requests.last().hide, (QStringList{"GroupBox5", "GroupBox6"}));
        // The log is reread from the project's file: three rows, the third (row index 2) holding
        // the last step in column Pasul.
        auto log = TableFile::open(project, QStringLiteral("fluxulpr.db"));
        QCOMPARE(log->rowCount(), 3);
        QCOMPARE(log->value(2, QStringLiteral("Pasul")), QStringLiteral("Datele generale de initializare"));
    }

    // The heating network entry sets the design folder to the project and clears the client name.
    // Its log row has an empty room, hence the leading space.
    void heatingEntryPresetsTheFolder() {
        wire("mfteavaamanuntit");
        choose();
        QVERIFY(main->runEntry(QStringLiteral("SpeedButton27")));
        QCOMPARE(ctx().designFolder, project);
        QVERIFY(ctx().clientName.isEmpty());
        QCOMPARE(requests[0].show, Show::Modal);
        QCOMPARE(logRows(), QStringList{" Dimensionarea retelei - Reteaua arboricola"});
        // The refill happens on the next activation, which the return to the main window triggers.
        main->FormActivate(); // the return to the main window refills the client name
        QCOMPARE(ctx().clientName, QStringLiteral("Alfa Beta"));
    }

    // With no room typed in Edit2, the entry is refused before it logs anything or opens its form.
    void compensationNeedsARoom() {
        wire("mfadaoscompensare");
        choose();
        DialogScript script;
        main->runEntry(QStringLiteral("AdaosurideCompensare1"));
        QCOMPARE(script.texts(), QStringList{"Selectati o camera din lista din dreapta"});
        QVERIFY(logRows().isEmpty());
        QVERIFY(openedTargets.isEmpty());
        main->Edit2->setText(QStringLiteral("Baie"));
        main->runEntry(QStringLiteral("SpeedButton22"));
        // Once a room is typed, it becomes the current room and the step is logged and opened.
        QCOMPARE(ctx().currentRoomName, QStringLiteral("Baie"));
        // Stored in a fixed-width text field, which keeps no trailing blank.
        QCOMPARE(logRows(), QStringList{"Baie  Adaosurile de compensare"});
        QCOMPARE(openedTargets, QStringList{"mfadaoscompensare"});
    }

    void hotWater_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("withAdditions");
        QTest::addColumn<QString>("message");
        QTest::newRow("menu, no additions") << "Infunctiedenumaruldepersoane1" << false
                                            << "Nu ati calculat adaosuile de compensare pentru camere";
        QTest::newRow("button, no additions") << "SpeedButton24" << false
                                              << "Nu ati calculat adaosurile de compensare pentru camere";
        QTest::newRow("persons") << "Infunctiedenumaruldepersoane1" << true << "";
        QTest::newRow("flow") << "Infunctiededebit1" << true << "";
    }
    // Both hot water forms are wired; acmpers.db is created in the program folder with one
    // 20-character "persoane" field before the client is chosen.
    void hotWater() {
        QFETCH(QString, entry);
        QFETCH(bool, withAdditions);
        QFETCH(QString, message);
        wire("mfacmpersoane");
        wire("mfconsum");
        TableFile::create(program, QStringLiteral("acmpers.db"), zp::table::alphaFields({{"persoane", 20}}));
        choose();
        if (withAdditions)
            additions({"1200", "850,5", "600"});
        DialogScript script;
        main->runEntry(entry);
        if (!message.isEmpty()) {
            QCOMPARE(script.texts(), QStringList{message});
            QVERIFY(openedTargets.isEmpty());
            QCOMPARE(logRows().size(), 1); // the step was logged before the check
            return;
        }
        QVERIFY(script.shown().isEmpty());
        // The totals are summed with the comma read as a decimal point: 1200 + 850.5 + 600 =
        // 2650.5.
        QCOMPARE(ctx().buildingHeatLoad, 2650.5);
        QCOMPARE(openedTargets.size(), 1);
        const bool persons = entry.startsWith(QLatin1String("Infunctiedenumarul"));
        // Only the persons entry leaves an acmpers.db in the project folder; the flow entry leaves
        // none.
        QCOMPARE(TableFile::exists(project, QStringLiteral("acmpers.db")), persons);
    }

    void multiplicationChecks_data() {
        QTest::addColumn<bool>("elements");
        QTest::addColumn<bool>("additions");
        QTest::addColumn<int>("answer"); // Answer
        QTest::addColumn<QString>("question");
        // Rows: the elements table is missing (answered Yes, or the dialog closed), the additions
        // table is missing, or both tables exist and the form opens.
        QTest::newRow("no elements, yes") << false << false << int(Answer::Yes)
                                          << "NU EXISTA BAZA DE DATE A ELEMENTELOR CONSTRUCTIVE!";
        QTest::newRow("no elements, closed") << false << false << int(Answer::None)
                                             << "NU EXISTA BAZA DE DATE A ELEMENTELOR CONSTRUCTIVE!";
        QTest::newRow("no additions") << true << false << int(Answer::Yes) << "NU EXISTA BAZA DE DATE A ADAOSURILOR!";
        QTest::newRow("both there") << true << true << int(Answer::None) << "";
    }
    void multiplicationChecks() {
        QFETCH(bool, elements);
        QFETCH(bool, additions);
        QFETCH(int, answer);
        QFETCH(QString, question);
        wire("mfmultiplicare");
        choose();
        if (!elements)
            QFile::remove(project + QStringLiteral("/datecalcul.dbf"));
        if (additions)
            this->additions({});
        main->Edit2->setText(QStringLiteral("Baie"));
        DialogScript script;
        // Answer::None stands for a dialog closed without pressing a button.
        script.answer(Answer(answer));
        main->runEntry(QStringLiteral("Multiplicarecalculcamere1"));
        if (question.isEmpty()) {
            QCOMPARE(openedTargets, QStringList{"mfmultiplicare"});
            QCOMPARE(ctx().currentRoomName, QStringLiteral("Baie"));
            return;
        }
        QCOMPARE(script.texts(), QStringList{question});
        // The question offers only Yes, and no answer lets the multiplication form open.
        QCOMPARE(script.shown()[0].buttons, zp::Buttons::YesOnly);
        QVERIFY(openedTargets.isEmpty());
    }

    void floorHeatingMode() {
        wire("mfcalculpardoseli");
        wire("mfrapid");
        choose();
        addElements({{"Baie", "Perete exterior", "3"}});
        main->FormActivate();
        // The floor heating entry only turns the mode on; it opens nothing.
        main->runEntry(QStringLiteral("PardoseliRevurov1"));
        QCOMPARE(ctx().floorHeatingMode, 1);
        QVERIFY(openedTargets.isEmpty());
        // While the mode is on, the activation only copies the client name.
        addElements({{"Hol", "Usa interioara", "1"}});
        main->FormActivate();
        // Two rows (the header and Baie) even though Hol was added: in this mode the room list is
        // not refilled.
        QCOMPARE(main->StringGrid3->rowCountTotal(), 2);
        DialogScript script;
        script.answer(Answer::Ok);
        // The signal is emitted directly at (column 0, row 1). Confirmed with Ok while the mode is
        // on, a room choice opens the floor form and puts the room in Edit2.
        emit main->StringGrid3->selectCell(0, 1);
        QCOMPARE(openedTargets, QStringList{"mfcalculpardoseli"});
        QCOMPARE(main->Edit2->text(), QStringLiteral("Baie"));
        // Choosing individual dwellings ends the floor mode and switches on the quick project
        // mode.
        main->runEntry(QStringLiteral("Locuinteindividuale1"));
        QCOMPARE(ctx().floorHeatingMode, 0);
        QCOMPARE(ctx().quickProjectMode, 1);
    }

    void activationFillsTheRoomList() {
        choose();
        // Baie appears twice; the list keeps it once, in order of first appearance, under the
        // header "Numele Incaperii".
        addElements({{"Baie", "Perete exterior", "3"}, {"Bucatarie", "Fereastra exterioara", "1,2"},
                     {"Baie", "Usa interioara", "0,8"}});
        main->FormActivate();
        QCOMPARE(column(main->StringGrid3, 0), (QStringList{"Numele Incaperii", "Baie", "Bucatarie"}));
        // The room column is 200 wide in a normal project and 100 wide in a quick project.
        QCOMPARE(main->StringGrid3->columnWidth(0), 200);
        QCOMPARE(main->windowTitle(), QStringLiteral("Zantrel Lumora - Plenora - Alfa Beta"));
        QCOMPARE(ctx().clientFolder, project);
    }

    void quickProjectRoomList() {
        // A quick project reads its rooms from the "numele" field of daterapide.dbf, not from the
        // elements table.
        choose(QStringLiteral("Gama Delta"), 1);
        zp::table::Fields f = zp::table::alphaFields({{"NR", 10}, {"numarul", 10}, {"numele", 40}});
        auto t = TableFile::create(project, QStringLiteral("daterapide.dbf"), f);
        t->appendRow({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Dormitor")});
        t->appendRow({QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("Living")});
        t->save();
        main->FormActivate();
        QCOMPARE(main->StringGrid3->cell(0, 0), QStringLiteral("Numele Incaperii"));
        QCOMPARE(main->StringGrid3->cell(1, 0), QStringLiteral("Adaos"));
        QCOMPARE(column(main->StringGrid3, 0), (QStringList{"Numele Incaperii", "Dormitor", "Living"}));
        QCOMPARE(main->StringGrid3->columnWidth(0), 100);
        // In quick mode the academic entry is disabled and quick sizing is enabled.
        QVERIFY(!action("Academic1")->isEnabled());
        QVERIFY(action("DimensionareRapida1")->isEnabled());
        QVERIFY(!action("Asociatiideproprietari1")->isEnabled() || !hasOpener("mfrapid"));
    }

    void listsFollowTheChosenProject() {
        choose(QStringLiteral("Alfa Beta"));
        addElements({{"Baie", "Perete exterior", "3"}});
        main->FormActivate();
        QCOMPARE(main->StringGrid3->rowCountTotal(), 2);
        // The next project has no room table yet: empty lists, no message, its own folder.
        DialogScript script;
        // The second project's folder exists but has no tables. Activation must show no message
        // and leave only the header row.
        QDir().mkpath(program + QStringLiteral("/Gama Delta"));
        project = program + QStringLiteral("/Gama Delta");
        ctx().projectFolder = project;
        main->setClient(QStringLiteral("Gama Delta"));
        main->FormActivate();
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(main->StringGrid3->rowCountTotal(), 1);
        QCOMPARE(ctx().clientFolder, project);
        // The log table follows the new project folder as well.
        QCOMPARE(main->Table6.folder(), project);
    }

    void roomSelection() {
        choose();
        addElements({{"Baie", "Perete exterior", "3"}, {"Hol", "Usa interioara", "0,8"},
                     {"Baie", "Fereastra exterioara", "1,2"}});
        auto parts = TableFile::open(project, QStringLiteral("tbpiese.db"));
        // A parts row of 18 fields: field 0 is the part's name, field 3 its value and field 16 the
        // room it belongs to.
        QStringList part(18);
        part[0] = QStringLiteral("Calorifer 600x1000");
        part[3] = QStringLiteral("2,5");
        part[16] = QStringLiteral("Baie");
        parts->appendRow(part);
        parts->save();
        main->FormActivate();
        DialogScript script;
        script.answer(Answer::No);
        // With No, Edit2 still takes the room, but the element list is left as it was.
        emit main->StringGrid3->selectCell(0, 1);
        QCOMPARE(script.texts(), QStringList{"Ati selectionat camera Baie! De acord?"});
        QCOMPARE(script.shown()[0].buttons, zp::Buttons::NoOk);
        QCOMPARE(main->Edit2->text(), QStringLiteral("Baie"));
        QCOMPARE(main->StringGrid4->cell(0, 0), QString()); // unchanged
        script.answer(Answer::Ok);
        emit main->StringGrid3->selectCell(0, 1);
        QCOMPARE(main->Label8->text(), QStringLiteral("Baie"));
        // With Ok, the room's elements are listed in file order (Hol's row is skipped), followed
        // by the room's parts. Column 1 holds the values: lengths such as 3 and 1,2, and the
        // part's 2,5.
        QCOMPARE(column(main->StringGrid4, 0),
                 (QStringList{"Perete exterior", "Fereastra exterioara", "Calorifer 600x1000"}));
        QCOMPARE(column(main->StringGrid4, 1), (QStringList{"3", "1,2", "2,5"}));
        // The next activation lists the room's elements by name only.
        main->FormActivate();
        QCOMPARE(column(main->StringGrid4, 0),
                 (QStringList{"Perete exterior", "Fereastra exterioara", "Calorifer 600x1000"}));
        QCOMPARE(column(main->StringGrid4, 1), (QStringList{"", "", ""}));
    }

    void elementSelection_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("limit_m");
        QTest::addColumn<QString>("pitch");
        // Columns: a is the name in column 0 and b the value in column 1 of row 1. A plain number
        // sets the limit ("3,5" gives 3.5). An empty value gives 100 and writes "100" back to the
        // cell.
        QTest::newRow("length") << "Perete exterior" << "3,5" << "Perete exterior" << 3.5 << "";
        QTest::newRow("no length") << "Calorifer" << "" << "Calorifer" << 100.0 << "";
        // For "Zona" or "Central" with a value ending in "mm", the label joins name and value, the
        // limit stays untouched and the pitch is the text before "mm" ("75 mm" gives "75 "). A
        // bare "mm" gives an empty pitch. "Zona 11" with "2" is handled as a plain number.
        QTest::newRow("zone") << "Zona 3" << "75 mm" << "Zona 3 75 mm" << -1.0 << "75 ";
        QTest::newRow("central") << "Central" << "100 mm" << "Central 100 mm" << -1.0 << "100 ";
        QTest::newRow("short pitch") << "Zona 10" << "mm" << "Zona 10 mm" << -1.0 << "";
        QTest::newRow("not a zone") << "Zona 11" << "2" << "Zona 11" << 2.0 << "";
    }
    void elementSelection() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, label);
        QFETCH(double, limit_m);
        QFETCH(QString, pitch);
        // -1 marks an untouched limit, so the zone rows can prove that the limit was not set.
        ctx().measureLimit = -1;
        // Row 0 is the header and row 1 holds the selected element.
        main->StringGrid4->setRowCountTotal(2);
        main->StringGrid4->setCell(0, 1, a);
        main->StringGrid4->setCell(1, 1, b);
        emit main->StringGrid4->selectCell(0, 1);
        QCOMPARE(main->Label9->text(), label);
        QCOMPARE(ctx().pendingObjectName, a);
        QCOMPARE(ctx().measureLimit, limit_m);
        QCOMPARE(ctx().zonePitchText, pitch);
        if (b.isEmpty())
            QCOMPARE(main->StringGrid4->cell(1, 1), QStringLiteral("100"));
    }

    // A value that is not a number shows the conversion error and leaves the limit at 7. The label
    // is set before the value is read, so it already shows "Perete".
    void elementWithoutANumberStopsTheSelection() {
        ctx().measureLimit = 7;
        main->StringGrid4->setRowCountTotal(1);
        main->StringGrid4->setCell(0, 0, QStringLiteral("Perete"));
        main->StringGrid4->setCell(1, 0, QStringLiteral("abc"));
        DialogScript script;
        emit main->StringGrid4->selectCell(0, 0);
        QCOMPARE(script.texts(), QStringList{"'abc' is not a valid floating point value"});
        QCOMPARE(ctx().measureLimit, 7.0);
        QCOMPARE(main->Label9->text(), QStringLiteral("Perete"));
    }

    // Opening a top menu records which one was opened last; the two flags exclude each other.
    void topMenusRecordTheLastOpened() {
        emit main->findChild<QMenu *>(QStringLiteral("Sanitare1"))->aboutToShow();
        QCOMPARE(ctx().materialsFromHeating, 0);
        QCOMPARE(ctx().materialsFromSanitary, 1);
        emit main->findChild<QMenu *>(QStringLiteral("Termo1"))->aboutToShow();
        QCOMPARE(ctx().materialsFromHeating, 1);
        QCOMPARE(ctx().materialsFromSanitary, 0);
    }

    // With an acmpers.db in the project, only the persons entry and its button stay enabled; the
    // flow entry and SpeedButton24 are disabled.
    void hotWaterEntriesFollowTheProjectFiles() {
        wire("mfacmpersoane");
        wire("mfconsum");
        choose();
        TableFile::create(project, QStringLiteral("acmpers.db"), zp::table::alphaFields({{"a", 10}}));
        main->FormActivate();
        QVERIFY(action("Infunctiedenumaruldepersoane1")->isEnabled());
        QVERIFY(!action("Infunctiededebit1")->isEnabled());
        QVERIFY(button("SpeedButton23")->isEnabled());
        QVERIFY(!button("SpeedButton24")->isEnabled());
    }

    // A length unit of 0 refuses measuring with a message. Once the unit is non-zero, measuring
    // and unit definition set their modes, and view tracking stays on.
    void measureNeedsALengthUnit() {
        DialogScript script;
        main->runEntry(QStringLiteral("Masoaralungimile1"));
        QCOMPARE(script.texts(), QStringList{"Definiti o unitate de masura a lungimilor"});
        ctx().lengthUnit = 20;
        main->runEntry(QStringLiteral("Masoaralungimile1"));
        QCOMPARE(ctx().measureMode, 1);
        main->runEntry(QStringLiteral("Unitateademasura1"));
        QCOMPARE(ctx().unitDefineMode, 1);
        QCOMPARE(ctx().viewTrackingOff, 0);
    }

    void companionPrograms_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("file");
        // Each row is an entry and the program file it starts from the program folder.
        QTest::addRow("periodic works") << "GestiunePeriodica1" << "zadurore.diz";
        QTest::addRow("presentation") << "ServiciiOnline1" << "Korvalent.exe";
    }
    void companionPrograms() {
        QFETCH(QString, entry);
        QFETCH(QString, file);
        DialogScript script;
        // runEntry reports the entry as handled even when the program file is absent.
        QVERIFY(main->runEntry(entry)); // missing: nothing happens
        QVERIFY(script.shown().isEmpty());
        const QString marker = program + QStringLiteral("/pornit.txt");
        QFile::remove(marker);
        QFile prog(program + QLatin1Char('/') + file);
        QVERIFY(prog.open(QIODevice::WriteOnly));
        // The script writes the marker to a relative path. Finding it in the program folder shows
        // the program was started there as its working folder.
        prog.write("#!/bin/sh\necho pornit > pornit.txt\n");
        prog.close();
        // Without the owner's execute bit, the script could not be started.
        prog.setPermissions(prog.permissions() | QFileDevice::ExeOwner);
        main->runEntry(entry);
        // The program runs on its own, so the check polls until the marker appears.
        QTRY_VERIFY(QFileInfo::exists(marker));
        QFile::remove(prog.fileName());
    }

    void programsOutsideTheSuiteSayWhenMissing_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        // Each row is an entry, its program's path under the program folder, and the message shown
        // when that file is absent.
        QTest::addRow("communicator") << "Comunicator1" << "arhivator.exe"
                                      << "Programul de comunicare nu este instalat pe acest calculator.";
        QTest::addRow("example") << "Exemplu1" << "slideshow/prezentare.exe"
                                 << "Exemplul nu este instalat pe acest calculator.";
    }
    void programsOutsideTheSuiteSayWhenMissing() {
        QFETCH(QString, entry);
        QFETCH(QString, file);
        QFETCH(QString, message);
        {
            DialogScript script;
            QVERIFY(main->runEntry(entry));
            QCOMPARE(script.texts(), QStringList{message});
        }
        QDir(program).mkpath(QFileInfo(file).path());
        QFile prog(program + QLatin1Char('/') + file);
        const QString marker = QFileInfo(prog.fileName()).path() + QStringLiteral("/pornit.txt");
        QFile::remove(marker);
        QVERIFY(prog.open(QIODevice::WriteOnly));
        // $PWD puts the marker in the working folder, so finding it beside the program proves
        // where it was started.
        prog.write("#!/bin/sh\necho pornit > \"$PWD/pornit.txt\"\n");
        prog.close();
        prog.setPermissions(prog.permissions() | QFileDevice::ExeOwner);
        DialogScript script;
        main->runEntry(entry);
        QVERIFY(script.shown().isEmpty());
        QTRY_VERIFY(QFileInfo::exists(marker)); // started in its own folder
        QFile::remove(marker);
        QFile::remove(prog.fileName());
    }

    // Refreshing the CD address empties the adrcdscr.adr table in the program folder.
    void cdAddressRefresh() {
        auto t = TableFile::open(program, QStringLiteral("adrcdscr.adr"));
        t->appendRow({QStringLiteral("/media/cd")});
        t->save();
        main->runEntry(QStringLiteral("RefreshadresadeCD1"));
        QCOMPARE(TableFile::open(program, QStringLiteral("adrcdscr.adr"))->rowCount(), 0);
    }

    void blockLibraryIsSavedOnClosing() {
        // Closing with no blocks defined writes no library file.
        main->close();
        QVERIFY(!QFileInfo::exists(program + QStringLiteral("/Library.blk"))); // no block, no file
        const auto id = main->LocalCAD->addObject(std::make_unique<zp::cad::Line>(QPointF(0, 0), QPointF(5, 5)));
        main->LocalCAD->createSourceBlock(QStringLiteral("Vana"), {id});
        main->close();
        QVERIFY(QFileInfo::exists(program + QStringLiteral("/Library.blk")));
        // Rebuilding needs the form registration again, as in init. The new window reads
        // Library.blk and finds the one saved block.
        delete main;
        zp::core::registerMainWindowForms();
        main = new Tmfdesign;
        QCOMPARE(int(main->LocalCAD->blocks().size()), 1);
    }

    void exitSavesTheLibraryToo() {
        const auto id = main->LocalCAD->addObject(std::make_unique<zp::cad::Line>(QPointF(0, 0), QPointF(5, 5)));
        main->LocalCAD->createSourceBlock(QStringLiteral("Robinet"), {id});
        // The exit entry writes the block library just as closing does.
        QVERIFY(main->runEntry(QStringLiteral("Iesire1")));
        QVERIFY(QFileInfo::exists(program + QStringLiteral("/Library.blk")));
    }

    // Ending the program with a changed drawing asks as "Nou" and "Incarca" do: No keeps the
    // program, its drawing and the library file as they are; Yes lets it end.
    void endAsksBeforeDroppingTheDrawing_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Fisier, Iesire") << true;
        QTest::newRow("closing the main window") << false;
    }
    void endAsksBeforeDroppingTheDrawing() {
        QFETCH(bool, fromMenu);
        // The first line becomes a block and a second, free line is added. After this,
        // drawingModified() must report true.
        const auto id = main->LocalCAD->addObject(std::make_unique<zp::cad::Line>(QPointF(0, 0), QPointF(5, 5)));
        main->LocalCAD->createSourceBlock(QStringLiteral("Vana"), {id});
        main->LocalCAD->addObject(std::make_unique<zp::cad::Line>(QPointF(0, 0), QPointF(9, 9)));
        QVERIFY(main->drawingModified());
        const QString library = program + QStringLiteral("/Library.blk");
        // close() returns whether the window accepted closing. runEntry returns whether the entry
        // was handled, so only the close path can show the refusal in its result.
        auto end = [&] { return fromMenu ? main->runEntry(QStringLiteral("Iesire1")) : main->close(); };
        DialogScript script;
        script.answer(Answer::No);
        // Answering No keeps the program running: no library is written and the drawing still
        // holds its one counted object.
        const bool ended = end();
        QCOMPARE(script.texts(), QStringList{QStringLiteral("Desenul are modificari nesalvate. Doriti sa renuntati la ele?")});
        if (!fromMenu)
            QVERIFY(!ended);
        QVERIFY(!QFileInfo::exists(library)); // the program did not end
        QCOMPARE(main->LocalCAD->objectCount(), 1);
        script.clear();
        // With Yes, the program asks the same single question and then writes the library as it
        // ends.
        script.answer(Answer::Yes);
        QVERIFY(end());
        QCOMPARE(script.texts().size(), 1);
        QVERIFY(QFileInfo::exists(library));
    }

    // Work another form holds is asked about too, after the drawing, and No keeps the program.
    void endAsksForWorkOtherFormsHold() {
        const QString question = QStringLiteral("Zonele pardoselii camerei Baie au modificari nesalvate. Doriti sa "
                                                "renuntati la ele?");
        // Registers a check that always returns this question. The window asks each registered
        // question when it ends; here the drawing has only a block, and the registered question is
        // the only one asked.
        registerUnsavedWork(QStringLiteral("proba"), [&] { return question; });
        const auto id = main->LocalCAD->addObject(std::make_unique<zp::cad::Line>(QPointF(0, 0), QPointF(5, 5)));
        main->LocalCAD->createSourceBlock(QStringLiteral("Vana"), {id});
        DialogScript script;
        script.answer(Answer::No);
        QVERIFY(!main->close());
        QCOMPARE(script.texts(), QStringList{question});
        // The exit entry asks again and reports itself handled, but with No nothing is saved.
        QVERIFY(main->runEntry(QStringLiteral("Iesire1")));
        QCOMPARE(script.texts().size(), 2);
        QVERIFY(!QFileInfo::exists(program + QStringLiteral("/Library.blk")));
        script.clear();
        script.answer(Answer::Yes);
        QVERIFY(main->close());
        QCOMPARE(script.texts(), QStringList{question});
        QVERIFY(QFileInfo::exists(program + QStringLiteral("/Library.blk")));
        // Unregistering removes the question, so the next end would ask nothing.
        unregisterUnsavedWork(QStringLiteral("proba"));
        // With nothing to lose the program ends without a question.
        QCOMPARE(unsavedWorkQuestions(), QStringList());
    }

    void unreadableLibraryIsNeverOverwritten() {
        // The window from init is deleted first; cleanup later deletes the one built here.
        delete main;
        QFile f(program + QStringLiteral("/Library.blk"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("nu este o biblioteca");
        f.close();
        DialogScript script;
        zp::core::registerMainWindowForms();
        main = new Tmfdesign;
        // The bad library file gives exactly one message, and the constructor still completes its
        // other steps, such as making mastemp.db.
        QCOMPARE(script.shown().size(), 1); // the library error, and the window is still built
        QVERIFY(TableFile::exists(program, QStringLiteral("mastemp.db")));
        const auto id = main->LocalCAD->addObject(std::make_unique<zp::cad::Line>(QPointF(0, 0), QPointF(5, 5)));
        main->LocalCAD->createSourceBlock(QStringLiteral("Vana"), {id});
        // Closing with a block defined must leave the unreadable file unchanged byte for byte.
        main->close();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("nu este o biblioteca"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
