#pragma once
// Cooling loads of a room: the heat given off inside (people, motors, lamps,
// outdoor air, process vapour, hot and molten material, combustion products,
// hot surfaces), the summer outdoor design values (hourly course, altitude and
// atmosphere, solar intensity, equivalent temperatures) and the heat through
// walls, floors and windows. Plain functions, no widgets; every result in W
// unless its comment says otherwise.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zp::cooling {

// The form's number format: fixed, two decimals, at most seven significant digits.
QString fixedTwo(long double value);

// ---- people

QStringList activities(); // "Repaus", "Lucru usor", "Lucru fizic", "Lucru fizic greu"

struct PersonHeat {
    double latent_W;   // ql
    double total_W;    // qt
};
// Heat of one person at interior temperature t (°C); nullopt outside 10 ≤ t < 37
// or for an unknown activity.
std::optional<PersonHeat> personHeat(const QString &activity, double t_C);

// ---- motors and lamps

QStringList motorPlacements();
// Heat of `count` motors of `power_kW` with efficiency `efficiency` (fraction);
// nullopt for an unknown placement.
std::optional<double> motorHeat(const QString &placement, double count, double power_kW, double efficiency);

struct LampRow {
    double lampsTotal;
    double power_W;
    double lampsLit;
};
// 0,93 × Σ power × lamps lit.
double lampHeat(const std::vector<LampRow> &rows);

// ---- the other internal gains

double outdoorAirHeat(double flow_m3_h, double density_kg_m3, double outdoor_C, double indoor_C);
double vapourHeat(double flow_kg_h, double dryBulb_C);
// Throws std::domain_error for a cooling duration of 0 h or less.
double hotMaterialHeat(double mass_kg, double specificHeat_kJ_kgK, double initial_C, double final_C,
                       double duration_h);
double moltenMaterialHeat(double mass_kg, double specificHeat_kJ_kgK, double liquid_C, double solidification_C,
                          double latent_kJ_kg);
double combustionHeat(double fuel_kg_h, double calorific_kJ_kg);
double hotSurfaceHeat(double surface_C, double area_m2, double indoor_C);

// ---- outdoor design values

QStringList buildingTypes();
// The degree of assurance ("98", "95", "90", "80") of a building type; empty when unknown.
QString degreeOfBuildingType(const QString &type);
// The catalogue column (1 to 5) of a degree ("100" … "80"); nullopt for any other text.
std::optional<int> columnOfDegree(const QString &degree);
// The hourly coefficient c(h), h 1 to 24.
double hourlyCoefficient(int hour);
// "1" … "1,14" by altitude in m.
QString altitudeFactor(double altitude_m);
QStringList atmospheres();
// "1" … "0,67"; empty for an unknown atmosphere.
QString clearnessFactor(const QString &atmosphere);
// Maximum solar intensity, W/m²: clearness × altitude factor × 734 + 147.
double solarIntensity(double clearness, double altitude);
// Monthly mean temperature above 500 m: 18 + (A − 500) / 150.
double highMonthlyTemperature(double altitude_m);
// Added to the monthly temperature above 500 m by degree (5, 4, 3, 2); nullopt for "100" and others.
std::optional<double> highAltitudeAddition(const QString &degree);
double equivalentTemperature(double effective_C, double solar_W_m2);      // ts
double meanEquivalentTemperature(double daily_C, double solar_W_m2);      // tsm

// ---- walls, floors and windows

// αs of an element type: "Perete exterior" 8, "Planseu" 5,8; nullopt otherwise.
std::optional<QString> surfaceCoefficientOf(const QString &type);
// Q = S × [k × (tsm − ti) + n × αs × (ts − tsm)].
double elementHeat(double area_m2, double k_W_m2K, double tsm_C, double ti_C, double n, double alpha_W_m2K,
                   double ts_C);
// m of a window by orientation and area; empty for an unknown orientation.
QString windowCoefficientM(const QString &orientation, double area_m2);
QStringList orientations();
double windowTransmission(double effective_C, double indoor_C, double area_m2, double resistance_m2K_W); // QT
double windowSolar(double c1, double c2, double c3, double m, double area_m2, double solar_W_m2);         // QI

// ---- final sum

double btuPerHour(double watts);

} // namespace zp::cooling
