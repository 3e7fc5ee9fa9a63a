/*
 * Turns an edit of one element row into its new areas and heat loss, or into the form's message.
 * editElement checks and stores the field, and recomputes S and Sc only for the fields that feed
 * them. Both editElement and simulateElement end in withHeatLoss, which reads m, Sc, dT and Ro,
 * gets QT from heatLossOfElement and, for a floor, adds the band term taken from the row as it
 * stood before the edit.
 */
#include "thermal/datasheet.h"

#include "platform/text/numbers.h"
#include "thermal/heatloss.h"
#include "thermal/roomtables.h"

namespace zp::thermal {

namespace {

QString invalid(const QString &text) { return QStringLiteral("'%1' is not a valid floating point value").arg(text); }

// The plain transmission term m Sc dT / Ro of a row, when its numbers read.
std::optional<long double> plainTerm(const QStringList &row)
{
    // Gives nothing when a field does not read or Ro is 0 or below, so the division never sees a
    // zero Ro.
    long double m = 0, sc = 0, dT = 0, ro = 0;
    if (!text::tryParseExtended(row[element::Masivit], m) || !text::tryParseExtended(row[element::SCalculat], sc) ||
        !text::tryParseExtended(row[element::VariatT], dT) || !text::tryParseExtended(row[element::RezistO], ro) ||
        ro <= 0)
        return std::nullopt;
    return m * sc * dT / ro;
}

// QT of the row as it stands, with the floor's band term carried over from `before`.
ElementEdit withHeatLoss(QStringList row, const QStringList &before)
{
    long double m = 0, sc = 0, dT = 0, ro = 0;
    // All four fields must read before any is used; the first that does not is named in the
    // message and no row comes back.
    for (int f : {int(element::Masivit), int(element::SCalculat), int(element::VariatT), int(element::RezistO)}) {
        long double v = 0;
        if (!text::tryParseExtended(row[f], v))
            return {{}, invalid(row[f])};
    }
    text::tryParseExtended(row[element::Masivit], m);
    text::tryParseExtended(row[element::SCalculat], sc);
    text::tryParseExtended(row[element::VariatT], dT);
    text::tryParseExtended(row[element::RezistO], ro);
    HeatLossInput in;
    in.masivity = m;
    in.area_m2 = sc;
    in.deltaT_K = dT;
    in.resistance_m2K_W = ro;
    const HeatLossResult r = heatLossOfElement(in);
    if (!r.ok)
        return {{}, r.error};
    long double qt = r.heatLoss_W;
    // Band term = stored QT minus the old plain term. With m 1, Sc 10, dT 20 and Ro 2 the old
    // plain term is 100 W, so a stored QT of 130 adds 30 W to the new result. An old row that does
    // not read adds nothing.
    if (kindFromStored(row[element::Denumire]) == ElementKind::Floor) {
        long double stored = 0;
        const auto oldPlain = plainTerm(before);
        if (oldPlain && text::tryParseExtended(before[element::Qt], stored))
            qt += stored - *oldPlain;
    }
    row[element::Qt] = text::floatToText(qt);
    return {row, {}};
}

} // namespace

bool recomputesElement(int field)
{
    return field == element::Lungime || field == element::Latime || field == element::SuprafScaz ||
           field == element::RezistO || field == element::Masivit || field == element::VariatT;
}

bool numericElementField(int field)
{
    return field == element::NumarInc || (field >= element::Lungime && field <= element::Qt) || field == element::Rost;
}

ElementEdit editElement(const QStringList &before, int field, const QString &text)
{
    QStringList row = before;
    while (row.size() < element::FieldCount)
        row << QString();
    const QString value = text.trimmed();
    long double v = 0;
    // Empty text clears a numeric field; only non-empty text that does not read is refused, and
    // then no row comes back.
    if (numericElementField(field) && !value.isEmpty() && !text::tryParseExtended(value, v))
        return {{}, invalid(value)};
    row[field] = value;
    if (!recomputesElement(field))
        return {row, {}};
    long double l = 0, w = 0, sub = 0;
    // L, W and the subtracted area must all read, whichever of them was edited.
    for (int f : {int(element::Lungime), int(element::Latime), int(element::SuprafScaz)})
        if (!text::tryParseExtended(row[f], v))
            return {{}, invalid(row[f])};
    text::tryParseExtended(row[element::Lungime], l);
    text::tryParseExtended(row[element::Latime], w);
    text::tryParseExtended(row[element::SuprafScaz], sub);
    const long double s = elementArea(l, w);
    row[element::Suprafata] = text::floatToText(s);
    row[element::SCalculat] = text::floatToText(calculationArea(s, sub));
    return withHeatLoss(row, before);
}

ElementEdit simulateElement(const QStringList &before, double resistance)
{
    // Refused before anything changes; S and Sc keep their values and only Ro and QT are
    // rewritten.
    if (resistance <= 0)
        return {{}, QString::fromUtf8(kResistanceNotPositive)};
    QStringList row = before;
    while (row.size() < element::FieldCount)
        row << QString();
    row[element::RezistO] = text::floatToText(resistance);
    return withHeatLoss(row, before);
}

} // namespace zp::thermal
