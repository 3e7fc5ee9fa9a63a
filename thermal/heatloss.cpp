/*
 * Computes the transmission heat loss of one room element. A fixed table maps each of the ten
 * element kinds to its main-window text, its stored text and the temperature that lies beyond it,
 * and the lookups read that table in both directions. Small helpers give S, Sc and ΔT, and
 * heatLossOfElement turns them into QT. recomputeElementRow chains all of them over one stored row
 * of texts.
 */
#include "thermal/heatloss.h"

#include "platform/text/numbers.h"
#include "thermal/roomtables.h"

namespace zp::thermal {

namespace {
// Rows follow ElementKind's order, because kindInfo indexes this array by the enum value. An
// enumerator added without its row at the same place would shift every lookup after it.
constexpr std::array<ElementKindInfo, 10> kKinds{{
    {ElementKind::ExteriorWall, "Perete Exterior", "Perete exterior", OtherSide::Exterior},
    {ElementKind::InteriorWall, "Perete Interior", "Perete interior", OtherSide::Neighbour},
    {ElementKind::ExteriorWindow, "Fereastra Exterioara", "Fereastra exterioara", OtherSide::Exterior},
    {ElementKind::InteriorWindow, "Fereastra Interioara", "Fereastra interioara", OtherSide::Neighbour},
    {ElementKind::ExteriorDoor, "Usa Exterioara", "Usa exterioara", OtherSide::Exterior},
    {ElementKind::InteriorDoor, "Usa Interioara", "Usa interioara", OtherSide::Neighbour},
    {ElementKind::Floor, "Pardoseala", "Pardoseala", OtherSide::Neighbour},
    {ElementKind::Ceiling, "Tavan", "Tavan", OtherSide::Neighbour},
    {ElementKind::Skylight, "Luminator", "Luminator", OtherSide::Neighbour},
    {ElementKind::Pillar, "Stalp", "Stalp", OtherSide::Exterior},
}};

constexpr std::array<ContourBandRow, 7> kBand{{
    {"0,200", "0,781", "0,657", "0,617", "0,578"},
    {"0,250", "0,775", "0,694", "0,645", "0,617"},
    {"0,300", "0,819", "0,729", "0,680", "0,649"},
    {"0,350", "0,854", "0,763", "0,704", "0,667"},
    {"0,375", "0,869", "0,775", "0,719", "0,680"},
    {"0,400", "0,884", "0,793", "0,729", "0,689"},
    {"0,500", "0,961", "0,847", "0,775", "0,729"},
}};
} // namespace

const std::array<ElementKindInfo, 10> &elementKinds() { return kKinds; }

const ElementKindInfo &kindInfo(ElementKind kind) { return kKinds[static_cast<size_t>(kind)]; }

QString storedKindText(ElementKind kind) { return QString::fromLatin1(kindInfo(kind).stored); }

QString presetKindText(ElementKind kind) { return QString::fromLatin1(kindInfo(kind).preset); }

// The first row whose stored text matches wins. A preset text such as "Perete Exterior" is not a
// stored kind, so it gives nullopt.
std::optional<ElementKind> kindFromStored(const QString &text)
{
    for (const auto &k : kKinds)
        if (text == QLatin1String(k.stored))
            return k.kind;
    return std::nullopt;
}

std::optional<ElementKind> kindFromPreset(const QString &text)
{
    for (const auto &k : kKinds)
        if (text == QLatin1String(k.preset))
            return k.kind;
    return std::nullopt;
}

long double elementArea(long double length_m, long double width_m) { return length_m * width_m; }

long double calculationArea(long double area_m2, long double subtracted_m2)
{
    const long double sc = area_m2 - subtracted_m2;
    // Example: S 10 m² with 12 m² subtracted gives Sc 0, not -2, so QT cannot turn negative
    // through Sc.
    return sc < 0 ? 0 : sc;
}

long double temperatureDifference(long double interior_C, long double otherSide_C)
{
    return interior_C - otherSide_C;
}

HeatLossResult heatLossOfElement(const HeatLossInput &in)
{
    HeatLossResult r;
    // Written as !(x > 0) so that a NaN resistance is refused along with zero and negatives.
    if (!(in.resistance_m2K_W > 0)) {
        r.error = QString::fromLatin1(kResistanceNotPositive);
        return r;
    }
    // Example: m 1, Sc 10 m², ΔT 20 K and Ro 0,5 give 400 W.
    long double qt = ((in.masivity * in.area_m2) * in.deltaT_K) / in.resistance_m2K_W;
    // A band of length 0 counts as no band, so its resistance is not checked in that case either.
    if (in.band && in.band->length_m != 0) {
        if (!(in.band->resistance_m2K_W > 0)) {
            r.error = QString::fromLatin1(kBandResistanceNotPositive);
            return r;
        }
        // Example: Ti 20 °C, Lbc 12 m and Rbc 0,781 add 10·12/0,781, about 153,6 W.
        qt += ((in.interior_C - kBandReferenceTemperature_C) * in.band->length_m) / in.band->resistance_m2K_W;
    }
    r.ok = true;
    r.heatLoss_W = qt;
    return r;
}

const std::array<ContourBandRow, 7> &contourBandTable() { return kBand; }

QString recomputeElementRow(QStringList &fields, long double exterior_C, long double neighbour_C,
                            const std::optional<ContourBand> &band)
{
    using namespace element;
    using text::floatToText;
    using text::parseExtended;
    if (fields.size() < FieldCount)
        return QStringLiteral("Inregistrare incompleta");
    const auto kind = kindFromStored(fields[Denumire]);
    if (!kind)
        return QStringLiteral("Element constructiv necunoscut: ") + fields[Denumire];
    // parseExtended throws ConvertError on unreadable text, and the catch returns the error's
    // message. The fields are written only after every parse and the QT check have succeeded, so a
    // failure at any step leaves the row unchanged.
    try {
        // Each value is read back from the text it is shown in, as the boxes do.
        const QString s = floatToText(elementArea(parseExtended(fields[Lungime]), parseExtended(fields[Latime])));
        const QString sc = floatToText(calculationArea(parseExtended(s), parseExtended(fields[SuprafScaz])));
        const long double ti = parseExtended(fields[TempI]);
        // Example: Ti 20 with an exterior temperature of -15 gives ΔT 35 K for an exterior wall;
        // an interior wall would use neighbour_C instead.
        const long double other = kindInfo(*kind).otherSide == OtherSide::Exterior ? exterior_C : neighbour_C;
        const QString dt = floatToText(temperatureDifference(ti, other));
        HeatLossInput in;
        in.masivity = parseExtended(fields[Masivit]);
        in.area_m2 = parseExtended(sc);
        in.deltaT_K = parseExtended(dt);
        in.resistance_m2K_W = parseExtended(fields[RezistO]);
        in.interior_C = ti;
        // Only a floor gets the band term; any other kind ignores a band that is passed in.
        if (*kind == ElementKind::Floor)
            in.band = band;
        const HeatLossResult r = heatLossOfElement(in);
        if (!r.ok)
            return r.error;
        fields[Suprafata] = s;
        fields[SCalculat] = sc;
        fields[VariatT] = dt;
        fields[Qt] = floatToText(r.heatLoss_W);
    } catch (const ConvertError &e) {
        return e.message();
    }
    return {};
}

} // namespace zp::thermal
