// Layouts of the tables of the element libraries and their catalogues. The
// catalogues and templates ship with the installation (data/); the layouts
// let a missing project list be created empty and the seed tool and tests
// check what ships. Each library and catalogue names its rows by the name the
// designer knows them by (the type, the material, the locality): a row another
// program corrected is still the row of that name.

#include "platform/table/layouts.h"

namespace {
using zp::table::alphaFields;
using zp::table::Registration;

const Registration walls{{QStringLiteral("pereti.db"),
                          alphaFields({{"Denumirea", 60}, {"Numar de straturi", 20}, {"Rezistenta", 20},
                                       {"Masivitatea", 20}, {"Rprim", 20}}),
                          {"Denumirea"}}};
const Registration floors{{QStringLiteral("pardoseli.db"),
                           alphaFields({{"Denumirea", 60}, {"Numar de straturi", 20}, {"Rezistenta", 20},
                                        {"Masivitatea", 20}, {"Rprim", 20}}),
                           {"Denumirea"}}};
const Registration ceilings{{QStringLiteral("tavane.db"),
                             alphaFields({{"Denumirea", 60}, {"Numar de straturi", 20}, {"Rezistenta", 20},
                                          {"Masivitatea", 20}}),
                             {"Denumirea"}}};
const Registration mountedWindows{{QStringLiteral("ferestremontate.db"),
                                   alphaFields({{"Denumire", 120}, {"Cod", 20}, {"Rezistenta", 20}})}};
const Registration mountedDoors{{QStringLiteral("usimontate.db"),
                                 alphaFields({{"Denumire", 120}, {"Cod", 20}, {"Rezistenta", 20}})}};
const Registration mountedSkylights{{QStringLiteral("luminatoaremontate.db"),
                                     alphaFields({{"Denumire", 120}, {"Cod", 20}, {"Rezistenta", 20}})}};
const Registration windows{
    {QStringLiteral("ferestre.db"), alphaFields({{"Denumirea", 120}, {"Rezistenta", 20}}), {"Denumirea"}}};
const Registration doors{{QStringLiteral("usi.db"), alphaFields({{"Denumirea", 120}, {"Rezistenta", 20}}), {"Denumirea"}}};
const Registration skylights{
    {QStringLiteral("luminatoare.db"), alphaFields({{"Denumirea", 120}, {"Rezistenta", 20}}), {"Denumirea"}}};
const Registration materials{{QStringLiteral("materiale.dbf"),
                              alphaFields({{"FAMILIA", 100}, {"MATERIALUL", 100}, {"DENSITATE", 10},
                                           {"CONDUCTIV", 10}, {"ASIM", 10}}),
                              {"MATERIALUL"}}};
const Registration localities{{QStringLiteral("temperaturi.db"),
                               alphaFields({{"Localitatea", 40}, {"Temperatura", 10}, {"Zona eoliana", 10}}),
                               {"Localitatea"}}};
const Registration condensation{{QStringLiteral("stas6472.db"),
                                 alphaFields({{"Tipul cladirii", 120}, {"Umiditatea", 20},
                                              {"Temperatura interioara", 20}, {"Perete", 20}, {"Acoperis", 20},
                                              {"Pardoseala", 20}})}};
} // namespace

namespace zp::thermal {
// Referenced by the forms that create these tables, so that a program or test
// linking them links the registrations above too.
void ensureLibraryLayouts() {}
} // namespace zp::thermal
