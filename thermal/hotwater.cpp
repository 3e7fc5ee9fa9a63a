/*
 * Works out the domestic hot-water sizing figures and describes the fields of the draw-point
 * tables. The by-persons need comes from personsNeed: it sums litres times persons over the table,
 * then applySimultaneity scales the sum by the stepped percentage from simultaneityPercent. A
 * draw-point group's flow comes from drawPointFlow_l_s, which looks up the coefficient c of the
 * destination text and returns nothing when that text is unknown. drawPointTotals adds up the
 * draw-point table for the final calculation.
 */
#include "thermal/hotwater.h"

#include "platform/table/layouts.h"
#include "platform/text/numbers.h"

#include <cmath>

namespace zp::thermal {

const table::Fields &drawPointFields()
{
    static const table::Fields fields =
        table::alphaFields({{"Nrrecept", 10}, {"Tip", 100}, {"Echivalent", 10}, {"debitsp", 10}});
    return fields;
}

const table::Fields &drawPointMarkFields()
{
    static const table::Fields fields = table::alphaFields({{"Camera", 150}, {"AC", 150}, {"RM", 150}, {"CM", 150}});
    return fields;
}

namespace {
// These are namespace-scope objects, so they are built before main runs, each pairing a table file
// name with its field list.
const table::Registration drawPointLayout{{QString::fromLatin1(kDrawPointsTable), drawPointFields()}};
const table::Registration markLayout{{QString::fromLatin1(kDrawPointMarkTable), drawPointMarkFields()}};
} // namespace

double simultaneityPercent(double n)
{
    struct Step {
        double upTo; // N <= upTo
        double p;
    };
    static const Step steps[] = {{10, 58.3}, {15, 50},   {20, 45},   {25, 40},   {30, 36.8}, {35, 32},
                                 {40, 31},   {45, 30},   {50, 29.5}, {55, 29},   {60, 28.5}, {65, 28},
                                 {70, 27.8}, {75, 27.5}, {80, 27.3}};
    // Any N below 5 gives 85 and exactly 5 gives 75. Above that, the first step whose upTo is at
    // least N wins: N = 7 gives 58.3, N = 12 gives 50, N = 80 gives 27.3 and N = 81 falls through
    // to 25.
    if (n < 5)
        return 85;
    if (n == 5)
        return 75;
    for (const Step &s : steps)
        if (n <= s.upTo)
            return s.p;
    return 25;
}

long double applySimultaneity(long double value, double n)
{
    return value * static_cast<long double>(simultaneityPercent(n)) / 100;
}

std::optional<long double> destinationCoefficient(const QString &destination)
{
    // The coefficients follow kDestinations position by position, for example "Institutii de
    // invatamant" at index 4 gets 1.8. Matching is exact text equality.
    static const long double c[] = {1, 1.2L, 1.4L, 1.6L, 1.8L, 2, 2.5L, 3, 6};
    for (size_t k = 0; k < kDestinations.size(); ++k)
        if (destination == QString::fromLatin1(kDestinations[k]))
            return c[k];
    return std::nullopt;
}

std::optional<long double> drawPointFlow_l_s(long long n, long double e, long double a, const QString &destination)
{
    const auto c = destinationCoefficient(destination);
    if (!c)
        return std::nullopt;
    const long double root = std::sqrt(e);
    // Only the dwellings destination (index 0) adds the 0,004 E term. With N = 2, E = 4, a = 0,15
    // and c = 1 the flow is (0,3 + 0,016) x 2 = 0,632 l/s.
    if (destination == QString::fromLatin1(kDestinations[0]))
        return (*c * a * root + 0.004L * e) * static_cast<long double>(n);
    return *c * a * root * static_cast<long double>(n);
}

PersonsNeed personsNeed(const table::TableFile &persons)
{
    PersonsNeed r;
    for (int row = 0; row < persons.rowCount(); ++row) {
        const QString litres = persons.value(row, PeLitres).trimmed();
        const QString count = persons.value(row, PePersons).trimmed();
        // A row needs both fields filled to count. With rows of 60 l x 4 persons and 100 l x 2
        // persons the sum is 440 l over 6 persons, and p(6) = 58,3 % gives 256,52 l.
        if (litres.isEmpty() || count.isEmpty())
            continue;
        r.need_l += text::parseExtended(litres) * text::parseExtended(count);
        r.persons += text::parseInt(count);
    }
    r.need_l = applySimultaneity(r.need_l, double(r.persons));
    return r;
}

DrawPointTotals drawPointTotals(const table::TableFile &drawPoints)
{
    DrawPointTotals t;
    // Every row is summed here, without the filled-fields check that personsNeed makes.
    for (int row = 0; row < drawPoints.rowCount(); ++row) {
        t.sumE += text::parseExtended(drawPoints.value(row, DpEquivalent));
        t.sumQ_l_s += text::parseExtended(drawPoints.value(row, DpFlow));
        t.receivers += text::parseInt(drawPoints.value(row, DpCount));
    }
    return t;
}

} // namespace zp::thermal
