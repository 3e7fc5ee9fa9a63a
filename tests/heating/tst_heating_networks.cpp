// The pipe network forms driven headless by their controls' names: the quick pipe
// list, the fitting choice, the balancing check, the ring pressure diagram, a
// small tree designed end to end with the shipped copper catalogue, a flat sized
// in one sitting on the tree and on the ring, and the modification of a loaded row.
#include "heatingtest.h"

#include "core/context.h"
#include "core/coretables.h"
#include "core/menuwiring.h"
#include "core/mfgestiune.h"
#include "heating/mfconducteinel.h"
#include "heating/mfechilibrare.h"
#include "heating/mffiting.h"
#include "heating/mfgraficainelara.h"
#include "heating/mfteavaamanuntit.h"
#include "heating/mfteavarapid.h"
#include "heating/bill.h"
#include "heating/isometric.h"
#include "heating/networktables.h"
#include "heating/openers.h"
#include "heating/pipesizing.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/text/numbers.h"
#include "rerovi/clients.h"
#include "rerovi/mfgestiune.h"
#include "tests/designerinput.h"
#include "tests/messageboxinput.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zp::heating;
using zp::core::ctx;
using zp::table::TableFile;
using heatingtest::activate;

namespace {

// A fitting catalogue of the copper material in the catalogue folder: name, diameter, zeta, price.
void writeFittings(const QList<QStringList> &rows)
{
    const QString folder = zp::desktop::catalogFolder();
    heatingtest::removeTable(folder, QStringLiteral("fitingcupru.db"));
    const auto t = TableFile::create(folder, QStringLiteral("fitingcupru.db"),
                                     zp::table::alphaFields({{"Denumire", 40}, {"diametrul", 20}, {"zeta", 10},
                                                             {"Observatii", 20}, {"Pret", 15}, {"Cod", 20}}));
    for (const QStringList &r : rows)
        t->appendRow({r[0], r[1], r[2], QString(), r[3], QStringLiteral("F-") + r[0]});
    t->save();
}

// A copper pipe catalogue in the catalogue folder: diameter, R Pa/m, capacity kg/h,
// velocity m/s, price per metre; the code is "CU-" and the diameter.
void writeCopperPipes(const QList<QStringList> &rows)
{
    const QString folder = zp::desktop::catalogFolder();
    heatingtest::removeTable(folder, QStringLiteral("teavacupru.db"));
    const auto t = TableFile::create(folder, QStringLiteral("teavacupru.db"),
                                     zp::table::alphaFields({{"Diametrul", 20}, {"R", 15}, {"Debit", 15},
                                                             {"Viteza", 15}, {"Pret", 15}, {"Cod", 20}, {"Di", 10}}));
    for (const QStringList &r : rows)
        t->appendRow({r[0], r[1], r[2], r[3], r[4], QStringLiteral("CU-") + r[0], QString()});
    t->save();
}

// The copper fittings every test starts with: name, diameter, zeta, price.
QList<QStringList> copperFittings()
{
    return {{"Cot 90", "15x1", "1,5", "4"},          {"Teu ramificatie", "15x1", "1,5", "6"},
            {"Cot 90", "18x1", "1,5", "5"},          {"Teu ramificatie", "18x1", "1,5", "7"},
            {"Cot 90", "12x1", "1,5", "3"},          {"Mufa", "150x3", "0,3", "9"}};
}

// The small flat's catalogues: four copper pipes, and the usual fittings with a
// bend of 22x1.
void writeFlatCatalogues()
{
    writeCopperPipes({{"12x1", "20", "40", "0,1", "10"},
                      {"15x1", "30", "80", "0,2", "15"},
                      {"18x1", "40", "160", "0,3", "20"},
                      {"22x1", "50", "320", "0,4", "30"}});
    writeFittings(copperFittings() + QList<QStringList>{{"Cot 90", "22x1", "1,5", "8"}});
}

// A data column "ring": the tree form's row, then the ring form's.
void treeAndRing()
{
    QTest::addColumn<bool>("ring");
    QTest::newRow("tree") << false;
    QTest::newRow("ring") << true;
}

// A sized segment as its stored first row should read.
struct Sized {
    const char *key, *flow, *diameter, *z, *h;
};

QByteArray fileBytes(const QString &folder, const char *table)
{
    QFile f(TableFile::resolvedPath(folder, QString::fromLatin1(table)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The shipped copper pipe catalogue, copied into the catalogue folder.
bool installShippedCopper()
{
    const QString shipped = QStringLiteral(ZP_DATA_OUT) + QStringLiteral("/rerovi/application/database");
    if (!TableFile::exists(shipped, QStringLiteral("teavacupru.db")))
        return false;
    const QString folder = zp::desktop::catalogFolder();
    heatingtest::removeTable(folder, QStringLiteral("teavacupru.db"));
    return QFile::copy(TableFile::resolvedPath(shipped, QStringLiteral("teavacupru.db")),
                       QDir(folder).filePath(QStringLiteral("teavacupru.db")));
}

// What "Valideaza" → Nu says when the boxes hold no row loaded to modify.
const QString kHowToModify = QStringLiteral(
    "Pentru a modifica o inregistrare, incarcati-o cu butoanele de navigare, apasati \"Valideaza inregistrarea\" si "
    "alegeti Nu, inainte de calculul caderii de presiune.");
QString refusedAfterPressureStep(const QString &key)
{
    return QStringLiteral("Calculul caderii de presiune a memorat deja Z si H in toate inregistrarile tronsonului "
                          "%1: nu mai este nimic de validat. ")
               .arg(key) +
           kHowToModify;
}
const QString kRefusedAfterPick =
    QStringLiteral("Un clic in tabel alege un receptor sau un tronson din aval, nu inregistrarea de modificat. ") +
    kHowToModify;
const QString kSaveQuestion = QStringLiteral("YES - pentru o noua inregistrare. NO - pentru modificare. ");

// What "Δp" says when rows of the segment hold another pipe or length than the boxes: the
// rows named as the table holds them ("inregistrarea 5 (Teu ramificatie Cupr: teava 15x1,
// lungimea 2 m)"), each to be modified in place.
// The question of "Δp".
QString pressureQuestion(const QString &key)
{
    return QStringLiteral("Doriti sa calculati caderea de presiune pentru tronsonul ") + key + QStringLiteral(" ?");
}

QString refusedPressureStep(const QString &key, const QStringList &rows)
{
    return QStringLiteral("Inregistrarile tronsonului %1 au alta teava sau alta lungime decat cele din casete: %2. "
                          "Incarcati pe rand fiecare dintre ele cu butoanele de navigare, corectati-i teava si "
                          "lungimea si apasati \"Valideaza inregistrarea\" cu raspunsul NO (modificare); apoi "
                          "calculati caderea de presiune. Raspunsul YES ar adauga tronsonului o inregistrare noua, "
                          "iar fitingul ei s-ar numara de doua ori. Nu s-a memorat nimic.")
        .arg(key, rows.join(QStringLiteral(", ")));
}

} // namespace

class TestHeatingNetworks : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString project_; // a client's project of a register; empty: the temporary folder

    QString folder() const { return project_.isEmpty() ? dir_.path() : project_; }

    void addRadiator(const QString &name, const QString &output, const QString &room,
                     const QString &price = QString())
    {
        auto parts = openOrCreateTable(folder(), kPartsTable);
        QStringList v(part::FieldCount);
        v[part::Echipament] = name;
        v[part::TipTeava] = QStringLiteral("1/2\"");
        v[part::PutereCalorifer] = output;
        v[part::Camera] = room;
        if (!price.isEmpty()) {
            v[part::NumarDeEchipamente] = QStringLiteral("1");
            v[part::PretUnitar] = price;
        }
        parts->appendRow(v);
        parts->save();
    }

    // The fitting choice answers with its row `line` for whoever asked.
    void pickFitting(int line)
    {
        zp::DialogScript script;
        script.answer(zp::Answer::Yes);
        activate(mffiting());
        mffiting()->DBGrid1CellClick(line, 0);
    }

    // A click on a row of the segment table, every question answered "Yes"; the texts shown.
    QStringList pick(SegmentForm *f, int row)
    {
        zp::DialogScript script;
        script.answer(zp::Answer::Yes).answer(zp::Answer::Yes);
        f->DBGrid2CellClick(row, 0);
        return script.texts();
    }

    // Sizes the segment whose rows were picked: its name, the first pipe candidate, the
    // length, one fitting kind (line `fittingLine` of the fitting choice) with its count,
    // install, pressure.
    void sizeSegment(SegmentForm *f, const QString &name, const QString &length, int fittingLine,
                     const QString &count)
    {
        zp::DialogScript script;
        f->Edit1->setText(name);
        f->StringGrid2SelectCell(0, 0);
        f->Edit[3]->setText(length);
        if (f->network() == SegmentForm::Network::Tree)
            f->Edit[17]->setText(QStringLiteral("1"));
        f->Edit5Click();
        pickFitting(fittingLine);
        activate(f); // the return from the fitting choice
        f->StringGrid1->setCell(2, 1, count);
        f->Label22Click();
        script.answer(zp::Answer::Yes);
        zp::guard(f, [f] { f->SpeedButton7Click(); });
        QVERIFY2(script.unanswered() == 0, qPrintable(script.texts().join(QLatin1Char('|'))));
        QVERIFY2(script.shown().size() == 1, qPrintable(script.texts().join(QLatin1Char('|'))));
    }

    // Sizes one final segment of the tree form: receptor row, pipe (first candidate),
    // length 2, two pieces of the first fitting ("Cot 90", zeta 1,5), install, pressure.
    void sizeFinal(Tmfteavaamanuntit *f, int receptorRow, const QString &name, const QString &room)
    {
        f->ComboBox2->setCurrentText(QStringLiteral("Final"));
        QCOMPARE(pick(f, receptorRow).size(), 1);
        f->ComboBox3->setCurrentText(room);
        sizeSegment(f, name, QStringLiteral("2"), 0, QStringLiteral("2"));
    }

    // The tree form shown afresh from the menu, copper chosen.
    Tmfteavaamanuntit *copperTree()
    {
        Tmfteavaamanuntit *f = mfteavaamanuntit();
        f->startVisit();
        activate(f);
        f->ComboBox1->setCurrentText(QStringLiteral("Cupru"));
        return f;
    }

    // The ring form begun afresh on a copper supply network.
    Tmfconducteinel *copperSupplyRing()
    {
        Tmfconducteinel *f = mfconducteinel();
        f->startVisit();
        activate(f);
        f->ComboBox1->setCurrentText(QStringLiteral("Cupru"));
        f->ComboBox2->setCurrentText(QStringLiteral("Tur"));
        return f;
    }

    // The four radiators of a small flat, 60, 40, 30 and 25 kg/h in copper.
    void addFlatRadiators()
    {
        addRadiator(QStringLiteral("22 Panou de 1392 W"), QStringLiteral("1392"), QStringLiteral("Birou"),
                    QStringLiteral("450"));
        addRadiator(QStringLiteral("22 Panou de 928 W"), QStringLiteral("928"), QStringLiteral("Hol"),
                    QStringLiteral("320"));
        addRadiator(QStringLiteral("11 Panou de 696 W"), QStringLiteral("696"), QStringLiteral("Baie"),
                    QStringLiteral("260"));
        addRadiator(QStringLiteral("11 Panou de 580 W"), QStringLiteral("580"), QStringLiteral("Bucatarie"),
                    QStringLiteral("230"));
    }

    // One segment sized on a fresh form of its network: tree, final T1 over the first
    // receptor; ring, R1 over the first receptor as supply. Copper, 60 kg/h, 15x1.
    SegmentForm *oneSizedSegment(SegmentForm::Network network)
    {
        writeFlatCatalogues();
        addFlatRadiators();
        activate(mfteavaamanuntit());
        activate(mfconducteinel()); // both segment tables exist
        if (network == SegmentForm::Network::Tree) {
            Tmfteavaamanuntit *f = copperTree();
            sizeFinal(f, 0, QStringLiteral("T1"), QStringLiteral("Birou"));
            return f;
        }
        Tmfconducteinel *f = copperSupplyRing();
        pick(f, 0);
        sizeSegment(f, QStringLiteral("R1"), QStringLiteral("2"), 0, QStringLiteral("2"));
        return f;
    }

    // The first rows of the segments against their hand-computed values.
    void checkSized(const char *table, const QString &type, const QList<Sized> &segments)
    {
        for (const Sized &e : segments) {
            const QStringList row = segmentRow(QString::fromLatin1(e.key), table);
            QVERIFY2(!row.isEmpty(), e.key);
            QCOMPARE(row[seg::TipTronson], type);
            QCOMPARE(row[seg::Debit], QString::fromLatin1(e.flow));
            QCOMPARE(row[seg::Diametrul], QString::fromLatin1(e.diameter));
            QCOMPARE(row[seg::Z], QString::fromLatin1(e.z));
            QCOMPARE(row[seg::Hpres], QString::fromLatin1(e.h));
        }
    }

    const char *segmentTable(const SegmentForm *f) const
    {
        return f->network() == SegmentForm::Network::Ring ? kRingTable : kTreeTable;
    }

    QStringList segmentRow(const QString &key, const char *table = kTreeTable)
    {
        const auto t = TableFile::openUnshared(folder(), QString::fromLatin1(table));
        const QList<int> rows = t->rowsWhereEqual({{t->fieldName(seg::Nume), key}});
        return rows.size() == 1 ? t->rowValues(rows.first()) : QStringList();
    }

    QList<QStringList> segmentRows(const QString &key, const char *table = kTreeTable)
    {
        const auto t = TableFile::openUnshared(folder(), QString::fromLatin1(table));
        QList<QStringList> out;
        for (int r : t->rowsWhereEqual({{t->fieldName(seg::Nume), key}}))
            out.append(t->rowValues(r));
        return out;
    }

    // The tree form on the small flat in copper, type "Final", the first receptor picked
    // for the segment T1 of the room "Birou": its pipe (first candidate), length 2, column 1.
    Tmfteavaamanuntit *finalPicked()
    {
        writeFlatCatalogues();
        addFlatRadiators();
        Tmfteavaamanuntit *f = copperTree();
        f->ComboBox2->setCurrentText(QStringLiteral("Final"));
        pick(f, 0);
        f->ComboBox3->setCurrentText(QStringLiteral("Birou"));
        f->Edit1->setText(QStringLiteral("T1"));
        f->StringGrid2SelectCell(0, 0);
        f->Edit[3]->setText(QStringLiteral("2"));
        f->Edit[17]->setText(QStringLiteral("1"));
        return f;
    }

    // finalPicked() on the tree; on the ring, the first receptor picked as supply for the
    // segment R1: its pipe (first candidate), length 2.
    SegmentForm *segmentPicked(bool ring)
    {
        if (!ring)
            return finalPicked();
        writeFlatCatalogues();
        addFlatRadiators();
        Tmfconducteinel *f = copperSupplyRing();
        pick(f, 0);
        f->Edit1->setText(QStringLiteral("R1"));
        f->StringGrid2SelectCell(0, 0);
        f->Edit[3]->setText(QStringLiteral("2"));
        return f;
    }

    // The fitting choice opened from the form and line `line` taken, `count` pieces.
    void addFitting(SegmentForm *f, int line, const QString &count)
    {
        f->Edit5Click();
        pickFitting(line);
        activate(f); // the return from the fitting choice
        for (int r = 1; r < f->StringGrid1->rowCountTotal(); ++r)
            if (f->StringGrid1->cell(2, r).isEmpty() && !f->StringGrid1->cell(0, r).isEmpty())
                f->StringGrid1->setCell(2, r, count);
    }

    // The form on screen and active, as the designer works in it.
    SegmentForm *onScreen(SegmentForm *f)
    {
        f->show();
        if (!QTest::qWaitForWindowActive(f))
            qWarning("the segment form is not active");
        return f;
    }

    // segmentPicked() on screen with the fitting list open, "Cot 90" (zeta 1,5) chosen into
    // its first line, the fitting choice gone and the form active again; nullptr when the
    // form does not become active.
    SegmentForm *oneFittingListed(bool ring)
    {
        SegmentForm *f = onScreen(segmentPicked(ring));
        f->Edit5Click();
        pickFitting(0);
        activate(f); // the return from the fitting choice
        mffiting()->hide();
        f->activateWindow();
        return QTest::qWaitForWindowActive(f) ? f : nullptr;
    }

    // A click on a row of the segment table.
    void clickTableRow(SegmentForm *f, int row)
    {
        QTableWidget *g = f->DBGrid2;
        designerinput::clickAt(g->viewport(), g->visualItemRect(g->item(row, 0)).center());
    }

    // "|<" loads the first row; the length typed over in its box.
    static void loadFirstRowWithLength(SegmentForm *f, const QString &length)
    {
        designerinput::clickAt(f->SpeedButton[1]);
        designerinput::clickAt(f->Edit[3]);
        QVERIFY(designerinput::typeOver(length));
    }

    // "✓" answered Nu: the row loaded in the boxes is modified; only the save question is asked.
    static void modifyLoadedRow(SegmentForm *f, zp::DialogScript &script)
    {
        script.clear();
        script.answer(zp::Answer::No);
        designerinput::clickAt(f->SpeedButton[5]);
        QCOMPARE(script.texts(), QStringList{kSaveQuestion});
    }

    // "|<", then "Δp" answered Da: the pressure step runs without a refusal.
    static void pressureStepOnFirstRow(SegmentForm *f, zp::DialogScript &script, const QString &question)
    {
        designerinput::clickAt(f->SpeedButton[1]);
        script.clear();
        script.answer(zp::Answer::Yes);
        designerinput::clickAt(f->SpeedButton[7]);
        QCOMPARE(script.texts(), QStringList{question});
    }

    int shownPipeRows(const SegmentForm *f) const
    {
        int n = 0;
        for (int r = 0; r < f->DBGrid1->rowCount(); ++r)
            n += f->DBGrid1->isRowHidden(r) ? 0 : 1;
        return n;
    }

private slots:
    void initTestCase() { zp::heating::registerForms(); }
    void init()
    {
        heatingtest::startEmptyProject(folder());
        heatingtest::writeAdditions(folder(), {{QStringLiteral("Birou"), QStringLiteral("1500")},
                                               {QStringLiteral("Hol"), QStringLiteral("1160")},
                                               {QStringLiteral("Baie"), QStringLiteral("800")}});
        writeFittings(copperFittings());
    }
    void cleanup()
    {
        zp::FormRegistry::destroyAll();
        project_.clear();
    }

    void entriesWired()
    {
        QVERIFY(zp::core::hasOpener(QStringLiteral("mfteavaamanuntit")));
        QVERIFY(zp::core::hasOpener(QStringLiteral("mfteavarapid")));
    }

    // The quick list's first opening creates an empty table; a posted row is found again.
    void quickList()
    {
        Tmfteavarapid *f = mfteavarapid();
        activate(f);
        QVERIFY(tableExists(folder(), kQuickPipeTable));
        QCOMPARE(f->cursor()->recordCount(), 0);
        f->navigate(QStringLiteral("nbInsert"));
        f->DBEdit1->setText(QStringLiteral("T1"));
        f->DBEdit2->setText(QStringLiteral("Cupru"));
        f->DBEdit3->setText(QStringLiteral("15x1"));
        f->DBEdit4->setText(QStringLiteral("3,5"));
        f->DBEdit7->setText(QStringLiteral("2"));
        f->navigate(QStringLiteral("nbPost"));
        zp::FormRegistry::destroyAll();
        activate(mfteavarapid());
        QCOMPARE(mfteavarapid()->DBEdit1->text(), QStringLiteral("T1"));
        QCOMPARE(mfteavarapid()->DBEdit4->text(), QStringLiteral("3,5"));
        const auto t = TableFile::openUnshared(folder(), QString::fromLatin1(kQuickPipeTable));
        QCOMPARE(t->fieldCount(), 15);
        for (int f2 : {seg::TipTronson, seg::Rezistenta, seg::Debit, seg::Viteza, seg::R, seg::Hpres, seg::Z})
            QVERIFY(t->value(0, f2).isEmpty());
    }

    // Two batches of fittings for one final segment: the first takes the receptor's
    // place and carries its radiator, the second adds rows; a "Valideaza" of a new row
    // carries no radiator or room, and the sketch shows one radiator for the segment.
    void twoFittingBatchesOfOneFinal()
    {
        Tmfteavaamanuntit *f = finalPicked();
        addFitting(f, 0, QStringLiteral("2")); // "Cot 90"
        f->Label22Click();
        addFitting(f, 1, QStringLiteral("1")); // "Teu ramificatie"
        f->Label22Click();
        QList<QStringList> rows = segmentRows(QStringLiteral("T1 Cupru"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0][seg::TipFitting], QStringLiteral("Cot 90 Cupru de 15x1"));
        QCOMPARE(rows[0][seg::Numarul], QStringLiteral("2"));
        QCOMPARE(rows[0][seg::Calorifer], QStringLiteral("22 Panou de 1392 W"));
        QCOMPARE(rows[0][seg::Camera], QStringLiteral("Birou"));
        QVERIFY(rows[1][seg::TipFitting].startsWith(QStringLiteral("Teu ramificatie")));
        QVERIFY(rows[1][seg::Calorifer].isEmpty());
        QCOMPARE(f->table()->rowCount(), 5); // the first receptor became T1, three wait
        QCOMPARE(f->table()->value(0, seg::Nume), QStringLiteral("T1 Cupru"));

        zp::DialogScript script;
        script.answer(zp::Answer::Yes).answer(zp::Answer::Yes);
        f->SpeedButton7Click();
        f->Edit1->setText(QStringLiteral("T1 Cupru"));
        f->SpeedButton5Click();
        QCOMPARE(script.unanswered(), 0);
        rows = segmentRows(QStringLiteral("T1 Cupru"));
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows[2][seg::Calorifer].isEmpty());
        QVERIFY(rows[2][seg::Camera].isEmpty());
        QCOMPARE(rows[2][seg::Coloana], QStringLiteral("1"));

        const auto tree = TableFile::openUnshared(folder(), QString::fromLatin1(kTreeTable));
        const Sketch sketch = buildSketch(nullptr, tree.get(), nullptr, 800, 600);
        QCOMPARE(sketch.boxes.size(), 1);
        QCOMPARE(sketch.list.filter(QStringLiteral("Radiator ")),
                 QStringList{QStringLiteral("Radiator 1 = 22 Panou de 1392 W T1 Cupru Final")});
    }

    // "Anuleaza" drops the fittings listed so far: the next batch installs its own only.
    void cancelledBatchNotInstalled()
    {
        Tmfteavaamanuntit *f = finalPicked();
        addFitting(f, 0, QStringLiteral("1"));
        addFitting(f, 1, QStringLiteral("1"));
        QCOMPARE(f->StringGrid1->cell(0, 2), QStringLiteral("Teu ramificatie"));
        f->Label23Click();
        QVERIFY(f->Panel6->isHidden());
        QVERIFY(f->StringGrid1->cell(0, 1).isEmpty());
        QVERIFY(f->StringGrid1->cell(0, 2).isEmpty());
        addFitting(f, 0, QStringLiteral("3"));
        f->Label22Click();
        const QList<QStringList> rows = segmentRows(QStringLiteral("T1 Cupru"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][seg::TipFitting], QStringLiteral("Cot 90 Cupru de 15x1"));
        QCOMPARE(rows[0][seg::Numarul], QStringLiteral("3"));
    }

    // The fitting choice closed without a pick, or another window and back, between two
    // picks: the list keeps the first fitting and takes the second below it, and both
    // are installed and counted in the segment's resistance.
    void fittingListKeptOverAReturnWithoutPick_data() { treeAndRing(); }
    void fittingListKeptOverAReturnWithoutPick()
    {
        QFETCH(bool, ring);
        SegmentForm *f = segmentPicked(ring);
        addFitting(f, 0, QStringLiteral("2")); // "Cot 90"
        f->Edit5Click();
        activate(f); // the fitting choice closed without a pick
        activate(f); // another window, and back
        addFitting(f, 1, QStringLiteral("1")); // "Teu ramificatie"
        QCOMPARE(f->StringGrid1->cell(0, 1), QStringLiteral("Cot 90"));
        QCOMPARE(f->StringGrid1->cell(0, 2), QStringLiteral("Teu ramificatie"));
        f->Label22Click();
        const QString key = ring ? QStringLiteral("R1 Cupru") : QStringLiteral("T1 Cupru");
        const QList<QStringList> rows = segmentRows(key, segmentTable(f));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0][seg::TipFitting], QStringLiteral("Cot 90 Cupru de 15x1"));
        QCOMPARE(rows[0][seg::Numarul], QStringLiteral("2"));
        QVERIFY(rows[1][seg::TipFitting].startsWith(QStringLiteral("Teu ramificatie")));
        QVERIFY(f->StringGrid1->cell(0, 1).isEmpty());
        QVERIFY(f->StringGrid1->cell(0, 2).isEmpty());
        // Sigma zeta = 2 x 1,5 + 1,5 and the radiator's 2,5.
        zp::DialogScript script;
        script.answer(zp::Answer::Yes);
        f->SpeedButton7Click();
        QCOMPARE(f->Edit[7]->text(), QStringLiteral("7"));
    }

    // A new visit from the menu starts with an empty fitting list: its first pick is the
    // first row, and nothing of the earlier visit is installed with it.
    void newVisitEmptiesTheFittingList_data() { treeAndRing(); }
    void newVisitEmptiesTheFittingList()
    {
        QFETCH(bool, ring);
        SegmentForm *f = segmentPicked(ring);
        addFitting(f, 0, QStringLiteral("2"));
        addFitting(f, 1, QStringLiteral("1"));
        f->startVisit();
        activate(f);
        QVERIFY(f->StringGrid1->cell(0, 1).isEmpty());
        QVERIFY(f->StringGrid1->cell(0, 2).isEmpty());
        addFitting(f, 1, QStringLiteral("3"));
        QCOMPARE(f->StringGrid1->cell(0, 1), QStringLiteral("Teu ramificatie"));
        QVERIFY(f->StringGrid1->cell(0, 2).isEmpty());
        f->Label22Click();
        const QString key = ring ? QStringLiteral("R1 Cupru") : QStringLiteral("T1 Cupru");
        const QList<QStringList> rows = segmentRows(key, segmentTable(f));
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows[0][seg::TipFitting].startsWith(QStringLiteral("Teu ramificatie")));
        QCOMPARE(rows[0][seg::Numarul], QStringLiteral("3"));
    }

    // A click on a receptor row starts the boxes afresh: on the ring Edit2 to Edit8 become
    // "0", the fitting name included; a tree "Final" keeps the count box as it is.
    void receptorClickStartsTheBoxesAfresh_data() { treeAndRing(); }
    void receptorClickStartsTheBoxesAfresh()
    {
        QFETCH(bool, ring);
        SegmentForm *f = oneSizedSegment(ring ? SegmentForm::Network::Ring : SegmentForm::Network::Tree);
        QCOMPARE(f->Edit5->text(), QStringLiteral("Cot 90"));
        f->Edit[6]->setText(QStringLiteral("3"));
        QCOMPARE(pick(f, 1).size(), ring ? 2 : 1); // the second receptor row
        QCOMPARE(f->Edit5->text(), QStringLiteral("0"));
        for (int k : {2, 3, 4, 7, 8, 10, 11, 12, 13, 14})
            QCOMPARE(f->Edit[k]->text(), QStringLiteral("0"));
        QCOMPARE(f->Edit[6]->text(), ring ? QStringLiteral("0") : QStringLiteral("3"));
        // "Valideaza" -> "YES" stores the new row without the previous segment's fitting.
        f->Edit1->setText(QStringLiteral("N2"));
        if (!ring)
            f->Edit[17]->setText(QStringLiteral("1"));
        zp::DialogScript script;
        script.answer(zp::Answer::Yes);
        f->SpeedButton5Click();
        const QList<QStringList> rows = segmentRows(QStringLiteral("N2 Cupru"), segmentTable(f));
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows[0][seg::TipFitting].isEmpty());
    }

    // "Valideaza" -> "NO" on a loaded tree row that is not a final segment (an
    // intermediate segment, a receptor not yet sized) appends no membership row; the
    // row itself is rewritten.
    void modifyNonFinalAppendsNoMembership_data()
    {
        QTest::addColumn<bool>("intermediate");
        QTest::newRow("intermediate segment") << true;
        QTest::newRow("receptor row") << false;
    }
    void modifyNonFinalAppendsNoMembership()
    {
        QFETCH(bool, intermediate);
        SegmentForm *f = oneSizedSegment(SegmentForm::Network::Tree);
        int row = 1; // the second radiator's receptor row
        if (intermediate) {
            f->ComboBox2->setCurrentText(QStringLiteral("Intermediar"));
            pick(f, 0);
            sizeSegment(f, QStringLiteral("I1"), QStringLiteral("4"), 1, QStringLiteral("1"));
            row = f->table()->rowCount() - 1;
            QCOMPARE(f->table()->value(row, seg::Nume), QStringLiteral("I1 Cupru"));
        }
        const QByteArray members = fileBytes(folder(), kMembershipTable);
        QVERIFY(!members.isEmpty());
        f->navigate(1);
        for (int k = 0; k < row; ++k)
            f->navigate(3);
        QCOMPARE(f->ComboBox2->currentText(), intermediate ? QStringLiteral("Intermediar") : QString());
        f->Edit[3]->setText(QStringLiteral("9"));
        f->Edit[17]->setText(QStringLiteral("2"));
        zp::DialogScript script;
        script.answer(zp::Answer::No);
        f->SpeedButton5Click();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(fileBytes(folder(), kMembershipTable), members);
        const auto t = TableFile::openUnshared(folder(), QString::fromLatin1(kTreeTable));
        QCOMPARE(t->value(row, seg::Lungime), QStringLiteral("9"));
    }

    // A receptor row loaded by navigation after a sized row: the type box shows none,
    // and "Valideaza" -> "NO" keeps the row's name and its empty type.
    void modifyReceptorKeepsNameAndEmptyType()
    {
        SegmentForm *f = oneSizedSegment(SegmentForm::Network::Tree);
        f->navigate(1);
        QCOMPARE(f->ComboBox2->currentText(), QStringLiteral("Final"));
        f->navigate(3); // the second radiator's receptor row
        QCOMPARE(f->Edit1->text(), QStringLiteral("22 Panou de 928 W"));
        const QString shownType = f->ComboBox2->currentText();
        f->Edit[3]->setText(QStringLiteral("5"));
        f->Edit[17]->setText(QStringLiteral("2"));
        zp::DialogScript script;
        script.answer(zp::Answer::No);
        f->SpeedButton5Click();
        QCOMPARE(script.shown().size(), 1);
        const auto t = TableFile::openUnshared(folder(), QString::fromLatin1(kTreeTable));
        QCOMPARE(t->value(1, seg::Nume), QStringLiteral("22 Panou de 928 W"));
        QCOMPARE(t->value(1, seg::Lungime), QStringLiteral("5"));
        QCOMPARE(t->value(1, seg::Debit), QStringLiteral("928"));
        QVERIFY(shownType.isEmpty());
        QVERIFY(t->value(1, seg::TipTronson).isEmpty());
    }

    // "Valideaza" -> "YES" after a sized final segment: the new row carries no radiator
    // and no room, so the sketch still draws one radiator for the segment.
    void newRowCarriesNoRadiator()
    {
        SegmentForm *f = oneSizedSegment(SegmentForm::Network::Tree);
        f->Edit1->setText(QStringLiteral("T1 Cupru"));
        zp::DialogScript script;
        script.answer(zp::Answer::Yes);
        f->SpeedButton5Click();
        const QList<QStringList> rows = segmentRows(QStringLiteral("T1 Cupru"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0][seg::Calorifer], QStringLiteral("22 Panou de 1392 W"));
        QVERIFY(rows[1][seg::Calorifer].isEmpty());
        QVERIFY(rows[1][seg::Camera].isEmpty());
        const auto tree = TableFile::openUnshared(folder(), QString::fromLatin1(kTreeTable));
        QCOMPARE(buildSketch(nullptr, tree.get(), nullptr, 800, 600).boxes.size(), 1);
    }

    // A new row saved while no type is chosen stores no type, never the box's placeholder.
    void newRowWithoutTypeStoresNone()
    {
        SegmentForm *f = oneSizedSegment(SegmentForm::Network::Tree);
        f->ComboBox2->setCurrentIndex(0);
        f->Edit1->setText(QStringLiteral("T9"));
        zp::DialogScript script;
        script.answer(zp::Answer::Yes);
        f->SpeedButton5Click();
        const QList<QStringList> rows = segmentRows(QStringLiteral("T9 Cupru"));
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows[0][seg::TipTronson].isEmpty());
    }

    // Delete shows the row before with its own material.
    void deleteReloadsMaterial()
    {
        const QString catalogue = zp::desktop::catalogFolder();
        const auto steelPipes = TableFile::create(catalogue, QStringLiteral("teavaotel.db"),
                                                  zp::table::alphaFields({{"Diametrul", 20}, {"R", 15}, {"Debit", 15},
                                                                          {"Viteza", 15}, {"Pret", 15}, {"Cod", 20}}));
        steelPipes->appendRow({QStringLiteral("1/2"), QStringLiteral("30"), QStringLiteral("80"), QStringLiteral("0,2"),
                               QStringLiteral("15"), QStringLiteral("OT-1/2")});
        steelPipes->save();
        const auto removeSteel = qScopeGuard([&] { heatingtest::removeTable(catalogue, QStringLiteral("teavaotel.db")); });
        SegmentForm *f = oneSizedSegment(SegmentForm::Network::Tree);
        QStringList steel(seg::FieldCount);
        steel[seg::Nume] = QStringLiteral("O1 Otel");
        steel[seg::TipTronson] = QStringLiteral("Final");
        steel[seg::Material] = QStringLiteral("Otel");
        steel[seg::Lungime] = QStringLiteral("3");
        f->table()->appendRow(steel);
        f->table()->appendRow(QStringList(seg::FieldCount));
        f->table()->save();
        f->navigate(4);
        QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("Cupru"));
        zp::DialogScript script;
        script.answer(zp::Answer::Yes);
        f->SpeedButton6Click();
        QCOMPARE(f->Edit1->text(), QStringLiteral("O1 Otel"));
        QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("Otel"));
        QCOMPARE(f->DBGrid1->rowCount(), 1);
        QCOMPARE(f->DBGrid1->item(0, 0)->text(), QStringLiteral("1/2"));
        QCOMPARE(f->Edit[3]->text(), QStringLiteral("3"));
    }

    // The pipe catalogue grid shows the chosen diameter's rows until the next step.
    void pipeCatalogueFollowsDiameter()
    {
        Tmfteavaamanuntit *f = finalPicked();
        QCOMPARE(f->Edit[2]->text(), QStringLiteral("15x1"));
        QCOMPARE(shownPipeRows(f), 1);
        QCOMPARE(f->DBGrid1->isRowHidden(1), false);
        pick(f, 1);
        QCOMPARE(shownPipeRows(f), 4);
        f->StringGrid2SelectCell(0, 2);
        QCOMPARE(f->Edit[2]->text(), QStringLiteral("18x1"));
        QCOMPARE(shownPipeRows(f), 1);
        QCOMPARE(f->DBGrid1->isRowHidden(2), false);
        zp::DialogScript script;
        script.answer(zp::Answer::No);
        f->SpeedButton7Click();
        QCOMPARE(shownPipeRows(f), 4);
        f->StringGrid2SelectCell(0, 0);
        QCOMPARE(shownPipeRows(f), 1);
        script.answer(zp::Answer::No);
        f->SpeedButton5Click();
        QCOMPARE(shownPipeRows(f), 4);
    }

    // A fresh receptor's fitting box shows "0": "Valideaza" -> "YES" stores the row with
    // no fitting, and the bill lists no "0 ..." fitting, nor for a row stored so before.
    void fittingNeverChosenNotBilled()
    {
        Tmfteavaamanuntit *f = finalPicked();
        QCOMPARE(f->Edit5->text(), QStringLiteral("0"));
        zp::DialogScript script;
        script.answer(zp::Answer::Yes);
        f->SpeedButton5Click();
        QCOMPARE(script.shown().size(), 1);
        const QList<QStringList> rows = segmentRows(QStringLiteral("T1 Cupru"));
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows[0][seg::TipFitting].isEmpty());
        QVERIFY(rows[0][seg::Numarul].isEmpty());
        QStringList old(seg::FieldCount);
        old[seg::Nume] = QStringLiteral("T0 Cupru");
        old[seg::TipFitting] = QStringLiteral("0 Cupru de 15x1");
        old[seg::Numarul] = QStringLiteral("0");
        old[seg::PretFitting] = QStringLiteral("4");
        old[seg::Material] = QStringLiteral("Cupru");
        old[seg::Lungime] = QStringLiteral("1");
        old[seg::PretTeava] = QStringLiteral("15");
        f->table()->appendRow(old);
        f->table()->save();
        const Bill bill = buildBill(folder(), zp::desktop::catalogFolder());
        QStringList names;
        for (const BillLine &l : bill.lines)
            names << l.echipament;
        QVERIFY2(names.filter(QRegularExpression(QStringLiteral("^0( |$)"))).isEmpty(),
                 qPrintable(names.join(QLatin1Char('|'))));
        QVERIFY(names.contains(QStringLiteral("T1 Cupru"))); // the pipes stay
        QVERIFY(names.contains(QStringLiteral("T0 Cupru")));
    }

    // The pressure step without a segment name is refused before its question.
    void pressureNeedsName_data() { treeAndRing(); }
    void pressureNeedsName()
    {
        QFETCH(bool, ring);
        SegmentForm *f = oneSizedSegment(ring ? SegmentForm::Network::Ring : SegmentForm::Network::Tree);
        const QByteArray before = fileBytes(folder(), segmentTable(f));
        f->Edit1->setText(QStringLiteral("  "));
        zp::DialogScript script;
        script.answer(zp::Answer::Yes);
        zp::guard(f, [f] { f->SpeedButton7Click(); });
        QCOMPARE(script.texts(), QStringList{QStringLiteral("Atentie, trebuie sa introduceti numele tronsonului "
                                                            "calculat!")});
        QCOMPARE(fileBytes(folder(), segmentTable(f)), before);
    }

    // The quick list keeps what was typed: "+" again, or moving off a new or edited row,
    // stores the boxes; a negative length is refused and nothing moves.
    void quickListKeepsTypedRows()
    {
        Tmfteavarapid *f = mfteavarapid();
        activate(f);
        auto type = [](QLineEdit *box, const QString &text) {
            box->clear();
            QTest::keyClicks(box, text);
        };
        f->navigate(QStringLiteral("nbInsert"));
        type(f->DBEdit1, QStringLiteral("T1"));
        type(f->DBEdit4, QStringLiteral("3,5"));
        f->navigate(QStringLiteral("nbInsert"));
        QVERIFY(f->DBEdit1->text().isEmpty());
        type(f->DBEdit1, QStringLiteral("T2"));
        type(f->DBEdit2, QStringLiteral("Cupru"));
        f->navigate(QStringLiteral("nbFirst"));
        QCOMPARE(f->DBEdit1->text(), QStringLiteral("T1"));
        QCOMPARE(f->DBEdit4->text(), QStringLiteral("3,5"));
        type(f->DBEdit4, QStringLiteral("4")); // typed into a stored row: an edit
        f->navigate(QStringLiteral("nbNext"));
        QCOMPARE(f->DBEdit1->text(), QStringLiteral("T2"));
        f->navigate(QStringLiteral("nbInsert"));
        f->navigate(QStringLiteral("nbInsert")); // a new row left empty is no row
        f->navigate(QStringLiteral("nbLast"));
        QCOMPARE(f->DBEdit1->text(), QStringLiteral("T2"));
        f->navigate(QStringLiteral("nbInsert"));
        f->DBEdit4->setText(QStringLiteral("-2"));
        zp::DialogScript script;
        QVERIFY(!zp::guard(f, [f] { f->navigate(QStringLiteral("nbFirst")); }));
        QVERIFY2(script.lastText().contains(QStringLiteral("negativa")), qPrintable(script.lastText()));
        QCOMPARE(f->DBEdit4->text(), QStringLiteral("-2"));
        f->navigate(QStringLiteral("nbCancel"));

        const auto t = TableFile::openUnshared(folder(), QString::fromLatin1(kQuickPipeTable));
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->value(0, seg::Nume), QStringLiteral("T1"));
        QCOMPARE(t->value(0, seg::Lungime), QStringLiteral("4"));
        QCOMPARE(t->value(1, seg::Nume), QStringLiteral("T2"));
        QCOMPARE(t->value(1, seg::Material), QStringLiteral("Cupru"));
    }

    // "Valideaza" with every box blank stores no row: on an empty table, after "+", and
    // after "+" on a table with a row.
    void quickListBlankValidateStoresNothing()
    {
        Tmfteavarapid *f = mfteavarapid();
        f->show();
        activate(f);
        auto click = [f](const char *button) {
            QTest::mouseClick(f->findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
        };
        auto stored = [this] {
            return TableFile::openUnshared(folder(), QString::fromLatin1(kQuickPipeTable))->rowCount();
        };
        click("nbPost");
        QCOMPARE(stored(), 0);
        click("nbInsert");
        click("nbPost");
        QCOMPARE(stored(), 0);
        click("nbInsert");
        f->DBEdit1->setText(QStringLiteral("T1"));
        click("nbPost");
        QCOMPARE(stored(), 1);
        click("nbInsert");
        QVERIFY(f->DBEdit1->text().isEmpty());
        click("nbPost");
        QCOMPARE(stored(), 1);
        QCOMPARE(f->DBEdit1->text(), QStringLiteral("T1"));
    }

    void fittingChoiceByDiameter_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<int>("count");
        QTest::newRow("15x1") << "15x1" << 2;
        QTest::newRow("prefix 1 takes longer texts") << "1" << 6;
        QTest::newRow("empty lists all") << "" << 6;
        QTest::newRow("none") << "28x1" << 0;
    }
    void fittingChoiceByDiameter()
    {
        QFETCH(QString, diameter);
        QFETCH(int, count);
        QObject requester;
        mffiting()->openFor(&requester, QStringLiteral("T1"), diameter, QStringLiteral("Cupru"), {});
        activate(mffiting());
        QCOMPARE(mffiting()->shownRows().size(), count);
        QCOMPARE(mffiting()->windowTitle(), QStringLiteral("Alegerea Fitingurilor"));
        QCOMPARE(mffiting()->Label1->text(), QStringLiteral("T1         material din Cupru"));
    }

    // The result goes to the form that asked last, once.
    void fittingHandedToTheAsker()
    {
        QObject tree, ring;
        QList<QString> gotTree, gotRing;
        mffiting()->openFor(&tree, QStringLiteral("T1"), QStringLiteral("15x1"), QStringLiteral("Cupru"),
                            [&](const FittingPick &p) { gotTree << p.name; });
        mffiting()->openFor(&ring, QStringLiteral("R1"), QStringLiteral("18x1"), QStringLiteral("Cupru"),
                            [&](const FittingPick &p) { gotRing << p.name + QLatin1Char('/') + p.zeta + QLatin1Char('/') + p.price; });
        pickFitting(1);
        QVERIFY(gotTree.isEmpty());
        QCOMPARE(gotRing, QStringList{QStringLiteral("Teu ramificatie/1,5/7")});
        pickFitting(0);
        QCOMPARE(gotRing.size(), 1);
    }

    // A small tree: three radiators, their final segments and the riser to the boiler,
    // every stored row against a hand computation.
    // The designer sizes a segment for client "Pop Ion", chooses another client, deletes
    // "Pop Ion" in the project register (of the main program, or of rerovi, with its
    // administrator code, once the table rerovi does not know is removed), makes a new client "Pop Ion" and opens the pipe form again: it
    // shows the new client's rows (its one radiator), and sizing a segment there stores it
    // in the new client's table, with no message but the pressure question.
    void projectMadeAgainAfterItsDeletion_data()
    {
        QTest::addColumn<bool>("ring");
        QTest::addColumn<bool>("rerovi");
        QTest::newRow("tree, main register") << false << false;
        QTest::newRow("ring, main register") << true << false;
        QTest::newRow("tree, rerovi") << false << true;
        QTest::newRow("ring, rerovi") << true << true;
    }
    void projectMadeAgainAfterItsDeletion()
    {
        QFETCH(bool, ring);
        QFETCH(bool, rerovi);
        using zp::core::ctx;
        namespace reg = zp::core::reg;
        if (rerovi)
            ctx().edition = zp::core::Edition::Rerovi;
        // rerovi's register lies in its database folder, beside the catalogues.
        const QString registerFolder = zp::core::registerFolder();
        QVERIFY(QDir().mkpath(registerFolder));
        auto projectOf = [&](const QString &surname, const QString &firstName) {
            return rerovi ? rerovi::clientFolder(registerFolder, surname, firstName, nullptr)
                          : zp::core::projectFolderFor(registerFolder, surname, firstName);
        };
        const QString first = projectOf(QStringLiteral("Pop"), QStringLiteral("Ion"));
        const QString other = projectOf(QStringLiteral("Rus"), QStringLiteral("Ana"));
        auto removeClients = [&] {
            for (const QString &client : {first, other})
                QDir(client).removeRecursively();
            for (const char *table : {"proiecte.dbf", "initializare.db"})
                heatingtest::removeTable(registerFolder, QString::fromLatin1(table));
        };
        removeClients();
        const auto removeClientsAfter = qScopeGuard(removeClients);
        {
            auto clients = TableFile::create(registerFolder, QStringLiteral("proiecte.dbf"),
                                             zp::core::registerLayout().fields);
            for (const QStringList &c : {QStringList{"Pop", "Ion"}, QStringList{"Rus", "Ana"}}) {
                const int r = clients->appendRow();
                clients->setValue(r, reg::Numele, c[0]);
                clients->setValue(r, reg::Prenumele, c[1]);
                clients->setValue(r, reg::Rezolvat, QStringLiteral("NU"));
            }
            clients->save();
        }
        if (rerovi) {
            auto designer = TableFile::create(registerFolder, QStringLiteral("initializare.db"),
                                              zp::table::alphaFields({{"Firma", 100}, {"Autorizat", 40},
                                                                      {"Codfisc", 20}, {"Sediu", 150},
                                                                      {"Codintrare", 128}, {"Codparola", 128}}));
            designer->appendRow({"Termo SRL", "A-12", "RO123", "Brasov", "Admin1", "Termo2024"});
            designer->save();
        }
        // A new client's folder as each program makes it: rerovi makes the folder alone.
        auto makeProject = [&](const QString &folder) {
            if (rerovi)
                QDir().mkpath(folder);
            else
                zp::core::createProjectTables(folder);
        };
        makeProject(other);
        auto newProject = [&] {
            makeProject(first);
            project_ = first;
            ctx().projectFolder = first;
            heatingtest::writeAdditions(folder(), {{QStringLiteral("Birou"), QStringLiteral("1500")}});
        };
        newProject();

        SegmentForm *f = oneSizedSegment(ring ? SegmentForm::Network::Ring : SegmentForm::Network::Tree);
        QVERIFY(f->table()->rowCount() >= 4);
        f->close();
        ctx().projectFolder = other; // another client chosen

        {   // the deletion of "Pop Ion" in the register
            zp::DialogScript script;
            script.text(QStringLiteral("Pop")).answer(zp::Answer::Ok);
            if (rerovi) {
                auto *g = rerovi::mfgestiune();
                g->FormActivate();
                g->MaskEdit1->setText(QStringLiteral("Admin1"));
                g->BitBtn4Click();
                g->DupaNume1Click();
                QCOMPARE(g->DBEdit1->text(), QStringLiteral("Pop"));
                g->BitBtn6Click();
                // rerovi removes its own tables; the pipe forms' membership table stays, and
                // the designer removes it before deleting again.
                QVERIFY2(script.lastText().contains(QString::fromLatin1(kMembershipTable)),
                         qPrintable(script.lastText()));
                QVERIFY(QFile::remove(TableFile::resolvedPath(first, QString::fromLatin1(kMembershipTable))));
                script.answer(zp::Answer::Ok);
                g->BitBtn6Click();
            } else {
                auto *g = ::mfgestiune();
                g->FormActivate();
                g->DupaNume1Click();
                QCOMPARE(g->DBEdit1->text(), QStringLiteral("Pop"));
                g->SpeedButton5Click();
            }
            QCOMPARE(script.lastText(), QStringLiteral("Proiectul a fost sters"));
            QVERIFY(!QFileInfo::exists(first));
        }

        // A new client of the same name, with one radiator.
        newProject();
        addRadiator(QStringLiteral("22 Panou de 1392 W"), QStringLiteral("1392"), QStringLiteral("Birou"),
                    QStringLiteral("450"));
        f = ring ? static_cast<SegmentForm *>(copperSupplyRing()) : copperTree();
        const char *table = segmentTable(f);
        QVERIFY(TableFile::exists(folder(), QString::fromLatin1(table))); // the form's table of the new client
        const auto stored = TableFile::openUnshared(folder(), QString::fromLatin1(table));
        QCOMPARE(f->table()->rowCount(), stored->rowCount());
        QCOMPARE(f->DBGrid2->rowCount(), stored->rowCount());
        QVERIFY(f->table()->rowsWhereStartsWith(f->table()->fieldName(seg::Nume), ring ? "R1" : "T1").isEmpty());

        const QString name = ring ? QStringLiteral("R9") : QStringLiteral("T9");
        if (ring) {
            pick(f, 0);
            sizeSegment(f, name, QStringLiteral("2"), 0, QStringLiteral("2"));
        } else {
            sizeFinal(static_cast<Tmfteavaamanuntit *>(f), 0, name, QStringLiteral("Birou"));
        }
        QVERIFY(!segmentRows(name + QStringLiteral(" Cupru"), table).isEmpty());
        QVERIFY(QFileInfo::exists(first));
    }

    // A segment typed on a pipe form, then a client chosen in the register. Another
    // client's project starts the form empty: it shows that project's table, and
    // "Salveaza" stores nothing of the segment typed before. The same client chosen again
    // keeps the boxes, and "Salveaza" stores them into its table.
    void clientChangeLetsGoOfTheTypedSegment_data()
    {
        QTest::addColumn<bool>("ring");
        QTest::addColumn<bool>("same");
        QTest::newRow("tree, another client") << false << false;
        QTest::newRow("ring, another client") << true << false;
        QTest::newRow("tree, same client again") << false << true;
        QTest::newRow("ring, same client again") << true << true;
    }
    void clientChangeLetsGoOfTheTypedSegment()
    {
        QFETCH(bool, ring);
        QFETCH(bool, same);
        const heatingtest::TwoClients clients(QStringLiteral("900"));
        const QStringList &folders = clients.folders;
        zp::DialogScript script;
        QVERIFY(heatingtest::chooseInRegister(QStringLiteral("Pop"), script));
        project_ = folders[0];
        SegmentForm *f = segmentPicked(ring);
        const QString name = ring ? QStringLiteral("R1") : QStringLiteral("T1");
        QCOMPARE(f->Edit1->text(), name);
        const char *table = segmentTable(f);
        const int storedBefore = f->table()->rowCount();

        QVERIFY(heatingtest::chooseInRegister(same ? QStringLiteral("Pop") : QStringLiteral("Rus"), script));
        project_ = folders[same ? 0 : 1];
        if (!same)
            addRadiator(QStringLiteral("22 Panou de 928 W"), QStringLiteral("928"), QStringLiteral("Living"));
        const QList<int> typedBoxes{2, 3, 4, 9, 10, 11};
        if (same) {
            QCOMPARE(f->Edit1->text(), name);
            QCOMPARE(f->Edit[3]->text(), QStringLiteral("2"));
            QCOMPARE(f->ComboBox3->currentText(), ring ? QString() : QStringLiteral("Birou"));
        } else {
            QCOMPARE(f->Edit1->text(), QString());
            for (int k : typedBoxes)
                QVERIFY2(f->Edit[k]->text().isEmpty(), qPrintable(QStringLiteral("Edit%1").arg(k)));
            QCOMPARE(f->Edit[17]->text(), QString());
            QCOMPARE(f->ComboBox3->currentText(), QString());
            QCOMPARE(f->ComboBox2->currentIndex(), 0);
            QCOMPARE(f->StringGrid2->rowCountTotal(), 0);
            QCOMPARE(f->DBGrid2->rowCount(), 0);
            QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("Cupru")); // the material stays
        }

        // Back to the form: it shows the table of the project now current.
        activate(f);
        const auto stored = [&] { return TableFile::openUnshared(folder(), QString::fromLatin1(table)); };
        QCOMPARE(f->table()->folder(), folder());
        QCOMPARE(f->DBGrid2->rowCount(), same ? storedBefore : (ring ? 2 : 1));
        if (!ring)
            QCOMPARE(f->ComboBox3->itemText(0), same ? QStringLiteral("Birou") : QStringLiteral("Living"));
        script.clear();
        script.answer(zp::Answer::Yes); // "YES - pentru o noua inregistrare ..."
        f->SpeedButton5Click();
        const QList<int> saved = stored()->rowsWhereEqual({{stored()->fieldName(seg::Nume), name + " Cupru"}});
        if (same) {
            QCOMPARE(saved.size(), 1);
            QCOMPARE(stored()->rowCount(), storedBefore + 1);
        } else {
            QCOMPARE(script.texts(),
                     QStringList{"Atentie, trebuie sa introduceti numele tronsonului calculat!"});
            QVERIFY(saved.isEmpty());
            QCOMPARE(stored()->rowCount(), ring ? 2 : 1);
        }
    }

    void smallTreeEndToEnd()
    {
        if (!installShippedCopper())
            QSKIP("the installed data is not built");
        addRadiator(QStringLiteral("22 Panou de 1500 W"), QStringLiteral("1500"), QStringLiteral("Birou"));
        addRadiator(QStringLiteral("22 Panou de 1160 W"), QStringLiteral("1160"), QStringLiteral("Hol"));
        addRadiator(QStringLiteral("11 Panou de 800 W"), QStringLiteral("800"), QStringLiteral("Baie"));
        {   // a plate exchanger's power in kW is no receptor
            auto parts = openOrCreateTable(folder(), kPartsTable);
            QStringList v(part::FieldCount);
            v[part::Echipament] = QStringLiteral("Schimbator in placi");
            v[part::PutereCalorifer] = QStringLiteral("24");
            parts->appendRow(v);
            parts->save();
        }
        Tmfteavaamanuntit *f = mfteavaamanuntit();
        f->startVisit();
        activate(f);
        QCOMPARE(f->table()->rowCount(), 3);
        f->ComboBox1->setCurrentText(QStringLiteral("Cupru"));

        sizeFinal(f, 0, QStringLiteral("T1"), QStringLiteral("Birou"));
        QCOMPARE(f->Edit[9]->text(), QStringLiteral("64,6551724137931"));
        sizeFinal(f, 1, QStringLiteral("T2"), QStringLiteral("Hol"));
        sizeFinal(f, 2, QStringLiteral("T3"), QStringLiteral("Baie"));

        struct Expected {
            const char *key, *receptor, *flow, *diameter, *v, *r, *z, *h, *code;
        };
        const Expected finals[] = {
            {"T1 Cupru", "22 Panou de 1500 W", "64,6551724137931", "15x1", "0,15", "32,2", "61,27171875",
             "125,67171875", "CU-15x1"},
            {"T2 Cupru", "22 Panou de 1160 W", "50", "15x1", "0,107", "18,1", "31,1777736875", "67,3777736875",
             "CU-15x1"},
            {"T3 Cupru", "11 Panou de 800 W", "34,4827586206897", "12x1", "0,145", "42,6", "57,2550171875",
             "142,4550171875", "CU-12x1"},
        };
        for (const Expected &e : finals) {
            const QStringList row = segmentRow(QString::fromLatin1(e.key));
            QVERIFY2(!row.isEmpty(), e.key);
            QCOMPARE(row[seg::TipTronson], QStringLiteral("Final"));
            QCOMPARE(row[seg::Calorifer], QString::fromUtf8(e.receptor));
            QCOMPARE(row[seg::Debit], QString::fromLatin1(e.flow));
            QCOMPARE(row[seg::Diametrul], QString::fromLatin1(e.diameter));
            QCOMPARE(row[seg::Viteza], QString::fromLatin1(e.v));
            QCOMPARE(row[seg::R], QString::fromLatin1(e.r));
            QCOMPARE(row[seg::Numarul], QStringLiteral("2"));
            QCOMPARE(row[seg::Rezistenta], QStringLiteral("3"));
            QCOMPARE(row[seg::Z], QString::fromLatin1(e.z));
            QCOMPARE(row[seg::Hpres], QString::fromLatin1(e.h));
            QCOMPARE(row[seg::RLZ], QString::fromLatin1(e.h)); // R x L + Z, no downstream term
            QCOMPARE(row[seg::Cod], QString::fromLatin1(e.code));
            QCOMPARE(row[seg::Material], QStringLiteral("Cupru"));
            QCOMPARE(row[seg::TipFitting], QStringLiteral("Cot 90 Cupru de ") + QString::fromLatin1(e.diameter));
        }
        const auto members = TableFile::openUnshared(folder(), QString::fromLatin1(kMembershipTable));
        QCOMPARE(members->rowCount(), 3);
        QCOMPARE(members->value(0, member::Tronson), QStringLiteral("T1 Cupru"));
        QCOMPARE(members->value(0, member::DateTronson), QStringLiteral("T1 de 15x1 ; 2 m"));

        // The riser: the three final segments downstream, a fitting choice in between.
        zp::DialogScript script;
        f->ComboBox2->setCurrentText(QStringLiteral("Intermediar"));
        f->Edit1->setText(QStringLiteral("C1"));
        for (int k = 0; k < 3; ++k) {
            script.answer(zp::Answer::Yes).answer(zp::Answer::Yes);
            f->DBGrid2CellClick(k, 0);
        }
        QCOMPARE(script.shown().last().text, QStringLiteral("Pana acum debitul este de 149,137931034483. De acord?"));
        QCOMPARE(f->Edit[9]->text(), QStringLiteral("149,137931034483"));
        f->StringGrid2SelectCell(0, 0);
        QCOMPARE(f->Edit[2]->text(), QStringLiteral("18x1"));
        f->Edit[3]->setText(QStringLiteral("6"));
        f->Edit5Click();
        pickFitting(1); // "Teu ramificatie" of 18x1
        activate(f);
        f->StringGrid1->setCell(2, 1, QStringLiteral("1"));
        f->Label22Click();
        script.answer(zp::Answer::Yes);
        f->SpeedButton7Click();
        const QStringList riser = segmentRow(QStringLiteral("C1 Cupru"));
        QVERIFY(!riser.isEmpty());
        QCOMPARE(riser[seg::TipTronson], QStringLiteral("Intermediar"));
        QCOMPARE(riser[seg::Debit], QStringLiteral("149,137931034483"));
        QCOMPARE(riser[seg::Rezistenta], QStringLiteral("1,5"));
        QCOMPARE(riser[seg::Z], QStringLiteral("37,93350675"));
        QCOMPARE(riser[seg::Hpres], QStringLiteral("481,5885239375")); // 6 x 50,2 + Z + 142,455...
        QCOMPARE(riser[seg::RLZ], QStringLiteral("339,13350675"));
        QCOMPARE(riser[seg::PretFitting], QStringLiteral("7"));
        QVERIFY(riser[seg::Calorifer].isEmpty());
    }

    // An unsized receptor cannot be carried by an intermediate segment.
    void intermediateRefusesReceptor()
    {
        addRadiator(QStringLiteral("22 Panou de 1500 W"), QStringLiteral("1500"), QStringLiteral("Birou"));
        Tmfteavaamanuntit *f = mfteavaamanuntit();
        activate(f);
        zp::DialogScript script;
        f->DBGrid2CellClick(0, 0);
        QCOMPARE(script.lastText(), QStringLiteral("Atentie, trebuie sa alegeti materialul de teava !"));
        f->ComboBox1->setCurrentText(QStringLiteral("Otel"));
        f->ComboBox2->setCurrentText(QStringLiteral("Intermediar"));
        f->DBGrid2CellClick(0, 0);
        QCOMPARE(script.lastText(), QString::fromUtf8("Trebuie intâi dimensionat tronsonul pentru receptor"));
        QCOMPARE(f->downstream().picks, 0);
    }

    void noRadiatorWarns()
    {
        Tmfteavaamanuntit *f = mfteavaamanuntit();
        zp::DialogScript script;
        script.answer(zp::Answer::Yes);
        activate(f);
        QCOMPARE(script.lastText(), QStringLiteral("Atentie, trebuie sa alegeti caloriferele inainte de a dimensiona "
                                                   "tronsoanele de teava !"));
        QCOMPARE(f->table()->rowCount(), 0);
    }

    // The ring: every radiator twice; flows of the picked rows add up.
    void ringRunningSums()
    {
        addRadiator(QStringLiteral("22 Panou de 1500 W"), QStringLiteral("1500"), QStringLiteral("Birou"));
        addRadiator(QStringLiteral("22 Panou de 1160 W"), QStringLiteral("1160"), QStringLiteral("Hol"));
        addRadiator(QStringLiteral("11 Panou de 800 W"), QStringLiteral("800"), QStringLiteral("Baie"));
        Tmfconducteinel *f = mfconducteinel();
        f->startVisit();
        activate(f);
        QCOMPARE(f->table()->rowCount(), 6);
        QCOMPARE(f->table()->fieldCount(), 18);
        // A sized supply segment of 240 kg/h.
        QStringList sized(seg::RingFieldCount);
        sized[seg::Nume] = QStringLiteral("S0 Cupru");
        sized[seg::TipTronson] = QStringLiteral("Tur");
        sized[seg::Debit] = QStringLiteral("240");
        sized[seg::Viteza] = QStringLiteral("0,3");
        f->table()->appendRow(sized);
        f->table()->save();
        activate(f);
        f->ComboBox1->setCurrentText(QStringLiteral("Cupru"));
        f->ComboBox2->setCurrentText(QStringLiteral("Tur"));
        QCOMPARE(f->Label12->text(), QStringLiteral("Dimensionarea tronsonului de Tur"));
        zp::DialogScript script;
        script.answer(zp::Answer::Yes).answer(zp::Answer::Yes).answer(zp::Answer::Yes).answer(zp::Answer::Yes);
        f->DBGrid2CellClick(6, 0);
        QCOMPARE(f->Edit[9]->text(), QStringLiteral("240"));
        f->DBGrid2CellClick(1, 0); // the 1160 W radiator's first receptor row
        QCOMPARE(script.shown().last().text, QStringLiteral("Pana acum debitul este de 290. De acord?"));
        QCOMPARE(f->Edit[9]->text(), QStringLiteral("290"));
    }

    // A ring segment from a receptor: one membership row, the radiator's 2,5 once,
    // and the fitting choice asked after the tree form answers the ring form.
    void ringSegmentSized()
    {
        addRadiator(QStringLiteral("22 Panou de 1500 W"), QStringLiteral("1500"), QStringLiteral("Birou"));
        writeFittings({{"Cot 90", "15x1", "2", "4"}, {"Robinet de colt", "15x1", "4", "9"}});
        writeCopperPipes({{"15x1", "40", "100", "0,3", "20"}});
        Tmfteavaamanuntit *tree = mfteavaamanuntit();
        activate(tree);
        Tmfconducteinel *f = mfconducteinel();
        f->startVisit();
        activate(f);
        f->ComboBox1->setCurrentText(QStringLiteral("Cupru"));
        f->ComboBox2->setCurrentText(QStringLiteral("Retur"));
        zp::DialogScript script;
        script.answer(zp::Answer::Yes).answer(zp::Answer::No);
        f->DBGrid2CellClick(0, 0);
        QCOMPARE(f->Edit[9]->text(), QStringLiteral("64,6551724137931"));
        f->Edit1->setText(QStringLiteral("R1"));
        f->StringGrid2SelectCell(0, 0);
        f->Edit[3]->setText(QStringLiteral("4"));
        tree->ComboBox1->setCurrentText(QStringLiteral("Cupru"));
        tree->ComboBox2->setCurrentText(QStringLiteral("Final"));
        tree->Edit1->setText(QStringLiteral("T1"));
        tree->StringGrid2SelectCell(0, 0);
        f->Edit5Click(); // asked last: the ring form gets the fittings
        pickFitting(0);
        activate(f);
        f->Edit5Click();
        pickFitting(1);
        activate(f);
        QCOMPARE(f->StringGrid1->cell(0, 1), QStringLiteral("Cot 90"));
        QCOMPARE(f->StringGrid1->cell(0, 2), QStringLiteral("Robinet de colt"));
        f->StringGrid1->setCell(2, 1, QStringLiteral("1"));
        f->StringGrid1->setCell(2, 2, QStringLiteral("1"));
        f->Label22Click();
        script.answer(zp::Answer::Yes);
        f->SpeedButton7Click();
        QCOMPARE(f->Edit[7]->text(), QStringLiteral("8,5"));
        QCOMPARE(f->Edit[12]->text(), QStringLiteral("378,770625"));
        QCOMPARE(f->Edit[13]->text(), QStringLiteral("538,770625")); // 4 x 40 + Z
        const auto ring = TableFile::openUnshared(folder(), QString::fromLatin1(kRingTable));
        const QList<int> rows = ring->rowsWhereEqual({{ring->fieldName(seg::Nume), QStringLiteral("R1 Cupru")}});
        QCOMPARE(rows.size(), 2);
        QCOMPARE(ring->value(rows[0], seg::RingCod), QStringLiteral("CU-15x1"));
        QCOMPARE(ring->value(rows[1], seg::PretFitting), QStringLiteral("9"));
        QCOMPARE(ring->value(rows[1], seg::Hpres), QStringLiteral("538,770625"));
        QCOMPARE(ring->rowCount(), 3); // the other receptor row waits for the supply
        const auto members = TableFile::openUnshared(folder(), QString::fromLatin1(kMembershipTable));
        QCOMPARE(members->rowCount(), 1);
        QCOMPARE(members->value(0, member::Tronson), QStringLiteral("R1 Cupru"));
        QCOMPARE(members->value(0, member::Calorifer), QStringLiteral("22 Panou de 1500 W"));
        QVERIFY(members->value(0, member::DateTronson).isEmpty());
        QVERIFY(tree->StringGrid1->cell(0, 1).isEmpty());
        if (!qEnvironmentVariableIsEmpty("ZP_SHOT_DIR")) {
            const QString dir = qEnvironmentVariable("ZP_SHOT_DIR");
            QDir().mkpath(dir);
            f->show();
            QTest::qWait(200);
            f->grab().save(dir + QStringLiteral("/18-mfconducteinel.png"));
            mffiting()->openFor(f, QStringLiteral("R1"), QStringLiteral("15x1"), QStringLiteral("Cupru"), {});
            activate(mffiting());
            QTest::qWait(200);
            mffiting()->grab().save(dir + QStringLiteral("/18-mffiting.png"));
            activate(mfteavarapid());
            mfteavarapid()->show();
            QTest::qWait(100);
            mfteavarapid()->grab().save(dir + QStringLiteral("/18-mfteavarapid.png"));
        }
    }

    // A four-room flat on a copper tree sized in one sitting: four final segments, two
    // intermediate ones one after the other without touching the type box, the main
    // segment over both, and the bill of materials. Each intermediate segment sums its
    // own picks and adds its own largest downstream H.
    void treeFlatInOneSitting()
    {
        writeFlatCatalogues();
        addFlatRadiators();
        Tmfteavaamanuntit *f = copperTree();
        sizeFinal(f, 0, QStringLiteral("T1"), QStringLiteral("Birou"));
        sizeFinal(f, 1, QStringLiteral("T2"), QStringLiteral("Hol"));
        sizeFinal(f, 2, QStringLiteral("T3"), QStringLiteral("Baie"));
        sizeFinal(f, 3, QStringLiteral("T4"), QStringLiteral("Bucatarie"));
        // Finals: zeta 2 x 1,5 + 2,5 = 5,5. T1 60 kg/h on 15x1 (R 30, v 0,2):
        // Z = 0,2 x 5,5 x 0,2 x 990,25 / 2 = 108,9275, H = 2 x 30 + Z = 168,9275.
        // T2 to T4 (40, 30, 25 kg/h) on 12x1 (R 20, v 0,1): Z = 27,231875, H = 67,231875.
        QCOMPARE(segmentRow(QStringLiteral("T1 Cupru")).value(seg::Hpres), QStringLiteral("168,9275"));
        QCOMPARE(segmentRow(QStringLiteral("T4 Cupru")).value(seg::Debit), QStringLiteral("25"));
        QCOMPARE(segmentRow(QStringLiteral("T4 Cupru")).value(seg::Hpres), QStringLiteral("67,231875"));

        f->ComboBox2->setCurrentText(QStringLiteral("Intermediar"));
        QCOMPARE(pick(f, 0).last(), QStringLiteral("Pana acum debitul este de 60. De acord?"));
        QCOMPARE(pick(f, 1).last(), QStringLiteral("Pana acum debitul este de 100. De acord?"));
        sizeSegment(f, QStringLiteral("I1"), QStringLiteral("4"), 1, QStringLiteral("1")); // "Teu ramificatie"
        // No "Valideaza", the type box untouched: I2 starts from its own first pick.
        QCOMPARE(pick(f, 2).last(), QStringLiteral("Pana acum debitul este de 30. De acord?"));
        QCOMPARE(pick(f, 3).last(), QStringLiteral("Pana acum debitul este de 55. De acord?"));
        QCOMPARE(f->StringGrid2->cell(0, 0), QStringLiteral("15x1"));
        sizeSegment(f, QStringLiteral("I2"), QStringLiteral("3"), 1, QStringLiteral("1"));

        checkSized(kTreeTable, QStringLiteral("Intermediar"),
                   {// 100 kg/h on 18x1 (R 40, v 0,3), zeta 1,5: Z = 66,841875, H = 4 x 40 + Z + 168,9275 (T1)
                    {"I1 Cupru", "100", "18x1", "66,841875", "395,769375"},
                    // 55 kg/h on 15x1 (R 30, v 0,2), zeta 1,5: Z = 29,7075, H = 3 x 30 + Z + 67,231875 (T3, T4)
                    {"I2 Cupru", "55", "15x1", "29,7075", "186,939375"}});
        // The pressure step repeated keeps the segment's own largest downstream H.
        zp::DialogScript again;
        again.answer(zp::Answer::Yes);
        f->SpeedButton7Click();
        QCOMPARE(f->Edit[13]->text(), QStringLiteral("186,939375"));

        // The main segment: 155 kg/h on 18x1, two "Cot 90" (zeta 3):
        // Z = 0,3 x 3 x 0,3 x 990,25 / 2 = 133,68375, H = 6 x 40 + Z + 395,769375 (I1).
        QCOMPARE(pick(f, 4).last(), QStringLiteral("Pana acum debitul este de 100. De acord?"));
        QCOMPARE(pick(f, 5).last(), QStringLiteral("Pana acum debitul este de 155. De acord?"));
        sizeSegment(f, QStringLiteral("C1"), QStringLiteral("6"), 0, QStringLiteral("2"));
        QCOMPARE(segmentRow(QStringLiteral("C1 Cupru")).value(seg::Diametrul), QStringLiteral("18x1"));
        QCOMPARE(segmentRow(QStringLiteral("C1 Cupru")).value(seg::Hpres), QStringLiteral("769,453125"));
        QCOMPARE(f->table()->rowCount(), 7);

        // The bill: radiators 450 + 320 + 260 + 230 = 1260; pipes 2 x 15 + 3 x (2 x 10)
        // + 4 x 20 + 3 x 15 + 6 x 20 = 335; fittings 2 x 4 + 3 x (2 x 3) + 7 + 6 + 2 x 5 = 49.
        saveBill(folder(), buildBill(folder(), zp::desktop::catalogFolder()));
        QCOMPARE(priceBill(*openBillTable(folder())), QStringLiteral("1644"));
    }

    // The same on the ring: each segment sums its own picks, and a segment over sized
    // ones finds its pipe and leaves their rows as they are.
    void ringInOneSitting()
    {
        writeFlatCatalogues();
        addFlatRadiators();
        Tmfconducteinel *f = mfconducteinel();
        f->startVisit();
        activate(f);
        QCOMPARE(f->table()->rowCount(), 8);
        f->ComboBox1->setCurrentText(QStringLiteral("Cupru"));
        f->ComboBox2->setCurrentText(QStringLiteral("Tur"));
        QCOMPARE(pick(f, 0).last(), QStringLiteral("Pana acum debitul este de 60. De acord?"));
        QCOMPARE(pick(f, 1).last(), QStringLiteral("Pana acum debitul este de 100. De acord?"));
        sizeSegment(f, QStringLiteral("S1"), QStringLiteral("4"), 1, QStringLiteral("1"));
        QCOMPARE(pick(f, 2).last(), QStringLiteral("Pana acum debitul este de 30. De acord?"));
        QCOMPARE(pick(f, 3).last(), QStringLiteral("Pana acum debitul este de 55. De acord?"));
        sizeSegment(f, QStringLiteral("S2"), QStringLiteral("3"), 1, QStringLiteral("1"));
        const QStringList s1 = segmentRow(QStringLiteral("S1 Cupru"), kRingTable);
        const QStringList s2 = segmentRow(QStringLiteral("S2 Cupru"), kRingTable);
        QCOMPARE(f->table()->value(1, seg::Nume), QStringLiteral("S1 Cupru"));
        QCOMPARE(f->table()->value(3, seg::Nume), QStringLiteral("S2 Cupru"));
        QCOMPARE(pick(f, 1).last(), QStringLiteral("Pana acum debitul este de 100. De acord?"));
        QCOMPARE(pick(f, 3).last(), QStringLiteral("Pana acum debitul este de 155. De acord?"));
        sizeSegment(f, QStringLiteral("S3"), QStringLiteral("5"), 0, QStringLiteral("2"));

        checkSized(kRingTable, QStringLiteral("Tur"),
                   {// zeta 1,5 + 2,5 = 4: Z = 0,3 x 4 x 0,3 x 990,25 / 2, H = 4 x 40 + Z
                    {"S1 Cupru", "100", "18x1", "178,245", "338,245"},
                    // Z = 0,2 x 4 x 0,2 x 990,25 / 2, H = 3 x 30 + Z
                    {"S2 Cupru", "55", "15x1", "79,22", "169,22"},
                    // zeta 3 + 2,5 = 5,5: Z = 0,3 x 5,5 x 0,3 x 990,25 / 2, H = 5 x 40 + Z
                    {"S3 Cupru", "155", "18x1", "245,086875", "445,086875"}});
        QCOMPARE(segmentRow(QStringLiteral("S1 Cupru"), kRingTable), s1);
        QCOMPARE(segmentRow(QStringLiteral("S2 Cupru"), kRingTable), s2);
        QCOMPARE(f->table()->rowCount(), 9);
    }

    // A ring segment whose only pick is answered "Yes" twice lists the catalogue's
    // candidates for that flow and can be sized.
    void ringLonePick_data()
    {
        QTest::addColumn<bool>("sizedRow");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("diameter");
        QTest::newRow("receptor") << false << "60" << "15x1";
        QTest::newRow("sized segment") << true << "100" << "18x1";
    }
    void ringLonePick()
    {
        QFETCH(bool, sizedRow);
        QFETCH(QString, flow);
        QFETCH(QString, diameter);
        writeFlatCatalogues();
        addFlatRadiators();
        Tmfconducteinel *f = mfconducteinel();
        f->startVisit();
        activate(f);
        int row = 0;
        if (sizedRow) {
            QStringList sized(seg::RingFieldCount);
            sized[seg::Nume] = QStringLiteral("S0 Cupru");
            sized[seg::TipTronson] = QStringLiteral("Tur");
            sized[seg::Debit] = QStringLiteral("100");
            sized[seg::Viteza] = QStringLiteral("0,3");
            row = f->table()->appendRow(sized);
            f->table()->save();
            activate(f);
        }
        f->ComboBox1->setCurrentText(QStringLiteral("Cupru"));
        f->ComboBox2->setCurrentText(QStringLiteral("Retur"));
        QCOMPARE(pick(f, row).size(), 2);
        QCOMPARE(f->Edit[9]->text(), flow);
        QCOMPARE(f->StringGrid2->cell(0, 0), diameter);
        QCOMPARE(f->StringGrid2->cell(0, sizedRow ? 1 : 2), QStringLiteral("22x1"));
        if (sizedRow)
            return; // its boxes keep what the designer typed: the fitting choice waits for them
        sizeSegment(f, QStringLiteral("R1"), QStringLiteral("2"), 0, QStringLiteral("1"));
        const QStringList stored = segmentRow(QStringLiteral("R1 Cupru"), kRingTable);
        QVERIFY(!stored.isEmpty());
        QCOMPARE(stored[seg::Debit], flow);
        QCOMPARE(stored[seg::Diametrul], diameter);
        QCOMPARE(stored[seg::TipTronson], QStringLiteral("Retur"));
    }

    // The tree's lone downstream pick whose flow the flow box already shows: the
    // candidates are listed again for it.
    void treeLonePickOfTheSameFlow()
    {
        SegmentForm *f = oneSizedSegment(SegmentForm::Network::Tree);
        QCOMPARE(f->Edit[9]->text(), QStringLiteral("60"));
        f->ComboBox2->setCurrentText(QStringLiteral("Intermediar"));
        QCOMPARE(pick(f, 0).last(), QStringLiteral("Pana acum debitul este de 60. De acord?"));
        QCOMPARE(f->StringGrid2->cell(0, 0), QStringLiteral("15x1"));
        QCOMPARE(f->StringGrid2->cell(0, 2), QStringLiteral("22x1"));
    }

    // "Valideaza" with "NO - pentru modificare" while the boxes hold a segment's sums
    // and not a row loaded for modification: the message, and not a byte written.
    void modifyRefusedWithoutLoadedRow_data()
    {
        QTest::addColumn<bool>("ring");
        QTest::addColumn<bool>("pickAfterLoad");
        QTest::newRow("tree, after the pressure step") << false << false;
        QTest::newRow("ring, after the pressure step") << true << false;
        QTest::newRow("tree, a pick after navigation") << false << true;
        QTest::newRow("ring, a pick after navigation") << true << true;
    }
    void modifyRefusedWithoutLoadedRow()
    {
        QFETCH(bool, ring);
        QFETCH(bool, pickAfterLoad);
        SegmentForm *f = oneSizedSegment(ring ? SegmentForm::Network::Ring : SegmentForm::Network::Tree);
        if (pickAfterLoad) {
            f->navigate(1);
            pick(f, 1);
        }
        const char *tables[] = {kTreeTable, kRingTable, kMembershipTable};
        QList<QByteArray> before;
        for (const char *t : tables) {
            before.append(fileBytes(folder(), t));
            QVERIFY2(!before.last().isEmpty(), t);
        }
        const QString name = f->Edit1->text();
        zp::DialogScript script;
        script.answer(zp::Answer::No);
        f->SpeedButton5Click();
        QCOMPARE(script.lastText(), pickAfterLoad ? kRefusedAfterPick : refusedAfterPressureStep(f->segmentKey()));
        for (int k = 0; k < 3; ++k)
            QVERIFY2(fileBytes(folder(), tables[k]) == before[k], tables[k]);
        QCOMPARE(f->Edit1->text(), name);
    }

    // A row loaded by navigation and changed in the boxes: modify rewrites that row
    // alone, and its segment's membership is not stored twice.
    void modifyAfterNavigation_data() { treeAndRing(); }
    void modifyAfterNavigation()
    {
        QFETCH(bool, ring);
        SegmentForm *f = oneSizedSegment(ring ? SegmentForm::Network::Ring : SegmentForm::Network::Tree);
        const auto before = TableFile::openUnshared(folder(), QString::fromLatin1(segmentTable(f)));
        const QByteArray members = fileBytes(folder(), kMembershipTable);
        f->navigate(3);
        f->navigate(1); // back to the first row, the segment's
        QCOMPARE(f->Edit1->text(), ring ? QStringLiteral("R1 Cupru") : QStringLiteral("T1 Cupru"));
        f->Edit[3]->setText(QStringLiteral("7"));
        zp::DialogScript script;
        script.answer(zp::Answer::No);
        f->SpeedButton5Click();
        QCOMPARE(script.shown().size(), 1);
        const auto after = TableFile::openUnshared(folder(), QString::fromLatin1(segmentTable(f)));
        QCOMPARE(after->rowCount(), before->rowCount());
        QStringList expected = before->rowValues(0);
        expected[seg::Lungime] = QStringLiteral("7");
        expected[seg::RLZ] = QStringLiteral("318,9275"); // R x L + Z = 30 x 7 + 108,9275
        QCOMPARE(after->rowValues(0), expected);
        for (int r = 1; r < after->rowCount(); ++r)
            QCOMPARE(after->rowValues(r), before->rowValues(r));
        QCOMPARE(fileBytes(folder(), kMembershipTable), members);
        QVERIFY(f->Edit1->text().isEmpty());
        // Saved once: the boxes no longer hold a loaded row.
        f->Edit1->setText(ring ? QStringLiteral("R1 Cupru") : QStringLiteral("T1 Cupru"));
        script.answer(zp::Answer::No);
        f->SpeedButton5Click();
        QCOMPARE(script.lastText(), kRefusedAfterPick);
    }

    // The designer at the sized segment's form, on screen: "|<" loads the segment's first row,
    // then "Δp" (answered Da) or a click on another row of the table (answered Da), then "✓"
    // answered Nu. The refusal says why and what to do, and nothing is written; done as told
    // ("|<", "✓" → Nu), the row is modified in place and no second row of the segment appears.
    void refusedModificationSaysWhatToDo_data()
    {
        QTest::addColumn<bool>("ring");
        QTest::addColumn<bool>("pressureStep");
        QTest::newRow("tree, after the pressure step") << false << true;
        QTest::newRow("ring, after the pressure step") << true << true;
        QTest::newRow("tree, after a click in the table") << false << false;
        QTest::newRow("ring, after a click in the table") << true << false;
    }
    void refusedModificationSaysWhatToDo()
    {
        QFETCH(bool, ring);
        QFETCH(bool, pressureStep);
        SegmentForm *f = onScreen(oneSizedSegment(ring ? SegmentForm::Network::Ring : SegmentForm::Network::Tree));
        const QString key = ring ? QStringLiteral("R1 Cupru") : QStringLiteral("T1 Cupru");
        zp::DialogScript script;
        designerinput::clickAt(f->SpeedButton[1]); // "|<"
        QCOMPARE(f->Edit1->text(), key);
        script.answer(zp::Answer::Yes).answer(zp::Answer::Yes);
        if (pressureStep)
            designerinput::clickAt(f->SpeedButton[7]); // "Δp"
        else
            clickTableRow(f, 1);
        const QByteArray stored = fileBytes(folder(), segmentTable(f));
        const int rows = f->table()->rowCount();
        script.clear();
        script.answer(zp::Answer::No);
        designerinput::clickAt(f->SpeedButton[5]); // "✓"
        QCOMPARE(script.texts(), (QStringList{kSaveQuestion, pressureStep ? refusedAfterPressureStep(key)
                                                                         : kRefusedAfterPick}));
        QVERIFY(fileBytes(folder(), segmentTable(f)) == stored);
        script.clear();
        designerinput::clickAt(f->SpeedButton[1]);
        script.answer(zp::Answer::No);
        designerinput::clickAt(f->SpeedButton[5]);
        QCOMPARE(script.texts(), QStringList{kSaveQuestion});
        QCOMPARE(f->table()->rowCount(), rows);
        QCOMPARE(segmentRows(key, segmentTable(f)).size(), 1);
    }

    // A length changed in the boxes of a loaded row: "Δp" stores nothing into the segment's
    // rows, which keep the old length, and says to store the segment first; stored with
    // "✓" → Nu and loaded again, "Δp" stores the figures of the new length.
    void pressureStepStoresOnlyIntoRowsOfItsPipe_data() { treeAndRing(); }
    void pressureStepStoresOnlyIntoRowsOfItsPipe()
    {
        QFETCH(bool, ring);
        SegmentForm *f = onScreen(oneSizedSegment(ring ? SegmentForm::Network::Ring : SegmentForm::Network::Tree));
        const QString key = ring ? QStringLiteral("R1 Cupru") : QStringLiteral("T1 Cupru");
        const QString question = pressureQuestion(key);
        zp::DialogScript script;
        loadFirstRowWithLength(f, QStringLiteral("7"));
        QCOMPARE(f->Edit[3]->text(), QStringLiteral("7"));
        const QByteArray stored = fileBytes(folder(), segmentTable(f));
        const QString z = f->Edit[12]->text(), h = f->Edit[13]->text();
        script.answer(zp::Answer::Yes);
        designerinput::clickAt(f->SpeedButton[7]); // "Δp"
        QCOMPARE(script.texts(),
                 (QStringList{question, refusedPressureStep(key, {QStringLiteral("inregistrarea 1 (Cot 90 Cupru de "
                                                                                 "15x1: teava 15x1, lungimea 2 m)")})}));
        QVERIFY(fileBytes(folder(), segmentTable(f)) == stored);
        QCOMPARE(f->Edit[12]->text(), z);
        QCOMPARE(f->Edit[13]->text(), h);
        modifyLoadedRow(f, script); // "✓" → Nu: the loaded row takes the length
        pressureStepOnFirstRow(f, script, question);
        const QList<QStringList> rows = segmentRows(key, segmentTable(f));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][seg::Lungime], QStringLiteral("7"));
        QCOMPARE(rows[0][seg::Z], QStringLiteral("108,9275"));
        QCOMPARE(rows[0][seg::Hpres], QStringLiteral("318,9275")); // 7 x 30 + Z
    }

    // A segment of three fitting rows (Cot 90 x2, Teu, Cot 90), "|<" loads its first row and
    // the length 7 is typed: "Δp" names the three rows and says each is modified in place.
    // Done as told, row by row with the navigation buttons and "✓" → Nu, the next "Δp"
    // computes the segment over its three rows: no row was added and no zeta counted twice.
    void severalRowsCorrectedAsTheRefusalSays_data() { treeAndRing(); }
    void severalRowsCorrectedAsTheRefusalSays()
    {
        QFETCH(bool, ring);
        SegmentForm *f = segmentPicked(ring);
        addFitting(f, 0, QStringLiteral("2")); // Cot 90
        addFitting(f, 1, QStringLiteral("1")); // Teu ramificatie
        addFitting(f, 0, QStringLiteral("1")); // Cot 90
        f->Label22Click();
        {
            zp::DialogScript script;
            script.answer(zp::Answer::Yes);
            zp::guard(f, [f] { f->SpeedButton7Click(); });
            QCOMPARE(script.shown().size(), 1);
        }
        const QString key = ring ? QStringLiteral("R1 Cupru") : QStringLiteral("T1 Cupru");
        const char *table = segmentTable(f);
        const QList<QStringList> sized = segmentRows(key, table);
        QCOMPARE(sized.size(), 3);
        const QString z = sized[0][seg::Z];
        QCOMPARE(z, QStringLiteral("168,3425")); // zeta 3 + 1,5 + 1,5 + 2,5; H = 2 x 30 + Z
        const int rowsBefore = f->table()->rowCount();
        QList<int> positions; // where the navigation reaches each row of the segment, from 1
        QStringList named;
        for (int r = 0; r < f->table()->rowCount(); ++r)
            if (f->table()->value(r, seg::Nume) == key) {
                positions << r + 1;
                named << QStringLiteral("inregistrarea %1 (%2: teava 15x1, lungimea 2 m)")
                             .arg(r + 1)
                             .arg(f->table()->value(r, seg::TipFitting));
            }

        onScreen(f);
        const QString question = pressureQuestion(key);
        zp::DialogScript script;
        loadFirstRowWithLength(f, QStringLiteral("7"));
        script.answer(zp::Answer::Yes);
        designerinput::clickAt(f->SpeedButton[7]); // "Δp"
        QCOMPARE(script.texts(), (QStringList{question, refusedPressureStep(key, named)}));

        // As told: each row named, loaded, corrected and modified with "✓" → Nu.
        for (int position : positions) {
            designerinput::clickAt(f->SpeedButton[1]); // "|<"
            for (int k = 1; k < position; ++k)
                designerinput::clickAt(f->SpeedButton[3]); // ">"
            QCOMPARE(f->Edit1->text(), key);
            designerinput::clickAt(f->Edit[3]);
            QVERIFY(designerinput::typeOver(QStringLiteral("7")));
            modifyLoadedRow(f, script);
        }
        pressureStepOnFirstRow(f, script, question);
        QCOMPARE(f->table()->rowCount(), rowsBefore);
        const QList<QStringList> rows = segmentRows(key, table);
        QCOMPARE(rows.size(), 3);
        for (const QStringList &row : rows) {
            QCOMPARE(row[seg::Lungime], QStringLiteral("7"));
            QCOMPARE(row[seg::Z], z); // the same zetas, each once
            QVERIFY2(qAbs(zp::text::parseExtended(row[seg::Hpres]) - (zp::text::parseExtended(z) + 210)) < 1e-9L,
                     qPrintable(row[seg::Hpres])); // 7 x 30 + Z
        }
        QCOMPARE(f->Edit[7]->text(), QStringLiteral("8,5"));
    }

    // The designer types the number of pieces into the "Nr." column of the fitting list: a
    // click on the cell, the count, Enter; installed, the row carries it and its zeta.
    void fittingCountTypedIntoTheList_data() { treeAndRing(); }
    void fittingCountTypedIntoTheList()
    {
        QFETCH(bool, ring);
        SegmentForm *f = oneFittingListed(ring);
        QVERIFY(f);
        QVERIFY(f->Panel6->isVisible());
        QCOMPARE(f->StringGrid1->cell(0, 1), QStringLiteral("Cot 90"));
        zp::StringGrid *g = f->StringGrid1;
        designerinput::clickAt(g->viewport(), g->visualRect(g->model()->index(1, 2)).center());
        QVERIFY(designerinput::type(QStringLiteral("3")));
        QVERIFY(designerinput::pressKey(Qt::Key_Return));
        QCOMPARE(g->cell(2, 1), QStringLiteral("3"));
        QVERIFY(f->isVisible());
        f->Label22Click();
        const QList<QStringList> rows = segmentRows(ring ? QStringLiteral("R1 Cupru") : QStringLiteral("T1 Cupru"),
                                                    segmentTable(f));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][seg::Numarul], QStringLiteral("3"));
        QCOMPARE(rows[0][seg::Rezistenta], QStringLiteral("4,5"));
    }

    // A loss ("Rez.") or a count ("Nr.") the fitting list cannot take, typed into its cell:
    // "Instaleaza" refuses it naming the column and the line, writes nothing and keeps the
    // list as typed; corrected in the same cell, the fitting is installed with it.
    void fittingCellRefusedNamesItsColumnAndLine_data()
    {
        QTest::addColumn<bool>("ring");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("resistance"); // stored once "2" is typed instead
        const int rez = fitlist::Rez, nr = fitlist::Nr;
        const QString notNumber = QStringLiteral("%1, linia 1: 'abc' is not a valid floating point value");
        const QString noCount =
            QStringLiteral("Nr., linia 1 trebuie sa fie un numar intreg mai mare ca 0, nu '%1'.");
        QTest::newRow("tree, count abc") << false << nr << "abc" << notNumber.arg("Nr.") << "3";
        QTest::newRow("tree, count -2") << false << nr << "-2" << noCount.arg("-2") << "3";
        QTest::newRow("tree, loss -2") << false << rez << "-2"
                                       << "Rez., linia 1: valoarea nu poate fi negativa ('-2')" << "2";
        QTest::newRow("ring, count abc") << true << nr << "abc" << notNumber.arg("Nr.") << "3";
        QTest::newRow("ring, count 0") << true << nr << "0" << noCount.arg("0") << "3";
        QTest::newRow("ring, loss abc") << true << rez << "abc" << notNumber.arg("Rez.") << "2";
    }
    void fittingCellRefusedNamesItsColumnAndLine()
    {
        QFETCH(bool, ring);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QString, resistance);
        SegmentForm *f = oneFittingListed(ring);
        QVERIFY(f);
        zp::StringGrid *g = f->StringGrid1;
        auto typeIntoCell = [&](const QString &text) {
            // A click, a pause: a click on the current cell opens its editor meanwhile.
            designerinput::clickAt(g->viewport(), g->visualRect(g->model()->index(1, column)).center());
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            if (QApplication::focusWidget() == g)
                QVERIFY(designerinput::type(text)); // typing over the cell replaces its text
            else
                QVERIFY(designerinput::typeOver(text));
            QVERIFY(designerinput::pressKey(Qt::Key_Return));
            QCOMPARE(g->cell(column, 1), text);
        };
        typeIntoCell(typed);
        const char *table = segmentTable(f);
        const QByteArray stored = fileBytes(folder(), table);
        const QByteArray members = fileBytes(folder(), kMembershipTable);
        zp::DialogScript script;
        designerinput::clickAt(f->Label22); // "Instaleaza aceste fitinguri in Tronson"
        QCOMPARE(script.texts(), QStringList{refusal});
        QCOMPARE(script.shown().last().kind, zp::MessageKind::Error);
        QVERIFY(fileBytes(folder(), table) == stored);
        QVERIFY(fileBytes(folder(), kMembershipTable) == members);
        QVERIFY(f->Panel6->isVisible());
        QCOMPARE(g->cell(0, 1), QStringLiteral("Cot 90"));
        QCOMPARE(g->cell(column, 1), typed);

        // Corrected in its cell, the same list is installed.
        typeIntoCell(QStringLiteral("2"));
        script.clear();
        designerinput::clickAt(f->Label22);
        QCOMPARE(script.shown().size(), 0);
        QVERIFY(!f->Panel6->isVisible());
        const QList<QStringList> rows = segmentRows(ring ? QStringLiteral("R1 Cupru") : QStringLiteral("T1 Cupru"), table);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][seg::Numarul], column == fitlist::Nr ? QStringLiteral("2") : QStringLiteral("1"));
        QCOMPARE(rows[0][seg::Rezistenta], resistance);
    }

    // "|<" loads the segment's first row and the length 5 is typed; "✓" asks whether to add
    // a row (Da) or modify the loaded one (Nu). The designer backs out of the question with
    // Escape or the close box: nothing is written, neither the segment's rows nor its
    // membership, and the boxes keep what was typed; "✓" → Nu then modifies the row.
    void saveQuestionBackedOutWritesNothing_data()
    {
        QTest::addColumn<bool>("ring");
        QTest::addColumn<QString>("how");
        for (bool ring : {false, true})
            for (const char *how : {"Escape, scripted", "Escape", "close box"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(ring ? "ring" : "tree", how))) << ring << how;
    }
    void saveQuestionBackedOutWritesNothing()
    {
        QFETCH(bool, ring);
        QFETCH(QString, how);
        SegmentForm *f = onScreen(oneSizedSegment(ring ? SegmentForm::Network::Ring : SegmentForm::Network::Tree));
        const QString key = ring ? QStringLiteral("R1 Cupru") : QStringLiteral("T1 Cupru");
        const char *tables[] = {kTreeTable, kRingTable, kMembershipTable};
        QList<QByteArray> before;
        for (const char *t : tables)
            before.append(fileBytes(folder(), t));
        loadFirstRowWithLength(f, QStringLiteral("5"));
        if (how == QLatin1String("Escape, scripted")) {
            zp::DialogScript script;
            script.escape();
            designerinput::clickAt(f->SpeedButton[5]); // "✓"
            QCOMPARE(script.texts(), QStringList{kSaveQuestion});
            QCOMPARE(script.unanswered(), 0);
        } else {
            bool closed = false;
            messageboxinput::backOutOfNextBox(how == QLatin1String("Escape") ? messageboxinput::BackOut::Escape
                                                                             : messageboxinput::BackOut::CloseBox,
                                              &closed);
            designerinput::clickAt(f->SpeedButton[5]); // "✓", the question on screen
            QVERIFY(closed);
        }
        for (int k = 0; k < 3; ++k)
            QVERIFY2(fileBytes(folder(), tables[k]) == before[k], tables[k]);
        QCOMPARE(f->Edit1->text(), key);
        QCOMPARE(f->Edit[3]->text(), QStringLiteral("5"));
        // The next step: the same question answered Nu modifies the loaded row in place.
        zp::DialogScript script;
        modifyLoadedRow(f, script);
        const QList<QStringList> rows = segmentRows(key, segmentTable(f));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][seg::Lungime], QStringLiteral("5"));
    }

    // Balancing: a fitting row shows its segment's first row with an H.
    void balancing()
    {
        auto tree = openOrCreateTable(folder(), kTreeTable);
        auto add = [&](const char *name, const char *h, const char *type) {
            QStringList v(seg::FieldCount);
            v[seg::Nume] = QString::fromLatin1(name);
            v[seg::TipTronson] = QString::fromLatin1(type);
            v[seg::Hpres] = QString::fromLatin1(h);
            v[seg::Debit] = QStringLiteral("50");
            tree->appendRow(v);
        };
        add("T1 Cupru", "0", "Final");
        add("T1 Cupru", "5000", "Final");
        add("T2 Cupru", "4000", "Final");
        tree->save();
        Tmfechilibrare *f = mfechilibrare();
        activate(f);
        f->DBGrid1CellClick(0, 0);
        QCOMPARE(f->Edit[6]->text(), QStringLiteral("5000"));
        QCOMPARE(f->DBGrid2->currentRow(), 1);
        f->DBGrid2CellClick(2, 0);
        f->BitBtn2Click();
        QCOMPARE(f->Panel2->text(), QStringLiteral("Mariti diametrul tevilor la T1 Cupru"));
        f->Edit[13]->setText(QStringLiteral("5000"));
        f->BitBtn2Click();
        QCOMPARE(f->Panel2->text(),
                 QStringLiteral("Tronsonul T1 Cupru este corect dimensionat fata de tronsonul T2 Cupru"));
    }

    // The H beside the rightmost return point (x 400 of the 440-pixel picture) shows whole;
    // the point stays where it is.
    void ringDiagramShowsTheLastHWhole()
    {
        auto ring = openOrCreateTable(folder(), kRingTable);
        QStringList v(seg::RingFieldCount);
        v[seg::Nume] = QStringLiteral("R1 Cupru");
        v[seg::TipTronson] = QStringLiteral("Retur");
        v[seg::Hpres] = QStringLiteral("538,770625");
        ring->appendRow(v);
        ring->save();
        Tmfgraficainelara *f = mfgraficainelara();
        activate(f);
        QCOMPARE(f->diagram().points.size(), 1);
        QCOMPARE(f->diagram().points[0].x, 400);
        QCOMPARE(f->diagram().points[0].y, 40);
        const QImage img = f->picture();
        QCOMPARE(img.pixelColor(400, 38), QColor(Qt::red)); // the top of its circle
        // The label's ink: the rows under the point, right of the vertical axis.
        const QFontMetrics fm{QFont()};
        int left = img.width(), right = -1;
        for (int y = 43; y < 43 + fm.height() + 2 && y < img.height(); ++y)
            for (int x = 45; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        const int advance = fm.horizontalAdvance(v[seg::Hpres]);
        QVERIFY2(right >= 0, "no label drawn");
        QVERIFY2(right < img.width() - 1, qPrintable(QStringLiteral("label reaches the edge at %1").arg(right)));
        QVERIFY2(right - left + 1 >= advance * 8 / 10,
                 qPrintable(QStringLiteral("label %1 px wide of %2").arg(right - left + 1).arg(advance)));
    }

    // The ring diagram: one point per segment, drawn afresh; nothing sized gives the axes and a message.
    void ringDiagramForm()
    {
        auto ring = openOrCreateTable(folder(), kRingTable);
        auto add = [&](const char *name, const char *type, const char *h) {
            QStringList v(seg::RingFieldCount);
            v[seg::Nume] = QString::fromLatin1(name);
            v[seg::TipTronson] = QString::fromLatin1(type);
            v[seg::Hpres] = QString::fromLatin1(h);
            ring->appendRow(v);
        };
        add("22 Panou de 1500 W", "", "");
        add("S1 Cupru", "Tur", "1000");
        add("S1 Cupru", "Tur", "1000");
        add("R1 Cupru", "Retur", "1500");
        add("S2 Cupru", "Tur", "2000");
        add("R2 Cupru", "Retur", "500");
        ring->save();
        Tmfgraficainelara *f = mfgraficainelara();
        activate(f);
        QCOMPARE(f->diagram().points.size(), 4);
        QCOMPARE(f->diagram().step, 90);
        const QImage img = f->picture();
        QCOMPARE(img.pixelColor(130, 218), QColor(Qt::blue));
        QCOMPARE(img.pixelColor(400, 128), QColor(Qt::red));
        QCOMPARE(img.pixelColor(40, 300), QColor(Qt::black));
        if (!qEnvironmentVariableIsEmpty("ZP_SHOT_DIR")) {
            f->show();
            QTest::qWait(200);
            QDir().mkpath(qEnvironmentVariable("ZP_SHOT_DIR"));
            f->grab().save(qEnvironmentVariable("ZP_SHOT_DIR") + QStringLiteral("/18-mfgraficainelara.png"));
        }
        ring->deleteAll();
        ring->save();
        zp::DialogScript script;
        activate(f);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(f->picture().pixelColor(130, 218), QColor(Qt::white));
    }
};

QTEST_MAIN(TestHeatingNetworks)
#include "tst_heating_networks.moc"
