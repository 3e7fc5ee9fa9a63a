/*
 * Computes a room's heat additions and the row written to tbadaosuri.dbf, plus the lookups that
 * fill the form: joints per orientation, the proposed orientation addition, the height factor
 * grid, the infiltration coefficient table and air changes. computeAdditions turns numeric inputs
 * into Qu, Qi1, Qi2, QT' and the total; additionsRowValues checks the form's texts and formats the
 * stored row. Each function reads only its arguments and constant tables, so no call order is
 * needed.
 */
#include "thermal/additions.h"

#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"

namespace zp::thermal {

using text::parseExtended;

int orientationIndex(const QString &orientation)
{
    // Exact, case-sensitive match, so the index is also the slot in the arrays of
    // OrientationJoints.
    for (int k = 0; k < int(kOrientations.size()); ++k)
        if (orientation == QLatin1String(kOrientations[k]))
            return k;
    return -1;
}

OrientationJoints orientationJoints(const QString &room, const QList<ElementRow> &rows)
{
    OrientationJoints j;
    for (const ElementRow &r : rows) {
        // Only rows of this room, as table::sameAsStored matches them, and only exterior windows
        // and doors count.
        if (!zp::table::sameAsStored(r.room, room))
            continue;
        if (r.kind != QLatin1String("Fereastra exterioara") && r.kind != QLatin1String("Usa exterioara"))
            continue;
        const int k = orientationIndex(r.orientation);
        if (k < 0) {
            // An element without one of the eight orientations is only named, as its kind plus its
            // type when it has one, and its joints are left out.
            j.unoriented << (r.type.isEmpty() ? r.kind : r.kind + QLatin1Char(' ') + r.type);
            continue;
        }
        // Example: a 1.2 by 1.5 window with no extra joint adds 2.4 + 3.0 = 5.4 m. A text without
        // a number throws before present is set.
        j.total_m[k] += 2 * parseExtended(r.length) + 2 * parseExtended(r.width) + parseExtended(r.extraJoint);
        j.present[k] = true;
    }
    return j;
}

QString unorientedWarning(const QStringList &unoriented)
{
    if (unoriented.isEmpty())
        return {};
    return QStringLiteral("Urmatoarele elemente nu au una din cele opt orientari si nu intra in suma "
                          "rosturilor: %1. Alegeti orientarea lor in fereastra incaperii.")
        .arg(unoriented.join(QStringLiteral(", ")));
}

std::optional<QString> orientationAdditionFor(const QString &o)
{
    if (o == QLatin1String("Nord") || o == QLatin1String("Nord-est") || o == QLatin1String("Nord-vest"))
        return QStringLiteral("5");
    if (o == QLatin1String("Sud-est") || o == QLatin1String("Sud") || o == QLatin1String("Sud-vest"))
        return QStringLiteral("-5");
    if (o == QLatin1String("Est") || o == QLatin1String("Vest"))
        return QStringLiteral("0");
    // Any other text, an empty one included, proposes nothing.
    return std::nullopt;
}

QString heightFactorCell(int col, int row)
{
    static const char *const grid[kHeightGridRows][kHeightGridColumns] = {
        {"Etaj", "P", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"},
        {"12", "1,18", "1,14", "1,12", "1,09", "1,07", "1,04", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
        {"15", "1,23", "1,20", "1,17", "1,15", "1,13", "1,11", "1,08", "1,06", "1,04", "1,01", "1", "1", "1",
         "1", "1"},
        {"18", "1,26", "1,23", "1,20", "1,17", "1,15", "1,13", "1,12", "1,11", "1,09", "1,06", "1,03", "1,01",
         "1", "1", "1"},
        {"20", "1,29", "1,26", "1,23", "1,20", "1,18", "1,16", "1,15", "1,13", "1,11", "1,09", "1,06", "1,03",
         "1", "1", "1"},
        {"25", "1,34", "1,31", "1,28", "1,26", "1,23", "1,21", "1,20", "1,18", "1,16", "1,15", "1,13", "1,11",
         "1,08", "1,05", "1"},
    };
    // Row 0 holds the column headings and column 0 the row headings, so cell (0,0) is "Etaj" and
    // (1,1) is "1,18"; a cell outside the grid gives an empty text.
    if (col < 0 || col >= kHeightGridColumns || row < 0 || row >= kHeightGridRows)
        return {};
    return QString::fromLatin1(grid[row][col]);
}

namespace {

// One construction of the coefficient table: material, the two pairs
// (tight, permeable buildings), each (ratio up to the threshold, beyond it).
struct Coefficients {
    const char *construction;
    bool metal;
    long double tight[2];
    long double permeable[2];
};

// Wood rows come first, then metal; "Cuplate" appears once for each material, so a lookup must
// match the metal flag as well as the name.
const Coefficients kCoefficients[] = {
    {"Simple cu deschidere interioara", false, {0.1570L, 0.1221L}, {0.2222L, 0.1728L}},
    {"Simple cu deschidere interioara accesorii si garnituri", false, {0.0785L, 0.0610L}, {0.1111L, 0.0864L}},
    {"Simple cu deschidere interioara geam termoizolant", false, {0.1177L, 0.0916L}, {0.1667L, 0.1296L}},
    {"Simple cu deschidere exterioara", false, {0.0980L, 0.0763L}, {0.1389L, 0.1080L}},
    {"Cuplate", false, {0.0980L, 0.0763L}, {0.1389L, 0.1080L}},
    {"Cuplate cu geam fix simplu", false, {0.0157L, 0.0122L}, {0.0222L, 0.0173L}},
    {"Cuplate cu accesorii si garnituri", false, {0.0667L, 0.0520L}, {0.0944L, 0.0734L}},
    {"Cuplate cu geam termoizolant fix", false, {0.0079L, 0.0061L}, {0.0111L, 0.0086L}},
    {"Cuplate cu 3 sau 4 randuri de geam cu accesorii", false, {0.0589L, 0.0458L}, {0.0833L, 0.0648L}},
    {"Duble", false, {0.0780L, 0.0610L}, {0.1111L, 0.0864L}},
    {"Duble cu accesorii si garnituri", false, {0.0589L, 0.0458L}, {0.0833L, 0.0648L}},
    {"Duble cu 3 sau 4 randuri de geam cu acc. & garnit.", false, {0.0393L, 0.0305L}, {0.0555L, 0.0432L}},
    {"Simple", true, {0.0785L, 0.0610L}, {0.1111L, 0.0864L}},
    {"Cuplate", true, {0.0667L, 0.0520L}, {0.0944L, 0.0734L}},
    {"Duble sau simple cu etansare speciala", true, {0.0667L, 0.0520L}, {0.0833L, 0.0648L}},
    {"Fixe", true, {0.0079L, 0.0061L}, {0.0111L, 0.0086L}},
};

} // namespace

QStringList constructionKinds()
{
    QStringList kinds;
    // Yields all sixteen names in table order, the repeated "Cuplate" included.
    for (const Coefficients &c : kCoefficients)
        kinds << QString::fromLatin1(c.construction);
    return kinds;
}

std::optional<long double> infiltrationCoefficient(const QString &material, const QString &permeability,
                                                   const QString &construction, long double ratio)
{
    bool metal = false;
    // Material and permeability must equal the constants exactly; any other text returns nothing
    // before the table is searched.
    if (material == QLatin1String(kMetal))
        metal = true;
    else if (material != QLatin1String(kWood))
        return std::nullopt;
    const bool tight = permeability == QLatin1String(kTight);
    if (!tight && permeability != QLatin1String(kPermeable))
        return std::nullopt;
    // A ratio equal to the threshold still takes the first value of the pair. Example: wood,
    // tight, "Cuplate": ratio 3 gives 0.0980, ratio 3.5 gives 0.0763.
    const long double threshold = metal ? 6 : 3;
    for (const Coefficients &c : kCoefficients) {
        if (c.metal != metal || construction != QLatin1String(c.construction))
            continue;
        const long double *pair = tight ? c.tight : c.permeable;
        return ratio <= threshold ? pair[0] : pair[1];
    }
    return std::nullopt;
}

QString coefficientText(long double i)
{
    return text::formatFixed(i, 4);
}

QStringList airChangeBuildingTypes()
{
    return {QStringLiteral("Cladiri de locuit - Camere de locuit"), QStringLiteral("Cladiri de locuit - bucatarii"),
            QStringLiteral("Cladiri de locuit - Baie"), QStringLiteral("Scoli, Gradinite, Crese, Spitale")};
}

std::optional<QString> airChangesFor(const QString &buildingType)
{
    const QStringList types = airChangeBuildingTypes();
    // values follows the first three entries of airChangeBuildingTypes in order; the fourth type
    // (index 3) and unknown types (-1) give nothing.
    static const char *const values[] = {"0,22", "0,33", "0,28"};
    const int k = int(types.indexOf(buildingType));
    if (k < 0 || k > 2)
        return std::nullopt;
    return QString::fromLatin1(values[k]);
}

long double airChangesForPersons(long double persons)
{
    // Example: 50 persons give 0.35 air changes per hour.
    return persons * 7 / 1000;
}

AdditionsResult computeAdditions(const AdditionsInput &in)
{
    AdditionsResult r;
    // Example: Ac = 10 % gives a factor of 1.1.
    const long double addAc = 1 + in.compensation_pct / 100;
    r.doorOpenings_W = 0.36L * in.exteriorDoorArea_m2 * in.doorOpenings_per_h * in.tempDifference_K * in.cm;
    // Qu is added inside both Qi1 and Qi2 before the compensation factor, so the door openings
    // weigh on whichever of them becomes Qimax.
    r.airChanges_W = (0.219L * in.airChanges_per_h * in.cm * in.volume_m3 * in.airDensity_kg_m3 *
                          in.tempDifference_K +
                      r.doorOpenings_W) *
                     addAc;
    r.infiltration_W = (in.jointLength_m * in.coefficient * in.heightFactor * in.cm * in.windTerm *
                            in.tempDifference_K +
                        r.doorOpenings_W) *
                       addAc;
    // Example: QT = 1000 W with A0 = 5 gives QT' = 1050 W.
    r.transmission_W = in.transmissionLoss_W + in.orientationAddition_pct * in.transmissionLoss_W / 100;
    r.infiltrationMax_W = qMax(r.airChanges_W, r.infiltration_W);
    // The total adds QT' as the form shows it, rounded to one decimal.
    r.total_W = parseExtended(additionsText(r.transmission_W)) + r.infiltrationMax_W;
    return r;
}

QString additionsText(long double value_W)
{
    // computeAdditions reads this text back to build the total, so a change of format changes the
    // totals too.
    return text::floatToStrF(value_W, text::FloatFormat::Fixed, 10, 1);
}

QString twoDecimals(long double value)
{
    return text::formatFixed(value, 2);
}

void requireRoomVolume(const QString &room, long double volume_m3)
{
    // Only an exact 0 throws; the room name goes into the message.
    if (volume_m3 == 0)
        throw InputError(QStringLiteral("Volumul incaperii %1 este 0: necesarul specific W/mc nu se poate "
                                        "calcula. Introduceti volumul incaperii.")
                             .arg(room));
}

QStringList additionsRowValues(const AdditionsTexts &t)
{
    if (t.room.trimmed().isEmpty())
        throw InputError(QStringLiteral("Nu este aleasa nicio incapere: salvarea nu se poate face."));
    // Inputs stored as shown must still hold numbers.
    for (const QString *box : {&t.jointLength, &t.orientationAddition, &t.coefficient, &t.heightFactor,
                               &t.airChanges, &t.airDensity})
        parseExtended(*box);
    // The volume is parsed here but checked only after the six results, so a result without a
    // number throws ConvertError before a zero volume throws InputError.
    const long double volume = parseExtended(t.volume);
    QStringList results;
    // Results are reformatted to two decimals, while the eight inputs go into the row exactly as
    // typed.
    for (const QString *box : {&t.qu, &t.qi1, &t.qi2, &t.qimax, &t.qt, &t.qtotal})
        results << twoDecimals(parseExtended(*box));
    requireRoomVolume(t.room, volume);
    // Example: QTOTAL 1804.9 over 50 m3 gives 36.098, stored as "36,10".
    const QString wmc = twoDecimals(parseExtended(t.qtotal) / volume);
    // Eight input texts, six results, W/mc and the column make the row's 16 fields, in this order.
    return QStringList{t.room,         t.jointLength, t.orientationAddition, t.coefficient, t.heightFactor,
                       t.airChanges,   t.airDensity,  t.volume}
           + results + QStringList{wmc, t.column};
}

} // namespace zp::thermal
