/*
 * Turns the radiator search boxes' texts into search conditions, filters the radiator catalogue
 * rows against them, and builds the texts and the parts-list row of a chosen radiator.
 * searchFromTexts checks every text first and throws on a bad one, so searchRadiators only
 * compares numbers it has parsed. The candidate, description and parts helpers read the same
 * catalogue positions through the radiator enum. installedOutput sums a room's parts rows so that
 * powerQuestion can weigh the total against the need.
 */
#include "heating/radiatorchoice.h"

#include "heating/heatingproject.h"
#include "heating/networktables.h"
#include "platform/table/layouts.h"
#include "platform/text/numbers.h"

#include <cmath>

namespace zp::heating {

namespace {

// The shipped catalogue's layout (data/.../calorifere.db.csv): positions 0 to 8 as
// the choice reads them, then the exponent n of the output curve.
const table::Registration catalogueLayout{
    {QString::fromLatin1(kRadiatorCatalogue),
     table::alphaFields({{"Denumire", 30}, {"Tip", 10}, {"Latime", 10}, {"Inaltime", 10}, {"Puterea", 10},
                         {"Rezistenta", 10}, {"Racord", 10}, {"Pret", 15}, {"Cod", 20}, {"Exponent", 10}})}};

// Blank text means no limit and gives nullopt. Any other text must parse as a whole number, or the
// search is refused with a message that names the box: "12.5" for the height throws rather than
// being rounded.
std::optional<long long> wholeMillimetres(const QString &text, const char *what)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    long long v = 0;
    if (!text::tryParseInt(t, v))
        throw HeatingError(QStringLiteral("%1 trebuie sa fie un numar intreg de milimetri, nu '%2'.")
                               .arg(QString::fromLatin1(what), t));
    return v;
}

// Trims before parsing, so " 600 " reads as 600. A failed parse returns false and leaves it to the
// caller to skip the row.
bool wholeNumber(const QString &text, long long &v)
{
    return text::tryParseInt(text.trimmed(), v);
}

} // namespace

RadiatorSearch searchFromTexts(const QString &need_W, const QString &maxHeight_mm, const QString &maxWidth_mm,
                               bool severalRadiators)
{
    RadiatorSearch s;
    // The need is read as a real number and then rounded half away from zero: "1499.5" becomes
    // 1500, so a 1500 W radiator passes the output test.
    double need = 0;
    if (!text::tryParseFloat(need_W.trimmed(), need))
        throw HeatingError(QStringLiteral("Necesarul de caldura '%1' nu este un numar.").arg(need_W.trimmed()));
    s.need_W = std::llround(need);
    s.severalRadiators = severalRadiators;
    s.maxHeight_mm = wholeMillimetres(maxHeight_mm, "Inaltimea maxima");
    s.maxWidth_mm = wholeMillimetres(maxWidth_mm, "Latimea maxima");
    return s;
}

QList<int> searchRadiators(const table::TableFile &catalogue, const RadiatorSearch &search)
{
    QList<int> rows;
    // A catalogue with fewer positions than the choice reads gives no rows at all, rather than
    // reading past its last field.
    if (catalogue.fieldCount() < radiator::FieldCount)
        return rows;
    const int n = catalogue.rowCount();
    for (int r = 0; r < n; ++r) {
        long long output = 0, width = 0, height = 0;
        // With several radiators the room's need is shared, so no single row has to cover it.
        // Otherwise a row is dropped when its output is not a whole number or is below need_W.
        if (!search.severalRadiators) {
            if (!wholeNumber(catalogue.value(r, radiator::Puterea), output) || output < search.need_W)
                continue;
        }
        // The limits are inclusive: with a largest height of 600, a 600 mm radiator passes and a
        // 601 mm one does not.
        if (search.maxHeight_mm &&
            (!wholeNumber(catalogue.value(r, radiator::Inaltime), height) || height > *search.maxHeight_mm))
            continue;
        if (search.maxWidth_mm &&
            (!wholeNumber(catalogue.value(r, radiator::Latime), width) || width > *search.maxWidth_mm))
            continue;
        rows.append(r);
    }
    return rows;
}

QStringList candidateLine(const table::TableFile &catalogue, int row)
{
    return {catalogue.value(row, radiator::Tip), catalogue.value(row, radiator::Denumire),
            catalogue.value(row, radiator::Latime) + QStringLiteral(" x ") + catalogue.value(row, radiator::Inaltime),
            catalogue.value(row, radiator::Puterea)};
}

PowerQuestion powerQuestion(double installed_W, double need_W)
{
    // The margins are uneven. With a need of 1000 W: 1150 W asks nothing, 1201 W asks TooMuch, 949
    // W asks TooLittle, and exactly 950 W asks nothing.
    if (installed_W > need_W + 200)
        return PowerQuestion::TooMuch;
    if (installed_W < need_W - 50)
        return PowerQuestion::TooLittle;
    return PowerQuestion::None;
}

QString radiatorDescription(const table::TableFile &catalogue, int row)
{
    return catalogue.value(row, radiator::Tip) + QLatin1Char(' ') + catalogue.value(row, radiator::Denumire) +
           QStringLiteral(" de ") + catalogue.value(row, radiator::Puterea) + QStringLiteral(" W");
}

QStringList radiatorPartsRow(const table::TableFile &catalogue, int row, const QString &column, const QString &room)
{
    QStringList v;
    // Every field starts empty, so a field not set below is stored blank and the row always has
    // exactly part::FieldCount cells.
    for (int k = 0; k < part::FieldCount; ++k)
        v.append(QString());
    v[part::Echipament] = radiatorDescription(catalogue, row);
    v[part::TipTeava] = catalogue.value(row, radiator::Racord);
    long long width_mm = 0;
    // The catalogue width in mm becomes a length in metres, so 800 becomes 0.8. A width that is
    // not a whole number leaves the length empty.
    if (wholeNumber(catalogue.value(row, radiator::Latime), width_mm))
        v[part::LungimeaTevii] = text::floatToText(static_cast<long double>(width_mm) / 1000.0L); // m
    v[part::RezistentaHidraulica] = catalogue.value(row, radiator::Rezistenta);
    v[part::PutereCalorifer] = catalogue.value(row, radiator::Puterea);
    v[part::NumarDeEchipamente] = QStringLiteral("1");
    v[part::PretUnitar] = catalogue.value(row, radiator::Pret);
    v[part::Tronson] = column;
    v[part::Camera] = room;
    v[part::Cod] = catalogue.value(row, radiator::Cod);
    return v;
}

double installedOutput(const table::TableFile &parts, const QList<int> &roomRows)
{
    double sum_W = 0;
    for (int r : roomRows) {
        double p = 0;
        // Each cell is trimmed before parsing, so padded figures still count.
        if (text::tryParseFloat(parts.value(r, part::PutereCalorifer).trimmed(), p))
            sum_W += p;
    }
    return sum_W;
}

} // namespace zp::heating
