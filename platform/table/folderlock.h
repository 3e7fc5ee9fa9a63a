#pragma once
// Internal: the lock that serialises the writes of one project folder between
// programs, and the repair of what a killed program left in it. Not for use
// outside platform/table.

#include <QtCore/QList>
#include <QtCore/QString>

#include <utility>

namespace zp::table {

// An exclusive advisory lock on a table's folder for the read-compare-write
// of a save, so that two programs saving tables of one project never
// interleave. The folder is locked rather than the file because every write
// renames a new file over the old one, and no lock file is left in the
// project.
//
// Waiting programs take their turn in the order they came: each first takes
// a turnstile (a lock file kept outside the project, one per folder) and only
// then waits for the folder, so a program that saves again and again cannot
// slip in ahead of one already waiting. Both waits sleep in the kernel until
// the lock is free, woken by a timer to look at the deadline; after
// `lockDeadlineMs()` without the lock the save gives up with Busy.
//
// Once the lock is held, the folder is repaired: a replace of several files
// that a killed program left half-done is completed (see pairJournalName),
// and temporary files of programs no longer running are removed.
//
// A thread that already holds the lock of a folder takes it again for free.
class FolderLock {
 public:
  FolderLock(const QString& table, const QString& folder);  // throws TableError(Busy)
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
  bool outer_ = false;  // false: the thread held it already
};

int lockDeadlineMs();

// Syncs a folder's entries (renames, new files); 0 or the errno of a failure.
int syncFolder(const QString& folder);

// The journal of a replace of several files: written (atomically) once every
// new file is in its temporary and synced, before the first rename, and
// removed after the last one. Its first line is the writer's process id, then
// one line "<temporary>\t<file>" per file, names within the folder. Found
// under the lock, it means the writer was killed among its renames: the
// temporaries still there are renamed into place. Without it, temporaries of
// a dead writer are dropped and the old files stay.
QString pairJournalName();
bool pairPending(const QString& folder);
QByteArray pairJournal(const QList<std::pair<QString, QString>>& tmpAndFinal);

// The temporary beside `path` for this program's `serial`-th write:
// "<path>.<pid>-<serial>.tmp".
QString temporaryFor(const QString& path, unsigned serial);

}  // namespace zp::table
