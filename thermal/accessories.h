#pragma once
// Heating accessories of a project: heat for heating and for hot water, the
// heating-pump flow of every riser column, the hot-water pump, the water volume
// of the installation with its expansion vessels, the hot-water boiler and its
// standard size, and the fuel consumptions. No widgets here.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace zp::thermal {

// One room of tbadaosuri.dbf as the pump flows read it.
struct RoomHeat {
    QString column; // Coloana: the riser column serving the room, free text
    QString total;  // QTOTAL, W, decimal comma
};

// Heating-pump flow of one column.
struct ColumnFlow {
    QString column;
    long double flow_m3_h = 0;
};

// Order of column labels: runs of digits compare as numbers ("2" before
// "10", "C2" before "C10"), the rest as text.
bool columnLess(const QString &a, const QString &b);

// Pump flow for a heat load: Q x 3,6 / (4,18 x dT), m3/h (Q in kW, dT in K).
long double pumpFlow_m3_h(long double heat_kW, long double tempDrop_K);

// One flow per distinct column, columns in columnLess order, from the sum of
// QTOTAL of its rooms by the same rule as the single flow, so that the column
// flows add up to the building's flow. Empty when there is no room or some
// room has no column (the building then has one flow). Throws zp::ConvertError
// for a QTOTAL that holds no number.
std::vector<ColumnFlow> columnFlows(const QList<RoomHeat> &rooms, long double tempDrop_K);

// Sum of QTOTAL over the rooms, W.
long double buildingHeat_W(const QList<RoomHeat> &rooms);

// Heat for hot water: dT x (c x flow) x 1,163 / 1000, kW (flow in l/h).
long double hotWaterHeat_kW(long double riseHotWater_K, long double c, long double flow_l_h);

// Water volume of the installation and its expansion vessels, litres.
struct VesselSizes {
    long double water_l = 0;     // Q x 10 / 1,161 + Q x 30 / 1,161
    long double expansion_l = 0; // 4 % of the water volume
    long double open_l = 0;      // open vessel: 1,2 x expansion
    long double closed_l = 0;    // closed vessel: pmin / (pmax - pmin) x 1,1 x expansion
};
VesselSizes expansionVessels(long double heat_kW, long double maxPressure_bar, long double minPressure_bar);

// Hot-water boiler volume: Qacm x 1000 / (c x 0,998 x 45), litres.
long double boilerVolume_l(long double hotWaterHeat_kW, long double c);

// Standard boiler for the power P = Qacm x 0,8 (kW): its size in litres as
// shown and the power of the chosen boiler; nothing above 200 kW.
struct StandardBoiler {
    QString size;
    int power_kW = 0;
};
std::optional<StandardBoiler> standardBoiler(long double power_kW);

// Fuels of the consumption grid: label and heat per unit of fuel H.
struct Fuel {
    const char *label;
    long double heatPerUnit;
};
inline constexpr std::array<Fuel, 8> kFuels = {{{"- Metan", 8.8L},
                                                {"- Propan", 26.0L},
                                                {"- Butan", 34.4L},
                                                {"- Biogaz", 7.0L},
                                                {"Motorina", 10.5L},
                                                {"C.L.U.", 11.86L},
                                                {"- Lemn", 4.25L},
                                                {"- Lignit", 8.33L}}};
struct FuelUse {
    long double annualHeating = 0;  // per year
    long double annualHotWater = 0; // per year
    long double peakHourly = 0;     // per hour at peak load
};
// With eta = boiler x network x radiators.
std::array<FuelUse, 8> fuelConsumption(long double heat_kW, long double hotWaterHeat_kW, long double boilerEff,
                                       long double networkEff, long double radiatorEff);

// What the quick sizing and the hot-water forms hand to the accessories form
// (kept in the program context: zp::core::ctx().part<HotWaterHandover>()).
struct HotWaterHandover {
    double hotWaterFlow = 0;          // value of the draw-point sizing that goes on, l/h
    double hotWaterNeedByPersons = 0; // hourly volume of the by-persons sizing, l/h; 0 when not in use
    double hotWaterPersonCount = 0;   // persons of the by-persons sizing; 0 when not in use
    int hotWaterFromAdditions = 0;    // 1 when the hot-water step was opened from the room additions
    QString quickTotalHeat;           // total heat of the quick sizing, W, as text
    // The "Rapid" choice of the draw-point form: the hot water takes this
    // percentage of the heat for heating (Qacm = Q x percentage / 100); 0 when
    // the hot water comes from a flow.
    double hotWaterPercent = 0;
    int rapidReportChosen = 0;        // 1 after the quick report for dwellings was shown
    int associationsReportChosen = 0; // 1 after the owners' associations report was shown
};

// Everything the accessories form computes, from its inputs.
struct AccessoryInput {
    long long supply_C = 90;            // whole number
    long long return_C = 70;            // whole number
    long double c = 0.997L;             // factor of the heat carrier
    long double riseHotWater_K = 40;    // temperature rise of the hot water
    long double heat_kW = 0;            // Q for heating
    long double hotWaterFlow_l_h = 0;   // hourly hot-water volume
    long double hotWaterPercent = 0;    // > 0: Qacm is this percentage of Q, the flow is not used
    bool singleFlow = false;            // quick project: one flow for the building
    QList<RoomHeat> rooms;              // rooms of tbadaosuri.dbf
    long double maxPressure_bar = 3;
    long double minPressure_bar = 1.5L;
    long double boilerEff = 0.95L, networkEff = 0.95L, radiatorEff = 0.9L;
};

struct AccessoryResult {
    long long tempDrop_K = 0;
    long double meanTemp_C = 0;
    long double heat_kW = 0;
    long double hotWaterHeat_kW = 0;
    std::vector<ColumnFlow> flows;      // one per column; the single flow has no column
    long double hotWaterPump_m3_h = 0;
    VesselSizes vessels;
    long double boiler_l = 0;
    std::optional<StandardBoiler> standard;
    std::array<FuelUse, 8> fuels{};
};

// Checks the divisors first and throws InputError with the form's message for
// a temperature drop, c or efficiency of 0 or equal pressures, so a caller can
// leave every box as it was; zp::ConvertError for a QTOTAL without a number.
AccessoryResult computeAccessories(const AccessoryInput &in);

// The number of columns rezultat.dbf keeps, and the message for a project
// with more; empty when they all fit.
inline constexpr int kStoredColumns = 6;
QString tooManyColumnsMessage(int columnCount);

} // namespace zp::thermal
