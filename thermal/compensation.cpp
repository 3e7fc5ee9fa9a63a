/*
 * Reads a room's construction-element rows into the sums the additions form needs, and supplies
 * the Cm factor, the compensation curve, the mean resistance Rm and the floor-heating
 * compensation. The functions are independent; meanResistance throws InputError for a room with no
 * transmission loss.
 */
#include "thermal/compensation.h"

#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"

namespace zp::thermal {

RoomElementSums sumRoomElements(const QString &room, const QList<ElementRow> &rows)
{
    using text::parseFloat;
    RoomElementSums s;
    // Starting at 0 with the >= test below lets even a wall of zero area set the orientation and
    // height.
    double largestWall_m2 = 0;
    for (const ElementRow &r : rows) {
        if (!zp::table::sameAsStored(r.room, room))
            continue;
        s.lines << r.kind + QLatin1Char(' ') + r.type;
        const double area = parseFloat(r.calcArea);
        if (r.kind == QLatin1String("Perete exterior")) {
            s.exteriorWallCount += 1;
            // Among equal areas the later wall wins.
            if (area >= largestWall_m2) {
                largestWall_m2 = area;
                s.mainWallOrientation = r.orientation;
                // The wall's width column is taken as the room's wall height.
                s.wallHeight_m = parseFloat(r.width);
            }
        }
        if (r.kind == QLatin1String("Fereastra exterioara") || r.kind == QLatin1String("Usa exterioara"))
            s.exteriorOpeningArea_m2 += area;
        // Assigned, not added: with several floor rows the last one's area remains.
        if (r.kind == QLatin1String("Pardoseala"))
            s.floorArea_m2 = area;
        if (r.kind == QLatin1String("Fereastra interioara") || r.kind == QLatin1String("Usa interioara"))
            s.interiorOpeningArea_m2 += area;
        // An exterior door counts both here and in the exterior opening area.
        if (r.kind == QLatin1String("Usa exterioara"))
            s.exteriorDoorArea_m2 += area;
        s.totalArea_m2 += area;
        s.transmissionLoss_W += parseFloat(r.loss);
        s.maxTempDifference_K = qMax(s.maxTempDifference_K, parseFloat(r.tempDiff));
    }
    return s;
}

double cmForBuildingType(const QString &buildingType)
{
    // Exact match only; any other text, empty included, gets 0.94.
    return buildingType == QLatin1String(kDwellingBuildings) ? 1.0 : 0.94;
}

std::optional<long double> compensationFromCurve(long double rm)
{
    if (rm <= 0)
        return std::nullopt;
    struct Piece {
        long double upTo, base, slope;
    };
    static const Piece pieces[] = {
        {0.8L, 30.5L, 22.5L}, {1.0L, 18.5L, 7.5L}, {1.4L, 16.0L, 5.0L}, {2.0L, 12.5L, 2.5L},
        {3.0L, 9.9L, 1.2L},   {4.0L, 7.8L, 0.5L},  {5.0L, 7.0L, 0.3L},  {6.0L, 6.5L, 0.2L},
        {8.0L, 6.2L, 0.15L},
    };
    for (const Piece &p : pieces)
        if (rm <= p.upTo)
            return p.base - p.slope * rm;
    // Example: Rm = 1.2 falls in the third piece, 16.0 - 5.0 x 1.2 = 10.0; Rm = 10 gives 5.8 - 1.0
    // = 4.8.
    return 5.8L - 0.1L * rm; // beyond 8 m2K/W
}

long double meanResistance(long double area_m2, long double tempDiff_K, long double loss_W,
                           long double cm, const QString &room)
{
    if (loss_W == 0)
        throw InputError(QStringLiteral("Pierderile de caldura prin transmisie ale incaperii %1 sunt 0: "
                                        "rezistenta totala medie Rm nu se poate calcula. "
                                        "Verificati elementele constructive ale incaperii.")
                             .arg(room));
    // Example: Cm 1, 50 m2, 30 K and 1000 W give Rm = 1.5.
    return cm * area_m2 * tempDiff_K / loss_W;
}

std::optional<QString> floorHeatingCompensation(double exteriorWallCount)
{
    if (exteriorWallCount >= 3)
        return QStringLiteral("4");
    // The count is a double: 2.5 walls give "2", and below 1 nothing is proposed.
    if (exteriorWallCount >= 2)
        return QStringLiteral("2");
    if (exteriorWallCount >= 1)
        return QStringLiteral("0");
    return std::nullopt;
}

} // namespace zp::thermal
