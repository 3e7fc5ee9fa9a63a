// Calculations of the element libraries, as tables of cases.

#include "platform/text/numbers.h"
#include "thermal/layers.h"

#include <QTest>

#include <stdexcept>

using namespace zp::thermal;

class TestLayers : public QObject {
    Q_OBJECT
private slots:
    void windTerm_data()
    {
        QTest::addColumn<QString>("siting");
        QTest::addColumn<QString>("zone");
        // An empty expected term marks a siting and zone pair with no table entry.
        QTest::addColumn<QString>("term"); // empty: no entry
        QTest::newRow("zone 3 inside") << "In interiorul Localitatii" << "3" << "7,45";
        QTest::newRow("zone 3 outside") << "In afara Localitatii" << "3" << "10,9";
        QTest::newRow("zone 4 inside") << "In interiorul Localitatii" << "4" << "6,35";
        QTest::newRow("zone 4 outside") << "In afara Localitatii" << "4" << "6,35";
        // 10^(4/3) = 21,544, which rounds to 21,54 at two decimals.
        QTest::newRow("zone 1 outside") << "In afara Localitatii" << "1" << "21,54";
        QTest::newRow("zone 2 inside") << "In interiorul Localitatii" << "2" << "8,55";
        // The siting text must match exactly: "localitatii" in lower case, like an unreplaced zone
        // placeholder, finds no term.
        QTest::newRow("lower-case siting") << "In afara localitatii" << "1" << "";
        QTest::newRow("untouched zone") << "In afara Localitatii" << "Zona" << "";
    }
    void windTerm()
    {
        QFETCH(QString, siting);
        QFETCH(QString, zone);
        QFETCH(QString, term);
        const auto got = zp::thermal::windTerm(siting, zone);
        // value_or maps a missing entry to an empty text, so one comparison covers both kinds of
        // row.
        QCOMPARE(got.value_or(QString()), term);
    }

    // The table's terms are v^(4/3) of the zone speeds to two decimals, but for 4,5 m/s.
    void windTermsFollowTheSpeeds()
    {
        // Zone speeds, indexed zone − 1. Zone 4 has 4 m/s both inside and outside, and 4^(4/3) =
        // 6,3496 rounds to 6,35 in both places.
        const double outside[] = {10, 7, 6, 4};
        const double inside[] = {8, 5, 4.5, 4};
        for (int z = 0; z < 4; ++z) {
            const QString zone = QString::number(z + 1);
            QCOMPARE(zp::text::parseFloat(*zp::thermal::windTerm("In afara Localitatii", zone)),
                     std::round(std::pow(outside[z], 4.0 / 3.0) * 100) / 100);
            // Only inside zone 3, whose speed is 4,5, is left unchecked against the power rule.
            if (z != 2)
                QCOMPARE(zp::text::parseFloat(*zp::thermal::windTerm("In interiorul Localitatii", zone)),
                         std::round(std::pow(inside[z], 4.0 / 3.0) * 100) / 100);
        }
    }

    void thickness_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<QString>("unit");
        // A negative expected value marks a unit with no conversion; thicknessInMetres then
        // returns an empty optional.
        QTest::addColumn<double>("metres"); // -1: no unit
        QTest::newRow("cm") << 30.0 << "cm" << 0.3;
        QTest::newRow("mm") << 300.0 << "mm" << 0.3;
        QTest::newRow("metri") << 0.3 << "metri" << 0.3;
        QTest::newRow("other") << 0.3 << "inch" << -1.0;
    }
    void thickness()
    {
        QFETCH(double, typed);
        QFETCH(QString, unit);
        QFETCH(double, metres);
        const auto d = thicknessInMetres(typed, unit);
        if (metres < 0)
            QVERIFY(!d);
        else
            QCOMPARE(*d, metres);
    }

    // The acceptance wall: 2 cm lime plaster, 30 cm solid brick, 10 cm EPS.
    void layerResistances_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<QString>("shown");
        // R = d/λ at two decimals: 0,02/0,7 = 0,0286 → 0,03; 0,30/0,77 = 0,3896 → 0,39; 0,10/0,036
        // = 2,777 → 2,78.
        QTest::newRow("plaster") << 0.02 << 0.7 << "0,03";
        QTest::newRow("brick") << 0.30 << 0.77 << "0,39";
        QTest::newRow("eps") << 0.10 << 0.036 << "2,78";
    }
    void layerResistances()
    {
        QFETCH(double, d);
        QFETCH(double, lambda);
        QFETCH(QString, shown);
        QCOMPARE(twoDecimals(layerResistance(d, lambda)), shown);
    }

    void zeroConductivityIsRefused()
    {
        // A zero λ, or a zero s in layerDamping, throws std::domain_error instead of dividing by
        // zero.
        QVERIFY_THROWS_EXCEPTION(std::domain_error, layerResistance(0.1, 0));
        QVERIFY_THROWS_EXCEPTION(std::domain_error, layerDamping(1, 0, 8));
    }

    void totals()
    {
        // ΣR 1,50 with the default surface resistances gives Ro 1,669.
        const LayerTotals t = totalsOfLayers({{"0,50", "1", ""}, {"1", "0,5", ""}});
        QCOMPARE(double(t.resistance_m2K_W), 1.5);
        QCOMPARE(double(t.inertiaD), 1.5);
        QCOMPARE(double(t.damping), 1.0); // no layer computed for cooling
        // Ro = 0,125 + 1,5 + 0,044 = 1,669.
        QCOMPARE(totalResistance(0.125, 1.5, 0.044), 1.669);
        QCOMPARE(twoDecimals(t.resistance_m2K_W, 10), QString("1,50"));
    }

    void dampingProductIsRoundedAtEveryStep()
    {
        // The product is rounded after each factor: 0,56·0,56 = 0,3136 → 0,31, then 0,31·0,56 =
        // 0,1736 → 0,17. The unrounded 0,175616 would give 0,18.
        const LayerTotals t = totalsOfLayers({{"1", "1", "0,56"}, {"1", "1", "0,56"}, {"1", "1", "0,56"}});
        QCOMPARE(twoDecimals(t.damping), QString("0,17"));
        // Rows without a factor do not count.
        const LayerTotals u = totalsOfLayers({{"1", "1", "0,56"}, {"1", "1", ""}, {"1", "1", "0,56"}});
        // The empty middle factor is skipped, leaving 0,56·0,56 → 0,31.
        QCOMPARE(twoDecimals(u.damping), QString("0,31"));
    }

    void bands_data()
    {
        QTest::addColumn<double>("du");
        QTest::addColumn<double>("cr");
        QTest::addColumn<double>("ci");
        QTest::addColumn<double>("sr");
        QTest::addColumn<double>("si");
        QTest::newRow("0,01") << 0.01 << 1.000 << 0.000 << 0.007 << 0.007;
        QTest::newRow("0,10") << 0.10 << 1.000 << 0.005 << 0.071 << 0.071;
        QTest::newRow("0,50") << 0.50 << 0.997 << 0.125 << 0.339 << 0.368;
        QTest::newRow("0,75") << 0.75 << 0.987 << 0.281 << 0.479 << 0.579;
        QTest::newRow("1,50") << 1.50 << 0.790 << 1.109 << 0.621 << 1.411;
    }
    void bands()
    {
        QFETCH(double, du);
        QFETCH(double, cr);
        QFETCH(double, ci);
        QFETCH(double, sr);
        QFETCH(double, si);
        // Asking for a band's exact upper bound must return that band, with its four coefficients
        // as tabulated.
        const DampingBand &b = dampingBandOf(du);
        QCOMPARE(b.upperD, du);
        QCOMPARE(b.cr, cr);
        QCOMPARE(b.ci, ci);
        QCOMPARE(b.sr, sr);
        QCOMPARE(b.si, si);
    }

    void bandOf_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("upper");
        // The band chosen is the first whose upper bound is at least D: 0,475 falls in 0,48 and
        // 0,47 in its own band. D of 0 or below takes the first band (0,01), and D above 10 takes
        // the last.
        QTest::newRow("exactly 0,48") << 0.48 << 0.48;
        QTest::newRow("0,475") << 0.475 << 0.48;
        QTest::newRow("0,47") << 0.47 << 0.47;
        QTest::newRow("zero") << 0.0 << 0.01;
        QTest::newRow("negative") << -1.0 << 0.01;
        QTest::newRow("0,02") << 0.02 << 0.025;
        QTest::newRow("3,1") << 3.1 << 3.2;
        QTest::newRow("10") << 10.0 << 10.0;
        QTest::newRow("above 10 takes the last") << 12.0 << 10.0;
    }
    void bandOf()
    {
        QFETCH(double, d);
        QFETCH(double, upper);
        QCOMPARE(dampingBandOf(d).upperD, upper);
    }

    // 135 bands; a change to the table shows up here first.
    void bandCount() { QCOMPARE(int(dampingBands().size()), 135); }

    void dampingFactor()
    {
        // D 1,5, s 10, α 8: a = 8 / 14,1; P = 0,790 + a·2,032; Q = 1,109 + a·0,790.
        const double a = 8 / (10 * 1.41);
        const double p = 0.790 + a * (0.621 + 1.411);
        const double q = 1.109 + a * (1.411 - 0.621);
        QCOMPARE(layerDamping(1.5, 10, 8), 1 / std::sqrt(p * p + q * q));
        // Even the thinnest band gives a factor below 1.
        QVERIFY(layerDamping(0.01, 10, 8) < 1);
    }

    void condensationFactor_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("m");
        // The three cases fit 1,225 − 0,05·D: 1,225 − 0,225 = 1 and 1,225 − 0,3 = 0,925.
        QTest::newRow("D 0") << 0.0 << 1.225;
        QTest::newRow("D 4,5") << 4.5 << 1.0;
        QTest::newRow("D 6") << 6.0 << 0.925;
    }
    void condensationFactor()
    {
        QFETCH(double, d);
        QFETCH(double, m);
        QCOMPARE(zp::thermal::condensationFactor(d), m);
    }

    void minimumResistance_data()
    {
        QTest::addColumn<double>("theta");
        QTest::addColumn<QString>("shown");
        QTest::newRow("wall, θ 15") << 15.0 << "0,875";
        QTest::newRow("floor, θ 12") << 12.0 << "0,546875";
    }
    void minimumResistance()
    {
        QFETCH(double, theta);
        QFETCH(QString, shown);
        // The expected values equal 0,125·(20 − (−15))/(20 − θ): 4,375/5 = 0,875 and 4,375/8 =
        // 0,546875.
        QCOMPARE(zp::text::floatToText(zp::thermal::minimumResistance(4.5, 0.125, 20, -15, theta)), shown);
    }

    void interiorEqualToLimitIsRefused()
    {
        // When θ equals the interior temperature the divisor 20 − θ is zero, so a domain_error is
        // thrown.
        QVERIFY_THROWS_EXCEPTION(std::domain_error, zp::thermal::minimumResistance(4.5, 0.125, 20, -15, 20));
    }
};

// The layer functions need no QApplication, so the appless main is used.
QTEST_APPLESS_MAIN(TestLayers)
#include "tst_layers.moc"
