// The client register driven headless: new client, search, choose, cancel, hostile names.
#include "core/context.h"
#include "core/openers.h"
#include "coretest.h"
#include "core/coretables.h"
#include "core/menuwiring.h"
#include "core/mfdesign.h"
#include "core/mfinitializare.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/folderlock.h"
#include "platform/table/tablefile.h"
#include "tests/designerinput.h"
#include "tests/taborder.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace zp::core;
using zp::Answer;
using zp::DialogScript;
using zp::table::TableFile;

class TestRegister : public QObject {
    Q_OBJECT
    QString program;
    Tmfdesign *main = nullptr;

    // Rows of NUMELE, PRENUMELE, ADRESA, TIPUL.
    void seed(const QList<QStringList> &rows) {
        auto t = openRegister(program);
        for (const QStringList &r : rows) {
            const int row = t->appendRow();
            t->setValue(row, reg::Numele, r.value(0));
            t->setValue(row, reg::Prenumele, r.value(1));
            t->setValue(row, reg::Adresa, r.value(2));
            t->setValue(row, reg::Tipul, r.value(3));
        }
        t->save();
    }
    Tmfinitializare *form() {
        Tmfinitializare *f = mfinitializare();
        f->FormActivate();
        return f;
    }
    // Makes the register stand on the row of a family name.
    void stand(Tmfinitializare *f, const QString &surname) {
        DialogScript script;
        script.text(surname);
        f->SpeedButton7Click();
        QCOMPARE(f->DBEdit1->text(), surname);
    }
    QString projectOf(const QString &display) const { return program + QLatin1Char('/') + display; }
    static QString today() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }
    int registerRows() const { return TableFile::open(program, QStringLiteral("proiecte.dbf"))->rowCount(); }
    QByteArray registerBytes() const {
        QFile file(resolveRegisterPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString resolveRegisterPath() const { return TableFile::open(program, QStringLiteral("proiecte.dbf"))->path(); }
    // Leaves the row being entered or edited: a record button, a click on another row of
    // the grid, "+" (answered Yes) or the search (for "Alfa").
    void moveOff(Tmfinitializare *f, const QString &how, DialogScript &script) {
        if (how == QLatin1String("grid")) {
            QTableView *g = f->zebdbgrid1;
            const int other = f->cursor()->row() == 1 ? 0 : 1;
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(other, 0)).center());
        } else if (how == QLatin1String("search")) {
            script.text(QStringLiteral("Alfa"));
            QTest::mouseClick(f->SpeedButton7, Qt::LeftButton);
        } else {
            if (how == QLatin1String("SpeedButton6"))
                script.answer(Answer::Yes);
            QTest::mouseClick(f->findChild<QToolButton *>(how), Qt::LeftButton);
        }
    }
    // Two clients in the register and a new row begun with "+" (answered Yes).
    Tmfinitializare *newRowAfterTwoClients(DialogScript &script) {
        seed({{"Alfa", "Beta", "", "Amanuntit"}, {"Gama", "Delta", "", "Amanuntit"}});
        Tmfinitializare *f = form();
        f->show();
        script.answer(Answer::Yes);
        QTest::mouseClick(f->SpeedButton6, Qt::LeftButton);
        return f;
    }
    static void moves() {
        QTest::addColumn<QString>("move");
        QTest::newRow("first") << "nbFirst";
        QTest::newRow("last") << "nbLast";
        QTest::newRow("grid") << "grid";
        QTest::newRow("new client") << "SpeedButton6";
        QTest::newRow("search") << "SpeedButton7";
    }
    // The messages shown, without the questions of "+" and of the search.
    static QStringList withoutNewClientQuestion(QStringList texts) {
        texts.removeAll(QStringLiteral("Doriti sa inscrieti un nou client in baza de date?"));
        texts.removeAll(QStringLiteral("Introduceti numele de familie cautat"));
        return texts;
    }

    // Fisier → Proiecte as the designer opens it from the main window; the register window
    // active, as the window system leaves it.
    Tmfinitializare *openFromMenu() {
        main->findChild<QAction *>(QStringLiteral("Proiecte1"))->trigger();
        Tmfinitializare *f = mfinitializare();
        QApplication::setActiveWindow(f);
        return QTest::qWaitForWindowActive(f) ? f : nullptr;
    }
    // Back to the main window behind the register, as a click on it does.
    void toMainWindow() {
        QApplication::setActiveWindow(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
    }
    // Types `text` at the end of a box of the window, clicked where the window shows it.
    static void typeAtEnd(QLineEdit *box, const QString &text) {
        designerinput::clickAt(box);
        QCOMPARE(QApplication::focusWidget(), box);
        designerinput::pressKey(Qt::Key_End);
        QVERIFY(designerinput::type(text));
    }
    // Two clients, the register opened from the menu and, as `edit` says, an edit begun and
    // not stored: " XYZ" added to "Adresa" of the first client, a new client "Test" ("+",
    // "Da", typed into "Numele"), or the second client renamed to the first one's names,
    // which "Selectioneaza" refuses.
    Tmfinitializare *openWithAnEdit(const QString &edit, DialogScript &script) {
        seed({{"Alfa", "Beta", "Str. Lunga 3", "Amanuntit"}, {"Gama", "Delta", "", "Amanuntit"}});
        main->show();
        Tmfinitializare *f = openFromMenu();
        if (!f)
            return nullptr;
        if (edit == QLatin1String("address")) {
            typeAtEnd(f->DBEdit3, QStringLiteral(" XYZ"));
        } else if (edit == QLatin1String("new client")) {
            script.answer(Answer::Yes);
            designerinput::clickAt(f->SpeedButton6);
            typeAtEnd(f->DBEdit1, QStringLiteral("Test"));
        } else {
            designerinput::clickAt(f->findChild<QToolButton *>(QStringLiteral("nbLast")));
            for (auto [box, text] : {std::pair{f->DBEdit1, QStringLiteral("Alfa")}, {f->DBEdit2, QStringLiteral("Beta")}}) {
                designerinput::clickAt(box);
                designerinput::typeOver(text);
            }
        }
        return f;
    }
    static void edits() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("shown"); // what "Numele" or "Adresa" shows while the edit is open
        QTest::newRow("address") << "address" << "Str. Lunga 3 XYZ";
        QTest::newRow("new client") << "new client" << "Test";
        QTest::newRow("refused rename") << "refused rename" << "Alfa";
    }
    static QString shownText(Tmfinitializare *f, const QString &edit) {
        return (edit == QLatin1String("address") ? f->DBEdit3 : f->DBEdit1)->text();
    }

private slots:
    void init() {
        program = coretest::freshProgramFolder();
        zp::core::registerMainWindowForms();
        main = new Tmfdesign;
    }
    void cleanup() {
        zp::FormRegistry::destroyAll();
        delete main;
        main = nullptr;
    }

    // A project whose folder could be given no identity (another program held its lock at
    // the choice) is still told from a folder made later at its path: choosing it then starts
    // a project. The same folder chosen again, its lock still held or its identity given
    // since, is the same project.
    void projectWithoutIdentityIsNotAFolderMadeAgain_data() {
        QTest::addColumn<QString>("then");
        QTest::addColumn<int>("starts");
        QTest::newRow("made again") << "made again" << 2;
        QTest::newRow("chosen again, its lock still held") << "held" << 1;
        QTest::newRow("chosen again, its identity given since") << "identity" << 1;
    }
    void projectWithoutIdentityIsNotAFolderMadeAgain() {
        QFETCH(QString, then);
        QFETCH(int, starts);
        seed({{"Alfa", "Beta", "", "Amanuntit"}});
        const QString folder = projectOf(QStringLiteral("Alfa Beta"));
        createProjectTables(folder);
        const QString lockFile = QDir(folder).filePath(zp::table::folderLockName());
        QVERIFY(QFile::remove(lockFile));
        // Another program's save under way holds the lock byte of a lock file without identity.
        int held = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        QVERIFY(held >= 0);
        const auto release = qScopeGuard([&held] {
            if (held >= 0)
                ::close(held);
        });
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = 1;
        fl.l_len = 1;
        QVERIFY(::fcntl(held, F_OFD_SETLK, &fl) == 0);
        int started = 0;
        registerProjectStart(QStringLiteral("proba"), [&started] { ++started; });
        const auto unregister = qScopeGuard([] { unregisterProjectStart(QStringLiteral("proba")); });
        DialogScript script;
        script.answer(Answer::Ok).answer(Answer::Ok); // "Deja exista un proiect salvat ..."
        auto choose = [this] {
            Tmfinitializare *f = form();
            stand(f, QStringLiteral("Alfa"));
            f->SpeedButton1Click();
        };
        choose();
        QCOMPARE(started, 1);
        QCOMPARE(ctx().projectFolder, folder);
        QVERIFY(zp::table::folderToken(folder).isEmpty()); // no identity in its lock file
        if (then != QLatin1String("held")) {
            ::close(held);
            held = -1;
        }
        if (then == QLatin1String("made again")) {
            QVERIFY(QDir(folder).removeRecursively());
            createProjectTables(folder);
        } else if (then == QLatin1String("identity")) {
            zp::table::markFolder(folder);
            QVERIFY(!zp::table::folderToken(folder).isEmpty());
        }
        choose();
        QCOMPARE(started, starts);
        QCOMPARE(script.texts().size(), 2);
    }

    void emptyRegister() {
        Tmfinitializare *f = form();
        QCOMPARE(f->LabelNumar->text(), QStringLiteral("0"));
        QVERIFY(!f->SpeedButton1->isEnabled());
        QVERIFY(TableFile::exists(program, QStringLiteral("proiecte.dbf")));
    }

    // Text typed into the boxes of an empty register, before "+", belongs to no client: it is
    // not stored, and the register stays empty when the form is activated again.
    void textTypedIntoAnEmptyRegisterIsNoClient() {
        Tmfinitializare *f = form();
        QTest::keyClicks(f->DBEdit1, QStringLiteral("Rataci"));
        QTest::keyClicks(f->DBEdit3, QStringLiteral("Strada Lunga"));
        f->DBComboBox5->setEditText(QStringLiteral("Academic"));
        f->FormActivate();
        QCOMPARE(openRegister(program)->rowCount(), 0);
        QCOMPARE(f->LabelNumar->text(), QStringLiteral("0"));
    }

    void newClientStartsItsProject() {
        Tmfinitializare *f = form();
        DialogScript script;
        script.answer(Answer::Yes);
        QTest::mouseClick(f->SpeedButton6, Qt::LeftButton);
        QVERIFY(f->SpeedButton1->isEnabled());
        QCOMPARE(ctx().newClientPending, 1);
        QTest::keyClicks(f->DBEdit1, QStringLiteral("Alfa"));
        QTest::keyClicks(f->DBEdit2, QStringLiteral("Beta"));
        QTest::keyClicks(f->DBEdit3, QStringLiteral("Str. Lunga 3"));
        f->DBComboBox5->setCurrentText(QStringLiteral("Amanuntit"));
        QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
        QCOMPARE(script.texts(), QStringList{"Doriti sa inscrieti un nou client in baza de date?"});

        const QString folder = projectOf(QStringLiteral("Alfa Beta"));
        for (const char *t : {"tbstraturi.db", "tbpiese.db", "fluxulpr.db", "datebaza.dbf", "datecalcul.dbf"})
            QVERIFY2(TableFile::exists(folder, QLatin1String(t)), t);
        auto r = TableFile::open(program, QStringLiteral("proiecte.dbf"));
        QCOMPARE(r->rowCount(), 1);
        QCOMPARE(r->value(0, reg::Numele), QStringLiteral("Alfa"));
        QCOMPARE(r->value(0, reg::Adresa), QStringLiteral("Str. Lunga 3"));
        QCOMPARE(r->value(0, reg::Data), today());
        QCOMPARE(r->value(0, reg::Tipul), QStringLiteral("Amanuntit"));
        Context &c = ctx();
        QCOMPARE(c.projectFolder, folder);
        QCOMPARE(c.clientFolder, folder);
        QCOMPARE(c.clientName, QStringLiteral("Alfa Beta"));
        QCOMPARE(c.projectSelected, 1);
        QCOMPARE(c.quickProjectMode, 0);
        QCOMPARE(c.existingProjectOpened, 0);
        QCOMPARE(c.newClientPending, 0);
        QCOMPARE(main->Edit1->text(), QStringLiteral("Alfa Beta"));
        QVERIFY(!f->isVisible());
    }

    void sameClientAgainContinuesTheSavedProject() {
        seed({{"Alfa", "Beta", "Str. Lunga 3", "Amanuntit"}});
        Tmfinitializare *f = form();
        f->SpeedButton1Click();
        auto b = TableFile::open(projectOf("Alfa Beta"), QStringLiteral("datebaza.dbf"));
        b->appendRow({QStringLiteral("II")});
        b->save();
        resetContext();
        DialogScript script;
        script.answer(Answer::Ok);
        f = form();
        f->zebdbgrid1DblClick();
        QCOMPARE(script.texts(), QStringList{"Deja exista un proiect salvat pentru Alfa Beta"});
        QCOMPARE(TableFile::open(projectOf("Alfa Beta"), QStringLiteral("datebaza.dbf"))->rowCount(), 1);
        Context &c = ctx();
        QCOMPARE(c.existingProjectOpened, 1);
        QCOMPARE(c.clientSurname, QStringLiteral("Alfa"));
        QCOMPARE(c.clientFirstName, QStringLiteral("Beta"));
        QCOMPARE(c.clientAddress, QStringLiteral("Str. Lunga 3"));
        QCOMPARE(c.projectFolder, projectOf("Alfa Beta"));
    }

    void cancelKeepsThePreviousProject() {
        seed({{"Alfa", "Beta", "", "Amanuntit"}, {"Gama", "Delta", "Str. Scurta", "Rapid"}});
        QDir().mkpath(projectOf("Gama Delta"));
        TableFile::create(projectOf("Gama Delta"), QStringLiteral("datebaza.dbf"), buildingLayout().fields);
        Tmfinitializare *f = form();
        f->SpeedButton1Click(); // Alfa Beta, a new project
        f = form();
        stand(f, QStringLiteral("Gama"));
        DialogScript script;
        script.answer(Answer::Cancel);
        f->SpeedButton1Click();
        QCOMPARE(script.unanswered(), 0);
        Context &c = ctx();
        QCOMPARE(c.projectFolder, projectOf("Alfa Beta"));
        QCOMPARE(c.clientName, QStringLiteral("Alfa Beta"));
        QCOMPARE(c.quickProjectMode, 0);
        QCOMPARE(c.existingProjectOpened, 0);
        QVERIFY(c.clientSurname.isEmpty());
        QCOMPARE(main->Edit1->text(), QStringLiteral("Alfa Beta"));
        QVERIFY(!TableFile::exists(projectOf("Gama Delta"), QStringLiteral("fluxulpr.db")));
    }

    void olderProjectGetsItsLog() {
        seed({{"Alfa", "Beta", "", "Rapid"}});
        QDir().mkpath(projectOf("Alfa Beta"));
        TableFile::create(projectOf("Alfa Beta"), QStringLiteral("datebaza.dbf"), buildingLayout().fields);
        DialogScript script;
        script.answer(Answer::Ok);
        form()->SpeedButton1Click();
        QVERIFY(TableFile::exists(projectOf("Alfa Beta"), QStringLiteral("fluxulpr.db")));
        QVERIFY(!TableFile::exists(projectOf("Alfa Beta"), QStringLiteral("tbpiese.db")));
        QCOMPARE(ctx().quickProjectMode, 1);
    }

    void projectKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("quick");
        QTest::newRow("Rapid") << "Rapid" << 1;
        QTest::newRow("lower case") << "rapid" << 0;
        QTest::newRow("detailed") << "Amanuntit" << 0;
        QTest::newRow("other text") << "Altceva" << 0;
    }
    void projectKind() {
        QFETCH(QString, kind);
        QFETCH(int, quick);
        seed({{"Alfa", "Beta", "", kind}});
        form()->SpeedButton1Click();
        QCOMPARE(ctx().quickProjectMode, quick);
        QCOMPARE(ctx().projectSelected, 1);
    }

    void emptyKindChangesNothing() {
        seed({{"Alfa", "Beta", "", ""}});
        DialogScript script;
        form()->SpeedButton1Click();
        QCOMPARE(script.texts(), QStringList{"Selectati un tip de proiect"});
        QCOMPARE(ctx().projectSelected, 0);
        QVERIFY(!QFileInfo::exists(projectOf("Alfa Beta")));
        QCOMPARE(main->Edit1->text(), QStringLiteral("Client"));
    }

    void search_data() {
        QTest::addColumn<QString>("answer"); // a null string cancels the input box
        QTest::addColumn<QString>("standsOn");
        QTest::newRow("found") << "Gama" << "Gama";
        QTest::newRow("not found") << "Omega" << "Alfa";
        QTest::newRow("other case") << "gama" << "Alfa";
        QTest::newRow("part of a name") << "Gam" << "Alfa";
        QTest::newRow("cancelled") << QString() << "Alfa";
    }
    void search() {
        QFETCH(QString, answer);
        QFETCH(QString, standsOn);
        seed({{"Alfa", "Beta", "", "Rapid"}, {"Gama", "Delta", "", "Rapid"}});
        Tmfinitializare *f = form();
        DialogScript script;
        script.text(answer);
        f->SpeedButton7Click();
        QCOMPARE(f->DBEdit1->text(), standsOn);
        QCOMPARE(script.shown().size(), 1); // the input box only, no message
    }

    void hostileNames_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("climbing out") << "../../etc" << "x";
        QTest::newRow("separator") << "Alfa/Beta" << "Gama";
        QTest::newRow("empty names") << "" << "";
        QTest::newRow("control character") << QStringLiteral("Alfa\tBeta") << "Gama";
    }
    void hostileNames() {
        QFETCH(QString, surname);
        QFETCH(QString, firstName);
        seed({{"Alfa", "Beta", "", "Amanuntit"}});
        Tmfinitializare *f = form();
        f->SpeedButton1Click(); // a sound project first
        const QStringList before = QDir(program).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        f = form();
        DialogScript script;
        script.answer(Answer::Yes);
        f->SpeedButton6Click();
        f->DBEdit1->setText(surname);
        f->cursor()->setValue(reg::Numele, surname);
        f->cursor()->setValue(reg::Prenumele, firstName);
        f->DBComboBox5->setCurrentText(QStringLiteral("Amanuntit"));
        QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
        QVERIFY(script.lastText().startsWith(QStringLiteral("Numele clientului nu poate deveni")));
        QCOMPARE(QDir(program).entryList(QDir::Dirs | QDir::NoDotAndDotDot), before);
        QCOMPARE(ctx().projectFolder, projectOf("Alfa Beta"));
        QCOMPARE(main->Edit1->text(), QStringLiteral("Alfa Beta"));
    }

    // The deadline's year takes what the designer types, a year after the listed ones too:
    // clicked through the window and typed key by key, as the window system delivers them.
    void typedDeadlineYearIsKeptAsTyped() {
        seed({{"Alfa", "Beta", "", "Amanuntit"}});
        Tmfinitializare *f = form();
        f->showModeless();
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        DialogScript script;
        script.answer(Answer::Yes);
        designerinput::clickAt(f->SpeedButton6); // "+", "Da"
        QCOMPARE(script.texts(), QStringList{QStringLiteral("Doriti sa inscrieti un nou client in baza de date?")});
        designerinput::clickAt(f->DBComboBox3); // "Anul", listing 2001 to 2006
        QCOMPARE(QApplication::focusWidget(), f->DBComboBox3);
        QVERIFY(designerinput::type(QStringLiteral("2026")));
        QCOMPARE(f->DBComboBox3->currentText(), QStringLiteral("2026"));
        QCOMPARE(f->cursor()->value(reg::Anul), QStringLiteral("2026"));
        f->close();
    }

    // A name longer than its field cannot be typed in; names are trimmed, and a
    // client without a first name gets a folder without a trailing blank.
    void namesFitTheirFieldsAndAreTrimmed() {
        Tmfinitializare *f = form();
        DialogScript script;
        script.answer(Answer::Yes);
        f->SpeedButton6Click();
        const int width = f->cursor()->table().fieldWidth(reg::Numele);
        QCOMPARE(f->DBEdit1->maxLength(), width);
        QTest::keyClicks(f->DBEdit1, QString(300, QLatin1Char('A')));
        QCOMPARE(f->DBEdit1->text().size(), width);
        f->DBEdit1->clear();
        QTest::keyClicks(f->DBEdit1, QStringLiteral("  Gama  "));
        f->DBComboBox5->setCurrentText(QStringLiteral("Amanuntit"));
        QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
        QCOMPARE(ctx().projectFolder, projectOf(QStringLiteral("Gama")));
        QVERIFY(QDir(projectOf(QStringLiteral("Gama"))).exists());
        auto r = TableFile::open(program, QStringLiteral("proiecte.dbf"));
        QCOMPARE(r->value(0, reg::Numele), QStringLiteral("Gama"));
    }

    // Two clients never share a project folder, whatever the case of their names.
    void clientWhoseFolderIsTakenIsRefused_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("same names") << "Alfa" << "Beta";
        QTest::newRow("other case") << "ALFA" << "beta";
        QTest::newRow("blanks around") << " Alfa " << " Beta";
    }
    void clientWhoseFolderIsTakenIsRefused() {
        QFETCH(QString, surname);
        QFETCH(QString, firstName);
        seed({{"Alfa", "Beta", "", "Amanuntit"}});
        Tmfinitializare *f = form();
        DialogScript script;
        script.answer(Answer::Yes);
        f->SpeedButton6Click();
        QTest::keyClicks(f->DBEdit1, surname);
        QTest::keyClicks(f->DBEdit2, firstName);
        f->DBComboBox5->setCurrentText(QStringLiteral("Amanuntit"));
        QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
        QVERIFY2(script.lastText().startsWith(QStringLiteral("Exista deja clientul \"Alfa Beta\"")),
                 qPrintable(script.lastText()));
        QCOMPARE(TableFile::open(program, QStringLiteral("proiecte.dbf"))->rowCount(), 1);
        QCOMPARE(ctx().projectSelected, 0);
    }

    // A project folder an older version named with the comma letters is the client's folder.
    void olderFolderWithCommaLetters() {
        seed({{"Ştefan", "Ion", "", "Amanuntit"}});
        const QString older = projectOf(QStringLiteral("Ștefan Ion"));
        createProjectTables(older);
        Tmfinitializare *f = form();
        DialogScript script;
        script.answer(Answer::Ok);
        f->SpeedButton1Click();
        QVERIFY2(script.lastText().startsWith(QStringLiteral("Deja exista un proiect salvat")),
                 qPrintable(script.lastText()));
        QCOMPARE(ctx().projectFolder, older);
        QVERIFY(!QFileInfo::exists(projectOf(QStringLiteral("Ştefan Ion"))));
    }

    // A character code page 1250 cannot hold is refused when the client is stored, with a
    // message naming its box; nothing is stored and no folder is made.
    void characterOutsideTheCodePageIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("character");
        QTest::newRow("Greek") << QStringLiteral("Ionψ") << QStringLiteral("ψ");
        QTest::newRow("emoji") << QStringLiteral("Ion 😀") << QStringLiteral("😀");
    }
    void characterOutsideTheCodePageIsRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, character);
        const QStringList folders = QDir(program).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        Tmfinitializare *f = form();
        DialogScript script;
        script.answer(Answer::Yes);
        f->SpeedButton6Click();
        QTest::keyClicks(f->DBEdit1, QStringLiteral("Pop"));
        // Typed as the keyboard sends a character QTest has no key for.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(f->DBEdit2, &key);
        QCOMPARE(f->DBEdit2->text(), typed);
        QCOMPARE(script.texts().size(), 1); // typing says nothing
        f->DBComboBox5->setCurrentText(QStringLiteral("Amanuntit"));
        QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
        const QString caption = zp::boxCaption(f->DBEdit2);
        QVERIFY(!caption.isEmpty());
        QCOMPARE(script.lastText(),
                 caption + QStringLiteral(": caracterul \"") + character + QStringLiteral("\" nu poate fi pastrat in tabela"));
        QCOMPARE(TableFile::open(program, QStringLiteral("proiecte.dbf"))->rowCount(), 0);
        QCOMPARE(QDir(program).entryList(QDir::Dirs | QDir::NoDotAndDotDot), folders);
        QCOMPARE(ctx().projectSelected, 0);
        QCOMPARE(f->DBEdit2->text(), typed); // kept for the correction
    }

    void newRowLeftBehindIsNotDated() {
        seed({{"Alfa", "Beta", "", "Amanuntit"}});
        Tmfinitializare *f = form();
        DialogScript script;
        script.answer(Answer::Yes);
        f->SpeedButton6Click();
        QTest::keyClicks(f->DBEdit1, QStringLiteral("Nou"));
        QTest::keyClicks(f->DBEdit2, QStringLiteral("Client"));
        f->DBComboBox5->setCurrentText(QStringLiteral("Rapid"));
        stand(f, QStringLiteral("Alfa")); // leaves the new row: it is stored undated
        f->SpeedButton1Click();
        auto r = TableFile::open(program, QStringLiteral("proiecte.dbf"));
        QCOMPARE(r->rowCount(), 2);
        for (int row = 0; row < 2; ++row)
            QVERIFY2(r->value(row, reg::Data).isEmpty(), qPrintable(r->value(row, reg::Numele)));
        QCOMPARE(ctx().clientName, QStringLiteral("Alfa Beta"));
        // Coming back to the new row and choosing it dates it.
        f = form();
        stand(f, QStringLiteral("Nou"));
        f->SpeedButton1Click();
        r = TableFile::open(program, QStringLiteral("proiecte.dbf"));
        const int nou = r->rowsWhereEqual({{QStringLiteral("NUMELE"), QStringLiteral("Nou")}}).value(0);
        QCOMPARE(r->value(nou, reg::Data), today());
        QCOMPARE(ctx().clientName, QStringLiteral("Nou Client"));
        QCOMPARE(ctx().quickProjectMode, 1);
    }

    // A client already in the register typed again as a new client: "Selectioneaza" refuses
    // it, and leaving the row does not store it either; the new row is dropped with the
    // message, so the register never holds two rows for one folder.
    void refusedNewClientIsNotStoredOnAMove_data() { moves(); }
    void refusedNewClientIsNotStoredOnAMove() {
        QFETCH(QString, move);
        DialogScript script;
        Tmfinitializare *f = newRowAfterTwoClients(script);
        QTest::keyClicks(f->DBEdit1, QStringLiteral("Alfa"));
        QTest::keyClicks(f->DBEdit2, QStringLiteral("Beta"));
        f->DBComboBox5->setCurrentText(QStringLiteral("Amanuntit"));
        QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
        QVERIFY2(script.lastText().startsWith(QStringLiteral("Exista deja clientul \"Alfa Beta\"")),
                 qPrintable(script.lastText()));
        script.clear();
        moveOff(f, move, script);
        const QStringList said = withoutNewClientQuestion(script.texts());
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(QStringLiteral("Exista deja clientul \"Alfa Beta\"")), qPrintable(said.first()));
        QCOMPARE(registerRows(), 2);
        QCOMPARE(openRegister(program)->rowsWhereEqual({{QStringLiteral("NUMELE"), QStringLiteral("Alfa")}}).size(), 1);
        QCOMPARE(ctx().projectSelected, 0);
    }

    // A new client's row left with nothing typed is no client: dropped without a word.
    void untouchedNewRowIsDropped_data() { moves(); }
    void untouchedNewRowIsDropped() {
        QFETCH(QString, move);
        DialogScript script;
        Tmfinitializare *f = newRowAfterTwoClients(script);
        moveOff(f, move, script);
        QCOMPARE(withoutNewClientQuestion(script.texts()), QStringList());
        QCOMPARE(registerRows(), 2);
        QCOMPARE(f->LabelNumar->text(), QStringLiteral("2"));
    }

    // New names that "Selectioneaza" would refuse are not stored when the designer moves on:
    // the old names come back with the message, the other changes of the row are stored.
    void refusedRenamePutsBackTheNames_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("message");
        const QString taken = QStringLiteral("Exista deja clientul \"Alfa Beta\"");
        const QString empty = QStringLiteral("Numele clientului nu poate deveni numele unui dosar de proiect");
        QTest::newRow("taken, first") << "nbFirst" << "Alfa" << "Beta" << taken;
        QTest::newRow("taken, search") << "search" << "alfa" << "BETA" << taken;
        QTest::newRow("empty, last") << "nbLast" << "" << "" << empty;
        QTest::newRow("separator, grid") << "grid" << "Gama/" << "Delta" << empty;
    }
    void refusedRenamePutsBackTheNames() {
        QFETCH(QString, move);
        QFETCH(QString, surname);
        QFETCH(QString, firstName);
        QFETCH(QString, message);
        seed({{"Alfa", "Beta", "", "Amanuntit"}, {"Gama", "Delta", "", "Amanuntit"}});
        Tmfinitializare *f = form();
        f->show();
        QTest::mouseClick(f->findChild<QToolButton *>(QStringLiteral("nbLast")), Qt::LeftButton);
        QCOMPARE(f->DBEdit1->text(), QStringLiteral("Gama"));
        for (auto [box, text] : {std::pair{f->DBEdit1, surname}, {f->DBEdit2, firstName}}) {
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, text);
        }
        QTest::keyClicks(f->DBEdit3, QStringLiteral("Str. Noua 7"));
        DialogScript script;
        moveOff(f, move, script);
        const QStringList said = withoutNewClientQuestion(script.texts());
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(message), qPrintable(said.first()));
        auto r = TableFile::open(program, QStringLiteral("proiecte.dbf"));
        QCOMPARE(r->rowCount(), 2);
        QCOMPARE(r->value(1, reg::Numele), QStringLiteral("Gama"));
        QCOMPARE(r->value(1, reg::Prenumele), QStringLiteral("Delta"));
        QCOMPARE(r->value(1, reg::Adresa), QStringLiteral("Str. Noua 7"));
    }

    // A change of letter case is no other client: the row is stored with its new names.
    void renameOfTheSameFolderIsStored() {
        seed({{"Alfa", "Beta", "", "Amanuntit"}});
        Tmfinitializare *f = form();
        f->DBEdit2->selectAll();
        QTest::keyClicks(f->DBEdit2, QStringLiteral("BETA"));
        DialogScript script;
        QTest::mouseClick(f->findChild<QToolButton *>(QStringLiteral("nbFirst")), Qt::LeftButton);
        QCOMPARE(script.texts(), QStringList());
        QCOMPARE(TableFile::open(program, QStringLiteral("proiecte.dbf"))->value(0, reg::Prenumele),
                 QStringLiteral("BETA"));
    }

    // Closing the window gives up an edit not stored, without a word: the next opening reads
    // the register anew on its first row, and the designer goes on from there. Ending the
    // program after the closing stores nothing either.
    void closingGivesUpWhatWasNotStored_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("thenEnd");
        for (const char *edit : {"address", "new client", "refused rename"})
            for (bool end : {false, true}) {
                const QString tag = QString::fromLatin1(edit) + (end ? QStringLiteral(", program ended") : QStringLiteral(", opened again"));
                QTest::newRow(qPrintable(tag)) << QString::fromLatin1(edit) << end;
            }
    }
    void closingGivesUpWhatWasNotStored() {
        QFETCH(QString, edit);
        QFETCH(bool, thenEnd);
        DialogScript script;
        Tmfinitializare *f = openWithAnEdit(edit, script);
        QVERIFY(f);
        const QByteArray before = registerBytes();
        designerinput::closeBox(f);
        QVERIFY(!f->isVisible());
        toMainWindow();
        if (thenEnd) {
            zp::FormRegistry::destroyAll();
            delete main;
            main = nullptr;
            QCOMPARE(registerBytes(), before);
            QCOMPARE(withoutNewClientQuestion(script.texts()), QStringList());
            return;
        }
        f = openFromMenu();
        QVERIFY(f);
        QCOMPARE(withoutNewClientQuestion(script.texts()), QStringList());
        QCOMPARE(registerBytes(), before);
        QCOMPARE(f->LabelNumar->text(), QStringLiteral("2"));
        QCOMPARE(f->DBEdit1->text(), QStringLiteral("Alfa"));
        QCOMPARE(f->DBEdit2->text(), QStringLiteral("Beta"));
        QCOMPARE(f->DBEdit3->text(), QStringLiteral("Str. Lunga 3"));
        QCOMPARE(f->cursor()->state(), zp::table::Cursor::State::Browse);
        QCOMPARE(ctx().newClientPending, 0);
        // The next step: an address typed again is stored by a record button.
        typeAtEnd(f->DBEdit3, QStringLiteral(" Bis"));
        designerinput::clickAt(f->findChild<QToolButton *>(QStringLiteral("nbLast")));
        auto r = TableFile::open(program, QStringLiteral("proiecte.dbf"));
        QCOMPARE(r->rowCount(), 2);
        QCOMPARE(r->value(0, reg::Adresa), QStringLiteral("Str. Lunga 3 Bis"));
        QCOMPARE(r->value(1, reg::Numele), QStringLiteral("Gama"));
        QCOMPARE(withoutNewClientQuestion(script.texts()), QStringList());
    }

    // Back in the window from the main window behind it, without closing it: the row stays
    // as typed and nothing is stored; a record button then stores a sound row, as before,
    // and refuses the rename with its message.
    void returnFromTheMainWindowKeepsTheRowAsTyped_data() { edits(); }
    void returnFromTheMainWindowKeepsTheRowAsTyped() {
        QFETCH(QString, edit);
        QFETCH(QString, shown);
        DialogScript script;
        Tmfinitializare *f = openWithAnEdit(edit, script);
        QVERIFY(f);
        const QByteArray before = registerBytes();
        toMainWindow();
        QApplication::setActiveWindow(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(withoutNewClientQuestion(script.texts()), QStringList());
        QCOMPARE(registerBytes(), before);
        QCOMPARE(shownText(f, edit), shown);
        QVERIFY(f->cursor()->state() != zp::table::Cursor::State::Browse);
        // Moving on stores what is sound.
        designerinput::clickAt(f->findChild<QToolButton *>(QStringLiteral("nbFirst")));
        auto r = TableFile::open(program, QStringLiteral("proiecte.dbf"));
        if (edit == QLatin1String("address")) {
            QCOMPARE(r->rowCount(), 2);
            QCOMPARE(r->value(0, reg::Adresa), QStringLiteral("Str. Lunga 3 XYZ"));
        } else if (edit == QLatin1String("new client")) {
            QCOMPARE(r->rowCount(), 3);
            QCOMPARE(r->rowsWhereEqual({{QStringLiteral("NUMELE"), QStringLiteral("Test")}}).size(), 1);
        } else {
            QCOMPARE(r->value(1, reg::Numele), QStringLiteral("Gama"));
            QCOMPARE(r->value(1, reg::Prenumele), QStringLiteral("Delta"));
            const QStringList said = withoutNewClientQuestion(script.texts());
            QCOMPARE(said.size(), 1);
            QVERIFY2(said.first().startsWith(QStringLiteral("Exista deja clientul \"Alfa Beta\"")), qPrintable(said.first()));
        }
    }

    // A new row dropped from an empty register leaves "Selectioneaza" disabled, as the
    // activation leaves it on an empty register; "+" enables it again for the next client.
    void selectioneazaDisabledAfterANewRowDroppedFromAnEmptyRegister_data() {
        QTest::addColumn<QString>("typed"); // into "Numele"
        QTest::addColumn<QString>("move");
        QTest::addColumn<bool>("refused");
        QTest::newRow("refused, first") << "Alfa/" << "nbFirst" << true;
        QTest::newRow("refused, last") << "Alfa/" << "nbLast" << true;
        QTest::newRow("refused, search") << "Alfa/" << "SpeedButton7" << true;
        QTest::newRow("nothing typed, next") << "" << "nbNext" << false;
        QTest::newRow("refused, window closed and opened again") << "Alfa/" << "close" << false;
    }
    void selectioneazaDisabledAfterANewRowDroppedFromAnEmptyRegister() {
        QFETCH(QString, typed);
        QFETCH(QString, move);
        QFETCH(bool, refused);
        main->show();
        Tmfinitializare *f = openFromMenu();
        QVERIFY(f);
        QVERIFY(!f->SpeedButton1->isEnabled());
        DialogScript script;
        script.answer(Answer::Yes);
        designerinput::clickAt(f->SpeedButton6);
        QVERIFY(f->SpeedButton1->isEnabled());
        if (!typed.isEmpty())
            typeAtEnd(f->DBEdit1, typed);
        if (move == QLatin1String("close")) {
            designerinput::closeBox(f);
            toMainWindow();
            f = openFromMenu();
            QVERIFY(f);
        } else if (move == QLatin1String("SpeedButton7")) {
            script.text(QStringLiteral("Alfa"));
            designerinput::clickAt(f->SpeedButton7);
        } else {
            designerinput::clickAt(f->findChild<QToolButton *>(move));
        }
        const QStringList said = withoutNewClientQuestion(script.texts());
        QCOMPARE(said.size(), refused ? 1 : 0);
        QCOMPARE(registerRows(), 0);
        QVERIFY(!f->SpeedButton1->isEnabled());
        // The next client is entered as before.
        script.answer(Answer::Yes);
        designerinput::clickAt(f->SpeedButton6);
        QVERIFY(f->SpeedButton1->isEnabled());
        typeAtEnd(f->DBEdit1, QStringLiteral("Alfa"));
        designerinput::clickAt(f->DBComboBox5); // "Tip Proiect"
        QVERIFY(designerinput::typeOver(QStringLiteral("Amanuntit")));
        designerinput::clickAt(f->SpeedButton1);
        QCOMPARE(registerRows(), 1);
        QCOMPARE(ctx().clientName, QStringLiteral("Alfa"));
    }

    // Escape closes no register window: pressed in a box with typed text, in a new client's
    // row, or twice in a list whose drop-down is open (the first closes the drop-down), it
    // leaves the window open with what was typed, and stores nothing; a record button then
    // stores the row as before.
    void escapeLeavesTheRegisterAsItIs_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("dropDown"); // Escape first in "Anul" with its drop-down open
        QTest::newRow("address") << "address" << "Str. Lunga 3 XYZ" << false;
        QTest::newRow("new client") << "new client" << "Test" << false;
        QTest::newRow("address, deadline list with its drop-down open") << "address" << "Str. Lunga 3 XYZ" << true;
    }
    void escapeLeavesTheRegisterAsItIs() {
        QFETCH(QString, edit);
        QFETCH(QString, shown);
        QFETCH(bool, dropDown);
        DialogScript script;
        Tmfinitializare *f = openWithAnEdit(edit, script);
        QVERIFY(f);
        const QByteArray before = registerBytes();
        if (dropDown) {
            designerinput::clickAt(f->DBComboBox3); // "Anul"
            QCOMPARE(QApplication::focusWidget(), f->DBComboBox3);
            QVERIFY(designerinput::pressKey(Qt::Key_F4));
            QVERIFY(f->DBComboBox3->view()->isVisible());
            QVERIFY(designerinput::pressKey(Qt::Key_Escape));
            QVERIFY(!f->DBComboBox3->view()->isVisible());
            QVERIFY(f->isVisible());
            QCOMPARE(QApplication::focusWidget(), f->DBComboBox3);
        }
        QVERIFY(designerinput::pressKey(Qt::Key_Escape));
        QVERIFY(f->isVisible());
        QCOMPARE(registerBytes(), before);
        QCOMPARE(withoutNewClientQuestion(script.texts()), QStringList());
        QCOMPARE(shownText(f, edit), shown);
        designerinput::clickAt(f->findChild<QToolButton *>(QStringLiteral("nbLast")));
        auto r = TableFile::open(program, QStringLiteral("proiecte.dbf"));
        if (edit == QLatin1String("address"))
            QCOMPARE(r->value(0, reg::Adresa), QStringLiteral("Str. Lunga 3 XYZ"));
        else
            QCOMPARE(r->rowsWhereEqual({{QStringLiteral("NUMELE"), QStringLiteral("Test")}}).size(), 1);
    }

    // Tab goes through the window as it shows its controls: down the client's boxes ("Tip
    // Proiect" under "Persoana", then the deadline's day, month and year left to right,
    // then "Proiectul este rezolvat"), along the record buttons, into the grid.
    void tabFollowsTheWindow() {
        seed({{"Alfa", "Beta", "", "Amanuntit"}, {"Gama", "Delta", "", "Rapid"}});
        main->show();
        Tmfinitializare *f = openFromMenu();
        QVERIFY(f);
        const QList<QWidget *> shown = taborder::shownOrder(taborder::tabStops(f));
        QCOMPARE(taborder::names(shown).mid(0, 10),
                 (QStringList{"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit5", "DBComboBox5", "DBComboBox1",
                              "DBComboBox2", "DBComboBox3", "DBComboBox4"}));
        const QStringList departures = taborder::departures(shown);
        QVERIFY2(departures.isEmpty(), qPrintable(departures.join(QLatin1Char('\n'))));
    }

    // A new client typed top-down with Tab between the boxes: every text lands in the box it
    // was meant for ("Amanuntit" in "Tip Proiect"), and "Selectioneaza" stores them so.
    void newClientTypedTopDownWithTab() {
        seed({{"Alfa", "Beta", "", "Amanuntit"}});
        main->show();
        Tmfinitializare *f = openFromMenu();
        QVERIFY(f);
        DialogScript script;
        script.answer(Answer::Yes);
        designerinput::clickAt(f->SpeedButton6); // "+", "Da": the cursor stands in "Numele"
        QCOMPARE(QApplication::focusWidget(), f->DBEdit1);
        const QStringList typed = {"Ionescu", "Maria", "Str. Florilor 12", "0722123456", "Ing. Popescu",
                                   "Amanuntit", "15", "6", "2006", "NU"};
        for (qsizetype i = 0; i < typed.size(); ++i) {
            if (i > 0)
                QVERIFY(designerinput::pressKey(Qt::Key_Tab));
            QVERIFY(designerinput::type(typed.at(i)));
        }
        QCOMPARE(f->DBComboBox5->currentText(), QStringLiteral("Amanuntit"));
        QCOMPARE(f->DBComboBox1->currentText(), QStringLiteral("15"));
        designerinput::clickAt(f->SpeedButton1); // "Selectioneaza"
        QCOMPARE(withoutNewClientQuestion(script.texts()), QStringList());
        auto r = TableFile::open(program, QStringLiteral("proiecte.dbf"));
        const QList<int> rows = r->rowsWhereEqual({{QStringLiteral("NUMELE"), QStringLiteral("Ionescu")}});
        QCOMPARE(rows.size(), 1);
        const int row = rows.first();
        const std::pair<int, const char *> stored[] = {
            {reg::Numele, "Ionescu"}, {reg::Prenumele, "Maria"}, {reg::Adresa, "Str. Florilor 12"},
            {reg::Telefon, "0722123456"}, {reg::Persoana, "Ing. Popescu"}, {reg::Tipul, "Amanuntit"},
            {reg::Ziua, "15"}, {reg::Luna, "6"}, {reg::Anul, "2006"}, {reg::Rezolvat, "NU"}};
        for (auto [field, text] : stored)
            QCOMPARE(r->value(row, field), QString::fromLatin1(text));
        QCOMPARE(ctx().clientName, QStringLiteral("Ionescu Maria"));
        QCOMPARE(ctx().quickProjectMode, 0);
    }

    // In floor heating the main window's activation leaves its lists alone, except the first
    // one after another project is started: that one shows the new client's caption and
    // rooms, and no room is chosen. Another client, or the folder of the same client made
    // again, is a project start, and the forms that hold work of a project are told at once;
    // the same client chosen again starts nothing.
    void clientChosenInFloorHeatingIsListedOnce() {
        seed({{"Alfa", "Beta", "", "Amanuntit"}, {"Gama", "Delta", "", "Amanuntit"}});
        auto addRooms = [this](const QString &client, const QList<QStringList> &rows) {
            createProjectTables(projectOf(client));
            auto t = TableFile::open(projectOf(client), QStringLiteral("datecalcul.dbf"));
            for (const QStringList &r : rows) {
                const int row = t->appendRow();
                t->setValue(row, 1, r.value(0));
                t->setValue(row, 2, r.value(1));
            }
            t->save();
        };
        addRooms(QStringLiteral("Alfa Beta"), {{"Baie", "Perete exterior"}});
        addRooms(QStringLiteral("Gama Delta"), {{"Baie", "Fereastra exterioara"}, {"Living", "Perete exterior"}});
        int started = 0;
        registerProjectStart(QStringLiteral("proba"), [&started] { ++started; });
        const auto unregister = qScopeGuard([] { unregisterProjectStart(QStringLiteral("proba")); });
        auto rooms = [this] {
            QStringList out;
            for (int r = 0; r < main->StringGrid3->rowCountTotal(); ++r)
                out << main->StringGrid3->cell(0, r);
            return out;
        };
        DialogScript script;
        script.answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok); // "Deja exista un proiect salvat ..."
        auto choose = [this](const QString &surname) {
            Tmfinitializare *f = form();
            stand(f, surname);
            f->SpeedButton1Click();
        };
        choose(QStringLiteral("Alfa"));
        main->FormActivate();
        main->Edit2->setText(QStringLiteral("Baie"));
        QVERIFY(main->runEntry(QStringLiteral("PardoseliRevurov1")));
        QCOMPARE(ctx().floorHeatingMode, 1);
        main->StringGrid4->setRowCountTotal(1);
        main->StringGrid4->setCell(0, 0, QStringLiteral("Zona 1")); // as the floor form hands over
        QCOMPARE(started, 1);

        choose(QStringLiteral("Gama"));
        QCOMPARE(started, 2);
        main->FormActivate();
        QCOMPARE(ctx().floorHeatingMode, 1);
        QCOMPARE(main->windowTitle(), kProjectCaption + QStringLiteral("Gama Delta"));
        QCOMPARE(rooms(), (QStringList{"Numele Incaperii", "Baie", "Living"}));
        QCOMPARE(main->Edit2->text(), QStringLiteral("Camera"));
        QCOMPARE(main->StringGrid4->cell(0, 0), QString());
        QCOMPARE(main->Table6.folder(), projectOf(QStringLiteral("Gama Delta")));
        // The activations after it keep to floor heating.
        addRooms(QStringLiteral("Gama Delta"), {{"Hol", "Usa interioara"}});
        main->StringGrid4->setCell(0, 0, QStringLiteral("Zona 1"));
        main->FormActivate();
        QCOMPARE(rooms(), (QStringList{"Numele Incaperii", "Baie", "Living"}));
        QCOMPARE(main->StringGrid4->cell(0, 0), QStringLiteral("Zona 1"));
        // The same client chosen again: no start, the lists stay as floor heating left them.
        main->Edit2->setText(QStringLiteral("Living"));
        choose(QStringLiteral("Gama"));
        QCOMPARE(started, 2);
        QCOMPARE(main->Edit2->text(), QStringLiteral("Living"));
        main->FormActivate();
        QCOMPARE(rooms(), (QStringList{"Numele Incaperii", "Baie", "Living"}));
        QCOMPARE(main->StringGrid4->cell(0, 0), QStringLiteral("Zona 1"));
        // Its folder removed and made again by the choice: a new start, listed once more.
        QVERIFY(QDir(projectOf(QStringLiteral("Gama Delta"))).removeRecursively());
        choose(QStringLiteral("Gama"));
        QCOMPARE(started, 3);
        QCOMPARE(main->Edit2->text(), QStringLiteral("Camera"));
        main->FormActivate();
        QCOMPARE(rooms(), QStringList{"Numele Incaperii"});
        QCOMPARE(script.texts().size(), 3); // "Deja exista ..." for the three saved projects
    }

    void countOfClients() {
        QList<QStringList> rows;
        for (int i = 0; i < 7; ++i)
            rows.append({QStringLiteral("Nume%1").arg(i), QStringLiteral("P"), QString(), QStringLiteral("Rapid")});
        seed(rows);
        Tmfinitializare *f = form();
        QCOMPARE(f->LabelNumar->text(), QStringLiteral("7"));
        QCOMPARE(f->zebdbgrid1->model()->rowCount(), 7);
        QVERIFY(f->SpeedButton1->isEnabled());
    }
};

QTEST_MAIN(TestRegister)
#include "tst_register.moc"
