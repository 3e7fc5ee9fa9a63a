#pragma once
// Which project folder something was read from: the register's current project, the
// figures a form gathered for a room. A folder deleted and made again at its path (by
// another program, for another client) is another folder; one renamed away and back is
// the same.

#include <QString>

namespace zp::core {

// The identity of the folder at `folder` now: the identity kept in its lock file and,
// beside it, the folder's device, inode and birth time, which tell a folder that could be
// given no identity (read-only, or its lock busy when it was asked) from any folder made
// later at its path. Empty when there is no folder.
QString folderIdentity(const QString &folder);

// True when two identities name one folder: by the lock file's identity where both have
// one, otherwise by device, inode and birth time. An empty identity names no folder.
bool sameFolderIdentity(const QString &a, const QString &b);

} // namespace zp::core
