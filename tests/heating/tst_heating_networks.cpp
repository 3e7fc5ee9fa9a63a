// The pipe network forms driven headless by their controls' names: the quick pipe
// list, the fitting choice, the balancing check, the ring pressure diagram and a
// small tree designed end to end with the shipped copper catalogue.
#include "heatingtest.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "heating/mfconducteinel.h"
#include "heating/mfechilibrare.h"
#include "heating/mffiting.h"
#include "heating/mfgraficainelara.h"
#include "heating/mfteavaamanuntit.h"
#include "heating/mfteavarapid.h"
#include "heating/networktables.h"
#include "heating/openers.h"
#include "heating/pipesizing.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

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

} // namespace

class TestHeatingNetworks : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString folder() const { return dir_.path(); }

    void addRadiator(const QString &name, const QString &output, const QString &room)
    {
        auto parts = openOrCreateTable(folder(), kPartsTable);
        QStringList v(part::FieldCount);
        v[part::Echipament] = name;
        v[part::TipTeava] = QStringLiteral("1/2\"");
        v[part::PutereCalorifer] = output;
        v[part::Camera] = room;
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

    // Sizes one final segment of the tree form: receptor row, pipe (first candidate),
    // length, one fitting kind with its count, install, pressure.
    void sizeFinal(Tmfteavaamanuntit *f, int receptorRow, const QString &name, const QString &room)
    {
        zp::DialogScript script;
        f->ComboBox2->setCurrentText(QStringLiteral("Final"));
        script.answer(zp::Answer::Yes);
        f->DBGrid2CellClick(receptorRow, 0);
        f->Edit1->setText(name);
        f->StringGrid2SelectCell(0, 0);
        f->Edit[3]->setText(QStringLiteral("2"));
        f->Edit[17]->setText(QStringLiteral("1"));
        f->ComboBox3->setCurrentText(room);
        f->Edit5Click();
        pickFitting(0); // "Cot 90", zeta 1,5
        activate(f);    // the return from the fitting choice
        f->StringGrid1->setCell(2, 1, QStringLiteral("2"));
        f->Label22Click();
        script.answer(zp::Answer::Yes);
        zp::guard(f, [f] { f->SpeedButton7Click(); });
        QVERIFY2(script.unanswered() == 0, qPrintable(script.texts().join(QLatin1Char('|'))));
        QVERIFY2(script.shown().size() == 2, qPrintable(script.texts().join(QLatin1Char('|'))));
    }

    QStringList segmentRow(const QString &key)
    {
        const auto t = TableFile::openUnshared(folder(), QString::fromLatin1(kTreeTable));
        const QList<int> rows = t->rowsWhereEqual({{t->fieldName(seg::Nume), key}});
        return rows.size() == 1 ? t->rowValues(rows.first()) : QStringList();
    }

private slots:
    void initTestCase() { zp::heating::registerForms(); }
    void init()
    {
        heatingtest::startEmptyProject(folder());
        heatingtest::writeAdditions(folder(), {{QStringLiteral("Birou"), QStringLiteral("1500")},
                                               {QStringLiteral("Hol"), QStringLiteral("1160")},
                                               {QStringLiteral("Baie"), QStringLiteral("800")}});
        writeFittings({{"Cot 90", "15x1", "1,5", "4"},
                       {"Teu ramificatie", "15x1", "1,5", "6"},
                       {"Cot 90", "18x1", "1,5", "5"},
                       {"Teu ramificatie", "18x1", "1,5", "7"},
                       {"Cot 90", "12x1", "1,5", "3"},
                       {"Mufa", "150x3", "0,3", "9"}});
    }
    void cleanup() { zp::FormRegistry::destroyAll(); }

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
        heatingtest::removeTable(zp::desktop::catalogFolder(), QStringLiteral("teavacupru.db"));
        auto pipes = TableFile::create(zp::desktop::catalogFolder(), QStringLiteral("teavacupru.db"),
                                       zp::table::alphaFields({{"Diametrul", 20}, {"R", 15}, {"Debit", 15},
                                                               {"Viteza", 15}, {"Pret", 15}, {"Cod", 20}, {"Di", 10}}));
        pipes->appendRow({QStringLiteral("15x1"), QStringLiteral("40"), QStringLiteral("100"), QStringLiteral("0,3"),
                          QStringLiteral("20"), QStringLiteral("CU-15x1"), QStringLiteral("13")});
        pipes->save();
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
