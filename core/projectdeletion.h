#pragma once
// Deleting a client's project folder with its whole content, safely: the folder is the
// one the safe-folder function builds from the client's names, it must be a direct child
// of the program folder, links inside are removed and never followed, and what cannot be
// removed is named so the register row can stay with it.

#include <QString>
#include <QStringList>

#include <functional>

namespace zp::core {

struct DeletionResult {
    bool removed = false;  // the folder is gone (or never existed)
    QStringList leftovers; // what stayed, relative to the folder
    bool busy = false;     // another program holds the folder's lock: nothing was removed
};

// Removes `projectFolder` recursively. Throws CoreError when the folder is not a direct
// child of `programFolder` (nothing is touched then). The folder's lock is taken
// exclusively before anything is removed (busy when another program holds it), and the
// lock file goes last, while the lock is still held, when nothing else stayed.
DeletionResult deleteProjectFolder(const QString &programFolder, const QString &projectFolder);

// Tests stand in for a file system that refuses a removal (a folder without write
// permission does not stop the super-user): the hook is asked before each entry is
// removed, false keeps the entry. An empty hook restores plain removal.
void setRemovalGuard(std::function<bool(const QString &path)> mayRemove);

// True when both paths name the same folder.
bool sameFolder(const QString &a, const QString &b);

} // namespace zp::core
