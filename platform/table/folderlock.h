#pragma once
// Internal: the lock that serialises the writes of one project folder between
// programs (on one machine or several sharing the folder), and the repair of
// what a killed program left in it. Not for use outside platform/table.

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zp::table {

enum class LockFor {
  Reading,  // shared with other readers; a folder that cannot be locked is read unlocked
  Writing,  // exclusive; a folder that cannot be locked is never written
};

// An advisory lock on a table's folder: exclusive for the read-compare-write
// of a save, so that two programs saving tables of one project never
// interleave, and shared for reading files that are saved together, so that
// none of them comes from a save the others missed.
//
// The lock is a byte-range lock (an open-file-description lock) on a lock
// file kept in the folder itself, folderLockName(): such locks are carried
// between machines by NFS (NLM, NFSv4) and SMB, and only those who may write
// the project can open the file to lock it. Every write renames a new file
// over the old one, so the lock lives on a file of its own that is never
// replaced.
//
// Waiting programs take their turn in the order they came: each first takes
// the turnstile (the lock file's first byte) and only then waits for the lock
// (its second byte), so a program that saves again and again cannot slip in
// ahead of one already waiting. Both waits sleep in the kernel until the
// lock is free, woken by a timer to look at the deadline; after
// `lockDeadlineMs()` without the lock a save gives up with Busy.
//
// Where the folder cannot be locked (a file system without locks: ENOLCK, or
// a lock file that cannot be opened for writing) a save is refused, naming
// the folder, and nothing is written; a read goes on unlocked.
//
// The lock is taken on the file the lock file's name points to: when the
// file locked is no longer the one of that name (removed by a deletion of the
// project, or removed and made anew), the lock is let go and taken again on
// the file of that name; when the folder itself is gone a save is refused,
// saying so, and writes nothing.
//
// A reader that may only read the folder opens the lock file for reading
// and takes both bytes shared.
//
// Once the lock is held exclusively, the folder is repaired: a replace of
// several files that a program left half-done is completed (see
// pairJournalName), and every temporary file of ours in the folder is
// removed: under the lock no writer of the folder can still be at work.
//
// A reader that may not complete a half-done replace (a folder it may only
// read, a sticky folder) holds the lock shared and reads the files as the
// replace will leave them (pairView).
//
// A thread that already holds the lock of a folder takes it again for free
// (a shared lock held does not give the exclusive one: that is refused).
//
// The lock file also holds the folder's identity (folderToken): a random
// number given once, under the exclusive lock, by the first program that
// holds the folder so (or marks it, markFolder), and kept for as long as the
// lock file lives, that is, for as long as the folder does: a deletion of the
// project removes the lock file last. It lies past the bytes that are locked,
// so that reading it never meets a lock, on a share either. A folder renamed
// away and back, remounted or copied up by an overlay keeps it; a folder made
// again at the same path gets a new one, whatever inode and creation time the
// file system gives it.
class FolderLock {
 public:
  // Throws TableError: Busy, NoLock, Permission (a lock file that may not be
  // written), WriteFailed (a half-done replace that cannot be completed).
  FolderLock(const QString& table, const QString& folder, LockFor purpose = LockFor::Writing);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // Removes the lock file while the lock is still held exclusively (the last
  // step of a deletion of the folder); false when it stays.
  bool removeLockFile();

 private:
  QString folder_;
  int fd_ = -1;
  bool outer_ = false;  // false: the thread held it already, or the read is unlocked
  bool exclusive_ = false;
};

int lockDeadlineMs();

// The identity kept in the folder's lock file: 32 hexadecimal digits, or
// empty when the folder has none (no lock file, one of an earlier version,
// one that cannot be read). Read without the lock: once given it never
// changes.
QByteArray folderToken(const QString& folder);

// The folder's change count, kept in its lock file past the identity. Every
// replace of the folder's files advances it under the exclusive lock: to an
// odd number before its first rename, to the next even number once its
// renames are done or given up (FolderChange). A table that notes the count
// before it reads its file, or after it writes it, sees at any later count
// that another program may have replaced the file since, however coarse the
// file system's times and however soon it gives an inode again; a count
// noted while odd never comes back. Nothing when the lock file holds none
// (none there, one of an earlier version that counts nothing, one that
// cannot be read): the file's stamp alone tells then.
struct LockFileMarks {
  QByteArray token;                // folderToken
  std::optional<quint64> changes;  // the change count
};
// Read without the lock, in one read of the lock file.
LockFileMarks lockFileMarks(const QString& folder);
std::optional<quint64> folderChanges(const QString& folder);

// One replace of a folder's files counted in its change count; made under the
// exclusive lock of the folder right before the first rename (throws errno
// when the count cannot be written: nothing is renamed then), ended once the
// renames are done or given up, at the latest when it goes.
class FolderChange {
 public:
  explicit FolderChange(const QString& folder);
  ~FolderChange();
  FolderChange(const FolderChange&) = delete;
  FolderChange& operator=(const FolderChange&) = delete;
  quint64 before() const { return before_; }  // the count the change started from
  // The count once the change is counted; nothing when it could not be written
  // (the next holder of the lock then advances the odd count it finds).
  std::optional<quint64> end();

 private:
  int fd_ = -1;
  quint64 before_ = 0;
  std::optional<std::optional<quint64>> after_;
};
// Gives the folder its identity when it has none and the exclusive lock can
// be had at once; otherwise leaves it as it is (a folder held by another
// program, one this user may only read, a file system without locks).
void markFolder(const QString& folder);

// Refuses a save whose folder is gone, or is no longer the one the table was
// read from (made again, or its lock file removed or replaced), naming the
// folder as a busy refusal does (FolderGone): "dosarul <folder> nu mai
// exista; tabela nu a fost salvata" for a folder no longer there, else that
// it is no longer the folder the table was read from and that opening the
// form again works on the folder there now.
[[noreturn]] void refuseFolderGone(const QString& table, const QString& folder);

// Right before a save renames its files in, under the folder's lock: the lock
// file at the folder's path is still the one this thread locked. One removed
// meanwhile without the lock (a cleanup tool, a user) or put in anew locks out
// nobody: another program may be saving at the same time under the lock of
// the new file, and one of the two saves would be lost. The save is refused
// then (refuseFolderGone) and writes nothing; so is one whose folder is gone.
void checkLockStillHeld(const QString& table, const QString& folder);

// Syncs a folder's entries (renames, new files); 0 or the errno of a failure.
int syncFolder(const QString& folder);

// One file of a replace of several: names within the folder. `backup` is a
// second name (a hard link) of the file as it was before the replace, "-"
// when there was no file, empty when the folder cannot keep one.
struct PairFile {
  QString tmp;
  QString final;
  QString backup;
};

// The journal of a replace of several files: written (atomically) once every
// new file is in its temporary and synced, before the first rename, and
// removed once the files are whole again. Its first line says which way the
// replace goes ("zp-pair new": the temporaries go in; "zp-pair old": the
// backups go back, after a rename that failed), then one line
// "<temporary>\t<file>\t<backup>" per file. Found under the exclusive lock,
// it is completed whatever program wrote it: no writer of the folder can be
// among its renames then.
QString pairJournalName();
bool pairPending(const QString& folder);
QByteArray pairJournal(bool toNew, const QList<PairFile>& files);
// Completes the replace the journal describes, then removes it with the
// temporaries and backups it names; 0, or the errno of a rename that failed
// (the journal then stays for the next try).
int completePair(const QString& folder);
// The file of the folder that holds `fileName` as the half-done replace its
// journal describes will leave it: the temporary not yet renamed in (going
// forwards), the old file's second name (going back), the file itself when
// the journal does not name it; nothing when the replace removes it. Read
// under a shared lock by a reader that may not complete the replace.
std::optional<QString> pairView(const QString& folder, const QString& fileName);

// A temporary beside `path` under a name no other file has: the file's name
// with ".zp-<16 hex digits>.tmp", the name cut so that the whole fits in 255
// bytes. Only names of this form are removed as ours.
QString temporaryFor(const QString& path);
bool isOurTemporary(const QString& fileName);


}  // namespace zp::table
