// Taking a calculation over from an earlier client: which files come, which stay, the
// layers merged, the step log appended afterwards, the window's refusals.
#include "core/context.h"
#include "core/coretables.h"
#include "core/mfdesign.h"
#include "core/mfpreluarecompleta.h"
#include "core/menuwiring.h"
#include "core/openers.h"
#include "core/takeover.h"
#include "coretest.h"
#include "platform/cad/drawing.h"
#include "platform/cad/primitives.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/table/tabledata.h"
#include "platform/table/tablefile.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

using namespace zp::core;
using zp::DialogScript;
using zp::table::TableFile;

namespace {
zp::table::Fields someFields(const char *first) {
    return zp::table::alphaFields({{first, 40}, {"B", 20}});
}
void fill(const QString &folder, const QString &name, int rows, const zp::table::Fields &fields) {
    auto t = TableFile::exists(folder, name) ? TableFile::open(folder, name) : TableFile::create(folder, name, fields);
    for (int i = 0; i < rows; ++i)
        t->appendRow({QStringLiteral("r%1").arg(i)});
    t->save();
}
int rowsOf(const QString &folder, const QString &name) { return TableFile::openUnshared(folder, name)->rowCount(); }
const QString kRestart = QStringLiteral("Este necesar sa reporniti programul pentru ca preluarea sa fie activata!");
} // namespace

class TestTakeOver : public QObject {
    Q_OBJECT
    coretest::MainWindowCase fixture;
    QString &program = fixture.program;
    Tmfdesign *&main = fixture.main;
    QString source, dest;

    // "Alfa Beta" with its calculation, "Gama Delta" just started.
    void prepare() {
        auto reg = openRegister(program);
        reg->appendRow({QStringLiteral("Alfa"), QStringLiteral("Beta")});
        reg->appendRow({QStringLiteral("Gama"), QStringLiteral("Delta")});
        reg->save();
        source = projectFolderFor(program, QStringLiteral("Alfa"), QStringLiteral("Beta"));
        dest = projectFolderFor(program, QStringLiteral("Gama"), QStringLiteral("Delta"));
        createProjectTables(source);
        createProjectTables(dest);
        fill(source, QStringLiteral("datebaza.dbf"), 1, {});
        fill(source, QStringLiteral("datecalcul.dbf"), 4, {});
        fill(source, QStringLiteral("tbadaosuri.dbf"), 1, someFields("NUMEINCAPE"));
        fill(source, QStringLiteral("pereti.db"), 2, someFields("Nume"));
        fill(source, QStringLiteral("tbstraturi.db"), 5, {});
        fill(source, QStringLiteral("fluxulpr.db"), 3, {});
        ctx().projectSelected = 1;
        ctx().projectFolder = dest;
        main->setClient(QStringLiteral("Gama Delta"));
    }

private slots:
    void initTestCase() { zp::core::registerForms(); }
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void freshProjectTakesTheCalculation() {
        prepare();
        main->Table6.open(dest); // the main window holds the destination's step log open
        const TakeOverResult r = takeOverProject(source, dest);
        for (auto [name, rows] : {std::pair{"datebaza.dbf", 1}, {"datecalcul.dbf", 4}, {"tbadaosuri.dbf", 1},
                                  {"pereti.db", 2}, {"tbstraturi.db", 5}, {"fluxulpr.db", 3}})
            QCOMPARE(rowsOf(dest, QLatin1String(name)), rows);
        QVERIFY(r.copied.contains(QStringLiteral("fluxulpr.db")));
        QVERIFY(r.missing.contains(QStringLiteral("rezultat.dbf")));
        QVERIFY(r.kept.isEmpty());
        // The open log sees the taken-over steps without a restart.
        main->logStep(QStringLiteral("Pasul urmator"));
        QCOMPARE(rowsOf(dest, QStringLiteral("fluxulpr.db")), 4);
        QCOMPARE(main->Table6.steps().size(), 4);
        // The source is untouched.
        QCOMPARE(rowsOf(source, QStringLiteral("datecalcul.dbf")), 4);
    }

    void tablesWithRowsAreKept() {
        prepare();
        fill(dest, QStringLiteral("datecalcul.dbf"), 2, {});
        const TakeOverResult r = takeOverProject(source, dest);
        QCOMPARE(rowsOf(dest, QStringLiteral("datecalcul.dbf")), 2);
        QVERIFY(r.kept.contains(QStringLiteral("datecalcul.dbf")));
        QVERIFY(takeOverSummary(r).contains(QStringLiteral("Pastrate (contin date): datecalcul.dbf")));
    }

    void layersAreMerged() {
        prepare();
        auto own = TableFile::open(dest, QStringLiteral("tbstraturi.db"));
        own->appendRow({QStringLiteral("r0"), QStringLiteral("1")}); // the destination's own element r0
        own->save();
        takeOverProject(source, dest);
        auto layers = TableFile::openUnshared(dest, QStringLiteral("tbstraturi.db"));
        QCOMPARE(layers->rowCount(), 5); // its own r0 and the source's r1..r4
        QCOMPARE(layers->value(0, 1), QStringLiteral("1"));
    }

    // The bill and its radiators are saved as one; taken over while the earlier client's
    // program saves them again, both come from the same save.
    void tablesSavedTogetherComeFromOneSave() {
        prepare();
        const QString bill = QStringLiteral("necesarfinal.db"), radiators = QStringLiteral("tbtemp.dbf");
        auto savePair = [&](int lines, int rooms, bool fresh) {
            auto a = fresh ? TableFile::create(source, bill, someFields("Echipament"))
                           : TableFile::openUnshared(source, bill);
            auto b = fresh ? TableFile::create(source, radiators, someFields("CAMERA"))
                           : TableFile::openUnshared(source, radiators);
            a->deleteAll();
            b->deleteAll();
            for (int i = 0; i < lines; ++i)
                a->appendRow({QStringLiteral("linia %1").arg(i)});
            for (int i = 0; i < rooms; ++i)
                b->appendRow({QStringLiteral("camera %1").arg(i)});
            TableFile::saveTogether({a.get(), b.get()});
        };
        for (const QString &name : {bill, radiators})
            if (TableFile::exists(dest, name))
                QVERIFY(QFile::remove(TableFile::resolvedPath(dest, name)));
        savePair(2, 1, !TableFile::exists(source, bill));
        std::atomic<bool> saved{false}, started{false};
        std::thread saver;
        zp::table::setReadHook([&](const QString &path) {
            // Only the take-over's first read of the bill starts the other program; the
            // other program's own reads (in its thread) pass by.
            if (!path.endsWith(bill) || started.exchange(true))
                return;
            // The other program saves the pair once the bill is read.
            saver = std::thread([&] {
                savePair(8, 7, false);
                saved = true;
            });
            for (int i = 0; i < 40 && !saved; ++i)
                QThread::msleep(10);
        });
        takeOverProject(source, dest);
        zp::table::setReadHook({});
        QVERIFY(saver.joinable());
        saver.join();
        QCOMPARE(rowsOf(dest, bill), 2); // the pair as it was, both files
        QCOMPARE(rowsOf(dest, radiators), 1);
        QCOMPARE(rowsOf(source, bill), 8); // the other save went in afterwards
        QCOMPARE(rowsOf(source, radiators), 7);
    }

    void windowTakesOverFromTheClickedRow() {
        prepare();
        Tmfpreluarecompleta *f = mfpreluarecompleta();
        f->FormActivate();
        DialogScript script;
        f->zebdbgrid1CellClick(0);
        QCOMPARE(f->Edit1->text(), QStringLiteral("Alfa Beta"));
        script.answer(zp::Answer::No);
        f->BitBtn1Click();
        QCOMPARE(script.texts(), QStringList{kRestart});
        QCOMPARE(script.shown().last().buttons, zp::Buttons::NoOk);
        QCOMPARE(rowsOf(dest, QStringLiteral("datecalcul.dbf")), 4);
    }

    // OK to the restart question ends the program as "Iesire" does: the drawing not yet
    // saved is asked about first, and No to that keeps the program running.
    void restartEndsThroughTheNormalExit_data() {
        QTest::addColumn<int>("restart");       // answer to the restart question
        QTest::addColumn<int>("dropDrawing");   // answer to the drawing's question (None: not asked)
        QTest::addColumn<bool>("ended");
        QTest::newRow("No") << int(zp::Answer::No) << int(zp::Answer::None) << false;
        QTest::newRow("OK, drawing kept") << int(zp::Answer::Ok) << int(zp::Answer::No) << false;
        QTest::newRow("OK, drawing dropped") << int(zp::Answer::Ok) << int(zp::Answer::Yes) << true;
    }
    void restartEndsThroughTheNormalExit() {
        QFETCH(int, restart);
        QFETCH(int, dropDrawing);
        QFETCH(bool, ended);
        prepare();
        main->show();
        // A block makes the library file that only the program's end writes; the line after
        // it is a change of the drawing not yet saved.
        const auto id = main->LocalCAD->addObject(std::make_unique<zp::cad::Line>(QPointF(0, 0), QPointF(5, 5)));
        main->LocalCAD->createSourceBlock(QStringLiteral("Vana"), {id});
        main->LocalCAD->addObject(std::make_unique<zp::cad::Line>(QPointF(0, 0), QPointF(9, 9)));
        Tmfpreluarecompleta *f = mfpreluarecompleta();
        f->FormActivate();
        f->zebdbgrid1CellClick(0);
        DialogScript script;
        script.answer(zp::Answer(restart));
        if (zp::Answer(dropDrawing) != zp::Answer::None)
            script.answer(zp::Answer(dropDrawing));
        f->BitBtn1Click();
        QStringList asked{kRestart};
        if (zp::Answer(dropDrawing) != zp::Answer::None)
            asked << QStringLiteral("Desenul are modificari nesalvate. Doriti sa renuntati la ele?");
        QCOMPARE(script.texts(), asked);
        QCOMPARE(QFileInfo::exists(program + QStringLiteral("/Library.blk")), ended);
        QCOMPARE(main->isVisible(), !ended);
        QCOMPARE(rowsOf(dest, QStringLiteral("datecalcul.dbf")), 4); // copied in every case
    }

    // A name typed with Ș/Ț spelt with commas is the register's client spelt with
    // cedillas: the take-over finds that client and its folder; the current client
    // typed so is still refused.
    void typedNameWithCommaLetters() {
        auto reg = openRegister(program);
        reg->appendRow({QStringLiteral("Ștefan"), QStringLiteral("Țăndărei")});
        reg->appendRow({QStringLiteral("Șerban"), QStringLiteral("Ion")});
        reg->save();
        const QString from = projectFolderFor(program, QStringLiteral("Ștefan"), QStringLiteral("Țăndărei"));
        QCOMPARE(QFileInfo(from).fileName(), QStringLiteral("Ştefan Ţăndărei"));
        dest = projectFolderFor(program, QStringLiteral("Şerban"), QStringLiteral("Ion"));
        createProjectTables(from);
        createProjectTables(dest);
        fill(from, QStringLiteral("datecalcul.dbf"), 3, {});
        ctx().projectSelected = 1;
        ctx().projectFolder = dest;
        main->setClient(QStringLiteral("Şerban Ion"));
        Tmfpreluarecompleta *f = mfpreluarecompleta();
        f->FormActivate();
        DialogScript script;
        f->Edit1->setText(QStringLiteral("Șerban Ion"));
        f->BitBtn1Click();
        QCOMPARE(script.lastText(),
                 QStringLiteral("Atentie! Trebuie selectionat un alt client de unde doriti preluaea proiectului!"));
        f->Edit1->setText(QStringLiteral("Ștefan Țăndărei"));
        script.answer(zp::Answer::No);
        f->BitBtn1Click();
        QCOMPARE(script.lastText(), kRestart);
        QCOMPARE(rowsOf(dest, QStringLiteral("datecalcul.dbf")), 3);
    }

    void refusals_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("current client") << 1 << "Gama Delta"
                                        << "Atentie! Trebuie selectionat un alt client de unde doriti preluaea proiectului!";
        QTest::newRow("unknown name") << -1 << "Nimeni Altcineva" << "Clientul \"Nimeni Altcineva\" nu se afla in baza de date.";
    }
    void refusals() {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        prepare();
        Tmfpreluarecompleta *f = mfpreluarecompleta();
        f->FormActivate();
        DialogScript script;
        if (row >= 0)
            f->zebdbgrid1CellClick(row);
        f->Edit1->setText(typed);
        f->BitBtn1Click();
        QCOMPARE(script.lastText(), message);
        QCOMPARE(rowsOf(dest, QStringLiteral("datecalcul.dbf")), 0);
    }

    void openerChecksTheClient() {
        zp::core::OpenRequest rq;
        DialogScript script;
        QVERIFY(openTarget(QStringLiteral("mfpreluarecompleta"), rq));
        QCOMPARE(script.lastText(), QStringLiteral("Alegeti un client din baza de date"));
    }
};

QTEST_MAIN(TestTakeOver)
#include "tst_takeover.moc"
