/*
 * Splits a room's floor into heating zones, recalculates them, designs each one and keeps them in
 * a per-room dBase file. zoneRoom builds one edge zone per orientation that has exterior elements,
 * plus a Central zone from the room's totals row. recalculateZones refreshes areas and fluxes
 * after the grid is edited. designZone fills one zone's result columns from the coefficient table.
 * rowsToSave, checkZoneRows and saveZoneFile validate and write the grid, and loadZoneFile reads
 * it back. Cells stay text throughout and are parsed only when used.
 */
#include "radiant_floor/floorzones.h"

#include "platform/desktop/folders.h"
#include "platform/table/layouts.h"
#include "platform/text/numbers.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"

#include <algorithm>
#include <cmath>

namespace zp::radiant {

using table::TableFile;
using text::floatToText;
using text::formatFixed;
using text::parseFloat;

namespace {

namespace el = thermal::element;

// Drops only trailing whitespace, the padding of fixed-width table fields; leading blanks stay.
QString rightTrimmed(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// The value of a cell that a row may not have.
QString cellOf(const QStringList &row, int col)
{
    // A short row reads as an empty cell instead of indexing past its end.
    return col < row.size() ? row[col] : QString();
}

QStringList padded(QStringList row)
{
    // Extends the row to ZoneColumnCount cells so any zone column can be indexed; a longer row is
    // returned as is, and callers cut it with mid.
    while (row.size() < ZoneColumnCount)
        row.append(QString());
    return row;
}

// Flux of a zone with two decimals, from the heat text and the area; empty when there is no area.
QString fluxText(const QString &heat, double area_m2)
{
    // Writing the test as a negation refuses zero and negative areas alike. For example, heat
    // "120,00" over 4 m² gives "30,00".
    if (!(area_m2 > 0))
        return QString();
    return formatFixed(parseFloat(heat) / area_m2, 2);
}

// The number of a zone cell the designer may type into: a text that is no number is refused
// with a message naming the column and the zone, as a box's message names the box
// ("Grosime (m), Zona 1: 'abc' is not a valid floating point value"); a negative size (a
// width, length, area, heat, flux or pipe length) likewise, so no zone of negative area or
// heat is summed or kept.
double zoneCellNumber(const QStringList &row, int col, bool size)
{
    double v = 0;
    const QString cell = cellOf(row, col);
    // col must index zoneGridTitles(), 0 to 13; the zone name is taken from the row itself and may
    // be empty.
    const QString caption = zoneGridTitles()[col] + QStringLiteral(", ") + cellOf(row, ZcName);
    if (!text::tryParseFloat(cell, v))
        throw ConvertError(caption + QStringLiteral(": '%1' is not a valid floating point value").arg(cell));
    // Only size columns are checked for sign, so temperatures may be negative.
    if (size && v < 0)
        throw ConvertError(caption + QStringLiteral(": valoarea nu poate fi negativa ('%1')").arg(cell));
    return v;
}

// Lets a value equal to its limit pass despite rounding, e.g. ti 20 plus step 7 compared with tmax
// 27.
constexpr double kFloatSlack = 1e-9; // sums of decimal steps compared with a limit

// The zone file's fields. dBase keeps at most 10 characters of a field name, so
// tempmediepard, tempmedagrerovi, lungimeteava, fluxcedatprad and caderedetemp are
// stored cut to their first 10; the file is read and written by position.
const table::Registration zoneFileLayout{{QString::fromLatin1(kZoneFileLayout), zoneFileFields()}};

} // namespace

// Fourteen titles, one per ZoneColumn and in the same order, so zoneGridTitles()[col] names column
// col in error captions.
const QStringList &zoneGridTitles()
{
    static const QStringList t = {
        QStringLiteral("Zona"),           QStringLiteral("Grosime (m)"),      QStringLiteral("Lungimea (m)"),
        QStringLiteral("Suprafata (mp)"), QStringLiteral("Caldura (W)"),      QStringLiteral("Fluxul (W/mp)"),
        QStringLiteral("Temp.med.pard."), QStringLiteral("Temp.med.ag.ter"), QStringLiteral("Lungime teava"),
        QStringLiteral("Flux cedat z.inf"), QStringLiteral("Flux cedat p.rad"), QStringLiteral("Cadere de temp."),
        QStringLiteral("Debit de fluid"), QStringLiteral("Pasul retelei")};
    return t;
}

const QStringList &exteriorKinds()
{
    // Index 0, the wall, is told apart from windows and doors by zoneRoom when it picks a zone's
    // length.
    static const QStringList k = {QStringLiteral("Perete exterior"), QStringLiteral("Fereastra exterioara"),
                                  QStringLiteral("Usa exterioara")};
    return k;
}

const QStringList &orientations()
{
    // This order sets zone numbers: the first orientation that has an exterior element becomes
    // "Zona 1".
    static const QStringList o = {QStringLiteral("Nord"),    QStringLiteral("Nord-est"), QStringLiteral("Nord-vest"),
                                  QStringLiteral("Est"),     QStringLiteral("Vest"),     QStringLiteral("Sud-est"),
                                  QStringLiteral("Sud-vest"), QStringLiteral("Sud")};
    return o;
}

// ---------------------------------------------------------------- zoning

QList<ElementLine> roomElements(const TableFile &elements, const QString &room)
{
    QList<ElementLine> out;
    // The room must match NUMEINCAPE exactly; the rows come back in table order.
    for (int r : elements.rowsWhereEqual({{elements.fieldName(el::NumeIncape), room}}))
        out.append({rightTrimmed(elements.value(r, el::Denumire)), rightTrimmed(elements.value(r, el::Lungime))});
    return out;
}

QList<ElementLine> roomElements(const QString &folder, const QString &room)
{
    const QString name = QString::fromLatin1(thermal::kElementTable);
    // A missing folder or element table gives no lines instead of an error, unlike zoneRoom.
    if (folder.isEmpty() || !TableFile::exists(folder, name))
        return {};
    return roomElements(*TableFile::open(folder, name), room);
}

Zoning zoneRoom(const TableFile &elements, const TableFile &totals, const QString &room)
{
    Zoning z;
    const QString roomField = elements.fieldName(el::NumeIncape);
    const QString orientationField = elements.fieldName(el::Orientare);

    z.elements = roomElements(elements, room);

    const QString &wall = exteriorKinds()[0];
    double height_m = 0;     // largest height of an exterior element
    double edgeLoss_W = 0;   // summed loss of the exterior elements
    double edgeArea_m2 = 0;  // summed area of the edge zones
    // n counts only orientations that make a zone, so skipped orientations leave no gap in the
    // numbering.
    int n = 1;
    for (const QString &o : orientations()) {
        const QList<int> group = elements.rowsWhereEqual({{roomField, room}, {orientationField, o}});
        if (group.isEmpty())
            continue;
        bool exterior = false;
        double groupLoss_W = 0;
        QString wallLength, openingLength;
        double openingMax_m = 0;
        for (int r : group) {
            // Every element of the group overwrites this, exterior or not, so the room's last
            // walked element wins.
            z.interiorTemp = rightTrimmed(elements.value(r, el::TempI));
            const QString kind = rightTrimmed(elements.value(r, el::Denumire));
            if (!exteriorKinds().contains(kind))
                continue;
            exterior = true;
            // LATIME of an exterior element serves as the room height; the largest one over all
            // orientations later divides the volume.
            height_m = std::max(height_m, parseFloat(elements.value(r, el::Latime)));
            const double qt = parseFloat(elements.value(r, el::Qt));
            groupLoss_W += qt;
            edgeLoss_W += qt;
            const QString length = rightTrimmed(elements.value(r, el::Lungime));
            // A later wall replaces an earlier wall's length. An opening replaces the kept one
            // only when it is longer, and the first opening is taken even at 0.
            if (kind == wall) {
                wallLength = length;
            } else {
                const double l = parseFloat(length);
                if (openingLength.isEmpty() || l > openingMax_m) {
                    openingMax_m = l;
                    openingLength = length;
                }
            }
        }
        if (!exterior)
            continue;
        // A wall's length wins whenever the orientation has one; e.g. a wall of "4,5" and a window
        // of "1,2" give "4,5".
        const QString length = wallLength.isEmpty() ? openingLength : wallLength;
        // With the width fixed at 1 m, the area equals the length: "4,5" gives 4.5 m², and with
        // 360 W the flux is "80,00".
        const double area_m2 = parseFloat(length); // a strip 1 m wide
        // The flux is computed from this rounded heat text, not from groupLoss_W.
        const QString heat = formatFixed(groupLoss_W, 2);
        z.zones.append({QStringLiteral("Zona ") + QString::number(n), QStringLiteral("1"), length,
                        floatToText(area_m2), heat, fluxText(heat, area_m2)});
        edgeArea_m2 += area_m2;
        ++n;
    }

    // Only the last totals row of the room counts; without one, no Central zone, heat need or
    // floor area is produced.
    const QList<int> roomTotals = totals.rowsWhereEqual({{totals.fieldName(thermal::AddRoom), room}});
    if (!roomTotals.isEmpty()) {
        const int r = roomTotals.last();
        const double need_W = parseFloat(totals.value(r, thermal::AddTotal));
        // Central heat is the total need minus every exterior loss, e.g. 1500 − 600 gives
        // "900,00".
        const QString heat = formatFixed(need_W - edgeLoss_W, 2);
        z.heatNeed = formatFixed(need_W, 2);
        QStringList central = {kCentralZone, QString(), QString(), QString(), heat, QString()};
        // Without an exterior element the height stays 0 and the floor area cannot be derived, so
        // it is set to empty text and Central keeps an empty area and flux.
        if (height_m > 0) {
            // E.g. a volume of 75 m³ over a height of 2.5 m gives 30 m²; less 8 m² of edge zones,
            // Central gets 22 m².
            const double floor_m2 = parseFloat(totals.value(r, thermal::AddVolume)) / height_m;
            z.floorArea = formatFixed(floor_m2, 2);
            const double area_m2 = floor_m2 - edgeArea_m2;
            central[ZcArea] = floatToText(area_m2);
            central[ZcFlux] = fluxText(heat, area_m2);
        } else {
            z.floorArea = QString();
            z.noExteriorElements = true;
        }
        z.zones.append(central);
    }
    return z;
}

Zoning zoneRoom(const QString &folder, const QString &room)
{
    const auto elements = TableFile::open(folder, QString::fromLatin1(thermal::kElementTable));
    const auto totals = TableFile::open(folder, QString::fromLatin1(thermal::kAdditionsTable));
    return zoneRoom(*elements, *totals, room);
}

QList<QStringList> recalculateZones(const QList<QStringList> &zoneRows, const QString &heatNeed,
                                    const QString &floorArea)
{
    // Works on a copy, so the caller's rows are untouched when zoneCellNumber throws partway
    // through.
    QList<QStringList> out = zoneRows;
    double area_m2 = 0, heat_W = 0;
    int i = 0;
    for (; i < out.size(); ++i) {
        QStringList &row = out[i] = padded(out[i]);
        // The walk stops at the first unnamed row or at Central. The stopping row is still padded;
        // rows below it are copied unchanged.
        if (row[ZcName].isEmpty() || row[ZcName] == kCentralZone)
            break;
        // Width times length, e.g. 1 × 4,5 = 4.5 m². A negative width or length throws, and a zero
        // area leaves the flux empty.
        const double a = zoneCellNumber(row, ZcWidth, true) * zoneCellNumber(row, ZcLength, true);
        const double q = zoneCellNumber(row, ZcHeat, true);
        row[ZcArea] = floatToText(a);
        row[ZcFlux] = a > 0 ? formatFixed(q / a, 2) : QString();
        area_m2 += a;
        heat_W += q;
    }
    // Central is updated only when it is the row that ended the walk; an unnamed row above it
    // leaves it alone.
    if (i < out.size() && out[i][ZcName] == kCentralZone) {
        QStringList &row = out[i];
        // Only the zones walked above are subtracted from the given floor area and heat need.
        const double a = parseFloat(floorArea) - area_m2;
        row[ZcArea] = floatToText(a);
        row[ZcHeat] = formatFixed(parseFloat(heatNeed) - heat_W, 2);
        row[ZcFlux] = fluxText(row[ZcHeat], a);
    }
    return out;
}

// ---------------------------------------------------------------- design constants

namespace {
struct RoomType {
    const char *name;
    double tmax_C;
};
// Each room type with its highest mean floor temperature, °C. roomTypes and maxFloorTemperature
// both read this list, so its order is the order shown to the user.
constexpr RoomType kRoomTypes[] = {
    {"Incaperi de lucru in care se sta mult in picioare", 27},
    {"Birouri si camere de locuit", 28},
    {"Coridoare, spatii de trecere", 30},
    {"Bai si hale ptr bazine de inot", 33},
    {"Zone putin circulate", 35},
};
} // namespace

const QStringList &roomTypes()
{
    static const QStringList l = [] {
        QStringList r;
        for (const RoomType &t : kRoomTypes)
            r << QString::fromLatin1(t.name);
        return r;
    }();
    return l;
}

double maxFloorTemperature(const QString &roomType)
{
    for (const RoomType &t : kRoomTypes)
        if (roomType == QLatin1String(t.name))
            return t.tmax_C;
    // Unknown text gives 0, so candidateRow accepts no candidate above 0 °C.
    return 0;
}

const QStringList &coverings()
{
    static const QStringList c = {QStringLiteral("Gresie, Piatra, Marmura"), QStringLiteral("Parchet"),
                                  QStringLiteral("Mocheta de 5 mm"), QStringLiteral("Mocheta de 10 mm")};
    return c;
}

std::optional<Covering> coveringOf(const QString &text)
{
    const int i = coverings().indexOf(text);
    if (i < 0)
        return std::nullopt;
    // The index into coverings() equals the Covering enumerator, e.g. "Parchet" gives Parquet.
    return Covering(i);
}

Pipe pipeOf(const QString &text)
{
    // Only the exact text matches; any other text, padded variants included, gives None.
    if (text == QLatin1String("17x2"))
        return Pipe::P17x2;
    if (text == QLatin1String("20x2"))
        return Pipe::P20x2;
    return Pipe::None;
}

const std::array<double, 15> &candidateSteps()
{
    // Steps in K added to ti to form the candidate floor temperatures in cells 1 to 15.
    static const std::array<double, 15> s = {2.6, 3.5, 4.3, 5.2, 6.1, 7, 7.8, 8.7, 9.6, 10.2, 11.3, 12.2, 13, 13.9, 14.7};
    return s;
}

const QStringList &contourTemperatures()
{
    // Sixteen fixed texts with decimal commas, one more than the steps, returned unchanged.
    static const QStringList c = {QStringLiteral("22,6"), QStringLiteral("23,5"), QStringLiteral("24,3"),
                                  QStringLiteral("25,2"), QStringLiteral("26,1"), QStringLiteral("27,0"),
                                  QStringLiteral("27,8"), QStringLiteral("28,7"), QStringLiteral("29,6"),
                                  QStringLiteral("30,2"), QStringLiteral("31,3"), QStringLiteral("32,2"),
                                  QStringLiteral("33,0"), QStringLiteral("33,9"), QStringLiteral("34,7"),
                                  QStringLiteral("35,6")};
    return c;
}

QStringList candidateRow(const QString &interiorTemp, const QString &roomType)
{
    // Seventeen empty cells; only those within the limit are filled.
    QStringList row(17);
    const double ti = parseFloat(interiorTemp);
    const double tmax = maxFloorTemperature(roomType);
    // Cell 0 marks ti itself with a leading '+', e.g. "+20" when ti 20 ≤ tmax 28.
    if (ti <= tmax + kFloatSlack)
        row[0] = QLatin1Char('+') + interiorTemp;
    for (int k = 0; k < 15; ++k) {
        const double t = ti + candidateSteps()[k];
        // E.g. ti 20, tmax 28: steps up to 7.8 pass (27.8) and 8.7 does not (28.7), so cells 1 to
        // 7 are filled.
        if (t <= tmax + kFloatSlack)
            row[k + 1] = floatToText(t);
    }
    return row;
}

const QList<SpacingCoefficients> &spacingCoefficients()
{
    // tm = ti + a × q + b per covering (stone, parquet, carpet 5 mm, carpet 10 mm).
    static const QList<SpacingCoefficients> t = [] {
        QList<SpacingCoefficients> r = {
            {Pipe::P17x2, 80, {0.15, 0.14, 0.16, 0.208}, {-1, 3.08, 3.44, 0.8}, 12, 0.86, 16.7},
            {Pipe::P17x2, 160, {0.25, 0.2, 0.19, 0.27}, {-6.5, 1.8, 4.12, 1.31}, 6, 0.73, 14.85},
            {Pipe::P17x2, 250, {0.24, 0.23, 0.23, 0.31}, {0.32, 5.72, 8.02, 4.39}, 4, 0.6, 12},
            {Pipe::P17x2, 330, {0.27, 0.28, 0.26, 0.28}, {2.12, 7.56, 11.1, 12}, 3, 0.53, 11.85},
        };
        // The 20x2 spacings: k = 1000 / l with the fraction dropped; c1 and c2 of the nearest
        // 17x2 spacing (50, 75, 100 -> 80; 150, 200 -> 160; 225 -> 250; 300 -> 330).
        struct Fit {
            int l;
            std::array<double, CoveringCount> a;
            double b10; // b of carpet 10 mm; the other coverings have b = 0
            int nearest;
        };
        // nearest indexes the four 17x2 rows already in r, so those must stay first and in this
        // order.
        const Fit fits[] = {
            {50, {0.13, 0.18, 0.237, 0.287}, 0.8, 0},   {75, {0.138, 0.195, 0.245, 0.297}, 0.8, 0},
            {100, {0.153, 0.204, 0.263, 0.32}, 0.8, 0}, {150, {0.172, 0.233, 0.287, 0.342}, 0.8, 1},
            {200, {0.2, 0.26, 0.287, 0.373}, 0.8, 1},   {225, {0.217, 0.277, 0.333, 0.396}, 0.8, 2},
            {300, {0.271, 0.333, 0.384, 0.545}, 0.8, 3},
        };
        for (const Fit &f : fits) {
            const SpacingCoefficients &near = r[f.nearest];
            // Integer division drops the fraction, e.g. 75 → 13, 150 → 6, 300 → 3. Every covering
            // but carpet 10 mm gets b = 0.
            r.append({Pipe::P20x2, f.l, f.a, {0, 0, 0, f.b10}, 1000 / f.l, near.c1, near.c2});
        }
        return r;
    }();
    return t;
}

const SpacingCoefficients *coefficientsOf(Pipe pipe, int spacing_mm)
{
    // Linear search returning a pointer into the static table, which lives for the whole program,
    // or null when the pipe lacks that spacing.
    for (const SpacingCoefficients &c : spacingCoefficients())
        if (c.pipe == pipe && c.spacing_mm == spacing_mm)
            return &c;
    return nullptr;
}

QList<int> spacingsOf(Pipe pipe)
{
    QList<int> out;
    for (const SpacingCoefficients &c : spacingCoefficients())
        if (c.pipe == pipe)
            out << c.spacing_mm;
    return out;
}

// ---------------------------------------------------------------- design of one zone

QStringList agentTemperatureWarnings(double tm, const QString &roomType)
{
    QStringList w;
    const bool lowTraffic = roomType == kLowTrafficRoom;
    // The floor limit applies to every type except low traffic, which has the looser contour
    // limit; e.g. tm 50.5 gives 46.5 > 45 and warns unless the room is low traffic.
    if (tm - 4 > 45 && !lowTraffic)
        w << kHotFloorWarning;
    if (tm - 4 > 50 && lowTraffic)
        w << kHotContourWarning;
    return w;
}

ZoneDesign designZone(const QStringList &rowIn, Pipe pipe, Covering covering, int spacing_mm,
                      const QString &interiorTemp, const QString &roomType)
{
    ZoneDesign d;
    QStringList row = padded(rowIn);
    const QString name = row[ZcName];
    const SpacingCoefficients *c = coefficientsOf(pipe, spacing_mm);
    if (!c)
        return d; // a spacing the pipe does not have: nothing to design
    // Refusals are checked in this order and the first one wins, returning d with an empty row.
    if (row[ZcFloorTemp].trimmed().isEmpty()) {
        d.refusal = kNoFloorTemperature;
        return d;
    }
    double q = 0;
    if (!text::tryParseFloat(row[ZcFlux], q)) {
        d.refusal = QStringLiteral("Fluxul zonei %1 nu poate fi citit: recalculati zonele").arg(name);
        return d;
    }
    double area = 0;
    if (!text::tryParseFloat(row[ZcArea], area) || !(area > 0)) {
        d.refusal = QStringLiteral("Suprafata zonei %1 este zero sau negativa: recalculati zonele").arg(name);
        return d;
    }
    double ti = 0; // °C
    if (!text::tryParseFloat(interiorTemp.trimmed(), ti)) {
        d.refusal = kNoInteriorTemperature;
        return d;
    }
    // Parsed only after the refusals, so only a floor temperature that is present but not a number
    // throws.
    const double tF = zoneCellNumber(row, ZcFloorTemp, false);

    // E.g. 17x2 at 160 mm on parquet has a 0.2 and b 1.8; with ti 20 and q 80 W/m², tm = 20 + 16 +
    // 1.8 = 37.8.
    const double tm = ti + c->a[covering] * q + c->b[covering];
    d.agentTemp = formatFixed(tm, 1);
    // Later steps use tm rounded to one decimal, so the drop and the warnings match the shown
    // text.
    const double tmShown = parseFloat(d.agentTemp);
    // drop = 2 × (50 − tm), e.g. 37.8 gives 24.4 K; tm of 50 or more gives no positive drop, is
    // refused and clears tm.
    const double drop = (50 - tmShown) * 2;
    if (!(drop > 0)) {
        d.refusal = kNoTemperatureDrop;
        d.agentTemp.clear();
        return d;
    }
    // Area × k rounded half to even, e.g. 12.25 m² × 6 = 73.5, which rounds to 74 m.
    const long long pipe_m = text::roundHalfEven(area * c->k);
    row[ZcAgentTemp] = d.agentTemp;
    row[ZcPipeLength] = QString::number(pipe_m);
    // E.g. 0.73 × 26 − 14.85 = 4.13 W/m² downwards.
    row[ZcDownFlux] = floatToText(c->c1 * tF - c->c2);
    // Uses the downward flux as stored text, e.g. 12.5 × (80 + 4.13) = 1051.625 W.
    row[ZcHeatGiven] = floatToText(area * (q + parseFloat(row[ZcDownFlux])));
    row[ZcDrop] = floatToText(drop);
    // Flow in kg/h = heat / (drop × 1.163), e.g. 1051.625 / (24.4 × 1.163) ≈ 37.06.
    row[ZcFlow] = formatFixed(parseFloat(row[ZcHeatGiven]) / (drop * 1.163), 2);
    row[ZcSpacing] = QString::number(spacing_mm) + QStringLiteral(" mm");
    d.row = row;
    d.messages = agentTemperatureWarnings(tmShown, roomType);
    // The long-pipe warning follows the temperature warnings in the message order.
    if (pipe_m > 80)
        d.messages << kLongPipeWarning;
    return d;
}

QString totalHeatGiven(const QList<QStringList> &zoneRows)
{
    double sum_W = 0;
    for (const QStringList &row : zoneRows) {
        // Summing stops at the first unnamed row; a named row with no heat given adds nothing.
        if (cellOf(row, ZcName).isEmpty())
            break;
        const QString heat = cellOf(row, ZcHeatGiven);
        if (!heat.isEmpty())
            sum_W += parseFloat(heat);
    }
    return floatToText(sum_W);
}

// ---------------------------------------------------------------- the zone file

QString zoneFileName(const QString &room)
{
    // The suffix is appended with no separator.
    return desktop::escapedFileNamePart(room) + QStringLiteral("pdr.dbf");
}

const table::Fields &zoneFileFields()
{
    // One 20-character text field per ZoneColumn, in column order, since the file is read and
    // written by position.
    static const table::Fields f = table::alphaFields({{"Zona", 20},
                                                       {"grosime", 20},
                                                       {"lungimea", 20},
                                                       {"suprafata", 20},
                                                       {"caldura", 20},
                                                       {"fluxul", 20},
                                                       {"tempmediep", 20},
                                                       {"tempmedagr", 20},
                                                       {"lungimetea", 20},
                                                       {"fluxcedat", 20},
                                                       {"fluxcedatp", 20},
                                                       {"caderedete", 20},
                                                       {"debit", 20},
                                                       {"pas", 20}});
    return f;
}

bool zoneFileExists(const QString &folder, const QString &room)
{
    // An empty folder gives false without touching the disk.
    return !folder.isEmpty() && TableFile::exists(folder, zoneFileName(room));
}

QList<QStringList> rowsToSave(const QList<QStringList> &gridRows, int *emptyRow)
{
    if (emptyRow)
        *emptyRow = 0;
    // Row 0 is the title row and is always kept; last is the lowest named row from row 1, or 0
    // when there is none, so only the titles are saved.
    int last = 0;
    for (int r = 1; r < gridRows.size(); ++r)
        if (!cellOf(gridRows[r], ZcName).trimmed().isEmpty())
            last = r;
    // An unnamed row between row 1 and last refuses the whole save and reports that row, so a gap
    // in the names is never saved.
    for (int r = 1; r < last; ++r)
        if (cellOf(gridRows[r], ZcName).trimmed().isEmpty()) {
            if (emptyRow)
                *emptyRow = r;
            return {};
        }
    QList<QStringList> out;
    for (int r = 0; r <= last && r < gridRows.size(); ++r)
        out << padded(gridRows[r]).mid(0, ZoneColumnCount);
    return out;
}

QList<QStringList> zoneContent(const QList<QStringList> &gridRows)
{
    QList<QStringList> out;
    for (int r = 1; r < gridRows.size(); ++r)
        out << padded(gridRows[r]).mid(0, ZoneColumnCount);
    // Only trailing all-blank rows are dropped; blank rows in between are kept.
    while (!out.isEmpty() &&
           std::all_of(out.last().cbegin(), out.last().cend(), [](const QString &c) { return c.trimmed().isEmpty(); }))
        out.removeLast();
    return out;
}

void checkZoneRows(const QList<QStringList> &zoneRows)
{
    for (const QStringList &row : zoneRows) {
        if (cellOf(row, ZcName).trimmed().isEmpty())
            continue;
        // Checks columns 1 to 12 but not the spacing text "160 mm". Sizes (1 to 5) and the pipe
        // length must not be negative; temperatures, downward flux, heat given, drop and flow may
        // be.
        for (int col = ZcWidth; col <= ZcFlow; ++col)
            if (!cellOf(row, col).trimmed().isEmpty())
                zoneCellNumber(row, col, col <= ZcFlux || col == ZcPipeLength);
    }
}

void saveZoneFile(const QString &folder, const QString &room, const QList<QStringList> &rows)
{
    const QString name = zoneFileName(room);
    // The file is named after the room as the tables store it: a name the code page
    // cannot hold is refused as the room's text would be.
    const QString bad = table::unstorableCharacter(room);
    if (!bad.isEmpty())
        throw table::UnstorableText(name, QStringLiteral("NUMEINCAPE"), room, bad);
    // An existing file keeps its own fields; a new one is created with zoneFileFields.
    const auto t = TableFile::exists(folder, name) ? TableFile::open(folder, name)
                                                   : TableFile::create(folder, name, zoneFileFields());
    // Old records are removed before the new ones are appended, then the table is saved once.
    t->deleteAll();
    for (const QStringList &row : rows)
        t->appendRow(padded(row).mid(0, std::min<int>(ZoneColumnCount, t->fieldCount())));
    t->save();
}

QList<QStringList> loadZoneFile(const QString &folder, const QString &room)
{
    const auto t = TableFile::open(folder, zoneFileName(room));
    QList<QStringList> out;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList row;
        for (int f = 0; f < ZoneColumnCount; ++f)
            row << (f < t->fieldCount() ? rightTrimmed(t->value(r, f)) : QString());
        out << row;
    }
    return out;
}

} // namespace zp::radiant
