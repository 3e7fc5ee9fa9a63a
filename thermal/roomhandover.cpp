#include "thermal/roomhandover.h"

#include "core/context.h"

#include <QObject>

#include <map>

namespace zp::thermal {

namespace {
struct Waiting {
    QPointer<QObject> requester;
    PickReceiver receiver;
};

std::map<PickKind, Waiting> &waits()
{
    static std::map<PickKind, Waiting> w;
    return w;
}
} // namespace

RoomHandover &roomHandover() { return core::ctx().part<RoomHandover>(); }

ZonePicks &zonePicks() { return core::ctx().part<ZonePicks>(); }

void letGoOfProjectFigures()
{
    RoomHandover &h = roomHandover();
    h.outdoorTemperatureText.clear();
    h.buildingWindValue = 0;
    h.declaredRoomCount = 0;
    h.roomFormOnCurrentRoom = 0;
    zonePicks() = ZonePicks{};
    core::ctx().zonePickerKind.clear();
}

void awaitPick(PickKind kind, QObject *requester, PickReceiver receiver)
{
    waits()[kind] = Waiting{requester, std::move(receiver)};
}

void cancelPick(PickKind kind) { waits().erase(kind); }

bool pickAwaited(PickKind kind)
{
    const auto it = waits().find(kind);
    return it != waits().end() && it->second.requester;
}

bool deliverPick(PickKind kind, const ElementPick &pick)
{
    const auto it = waits().find(kind);
    if (it == waits().end())
        return false;
    Waiting w = std::move(it->second);
    waits().erase(it); // consumed once, even if the receiver throws
    if (!w.requester || !w.receiver)
        return false;
    w.receiver(pick);
    return true;
}

} // namespace zp::thermal
