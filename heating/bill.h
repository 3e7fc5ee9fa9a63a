#pragma once
// The bill of materials of a project and its price, as plain functions: the
// lines of the parts list, of the ring, tree and quick segment tables and of the
// cold-water sections, the radiators per room, and the total without VAT.
//
// A build is computed whole in memory from the source tables and written in one
// save; a quantity or price that is not a number stops it with a message naming
// the table, the row and the field, and the stored bill stays as it was.

#include "heating/heatingproject.h"
#include "platform/table/tablefile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace zp::heating {

inline constexpr const char *kBillTable = "necesarfinal.db";
inline constexpr const char *kRoomRadiatorTable = "tbtemp.dbf";

// Positions of necesarfinal.db.
namespace bill {
enum Field { Echipament = 0, Tip, Putere, Lungime, Numar, PretUnitar, PretFinal, Cod, FieldCount };
}
// Positions of tbtemp.dbf.
namespace roomrad {
enum Field { Camera = 0, Calorifer, Pret, Cod, Coloana, FieldCount };
}

// One line of the bill, in the field order of necesarfinal.db.
struct BillLine {
    QString echipament, tip, putere, lungime, numar, pretUnitar, pretFinal, cod;
    QStringList values() const { return {echipament, tip, putere, lungime, numar, pretUnitar, pretFinal, cod}; }
    bool operator==(const BillLine &) const = default;
};

// One radiator of a room (tbtemp.dbf).
struct RoomRadiator {
    QString camera, calorifer, pret, coloana;
    bool operator==(const RoomRadiator &) const = default;
};

struct Bill {
    QList<BillLine> lines;
    QList<RoomRadiator> radiators;
    // The cold-water sections whose pipe has a length but no price in the pipe
    // catalogue of its material and diameter: their pipe line is priced "0", and
    // the designer is told which (see unpricedPipesMessage).
    QStringList unpricedPipes;
};

// ---- the lines of each source (no file is written)

// One line per parts-list row. A pipe row (`Diametrul tevii` filled) is priced as
// its length times the unit price; every other row as count times price (an
// empty count counts the price once, an empty price gives "0").
QList<BillLine> partsLines(const table::TableFile &parts);
// The rows of the parts list with a room, as the radiators-per-room table lists them.
QList<RoomRadiator> roomRadiators(const table::TableFile &parts);
// A segment table: first one pipe line per segment (the first row of each `Nume`,
// wherever its rows stand), carrying the pipe code of `codField` (-1: none), then
// one fitting line per row with a fitting (a row stored with the "0" of a fitting
// never chosen has none). Rows of radiators not yet sized (no
// length, no pipe price) give no pipe line.
QList<BillLine> segmentLines(const table::TableFile &segments, int codField);
// The pipe catalogue's price per metre and code of a material and diameter
// (empty texts when the catalogue or the diameter is missing).
struct PipePrice {
    QString price, code;
};
using PipePriceLookup = std::function<PipePrice(const QString &materialTag, const QString &diameter)>;
// Looks prices up in the pipe catalogues of a folder, each read once.
PipePriceLookup catalogPipePrices(const QString &catalogFolder);
// The cold-water sections, ordered by section name: first one pipe line per
// section (length times the catalogue's price per metre), then one fitting line
// per row (`numar` times `pretunitar`). The material is shown by its full name.
// A section with a length whose material and diameter have no price in the
// catalogue is priced "0" and, when `unpriced` is given, named there as
// "<section> (<material> <diameter>, <length> m)".
QList<BillLine> coldWaterLines(const table::TableFile &sections, const PipePriceLookup &pipePrice,
                               QStringList *unpriced = nullptr);
// The message naming the sections of Bill::unpricedPipes; empty when there is none.
QString unpricedPipesMessage(const QStringList &unpricedPipes);

// The whole bill of a project folder, in memory: parts list, ring, tree and quick
// networks, cold-water sections; the tables that are missing or empty add nothing.
Bill buildBill(const QString &folder, const QString &catalogFolder);
// Writes the bill in one save: necesarfinal.db (created when missing) gets exactly
// the lines, tbtemp.dbf the radiators; the two files are replaced together, so
// they always hold the same bill.
void saveBill(const QString &folder, const Bill &bill);
// Creates necesarfinal.db when it is missing and returns it opened.
table::TablePtr openBillTable(const QString &folder);

// ---- lines the designer edits in the grid

// A cell typed into the bill: the count, the length and the prices must be
// numbers not below 0, a decimal comma allowed (an empty cell passes). Returns the
// message naming the column and the line ("Numar, linia 3: ..."), or an empty text.
QString billCellProblem(int field, int line, const QString &text);
// The final price of a line whose count, length or unit price the designer
// changed: a line with a length (a pipe) is priced by the metre, any other by its
// count; an empty unit price gives "0" and an empty count counts the price once.
// Throws HeatingError naming the line when a factor is no number.
QString linePrice(const QStringList &lineValues, int line);

// ---- the price

// Removes the lines named exactly "0" and sums `Pret final` (an empty cell counts
// 0); the total is written with the general number text. The count is not read:
// each line's final price already holds it. Nothing is changed in the table when
// a `Pret final` is not a number (the message names the line). The table is saved
// when lines were removed.
QString priceBill(table::TableFile &billTable);

} // namespace zp::heating
