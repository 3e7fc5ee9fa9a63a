#pragma once
// The boiler-room equipment: the product catalogues (their layouts, which ones
// the program creates when missing), the values the boiler-room forms hand each
// other, the rules of the choice forms (positioning by need, the boiler power
// questions, the count of pieces, the parts line), the pump heads and series,
// the water volume of the installation for the expansion vessel, and the
// catalogue data sheets. No widget here.

#include "heating/heatingproject.h"
#include "platform/table/tablefile.h"

#include <QImage>
#include <QRect>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zp::heating {

// ---- Catalogues of the catalogue folder

inline constexpr const char *kBurnerCatalogue = "arzatoare.db";
inline constexpr const char *kHotAirCatalogue = "generatoareaercald.db";
inline constexpr const char *kRadiantCatalogue = "radianteinfrarosu.db";
inline constexpr const char *kControlsCatalogue = "automatizari.db";
inline constexpr const char *kFireplaceCatalogue = "seminee.db";
inline constexpr const char *kSolarCatalogue = "sistemesolare.db";
inline constexpr const char *kBathCatalogue = "cazibaie.db";
inline constexpr const char *kShowerCatalogue = "cabinedus.db";
inline constexpr const char *kCisternCatalogue = "rezervoarewc.db";
inline constexpr const char *kSanitaryCatalogue = "obiectesanitare.db";
inline constexpr const char *kTapCatalogue = "baterii.db";
inline constexpr const char *kBoilerCatalogue = "cazane.db";
inline constexpr const char *kPlateExchangerCatalogue = "scp.db";
inline constexpr const char *kCoilBoilerCatalogue = "boilere.db";
inline constexpr const char *kPumpCatalogue = "pompe.db";
inline constexpr const char *kVesselCatalogue = "expansiune.db";
inline constexpr const char *kOtherCatalogue = "altele.db";

// The catalogues the program creates when missing (all fields text).
const QStringList &createdCatalogues();
bool isCreatedCatalogue(const QString &name);

// A cell typed into a catalogue's maintenance grid or box: its number columns
// (powers, sizes, prices, flows, the pump curves) must hold numbers not below 0,
// the radiators' power, width and height whole ones (the radiator choice reads
// them so), a fitting's loss coefficient any number; an empty cell passes, and
// every other column holds text. Returns the message naming the column and the
// line, or an empty text.
QString catalogueCellProblem(const QString &catalogue, const QString &field, int line, const QString &text);
// The number columns of a catalogue, as that check knows them (names as in its layout).
QStringList catalogueNumberColumns(const QString &catalogue);

// Opens a catalogue of the catalogue folder; one the program creates is created
// from its layout when missing, any other missing one is named in the error.
table::TablePtr openCatalogue(const QString &name);

// Positions of the shipped catalogues.
namespace boiler {
enum Field { Marca = 0, Tip = 1, Constructie = 2, Putere = 3, Rezistenta = 19, Pret = 20, Cod = 21, FieldCount = 22 };
}
namespace hotair {
enum Field { Tip = 0, Model, Cod, Putereminima, Puteremaxima, Pret, FieldCount };
}
namespace plate {
enum Field { Denumire = 0, Putere, Pret, Tip, Cod, FieldCount };
}
namespace coil {
enum Field { Denumire = 0, Tip, Volum, VolumApa, NL, Putere, Pret, Cod, FieldCount };
}
namespace pump {
enum Field { Marca = 0, Tip, Diagrama, Seria, Alimentare, Debit, Inaltime, Pret, Cod, Q1, H1, FieldCount = Q1 + 10 };
inline constexpr int kCurvePoints = 5;
}
namespace vessel {
enum Field { Marca = 0, Volum, Pret, Cod, FieldCount };
}
namespace other {
enum Field { Echipament = 0, Tip, Pret, Cod, FieldCount };
}
// The six simple members (burners, controls, fireplaces, radiant heaters, solar).
namespace simple {
enum Field { Marca = 0, Tip, Putere, Caracteristica, Pret, Cod, FieldCount };
}

// ---- Values the boiler-room forms share for the run

struct BoilerRoomValues {
    double heatingPowerKw = 0;
    double hotWaterPowerKw = 0;
    QString hotWaterPowerText;
    QString vesselVolumeText;
    bool wallHungBoilerChosen = false;
    double installedBoilerPower = 0;
    bool coilBoilerChosen = false;
    bool plateExchangerChosen = false;
    // What the hub's boxes "Caldura pentru incalzire" and "Caldura pentru acm" show.
    QString heatingText;
    QString hotWaterText;
};
BoilerRoomValues &boilerRoom();

// ---- Rules of the choice forms

// Reads a catalogue number (decimal comma or point); an empty text is 0.
// Throws HeatingError naming `what` when the text is no number.
double catalogueNumber(const QString &text, const QString &what);

// A plate exchanger's or coil boiler's catalogue power (kW, decimal comma or point) as
// the parts list's `Putere Calorifer` holds heat output: in W, written as the column's
// other numbers ("30,5" gives "30500"); an empty power stays empty. Throws HeatingError
// naming `what` when the text is no number.
QString powerInWatts(const QString &kilowatts, const QString &what);

// The first of `values` (in order) for which `enough` holds, or the last one;
// -1 when there is none. Every row is examined, the first one too.
int positionWhere(int count, const std::function<bool(int)> &enough);

// The count of pieces typed into a count box: any number above 0, a decimal
// comma allowed ("2,5"). Returns it as typed (without surrounding blanks), as it
// is stored, or throws HeatingError for a text the bill could not price.
QString validCount(const QString &typed);

// The questions a boiler (or hot-air generator) pick asks, given the installed
// power after the pick and the design heat Q (kW).
struct PowerQuestions {
    bool tooMuch = false;  // more than Q + 20
    bool cascade = false;  // less than Q - 30
};
PowerQuestions boilerQuestions(double installedAfter, double designHeat);
inline const QString kTooMuchBoilerPower =
    QStringLiteral("Puterea care o instalati este cu cca 20 KW mai mare. Continuam oricum?");
inline const QString kCascadeQuestion =
    QStringLiteral("Puterea care o instalati este mai mica. Montati cazane in cascada? ");

// "Mural", "mural" or "MURAL".
bool isWallHung(const QString &kind);

// A parts line of the parts list, positions of tbpiese.db set by the caller.
QStringList emptyPartsLine();
// A parts line of one chosen product: name, count, unit price and code.
QStringList partsLine(const QString &name, const QString &count, const QString &price, const QString &code);
// Appends a line to the parts list of the project and saves it. Refused, the line
// leaves memory; rows a grid kept over an earlier refusal stay.
void appendPartsLine(const QString &folder, const QStringList &line);

// ---- Pumps

// One row of the tree network as the pump heads read it.
struct HeadRow {
    QString column;  // Coloana
    QString hpres;   // Hpres, Pa
    QString height;  // inaltimea, m
};
struct HeadList {
    QStringList entries;      // "Col. 1 - 0,301297" ...
    bool incomplete = false;  // a segment without its pressure loss stopped the list
};
// The head of every column in metres: rows ordered by the number of their
// column, per column the running rule "when Hpres exceeds the value so far, the
// value becomes Hpres + inaltimea x 0,5 x 12,97", divided by 10000.
HeadList columnHeads(QList<HeadRow> rows);
// Reads the tree table of the project (missing: an empty list).
HeadList columnHeadsOfProject(const QString &folder);
inline const QString kUnsizedSegments = QStringLiteral("Trebuie sa calculati toate tronsoanele de teava. ");

// The flow entries from rezultat.dbf's first row: "Col. 1 - " + debitinc1 ...
// "Col. 6 - " + debitinc6 when present, then always "a.c.m. - " + debitacm.
QStringList flowEntries(const QStringList &resultRow);
// The value of a head or flow entry after its prefix ("Col. 1 - 3,2" -> "3,2").
QString entryValue(const QString &entry);

// Catalogue rows listing each series whose diagram covers the flow and head:
// Inaltime above the head and Debit above the flow (real numbers), the first
// row of every run of one series.
QList<int> seriesRows(const table::TableFile &pumps, const QList<int> &rows, double head_m, double flow_m3h);

// The characteristic diagram of a series drawn from the head-flow points of its
// rows (one curve per type), 548 x 444 pixels.
QImage pumpDiagram(const table::TableFile &pumps, const QList<int> &rows);
// The step between the labels of a diagram's axis that runs from 0 to `maxValue`
// over `length_px`: the smallest of 1, 2, 5, 10, 20, 50 ... (times a power of ten)
// that keeps labels at least `minGap_px` apart. 1 for an empty axis.
double axisStep(double maxValue, double length_px, double minGap_px);
inline constexpr int kDiagramWidth = 548;
inline constexpr int kDiagramHeight = 444;
// The diagram of the series of the first of `rows`: the picture its Diagrama
// names when that loads, otherwise drawn from the rows' head-flow points;
// scaled to the diagram's size.
QImage seriesDiagram(const table::TableFile &pumps, const QList<int> &rows);

// A ruler strip of the diagram: navy, with the yellow mark (none when null).
QImage rulerStrip(int width, int height, const QRect &mark);
// The vertical ruler begins this much above the picture.
inline constexpr int kRulerRise = 40;
// The working point where the two ruler marks meet: a red circle at
// (x, y - 40) and lines from it to the left edge and down to the bottom.
void markWorkingPoint(QImage &diagram, int x, int y);

// ---- Expansion vessel

// One row of a segment table as the vessel calculation reads it.
struct PipeRun {
    QString key;        // segment name and direction
    QString material;   // material entry of the segment
    QString diameter;   // Diametrul
    QString length_m;   // Lungime
};
// The inner diameter in mm of a pipe of that material and diameter from the pipe
// catalogues; empty when the catalogues lack it.
using InnerDiameterLookup = std::function<std::optional<double>(const QString &material, const QString &diameter)>;
// Water in litres per metre of a pipe of inner diameter Di (mm): pi Di^2 / 4.
double litresPerMetre(double innerDiameter_mm);

struct WaterVolume {
    double litres = 0;          // parts volumes plus pipe water
    bool noSegmentTable = false; // the project has no network table: parts volumes only
};
// Parts volumes plus the water of every segment of every network table with
// data (tree, ring, quick list), each segment's length counted once.
// Throws HeatingError naming a segment whose diameter the catalogues lack.
WaterVolume installationWater(const QString &folder, const InnerDiameterLookup &innerDiameter);
// Lookup through the pipe catalogues of the catalogue folder.
InnerDiameterLookup catalogueInnerDiameters();
// Sum of pipe water over runs (each key once).
double pipeWater(const QList<PipeRun> &runs, const InnerDiameterLookup &innerDiameter);
// The expansion volume: 4 % of the water, rounded half to even.
long long expansionVolume(double waterLitres);

// ---- Catalogue data sheets

// The folder of the PDF data sheets (adrcdscr.adr of the program folder); empty
// while the table has no row.
QString dataSheetFolder();
// Why the table cannot hold `folder` as the data-sheet folder (more characters than its
// field holds, or a character code page 1250 cannot hold), naming the answer; empty when
// it can.
QString dataSheetFolderRefusal(const QString &folder);
// Stores the folder as the table's single row; throws HeatingError with the refusal above.
void setDataSheetFolder(const QString &folder);
// The data-sheet file of a product code: the page named by pagcdpdf.pag joined
// to the folder with ".pdf"; empty when the code has no row, or when the file
// does not exist or lies outside the folder.
QString dataSheetPath(const QString &folder, const QString &code);
// Hands the data sheet to the desktop; false when there is none to open.
bool openDataSheet(const QString &code, std::function<void(bool opened)> done = {});

} // namespace zp::heating
