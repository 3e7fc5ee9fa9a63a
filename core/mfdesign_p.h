#pragma once
// The main window's private parts, shared by the source files of Tmfdesign (menus and lists in
// mfdesign.cpp; the plan editor in mfdesign_tools.cpp, mfdesign_files.cpp, mfdesign_objects.cpp,
// mfdesign_background.cpp and mfdesign_loops.cpp).

#include "core/loopsketch.h"
#include "core/menumap.h"
#include "core/mfdesign.h"
#include "core/plangeometry.h"
#include "core/roomlists.h"
#include "platform/cad/interaction.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>

class QAction;
class QDockWidget;
class QToolBar;
class QToolButton;

struct Tmfdesign::Impl {
    Tmfdesign *q;
    QHash<QString, QAction *> actions;        // menu entries and submenus by object name
    QHash<QString, QToolButton *> buttons;    // quick-access and CAD tool buttons by object name
    QSet<QString> projectDisabled;            // entries the project's files disable
    QToolBar *quickBar = nullptr;
    QToolBar *cadBar = nullptr;
    QToolBar *topBar = nullptr;
    QDockWidget *listBar = nullptr;
    QWidget *planArea = nullptr;
    QLabel *status[4] = {nullptr, nullptr, nullptr, nullptr};
    bool firstActivation = true;
    int listedProjectStart = 0;               // the project start (ctx().projectStarts) the lists were filled for
    bool libraryLoaded = false;               // Library.blk was read (or there was none)
    bool endAgreed = false;                   // the designer let unsaved work go: the program ends
    QString programFolder;

    // ---- plan editor state
    QPointer<QToolButton> activeToolButton;   // the tool bar button of the running operation
    int lastMouseX = 0, lastMouseY = 0;       // view pixels
    bool unitStartTaken = false;
    QPointF measureStart;                     // drawing units of the last press (measuring, unit)
    double unitDraft = 0;                     // the unit shown while it is dragged (drawing units)
    QPointF backgroundGrab;                   // press point minus the picture's top-left, view pixels
    bool backgroundDragging = false;
    bool panWithBackground = false;
    bool frameBackgroundRequest = false;
    QList<zp::core::ObjectRow> objectRows;    // the object list, mirrored in StringGrid1
    QString drawingFile;                      // file last loaded or saved
    bool modified = false;                    // changes since the last load or save
    bool quietChanges = false;                // file operations in progress: changes are not edits

    // ---- loop sketches
    zp::core::LoopLayout loopLayout = zp::core::LoopLayout::None;
    int panelDragMode = 0;
    bool panelDragging = false;

    explicit Impl(Tmfdesign *w) : q(w) {}

    void buildMenus();
    void buildBars();
    void buildPlanArea();
    void buildPlanEditor();   // tool buttons, status panels, view and program wiring
    void buildPrintPanel();
    void buildZonePanels();
    void creationSteps();
    bool saveLibrary();
    // Asks before unsaved work is lost at the program's end; true when it may end.
    bool mayEnd();
    bool runChecked(const QString &name);
    void run(const zp::core::MenuItem &raw);
    bool prepare(const zp::core::MenuItem &m);
    void dispatch(const zp::core::MenuItem &m);
    void setProjectEnabled(const char *name, bool on) {
        if (on)
            projectDisabled.remove(QLatin1String(name));
        else
            projectDisabled.insert(QLatin1String(name));
    }
    void hotWaterRule(bool withButtons);
    void fillRooms(const zp::core::RoomList &rooms, bool quick);
    void fillElements(const QList<zp::core::ElementLine> &lines, bool withLengths);

    // ---- plan editor helpers
    bool isChecked(const char *name) const;
    void setChecked(const char *name, bool on);
    void setStatus(int panel, const QString &text);
    // The common steps of the drawing tools; false when the name was not given.
    void toolCommonSteps(QToolButton *button, bool stopsRunning = true);
    QToolButton *toolButton(const char *name) const;
    void startSelection(zp::cad::SelectionEnd end);
    void repaintOverPicture();
    // Object list.
    void bookObject(qint32 id);
    void showObjectRows();
    void rowsForAllObjects();                 // after a load: one row per object, empty names
    void rowsForObjectsFrom(qint32 firstId);  // after a merge or import: rows for the new objects
    void dropRowsOfMissingObjects();
    void writeLegendTable(const QString &folder);
    bool askDiscardChanges();
    // Background picture.
    void placePictureForExtent();
    void startFraming();
    // Loop sketches.
    ZonePanel *zonePanel(int index) const;
    void chooseLayout(zp::core::LoopLayout layout);
};
