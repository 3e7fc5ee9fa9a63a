#pragma once
// What the room form hands to other thermal forms, and how the helper forms it
// opens (layer calculator, mounted window/door/skylight pickers, ceiling
// library, masivity form, calculation data view) hand their results back.
//
// A helper form is told nothing about who opened it. The form that opens it
// first says it awaits a result of that kind (awaitPick); the helper, as it
// closes with a result, delivers it (deliverPick). The result goes to the one
// form that awaits it, once; a delivery nobody awaits is dropped, so a result
// is never taken over later by a form that did not ask for it.
//
// The room form is shown modal and freed when it closes: a helper it opens
// (zp::core::openTarget with the room form as OpenRequest::owner) is shown over
// it (zp::Form::showModelessOver), usable while the room form is modal, and kept
// for the run with what the designer chose in it (the calculator's family).

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace zp::thermal {

// Values of the room form that other thermal forms read (kept in the program
// context: zp::core::ctx().part<RoomHandover>()).
struct ZonePicks;

struct RoomHandover {
    QString currentElementKind;        // stored kind of the element on screen; empty when the form closes
    QString lastInteriorTemperature;   // text of the last Ti used, °C
    double masivityCoefficient = 1.0;  // m of the element being entered (the last masivity-form OK)
    int floorBandActive = 0;           // 1 while a floor's contour-band term counts
    double pendingElementResistance = 0; // Ro of the element's last pick, m²K/W
    double pendingElementInertia = 0;    // D of the element's last pick
    QString outdoorTemperatureText;    // copy of the building's exterior design temperature, °C
    double buildingWindValue = 0;      // wind term v^(4/3) of the building data
    int declaredRoomCount = 0;         // number of rooms the building data declare
    int subtractPickMode = 0;          // 1 while the data view builds the area to subtract
    int roomFormOnCurrentRoom = 0;     // 1 once a room form opened on the main window's current room
};

// The room form's values in the program context.
RoomHandover &roomHandover();
ZonePicks &zonePicks();
// Another project is started: the building figures read from the previous project, its
// room the room form opened on, and a climate or wind zone picked for its building data go.
void letGoOfProjectFigures();

// Results of the climate and wind zone pickers, which the main window opens;
// the room form shows them instead of the stored building data while
// zp::core::ctx().zonePickerKind says a pick waits ("clima" or "vant").
struct ZonePicks {
    QString climateLocality;
    QString climateDesignTemperature;  // °C, text
    QString climateZone;
    QString windSiting;
    QString windSpeed;                 // wind term, text
    QString windZone;
};

// Which helper a result comes from.
enum class PickKind {
    LayerCalculator,   // Ro and D of a wall, floor or pillar built layer by layer
    Window,            // mounted window: name, Ro, extra joint length
    Door,              // mounted door: name, Ro
    Skylight,          // mounted skylight: name, Ro
    Ceiling,           // ceiling library: name, Ro, D
    Masivity,          // masivity form: m
    SubtractedArea,    // calculation data view: sum of the areas to subtract
};

struct ElementPick {
    QString typeName;                   // name of the construction (the element's type); may be empty
    double resistance_m2K_W = 0;        // Ro
    double inertiaD = 0;                // thermal inertia index D (0 for glazing and doors)
    std::optional<double> extraJoint_m; // extra joint length of an exterior window besides its perimeter
    double masivity = 1;                // m (Masivity)
    double area_m2 = 0;                 // area to subtract (SubtractedArea)
};

using PickReceiver = std::function<void(const ElementPick &)>;

// The form `requester` awaits one result of `kind`; a later await of the same
// kind replaces it. Nothing is delivered once the requester is destroyed, and a
// form on screen as it asks awaits nothing once its window closes.
void awaitPick(PickKind kind, QObject *requester, PickReceiver receiver);
// Drops the wait for `kind` (the helper closed without a result).
void cancelPick(PickKind kind);
// Drops the wait for `kind` when a form of `window` awaits it (the helper serves another form now).
void cancelPickOf(PickKind kind, const QWidget *window);
bool pickAwaited(PickKind kind);
// Hands a result to the form that awaits it and ends the wait; false when
// no form awaits one.
bool deliverPick(PickKind kind, const ElementPick &pick);

} // namespace zp::thermal
