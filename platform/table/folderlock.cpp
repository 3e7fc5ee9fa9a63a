#include "platform/table/folderlock.h"

#include "platform/table/tablefile.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <vector>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zp::table {

namespace {

// A save takes milliseconds; a holder that keeps the folder for seconds is stuck.
constexpr int kDeadlineMs = 10000;
// How often a waiter wakes to look at its deadline.
constexpr long kTickNs = 50L * 1000 * 1000;

QByteArray path8(const QString& p) { return QFile::encodeName(p); }

// Folders this thread holds locked, by device and inode.
thread_local std::vector<std::pair<dev_t, ino_t>> tHeld;

// The signal that interrupts a waiting flock(); its handler does nothing and
// is installed without SA_RESTART, so the wait returns EINTR. Left alone when
// the program already uses the signal for something else.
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

Got lockPolling(int fd, const QDeadlineTimer& deadline) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Got::Lock;
    if (errno != EWOULDBLOCK && errno != EINTR) return Got::NoLocks;
    if (deadline.hasExpired()) return Got::Late;
    ::usleep(10000);
  }
}

// Takes an exclusive flock on `fd`, sleeping in the kernel until it is free
// or the deadline passes. NoLocks: the file system has no locks.
Got lockBefore(int fd, const QDeadlineTimer& deadline) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Got::Lock;
  if (errno != EWOULDBLOCK) return Got::NoLocks;
  if (!wakeReady()) return lockPolling(fd, deadline);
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
  if (::timer_create(CLOCK_MONOTONIC, &sev, &timer) != 0) return lockPolling(fd, deadline);
  sigset_t wakeSet, before;
  sigemptyset(&wakeSet);
  sigaddset(&wakeSet, wakeSignal());
  ::pthread_sigmask(SIG_UNBLOCK, &wakeSet, &before);
  const struct itimerspec every {{0, kTickNs}, {0, kTickNs}};
  ::timer_settime(timer, 0, &every, nullptr);
  Got got = Got::Lock;
  for (;;) {
    if (::flock(fd, LOCK_EX) == 0) break;
    if (errno != EINTR) {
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
  return got;
}

// The turnstile of a folder: a lock file outside the project, named by the
// folder's device and inode, so every program of this machine finds the same.
int openTurnstile(const struct stat& folder) {
  const QByteArray dir = QByteArrayLiteral("/tmp/zantrel-locks");
  if (::mkdir(dir.constData(), 01777) == 0) ::chmod(dir.constData(), 01777);
  const QByteArray file =
      dir + '/' + QByteArray::number(quint64(folder.st_dev)) + '-' + QByteArray::number(quint64(folder.st_ino));
  const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd >= 0) ::fchmod(fd, 0666);  // other users' programs share it (fails harmlessly when not ours)
  return fd;
}

bool processGone(qint64 pid) {
  if (pid <= 0 || pid == ::getpid()) return false;
  return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

bool plainName(const QString& name) {
  return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
         name != QLatin1String("..");
}

// Completes the replace a killed program left half-done: every temporary the
// journal lists that is still there goes over its file.
void completePair(const QString& folder) {
  const QDir dir(folder);
  const QString journal = dir.filePath(pairJournalName());
  QFile f(journal);
  if (!f.open(QIODevice::ReadOnly)) return;
  const QList<QByteArray> lines = f.readAll().split('\n');
  f.close();
  const qint64 writer = lines.value(0).trimmed().toLongLong();
  if (writer == ::getpid() || (writer > 0 && !processGone(writer)))
    return;  // its writer is still at it (a folder without locks)
  bool renamed = false;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QList<QByteArray> parts = lines[i].split('\t');
    if (parts.size() != 2) continue;
    const QString tmp = QFile::decodeName(parts[0]), final = QFile::decodeName(parts[1]);
    if (!plainName(tmp) || !plainName(final) || !tmp.endsWith(QLatin1String(".tmp"))) continue;
    if (::rename(path8(dir.filePath(tmp)).constData(), path8(dir.filePath(final)).constData()) == 0)
      renamed = true;
  }
  if (renamed) syncFolder(folder);
  ::unlink(path8(journal).constData());
}

// Removes the temporaries "<file>.<pid>-<n>.tmp" of programs that are gone.
void dropStaleTemporaries(const QString& folder) {
  static const QRegularExpression ours(QStringLiteral("\\.(\\d+)-\\d+\\.tmp$"));
  const QDir dir(folder);
  const QStringList tmps =
      dir.entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : tmps) {
    const QRegularExpressionMatch m = ours.match(name);
    if (m.hasMatch() && processGone(m.captured(1).toLongLong()))
      ::unlink(path8(dir.filePath(name)).constData());
  }
}

}  // namespace

int lockDeadlineMs() { return kDeadlineMs; }

int syncFolder(const QString& folder) {
  const int dfd = ::open(path8(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return 0;  // an unreadable folder: the write itself reports it
  const int rc = ::fsync(dfd);
  const int e = errno;
  ::close(dfd);
  return rc != 0 && e != EINVAL ? e : 0;  // some file systems cannot sync a folder
}

QString pairJournalName() { return QStringLiteral("zp-pair.jrn"); }

bool pairPending(const QString& folder) {
  struct stat st {};
  return ::stat(path8(QDir(folder).filePath(pairJournalName())).constData(), &st) == 0;
}

QByteArray pairJournal(const QList<std::pair<QString, QString>>& tmpAndFinal) {
  QByteArray out = QByteArray::number(qint64(::getpid())) + '\n';
  for (const auto& [tmp, final] : tmpAndFinal)
    out += QFile::encodeName(tmp) + '\t' + QFile::encodeName(final) + '\n';
  return out;
}

QString temporaryFor(const QString& path, unsigned serial) {
  return path + QStringLiteral(".%1-%2.tmp").arg(::getpid()).arg(serial);
}

FolderLock::FolderLock(const QString& table, const QString& folder) {
  fd_ = ::open(path8(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;  // unreadable folder: the write itself reports it
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  const std::pair<dev_t, ino_t> id{st.st_dev, st.st_ino};
  for (const auto& held : tHeld)
    if (held == id) {  // this thread holds it already
      ::close(fd_);
      fd_ = -1;
      return;
    }
  const QDeadlineTimer deadline(kDeadlineMs);
  const int turnstile = openTurnstile(st);
  Got got = Got::Lock;
  if (turnstile >= 0 && lockBefore(turnstile, deadline) == Got::Late) got = Got::Late;
  if (got == Got::Lock) got = lockBefore(fd_, deadline);
  if (turnstile >= 0) ::close(turnstile);  // the next waiter may line up now
  if (got == Got::Late) {
    ::close(fd_);
    fd_ = -1;
    throw TableError(table, ErrorReason::Busy);
  }
  // NoLocks: a folder without locks is written unlocked, as before.
  outer_ = true;
  tHeld.push_back(id);
  if (pairPending(folder)) completePair(folder);
  dropStaleTemporaries(folder);
}

FolderLock::~FolderLock() {
  if (!outer_) return;
  tHeld.pop_back();
  ::close(fd_);  // closing releases the lock
}

}  // namespace zp::table
