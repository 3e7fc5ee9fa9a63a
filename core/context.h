#pragma once
// Program-wide state of Zantrel_Plenora: the current project and the mode values
// with which the main menu presets the next form it shows.
//
// There is exactly one Context per process, reached through zp::core::ctx().
// Forms read and write its members directly; nothing here is saved between runs.
//
// Subsystems that hand values between their own forms (the room form's pickers,
// the layer calculator, the hot-water forms...) keep them in a struct of their own
// folder and reach it through ctx().part<TheirStruct>(): it is created value-initialised
// on first use and lives in the same context, so a test that resets the context
// resets every subsystem's values too.

#include <QString>

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace zp::core {

// Which program the shared forms run in: the main program, or its reduced edition with
// its own register folder, one column flow in rezultat.dbf and its own report headers.
enum class Edition { Plenora, Rerovi };

struct Context {
    Edition edition = Edition::Plenora; // set once by the program block, before any form exists

    // ---- Current project (set by the client register when "Selectioneaza" succeeds) ----
    QString projectFolder;        // full path of the client project folder; empty while none is chosen
    QString clientName;           // "NUMELE PRENUMELE"; copied from mfdesign()->Edit1 at every main-window
                                  // activation, emptied by the heating entries, set to Edit1 by the radiant entry
    QString designFolder;         // copy of projectFolder taken by the heating, radiant, checklist and image entries;
                                  // those forms build their paths as designFolder + clientName + file name
    QString clientFolder;         // the project folder as the main window's lists found it (follows projectFolder)
    int quickProjectMode = 0;     // 1 = project kind "Rapid" (quick sizing by volume), 0 = "Amanuntit"
    int projectSelected = 0;      // 1 once a client has been chosen in this run
    int existingProjectOpened = 0; // 1 when the designer continued an already saved project
    QString clientSurname;        // NUMELE of the chosen row (set when an existing project is continued)
    QString clientFirstName;      // PRENUMELE of the chosen row (idem)
    QString clientAddress;        // ADRESA of the chosen row (idem)
    int newClientPending = 0;     // 1 from "O noua inregistrare" until "Selectioneaza" saves that row
    int projectStarts = 0;        // projects the register started in this run: each choice of another client,
                                  // or of the folder of the project before made again, is a new project
    QString projectIdentity;      // identity of projectFolder when the register chose it (core::folderIdentity:
                                  // its lock file's, and its device, inode and birth time); empty before

    // ---- Mode values the main menu sets before it shows a form ----
    int floorHeatingMode = 0;     // 1 = the room list opens the floor-heating form; activation only copies the client
    int viewTrackingOff = 0;      // 1 = the plan view ignores mouse movement while another window works
    QString zonePickerKind;       // "clima" or "vant": which zone picker was opened last (the room form empties it)
    QString roomElementKind;      // kind the room form opens on: "Nr incaperi", "Perete Exterior", ... "Stalp"
    int pendingWindowPick = 0;    // 1 = the room form opens the mounted-window picker at its next activation
    int pendingDoorPick = 0;      // 1 = ... the mounted-door picker
    int pendingCeilingPick = 0;   // 1 = ... the ceiling picker
    int pendingSkylightPick = 0;  // 1 = ... the mounted-skylight picker
    int wallLibraryActive = 0;    // which element library the minimum-resistance form works for:
    int ceilingLibraryActive = 0; //   exactly one is 1 after the walls, ceilings or floors library entry
    int floorLibraryActive = 0;
    int roomDataFromMenu = 0;     // 1 once the room data view was opened from the menu; never cleared
    QString currentRoomName;      // room for the compensation addition and the room multiplication
    double buildingHeatLoad = 0;  // W, sum of QTOTAL over the project's additions table
    int quickForDwellings = 0;    // quick sizing for individual dwellings
    int quickForAssociations = 0; // quick sizing for owners' associations
    int materialsFromHeating = 0; // 1 after the top menu "Termo" was opened last
    int materialsFromSanitary = 0; // 1 after the top menu "Sanitare" was opened last

    // ---- Plan-editor state kept by the main window ----
    QString pendingObjectName = QStringLiteral(" "); // object to place next; one blank = none
    int objectRowPending = 0;     // 1 = a row of the object list waits to be placed
    int objectCount = 0;          // number of objects listed in the object list
    double lengthUnit = 0;        // drawing units per metre; 0 = no length unit defined
    double measureLimit = 0;      // length of the pending element (m), read from the element list's column 1
    int measureMode = 0;          // 1 = "Masoara lungimile" is measuring
    int unitDefineMode = 0;       // 1 = the next two clicks define the length unit
    QString zonePitchText;        // pipe pitch of the selected floor-heating zone in mm, e.g. "75 "

    // ---- Subsystem blocks ----
    // A struct of another folder, created on first use: ctx().part<thermal::Handover>().layerCalcInertia
    template <class T> T &part() {
        auto &slot = parts_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T *>(slot.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> parts_;
};

// The one context of the process.
Context &ctx();

// The folder that holds the client register proiecte.dbf and the designer data
// initializare.db of the running edition: the program folder of Zantrel_Plenora, or the
// database folder under rerovi's program folder.
QString registerFolder();

// Back to the start values (used by tests between cases and by nothing else).
void resetContext();

// The main window's client box reads this while no client is chosen.
inline const QString kNoClient = QStringLiteral("Client");
// The main window's room box reads this while no room is chosen.
inline const QString kNoRoom = QStringLiteral("Camera");

} // namespace zp::core
