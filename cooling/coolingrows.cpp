/*
 * Holds the row logic of the cooling form with no widgets. It opens the three project tables,
 * reads cell and box texts as optional numbers, totals the motor and lamp lists, builds the 24
 * hourly cells from Az, checks a row before it is posted and adds up the room's final need. Every
 * reading goes through numberInText, so an empty text and a non-numeric text are both treated as
 * no value. The three Registration objects at file scope describe the field names and widths of
 * the tables that openOrCreateCoolingTables opens.
 */
#include "cooling/coolingrows.h"

#include "cooling/coolingcalc.h"
#include "platform/table/layouts.h"
#include "platform/text/numbers.h"

#include <algorithm>

namespace zp::cooling {

namespace {

using table::alphaFields;
using table::Registration;
// The fields are listed in the order of coolel::Field, because rows are read by position (value(r,
// coolel::Caldura) is the ninth field here). Reordering this list without the enum would make
// those reads return other columns.
const Registration coolingElementsLayout{
    {QString::fromLatin1(kCoolingElementTable),
     alphaFields({{"nume", 150}, {"orientarea", 4}, {"straturi", 10}, {"suprafata", 10}, {"rezistenta", 20},
                  {"k", 20}, {"n", 20}, {"coefrerovi", 20}, {"caldura", 20}, {"tipul", 250}})}};
// Same order as motor::Field; note that the heat field is spelled "Caldura" with a capital, and
// openTables binds DBEdit3 by that exact name.
const Registration motorsLayout{{QString::fromLatin1(kMotorTable),
                                 alphaFields({{"nume", 150}, {"numar", 5}, {"puterea", 10}, {"randament", 10},
                                              {"Caldura", 20}})}};
// Same order as lamp::Field.
const Registration lampsLayout{{QString::fromLatin1(kLampTable),
                                alphaFields({{"tip", 150}, {"numartotal", 5}, {"puterea", 10},
                                             {"numaraprinse", 10}})}};

} // namespace

CoolingTables openOrCreateCoolingTables(const QString &folder)
{
    CoolingTables t;
    t.elements = table::TableFile::openOrCreate(folder, QString::fromLatin1(kCoolingElementTable));
    t.motors = table::TableFile::openOrCreate(folder, QString::fromLatin1(kMotorTable));
    t.lamps = table::TableFile::openOrCreate(folder, QString::fromLatin1(kLampTable));
    return t;
}

// The trimmed-empty test comes first, so whitespace alone gives nothing without a parse attempt;
// text::tryParseFloat alone decides what else counts as a number.
std::optional<double> numberInText(const QString &t)
{
    double v = 0;
    if (t.trimmed().isEmpty() || !text::tryParseFloat(t, v))
        return std::nullopt;
    return v;
}

// Rows whose Caldura cell is empty or not a number are skipped, not refused. For example, cells
// "120" and "" give fixedTwo(120). If rows exist but none holds a number, the result is
// fixedTwo(0), not the literal "0".
QString motorsTotalText(const table::TableFile &motors)
{
    double sum = 0;
    for (int r = 0; r < motors.rowCount(); ++r)
        if (const auto h = numberInText(motors.value(r, motor::Caldura)))
            sum += *h;
    return motors.rowCount() == 0 ? QStringLiteral("0") : fixedTwo(sum);
}

QString lampsTotalText(const table::TableFile &lamps)
{
    std::vector<LampRow> rows;
    for (int r = 0; r < lamps.rowCount(); ++r) {
        // A missing or non-numeric cell becomes 0 through value_or, so a row with an empty lit
        // count still reaches lampHeat, with 0 lamps lit.
        const auto total = numberInText(lamps.value(r, lamp::NumarTotal)),
                   power = numberInText(lamps.value(r, lamp::Puterea)),
                   lit = numberInText(lamps.value(r, lamp::NumarAprinse));
        rows.push_back({total.value_or(0), power.value_or(0), lit.value_or(0)});
    }
    return rows.empty() ? QStringLiteral("0") : fixedTwo(lampHeat(rows));
}

// For example, a value of 12.345 is shown through fixedTwo. A missing value with every box empty
// gives "0", which coolingSum accepts. A missing value with some box filled gives "", which makes
// coolingSum stop and name that group.
QString groupResultText(std::optional<double> value, bool groupEmpty)
{
    if (value)
        return fixedTwo(*value);
    return groupEmpty ? QStringLiteral("0") : QString();
}

// Without Az, all 24 cells are empty, known stays false and peak keeps its start value of -100.
// With Az, each cell is hourlyCoefficient(h) × Az, and peak is the largest of the 24 products.
HourlyRow hourlyRow(std::optional<double> az)
{
    HourlyRow row;
    row.known = bool(az);
    for (int h = 1; h <= 24; ++h) {
        if (!az) {
            row.cells << QString();
            continue;
        }
        const double v = hourlyCoefficient(h) * *az;
        row.cells << fixedTwo(v);
        row.peak = std::max(row.peak, v);
    }
    return row;
}

// The checks run in a fixed order and return the first failure. The name, orientation, area and
// type are required, and the area must be above 0. The five numeric fields may each stay empty,
// but a filled one must parse.
QString elementFault(const ElementTexts &e)
{
    if (e.name.trimmed().isEmpty())
        return QStringLiteral("Completati numele elementului constructiv");
    if (!orientations().contains(e.orientation))
        return QStringLiteral("Introduceti orientarea elementului constructiv");
    const auto s = numberInText(e.area);
    if (!s || *s <= 0)
        return QStringLiteral("Suprafata elementului trebuie sa fie un numar mai mare decat 0");
    if (!e.typeListed)
        return QStringLiteral("Alegeti tipul constructiv al elementului");
    for (const QString &t : {e.layers, e.resistance, e.k, e.n, e.heat})
        if (!t.trimmed().isEmpty() && !numberInText(t))
            return QStringLiteral("Valoarea '%1' a elementului nu este un numar").arg(t);
    return {};
}

// Count and power must be numbers of at least 0, and efficiency must lie between 0 and 1
// inclusive. The heat box is filled by motorRowChange only when motorHeat returns a value, so an
// empty heat is reported as a missing placement choice.
QString motorFault(const QString &name, const QString &countText, const QString &powerText,
                   const QString &efficiencyText, const QString &heatText)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("Completati numele motorului");
    const auto count = numberInText(countText), power = numberInText(powerText), eff = numberInText(efficiencyText);
    if (!count || !power || !eff || *count < 0 || *power < 0)
        return QStringLiteral("Completati numarul, puterea si randamentul motorului");
    if (*eff < 0 || *eff > 1)
        return QStringLiteral("Randamentul motorului este o fractiune intre 0 si 1");
    if (!numberInText(heatText))
        return QStringLiteral("Alegeti asezarea motorului si a masinii");
    return {};
}

// Both counts are parsed as integers after trimming, so "3,5" or an empty box fails here. For
// example, total 10 and lit 12 pass the integer test but fail the last check.
QString lampFault(const QString &totalText, const QString &powerText, const QString &litText)
{
    long long total = 0, lit = 0;
    if (!text::tryParseInt(totalText.trimmed(), total) || !text::tryParseInt(litText.trimmed(), lit) || total < 0 ||
        lit < 0)
        return QStringLiteral("Numarul de lampi trebuie sa fie un numar intreg");
    if (!numberInText(powerText))
        return QStringLiteral("Puterea lampii trebuie sa fie un numar");
    if (lit > total)
        return QStringLiteral("Numarul de lampi aprinse simultan depaseste numarul de lampi in total");
    return {};
}

// The terms are read first: the first one without a number stops the sum with its group's name,
// and no total is set. Then every element row's caldura must be a number too. For example, terms
// 100, 0 and 50 with one element of 200 give total_W = 350.
CoolingSum coolingSum(const std::vector<SumTerm> &terms, const table::TableFile &elements)
{
    CoolingSum sum;
    double total = 0;
    for (const SumTerm &term : terms) {
        const auto v = numberInText(term.text);
        if (!v) {
            sum.message = QStringLiteral("Completati datele grupului \"%1\"").arg(QString::fromLatin1(term.group));
            return sum;
        }
        total += *v;
    }
    for (int r = 0; r < elements.rowCount(); ++r) {
        const auto q = numberInText(elements.value(r, coolel::Caldura));
        if (!q) {
            sum.message = QStringLiteral("Completati caldura elementului \"%1\" din grupul \"Elemente constructive "
                                         "ale incaperii\"")
                              .arg(elements.value(r, coolel::Nume));
            return sum;
        }
        total += *q;
    }
    sum.total_W = total;
    return sum;
}

} // namespace zp::cooling
