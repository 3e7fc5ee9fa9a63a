#pragma once
// Values the element libraries, the layer calculator, the ceiling composer and
// the condensation form hand to each other, kept in the program context
// (zp::core::ctx().part<LibraryHandover>()). Results for the room form travel
// through awaitPick/deliverPick (thermal/roomhandover.h) instead.

#include <QString>

namespace zp::thermal {

struct LibraryHandover {
    // Layer calculator results, set when it closes with results.
    double layerCalcResistance = 0;      // Ro = Rsi + ΣR + Rse, m²K/W
    double layerCalcInertia = 0;         // D of the element
    int layerCalcLayerCount = 0;         // stored layers of the element
    double layerCalcInnerResistance = 0; // Rsi, m²K/W
    double layerCalcOuterResistance = 0; // Rse, m²K/W
    int layerCalcFromRoomData = 0;       // 1 while the calculator serves the calculation data view
    QString roomDataValue;               // element type of the data view's row
    int layerCalcForCooling = 0;         // 1 while the calculator serves the cooling-load form
    QString surfaceCoefficientText;      // α of the damping, W/m²K: "8" exterior wall, "5,8" floor slab

    // Ceiling composer and library.
    double ceilingPickResistance = 0;    // Ro of the ceiling composed or chosen, m²K/W
    double ceilingPickInertia = 0;       // D of the ceiling last composed (0 for a row chosen from the table)
    int ceilingPickLayerCount = 0;
    QString ceilingPickName;

    // Condensation check.
    double minimumResistance = 0;        // R' of walls and floors, m²K/W
    double ceilingMinimumResistance = 0; // R' of ceilings, m²K/W
    double condensationInertia = 0;      // D the condensation form last used
    int wallCondensationPending = 0;     // 1: the wall library takes R' over at its next activation
    int floorCondensationPending = 0;    // idem, floor library
    QString floorResistanceText;         // the floor library's Ro box handed to the condensation form
};

LibraryHandover &libraryHandover();

// Makes sure the layouts of the library tables are registered (thermal/librarytables.cpp).
void ensureLibraryLayouts();

} // namespace zp::thermal
