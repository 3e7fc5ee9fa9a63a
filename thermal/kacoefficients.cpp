/*
 * Keeps the list of apartments with their heat need, volume and KA coefficient. apartmentNeed
 * takes an apartment's need and volume from the per-room table sums in its folder. addApartment
 * appends those figures as a new row and saves the list. Once the apartments are in, computeKa
 * fills each row's KA from the reference need and volume, which largestNeed can supply. Conversion
 * failures come out as KaError messages naming the apartment.
 */
#include "thermal/kacoefficients.h"

#include "platform/table/layouts.h"
#include "platform/text/numbers.h"
#include "thermal/quicksizing.h"
#include "thermal/totalstables.h"

namespace zp::thermal {

using table::TableFile;

const table::Fields &coefficientFields()
{
    static const table::Fields fields =
        table::alphaFields({{"Apartament", 250}, {"Necesar", 20}, {"Volum", 20}, {"KA", 20}});
    return fields;
}

namespace {
const table::Registration coefficientLayout{{QString::fromLatin1(kCoefficientTable), coefficientFields()}};

// Turns a ConvertError into a KaError that names the apartment, so the caller sees which apartment
// held the bad field.
long double sumOf(const TableFile &t, int field, const QString &apartment)
{
    try {
        return sumOfField(t, field);
    } catch (const ConvertError &e) {
        throw KaError(QStringLiteral("Apartamentul %1: %2").arg(apartment, e.message()));
    }
}
} // namespace

ApartmentNeed apartmentNeed(const QString &folder, const QString &apartment)
{
    ApartmentNeed n;
    // The quick-rooms table wins when it exists. The additions table is read only when the
    // quick-rooms table is absent, and an error is raised only when both are missing.
    if (TableFile::exists(folder, QString::fromLatin1(kQuickRoomsTable))) {
        const auto t = TableFile::open(folder, QString::fromLatin1(kQuickRoomsTable));
        n.need_W = sumOf(*t, QrHeat, apartment);
        n.volume_m3 = sumOf(*t, QrVolume, apartment);
        return n;
    }
    if (!TableFile::exists(folder, QString::fromLatin1(kAdditionsTable)))
        throw KaError(QStringLiteral("Apartamentul %1 nu are calculate necesarurile camerelor (tbadaosuri.dbf "
                                     "sau daterapide.dbf lipseste)")
                          .arg(apartment));
    const auto t = TableFile::open(folder, QString::fromLatin1(kAdditionsTable));
    n.need_W = sumOf(*t, AddTotal, apartment);
    n.volume_m3 = sumOf(*t, AddVolume, apartment);
    return n;
}

long double addApartment(TableFile &list, const QString &apartment, const ApartmentNeed &need)
{
    // Duplicates are found by exact equality of the apartment name. A zero need is refused because
    // kaText divides by the need.
    if (!list.rowsWhereEqual({{list.fieldName(KaApartment), apartment}}).isEmpty())
        throw KaError(QStringLiteral("Apartamentul %1 este deja in lista").arg(apartment));
    if (need.need_W == 0)
        throw KaError(QStringLiteral("Apartamentul %1 are necesarul de caldura 0").arg(apartment));
    // The KA column stays empty until computeKa runs, and the list is written to disk at once.
    list.appendRow({apartment, text::formatFixed(need.need_W, 2), text::floatToText(need.volume_m3), QString()});
    list.save();
    return need.need_W;
}

long double largestNeed(const TableFile &list)
{
    long double largest = 0;
    for (int r = 0; r < list.rowCount(); ++r) {
        long double q = 0;
        // Rows whose need does not parse are ignored, and an empty list gives 0.
        if (text::tryParseExtended(list.value(r, KaNeed), q))
            largest = std::max(largest, q);
    }
    return largest;
}

std::optional<QString> kaText(const QString &need, const QString &volume, long double qRef, long double vRef)
{
    long double q = 0, v = 0;
    if (!text::tryParseExtended(need, q) || q == 0 || !text::tryParseExtended(volume, v))
        return std::nullopt;
    // For example v = 150, vRef = 200, qRef = 10000 and q = 8000 give 0,75 x 1,25 = 0,9375,
    // printed with three decimals. With v = 200 the product is 1,25, which is capped and printed
    // as "1".
    const long double ka = (v / vRef) * (qRef / q);
    if (ka > 1)
        return QStringLiteral("1");
    return text::floatToStrF(ka, text::FloatFormat::Fixed, 6, 3);
}

QStringList computeKa(TableFile &list, long double qRef, long double vRef)
{
    QStringList skipped;
    for (int r = 0; r < list.rowCount(); ++r) {
        const auto ka = kaText(list.value(r, KaNeed), list.value(r, KaVolume), qRef, vRef);
        // A row that fails to parse or has zero need gets its KA cleared, and its apartment name
        // is returned in the skipped list.
        list.setValue(r, KaValue, ka.value_or(QString()));
        if (!ka)
            skipped << list.value(r, KaApartment);
    }
    list.save();
    return skipped;
}

} // namespace zp::thermal
