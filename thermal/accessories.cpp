/*
 * Sizes the heating accessories from the accessories form's inputs. computeAccessories checks
 * every divisor first, then derives the temperature drop and the hot-water heat and passes them to
 * single-purpose formulas for pump flows, vessels, boiler and fuels. Column flows sum the rooms'
 * QTOTAL texts per column, in the label order columnLess gives; when that yields nothing, one flow
 * from the building's heat takes its place. The helpers keep no state, so any call order works.
 */
#include "thermal/accessories.h"

#include "platform/text/numbers.h"
#include "thermal/compensation.h"

#include <algorithm>
#include <map>

namespace zp::thermal {

bool columnLess(const QString &a, const QString &b)
{
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            int ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            // Compare the digit runs as numbers: leading zeros off, then length, then digits.
            QStringView ra = QStringView(a).mid(i, ei - i), rb = QStringView(b).mid(j, ej - j);
            while (ra.size() > 1 && ra[0] == QLatin1Char('0'))
                ra = ra.mid(1);
            while (rb.size() > 1 && rb[0] == QLatin1Char('0'))
                rb = rb.mid(1);
            // Example: for "C2" against "C10" the C's match, then the runs "2" and "10" differ in
            // length, so "C2" comes first.
            if (ra.size() != rb.size())
                return ra.size() < rb.size();
            if (const int c = ra.compare(rb); c != 0)
                return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    // Example: "01" and "1" tie on the stripped runs and both end; a < b then puts "01" first, so
    // the map below never merges them as one key.
    return a < b; // "01" and "1": one order, always the same
}

// Example: 100 kW at a 20 K drop gives 360 / 83.6, about 4.31 m3/h.
long double pumpFlow_m3_h(long double heat_kW, long double tempDrop_K)
{
    return heat_kW * 3.6L / (tempDrop_K * 4.18L);
}

std::vector<ColumnFlow> columnFlows(const QList<RoomHeat> &rooms, long double tempDrop_K)
{
    std::vector<ColumnFlow> flows;
    if (rooms.isEmpty())
        return flows;
    // Keys are the column texts as typed, so " C1" and "C1" are separate columns; the comparator
    // only orders them.
    std::map<QString, long double, bool (*)(const QString &, const QString &)> sums(columnLess);
    for (const RoomHeat &r : rooms) {
        // One room without a column discards every sum, even those already added, and the caller
        // falls back to a single flow.
        if (r.column.trimmed().isEmpty())
            return {};
        sums[r.column] += text::parseExtended(r.total);
    }
    for (const auto &[column, sum_W] : sums)
        flows.push_back({column, pumpFlow_m3_h(sum_W / 1000, tempDrop_K)});
    return flows;
}

long double buildingHeat_W(const QList<RoomHeat> &rooms)
{
    long double sum = 0;
    for (const RoomHeat &r : rooms)
        sum += text::parseExtended(r.total);
    return sum;
}

long double hotWaterHeat_kW(long double riseHotWater_K, long double c, long double flow_l_h)
{
    return riseHotWater_K * (c * flow_l_h) * 1.163L / 1000;
}

VesselSizes expansionVessels(long double heat_kW, long double maxPressure_bar, long double minPressure_bar)
{
    VesselSizes v;
    v.water_l = heat_kW * 10 / 1.161L + heat_kW * 30 / 1.161L; // radiators and network
    v.expansion_l = v.water_l * 0.04L;
    v.open_l = v.expansion_l * 1.2L;
    // Divides by the pressure span, which computeAccessories refuses to be 0. Example for 10 kW, 3
    // and 1.5 bar: water 400 / 1.161 ≈ 344.5 l, expansion ≈ 13.78 l, open ≈ 16.54 l, closed ≈
    // 15.16 l.
    v.closed_l = minPressure_bar / (maxPressure_bar - minPressure_bar) * (v.expansion_l * 1.1L);
    return v;
}

long double boilerVolume_l(long double hotWaterHeat_kW, long double c)
{
    return hotWaterHeat_kW * 1000 / (c * 0.998L * 45);
}

std::optional<StandardBoiler> standardBoiler(long double p)
{
    struct Size {
        long double upTo_kW;
        const char *size;
        int power_kW;
    };
    static const Size sizes[] = {{28, "120", 26},   {35, "150", 29},   {42, "200", 37},
                                 {55, "300", 42},   {70, "400", 42},   {90.5L, "500", 58},
                                 {142, "750", 70},  {200, "1000", 85}};
    // Rows rise in upTo_kW, so the first that holds p is the smallest fitting size; p = 40 gives
    // "200" with 37 kW.
    for (const Size &s : sizes)
        if (p <= s.upTo_kW)
            return StandardBoiler{QString::fromLatin1(s.size), s.power_kW};
    return std::nullopt;
}

std::array<FuelUse, 8> fuelConsumption(long double heat_kW, long double hotWaterHeat_kW, long double boilerEff,
                                       long double networkEff, long double radiatorEff)
{
    const long double eta = boilerEff * networkEff * radiatorEff;
    const long double heatingShare = 0.5285714285714285714L; // 37/70
    std::array<FuelUse, 8> use{};
    for (size_t k = 0; k < kFuels.size(); ++k) {
        const long double h = kFuels[k].heatPerUnit;
        use[k].annualHeating = heat_kW * heatingShare * 12 * 180 / (eta * h);
        use[k].annualHotWater = hotWaterHeat_kW * 360 / (boilerEff * h);
        use[k].peakHourly = (heat_kW + hotWaterHeat_kW) / (eta * h);
    }
    return use;
}

AccessoryResult computeAccessories(const AccessoryInput &in)
{
    AccessoryResult r;
    r.tempDrop_K = in.supply_C - in.return_C;
    // Every divisor is checked before any formula runs. Example: supply 90 and return 70 give a 20
    // K drop here and a mean of 80.
    if (r.tempDrop_K == 0)
        throw InputError(QStringLiteral("Ecartamentul de temperatura este 0: temperatura de tur trebuie sa fie "
                                        "diferita de temperatura de retur."));
    if (in.c == 0)
        throw InputError(QStringLiteral("Caldura specifica a agentului nu poate fi 0."));
    if (in.boilerEff == 0 || in.networkEff == 0 || in.radiatorEff == 0)
        throw InputError(QStringLiteral("Randamentele cazanului, retelei si caloriferelor nu pot fi 0."));
    if (in.maxPressure_bar == in.minPressure_bar)
        throw InputError(QStringLiteral("Presiunea maxima din instalatie trebuie sa fie diferita de presiunea "
                                        "minima."));
    const long double dT = static_cast<long double>(r.tempDrop_K);
    r.meanTemp_C = static_cast<long double>(in.supply_C + in.return_C) / 2;
    r.heat_kW = in.heat_kW;
    // A positive percentage overrides the flow-based formula; with 0 the rise, c and flow are
    // used.
    r.hotWaterHeat_kW = in.hotWaterPercent > 0 ? in.heat_kW * in.hotWaterPercent / 100
                                               : hotWaterHeat_kW(in.riseHotWater_K, in.c, in.hotWaterFlow_l_h);
    if (!in.singleFlow)
        r.flows = columnFlows(in.rooms, dT);
    // Also reached when singleFlow is false but columnFlows returns empty; this single flow uses
    // the form's Q, not the room sums, and has an empty column.
    if (r.flows.empty())
        r.flows.push_back({QString(), pumpFlow_m3_h(r.heat_kW, dT)});
    r.hotWaterPump_m3_h = pumpFlow_m3_h(r.hotWaterHeat_kW, dT);
    r.vessels = expansionVessels(r.heat_kW, in.maxPressure_bar, in.minPressure_bar);
    r.boiler_l = boilerVolume_l(r.hotWaterHeat_kW, in.c);
    // Stays empty when 0.8 x Qacm exceeds 200 kW.
    r.standard = standardBoiler(r.hotWaterHeat_kW * 0.8L);
    r.fuels = fuelConsumption(r.heat_kW, r.hotWaterHeat_kW, in.boilerEff, in.networkEff, in.radiatorEff);
    return r;
}

QString tooManyColumnsMessage(int columnCount)
{
    // Example: 6 columns give an empty text, 7 give the message.
    if (columnCount <= kStoredColumns)
        return {};
    return QStringLiteral("Proiectul are %1 coloane de incalzire; tabelul de rezultate pastreaza debitele "
                          "numai pentru primele %2 coloane.")
        .arg(columnCount)
        .arg(kStoredColumns);
}

} // namespace zp::thermal
