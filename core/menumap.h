#pragma once
// The main window's menu map as data: every top menu, submenu, entry and quick-access
// button, with what the entry does before it shows its form. No widget here; the main
// window builds its menus from this table and runs the entries through it.

#include "core/context.h"
#include "core/menuwiring.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace zp::core {

enum class ItemKind {
    Menu,   // a top menu or a submenu (children name it as parent)
    Entry,  // a menu entry
    Check,  // a menu entry with a tick
    Button, // a button of the quick-access bar (the twin entry does the work)
    Tool,   // a button of the CAD tool bar
};

// What an entry does once its checks have passed.
enum class Action {
    None,
    Open,          // calls the opener of `target`
    StartProgram,  // starts `target` from the program folder, only when it exists
    Exit,          // "Iesire"
    FloorHeating,  // "Pardoseli Revurov": only sets the mode
    QuickBar,      // shows/hides the quick-access bar
    CadBar,        // shows/hides the CAD tool bar
    ListBar,       // shows/hides the room and element lists
    StatusBar,     // shows/hides the status bar
    ClearCdAddress, // "Refresh adresa de CD"
    Measure,       // "Masoara lungimile"
    UnitDefine,    // "Unitatea de masura"
    ViewOption,    // a tick of the plan view (grid, aspect, snap, right angles)
};

// The assignments an entry makes before it shows its form (see applyPreset).
enum class Preset {
    None,
    ViewTracking,      // viewTrackingOff := 1
    ZoneClima,         // + zonePickerKind := "clima"
    ZoneVant,          // + zonePickerKind := "vant"
    InitialData,       // + roomElementKind := "Nr incaperi"
    WallLibrary,       // wall 1, ceiling 0, floor 0 (+ view tracking)
    CeilingLibrary,    // wall 0, ceiling 1, floor 0
    FloorLibrary,      // wall 0, ceiling 0, floor 1
    RoomElement,       // roomElementKind := kindValue and the matching pending pick
    RoomData,          // + roomDataFromMenu := 1
    Compensation,      // currentRoomName := room (needs a room)
    HotWaterPersons,   // building heat load, acmpers.db template
    HotWaterFlow,      // building heat load
    Multiplication,    // element and additions tables checked; currentRoomName := room
    QuickDwellings,    // floorHeatingMode 0, dwellings 1, associations 0, quickProjectMode 1
    QuickAssociations, // floorHeatingMode 0, dwellings 0, associations 1, quickProjectMode 1
    Heating,           // viewTrackingOff 1, designFolder := projectFolder, clientName := ""
    Radiant,           // floorHeatingMode 0 (before the check); designFolder; clientName := client box
    ImageCentre,       // designFolder := projectFolder, clientName := "", viewTrackingOff 1
    DesignFlow,        // the log is closed (before the check), then as Heating
    UnitDefine,        // viewTrackingOff := 0, unitDefineMode := 1
};

// The plan view's popup menu: a Menu item of this name that is not on the menu bar.
inline constexpr const char *kPopupMenu = "LocalPopUp";

struct MenuItem {
    QString name;        // object name of the action or button
    QString parent;      // object name of the menu it sits in ("" = the menu bar / bar / popup)
    QString text;        // caption, exactly as shown
    ItemKind kind = ItemKind::Entry;
    Action action = Action::None;
    QString target;      // opener target (Action::Open) or program file (Action::StartProgram)
    Show show = Show::Modeless;
    bool fresh = false;  // a new form instance per use
    bool client = false; // requires a chosen client
    QString log;         // design-step log text ("" = nothing logged)
    bool logRoom = false; // the log text follows the current room's name
    Preset preset = Preset::None;
    QString kindValue;   // roomElementKind of the element entries
    QStringList hide;    // controls the opened form hides
    QString hint;        // tool tip (buttons)
    QString twin;        // buttons: the entry they repeat
    QString missingAdditionsText; // hot-water entries: message when the additions table is missing
    QString missingProgramText;   // programs outside the suite: message when the program file is missing
    bool checkedAtStart = false;  // ticks
};

// The whole map, menus before their children, in screen order.
const std::vector<MenuItem> &menuMap();
// The item of an object name, or nullptr.
const MenuItem *findMenuItem(const QString &name);
// The effective item of a quick-access button: its twin with the button's differences.
MenuItem effectiveItem(const MenuItem &item);

// True when the entry checks for a client before doing anything: those the map marks, and
// every entry that appends to the design-step log (the log is open only for a chosen client).
bool needsClient(const MenuItem &item);
// The log row of an entry for the given room ("" when it logs nothing).
QString logTextFor(const MenuItem &item, const QString &room);
// The plain assignments of the entry's preset (those that need no table or question).
void applyPreset(const MenuItem &item, Context &c, const QString &clientBox);

// Starts the program of an Action::StartProgram item from `programFolder`, only when the file
// is there. A missing companion program of the suite is silently not started; a missing
// program from outside the suite is said to be missing (its missingProgramText), and a
// program that cannot start says why, over `owner`. True when it started.
bool startItemProgram(const MenuItem &item, const QString &programFolder, QWidget *owner);
// The same for the item of an object name ("Comunicator1"), for the forms that start the
// same program as a menu entry.
bool startItemProgram(const QString &name, const QString &programFolder, QWidget *owner);

} // namespace zp::core
