#pragma once
// The two project tables of the room form: the building data `datebaza.dbf`
// (one row) and the construction elements of every room `datecalcul.dbf`
// (one row per element). Fields are read and written by position.

#include <QString>
#include <QStringList>

namespace zp::thermal {

inline constexpr const char *kBuildingTable = "datebaza.dbf";
inline constexpr const char *kElementTable = "datecalcul.dbf";

// Positions of the building-data fields.
namespace building {
enum Field {
    ZonaClima = 0,   // climate zone
    TempExt,         // exterior design temperature, °C
    ZonaEol,         // wind zone "1".."4"
    Amplasare,       // siting of the building
    VitezaVant,      // wind term v^(4/3)
    NumarInca,       // declared number of rooms
    Localitatea,     // locality (field LOCALITATE: dBase names hold 10 characters)
    Destinatia,      // purpose of the building
    FieldCount
};
}

// Positions of the element fields.
namespace element {
enum Field {
    NumarInc = 0,    // room number
    NumeIncape,      // room name
    Denumire,        // element kind
    Orientare,       // orientation
    Lungime,         // L, m
    Latime,          // W, m
    Suprafata,       // S, m²
    SuprafScaz,      // subtracted area, m²
    SCalculat,       // Sc, m²
    RezistO,         // Ro, m²K/W
    Masivit,         // m
    TempI,           // Ti, °C
    VariatT,         // ΔT, K
    Qt,              // QT, W
    Tipul,           // type of construction
    Rost,            // extra joint length of an exterior window, m
    FieldCount
};
}

} // namespace zp::thermal
