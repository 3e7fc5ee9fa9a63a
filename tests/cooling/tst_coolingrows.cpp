// The rows the cooling form reads from its project tables: the motor and lamp totals, the
// hourly row, the checks of a row before it is posted and the final sum.

#include "cooling/coolingcalc.h"
#include "cooling/coolingrows.h"
#include "platform/table/tablefile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zp::cooling;
using zp::table::TableFile;

// dir is a temporary folder shared by the slots, used only by tablesAreCreatedWithTheirFields; the
// slots that add rows open their own QTemporaryDir so each starts from empty tables.
class TestCoolingRows : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void tablesAreCreatedWithTheirFields()
    {
        const CoolingTables t = openOrCreateCoolingTables(dir.path());
        // The field counts follow the enums of coolingrows.h; the motor heat field is compared by
        // its exact name, the element one in lower case.
        QCOMPARE(t.elements->fieldCount(), int(coolel::FieldCount));
        QCOMPARE(t.motors->fieldCount(), int(motor::FieldCount));
        QCOMPARE(t.lamps->fieldCount(), int(lamp::FieldCount));
        QCOMPARE(t.motors->fieldName(motor::Caldura), QStringLiteral("Caldura"));
        QCOMPARE(t.elements->fieldName(coolel::Caldura).toLower(), QStringLiteral("caldura"));
    }

    void motorAndLampTotals()
    {
        QTemporaryDir own;
        const CoolingTables t = openOrCreateCoolingTables(own.path());
        // An empty table gives the text 0, not 0,00; a heat cell that is not a number is skipped,
        // so 100 + 50,5 shows as 150,50.
        QCOMPARE(motorsTotalText(*t.motors), QStringLiteral("0"));
        QCOMPARE(lampsTotalText(*t.lamps), QStringLiteral("0"));
        t.motors->appendRow({"M1", "1", "2", "0,8", "100"});
        t.motors->appendRow({"M2", "1", "2", "0,8", "abc"}); // no number: adds nothing
        t.motors->appendRow({"M3", "1", "2", "0,8", "50,5"});
        QCOMPARE(motorsTotalText(*t.motors), QStringLiteral("150,50"));
        t.lamps->appendRow({"L1", "10", "40", "5"});
        // The lamp total agrees with lampHeat on the same three numbers of the row.
        QCOMPARE(lampsTotalText(*t.lamps), fixedTwo(lampHeat({{10, 40, 5}})));
    }

    void groupResults()
    {
        QCOMPARE(groupResultText(12.345, false), fixedTwo(12.345));
        // An absent result shows 0 when the flag is set and an empty text otherwise.
        QCOMPARE(groupResultText(std::nullopt, true), QStringLiteral("0"));
        QCOMPARE(groupResultText(std::nullopt, false), QString());
    }

    void hourlyRowFollowsAz()
    {
        // Without Az all 24 cells stay empty, known is false and peak keeps −100, the same start
        // value the loop below uses.
        const HourlyRow none = hourlyRow(std::nullopt);
        QCOMPARE(none.cells.size(), 24);
        QVERIFY(!none.known);
        QCOMPARE(none.peak, -100.0);
        QVERIFY(none.cells.first().isEmpty());
        const HourlyRow row = hourlyRow(10.0);
        QVERIFY(row.known);
        double peak = -100;
        for (int h = 1; h <= 24; ++h) {
            QCOMPARE(row.cells[h - 1], fixedTwo(hourlyCoefficient(h) * 10));
            peak = std::max(peak, hourlyCoefficient(h) * 10);
        }
        QCOMPARE(row.peak, peak);
    }

    void rowChecks()
    {
        // Each check returns one message, or an empty text when the row may be posted; placement 3
        // is accepted, an empty placement is not.
        QCOMPARE(motorFault("", "1", "2", "0,8", "1"), QStringLiteral("Completati numele motorului"));
        QCOMPARE(motorFault("M", "1", "2", "1,5", "1"), QStringLiteral("Randamentul motorului este o fractiune intre 0 si 1"));
        QCOMPARE(motorFault("M", "1", "2", "0,8", ""), QStringLiteral("Alegeti asezarea motorului si a masinii"));
        QCOMPARE(motorFault("M", "1", "2", "0,8", "3"), QString());
        // A count of 2,5 is refused as not whole; more lamps lit at once than installed is
        // refused, while an equal count passes.
        QCOMPARE(lampFault("2,5", "40", "1"), QStringLiteral("Numarul de lampi trebuie sa fie un numar intreg"));
        QCOMPARE(lampFault("2", "40", "3"),
                 QStringLiteral("Numarul de lampi aprinse simultan depaseste numarul de lampi in total"));
        QCOMPARE(lampFault("2", "40", "2"), QString());
        ElementTexts e;
        e.name = QStringLiteral("Perete");
        e.orientation = orientations().first();
        e.area = QStringLiteral("12");
        e.typeListed = true;
        QCOMPARE(elementFault(e), QString());
        e.area = QStringLiteral("0");
        QCOMPARE(elementFault(e), QStringLiteral("Suprafata elementului trebuie sa fie un numar mai mare decat 0"));
        e.area = QStringLiteral("12");
        // With typeListed still true the unreadable k is reported; once typeListed is false the
        // type message comes back although k is still x, so the type is checked before the
        // numbers.
        e.k = QStringLiteral("x");
        QCOMPARE(elementFault(e), QStringLiteral("Valoarea 'x' a elementului nu este un numar"));
        e.typeListed = false;
        QCOMPARE(elementFault(e), QStringLiteral("Alegeti tipul constructiv al elementului"));
    }

    void finalSum()
    {
        QTemporaryDir own;
        const CoolingTables t = openOrCreateCoolingTables(own.path());
        QStringList row(coolel::FieldCount);
        row[coolel::Nume] = QStringLiteral("Perete N");
        row[coolel::Caldura] = QStringLiteral("100,5");
        t.elements->appendRow(row);
        // Two group results plus the element heat: 10 + 20,5 + 100,5 = 131.
        CoolingSum s = coolingSum({{"10", "A"}, {"20,5", "B"}}, *t.elements);
        QVERIFY(s.total_W);
        QCOMPARE(*s.total_W, 131.0);
        // An empty group result leaves the sum empty and names that group by its second text.
        s = coolingSum({{"10", "A"}, {"", "Grupul B"}}, *t.elements);
        QVERIFY(!s.total_W);
        QCOMPARE(s.message, QStringLiteral("Completati datele grupului \"Grupul B\""));
        // An element with no heat also stops the sum, naming the element and its fixed group.
        t.elements->setValue(0, coolel::Caldura, QString());
        s = coolingSum({{"10", "A"}}, *t.elements);
        QCOMPARE(s.message, QStringLiteral("Completati caldura elementului \"Perete N\" din grupul \"Elemente "
                                           "constructive ale incaperii\""));
    }
};

// A core application without widgets is enough for the table files.
QTEST_GUILESS_MAIN(TestCoolingRows)
#include "tst_coolingrows.moc"
