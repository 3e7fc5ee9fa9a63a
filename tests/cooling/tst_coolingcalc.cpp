// Cooling-load calculations, as tables of cases (results as the form shows them).

#include "cooling/coolingcalc.h"
#include "platform/text/numbers.h"

#include <QTest>

#include <stdexcept>

using namespace zp::cooling;

namespace {
// Parses a result as the form shows it, with a comma as the decimal sign and two decimals from
// fixedTwo, so later sums work on the rounded values a user sees rather than on full precision.
double shown(const QString &t) { return zp::text::parseFloat(t); }
} // namespace

// Each pair of slots name_data and name is a Qt data-driven test: the _data slot declares columns
// and rows, and QTest runs the slot without the suffix once per row, with QFETCH reading that
// row's cells. Expected results are texts as fixedTwo forms them, with a comma decimal sign, so
// rounding to two places is part of every comparison.
class TestCoolingCalc : public QObject {
    Q_OBJECT
private slots:
    void people_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<double>("t");
        QTest::addColumn<QString>("latent");
        QTest::addColumn<QString>("total");
        // Activities are matched by their exact listed text; the rows span temperatures from 10 up
        // to 36,9, the range peopleOutsideTheTable probes from both sides.
        QTest::newRow("rest at 22") << "Repaus" << 22.0 << "27,86" << "106,81";
        QTest::newRow("rest at 15, second band") << "Repaus" << 15.0 << "23,22" << "150,93";
        QTest::newRow("light work at 24") << "Lucru usor" << 24.0 << "76,63" << "150,93";
        QTest::newRow("heavy work at 10") << "Lucru fizic greu" << 10.0 << "92,88" << "280,25";
        QTest::newRow("heavy work at 36,9") << "Lucru fizic greu" << 36.9 << "295,88" << "280,25";
    }
    void people()
    {
        QFETCH(QString, activity);
        QFETCH(double, t);
        QFETCH(QString, latent);
        QFETCH(QString, total);
        // personHeat returns an optional that is empty for a case outside its table, so the
        // QVERIFY guards the dereferences below.
        const auto p = personHeat(activity, t);
        QVERIFY(p);
        QCOMPARE(fixedTwo(p->latent_W), latent);
        QCOMPARE(fixedTwo(p->total_W), total);
    }

    void peopleOutsideTheTable()
    {
        // 9,9 and 37 lie just outside the 10 to 36,9 span of the rows above, and the placeholder
        // text of the activity list names no activity, so each call yields an empty result.
        QVERIFY(!personHeat("Repaus", 9.9));
        QVERIFY(!personHeat("Repaus", 37));
        QVERIFY(!personHeat("Tip de activitate", 22));
    }

    // Acceptance: 4 people, light work, 24 °C; the sensible heat from the shown values.
    void peopleAcceptance()
    {
        // Dereferenced without a check because light work at 24 is one of the people rows above.
        const auto p = *personHeat("Lucru usor", 24);
        // The sensible heat comes from the two shown texts, not from the raw values: 150,93 −
        // 76,63 = 74,30, and four people give 4 × 150,93 = 603,72, the people term reused in
        // finalSum.
        const QString ql = fixedTwo(p.latent_W), qt = fixedTwo(p.total_W);
        QCOMPARE(fixedTwo(shown(qt) - shown(ql)), QString("74,30"));
        QCOMPARE(fixedTwo(4 * shown(qt)), QString("603,72"));
    }

    void motors_data()
    {
        QTest::addColumn<int>("placement");
        QTest::addColumn<double>("count");
        QTest::addColumn<double>("power");
        QTest::addColumn<double>("efficiency");
        QTest::addColumn<QString>("heat");
        // Column placement indexes motorPlacements(); the acceptance row's 246,00 is the motor
        // term reused in finalSum.
        QTest::newRow("same room") << 0 << 2.0 << 5.0 << 0.85 << "4100,00";
        QTest::newRow("motor here, machine elsewhere") << 1 << 2.0 << 5.0 << 0.85 << "615,00";
        QTest::newRow("acceptance") << 1 << 2.0 << 1.5 << 0.8 << "246,00";
        QTest::newRow("machine here, motor elsewhere") << 2 << 1.0 << 1.0 << 0.5 << "205,00";
    }
    void motors()
    {
        QFETCH(int, placement);
        QFETCH(double, count);
        QFETCH(double, power);
        QFETCH(double, efficiency);
        QFETCH(QString, heat);
        QCOMPARE(fixedTwo(*motorHeat(motorPlacements().at(placement), count, power, efficiency)), heat);
        // The placeholder text of the placement list names no placement, so motorHeat returns an
        // empty optional whatever the numbers are.
        QVERIFY(!motorHeat("Asezarea motorului si a masinii", count, power, efficiency));
    }

    void lamps()
    {
        // Each brace is one group of three numbers; the mixed total 639,84 is the lamp term of
        // finalSum, while a group whose first number is 0 and an empty list both give 0,00.
        QCOMPARE(fixedTwo(lampHeat({{10, 36, 8}, {4, 100, 4}})), QString("639,84"));
        QCOMPARE(fixedTwo(lampHeat({{0, 36, 0}})), QString("0,00"));
        QCOMPARE(fixedTwo(lampHeat({})), QString("0,00"));
    }

    void otherGains_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("heat");
        // The values are computed while rows are added, so each row carries a plain double and
        // otherGains only formats and compares it. The air rows grow with flow times temperature
        // difference: 1000 m3/h over 10 degrees gives 3591,67 and 300 m3/h over 8 degrees gives
        // 862,00, the air term of finalSum; outdoor air cooler than the room gives a negative
        // gain, not zero.
        QTest::newRow("air 1000 m3/h at 32 into 22") << outdoorAirHeat(1000, 1.293, 32, 22) << "3591,67";
        QTest::newRow("air acceptance") << outdoorAirHeat(300, 1.293, 32, 24) << "862,00";
        QTest::newRow("cooler air is negative") << outdoorAirHeat(100, 1.2, 20, 23) << "-100,00";
        QTest::newRow("vapour 1 kg/h at 100") << vapourHeat(1, 100) << "745,56";
        QTest::newRow("hot surface 1 m2 at 60 in 22") << hotSurfaceHeat(60, 1, 22) << "485,64";
        QTest::newRow("hot material") << hotMaterialHeat(100, 0.5, 200, 20, 2) << "1250,00";
        QTest::newRow("molten material") << moltenMaterialHeat(10, 0.8, 700, 660, 390) << "1172,22";
        QTest::newRow("combustion") << combustionHeat(2, 36000) << "20000,00";
    }
    void otherGains()
    {
        QFETCH(double, value);
        QFETCH(QString, heat);
        QCOMPARE(fixedTwo(value), heat);
    }

    void zeroCoolingDurationIsRefused()
    {
        // The last argument of hotMaterialHeat is the cooling duration; zero and a negative
        // duration both throw std::domain_error rather than return a number.
        QVERIFY_THROWS_EXCEPTION(std::domain_error, hotMaterialHeat(1, 1, 2, 1, 0));
        QVERIFY_THROWS_EXCEPTION(std::domain_error, hotMaterialHeat(1, 1, 2, 1, -1));
    }

    void degrees()
    {
        // Degrees come back as text and the heading text of the building list maps to an empty
        // string; columnOfDegree knows only the degrees in its table, so 85, between 80 and 100,
        // yields no column.
        QCOMPARE(degreeOfBuildingType(buildingTypes().at(0)), QString("98"));
        QCOMPARE(degreeOfBuildingType(buildingTypes().at(3)), QString("80"));
        QCOMPARE(degreeOfBuildingType("Tipul de cladire (incapere)"), QString());
        QCOMPARE(*columnOfDegree("100"), 1);
        QCOMPARE(*columnOfDegree("80"), 5);
        QVERIFY(!columnOfDegree("85"));
    }

    void hourlyRow_data()
    {
        QTest::addColumn<double>("az");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("product");
        // Each product is the hour's coefficient times Az, so rows for both amplitudes agree: hour
        // 1 gives −7,00 at Az 10 and −5,60 at Az 8, a coefficient of −0,7, and Az 0 gives 0,00 at
        // any hour.
        QTest::newRow("Az 10, hour 1") << 10.0 << 1 << "-7,00";
        QTest::newRow("Az 10, hour 5") << 10.0 << 5 << "-10,00";
        QTest::newRow("Az 10, hour 15") << 10.0 << 15 << "10,00";
        QTest::newRow("Az 10, hour 24") << 10.0 << 24 << "-5,90";
        QTest::newRow("Az 8, hour 1") << 8.0 << 1 << "-5,60";
        QTest::newRow("Az 8, hour 15") << 8.0 << 15 << "8,00";
        QTest::newRow("Az 0") << 0.0 << 12 << "0,00";
    }
    void hourlyRow()
    {
        QFETCH(double, az);
        QFETCH(int, hour);
        QFETCH(QString, product);
        QCOMPARE(fixedTwo(hourlyCoefficient(hour) * az), product);
    }

    void altitude_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<QString>("factor");
        // altitudeFactor returns text without trailing zeros, 1,1 rather than 1,10; 500 m still
        // gives the low-altitude factor 1, and 800 m already gives 1,06.
        QTest::newRow("0") << 0.0 << "1";
        QTest::newRow("500 counts as low") << 500.0 << "1";
        QTest::newRow("800") << 800.0 << "1,06";
        QTest::newRow("1500") << 1500.0 << "1,1";
        QTest::newRow("2000") << 2000.0 << "1,14";
    }
    void altitude()
    {
        QFETCH(double, a);
        QFETCH(QString, factor);
        QCOMPARE(altitudeFactor(a), factor);
    }

    void highAltitude()
    {
        // The monthly temperature at 800 m is 20,00; adding the addition for degree 98 gives
        // 25,00, so that addition is 5, while degree 100 has no addition and yields an empty
        // optional.
        QCOMPARE(fixedTwo(highMonthlyTemperature(800)), QString("20,00"));
        QCOMPARE(fixedTwo(highMonthlyTemperature(800) + *highAltitudeAddition("98")), QString("25,00"));
        QVERIFY(!highAltitudeAddition("100"));
    }

    void solar_data()
    {
        QTest::addColumn<QString>("atmosphere");
        QTest::addColumn<QString>("intensity");
        QTest::newRow("large towns") << "Localitati urbane mari" << "770,90";
        QTest::newRow("small towns") << "Localitati urbane mici si medii" << "822,28";
    }
    void solar()
    {
        QFETCH(QString, atmosphere);
        QFETCH(QString, intensity);
        // clearnessFactor returns the factor as text, parsed here as the form reads it back, with
        // 1 as the second argument of solarIntensity; 770,90 and 822,28 are the solar values used
        // in the rows of equivalentTemperatures and windows.
        QCOMPARE(fixedTwo(solarIntensity(shown(clearnessFactor(atmosphere)), 1)), intensity);
    }

    void equivalentTemperatures_data()
    {
        QTest::addColumn<double>("solar");
        QTest::addColumn<double>("effective");
        QTest::addColumn<double>("daily");
        QTest::addColumn<QString>("ts");
        QTest::addColumn<QString>("tsm");
        // Both rows chain into wallHeat: 73,17 and 53,97 for the Part case and 80,05 and 60,85 for
        // acceptance are its ts and tsm columns.
        QTest::newRow("Part case") << 770.90 << 30.0 << 22.0 << "73,17" << "53,97";
        QTest::newRow("acceptance") << 822.28 << 34.0 << 26.0 << "80,05" << "60,85";
    }
    void equivalentTemperatures()
    {
        QFETCH(double, solar);
        QFETCH(double, effective);
        QFETCH(double, daily);
        QFETCH(QString, ts);
        QFETCH(QString, tsm);
        QCOMPARE(fixedTwo(equivalentTemperature(effective, solar)), ts);
        QCOMPARE(fixedTwo(meanEquivalentTemperature(daily, solar)), tsm);
    }

    // The heat of a wall carries the area in both terms.
    void wallHeat_data()
    {
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("n");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("ts");
        QTest::addColumn<double>("tsm");
        QTest::addColumn<double>("ti");
        QTest::addColumn<QString>("heat");
        QTest::newRow("Part wall") << 10.0 << 2.0 << 0.3 << "Perete exterior" << 73.17 << 53.97 << 22.0 << "620,65";
        QTest::newRow("acceptance wall") << 12.0 << 2.5 << 0.05 << "Perete exterior" << 80.05 << 60.85 << 24.0 << "269,04";
        QTest::newRow("floor takes 5,8") << 10.0 << 2.0 << 0.3 << "Planseu" << 73.17 << 53.97 << 22.0 << "493,93";
    }
    void wallHeat()
    {
        QFETCH(double, s);
        QFETCH(double, r);
        QFETCH(double, n);
        QFETCH(QString, type);
        QFETCH(double, ts);
        QFETCH(double, tsm);
        QFETCH(double, ti);
        QFETCH(QString, heat);
        // k is rounded to two decimals and read back as the form shows it: r 2 gives 0,50 and r
        // 2,5 gives 0,40. alpha comes from the element type, so the floor row differs from the
        // Part wall only in that coefficient.
        const double k = shown(fixedTwo(1 / r));
        const double alpha = shown(*surfaceCoefficientOf(type));
        // This result is formatted by floatToText, not fixedTwo; the acceptance wall's 269,04 is
        // the element term of finalSum.
        QCOMPARE(zp::text::floatToText(elementHeat(s, k, tsm, ti, n, alpha, ts)), heat);
    }

    void windowM_data()
    {
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<double>("area");
        QTest::addColumn<QString>("m");
        // The rows sit on both sides of the south area bands: 4 and 4,5 give 0,71, 6 and 10,5 give
        // 0,64, and 11 gives 0,57; an orientation outside the list, Sud instead of S, gives an
        // empty text.
        QTest::newRow("S 6") << "S" << 6.0 << "0,64";
        QTest::newRow("S 4,5") << "S" << 4.5 << "0,71";
        QTest::newRow("S 10,5") << "S" << 10.5 << "0,64";
        QTest::newRow("S 11") << "S" << 11.0 << "0,57";
        QTest::newRow("S 4") << "S" << 4.0 << "0,71";
        QTest::newRow("unknown") << "Sud" << 4.0 << "";
    }
    void windowM()
    {
        QFETCH(QString, orientation);
        QFETCH(double, area);
        QFETCH(QString, m);
        QCOMPARE(windowCoefficientM(orientation, area), m);
    }

    void windows_data()
    {
        QTest::addColumn<double>("area");
        QTest::addColumn<double>("c1");
        QTest::addColumn<double>("c2");
        QTest::addColumn<double>("c3");
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("solar");
        QTest::addColumn<double>("te");
        QTest::addColumn<double>("ti");
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("qi");
        QTest::addColumn<QString>("qt");
        // Both transmission results equal the temperature difference times the area over r: (25 −
        // 22) × 6 / 0,4 = 45,00 and (34 − 24) × 4 / 0,5 = 80,00. The acceptance window's 882,73 +
        // 80,00 = 962,73 is the window term of finalSum.
        QTest::newRow("Part window") << 6.0 << 1.0 << 0.15 << 0.7 << 0.64 << 770.90 << 25.0 << 22.0 << 0.4 << "310,83" << "45,00";
        QTest::newRow("acceptance window") << 4.0 << 0.9 << 0.6 << 0.7 << 0.71 << 822.28 << 34.0 << 24.0 << 0.5 << "882,73" << "80,00";
    }
    void windows()
    {
        QFETCH(double, area);
        QFETCH(double, c1);
        QFETCH(double, c2);
        QFETCH(double, c3);
        QFETCH(double, m);
        QFETCH(double, solar);
        QFETCH(double, te);
        QFETCH(double, ti);
        QFETCH(double, r);
        QFETCH(QString, qi);
        QFETCH(QString, qt);
        QCOMPARE(fixedTwo(windowSolar(c1, c2, c3, m, area, solar)), qi);
        QCOMPARE(fixedTwo(windowTransmission(te, ti, area, r)), qt);
        // An r of zero is refused with std::domain_error.
        QVERIFY_THROWS_EXCEPTION(std::domain_error, windowTransmission(te, ti, area, 0));
    }

    // The shipped amplitude is half the day's range of the hourly profile.
    void shippedAmplitudeFollowsTheHourlyProfile()
    {
        // ZP_TEST_FIXTURES and ZP_SOURCE_DIR are folder paths supplied to the build, so the test
        // reads the fixture profile and the CSV that ships with the application.
        QFile profile(QStringLiteral(ZP_TEST_FIXTURES "/localitati_vara_profil_orar.csv"));
        QVERIFY(profile.open(QIODevice::ReadOnly));
        QMap<QString, QPair<double, double>> range;
        // The first line is a header and is skipped; in every later line cell 0 is the locality
        // and cell 2 a temperature, folded into that locality's minimum and maximum.
        profile.readLine();
        while (!profile.atEnd()) {
            const QStringList cells = QString::fromUtf8(profile.readLine()).trimmed().split(';');
            const double t = shown(cells.at(2));
            auto it = range.find(cells.at(0));
            if (it == range.end())
                range.insert(cells.at(0), {t, t});
            else
                *it = {std::min(it->first, t), std::max(it->second, t)};
        }
        QFile shipped(QStringLiteral(ZP_SOURCE_DIR "/data/rerovi/application/database/temperaturiexterioare.db.csv"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        shipped.readLine();
        int rows = 0;
        while (!shipped.atEnd()) {
            const QString line = QString::fromUtf8(shipped.readLine()).trimmed();
            const QString name = line.section(',', 0, 0);
            // Az is the 25th cell; the cells before it hold no comma but the decimal ones, which are quoted.
            const QStringList quoted = line.split('"');
            // Splitting on the quote sign puts quoted cells at odd indices, so index 3 is the
            // second quoted cell; with fewer pieces az is left empty.
            const QString az = quoted.size() >= 4 ? quoted.at(3) : QString();
            QVERIFY2(range.contains(name), qPrintable(name));
            // Each shipped locality must occur in the profile, and its Az must equal half of its
            // maximum minus minimum within 0,001; a day from 15 to 35 degrees, for example, needs
            // Az 10.
            QVERIFY(std::abs(shown(az) - (range[name].second - range[name].first) / 2) < 0.001);
            ++rows;
        }
        // The count catches a truncated shipped file, which would otherwise pass the loop with
        // fewer rows.
        QCOMPARE(rows, 41);
    }

    void finalSum()
    {
        // The six terms are results checked above: people 603,72, motors 246,00, lamps 639,84,
        // outdoor air 862,00, wall 269,04 and window 882,73 + 80,00.
        const double w = 603.72 + 246.00 + 639.84 + 862.00 + 269.04 + 962.73;
        QCOMPARE(fixedTwo(w), QString("3583,33"));
        // The conversion takes the sum as shown, rounded to two decimals; the last line pins the
        // factor, with 1000 W giving 3412,97 BTU/h.
        QCOMPARE(fixedTwo(btuPerHour(shown(fixedTwo(w)))), QString("12229,80"));
        QCOMPARE(fixedTwo(btuPerHour(1000)), QString("3412,97"));
    }
};

// No application object is created, since the slots only call functions and read files.
QTEST_APPLESS_MAIN(TestCoolingCalc)
#include "tst_coolingcalc.moc"
