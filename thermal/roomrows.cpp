/*
 * Maps element kinds to the helper forms that supply their Ro or that open when an element starts,
 * reads and writes the single building-data row, checks typed temperatures and whole numbers, and
 * works out element row counts and room numbers. The checks report a failure by throwing, while
 * the row count reports one by an empty optional. storeBuildingData creates the table and its row
 * when they are missing, whereas buildingDataOf expects the row to exist already.
 */
#include "thermal/roomrows.h"

#include "platform/text/numbers.h"
#include "thermal/roomtables.h"

#include <stdexcept>

namespace zp::thermal {

// Walls, floors, pillars and ceilings all take Ro from the layer calculator; interior and exterior
// windows share one picker, and so do the two kinds of door.
std::optional<RoSource> roSourceOf(ElementKind k)
{
    switch (k) {
    case ElementKind::ExteriorWall:
    case ElementKind::InteriorWall:
    case ElementKind::Floor:
    case ElementKind::Pillar:
    case ElementKind::Ceiling:
        return RoSource{PickKind::LayerCalculator, "mfpereteexterior"};
    case ElementKind::ExteriorWindow:
    case ElementKind::InteriorWindow:
        return RoSource{PickKind::Window, "mffereastraexterioara"};
    case ElementKind::ExteriorDoor:
    case ElementKind::InteriorDoor:
        return RoSource{PickKind::Door, "mfusaexterioara"};
    case ElementKind::Skylight:
        return RoSource{PickKind::Skylight, "mfluminatoare"};
    }
    // Reached only for a value outside the listed kinds.
    return std::nullopt;
}

std::optional<Picker> pickerOf(ElementKind k)
{
    using C = zp::core::Context;
    // Ceilings open the ceiling library at start even though their Ro source is the layer
    // calculator; walls, floors and pillars open nothing.
    switch (k) {
    case ElementKind::ExteriorWindow:
    case ElementKind::InteriorWindow:
        // `pending` points at the Context flag that asks the main window for this picker.
        return Picker{PickKind::Window, "mffereastraexterioara", &C::pendingWindowPick};
    case ElementKind::ExteriorDoor:
    case ElementKind::InteriorDoor:
        return Picker{PickKind::Door, "mfusaexterioara", &C::pendingDoorPick};
    case ElementKind::Ceiling:
        return Picker{PickKind::Ceiling, "mftavane", &C::pendingCeilingPick};
    case ElementKind::Skylight:
        return Picker{PickKind::Skylight, "mfluminatoare", &C::pendingSkylightPick};
    default:
        return std::nullopt;
    }
}

BuildingData buildingDataOf(const table::TableFile &building)
{
    BuildingData d;
    // Every value is read from row 0 as text; nothing here checks that the row exists.
    d.zonaClima = building.value(0, building::ZonaClima);
    d.tempExt = building.value(0, building::TempExt);
    d.zonaEol = building.value(0, building::ZonaEol);
    d.amplasare = building.value(0, building::Amplasare);
    d.vitezaVant = building.value(0, building::VitezaVant);
    d.numarInca = building.value(0, building::NumarInca);
    d.localitatea = building.value(0, building::Localitatea);
    return d;
}

void storeBuildingData(const QString &folder, const BuildingData &d)
{
    const auto building = table::TableFile::openOrCreate(folder, QString::fromLatin1(kBuildingTable));
    // An empty table gets one row first, so that row 0 exists before its fields are set.
    if (building->rowCount() == 0)
        building->appendRow();
    building->setValue(0, building::ZonaClima, d.zonaClima);
    building->setValue(0, building::TempExt, d.tempExt);
    building->setValue(0, building::ZonaEol, d.zonaEol);
    building->setValue(0, building::Amplasare, d.amplasare);
    building->setValue(0, building::VitezaVant, d.vitezaVant);
    building->setValue(0, building::NumarInca, d.numarInca);
    building->setValue(0, building::Localitatea, d.localitatea);
    // The table is saved once, after all seven fields are set.
    building->save();
}

void checkTemperature(long double t, const QString &caption, const QString &typed)
{
    // Both bounds pass: -50 and 50 are accepted, while -51 and 51 throw.
    if (t < -50 || t > 50)
        throw std::runtime_error(QStringLiteral("%1: temperatura trebuie sa fie intre -50 si +50 °C ('%2')")
                                     .arg(caption, typed)
                                     .toStdString());
}

long long wholeNumber(const QString &typed, const QString &caption, long long low, long long high)
{
    long long n = 0;
    // Text that is no whole number raises the conversion error before the range is checked: with
    // low 1 and high 99, "abc" gives the conversion message, "0" the range message, and " 7 "
    // gives 7.
    if (!text::tryParseInt(typed.trimmed(), n))
        throw zp::ConvertError(QStringLiteral("%1: '%2' is not a valid integer value").arg(caption, typed));
    if (n < low || n > high)
        throw std::runtime_error(QStringLiteral("%1: scrieti un numar intreg intre %2 si %3 ('%4')")
                                     .arg(caption)
                                     .arg(low)
                                     .arg(high)
                                     .arg(typed)
                                     .toStdString());
    return n;
}

std::optional<long long> identicalElementRows(const QString &typed, long long most)
{
    const QString t = typed.trimmed();
    long double n = 0;
    // Any number passes this first test, fractions included; text that is no number gives none.
    if (!text::tryParseExtended(t, n))
        return std::nullopt;
    // Any number not above 1 gives one row, so "0" and "-3" each give 1.
    if (n <= 1)
        return 1;
    long long whole = 0;
    // Above 1, the text must also parse as a whole number no larger than most: with most 20, "3"
    // gives 3, "25" gives none, and a fraction gives none.
    if (!text::tryParseInt(t, whole) || whole > most)
        return std::nullopt;
    return whole;
}

long long nextRoomNumber(const table::TableFile &elements)
{
    long long largest = 0;
    for (int r = 0; r < elements.rowCount(); ++r) {
        long long n = 0;
        // Rows whose room number is blank or not whole are skipped, and numbers of 0 or below
        // never beat the starting 0, so the rows 2, 5 and "x" give 6.
        if (text::tryParseInt(elements.value(r, element::NumarInc).trimmed(), n) && n > largest)
            largest = n;
    }
    return largest + 1;
}

} // namespace zp::thermal
