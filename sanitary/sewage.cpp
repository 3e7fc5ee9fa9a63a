/*
 * Turns the sewage fixture table into design values: it sums the rows of a pipe or of a stack,
 * derives the design flow, the diameters, the stack overload and the proposed slopes, and checks a
 * chosen slope at full and partial filling. Each intermediate figure is rounded to the text the
 * form shows and parsed back, so later steps use the shown value. sizeSewage chains sumDrains and
 * designFlow; partialFilling takes the full-section entry that fullSection returns.
 */
#include "sanitary/sewage.h"

#include "platform/table/layouts.h"
#include "platform/text/numbers.h"

#include <cmath>

namespace zp::sanitary {

using zp::table::TableFile;
using zp::text::floatToStrF;
using zp::text::floatToText;
using zp::text::FloatFormat;
using zp::text::formatFixed;
using zp::text::parseExtended;
using zp::text::tryParseExtended;

namespace {

// Registers the table's layout at static initialization; the field order matches SewageField, from
// Denumirea at SwName to coloana at SwStack.
const zp::table::Registration sewageLayout{{QString::fromLatin1(kSewageTable),
                                            zp::table::alphaFields({{"Denumirea", 250},
                                                                    {"Debit", 20},
                                                                    {"Echivalent", 20},
                                                                    {"Diametrul", 20},
                                                                    {"Pantanor", 20},
                                                                    {"pantamin", 20},
                                                                    {"conducta", 20},
                                                                    {"coloana", 20}})}};

template <std::size_t N, std::size_t R>
std::optional<FullSection> lookUp(const std::array<int, N> &diameters, const SlopeRow<N> (&rows)[R],
                                  long double diameter_mm, const QString &slope)
{
    // Diameters are compared exactly, so 110,5 mm matches no column.
    for (std::size_t d = 0; d < N; ++d) {
        if (diameters[d] != diameter_mm)
            continue;
        for (const SlopeRow<N> &row : rows)
            if (slope == QLatin1String(row.slope))
                return row.cells[d];
        // A known diameter without the slope gives none at once; the remaining diameters are not
        // searched.
        return std::nullopt;
    }
    return std::nullopt;
}

QString trimmedRight(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

long double cellNumber(const TableFile &table, int row, int field)
{
    const QString text = table.value(row, field);
    long double v = 0;
    // An unparsable cell or a non-finite value stops the whole sum with an error naming the
    // fixture, its 1-based row and the field.
    if (tryParseExtended(text, v) && std::isfinite(v))
        return v;
    throw SewageDataError(QStringLiteral("Punctul de consum \"%1\" (randul %2), %3: '%4' is not a valid floating point value")
                              .arg(trimmedRight(table.value(row, SwName)))
                              .arg(row + 1)
                              .arg(table.fieldName(field), text));
}

} // namespace

QStringList fixtureValues(const DrainFixture &f)
{
    return {QString::fromLatin1(f.name),        QString::fromLatin1(f.flow_l_s),
            QString::fromLatin1(f.equivalent),  QString::fromLatin1(f.diameter_mm),
            QString::fromLatin1(f.slopeNormal), QString::fromLatin1(f.slopeMinimum)};
}

double categoryCoefficient(const QString &category)
{
    // Only an exact match gives 0,001, so the social-cultural category and any other text give 0.
    return category == QLatin1String(kDwellingCategory) ? 0.001 : 0.0;
}

std::optional<double> stackCapacity_l_s(long double diameter_mm)
{
    for (const StackCapacity &c : kStackCapacities)
        if (c.diameter_mm == diameter_mm)
            return c.flow_l_s;
    return std::nullopt;
}

const MountingSlopes *mountingSlopesFor(long double diameter_mm)
{
    for (const MountingSlopes &s : kMountingSlopes)
        if (s.diameter_mm == diameter_mm)
            return &s;
    return nullptr;
}

std::optional<FullSection> fullSection(const QString &material, long double diameter_mm, const QString &slope)
{
    if (material == QLatin1String("Fonta") || material == QLatin1String("Azbociment") ||
        material == QLatin1String("Gresie"))
        return lookUp(kCastIronGroupDiameters, kCastIronGroupTable, diameter_mm, slope);
    if (material == QLatin1String("PVC"))
        return lookUp(kPvcDiameters, kPvcTable, diameter_mm, slope);
    return std::nullopt;
}

DrainSums sumDrains(const TableFile &table, const QList<int> &rows)
{
    DrainSums s;
    // No rows leaves all three at 0.
    for (int r : rows) {
        s.equivalents += cellNumber(table, r, SwEquivalent);
        s.largestFlow_l_s = std::max(s.largestFlow_l_s, cellNumber(table, r, SwFlow));
        s.largestDiameter_mm = std::max(s.largestDiameter_mm, cellNumber(table, r, SwDiameter));
    }
    return s;
}

QList<int> rowsOfPipe(const TableFile &table, const QString &pipe)
{
    return table.rowsWhereEqual({{QStringLiteral("conducta"), pipe}});
}

QList<int> rowsOfStack(const TableFile &table, const QString &stack)
{
    return table.rowsWhereEqual({{QStringLiteral("coloana"), stack}});
}

long double flowFromEquivalents_l_s(long double equivalents, double k)
{
    // For example E = 10 and k = 0,001 give 0,33 × 0,4 × 3,162 + 0,01 ≈ 0,427 l/s.
    return kEquivalentFlow_l_s * kDischargeCoefficientA * std::sqrt(equivalents) + k * equivalents;
}

QString fixed3(long double value)
{
    return floatToStrF(value, FloatFormat::Fixed, 5, 3);
}

DesignFlow designFlow(const DrainSums &sums, double k)
{
    DesignFlow f;
    f.gs = fixed3(flowFromEquivalents_l_s(sums.equivalents, k));
    f.gsMax = fixed3(sums.largestFlow_l_s);
    // The design flow is the sum of the two flows as shown.
    f.qc_l_s = parseExtended(f.gs) + parseExtended(f.gsMax);
    // Formatting and parsing qc again keeps qc_l_s equal to the shown text, for example 0,427 +
    // 1,150 = 1,577.
    f.qc = floatToText(f.qc_l_s);
    f.qc_l_s = parseExtended(f.qc);
    return f;
}

SewageSizing sizeSewage(const TableFile &table, const QString &pipe, const QString &stack, double k)
{
    SewageSizing s;
    const DrainSums pipeSums = sumDrains(table, rowsOfPipe(table, pipe));
    const DrainSums stackSums = sumDrains(table, rowsOfStack(table, stack));
    s.pipe = designFlow(pipeSums, k);
    s.pipeDiameter = floatToText(pipeSums.largestDiameter_mm);
    s.stackDiameter = floatToText(stackSums.largestDiameter_mm);
    s.stack = designFlow(stackSums, k);
    // A stack diameter outside the capacity list leaves stackOverloaded false.
    if (const auto capacity = stackCapacity_l_s(stackSums.largestDiameter_mm))
        s.stackOverloaded = s.stack.qc_l_s > *capacity;
    // The slopes follow the pipe's largest drain, not the stack's.
    s.slopes = mountingSlopesFor(pipeSums.largestDiameter_mm);
    return s;
}

std::optional<PartialFilling> partialFilling(long double qc_l_s, long double vp_m_s, long double qp_l_s)
{
    // A zero full-section flow marks a slope too small for that diameter in the tables.
    if (qp_l_s == 0)
        return std::nullopt;
    PartialFilling p;
    const long double x = qc_l_s / qp_l_s;
    p.x = formatFixed(x, 2);
    // For example Qc 1,577 and Qp 7,45 give x 0,2117, shown "0,21", and z 0,677, shown "0,68".
    p.z = formatFixed(0.6L * x + 0.55L, 2);
    // With vp 0,93 the shown z gives 0,6324, shown "0,63", so tooSlow is set.
    const long double v = vp_m_s * parseExtended(p.z);
    p.v = formatFixed(v, 2);
    // overFull uses the unrounded ratio, while the velocity warnings use the shown velocity.
    p.overFull = x > 1;
    const long double shown = parseExtended(p.v);
    p.tooSlow = velocityTooLow(shown);
    p.tooFast = velocityTooHigh(shown);
    return p;
}

bool velocityTooLow(long double v_m_s)
{
    return v_m_s < 0.7L;
}

bool velocityTooHigh(long double v_m_s)
{
    return v_m_s > 4.0L;
}

} // namespace zp::sanitary
