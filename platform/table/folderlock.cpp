#include "platform/table/folderlock.h"

#include "platform/table/tablefile.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QUuid>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <vector>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zp::table {

namespace {

// A save takes milliseconds; a holder that keeps the folder for seconds is
// stuck, and the program waiting for it stands still meanwhile.
constexpr int kDeadlineMs = 3000;
// How often a waiter wakes to look at its deadline.
constexpr long kTickNs = 50L * 1000 * 1000;
// The bytes of the lock file: the turnstile, then the lock itself.
constexpr off_t kTurnstileByte = 0;
constexpr off_t kLockByte = 1;
// The longest file name the file systems we write on take, in bytes.
constexpr qsizetype kNameMax = 255;
// Where the folder's identity lies in the lock file (past the locked bytes)
// and how long it is: 32 hexadecimal digits and a line end.
constexpr off_t kTokenAt = 16;
constexpr qsizetype kTokenSize = 32;
// Where the folder's change count lies (past the identity and its line end):
// 16 hexadecimal digits and a line end.
constexpr off_t kChangesAt = 64;
constexpr qsizetype kChangesSize = 16;

QByteArray path8(const QString& p) { return QFile::encodeName(p); }

// Folders this thread holds locked, by device and inode.
struct Held {
  dev_t dev;
  ino_t ino;
  bool exclusive;
  int fd;  // the lock file locked
};
thread_local std::vector<Held> tHeld;

// The signal that interrupts a waiting lock request; its handler does nothing
// and is installed without SA_RESTART, so the wait returns EINTR. Left alone
// when the program already uses the signal for something else.
int wakeSignal() { return SIGRTMIN + 5; }
void wake(int) {}
bool wakeReady() {
  static const bool ready = [] {
    struct sigaction old {};
    if (::sigaction(wakeSignal(), nullptr, &old) != 0) return false;
    if (old.sa_handler != SIG_DFL) return false;
    struct sigaction sa {};
    sa.sa_handler = wake;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    return ::sigaction(wakeSignal(), &sa, nullptr) == 0;
  }();
  return ready;
}

enum class Got { Lock, Late, NoLocks };

// One byte of the lock file, locked (F_RDLCK, F_WRLCK) or released (F_UNLCK)
// by an open-file-description lock: it belongs to this opening of the file,
// so two threads of one program exclude each other as two programs do.
int setByte(int fd, short type, off_t at, bool wait) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = at;
  fl.l_len = 1;
  return ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl);
}

bool heldByAnother(int e) { return e == EAGAIN || e == EACCES; }

Got lockPolling(int fd, short type, off_t at, const QDeadlineTimer& deadline) {
  for (;;) {
    if (setByte(fd, type, at, false) == 0) return Got::Lock;
    if (!heldByAnother(errno) && errno != EINTR) return Got::NoLocks;
    if (deadline.hasExpired()) return Got::Late;
    ::usleep(10000);
  }
}

// Locks one byte of `fd`, sleeping in the kernel until it is free or the
// deadline passes. NoLocks: the file system gives no locks (ENOLCK, or no
// open-file-description locks at all).
Got lockBefore(int fd, short type, off_t at, const QDeadlineTimer& deadline) {
  if (setByte(fd, type, at, false) == 0) return Got::Lock;
  if (!heldByAnother(errno)) return Got::NoLocks;
  if (!wakeReady()) return lockPolling(fd, type, at, deadline);
  // A timer of this thread that keeps firing while it waits: one tick lost
  // just before the wait began only delays the next look at the deadline.
  struct sigevent sev {};
  sev.sigev_notify = SIGEV_THREAD_ID;
  sev.sigev_signo = wakeSignal();
#ifdef sigev_notify_thread_id
  sev.sigev_notify_thread_id = ::gettid();
#else
  sev._sigev_un._tid = ::gettid();
#endif
  timer_t timer{};
  if (::timer_create(CLOCK_MONOTONIC, &sev, &timer) != 0) return lockPolling(fd, type, at, deadline);
  sigset_t wakeSet, before;
  sigemptyset(&wakeSet);
  sigaddset(&wakeSet, wakeSignal());
  ::pthread_sigmask(SIG_UNBLOCK, &wakeSet, &before);
  const struct itimerspec every {{0, kTickNs}, {0, kTickNs}};
  ::timer_settime(timer, 0, &every, nullptr);
  Got got = Got::Lock;
  int error = 0;
  for (;;) {
    if (setByte(fd, type, at, true) == 0) break;
    if (errno != EINTR) {
      error = errno;
      got = Got::NoLocks;
      break;
    }
    if (deadline.hasExpired()) {
      got = Got::Late;
      break;
    }
  }
  ::timer_delete(timer);
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  errno = error;  // what the caller reports
  return got;
}

// Takes the turnstile, then the lock, then lets the next waiter line up. A
// descriptor opened for reading only (a colleague who may only read the
// folder) can take no exclusive byte: it takes the turnstile shared, which
// still waits behind a writer that holds it while waiting for the lock.
Got takeInTurn(int fd, short type, const QDeadlineTimer& deadline) {
  const bool readOnly = (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY;
  const Got turn = lockBefore(fd, readOnly ? F_RDLCK : F_WRLCK, kTurnstileByte, deadline);
  if (turn != Got::Lock) return turn;
  const Got got = lockBefore(fd, type, kLockByte, deadline);
  const int error = errno;
  setByte(fd, F_UNLCK, kTurnstileByte, false);
  errno = error;
  return got;
}

bool hexDigits(const char* p, qsizetype n) {
  for (qsizetype i = 0; i < n; ++i)
    if (!((p[i] >= '0' && p[i] <= '9') || (p[i] >= 'a' && p[i] <= 'f'))) return false;
  return true;
}

// The identity and the change count of the lock file `fd`, in one read.
LockFileMarks marksOf(int fd) {
  char buf[kChangesAt + kChangesSize - kTokenAt] = {};
  ssize_t n;
  do n = ::pread(fd, buf, sizeof buf, kTokenAt);
  while (n < 0 && errno == EINTR);
  LockFileMarks marks;
  if (n >= kTokenSize && hexDigits(buf, kTokenSize)) marks.token = QByteArray(buf, kTokenSize);
  const char* count = buf + (kChangesAt - kTokenAt);
  if (n == ssize_t(sizeof buf) && hexDigits(count, kChangesSize))
    marks.changes = QByteArray(count, kChangesSize).toULongLong(nullptr, 16);
  return marks;
}

// The identity written at kTokenAt of the lock file `fd`; empty when none.
QByteArray tokenOf(int fd) { return marksOf(fd).token; }

bool putChanges(int fd, quint64 count) {
  const QByteArray text = QByteArray::number(count, 16).rightJustified(kChangesSize, '0') + '\n';
  ssize_t n;
  do n = ::pwrite(fd, text.constData(), size_t(text.size()), kChangesAt);
  while (n < 0 && errno == EINTR);
  return n == text.size();
}

// Gives the folder of the lock file `fd`, held exclusively, its identity when
// it has none. A failed write leaves it without one: a save then finds it so.
void giveToken(int fd) {
  if (!tokenOf(fd).isEmpty()) return;
  const QByteArray token = QUuid::createUuid().toRfc4122().toHex() + '\n';
  if (::pwrite(fd, token.constData(), size_t(token.size()), kTokenAt) == token.size()) ::fsync(fd);
}

bool plainName(const QString& name) {
  return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
         name != QLatin1String("..");
}

bool present(const QString& path) {
  struct stat st {};
  return ::lstat(path8(path).constData(), &st) == 0;
}

// Removes every temporary of ours in the folder: under the exclusive lock
// none of them belongs to a save still at work.
void dropTemporaries(const QString& folder) {
  const QDir dir(folder);
  const QStringList tmps =
      dir.entryList({QStringLiteral("*.zp-*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : tmps)
    if (isOurTemporary(name)) ::unlink(path8(dir.filePath(name)).constData());
}

[[noreturn]] void refuse(const QString& table, ErrorReason reason, const QString& what, const QString& folder,
                         int e) {
  throw TableError(table, reason,
                   what.arg(QDir::toNativeSeparators(folder)) + QStringLiteral(" (") +
                       QString::fromLocal8Bit(std::strerror(e)) + QStringLiteral(")"));
}

}  // namespace

int lockDeadlineMs() { return kDeadlineMs; }

LockFileMarks lockFileMarks(const QString& folder) {
  const int fd = ::open(path8(QDir(folder).filePath(folderLockName())).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  LockFileMarks marks = marksOf(fd);
  ::close(fd);
  return marks;
}

QByteArray folderToken(const QString& folder) { return lockFileMarks(folder).token; }

std::optional<quint64> folderChanges(const QString& folder) { return lockFileMarks(folder).changes; }

void refuseFolderGone(const QString& table, const QString& folder) {
  struct stat st {};
  const bool there = ::stat(path8(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode);
  throw TableError(table, ErrorReason::FolderGone,
                   (there ? QStringLiteral("dosarul %1 nu mai este cel din care a fost citita tabela (a fost facut "
                                           "din nou sau fisierul lui de blocare a fost inlocuit); tabela nu a fost "
                                           "salvata. Deschideti din nou fereastra: ea va lucra in dosarul aflat "
                                           "acum la aceasta cale")
                          : QStringLiteral("dosarul %1 nu mai exista; tabela nu a fost salvata"))
                       .arg(QDir::toNativeSeparators(folder)));
}

int syncFolder(const QString& folder) {
  const int dfd = ::open(path8(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return 0;  // an unreadable folder: the write itself reports it
  const int rc = ::fsync(dfd);
  const int e = errno;
  ::close(dfd);
  return rc != 0 && e != EINVAL ? e : 0;  // some file systems cannot sync a folder
}

QString pairJournalName() { return QStringLiteral("zp-pair.jrn"); }

QString folderLockName() { return QStringLiteral(".zp-folder.lck"); }

bool pairPending(const QString& folder) { return present(QDir(folder).filePath(pairJournalName())); }

QByteArray pairJournal(bool toNew, const QList<PairFile>& files) {
  QByteArray out = toNew ? QByteArrayLiteral("zp-pair new\n") : QByteArrayLiteral("zp-pair old\n");
  for (const PairFile& f : files)
    out += path8(f.tmp) + '\t' + path8(f.final) + '\t' + path8(f.backup) + '\n';
  return out;
}

namespace {

// The replace a journal describes: its way and its files (names that are not
// plain names of the folder, or not ours, are left out).
bool readJournal(const QDir& dir, bool& toNew, QList<PairFile>& files) {
  QFile f(dir.filePath(pairJournalName()));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QList<QByteArray> lines = f.readAll().split('\n');
  f.close();
  // A journal of an earlier version starts with its writer's process id and
  // goes forward, as does one whose first line cannot be read.
  toNew = lines.value(0).trimmed() != "zp-pair old";
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QList<QByteArray> parts = lines[i].split('\t');
    if (parts.size() < 2) continue;
    PairFile p{QFile::decodeName(parts[0]), QFile::decodeName(parts[1]),
               parts.size() > 2 ? QFile::decodeName(parts[2]) : QString()};
    if (!plainName(p.tmp) || !plainName(p.final) || !p.tmp.endsWith(QLatin1String(".tmp"))) continue;
    if (!p.backup.isEmpty() && p.backup != QLatin1String("-") &&
        (!plainName(p.backup) || !isOurTemporary(p.backup)))
      p.backup.clear();
    files.append(p);
  }
  return true;
}

}  // namespace

std::optional<QString> pairView(const QString& folder, const QString& fileName) {
  const QDir dir(folder);
  bool toNew = true;
  QList<PairFile> files;
  if (!readJournal(dir, toNew, files)) return fileName;
  for (const PairFile& p : files) {
    if (p.final != fileName) continue;
    const bool renamed = !present(dir.filePath(p.tmp));
    if (toNew) return renamed ? p.final : p.tmp;
    // Going back: the file as it was before the replace.
    if (p.backup == QLatin1String("-")) return renamed ? std::nullopt : std::optional<QString>(p.final);
    if (!p.backup.isEmpty() && present(dir.filePath(p.backup))) return p.backup;
    return p.final;
  }
  return fileName;
}

int completePair(const QString& folder) {
  const QDir dir(folder);
  const QString journal = dir.filePath(pairJournalName());
  bool toNew = true;
  QList<PairFile> files;
  if (!readJournal(dir, toNew, files)) return 0;
  auto at = [&](const QString& name) { return path8(dir.filePath(name)); };
  if (toNew) {
    for (const PairFile& p : files)
      if (present(dir.filePath(p.tmp)) && ::rename(at(p.tmp).constData(), at(p.final).constData()) != 0)
        return errno;
  } else {
    // Backwards, the last file first; a file that was not there before goes.
    for (qsizetype i = files.size() - 1; i >= 0; --i) {
      const PairFile& p = files[i];
      if (p.backup == QLatin1String("-")) {
        if (!present(dir.filePath(p.tmp)) && ::unlink(at(p.final).constData()) != 0 && errno != ENOENT)
          return errno;
      } else if (!p.backup.isEmpty() && present(dir.filePath(p.backup))) {
        if (::rename(at(p.backup).constData(), at(p.final).constData()) != 0) return errno;
      }
    }
  }
  if (const int e = syncFolder(folder)) return e;
  for (const PairFile& p : files) {
    ::unlink(at(p.tmp).constData());
    if (!p.backup.isEmpty() && p.backup != QLatin1String("-")) ::unlink(at(p.backup).constData());
  }
  if (::unlink(path8(journal).constData()) != 0 && errno != ENOENT) return errno;
  syncFolder(folder);
  return 0;
}

QString temporaryFor(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  QString name = path.mid(slash + 1);
  const QString unique =
      QStringLiteral(".zp-%1.tmp").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
  // Cut the name, never the unique part, so that a name that fits has a
  // temporary that fits too.
  while (!name.isEmpty() && path8(name + unique).size() > kNameMax) {
    name.chop(1);
    if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);
  }
  return path.left(slash + 1) + name + unique;
}

bool isOurTemporary(const QString& fileName) {
  static const QRegularExpression ours(QStringLiteral("\\.zp-[0-9a-f]{16}\\.tmp$"));
  return ours.match(fileName).hasMatch();
}

namespace {

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The folder is no longer where it was (a project deleted meanwhile).
bool folderGone(const QByteArray& folder8, const struct stat& was) {
  struct stat now {};
  return ::stat(folder8.constData(), &now) != 0 || !sameFile(now, was);
}

[[noreturn]] void refuseBusy(const QString& table, const QString& folder, LockFor purpose) {
  throw TableError(table, ErrorReason::Busy,
                   QStringLiteral("dosarul %1 este folosit de alt program; %2")
                       .arg(QDir::toNativeSeparators(folder),
                            purpose == LockFor::Writing ? QStringLiteral("tabela nu a fost salvata")
                                                        : QStringLiteral("tabela nu a fost citita")));
}

}  // namespace

void markFolder(const QString& folder) {
  const QByteArray lockFile = path8(QDir(folder).filePath(folderLockName()));
  const int fd = ::open(lockFile.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return;
  // In turn, as a save takes the lock, but without waiting: a folder held by
  // another program is left unmarked.
  if (setByte(fd, F_WRLCK, kTurnstileByte, false) == 0) {
    if (setByte(fd, F_WRLCK, kLockByte, false) == 0) {
      struct stat locked {}, named {};
      if (::fstat(fd, &locked) == 0 && ::lstat(lockFile.constData(), &named) == 0 && sameFile(locked, named))
        giveToken(fd);
    }
  }
  ::close(fd);  // closing releases both bytes
}

FolderLock::FolderLock(const QString& table, const QString& folder, LockFor purpose) : folder_(folder) {
  const QByteArray folder8 = path8(folder);
  struct stat st {};
  if (::stat(folder8.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    // No folder: a read reports the missing table; a save writes nothing.
    if (purpose == LockFor::Writing) refuseFolderGone(table, folder);
    return;
  }
  for (const Held& held : tHeld)
    if (held.dev == st.st_dev && held.ino == st.st_ino) {
      if (purpose == LockFor::Writing && !held.exclusive)
        throw TableError(table, ErrorReason::BadState,
                         QStringLiteral("dosarul %1 este blocat doar pentru citire")
                             .arg(QDir::toNativeSeparators(folder)));
      return;  // this thread holds it already
    }
  const QByteArray lockFile = path8(QDir(folder).filePath(folderLockName()));
  // A read of files saved together that finds a replace half-done takes the
  // lock exclusively to complete it first.
  bool exclusive = purpose == LockFor::Writing || pairPending(folder);
  const QDeadlineTimer deadline(kDeadlineMs);
  for (;;) {
    fd_ = ::open(lockFile.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    const int openError = errno;
    if (fd_ < 0 && purpose == LockFor::Reading) {
      // A folder this user may only read: the lock file as it is, for a
      // shared lock; without one, nobody has saved here, the read goes on.
      fd_ = ::open(lockFile.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
      if (fd_ < 0) return;
      exclusive = false;
    }
    if (fd_ < 0) {
      if (openError == ENOENT && folderGone(folder8, st)) refuseFolderGone(table, folder);
      if (openError == EACCES || openError == EPERM || openError == EROFS)
        refuse(table, ErrorReason::Permission, QStringLiteral("acces interzis in dosarul %1"), folder, openError);
      refuse(table, ErrorReason::NoLock, QStringLiteral("dosarul %1 nu poate fi blocat; tabela nu a fost salvata"),
             folder, openError);
    }
    const Got got = takeInTurn(fd_, exclusive ? F_WRLCK : F_RDLCK, deadline);
    if (got != Got::Lock) {
      const int e = errno;
      ::close(fd_);
      fd_ = -1;
      if (got == Got::Late) refuseBusy(table, folder, purpose);
      if (purpose == LockFor::Reading) return;  // no locks here: read as it is
      refuse(table, ErrorReason::NoLock,
             QStringLiteral("dosarul %1 nu poate fi blocat; tabela nu a fost salvata"), folder, e);
    }
    // The lock holds only on the file the name still points to: one removed
    // meanwhile (a project deleted, a tool that emptied the folder) or put in
    // anew is no lock, since others lock the file the name now points to.
    struct stat locked {}, named {};
    if (::fstat(fd_, &locked) != 0 || ::lstat(lockFile.constData(), &named) != 0 || !sameFile(locked, named)) {
      ::close(fd_);
      fd_ = -1;
      if (folderGone(folder8, st)) {
        if (purpose == LockFor::Writing) refuseFolderGone(table, folder);
        return;  // the read reports the missing table
      }
      if (deadline.hasExpired()) refuseBusy(table, folder, purpose);  // removed again and again
      continue;
    }
    // A replace left half-done while this program waited for a shared lock.
    if (!exclusive && purpose == LockFor::Reading && pairPending(folder) &&
        (::fcntl(fd_, F_GETFL) & O_ACCMODE) == O_RDWR) {
      ::close(fd_);
      fd_ = -1;
      exclusive = true;
      continue;
    }
    break;
  }
  outer_ = true;
  exclusive_ = exclusive;
  tHeld.push_back({st.st_dev, st.st_ino, exclusive, fd_});
  if (!exclusive) return;
  giveToken(fd_);
  // A writer stopped between the two steps of its count left it odd.
  if (const std::optional<quint64> count = marksOf(fd_).changes; count && *count % 2 != 0)
    putChanges(fd_, *count + 1);
  if (pairPending(folder))
    if (const int e = completePair(folder)) {
      if (purpose == LockFor::Reading) {
        // A reader that may not complete the replace (a sticky folder, a
        // folder it may not write) reads the files as the replace will leave
        // them (pairView), under the lock shared with other readers.
        setByte(fd_, F_RDLCK, kLockByte, false);
        tHeld.back().exclusive = false;
        exclusive_ = false;
        return;
      }
      tHeld.pop_back();
      ::close(fd_);
      outer_ = false;
      refuse(table, ErrorReason::WriteFailed,
             QStringLiteral("o salvare neterminata din dosarul %1 nu a putut fi incheiata"), folder, e);
    }
  dropTemporaries(folder);
}

void checkLockStillHeld(const QString& table, const QString& folder) {
  struct stat st {};
  if (::stat(path8(folder).constData(), &st) != 0) refuseFolderGone(table, folder);
  for (const Held& held : tHeld) {
    if (held.dev != st.st_dev || held.ino != st.st_ino || held.fd < 0) continue;
    struct stat locked {}, named {};
    const QByteArray lockFile = path8(QDir(folder).filePath(folderLockName()));
    if (::fstat(held.fd, &locked) != 0 || ::lstat(lockFile.constData(), &named) != 0 || !sameFile(locked, named))
      refuseFolderGone(table, folder);
    return;
  }
  refuseFolderGone(table, folder);  // another folder is at the path now
}

FolderChange::FolderChange(const QString& folder) {
  struct stat st {};
  if (::stat(path8(folder).constData(), &st) != 0) throw int(errno);
  for (const Held& held : tHeld)
    if (held.dev == st.st_dev && held.ino == st.st_ino && held.exclusive) fd_ = held.fd;
  if (fd_ < 0) throw int(ENOLCK);  // a replace is made under the exclusive lock only
  before_ = marksOf(fd_).changes.value_or(0);
  before_ += before_ % 2;
  if (!putChanges(fd_, before_ + 1)) throw int(errno ? errno : EIO);
}

FolderChange::~FolderChange() { end(); }

std::optional<quint64> FolderChange::end() {
  if (!after_) after_ = putChanges(fd_, before_ + 2) ? std::optional<quint64>(before_ + 2) : std::nullopt;
  return *after_;
}

bool FolderLock::removeLockFile() {
  if (!outer_ || !exclusive_) return false;
  return ::unlink(path8(QDir(folder_).filePath(folderLockName())).constData()) == 0 || errno == ENOENT;
}

FolderLock::~FolderLock() {
  if (!outer_) return;
  tHeld.pop_back();
  ::close(fd_);  // closing releases the lock
}

}  // namespace zp::table
