/*
 * Works out a hall's heat need by hot air and by infrared heating from one HallInput. hallHeatNeed
 * derives each method's mean hall temperature, and method() then runs the shared chain:
 * temperature difference, volume, net areas, losses, ventilation, total and degree days. Every
 * figure passes through shown(), so each step uses the value the page displays.
 */
#include "radiant_floor/hallheat.h"

#include "platform/text/numbers.h"

namespace zp::radiant {

// Rounds by writing the value as text and parsing it back, so the figure kept equals the one
// displayed.
double shown(double value) { return double(text::parseExtended(text::floatToText(value))); }

HallAreas hallAreas(double length_m, double width_m, double height_m)
{
    const double plan = shown(length_m * width_m);
    // Floor and roof share the plan area: L 30, W 20, H 6 gives 600 m² each and walls of 2 × 50 ×
    // 6 = 600 m².
    return {plan, plan, shown(2 * (length_m + width_m) * height_m)};
}

std::optional<QString> hallInputProblem(const HallInput &in)
{
    // The negated test also refuses a NaN height. The checks run in order, and only the first
    // problem is returned.
    if (!(in.height_m > 0))
        return QStringLiteral("Inaltime maxima: inaltimea halei trebuie sa fie mai mare decat 0");
    if (in.windowArea_m2 + in.doorArea_m2 > in.wallArea_m2)
        return QStringLiteral("Ferestrele si usile au impreuna o suprafata mai mare decat peretele exterior (%1 m2)")
            .arg(text::floatToText(in.wallArea_m2));
    if (in.roofWindowArea_m2 > in.roofArea_m2)
        return QStringLiteral("Ferestrele de acoperis au o suprafata mai mare decat acoperisul (%1 m2)")
            .arg(text::floatToText(in.roofArea_m2));
    return std::nullopt;
}

namespace {

// One page's chain from its mean hall temperature on.
HallMethod method(const HallInput &in, double meanHall_C, double heightAddition_K)
{
    HallMethod m;
    m.meanHall_C = shown(meanHall_C);
    // The exterior temperature is held without its minus sign, so adding it gives the difference:
    // a hall at 20 °C against 15 gives 35 K.
    m.deltaT_K = shown(in.exterior_C + meanHall_C);
    m.heightAddition_K = shown(heightAddition_K);
    m.volume_m3 = shown(in.height_m * (in.width_m * in.length_m));
    // The openings are taken out of the walls and the roof that hold them.
    m.area_m2[Roof] = shown(in.roofArea_m2 - in.roofWindowArea_m2);
    m.area_m2[Wall] = shown(in.wallArea_m2 - in.windowArea_m2 - in.doorArea_m2);
    m.area_m2[Windows] = shown(in.windowArea_m2);
    m.area_m2[Doors] = shown(in.doorArea_m2);
    m.area_m2[RoofWindows] = shown(in.roofWindowArea_m2);
    m.area_m2[Floor] = shown(in.floorArea_m2);
    const double u[HallElementCount] = {in.uRoof, in.uWall, in.uWindow, in.uDoor, in.uRoofWindow, in.uFloor};
    // Covers roof to roof windows only, because the floor's loss is taken against the ground on
    // the next line.
    for (int e = Roof; e < Floor; ++e)
        m.loss_W[e] = shown(u[e] * (m.deltaT_K * m.area_m2[e]));
    // The floor: the mean hall temperature against a ground at +5 °C.
    m.loss_W[Floor] = shown(in.uFloor * (((m.deltaT_K - in.exterior_C) - 5) * m.area_m2[Floor]));
    double sum = 0;
    for (double l : m.loss_W)
        sum += l;
    m.sumQT_W = shown(sum);
    m.ventilation_kW = shown(in.airChanges_h * (m.deltaT_K * (m.volume_m3 * 0.34)) / 1000);
    m.total_kW = shown(m.sumQT_W / 1000 + m.ventilation_kW);
    m.degreeDays = shown(((m.deltaT_K - in.exterior_C) - in.meanOutdoor_C) * in.heatingDays);
    return m;
}

} // namespace

HallResult hallHeatNeed(const HallInput &in)
{
    const double h = in.height_m;
    const double ti = in.interior_C;
    HallResult r;
    // Hot air: s = (3 ti + ti (H − 2) 1,1 − 6) / H.
    const double s = shown((ti * 3 + ti * (h - 2) * 1.1 - 6) / h);
    r.hotAir = method(in, s, s - ti);
    // Infrared: from tr = ti − r, sIR = (3 tr + tr (H − 2) 1,05 + 3) / H.
    const double tr = ti - in.returnDrop_K;
    const double sIR = shown((tr * 3 + tr * (h - 2) * 1.05 + 3) / h);
    r.infrared = method(in, sIR, in.returnDrop_K + (sIR - ti));
    return r;
}

} // namespace zp::radiant
