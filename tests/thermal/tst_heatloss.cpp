// Heat loss of one element and the masivity proposal, on the plain functions.

#include "platform/text/numbers.h"
#include "thermal/heatloss.h"
#include "thermal/masivity.h"
#include "platform/table/layouts.h"
#include "thermal/roomtables.h"

#include <QTest>

using namespace zp::thermal;
using zp::text::floatToText;
using zp::text::parseExtended;

namespace {
// A stored element row with the inputs filled and the results empty.
QStringList elementRow(const QString &kind, const QString &l, const QString &w, const QString &ssc,
                       const QString &ro, const QString &m, const QString &ti)
{
    // Every field starts empty, so the result fields (Suprafata, SCalculat, VariatT, Qt) are blank
    // until recomputeElementRow fills them; Rost is set to "0" so no joint term enters.
    QStringList f(element::FieldCount);
    f[element::NumarInc] = "1";
    f[element::NumeIncape] = "Birou";
    f[element::Denumire] = kind;
    f[element::Lungime] = l;
    f[element::Latime] = w;
    f[element::SuprafScaz] = ssc;
    f[element::RezistO] = ro;
    f[element::Masivit] = m;
    f[element::TempI] = ti;
    f[element::Rost] = "0";
    return f;
}
} // namespace

class TestHeatLoss : public QObject {
    Q_OBJECT
private slots:
    void areas_data()
    {
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("w");
        QTest::addColumn<QString>("ssc");
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("sc");
        // The expected s is l·w and sc is s minus the opening, never below zero: 4·2,5 = 10 and 10
        // − 1,5 = 8,5, while an opening of 12 or of exactly 10 leaves 0.
        QTest::newRow("wall with opening") << "4" << "2,5" << "1,5" << "10" << "8,5";
        QTest::newRow("opening larger than the wall") << "4" << "2,5" << "12" << "10" << "0";
        QTest::newRow("opening equal to the wall") << "4" << "2,5" << "10" << "10" << "0";
        // 12,5 − 3,3 must print as "9,2". This holds only if the parsed values and floatToText
        // keep the decimal exact, with no trailing binary digits.
        QTest::newRow("decimal subtraction stays exact in text") << "5" << "2,5" << "3,3" << "12,5" << "9,2";
        QTest::newRow("no opening") << "0,9" << "2" << "0" << "1,8" << "1,8";
    }
    void areas()
    {
        QFETCH(QString, l);
        QFETCH(QString, w);
        QFETCH(QString, ssc);
        // The area goes through text and is parsed back before the subtraction, as it would be
        // when read from a stored row.
        const QString s = floatToText(elementArea(parseExtended(l), parseExtended(w)));
        QTEST(s, "s");
        QTEST(floatToText(calculationArea(parseExtended(s), parseExtended(ssc))), "sc");
    }

    void otherSideByKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("exterior");
        QTest::newRow("exterior wall") << "Perete exterior" << true;
        QTest::newRow("pillar") << "Stalp" << true;
        QTest::newRow("exterior window") << "Fereastra exterioara" << true;
        QTest::newRow("exterior door") << "Usa exterioara" << true;
        QTest::newRow("interior wall") << "Perete interior" << false;
        QTest::newRow("interior window") << "Fereastra interioara" << false;
        QTest::newRow("interior door") << "Usa interioara" << false;
        QTest::newRow("floor") << "Pardoseala" << false;
        QTest::newRow("ceiling") << "Tavan" << false;
        QTest::newRow("skylight") << "Luminator" << false;
    }
    void otherSideByKind()
    {
        QFETCH(QString, kind);
        QFETCH(bool, exterior);
        const auto k = kindFromStored(kind);
        QVERIFY(k);
        // Each stored kind text has to round-trip: stored text to kind and back to the same text,
        // and the preset text of that kind leads back to the same kind.
        QCOMPARE(kindInfo(*k).otherSide == OtherSide::Exterior, exterior);
        QCOMPARE(storedKindText(*k), kind);
        QCOMPARE(kindFromPreset(presetKindText(*k)), k);
    }

    void kindTextsAreExact()
    {
        // Stored kind texts match exactly: a trailing blank, a different letter case or an empty
        // text finds no kind.
        QVERIFY(!kindFromStored("Perete exterior "));
        QVERIFY(!kindFromStored("perete exterior"));
        QVERIFY(!kindFromStored(""));
        QVERIFY(!kindFromPreset("Perete exterior"));
        // The preset text differs from the stored one only in case ("Perete Exterior"), so the
        // stored spelling given to kindFromPreset finds nothing.
        QCOMPARE(presetKindText(ElementKind::ExteriorWall), QString("Perete Exterior"));
        QCOMPARE(presetKindText(ElementKind::Pillar), QString("Stalp"));
    }

    // Whole rows recomputed with exterior -20 °C (or as given) and 15 °C beside interior elements.
    void rowRecompute_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<double>("exterior");
        QTest::addColumn<double>("bandLength");
        QTest::addColumn<double>("bandResistance");
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("sc");
        QTest::addColumn<QString>("dt");
        QTest::addColumn<QString>("qt");
        // Wall: ΔT = 20 − (−20) = 40 and Q = m·Sc·ΔT/Ro = 1·9,2·40/1,6 = 230; the window gives
        // 1,5·40/0,5 = 120 and the door 1,8·40/0,4 = 180.
        QTest::newRow("exterior wall North")
            << elementRow("Perete exterior", "5", "2,5", "3,3", "1,6", "1", "20") << -20.0 << 0.0 << 0.0
            << "12,5" << "9,2" << "40" << "230";
        QTest::newRow("exterior window North")
            << elementRow("Fereastra exterioara", "1,5", "1", "0", "0,5", "1", "20") << -20.0 << 0.0 << 0.0
            << "1,5" << "1,5" << "40" << "120";
        QTest::newRow("exterior door North")
            << elementRow("Usa exterioara", "0,9", "2", "0", "0,4", "1", "20") << -20.0 << 0.0 << 0.0
            << "1,8" << "1,8" << "40" << "180";
        // The floor sits beside the 15 °C space, so ΔT = 20 − 15 = 5 and the plain term is 20·5/1
        // = 100. The expected 120 means the band with L 1,6 and Rbc 0,8 adds 20 W.
        QTest::newRow("floor with contour band")
            << elementRow("Pardoseala", "5", "4", "0", "1", "1", "20") << -20.0 << 1.6 << 0.8
            << "20" << "20" << "5" << "120";
        // 8,5·35/2 = 148,75; a two-decimal result shows the text keeps every needed digit.
        QTest::newRow("exterior wall, Te -15, Ro 2")
            << elementRow("Perete exterior", "4", "2,5", "1,5", "2", "1", "20") << -15.0 << 0.0 << 0.0
            << "10" << "8,5" << "35" << "148,75";
        // The plain term is 10·5/1 = 50, so the band with L 8 adds 100 to reach 150. With length 0
        // the next row keeps only the 50.
        QTest::newRow("floor, band length 8")
            << elementRow("Pardoseala", "5", "2", "0", "1", "1", "20") << -15.0 << 8.0 << 0.8
            << "10" << "10" << "5" << "150";
        QTest::newRow("floor, band length 0 leaves the term out")
            << elementRow("Pardoseala", "5", "2", "0", "1", "1", "20") << -15.0 << 0.0 << 0.8
            << "10" << "10" << "5" << "50";
        // Q = 0,9·50 + 100 = 145: m scales the plain term only, and the band's 100 W stays whole.
        QTest::newRow("floor band ignores m")
            << elementRow("Pardoseala", "5", "2", "0", "1", "0,9", "20") << -15.0 << 8.0 << 0.8
            << "10" << "10" << "5" << "145";
        QTest::newRow("interior wall beside 15 °C")
            << elementRow("Perete interior", "4", "2,5", "0", "1", "1", "20") << -15.0 << 0.0 << 0.0
            << "10" << "10" << "5" << "50";
        // 0,9·10·35/2 = 157,5: m enters the exterior wall's loss as a plain factor.
        QTest::newRow("heavy exterior wall, m 0,9")
            << elementRow("Perete exterior", "4", "2,5", "0", "2", "0,9", "20") << -15.0 << 0.0 << 0.0
            << "10" << "10" << "35" << "157,5";
    }
    void rowRecompute()
    {
        QFETCH(QStringList, row);
        QFETCH(double, exterior);
        QFETCH(double, bandLength);
        QFETCH(double, bandResistance);
        std::optional<ContourBand> band;
        // A band is built only when the row gives a positive Rbc, so rows with 0 run without one.
        if (bandResistance > 0)
            band = ContourBand{bandLength, bandResistance};
        // An empty message means the row was accepted and its result fields written.
        QCOMPARE(recomputeElementRow(row, exterior, 15, band), QString());
        QTEST(row[element::Suprafata], "s");
        QTEST(row[element::SCalculat], "sc");
        QTEST(row[element::VariatT], "dt");
        QTEST(row[element::Qt], "qt");
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<double>("bandResistance");
        QTest::addColumn<QString>("message");
        QTest::newRow("Ro 0") << elementRow("Perete exterior", "4", "2,5", "0", "0", "1", "20") << 0.0
                              << QString(kResistanceNotPositive);
        QTest::newRow("Ro 0,0") << elementRow("Perete exterior", "4", "2,5", "0", "0,0", "1", "20") << 0.0
                                << QString(kResistanceNotPositive);
        QTest::newRow("Ro negative") << elementRow("Tavan", "4", "2,5", "0", "-1", "1", "20") << 0.0
                                     << QString(kResistanceNotPositive);
        // The bandResistance column here is not a resistance: −1 asks for a band of length 1,6
        // with Rbc 0.
        QTest::newRow("Rbc 0 with a band") << elementRow("Pardoseala", "4", "2,5", "0", "1", "1", "20") << -1.0
                                           << QString(kBandResistanceNotPositive);
        QTest::newRow("kind with a trailing blank")
            << elementRow("Perete exterior ", "4", "2,5", "0", "1", "1", "20") << 0.0
            << QString("Element constructiv necunoscut: Perete exterior ");
        // An empty length is reported with the parser's own message, quoting the empty text.
        QTest::newRow("length not a number") << elementRow("Tavan", "", "2,5", "0", "1", "1", "20") << 0.0
                                             << QString("'' is not a valid floating point value");
    }
    void refusals()
    {
        QFETCH(QStringList, row);
        QFETCH(double, bandResistance);
        QFETCH(QString, message);
        std::optional<ContourBand> band;
        // Only the negative marker builds a band, and its zero Rbc is what this row expects to be
        // refused.
        if (bandResistance < 0)
            band = ContourBand{1.6L, 0};
        const QStringList before = row;
        QCOMPARE(recomputeElementRow(row, -15, 15, band), message);
        // A refused row keeps every field as it was, so nothing half-computed is left behind.
        QCOMPARE(row, before);
    }

    void bandResistanceIgnoredWithoutBandLength()
    {
        HeatLossInput in;
        in.area_m2 = 10;
        in.deltaT_K = 5;
        in.interior_C = 20;
        // A band of length 0 makes its Rbc of 0 harmless: the result is ok, and 50 W is just the
        // plain area·ΔT term with no band added.
        in.band = ContourBand{0, 0};
        const HeatLossResult r = heatLossOfElement(in);
        QVERIFY(r.ok);
        QCOMPARE(floatToText(r.heatLoss_W), QString("50"));
    }

    void contourBandTable()
    {
        const auto &t = zp::thermal::contourBandTable();
        // The band table's first row starts at "0,200" and its second column holds
        // kDefaultBandResistance; the last row starts at "0,500", and its fifth column is checked
        // too.
        QCOMPARE(QString(t.front()[0]), QString("0,200"));
        QCOMPARE(QString(t.front()[1]), QString(kDefaultBandResistance));
        QCOMPARE(QString(t.back()[0]), QString("0,500"));
        QCOMPARE(QString(t.back()[4]), QString("0,729"));
    }

    void masivityProposal_data()
    {
        QTest::addColumn<double>("d");
        QTest::addColumn<QString>("m");
        // Lower class bounds are inclusive: 1,0999 still proposes 1,2, and 1,1 already proposes
        // 1,15.
        QTest::newRow("no inertia") << 0.0 << "1,2";
        QTest::newRow("just below 1,1") << 1.0999 << "1,2";
        QTest::newRow("1,1 is the next class") << 1.1 << "1,15";
        // From 2 upward the classes step down by 0,05 (1,10, 1,05, 1,00, 0,95). Any D of 6 or
        // more, up to 40 here, stays at 0,90.
        QTest::newRow("2 is the next class") << 2.0 << "1,10";
        QTest::newRow("3,5") << 3.5 << "1,05";
        QTest::newRow("4") << 4.0 << "1,00";
        QTest::newRow("5,9") << 5.9 << "0,95";
        QTest::newRow("6") << 6.0 << "0,90";
        QTest::newRow("7 is still the heaviest class") << 7.0 << "0,90";
        QTest::newRow("7,5") << 7.5 << "0,90";
        QTest::newRow("very heavy") << 40.0 << "0,90";
    }
    void masivityProposal()
    {
        QFETCH(double, d);
        // proposeMasivity returns the class as text with two decimals ("1,10", "1,00"), except for
        // "1,2" at the lightest class.
        QTEST(proposeMasivity(d), "m");
    }

    // The field positions the forms use are those of the registered layouts.
    void tableLayoutsMatchTheFieldPositions()
    {
        // Layouts are looked up by table file name, given here in two different letter cases. The
        // field names keep their stored case, so "rost" stays lower-case.
        const auto *elements = zp::table::findLayout("DATECALCUL.DBF");
        QVERIFY(elements);
        // The element:: and building:: index constants must equal the registered field order, or
        // rows read from those tables would land in the wrong slots.
        QCOMPARE(elements->fields.size(), int(element::FieldCount));
        QCOMPARE(elements->fields[element::NumeIncape].name, QString("NUMEINCAPE"));
        QCOMPARE(elements->fields[element::Denumire].width, 60);
        QCOMPARE(elements->fields[element::Qt].name, QString("QT"));
        QCOMPARE(elements->fields[element::Rost].name, QString("rost"));
        const auto *building = zp::table::findLayout("datebaza.dbf");
        QVERIFY(building);
        QCOMPARE(building->fields.size(), int(building::FieldCount));
        QCOMPARE(building->fields[building::TempExt].name, QString("TEMPEXT"));
        QCOMPARE(building->fields[building::Localitatea].width, 50);
    }

    void masivityChoices()
    {
        // The choices run from 0,9 to 1,2 in steps of 0,05 and are written without trailing zeros
        // ("1", "1,1"). That differs from the texts proposeMasivity returns.
        QCOMPARE(zp::thermal::masivityChoices(),
                 QStringList({"0,9", "0,95", "1", "1,05", "1,1", "1,15", "1,2"}));
    }
};

// QTEST_APPLESS_MAIN creates no QApplication, which fits tests that call plain functions only.
QTEST_APPLESS_MAIN(TestHeatLoss)
#include "tst_heatloss.moc"
