/*
 * Carries out the cold-water design arithmetic on table rows and texts handed in, not on widgets.
 * An end section's flow comes from its draw points' equivalents, weighted by construction, through
 * the destination formula. That flow picks candidate diameters and a loss per metre from the pipe
 * catalogue, and the fitting catalogue supplies each group's zeta. Typed grid cells are checked by
 * the cell-problem functions, and typedSectionCell lists their knock-on changes without writing
 * anything. The tank and hydrophore formulas throw ColdWaterError where a divisor would not be
 * positive.
 */
#include "sanitary/coldwatersizing.h"

#include "heating/pipesizing.h"
#include "sanitary/coldwater.h"
#include "platform/forms/numberbox.h"
#include "platform/text/numbers.h"

#include <cmath>
#include <limits>

namespace zp::sanitary {

namespace {

using heating::fitcat::Diametrul;
namespace pipecat = heating::pipecat;

// A catalogue number; an empty or bad cell counts as no row to take.
bool cellNumber(const table::TableFile &t, int row, int field, double &v)
{
    // Checking the field count first keeps a catalogue without that column from being read past
    // its last field.
    return field < t.fieldCount() && text::tryParseFloat(t.value(row, field).trimmed(), v);
}

// q x 3600 against a capacity, with room for the decimal texts' rounding.
bool covers(double capacity_kg_h, double q_l_s)
{
    const double need = q_l_s * kKgHPerLS;
    // Example: q = 0,5 l/s needs 1800 kg/h, which a row listing 1800 covers; the tolerance is 1e-9
    // of the capacity, or 1e-9 for capacities under 1.
    return need <= capacity_kg_h + 1e-9 * std::max(1.0, std::abs(capacity_kg_h));
}

} // namespace

const QStringList &destinations()
{
    static const QStringList list{QStringLiteral("Cladiri de locuit"),
                                  QStringLiteral("Birouri,magazine,hale,ateliere,hoteluri"),
                                  QStringLiteral("Camine,bai publice,vestiare sportivi,stadioane"),
                                  QStringLiteral("Vestiare fabrici, ateliere")};
    return list;
}

int destinationCode(const QString &text, int current)
{
    const int i = int(destinations().indexOf(text));
    // The placeholder "Destinatia Cladirii" is not in the list, so choosing it keeps the current
    // code; "Birouri,..." at index 1 gives 2.
    return i < 0 ? current : i + 1;
}

double temperatureCoefficient(double water_C)
{
    return water_C >= 60 ? 0.7 : 1.0;
}

double equivalentSum(const table::TableFile &points, const QString &section)
{
    double e = 0;
    for (int r = 0; r < points.rowCount(); ++r) {
        if (points.value(r, drawpoint::Tronson).trimmed() != section.trimmed())
            continue;
        const QString kind = points.value(r, drawpoint::Constructie).trimmed();
        double factor = 0;
        // Example: 2 mixers of equivalent 0,5 add 2 x 0,5 x 0,7 = 0,7.
        if (kind == kMixerTaps)
            factor = 0.7;
        else if (kind == kColdOnly)
            factor = 1.0;
        else
            continue;
        e += text::parseFloat(points.value(r, drawpoint::Numar).trimmed()) * text::parseFloat(points.value(r, drawpoint::Echivalent).trimmed()) *
             factor;
    }
    return e;
}

double designFlow_l_s(int destination, double b, double e)
{
    // A negative sum gives NaN through the square root.
    const double root = std::sqrt(e);
    switch (destination) {
    case 1:
        // Example: destination 1, b = 1, E = 4 gives 0,15 x 2 + 0,004 x 4 = 0,316 l/s.
        return b * (0.15 * root + 0.004 * e);
    case 2:
        return 0.22 * b * root;
    case 3:
        return 0.45 * b * root;
    case 4:
        return 0.9 * b * root;
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

QString fixed2(double value, int precision)
{
    return text::floatToStrF(value, text::FloatFormat::Fixed, precision, 2);
}

QStringList candidateDiameters(const table::TableFile &pipes, double q_l_s)
{
    QStringList out;
    QString last;
    bool any = false;
    for (int r = 0; r < pipes.rowCount(); ++r) {
        double capacity = 0, loss = 0;
        if (!cellNumber(pipes, r, pipecat::Debit, capacity) || !cellNumber(pipes, r, pipecat::R, loss))
            continue;
        if (!covers(capacity, q_l_s) || loss > kMaxLoss_Pa_m)
            continue;
        const QString d = pipes.value(r, pipecat::Diametrul).trimmed();
        // Only a diameter equal to the one just added is skipped, so a diameter reappearing after
        // another is listed again.
        if (any && d == last)
            continue;
        out << d;
        last = d;
        any = true;
    }
    return out;
}

double lossPerMetre(const table::TableFile &pipes, const QString &diameter, double q_l_s)
{
    const QString d = diameter.trimmed();
    bool found = false;
    double lastLoss = 0;
    for (int r = 0; r < pipes.rowCount(); ++r) {
        if (pipes.value(r, pipecat::Diametrul).trimmed() != d)
            continue;
        double capacity = 0, loss = 0;
        if (!cellNumber(pipes, r, pipecat::Debit, capacity) || !cellNumber(pipes, r, pipecat::R, loss))
            continue;
        // The first parsed row of the diameter that covers the flow decides; rows with unreadable
        // numbers are passed over.
        if (covers(capacity, q_l_s))
            return loss;
        lastLoss = loss;
        found = true;
    }
    // found is set only by a parsed row, so a diameter whose rows all hold bad numbers is refused
    // like one absent from the catalogue.
    if (!found)
        throw ColdWaterError(QStringLiteral("Diametrul %1 nu exista in catalogul de tevi.").arg(d));
    return lastLoss;
}

QList<int> fittingsOfDiameter(const table::TableFile &fittings, const QString &diameter)
{
    // A fitting table without a diameter column gives no rows.
    if (fittings.fieldCount() <= Diametrul)
        return {};
    return fittings.rowsWhereEqual({{fittings.fieldName(Diametrul), diameter.trimmed()}});
}

QString wholeCount(const QString &typed, const QString &caption)
{
    const QString t = typed.trimmed();
    long long n = 0;
    if (!text::tryParseInt(t, n) || n < 1)
        throw ColdWaterError(
            QStringLiteral("%1 trebuie sa fie un numar intreg mai mare ca 0, nu '%2'.").arg(caption, t));
    // The parsed number is printed again, so the stored text is the value read rather than the
    // text typed.
    return QString::number(n);
}

namespace {

QString countProblem(const QString &caption, const QString &text)
{
    // The thrown message becomes the return value; an accepted count gives an empty text.
    try {
        wholeCount(text, caption);
        return {};
    } catch (const ColdWaterError &e) {
        return e.message();
    }
}

} // namespace

QString drawPointCellProblem(int field, const QString &caption, const QString &text)
{
    switch (field) {
    case drawpoint::Numar:
        return countProblem(caption, text);
    case drawpoint::Echivalent:
    case drawpoint::Debit:
        return zp::cellNumberProblem(caption, text, zp::CellNumber::Size);
    default:
        return {};
    }
}

QString sectionCellProblem(int field, const QString &caption, const QString &text)
{
    switch (field) {
    case coldsec::Numar:
        return countProblem(caption, text);
    case coldsec::Lungimea:
    case coldsec::Rezlin:
    case coldsec::Rezloc:
    case coldsec::Debitul:
    case coldsec::PretUnitar:
        return zp::cellNumberProblem(caption, text, zp::CellNumber::Size);
    case coldsec::Inaltimea:
        // Heights take CellNumber::Any, so negative heights pass, unlike lengths, losses and
        // flows.
        return zp::cellNumberProblem(caption, text, zp::CellNumber::Any);
    default:
        return {};
    }
}

FittingGroup fittingGroup(const QString &length_m, double r_Pa_m, const QString &count, const QString &zeta)
{
    const double length = text::parseFloat(length_m.trimmed());
    const double z = text::parseFloat(zeta.trimmed());
    const double n = text::parseFloat(count.trimmed());
    // Example: 12,5 m at 40 Pa/m gives "500,00"; 2 fittings of zeta 1,5 give "3,00".
    return {fixed2(length * r_Pa_m), fixed2(n * z)};
}

QString catalogueZeta(const table::TableFile &fittings, const QString &code)
{
    const QString c = code.trimmed();
    if (c.isEmpty() || fittings.fieldCount() <= heating::fitcat::Cod)
        return {};
    const QList<int> rows = fittings.rowsWhereEqual({{fittings.fieldName(heating::fitcat::Cod), c}});
    return rows.isEmpty() ? QString() : fittings.value(rows.first(), heating::fitcat::Zeta).trimmed();
}

QString recountedLoss(const QString &count, const QString &zeta, const QString &oldCount, const QString &oldLoss)
{
    double n = 0, z = 0;
    if (!text::tryParseFloat(count.trimmed(), n))
        return {};
    if (!text::tryParseFloat(zeta.trimmed(), z)) {
        double n0 = 0, loss0 = 0;
        // The !(n0 > 0) test also refuses a NaN count, so the division below has a positive
        // divisor.
        if (!text::tryParseFloat(oldCount.trimmed(), n0) || !(n0 > 0) ||
            !text::tryParseFloat(oldLoss.trimmed(), loss0))
            return {};
        // Example: an old loss 3 over an old count 2 gives zeta 1,5; a new count 4 then gives
        // "6,00".
        z = loss0 / n0;
    }
    return fixed2(n * z);
}

const QList<int> &sectionFieldsNotTyped()
{
    static const QList<int> fields{coldsec::Tronson, coldsec::Material, coldsec::Diametrul, coldsec::Debitul,
                                   coldsec::Fiting,  coldsec::Cod,      coldsec::Rezlin,    coldsec::Rezloc};
    return fields;
}

QList<CellChange> typedSectionCell(const table::TableFile &sections, int row, int field, const QString &text,
                                   const QString &zeta, const RowLossPerMetre &catalogueR)
{
    QList<CellChange> out;
    const auto change = [&](int r, int f, const QString &t) {
        // Texts are compared untrimmed, so a cell differing only in trailing blanks is still
        // listed.
        if (sections.value(r, f) != t)
            out.append({r, f, t});
    };
    // The typed row itself is among the rows found.
    const auto ofTheSection = [&] {
        const QString name = sections.value(row, coldsec::Tronson).trimmed();
        QList<int> rows;
        for (int r = 0; r < sections.rowCount(); ++r)
            if (sections.value(r, coldsec::Tronson).trimmed() == name)
                rows.append(r);
        return rows;
    };
    switch (field) {
    case coldsec::Numar: {
        const QString loss = recountedLoss(text, zeta, sections.value(row, coldsec::Numar),
                                           sections.value(row, coldsec::Rezloc));
        if (!loss.isEmpty())
            change(row, coldsec::Rezloc, loss);
        break;
    }
    case coldsec::Lungimea: {
        const double length = text::parseFloat(text.trimmed());
        // Every loss is worked out before any is listed: a row without R lists none.
        QList<std::pair<int, QString>> losses;
        for (int r : ofTheSection()) {
            double oldLength = 0, oldLoss = 0, r_Pa_m = 0;
            if (text::tryParseFloat(sections.value(r, coldsec::Lungimea).trimmed(), oldLength) && oldLength > 0 &&
                text::tryParseFloat(sections.value(r, coldsec::Rezlin).trimmed(), oldLoss))
                r_Pa_m = oldLoss / oldLength;
            else
                r_Pa_m = catalogueR(r);
            losses.append({r, fixed2(length * r_Pa_m)});
        }
        for (const auto &[r, loss] : losses) {
            // The typed row's length is left out because the typed cell is not among the changes
            // listed.
            if (r != row)
                change(r, coldsec::Lungimea, text);
            change(r, coldsec::Rezlin, loss);
        }
        break;
    }
    case coldsec::Inaltimea:
        for (int r : ofTheSection())
            if (r != row)
                change(r, coldsec::Inaltimea, text);
        break;
    default:
        break;
    }
    return out;
}

double pumpFlow_m3h(double flow_l_s)
{
    // Example: 2,7 l/s / 0,27 = 10 m³/h.
    return flow_l_s / kLsToM3h;
}

double tankMountingHeight(double losses, double highest_m, double pressure_bar)
{
    // Example: losses 2000, highest point 10 m and 2 bar give 2 + 10 + 20 = 32 m.
    return losses / 1000 + highest_m + pressure_bar * kMetresPerBar;
}

double tankUsefulVolume_l(double flow_l_s, double startsPerHour)
{
    if (!(startsPerHour > 0))
        throw ColdWaterError(kStartsNotPositive);
    // Example: Q = 1 l/s and 6 starts per hour give 3600 / 6,48 ≈ 555,6 l.
    return flow_l_s * 3600 / (startsPerHour * 1.08);
}

double bufferTankVolume_l(double flow_l_s)
{
    // Example: Q = 0,27 l/s gives (1 + 10) x 150 = 1650 l.
    return (flow_l_s / kLsToM3h + 10) * 150;
}

double hydrophoreVolume_m3(double flow_m3h, double n, double hp, double ho)
{
    if (!(n > 0))
        throw ColdWaterError(kStartsNotPositive);
    if (!(ho > hp))
        throw ColdWaterError(kStopNotAboveStart);
    // hp - 2 + 10 below equals hp + 8, so the three checks keep n, ho - hp and that term above
    // zero.
    if (!(hp + 8 > 0))
        throw ColdWaterError(kStartHeadTooLow);
    // Example: Q = 4 m³/h, n = 10, Hp = 20, Ho = 40 give 0,11 x 30 x 50 / (20 x 28) ≈ 0,295 m³.
    return 1.1 * flow_m3h / (4 * n) * (hp + 10) * (ho + 10) / ((ho - hp) * (hp - 2 + 10));
}

} // namespace zp::sanitary
