#pragma once
// What the room form reads and writes in its project tables, and the element presets it
// starts from, as plain functions: the building data row of datebaza.dbf, the next room
// number of datecalcul.dbf, the checks of the building data, and which helper form supplies
// an element's Ro or opens when an element of a kind starts. No widgets here.

#include "core/context.h"
#include "platform/table/tablefile.h"
#include "thermal/heatloss.h"
#include "thermal/roomhandover.h"

#include <QString>

#include <optional>

namespace zp::thermal {

// ---- element presets

// The helper form and the result kind that supply Ro for an element kind.
struct RoSource {
    PickKind pick;
    const char *target;
};
// Every kind has one: walls, floors, pillars and ceilings the layer calculator; windows,
// doors and skylights their mounted pickers.
std::optional<RoSource> roSourceOf(ElementKind k);

// The picker an element start of a glazed, door or ceiling kind opens, and the main
// window's flag that asks for it; none for walls, floors and pillars.
struct Picker {
    PickKind pick;
    const char *target;
    int zp::core::Context::*pending;
};
std::optional<Picker> pickerOf(ElementKind k);

// ---- the building data (datebaza.dbf, one row)

struct BuildingData {
    QString zonaClima, tempExt, zonaEol, amplasare, vitezaVant, numarInca, localitatea;
};
// The texts of the first row; the table must hold one.
BuildingData buildingDataOf(const table::TableFile &building);
// Writes the texts into the first row of the project folder's table (created, and its row
// added, when missing) and saves it.
void storeBuildingData(const QString &folder, const BuildingData &data);

// A temperature the designer gives, °C, must lie between -50 and +50; throws the message
// naming the box (`caption`) and its text otherwise.
void checkTemperature(long double t_C, const QString &caption, const QString &typed);
// A whole number between `low` and `high` typed in the box named `caption`; throws the
// conversion message for a text that is no whole number, the range message otherwise.
long long wholeNumber(const QString &typed, const QString &caption, long long low, long long high);

// ---- the elements (datecalcul.dbf)

// How many identical rows a save appends for the text of "Numar de elemente": one for
// any number not above 1; above 1, the number itself when it is whole and at most
// `most`; none (the save is refused) for any other text.
std::optional<long long> identicalElementRows(const QString &typed, long long most);

// One more than the largest room number of the rows (numbers that are not whole count
// nothing); 1 for a table without rows.
long long nextRoomNumber(const table::TableFile &elements);

} // namespace zp::thermal
