#pragma once
// Floor heating by zones: the split of a room's floor into edge zones (a strip 1 m wide
// along each orientation with exterior walls, windows or doors) and the "Central" zone,
// the design of one zone for a pipe, a floor covering and a pipe spacing, and the zone
// file that keeps a room's zone grid. Plain functions over texts and tables; no widgets.
//
// Every cell is text with a decimal comma, as the zone grid and the zone file hold it.

#include "platform/table/tablefile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zp::radiant {

// ---------------------------------------------------------------- the zone grid

// Columns of the zone grid and fields of the zone file, in order.
enum ZoneColumn {
    ZcName = 0,     // "Zona 1", "Zona 2" ... or "Central"
    ZcWidth,        // m ("1" for edge zones)
    ZcLength,       // m
    ZcArea,         // m²
    ZcHeat,         // heat to deliver, W
    ZcFlux,         // W/m²
    ZcFloorTemp,    // chosen mean floor temperature tF, °C
    ZcAgentTemp,    // mean heating-agent temperature tm, °C
    ZcPipeLength,   // m
    ZcDownFlux,     // flux given downwards, W/m²
    ZcHeatGiven,    // heat given by the zone, W
    ZcDrop,         // temperature drop, K
    ZcFlow,         // flow, kg/h
    ZcSpacing,      // pipe spacing, "160 mm"
    ZoneColumnCount
};

// The title row of the zone grid ("Zona", "Grosime (m)" ... "Pasul retelei").
const QStringList &zoneGridTitles();

inline const QString kCentralZone = QStringLiteral("Central");

// The room's floor split into zones, as the zoning writes it.
struct ElementLine {
    QString name;   // DENUMIRE
    QString length; // LUNGIME, m, as stored
};
struct Zoning {
    QList<ElementLine> elements;   // the room's elements in table order, for the main window's list
    QList<QStringList> zones;      // zone rows, columns 0 to 5 (edge zones, then "Central")
    std::optional<QString> interiorTemp; // TEMPI of the last element walked, °C
    std::optional<QString> heatNeed;     // QTOTAL with two decimals, W (when the room has a totals row)
    std::optional<QString> floorArea;    // room floor area with two decimals, m²; empty text when the
                                         // room has no exterior element (the designer types it)
    bool noExteriorElements = false;     // the room has a totals row but no exterior element
};

// Exterior element kinds and the orientations in the order zones are made.
const QStringList &exteriorKinds();
const QStringList &orientations();

// The room's elements (every row whose NUMEINCAPE equals the room), in table order.
QList<ElementLine> roomElements(const table::TableFile &elements, const QString &room);
// The same from datecalcul.dbf of `folder`; no line when the table is missing.
QList<ElementLine> roomElements(const QString &folder, const QString &room);

// Zones the room of `elements` (datecalcul.dbf) and `totals` (tbadaosuri.dbf), the room
// selected by exact equality. An orientation makes an edge zone only when it has an exterior
// element: its length is the last exterior wall's LUNGIME, or, without a wall, the largest
// exterior window or door length; its heat the sum of the exterior elements' QT. The room
// height is the largest LATIME of its exterior elements; the floor area is VOLUMINCA over it.
// Throws ConvertError for a number that cannot be read (nothing is returned then).
Zoning zoneRoom(const table::TableFile &elements, const table::TableFile &totals, const QString &room);
// The same, opening both tables in `folder`; throws table::TableError when one is missing.
Zoning zoneRoom(const QString &folder, const QString &room);

// "Calculeaza Zonele": for the zone rows (grid rows from row 1), every row above "Central"
// gets area = width × length and flux = heat / area; "Central" gets the floor area
// `floorArea` minus the edge areas and the heat `heatNeed` minus the edge heats. Rows below
// an empty name are left alone. A zone of area 0 or less gets an empty flux. Throws
// ConvertError before anything is changed when a number cannot be read; a zone cell that
// holds no number (or a negative width, length or heat) is named by its column and zone:
// "Grosime (m), Zona 1: 'abc' is not a valid floating point value".
QList<QStringList> recalculateZones(const QList<QStringList> &zoneRows, const QString &heatNeed,
                                    const QString &floorArea);

// ---------------------------------------------------------------- design constants

// Room types and the highest mean floor temperature each allows, °C; 0 for any other text.
const QStringList &roomTypes();
double maxFloorTemperature(const QString &roomType);
inline const QString kLowTrafficRoom = QStringLiteral("Zone putin circulate");

// Floor coverings, in the order of the coefficient table.
enum Covering { Stone = 0, Parquet, Carpet5, Carpet10, CoveringCount };
const QStringList &coverings();
std::optional<Covering> coveringOf(const QString &text);

enum class Pipe { None, P17x2, P20x2 };
Pipe pipeOf(const QString &text); // "17x2", "20x2", anything else None

// The 15 steps above ti of the candidate floor temperatures, K.
const std::array<double, 15> &candidateSteps();
// The fixed temperatures of the edge strip ("22,6" ... "35,6"), candidate row 1.
const QStringList &contourTemperatures();
// Candidate row 0 (17 cells): "+ti" in cell 0 when ti ≤ tmax, ti + Δk in cell k when
// ti + Δk ≤ tmax, cell 16 empty. Throws ConvertError when `interiorTemp` is no number.
QStringList candidateRow(const QString &interiorTemp, const QString &roomType);

// One row of the coefficient table: tm = ti + a × q + b; pipe length k m per m² of floor;
// downward flux c1 × tF − c2.
struct SpacingCoefficients {
    Pipe pipe;
    int spacing_mm;
    std::array<double, CoveringCount> a;
    std::array<double, CoveringCount> b;
    int k;      // m/m²
    double c1;  // W/(m²K)
    double c2;  // W/m²
};
// Every spacing of both pipes; the 20x2 spacings take k = 1000 / l (fraction dropped) and the
// c1, c2 of the nearest 17x2 spacing.
const QList<SpacingCoefficients> &spacingCoefficients();
const SpacingCoefficients *coefficientsOf(Pipe pipe, int spacing_mm);
// The spacings of a pipe, mm, in table order.
QList<int> spacingsOf(Pipe pipe);

// ---------------------------------------------------------------- design of one zone

inline const QString kLongPipeWarning =
    QStringLiteral("Atentie lungimea tevii in cadrul zonei calculate este mai mare de 80 de metri");
inline const QString kHotFloorWarning =
    QStringLiteral("Atentie, temperatura medie a pardoselii este prea mare pentru zona calculata");
inline const QString kHotContourWarning =
    QStringLiteral("Atentie, temperatura medie a pardoselii este prea mare pentru zona de contur");
inline const QString kNoFloorTemperature = QStringLiteral("Trebuie determinata temperatura medie a pardoselii");
inline const QString kNoInteriorTemperature = QStringLiteral("Trebuie introdusa temperatura interioara");
inline const QString kNoTemperatureDrop =
    QStringLiteral("Caderea de temperatura rezulta zero sau negativa: alegeti alt pas sau alta pardoseala");

// The warnings of a mean agent temperature tm (°C) for a room type.
QStringList agentTemperatureWarnings(double tm, const QString &roomType);

struct ZoneDesign {
    QString refusal;        // non-empty: the design is refused with this message, nothing changes
    QStringList row;        // the zone row with columns 7 to 13 written
    QString agentTemp;      // tm with one decimal, °C (the text of Edit4)
    QStringList messages;   // warnings, in the order they are shown
};
// Designs one zone row for a pipe spacing and covering: tm, pipe length, downward flux, heat
// given, temperature drop, flow and the spacing text. Refuses (with the message) a row with
// no floor temperature, an area of 0 or less, an unreadable flux, an interior temperature
// that is no number (an empty one included), or a drop of 0 or less. Throws ConvertError for
// a floor temperature that is no number.
ZoneDesign designZone(const QStringList &row, Pipe pipe, Covering covering, int spacing_mm,
                      const QString &interiorTemp, const QString &roomType);

// The sum of the heat given (column 10) over the zone rows down to the first empty name, W.
QString totalHeatGiven(const QList<QStringList> &zoneRows);

// ---------------------------------------------------------------- the zone file

// The zone file's name for a room: the room name as the tables store it (Ș written Ş),
// made fit for a file name, then "pdr.dbf".
QString zoneFileName(const QString &room);
// Fourteen text fields of 20, registered under "pdr.dbf".
const table::Fields &zoneFileFields();
inline constexpr const char *kZoneFileLayout = "pdr.dbf";

bool zoneFileExists(const QString &folder, const QString &room);
// The grid rows to save: the title row and the zone rows down to the last named zone. An
// unnamed row above it gives its grid row number in `emptyRow` and no rows.
QList<QStringList> rowsToSave(const QList<QStringList> &gridRows, int *emptyRow);
// Before the zones are kept: every non-empty cell of a named zone from the width to the flow
// must hold a number (a width, length, area, heat, flux or pipe length not below zero; the
// temperatures, the downward flux and the results of a design as they came); the first that
// does not throws ConvertError naming its column and zone.
void checkZoneRows(const QList<QStringList> &zoneRows);
// The zone rows a grid holds below its titles, down to the last row with any text, each with
// its fourteen cells: what the designer would lose, compared with what was last loaded,
// zoned or saved.
QList<QStringList> zoneContent(const QList<QStringList> &gridRows);
// Replaces the zone file's content by `rows` (created when missing) in one atomic write. A
// room name with a character code page 1250 cannot hold throws table::UnstorableText and
// writes nothing.
void saveZoneFile(const QString &folder, const QString &room, const QList<QStringList> &rows);
// The records of the zone file, field i in column i; throws table::TableError when missing.
QList<QStringList> loadZoneFile(const QString &folder, const QString &room);

} // namespace zp::radiant
