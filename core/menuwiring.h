#pragma once
// How the main menu reaches the forms of other folders.
//
// Every menu entry and quick-access button of the main window names a target: the instance
// name of the form it shows ("mfprincipal", "mfadaoscompensare", "mfclima", "formular"...).
// The main window does the entry's own work first (client check, design-step log row, the
// mode values of the context) and then calls the opener registered for the target.
// An entry whose target has no opener stays in its place, disabled, with the hint
// "Nu este inca disponibil".
//
// To wire a form, register its opener in the registration function of its library, one per
// subsystem (zp::thermal::registerForms() in thermal/openers.h, ...), which calls one small
// function per source file:
//
//   void zp::thermal::openers::mfprincipal() {
//       zp::core::registerOpener(QStringLiteral("mfprincipal"), [](const zp::core::OpenRequest &rq) {
//           auto *f = new Tmfprincipal(rq.owner);          // rq.fresh: a new instance per use
//           f->setAttribute(Qt::WA_DeleteOnClose);          // freed when closed
//           for (const QString &name : rq.hide)             // e.g. GroupBox5, GroupBox6
//               if (auto *w = f->findChild<QWidget *>(name)) w->hide();
//           rq.show == zp::core::Show::Modal ? (void)f->showModal() : f->showModeless();
//       });
//   }
//
// Each program calls the registration functions of the libraries it is made of from main,
// before its first window exists (zp::plenora::registerProgramForms(), rerovi's
// registerProgramForms()); tests call them, or registerOpener() for a stand-in. Nothing is
// registered by static initialisation, which a linker may drop with the unreferenced object.
//
// The opener only shows the form: the context (zp::core::ctx()) already holds every mode
// value the entry sets (roomElementKind, pending picks, currentRoomName, buildingHeatLoad...).
// Targets opened by several entries (the room form by eleven entries and ten buttons, the
// zone pickers modeless from the menu and modal from the bar) get one opener; the request says
// which entry asks and how to show. Forms may also open each other through openTarget().

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace zp::core {

enum class Show { Modeless, Modal };

struct OpenRequest {
    QString entry;         // object name of the menu entry or button that asks ("" when a form asks)
    Show show = Show::Modeless;
    bool fresh = false;    // true: create a new instance for this use (room form, cooling form,
                           // image centre, about box); free it when it closes
    QStringList hide;      // object names of child controls to hide before showing
    QWidget *owner = nullptr; // the main window (or the asking form)
};

using Opener = std::function<void(const OpenRequest &)>;

// Registers (or replaces) the opener of a target. Entries of the main window that name this
// target are enabled the next time the window sets its menus (at once when it exists).
void registerOpener(const QString &target, Opener opener);
// Removes an opener again (tests).
void unregisterOpener(const QString &target);
bool hasOpener(const QString &target);
// Calls the opener of target; false when none is registered.
bool openTarget(const QString &target, const OpenRequest &request);
QStringList registeredTargets();

// Called by the main window so that registrations after its creation enable their entries.
void setOpenerListener(std::function<void()> listener);

// Work a form of another folder holds and has not saved (the floor zones of a room): before
// the program ends, the main window asks each registered check, and ends only when the
// designer answers Yes to every question returned. A check returns its question, or an
// empty text while nothing would be lost; it never creates its form.
using UnsavedWork = std::function<QString()>;
void registerUnsavedWork(const QString &target, UnsavedWork check);
void unregisterUnsavedWork(const QString &target);
// The questions of the checks that have work to lose, in the order of their targets.
QStringList unsavedWorkQuestions();
// Asks those questions over `owner` (Yes and No), one after the other: true when the
// designer answers Yes to every one, so the work may be let go of; the first No stops.
bool mayLoseUnsavedWork(QWidget *owner);

// What a form that lives for the run does when the client register starts another project
// (another client chosen or made, or the folder of the project before made again): it
// lets go of what it holds of the previous project. It never creates its form. The same
// project chosen again starts nothing.
using ProjectStart = std::function<void()>;
void registerProjectStart(const QString &target, ProjectStart letGo);
void unregisterProjectStart(const QString &target);
// Called by the register once the new project is current: counts the start in the context
// (projectStarts) and runs every registered reaction, in the order of their targets.
void projectStarted();
// True when `folder` is the current project's folder chosen again, not made again since it
// became current (a folder made again at its path is another folder: core::folderIdentity).
bool isCurrentProjectFolder(const QString &folder);
// `folder` has become the current project's (the context already names it): its identity is
// remembered and, unless the same project was chosen again, the forms let go of the previous one.
void projectBecameCurrent(const QString &folder, bool sameProject);

} // namespace zp::core

// The hint of entries whose form is not wired yet.
#define ZP_NOT_YET_AVAILABLE "Nu este inca disponibil"
