#pragma once
// Heat need of a hall heated by blown-in hot air or by infrared radiant
// heaters (DIN 4701 / STAS 1907 way): mean hall temperature from the interior
// temperature and the height, transmission losses of roof, walls, windows,
// doors, roof windows and floor, the ventilation need and the total need.
// Plain calculations, no widgets; the hall form shows their results.

#include <QString>

#include <array>
#include <optional>

namespace zp::radiant {

// What the first page of the hall form gives.
struct HallInput {
    double interior_C = 0;     // ti, °C
    double exterior_C = 0;     // te, the outdoor design temperature without its minus sign, °C
    double airChanges_h = 0;   // n, 1/h
    double meanOutdoor_C = 0;  // tam, °C
    double heatingDays = 0;    // z, days a year
    double returnDrop_K = 4.62; // r, the infrared method's lowering of the interior temperature, K
    // U-values, W/m²K
    double uRoof = 0, uWall = 0, uWindow = 0, uDoor = 0, uRoofWindow = 0, uFloor = 0;
    double length_m = 0, width_m = 0, height_m = 0; // L, W, H (the maximum height)
    double floorArea_m2 = 0, roofArea_m2 = 0, wallArea_m2 = 0; // gross areas of the element boxes
    double windowArea_m2 = 0, doorArea_m2 = 0, roofWindowArea_m2 = 0; // sums of the opening blocks
};

// The elements of the transmission loss, in the order the pages list them.
enum HallElement { Roof = 0, Wall, Windows, Doors, RoofWindows, Floor, HallElementCount };

// The results of one method, each as the page shows it (passed through its
// displayed text, as later steps read them back).
struct HallMethod {
    double meanHall_C = 0;          // s (hot air) or sIR (infrared), °C
    double deltaT_K = 0;            // "Diferenta de temperatura"
    double heightAddition_K = 0;    // "Adaos de inaltime"
    double volume_m3 = 0;           // "Volumul halei"
    std::array<double, HallElementCount> area_m2{}; // net areas: walls and roof without their openings
    std::array<double, HallElementCount> loss_W{};
    double sumQT_W = 0;             // "Suma QT"
    double ventilation_kW = 0;      // QL = n × ΔT × V × 0,34 / 1000
    double total_kW = 0;            // QN = ΣQT / 1000 + QL
    double degreeDays = 0;          // "Grad de acoperire zilnica" = (mean hall temperature − tam) × z
};

struct HallResult {
    HallMethod hotAir;
    HallMethod infrared;
};

// The areas the first page derives from L, W and H: floor and roof L × W,
// walls 2 × (L + W) × H.
struct HallAreas {
    double floor_m2 = 0, roof_m2 = 0, wall_m2 = 0;
};
HallAreas hallAreas(double length_m, double width_m, double height_m);

// Why a hall cannot be computed (a height of 0 or less, openings larger than
// the element that holds them), in the form's words; nothing when it can.
std::optional<QString> hallInputProblem(const HallInput &in);

// Both methods at once. The input must have passed hallInputProblem().
HallResult hallHeatNeed(const HallInput &in);

// The value as the page shows it and reads it back: 15 significant digits.
double shown(double value);

} // namespace zp::radiant
