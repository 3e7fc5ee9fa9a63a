#pragma once
// The infrared heater offer's figures: the power the project's parts list
// already covers with heaters of the catalogue, and the count a pick takes.

#include <QList>
#include <QString>

#include <optional>

namespace zp::radiant {

// A heater of the catalogue of infrared radiant heaters.
struct CatalogueHeater {
    QString make, type, code; // `marca`, `Tip`, `Cod`
    QString power_kW;         // `Putere`, as stored
};

// A row of the project's parts list as the offer reads it.
struct PartsRow {
    QString equipment, type, code; // `Echipament`, `Tip`, `cod`
    QString count;                 // `Numar de echipamente`, as stored
};

// The widths of the parts list's `Echipament`, `Tip` and `cod`: a heater's
// make, type and code are stored cut to them (the catalogue's `Tip` holds 50
// characters, the parts list's 20).
struct PartsWidths {
    int make = 60, type = 20, code = 20;
};

// Σ Putere × count over the parts rows that are a catalogue heater (make,
// type and code alike as the parts list holds them, cut to its widths), kW.
// Rows of other equipment, and rows whose power or count does not read as a
// number, add nothing.
double coveredPower_kW(const QList<PartsRow> &parts, const QList<CatalogueHeater> &catalogue,
                       const PartsWidths &widths = {});

// The count typed for a pick: a whole number of 1 or more, or nothing.
std::optional<int> heaterCount(const QString &typed);

} // namespace zp::radiant
