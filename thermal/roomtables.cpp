#include "thermal/roomtables.h"

#include "platform/table/layouts.h"

namespace zp::thermal {

namespace {
table::TableLayout buildingLayout()
{
    return {QString::fromLatin1(kBuildingTable),
            table::alphaFields({{"ZONACLIMA", 20},
                                {"TEMPEXT", 20},
                                {"ZONAEOL", 20},
                                {"AMPLASARE", 40},
                                {"VITEZAVANT", 20},
                                {"NUMAR_INCA", 20},
                                {"LOCALITATE", 50},
                                {"DESTINATIA", 60}})};
}

table::TableLayout elementLayout()
{
    return {QString::fromLatin1(kElementTable),
            table::alphaFields({{"NUMARINC", 10},
                                {"NUMEINCAPE", 60},
                                {"DENUMIRE", 60},
                                {"ORIENTARE", 20},
                                {"LUNGIME", 20},
                                {"LATIME", 20},
                                {"SUPRAFATA", 40},
                                {"SUPRAFSCAZ", 20},
                                {"SCALCULAT", 20},
                                {"REZISTO", 20},
                                {"MASIVIT", 20},
                                {"TEMPI", 20},
                                {"VARIATT", 20},
                                {"QT", 20},
                                {"tipul", 20},
                                {"rost", 20}})};
}

// The project start creates both tables through the registry, so the layouts
// are there before any form runs.
const table::Registration buildingRegistration{buildingLayout()};
const table::Registration elementRegistration{elementLayout()};
} // namespace

void registerRoomTableLayouts()
{
    table::registerLayout(buildingLayout());
    table::registerLayout(elementLayout());
}

} // namespace zp::thermal
