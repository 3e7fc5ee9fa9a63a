/*
 * Keeps three registries keyed by target name (form openers, unsaved-work checks and project-start
 * reactions), plus one listener that is told whenever an opener is added or removed. Each registry
 * is a function-local static, so it exists on first use, even when registration happens from main
 * before any window. Functions that walk a registry sort its keys first, so checks and reactions
 * always run in target-name order and not in hash order. The file also records the identity of the
 * current project folder and starts the external program named by a menu item.
 */
#include "core/menuwiring.h"

#include "core/context.h"
#include "core/menumap.h"
#include "core/projectidentity.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/launch.h"
#include "platform/forms/dialogs.h"
#include "platform/table/folderlock.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace zp::core {

namespace {
// Built on first call and lives for the whole run; every registration and lookup of an opener goes
// through this one map.
QHash<QString, Opener> &openers() {
    static QHash<QString, Opener> map;
    return map;
}
// Empty until the main window calls setOpenerListener; notify() checks it before calling, so
// registrations made before that change nothing else.
std::function<void()> &listener() {
    static std::function<void()> fn;
    return fn;
}
QHash<QString, UnsavedWork> &unsavedChecks() {
    static QHash<QString, UnsavedWork> map;
    return map;
}
QHash<QString, ProjectStart> &projectStartReactions() {
    static QHash<QString, ProjectStart> map;
    return map;
}
void notify() {
    if (listener())
        listener()();
}
} // namespace

// QHash::insert replaces an existing opener of the same target. The listener is told after the
// insert, so it sees the new state when it enables entries.
void registerOpener(const QString &target, Opener opener) {
    openers().insert(target, std::move(opener));
    notify();
}

void unregisterOpener(const QString &target) {
    openers().remove(target);
    notify();
}

bool hasOpener(const QString &target) { return openers().contains(target); }

bool openTarget(const QString &target, const OpenRequest &request) {
    auto it = openers().constFind(target);
    if (it == openers().constEnd())
        return false;
    const Opener fn = it.value(); // a copy: the opener may register others while it runs
    fn(request);
    return true;
}

// QHash order is unspecified, so the names are sorted to give a stable list.
QStringList registeredTargets() {
    QStringList names = openers().keys();
    names.sort();
    return names;
}

void setOpenerListener(std::function<void()> fn) { listener() = std::move(fn); }

void registerUnsavedWork(const QString &target, UnsavedWork check) { unsavedChecks().insert(target, std::move(check)); }

void unregisterUnsavedWork(const QString &target) { unsavedChecks().remove(target); }

// An empty check function and a check that returns an empty text both add nothing. With checks on
// "b" and "a", the question of "a" comes first.
QStringList unsavedWorkQuestions() {
    QStringList targets = unsavedChecks().keys();
    targets.sort();
    QStringList questions;
    for (const QString &t : targets) {
        const UnsavedWork check = unsavedChecks().value(t);
        const QString q = check ? check() : QString();
        if (!q.isEmpty())
            questions << q;
    }
    return questions;
}

// With no questions this returns true without asking anything. Any answer other than Yes stops at
// once, so later questions are not asked.
bool mayLoseUnsavedWork(QWidget *owner) {
    for (const QString &question : unsavedWorkQuestions())
        if (Dialogs::ask(owner, question, zp::Buttons::YesNo) != zp::Answer::Yes)
            return false;
    return true;
}

void registerProjectStart(const QString &target, ProjectStart letGo) {
    projectStartReactions().insert(target, std::move(letGo));
}

void unregisterProjectStart(const QString &target) { projectStartReactions().remove(target); }

// The counter is raised before any reaction runs, so a reaction already sees the new count. Empty
// reaction functions are skipped.
void projectStarted() {
    ++ctx().projectStarts;
    QStringList targets = projectStartReactions().keys();
    targets.sort();
    for (const QString &t : targets)
        if (const ProjectStart letGo = projectStartReactions().value(t))
            letGo();
}

// Paths are compared after cleanPath, so "/p/x/" and "/p/x" match. An empty current project folder
// never matches.
bool isCurrentProjectFolder(const QString &folder) {
    const Context &c = ctx();
    if (c.projectFolder.isEmpty() || QDir::cleanPath(c.projectFolder) != QDir::cleanPath(folder))
        return false;
    // A folder that could be given no identity in its lock file (read-only, its lock busy at
    // the choice) is told by its device, inode and birth time from a folder made later here.
    return c.projectIdentity.isEmpty() || sameFolderIdentity(c.projectIdentity, folderIdentity(folder));
}

// The folder is marked first and its identity is read after that. With sameProject true, only the
// stored identity is refreshed and no reaction runs.
void projectBecameCurrent(const QString &folder, bool sameProject) {
    zp::table::markFolder(folder);
    ctx().projectIdentity = folderIdentity(folder);
    if (!sameProject)
        projectStarted();
}

// A bare file name such as "x.exe" has the path ".", so it starts from programFolder. "sub/x.exe"
// starts from "sub" resolved under programFolder. On failure, an error text is shown as a warning;
// with no error text, missingProgramText is shown if set; otherwise nothing is shown.
bool startItemProgram(const MenuItem &item, const QString &programFolder, QWidget *owner) {
    const QFileInfo rel(item.target);
    const QString folder = rel.path() == QLatin1String(".")
                               ? programFolder
                               : zp::desktop::resolveFile(programFolder, rel.path());
    QString error;
    if (zp::desktop::startProgram(folder, rel.fileName(), &error))
        return true;
    if (!error.isEmpty())
        Dialogs::warning(owner, error);
    else if (!item.missingProgramText.isEmpty())
        Dialogs::info(owner, item.missingProgramText);
    return false;
}

// An unknown object name returns false and shows no dialog.
bool startItemProgram(const QString &name, const QString &programFolder, QWidget *owner) {
    const MenuItem *item = findMenuItem(name);
    return item && startItemProgram(*item, programFolder, owner);
}

} // namespace zp::core
