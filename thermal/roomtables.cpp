#include "thermal/roomtables.h"

#include "core/coretables.h"
#include "platform/table/layouts.h"

namespace zp::thermal {

// The project start creates both tables with the same layouts, so there is one
// definition of each, kept with the project's basic tables.
namespace {
const table::Registration buildingRegistration{core::buildingLayout()};
const table::Registration elementRegistration{core::elementLayout()};
} // namespace

void registerRoomTableLayouts()
{
    table::registerLayout(core::buildingLayout());
    table::registerLayout(core::elementLayout());
}

} // namespace zp::thermal
