#pragma once
// Quick sizing by volume: every heated space gets a volume and a specific
// heat load (W/m3); its heat is their product. Dwellings keep one row per
// room in daterapide.dbf, owners' associations one row per apartment type in
// asociatii.dbf. The hand-over to hot water rewrites the project's room
// additions table from those rows, so that the later steps read a quick
// project like a detailed one. No widgets here.

#include "platform/table/tablefile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zp::thermal {

inline constexpr const char *kQuickRoomsTable = "daterapide.dbf";
inline constexpr const char *kAssociationsTable = "asociatii.dbf";

// Positions of daterapide.dbf. The names of positions 5 and 6 do not say what
// they hold: `volum` keeps the specific load and `Wpemc` the volume.
enum QuickRoomField {
    QrDeclared = 0, // Nrincap: rooms declared when the row was validated
    QrNumber,       // numarul
    QrName,         // numele
    QrArea,         // suprafata, m2
    QrHeight,       // inaltimea, m
    QrLoad,         // volum: specific heat load, W/m3
    QrVolume,       // Wpemc: volume, m3
    QrHeat,         // caldura: room heat, W
    QuickRoomFieldCount
};

// Positions of asociatii.dbf.
enum AssociationField {
    AsType = 0,  // apartament: apartment type
    AsCount,     // numarul: apartments of this type
    AsArea,      // Suprafata: heated area of one apartment, m2
    AsHeight,    // Inaltimea: mean room height, m
    AsVolume,    // Volum: volume of one apartment, m3
    AsLoad,      // Normat: specific heat load, W/m3
    AsNeed,      // Necesar: peak-load heat need of all apartments of the type, W
    AsHotWater,  // Adaosacm: always "1"
    AssociationFieldCount
};

const table::Fields &quickRoomFields();
const table::Fields &associationFields();

// The items of the two specific-load lists: dwellings 25, 30, 35, 40, 41 ... 60,
// 65, 70; associations 25, 30, 35, 40, 41 ... 55, 60, 65, 70.
QStringList dwellingLoadItems();
QStringList associationLoadItems();
QStringList apartmentTypes();

// Volume = area x height, m3.
long double quickVolume_m3(long double area_m2, long double height_m);
// Heat of a room = volume x specific load, W.
long double quickRoomHeat_W(long double volume_m3, long double load_W_m3);
// Need of an apartment type = count x load x volume of one apartment, W.
long double associationNeed_W(long long count, long long load_W_m3, long double volume_m3);

// Sum of one field over every row, W; an empty field counts 0, an empty table
// gives 0. Throws zp::ConvertError for a field that holds text.
long double sumOfField(const table::TableFile &t, int field);

// One row of the room additions table per quick row: the room name (or the
// apartment type) and its heat (or the type's need); every other field empty.
QList<QStringList> quickAdditionsRows(const table::TableFile &quick, bool associations);

// True when the additions table holds rows a detailed project computed
// (anything besides a name and a total), which a hand-over would replace.
bool holdsDetailedAdditions(const table::TableFile &additions);

// Replaces every row of the additions table with `rows`, in one write.
void replaceAdditions(table::TableFile &additions, const QList<QStringList> &rows);

} // namespace zp::thermal
