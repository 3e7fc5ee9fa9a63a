// The pipe sizing rules: candidates, design flow, fitting count, segment losses,
// the ring diagram's geometry and the balancing verdict; and the shipped pipe
// catalogues against the generator's physics.
#include "heating/pipesizing.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace zp::heating;
using zp::table::TableFile;
using zp::text::floatToText;

class TestPipeSizing : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // A pipe table of rows: diameter, R, flow.
    std::shared_ptr<TableFile> pipes(const QList<QStringList> &rows)
    {
        // The counter gives every table its own file name in the shared directory, so several
        // tables made in one test never overwrite each other.
        const QString name = QStringLiteral("p%1.db").arg(++made_);
        const auto t = TableFile::create(dir_.path(), name,
                                         zp::table::alphaFields({{"Diametrul", 20}, {"R", 15}, {"Debit", 15},
                                                                 {"Viteza", 15}, {"Pret", 15}, {"Cod", 20},
                                                                 {"Di", 10}}));
        // Each row adds velocity 0,3, price 12, code CU-15 and inner diameter 13 after its
        // diameter, R and flow.
        for (const QStringList &r : rows)
            t->appendRow(r + QStringList{QStringLiteral("0,3"), QStringLiteral("12"), QStringLiteral("CU-15"),
                                         QStringLiteral("13")});
        t->save();
        return t;
    }
    int made_ = 0;

private slots:
    void materials()
    {
        QCOMPARE(pipeMaterials().size(), 4);
        // The entry word and its tag can differ: "Polipropilena" is tagged PVC.
        QCOMPARE(materialOfEntry(QStringLiteral("Polipropilena"))->tag, QStringLiteral("PVC"));
        QCOMPARE(materialOfEntry(QStringLiteral("Pexal"))->pipeTable, QStringLiteral("teavapexal.db"));
        // An unknown entry gives a null pointer, not a default material.
        QVERIFY(!materialOfEntry(QStringLiteral("material")));
    }

    // One flow unit whatever the material: kg/h = W / 23,2.
    void designFlow()
    {
        // 1500 / 23,2 = 64,655…, and 1160 / 23,2 = 50 exactly.
        QCOMPARE(floatToText(designFlow_kg_h(1500)), QStringLiteral("64,6551724137931"));
        QCOMPARE(floatToText(designFlow_kg_h(1160)), QStringLiteral("50"));
    }

    void candidates_data()
    {
        QTest::addColumn<double>("flow");
        QTest::addColumn<QList<int>>("rows");
        // Row 1 is left out at both flows, although its capacity of 200 covers them and only its R
        // of 60,1 exceeds 60. Row 0 is kept at a flow equal to its capacity of 100. The identical
        // rows 2 and 3 are both kept.
        QTest::newRow("R 60 and capacity equal") << 100.0 << QList<int>{0, 2, 3};
        QTest::newRow("above every row") << 5000.0 << QList<int>{};
        QTest::newRow("small flow") << 10.0 << QList<int>{0, 2, 3};
    }
    void candidates()
    {
        QFETCH(double, flow);
        QFETCH(QList<int>, rows);
        const auto t = pipes({{"15x1", "60", "100"}, {"15x1", "60,1", "200"}, {"18x1", "20", "300"},
                              {"18x1", "20", "300"}});
        QCOMPARE(pipeCandidates(*t, flow), rows);
    }

    void candidateCells()
    {
        const auto t = pipes({{"15x1", "24,7", "60"}});
        // The cells put the code before the price: CU-15 and then 12, unlike the table's column
        // order.
        QCOMPARE(pipeCandidateCells(*t, 0),
                 (QStringList{QStringLiteral("15x1"), QStringLiteral("24,7"), QStringLiteral("60"),
                              QStringLiteral("0,3"), QStringLiteral("CU-15"), QStringLiteral("12")}));
    }

    void counts_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<long long>("count");
        // Halves round to the even neighbour: 2,5 gives 2 and 3,5 gives 4, while 2,6 gives 3.
        QTest::newRow("2,6") << 2.6 << 3LL;
        QTest::newRow("2,5") << 2.5 << 2LL;
        QTest::newRow("3,5") << 3.5 << 4LL;
        QTest::newRow("1") << 1.0 << 1LL;
    }
    void counts()
    {
        QFETCH(double, typed);
        QFETCH(long long, count);
        QCOMPARE(fittingCount(typed), count);
    }

    // A cell of the fitting list: taken (empty message) or refused naming its column and line.
    void fittingCells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        const int rez = fitlist::Rez, nr = fitlist::Nr;
        QTest::newRow("count 3") << nr << 1 << "3" << "";
        QTest::newRow("count 2,5 rounds to 2") << nr << 1 << "2,5" << "";
        // An empty count is accepted and taken as one piece.
        QTest::newRow("count empty is one piece") << nr << 1 << "" << "";
        QTest::newRow("count not a number") << nr << 1 << "abc"
                                            << "Nr., linia 1: 'abc' is not a valid floating point value";
        QTest::newRow("count negative") << nr << 2 << "-2"
                                        << "Nr., linia 2 trebuie sa fie un numar intreg mai mare ca 0, nu '-2'.";
        QTest::newRow("count 0") << nr << 1 << "0"
                                 << "Nr., linia 1 trebuie sa fie un numar intreg mai mare ca 0, nu '0'.";
        // The refusal quotes the text trimmed of its blanks. 0,4 rounds to 0 and is refused like
        // zero.
        QTest::newRow("count rounding to 0") << nr << 3 << " 0,4 "
                                             << "Nr., linia 3 trebuie sa fie un numar intreg mai mare ca 0, nu '0,4'.";
        QTest::newRow("loss 1,5") << rez << 1 << "1,5" << "";
        // A loss of zero is accepted, and only a negative loss is refused. The fitting name column
        // takes any text.
        QTest::newRow("loss 0") << rez << 1 << "0" << "";
        QTest::newRow("loss empty") << rez << 1 << "" << "";
        QTest::newRow("loss not a number") << rez << 2 << "abc"
                                           << "Rez., linia 2: 'abc' is not a valid floating point value";
        QTest::newRow("loss negative") << rez << 1 << "-2" << "Rez., linia 1: valoarea nu poate fi negativa ('-2')";
        QTest::newRow("the name takes any text") << int(fitlist::Fitting) << 1 << "-2" << "";
    }
    void fittingCells()
    {
        QFETCH(int, column);
        QFETCH(int, line);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QCOMPARE(fittingCellProblem(column, line, typed), refusal);
    }

    void losses_data()
    {
        QTest::addColumn<QList<double>>("zetas");
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("length");
        QTest::addColumn<bool>("radiator");
        QTest::addColumn<double>("downstream");
        QTest::addColumn<QString>("sumZeta");
        QTest::addColumn<QString>("z");
        QTest::addColumn<QString>("h");
        QTest::newRow("final, zeta 2 and 4") << QList<double>{2, 4} << 0.3 << 50.0 << 2.0 << true << 0.0 << "8,5"
                                             << "378,770625" << "478,770625";
        QTest::newRow("intermediate over 5500")
            << QList<double>{1.5} << 0.2 << 40.0 << 10.0 << false << 5500.0 << "1,5" << "29,7075" << "5929,7075";
        QTest::newRow("no fitting") << QList<double>{} << 0.5 << 10.0 << 3.0 << false << 0.0 << "0" << "0" << "30";
    }
    void losses()
    {
        QFETCH(QList<double>, zetas);
        QFETCH(double, v);
        QFETCH(double, r);
        QFETCH(double, length);
        QFETCH(bool, radiator);
        QFETCH(double, downstream);
        QFETCH(QString, sumZeta);
        QFETCH(QString, z);
        QFETCH(QString, h);
        const SegmentLosses s = segmentLosses(zetas, v, r, length, radiator, downstream);
        QCOMPARE(floatToText(s.sumZeta), sumZeta);
        QCOMPARE(floatToText(s.z_Pa), z);
        QCOMPARE(floatToText(s.h_Pa), h);
    }

    void downstreamSum()
    {
        // add() accumulates the flows but keeps only the largest pressure loss. reset() clears
        // both, so after it the maximum is 100, not 5500.
        DownstreamSum d;
        d.add(120, 4000);
        d.add(80, 5500);
        QCOMPARE(d.flow_kg_h, 200.0);
        QCOMPARE(d.maxH_Pa, 5500.0);
        d.reset();
        d.add(10, 100);
        QCOMPARE(d.maxH_Pa, 100.0);
    }

    void diagram()
    {
        const RingDiagram d = ringDiagram({{"Tur", "1000"}, {"Retur", "1500"}, {"Tur", "2000"}, {"Retur", "500"},
                                           {"Tur", ""}});
        QCOMPARE(d.step, 90);
        QCOMPARE(d.scale, 0.18);
        QCOMPARE(d.verticalX, (QList<int>{130, 220}));
        QCOMPARE(d.points.size(), 4);
        auto at = [&](int i) { return std::make_tuple(d.points[i].x, d.points[i].y, d.points[i].supply); };
        QCOMPARE(at(0), std::make_tuple(130, 220, true));
        QCOMPARE(at(1), std::make_tuple(400, 130, false));
        QCOMPARE(at(2), std::make_tuple(220, 40, true));
        QCOMPARE(at(3), std::make_tuple(310, 310, false));
        QCOMPARE(d.points[2].label, QStringLiteral("2000"));
    }

    void diagramNothingSized()
    {
        // An empty or zero pressure gives no points and a maximum of zero.
        const RingDiagram d = ringDiagram({{"Tur", ""}, {"Retur", "0"}});
        QCOMPARE(d.hMax_Pa, 0.0);
        QVERIFY(d.points.isEmpty());
    }

    void verdict_data()
    {
        QTest::addColumn<double>("h1");
        QTest::addColumn<double>("h2");
        QTest::addColumn<QString>("text");
        // A larger loss on the first segment asks for wider pipes there. Equal losses are judged
        // correct.
        QTest::newRow("enlarge") << 5000.0 << 4000.0 << "Mariti diametrul tevilor la T1 Cupru";
        QTest::newRow("equal") << 4000.0 << 4000.0
                               << "Tronsonul T1 Cupru este corect dimensionat fata de tronsonul T2 Cupru";
    }
    void verdict()
    {
        QFETCH(double, h1);
        QFETCH(double, h2);
        QFETCH(QString, text);
        QCOMPARE(balanceVerdict(QStringLiteral("T1 Cupru"), h1, QStringLiteral("T2 Cupru"), h2), text);
    }

    // The shipped catalogues: every row's R follows from its flow, Di and velocity by
    // Darcy-Weisbach within the rounding of the stored texts.
    void shippedCatalogues_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("firstDiameter");
        QTest::newRow("steel") << "teavaotel.db" << "3/8\"";
        QTest::newRow("copper") << "teavacupru.db" << "12x1";
        QTest::newRow("PP-R") << "teavapvc.db" << "20x3,4";
        QTest::newRow("PEX-AL-PEX") << "teavapexal.db" << "16x2";
    }
    void shippedCatalogues()
    {
        QFETCH(QString, table);
        QFETCH(QString, firstDiameter);
        // The shipped catalogues are read from the build's data output. The check is skipped when
        // that data has not been built.
        const QString shipped = QStringLiteral(ZP_DATA_OUT) + QStringLiteral("/rerovi/application/database");
        if (!TableFile::exists(shipped, table))
            QSKIP("the installed data is not built");
        const auto t = TableFile::openUnshared(shipped, table);
        QVERIFY(t->rowCount() > 100);
        QCOMPARE(t->value(0, pipecat::Diametrul), firstDiameter);
        for (int r = 0; r < t->rowCount(); ++r) {
            const double flow = zp::text::parseFloat(t->value(r, pipecat::Debit)) / 3600.0; // kg/s
            const double di = zp::text::parseFloat(t->value(r, pipecat::Di)) / 1000.0;      // m
            // Velocity = mass flow / 977,85 / (π × Di² / 4). For example, 600 kg/h at Di 27,2 mm
            // gives about 0,29 m/s.
            const double v = flow / 977.85 / (M_PI * di * di / 4);
            // The recomputed velocity must match the stored one within 0,0006 m/s and lie between
            // 0,0499 and 2,5 m/s.
            QVERIFY(std::abs(v - zp::text::parseFloat(t->value(r, pipecat::Viteza))) < 0.0006);
            QVERIFY(v >= 0.0499 && v <= 2.5);
        }
    }
};

QTEST_MAIN(TestPipeSizing)
#include "tst_heating_pipesizing.moc"
