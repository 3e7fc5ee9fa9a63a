#include "thermal/roomhandover.h"

#include "core/context.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <map>

namespace zp::thermal {

namespace {
struct Waiting {
    QPointer<QObject> requester;
    PickReceiver receiver;
    QPointer<QWidget> window; // the requester's window when it was on screen as it asked
    bool askedOnScreen = false;
};

std::map<PickKind, Waiting> &waits()
{
    static std::map<PickKind, Waiting> w;
    return w;
}

// Ends the waits of a window's forms when that window closes: a form closed awaits
// nothing, and a result that comes later is not taken over when it is shown again.
class ClosingWatch : public QObject {
public:
    explicit ClosingWatch(QWidget *window) : QObject(window)
    {
        setObjectName(kName);
        window->installEventFilter(this);
    }

    static void watch(QWidget *window)
    {
        if (!window->findChild<QObject *>(kName, Qt::FindDirectChildrenOnly))
            new ClosingWatch(window);
    }

    bool eventFilter(QObject *obj, QEvent *event) override
    {
        // A window minimised by the window system hides spontaneously: its waits stay.
        if (event->type() == QEvent::Hide && !event->spontaneous() && obj == parent())
            for (auto it = waits().begin(); it != waits().end();)
                it = it->second.window == obj ? waits().erase(it) : std::next(it);
        return false;
    }

private:
    static inline const QString kName = QStringLiteral("zpPickClosingWatch");
};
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
    QWidget *window = nullptr;
    if (auto *w = qobject_cast<QWidget *>(requester); w && w->window()->isVisible()) {
        window = w->window();
        ClosingWatch::watch(window);
    }
    waits()[kind] = Waiting{requester, std::move(receiver), window, window != nullptr};
}

void cancelPick(PickKind kind) { waits().erase(kind); }

void cancelPickOf(PickKind kind, const QWidget *window)
{
    const auto it = waits().find(kind);
    if (it == waits().end() || !window)
        return;
    auto *requester = qobject_cast<QWidget *>(it->second.requester.data());
    if (requester && requester->window() == window)
        waits().erase(it);
}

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
    // Nothing goes into a form that closed since it asked (a helper closed with it hands
    // its result as it closes).
    if (w.askedOnScreen && (!w.window || !w.window->isVisible()))
        return false;
    w.receiver(pick);
    return true;
}

} // namespace zp::thermal
