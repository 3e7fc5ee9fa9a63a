#include "platform/table/tablefile.h"

#include "platform/table/folderlock.h"
#include "platform/table/layouts.h"
#include "platform/table/tabledata.h"
#include "platform/table/tablemerge.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <QtCore/QHash>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace zp::table {

// ---------------------------------------------------------------- errors

namespace {
QString reasonText(ErrorReason r) {
  switch (r) {
    case ErrorReason::NotFound: return QStringLiteral("tabela nu exista");
    case ErrorReason::AlreadyExists: return QStringLiteral("tabela exista deja");
    case ErrorReason::Corrupt: return QStringLiteral("fisierul tabelei este deteriorat");
    case ErrorReason::WrongPassword: return QStringLiteral("parola tabelei nu este corecta");
    case ErrorReason::MissingBlob: return QStringLiteral("lipseste fisierul .MB al tabelei");
    case ErrorReason::Unsupported: return QStringLiteral("format de tabela necunoscut");
    case ErrorReason::NoSuchField: return QStringLiteral("camp inexistent");
    case ErrorReason::NoSuchRow: return QStringLiteral("inregistrare inexistenta");
    case ErrorReason::BadState: return QStringLiteral("tabela nu este in modul de editare");
    case ErrorReason::Unstorable: return QStringLiteral("textul are caractere pe care tabela nu le poate pastra");
    case ErrorReason::DiskFull: return QStringLiteral("nu mai este spatiu pe disc");
    case ErrorReason::Permission: return QStringLiteral("acces interzis");
    case ErrorReason::WriteFailed: return QStringLiteral("scrierea tabelei a esuat");
    case ErrorReason::ReadFailed: return QStringLiteral("citirea tabelei a esuat");
    case ErrorReason::Conflict:
      return QStringLiteral("inregistrarea a fost modificata sau stearsa de alt program intre timp; "
                            "modificarea nu a fost salvata");
    case ErrorReason::Busy: return QStringLiteral("tabela este folosita de alt program");
    case ErrorReason::NoLock:
      return QStringLiteral("dosarul tabelei nu poate fi blocat; tabela nu a fost salvata");
    case ErrorReason::FolderGone: return QStringLiteral("dosarul tabelei nu mai exista; tabela nu a fost salvata");
  }
  return {};
}
}  // namespace

TableError::TableError(QString table, ErrorReason reason, QString detail)
    : std::runtime_error((table + QStringLiteral(": ") +
                          (detail.isEmpty() ? reasonText(reason) : detail))
                             .toStdString()),
      table_(std::move(table)),
      reason_(reason),
      detail_(detail.isEmpty() ? reasonText(reason) : std::move(detail)) {}

QString TableError::message() const { return table_ + QStringLiteral(": ") + detail_; }

// ---------------------------------------------------------------- settings

namespace {
// Registered by each program at start from its installation settings.
QString& passwordSetting() {
  static QString password;
  return password;
}
}  // namespace

void setTablePassword(const QString& password) { passwordSetting() = password; }
QString tablePassword() { return passwordSetting(); }

Format formatOfName(const QString& fileName) {
  return fileName.endsWith(QStringLiteral(".dbf"), Qt::CaseInsensitive) ? Format::DBase
                                                                        : Format::Paradox;
}

Fields alphaFields(std::initializer_list<std::pair<const char*, int>> nameWidth) {
  Fields f;
  f.reserve(int(nameWidth.size()));
  for (const auto& [n, w] : nameWidth) f.append(Field{QString::fromUtf8(n), w, FieldType::Alpha});
  return f;
}

// ---------------------------------------------------------------- data

QString TableFile::Data::path() const { return QDir(folder).filePath(name); }

void TableFile::Data::setFields(const Fields& f) {
  fields = f;
  offsets.clear();
  int at = 0;
  for (const Field& field : f) {
    if (field.type == FieldType::Alpha) {
      offsets.append(at);
      at += field.width;
    } else {
      offsets.append(-1);
    }
  }
  recordSize = at;
}

Row TableFile::Data::blankRow() {
  Row r;
  r.id = nextId++;
  r.record = QByteArray(recordSize, ' ');
  return r;
}

namespace {
// Asks for the pages of [at, at + bytes) in one request (madvise advice
// `advice`) when the range is large enough to be worth a system call.
void populate(const void* at, qsizetype bytes, int advice) {
  constexpr qsizetype kWorthIt = 256 * 1024;
  if (bytes < kWorthIt) return;
  static const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
  const quintptr begin = quintptr(at) & ~(page - 1);
  madvise(reinterpret_cast<void*>(begin), quintptr(at) + quintptr(bytes) - begin, advice);  // a hint only
}
}  // namespace

void prefault(void* at, qsizetype bytes) {
#ifdef MADV_POPULATE_WRITE
  populate(at, bytes, MADV_POPULATE_WRITE);
#else
  Q_UNUSED(at);
  Q_UNUSED(bytes);
#endif
}

RecordBlock::RecordBlock(qsizetype count, int recordSize) : stride_(qsizetype(recordSize) + 1), size_(recordSize) {
  if (count <= 0 || recordSize <= 0) return;
  block_ = QByteArray(count * stride_, Qt::Uninitialized);
  base_ = block_.data();
  count_ = count;
  prefault(base_, block_.size());
}

char* RecordBlock::next() {
  if (used_ < count_) return base_ + used_ * stride_;
  spare_ = QByteArray(size_, Qt::Uninitialized);
  return spare_.data();
}

QByteArray RecordBlock::take() {
  if (used_ >= count_) return std::exchange(spare_, QByteArray());
  char* at = base_ + used_++ * stride_;
  at[size_] = '\0';
  // A second owner of the block's data, seeing one record of it.
  QByteArray::DataPointer& whole = block_.data_ptr();
  whole.ref();
  return QByteArray(QByteArray::DataPointer(whole.d_ptr(), at, size_));
}

// ---------------------------------------------------------------- files

namespace {

std::function<void(WriteStep)>& writeHook() {
  static std::function<void(WriteStep)> hook;
  return hook;
}

void step(WriteStep s) {
  if (writeHook()) writeHook()(s);
}

std::function<void(const QString&)>& readHook() {
  static std::function<void(const QString&)> hook;
  return hook;
}

FileStamp stampOf(const struct stat& st) {
  return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, quint64(st.st_ino)};
}

FileStamp stampOfDescriptor(int fd) {
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) return {};
  return stampOf(st);
}

ErrorReason reasonOfErrno(int e) {
  switch (e) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return ErrorReason::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return ErrorReason::Permission;
    default:
      return ErrorReason::WriteFailed;
  }
}

[[noreturn]] void throwErrno(const QString& table, int e, ErrorReason fallback, const QString& state = {}) {
  ErrorReason r = reasonOfErrno(e);
  if (r == ErrorReason::WriteFailed) r = fallback;
  if (e == ENOENT && fallback == ErrorReason::ReadFailed) r = ErrorReason::NotFound;
  QString detail = r == ErrorReason::WriteFailed || r == ErrorReason::ReadFailed
                       ? reasonText(r) + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(e)) +
                             QStringLiteral(")")
                       : QString();
  if (!state.isEmpty()) detail = (detail.isEmpty() ? reasonText(r) : detail) + QStringLiteral("; ") + state;
  throw TableError(table, r, detail);
}

// One file to put in place: its final path and its new content.
struct PendingFile {
  QString path;
  QByteArray bytes;
  QString tmp;
  QString backup;  // a second name of the file before the replace (several files only)
};

void writeAll(int fd, const QByteArray& bytes) {
  const char* p = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, size_t(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw errno;
    }
    p += n;
    left -= n;
  }
}

// Gives the new file `fd` the permission bits and the group of the file it
// replaces, as a save in place would leave them. A group the user is not in
// cannot be given: the file keeps the one the system gave it.
void keepModeAndGroup(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return;
  if (now.st_gid != old.st_gid && ::fchown(fd, uid_t(-1), old.st_gid) == 0) now.st_mode &= ~mode_t(S_ISUID | S_ISGID);
  if ((now.st_mode & 07777) != (old.st_mode & 07777)) ::fchmod(fd, old.st_mode & 07777);
}

// Creates a temporary beside `finalPath` under a name of its own (never over
// an existing file), writes `bytes` and syncs it; the write steps are
// announced for table files. Sets `tmp` once the file exists, so that only a
// file of this program is removed after a failure. Returns the file's stamp;
// throws errno.
FileStamp writeTemporary(const QString& finalPath, QString& tmp, const QByteArray& bytes, bool announce) {
  if (announce) step(WriteStep::Open);
  // The file replaced, whose permission bits and group the new one keeps.
  struct stat old {};
  const bool replacing = ::stat(QFile::encodeName(finalPath).constData(), &old) == 0;
  int fd = -1;
  for (int tries = 0; fd < 0; ++tries) {
    const QString name = temporaryFor(finalPath);
    // Under the user's umask (and the folder's default ACL), as every file
    // the user makes: a folder shared by a group stays writable by the group.
    fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0)
      tmp = name;
    else if (errno != EEXIST || tries > 8)
      throw errno;
  }
  FileStamp stamp;
  try {
    if (replacing) keepModeAndGroup(fd, old);
    if (announce) step(WriteStep::Write);
    writeAll(fd, bytes);
    if (announce) step(WriteStep::Sync);
    if (::fsync(fd) != 0) throw errno;
    // A rename keeps the inode and the time: this is the file's stamp in place.
    stamp = stampOfDescriptor(fd);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) throw errno;
  return stamp;
}

void syncFolderOrThrow(const QString& folder) {
  if (const int e = syncFolder(folder)) throw e;
}

// 0 when every file can be renamed over by this user, else the errno the
// rename would fail with: checked before anything is written, so that a
// replace of several files never stops at the second. The folder must take
// new names; a file the user may not write (read-only) is not replaced
// behind his back; in a folder with the sticky bit only the owner of a file
// (or of the folder) may replace it.
int replaceBlocked(const QString& folder, const QList<PendingFile>& files) {
  const QByteArray folder8 = QFile::encodeName(folder);
  struct stat dir {};
  if (::stat(folder8.constData(), &dir) != 0) return errno;
  if (::faccessat(AT_FDCWD, folder8.constData(), W_OK | X_OK, AT_EACCESS) != 0) return errno;
  const uid_t me = ::geteuid();
  for (const PendingFile& f : files) {
    const QByteArray path8 = QFile::encodeName(f.path);
    struct stat st {};
    if (::lstat(path8.constData(), &st) != 0) {
      if (errno == ENOENT) continue;
      return errno;
    }
    if (::faccessat(AT_FDCWD, path8.constData(), W_OK, AT_EACCESS) != 0) return errno;
    if ((dir.st_mode & S_ISVTX) && me != 0 && st.st_uid != me && dir.st_uid != me) return EPERM;
  }
  return 0;
}

// A second name (a hard link) for the file at `path` as it is, so that a
// replace that fails among its renames can put it back; "-" when there is no
// file, empty when the folder cannot link (the replace can then only be
// completed forwards). Throws errno.
QString backupOf(const QString& path) {
  for (int tries = 0;; ++tries) {
    const QString name = temporaryFor(path);
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(name).constData()) == 0) return name;
    const int e = errno;
    if (e == ENOENT) return QStringLiteral("-");
    if (e == EEXIST && tries < 8) continue;
    if (e == EPERM || e == EOPNOTSUPP || e == ENOTSUP || e == EXDEV || e == EMLINK || e == ENOSYS) return {};
    throw e;
  }
}

// The other tables this program holds of a folder it just replaced files of
// (see the definition).
void followOwnChange(const QString& folder, quint64 before, quint64 after, const QList<PendingFile>& written);

// What a failed replace of several files left, for its message.
QString pairOld() { return QStringLiteral("tabelele au ramas cum erau"); }
QString pairForward() {
  return QStringLiteral("salvarea a ramas neterminata si va fi incheiata la urmatoarea deschidere a dosarului");
}
QString pairBack() {
  return QStringLiteral("salvarea a ramas neterminata; tabelele vechi vor fi puse la loc la urmatoarea "
                        "deschidere a dosarului");
}

// Writes every file to a temporary file beside it, syncs them, renames them
// over the old ones (the last one last) and syncs the folder. Several files
// (a table and its .MB, or tables saved together) are replaced as one: a
// journal naming the temporaries, and a second name of each old file, goes
// in before the first rename and out once the files are whole again, so a
// program killed among the renames has its replace completed when the
// folder is next locked (folderlock.h), and a rename that fails has the old
// files put back. The files must be in `folder`; the folder's lock is held
// throughout. The folder's change count goes past the replace (FolderChange);
// `changesAfter`, when given, takes it. Returns the stamp of every file as
// written.
QList<FileStamp> atomicReplace(const QString& table, const QString& folder, QList<PendingFile> files,
                               std::optional<quint64>* changesAfter = nullptr) {
  const FolderLock lock(table, folder);
  // Counted from right before the first rename until the files are settled,
  // whichever way the replace ends.
  std::optional<FolderChange> change;
  const bool several = files.size() > 1;
  const QString journal = QDir(folder).filePath(pairJournalName());
  QString journalTmp;
  bool journalIn = false, backups = several;
  qsizetype renamed = 0;
  // Removes the temporaries not renamed yet and the second names of the old files.
  auto removeOurs = [&] {
    for (qsizetype i = 0; i < files.size(); ++i) {
      const PendingFile& f = files[i];
      if (i >= renamed && !f.tmp.isEmpty()) ::unlink(QFile::encodeName(f.tmp).constData());
      if (!f.backup.isEmpty() && f.backup != QLatin1String("-"))
        ::unlink(QFile::encodeName(QDir(folder).filePath(f.backup)).constData());
    }
    if (!journalTmp.isEmpty()) ::unlink(QFile::encodeName(journalTmp).constData());
  };
  auto putJournal = [&](bool toNew) {
    QList<PairFile> names;
    for (const PendingFile& f : files)
      names.append({QFileInfo(f.tmp).fileName(), QFileInfo(f.path).fileName(), f.backup});
    QString tmp;
    writeTemporary(journal, tmp, pairJournal(toNew, names), false);
    journalTmp = tmp;
    if (::rename(QFile::encodeName(journalTmp).constData(), QFile::encodeName(journal).constData()) != 0)
      throw errno;
    journalTmp.clear();
    syncFolderOrThrow(folder);
  };
  // A failure once the first file is in place: the old files go back when
  // they can; else the journal stays and the next lock completes the replace.
  auto settle = [&]() -> QString {
    if (!backups) return pairForward();
    try {
      step(WriteStep::Journal);
      putJournal(false);
    } catch (...) {
      return pairForward();
    }
    return completePair(folder) == 0 ? pairOld() : pairBack();
  };
  QList<FileStamp> stamps;
  try {
    if (const int e = replaceBlocked(folder, files)) throw e;
    for (PendingFile& f : files) stamps.append(writeTemporary(f.path, f.tmp, f.bytes, true));
    if (several) {
      for (PendingFile& f : files) {
        f.backup = backupOf(f.path);
        if (!f.backup.isEmpty() && f.backup != QLatin1String("-")) f.backup = QFileInfo(f.backup).fileName();
        if (f.backup.isEmpty()) backups = false;
      }
      step(WriteStep::Journal);
      putJournal(true);
      journalIn = true;
    }
    checkLockStillHeld(table, folder);
    change.emplace(folder);
    for (PendingFile& f : files) {
      step(WriteStep::Rename);
      if (::rename(QFile::encodeName(f.tmp).constData(), QFile::encodeName(f.path).constData()) != 0)
        throw errno;
      ++renamed;
    }
    step(WriteStep::SyncFolder);
    syncFolderOrThrow(folder);
    if (journalIn) {
      ::unlink(QFile::encodeName(journal).constData());
      journalIn = false;
    }
    removeOurs();  // the second names of the old files
  } catch (int e) {
    if (renamed == 0) {
      removeOurs();
      if (journalIn) ::unlink(QFile::encodeName(journal).constData());
      throwErrno(table, e, ErrorReason::WriteFailed, several ? pairOld() : QString());
    }
    throwErrno(table, e, ErrorReason::WriteFailed, settle());
  } catch (...) {
    if (renamed == 0) {
      removeOurs();
      if (journalIn) ::unlink(QFile::encodeName(journal).constData());
    } else {
      settle();
    }
    throw;
  }
  const std::optional<quint64> after = change->end();
  if (changesAfter) *changesAfter = after;
  if (after) followOwnChange(folder, change->before(), *after, files);
  return stamps;
}

void openForReading(const QString& table, QFile& f) {
  if (!f.open(QIODevice::ReadOnly)) {
    if (!f.exists()) throw TableError(table, ErrorReason::NotFound);
    if (f.error() == QFileDevice::PermissionsError) throw TableError(table, ErrorReason::Permission);
    throw TableError(table, ErrorReason::ReadFailed, reasonText(ErrorReason::ReadFailed) +
                                                         QStringLiteral(" (") + f.errorString() +
                                                         QStringLiteral(")"));
  }
}

QByteArray readWhole(const QString& table, const QString& path) {
  QFile f(path);
  openForReading(table, f);
  QByteArray bytes = f.readAll();
  if (readHook()) readHook()(path);
  return bytes;
}

// A table file mapped into memory while a backend reads it: no copy of the
// file and no fresh memory for it, so a first open costs little more than the
// rows it keeps. The bytes are valid while the object lives; the backends copy
// what they keep. Our writes replace a file by renaming a new one over it, so
// the mapped file itself never changes under the reader.
class MappedFile {
 public:
  MappedFile(const QString& table, const QString& path) : f_(path) {
    openForReading(table, f_);
    // The stamp of the file actually read: by path, it could be a newer file
    // another program renamed in since, whose rows this program never saw.
    stamp_ = stampOfDescriptor(f_.handle());
    const qint64 size = f_.size();
    if (size > 0)
      if (uchar* p = f_.map(0, size)) {
        bytes_ = QByteArray::fromRawData(reinterpret_cast<const char*>(p), size);
#ifdef MADV_POPULATE_READ
        populate(p, size, MADV_POPULATE_READ);  // the whole file is read next
#endif
      }
    if (bytes_.isNull()) bytes_ = f_.readAll();  // empty, or a file system that cannot map
  }
  const QByteArray& bytes() const { return bytes_; }
  const FileStamp& stamp() const { return stamp_; }

 private:
  QFile f_;
  QByteArray bytes_;
  FileStamp stamp_;
};

// The .MB companion of a Paradox table: same base name, extension MB (any case).
QString blobName(const QString& tableName) {
  int dot = tableName.lastIndexOf(QLatin1Char('.'));
  return (dot < 0 ? tableName : tableName.left(dot)) + QStringLiteral(".mb");
}

bool hasGraphic(const Fields& fields) {
  return std::any_of(fields.begin(), fields.end(),
                     [](const Field& f) { return f.type == FieldType::Graphic; });
}

void validateFields(const QString& table, Format format, const Fields& fields) {
  if (fields.isEmpty()) throw TableError(table, ErrorReason::Unsupported, QStringLiteral("tabela fara campuri"));
  for (const Field& f : fields) {
    if (f.name.isEmpty() || f.name.size() > (format == Format::DBase ? 10 : 25))
      throw TableError(table, ErrorReason::Unsupported, QStringLiteral("nume de camp incorect: ") + f.name);
    if (f.type == FieldType::Alpha && (f.width < 1 || f.width > 254))
      throw TableError(table, ErrorReason::Unsupported, QStringLiteral("latime de camp incorecta: ") + f.name);
    if (f.type == FieldType::Graphic && format == Format::DBase)
      throw TableError(table, ErrorReason::Unsupported, QStringLiteral("camp imagine in tabela dBase: ") + f.name);
  }
}

}  // namespace

void setWriteHook(std::function<void(WriteStep)> hook) { writeHook() = std::move(hook); }
void setReadHook(std::function<void(const QString&)> hook) { readHook() = std::move(hook); }

FileStamp fileStamp(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
  return stampOf(st);
}

namespace {
// Files are hashed a piece at a time, each piece's hash seeding the next: a
// file is read for its hash through one small buffer, with no mapping and
// no copy of the whole file.
constexpr qsizetype kHashPiece = 64 * 1024;
constexpr size_t kHashSeed = size_t(0x9e3779b97f4a7c15ULL);
static_assert(sizeof(size_t) >= sizeof(quint64));

quint64 finalHash(size_t h, qsizetype size) {
  const quint64 out = quint64(qHash(quint64(size), h));
  return out ? out : 1;
}

// The hash of the file at `path` as bytesHash gives it; nothing when it
// cannot be read.
std::optional<quint64> hashOfFile(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  const auto closing = qScopeGuard([fd] { ::close(fd); });
  static thread_local std::vector<char> buffer(static_cast<size_t>(kHashPiece));
  size_t h = kHashSeed;
  qsizetype size = 0;
  for (;;) {
    qsizetype filled = 0;
    while (filled < kHashPiece) {
      const ssize_t n = ::read(fd, buffer.data() + filled, size_t(kHashPiece - filled));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return std::nullopt;
      if (n == 0) break;
      filled += n;
    }
    if (filled == 0) break;
    h = qHash(QByteArrayView(buffer.data(), filled), h);
    size += filled;
    if (filled < kHashPiece) break;
  }
  return finalHash(h, size);
}
}  // namespace

quint64 bytesHash(QByteArrayView bytes) {
  // A fixed seed: the hash is kept and compared within one program only;
  // a file changed and taken for the one read is a chance of one in 2^64.
  size_t h = kHashSeed;
  for (qsizetype at = 0; at < bytes.size(); at += kHashPiece)
    h = qHash(bytes.sliced(at, std::min(kHashPiece, bytes.size() - at)), h);
  return finalHash(h, bytes.size());
}

bool filesAsLastSeen(const TableFile::Data& d) {
  // A replace left half-done: the merge reads the files as it will leave them.
  if (pairPending(d.folder)) return false;
  if (hashOfFile(d.path()) != d.fileHash) return false;  // unreadable or gone: the merge says what it is
  if (d.format != Format::Paradox || !hasGraphic(d.fields)) return true;
  const QString mb = resolveTableFile(d.folder, blobName(d.name));
  return (mb.isEmpty() ? std::optional<quint64>(0) : hashOfFile(mb)) == d.mbHash;
}

FolderId folderIdOf(const QString& folder, std::optional<quint64>* changes) {
  if (changes) changes->reset();
  struct statx st {};
  if (::statx(AT_FDCWD, QFile::encodeName(folder).constData(), 0, STATX_INO | STATX_BTIME, &st) != 0) return {};
  LockFileMarks marks = lockFileMarks(folder);
  if (changes) *changes = marks.changes;
  FolderId id{quint64(makedev(st.stx_dev_major, st.stx_dev_minor)), quint64(st.stx_ino), 0, std::move(marks.token)};
  if (st.stx_mask & STATX_BTIME) id.bornNs = qint64(st.stx_btime.tv_sec) * 1000000000 + st.stx_btime.tv_nsec;
  return id;
}

QString resolveTableFile(const QString& folder, const QString& name) {
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QChar(0))) return {};
  QDir dir(folder);
  QString exact = dir.filePath(name);
  if (QFileInfo(exact).isFile()) return exact;
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& e : entries)
    if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
  // A file named after a stored text by an older version may spell Ș/Ț with
  // a comma where the name now has a cedilla, or the other way round.
  for (const QString& e : entries)
    if (sameAsStored(e, name, Qt::CaseInsensitive)) return dir.filePath(e);
  return {};
}

void loadTable(TableFile::Data& d) {
  // Read into a fresh state, so that a table that fails to read again keeps
  // what it held.
  TableFile::Data fresh;
  fresh.folder = d.folder;
  fresh.name = d.name;
  fresh.format = d.format;
  fresh.nextId = d.nextId;
  // The folder before its file: should the folder be swapped meanwhile, the
  // rows read are from the newer one, and a save finds them bound to the
  // folder they were not read from and writes nothing. A folder without its
  // identity gets one now when it can (before this thread holds it shared),
  // so that the rows are bound to it from the first read.
  // The folder's change count too, before the file: a save of another
  // program that comes between shows in the count this table notes.
  std::optional<quint64> changes;
  FolderId folder = folderIdOf(d.folder, &changes);
  if (folder.inode != 0 && folder.token.isEmpty()) {
    markFolder(d.folder);
    folder = folderIdOf(d.folder, &changes);
  }
  // A table with a .MB companion is read under the folder's lock (shared with
  // other readers), so that its two files come from one save; so is a folder
  // where a program left a replace half-done, which the lock completes first.
  const QString mbPath = d.format == Format::Paradox ? resolveTableFile(d.folder, blobName(d.name)) : QString();
  std::optional<FolderLock> lock;
  if (!mbPath.isEmpty() || pairPending(d.folder)) lock.emplace(d.name, d.folder, LockFor::Reading);
  // A replace the lock could not complete (a reader that may not): the files
  // as the replace will leave them.
  QString path = d.path(), mbRead = mbPath;
  if (lock && pairPending(d.folder)) {
    const std::optional<QString> table = pairView(d.folder, d.name);
    if (!table) throw TableError(d.name, ErrorReason::NotFound);
    path = QDir(d.folder).filePath(*table);
    if (!mbPath.isEmpty()) {
      const std::optional<QString> mb = pairView(d.folder, QFileInfo(mbPath).fileName());
      mbRead = mb ? QDir(d.folder).filePath(*mb) : QString();
    }
  }
  const MappedFile file(d.name, path);
  const QByteArray& bytes = file.bytes();
  if (d.format == Format::DBase) {
    readDbf(fresh, bytes);
  } else {
    QByteArray mb;
    if (!mbRead.isEmpty()) mb = readWhole(d.name, mbRead);
    readParadox(fresh, bytes, mbRead.isEmpty() ? nullptr : &mb);
    if (!mbRead.isEmpty() && hasGraphic(fresh.fields)) fresh.mbHash = bytesHash(mb);
  }
  fresh.fileHash = bytesHash(bytes);
  if (readHook()) readHook()(d.path());
  fresh.batchDepth = d.batchDepth;
  fresh.batchDirty = d.batchDirty;
  fresh.stamp = file.stamp();
  fresh.folderChanges = changes;
  fresh.folderId = folder;
  fresh.naming = d.naming;
  fresh.stored = fresh.rows;
  d = std::move(fresh);
}

namespace {

// The files of one table's write and what the table keeps once they are in place.
struct TableWrite {
  QList<PendingFile> files;  // the table file last
  PictureState pictures;
};

TableWrite prepareStore(const TableFile::Data& d) {
  TableWrite w;
  QList<PendingFile>& files = w.files;
  PictureState& pictures = w.pictures;
  if (d.format == Format::DBase) {
    files.append({d.path(), writeDbf(d), {}});
  } else {
    QByteArray mb;
    QByteArray db = writeParadox(d, &mb, &pictures);
    if (hasGraphic(d.fields)) {
      QString mbPath = resolveTableFile(d.folder, blobName(d.name));
      if (mbPath.isEmpty()) {
        // Keep the case style of the table's own name for the companion.
        QString base = blobName(d.name);
        if (d.name == d.name.toUpper()) base = base.toUpper();
        mbPath = QDir(d.folder).filePath(base);
      }
      files.append({mbPath, mb, {}});
    }
    files.append({d.path(), db, {}});
  }
  return w;
}

void finishStore(TableFile::Data& d, TableWrite& w, const FileStamp& stamp, const FolderId& folder,
                 const std::optional<quint64>& changes) {
  d.stamp = stamp;
  d.folderChanges = changes;
  d.folderId = folder;
  d.fileHash = bytesHash(w.files.back().bytes);
  d.mbHash = w.files.size() > 1 ? bytesHash(w.files.front().bytes) : 0;
  if (d.format == Format::Paradox) {
    d.mbPlain = std::move(w.pictures.mbPlain);
    for (qsizetype i = 0; i < d.rows.size(); ++i) d.rows[i].blobOrigins = w.pictures.origins[size_t(i)];
  }
  d.stored = d.rows;
}

}  // namespace

void storeTable(TableFile::Data& d) {
  TableWrite w = prepareStore(d);
  // Under the lock, which gives a folder without its identity one.
  const FolderLock lock(d.name, d.folder);
  const FolderId folder = folderIdOf(d.folder);  // before the write, as a read takes it
  std::optional<quint64> changes;
  const QList<FileStamp> stamps = atomicReplace(d.name, d.folder, w.files, &changes);
  finishStore(d, w, stamps.back(), folder, changes);
}

namespace {

// Under the folder's lock, before anything is merged or written: the folder
// of the table's name is the one its rows were read from or written to. Its
// identity decides where the rows had one: the same one saves (a folder
// renamed away and back, remounted, copied up by an overlay, merging what
// another program stored), another one or none is a folder made again (the
// project deleted meanwhile, perhaps for another client, whose table must
// not take these rows): the save is refused (FolderGone), naming the folder.
// Rows read where the folder had no identity yet (a project of an earlier
// version) are told as before: the same device, inode and birth time, or a
// folder that holds that very file (a share reconnected).
bool folderOfRows(const TableFile::Data& d, const FolderId& now) {
  if (!d.folderId.token.isEmpty()) return now.token == d.folderId.token;
  if (d.folderId.inode == 0) return true;
  if (now.device == d.folderId.device && now.inode == d.folderId.inode && now.bornNs == d.folderId.bornNs)
    return true;
  const FileStamp file = fileStamp(d.path());
  return file.size >= 0 && file.size == d.stamp.size && file.mtimeNs == d.stamp.mtimeNs;
}

// The folder at the table's path is still the one its rows were read from or
// written to (looked at without the lock: a folder's identity, once given,
// never changes). False when the folder is missing.
bool inFolderNow(const TableFile::Data& d) {
  const FolderId now = folderIdOf(d.folder);
  return now.inode != 0 && folderOfRows(d, now);
}

}  // namespace

void saveTable(TableFile::Data& d, bool keepTyped, bool* keptTyped) {
  // The typed rows as they were before a merge that refused a change: a
  // write that then fails keeping them puts them back, so that the refused
  // change still shows and the next save, merging again, names it again.
  std::optional<TableFile::Data> typed;
  try {
    FolderLock lock(d.name, d.folder);
    std::optional<quint64> changes;
    if (!folderOfRows(d, folderIdOf(d.folder, &changes))) refuseFolderGone(d.name, d.folder);
    // Changes that conflict with the other program's leave memory; every
    // other change is stored, and the refusal names both.
    MergeOutcome merged;
    if (changedOnDisk(d, changes)) {
      if (keepTyped) typed = d;
      merged = mergeWithDisk(d);
      if (merged.refused.isEmpty()) typed.reset();
    }
    if (merged.refused.isEmpty() || !sameRows(d.rows, d.stored)) try {
        storeTable(d);
      } catch (const TableError& e) {
        // Nothing of this save is stored: the refusal names the refused
        // changes as well, which no later save would name once dropped.
        if (merged.refused.isEmpty()) throw;
        throw TableError(d.name, e.reason(),
                         e.detail() + QStringLiteral("; ") + TableError(d.name, ErrorReason::Conflict).detail() +
                             QStringLiteral(": ") + namedChanges(merged.refused, merged.refused.size()));
      }
    if (!merged.refused.isEmpty()) throw conflictRefusal(d.name, merged);
  } catch (const TableError& e) {
    // Refused with nothing written (busy, folder gone: before the merge; disk
    // full: the file is still the one the rows were read or merged from), so
    // saving the typed rows again stores them once.
    const bool keep = keepTyped && (e.reason() == ErrorReason::Busy || e.reason() == ErrorReason::FolderGone ||
                                    (e.reason() == ErrorReason::DiskFull && fileStamp(d.path()) == d.stamp &&
                                     !pairPending(d.folder)));
    if (keptTyped) *keptTyped = keep;
    if (keep && typed) d = std::move(*typed);
    if (!keep) d.rows = d.stored;  // memory shows what the file holds
    throw;
  } catch (...) {
    d.rows = d.stored;
    throw;
  }
}

void saveTables(const QList<TableFile::Data*>& tables) {
  if (tables.isEmpty()) return;
  QStringList names;
  for (const TableFile::Data* d : tables) names.append(d->name);
  const QString label = names.join(QStringLiteral(", "));
  const QString folder = tables.front()->folder;
  bool keepMerged = false;  // a conflict: nothing written, the rows kept for the next save
  try {
    for (const TableFile::Data* d : tables)
      if (QDir(d->folder) != QDir(folder))
        throw TableError(label, ErrorReason::Unsupported, QStringLiteral("tabelele nu sunt in acelasi dosar"));
    FolderLock lock(label, folder);
    std::optional<quint64> changes;
    const FolderId now = folderIdOf(folder, &changes);
    for (const TableFile::Data* d : tables)
      if (!folderOfRows(*d, now)) refuseFolderGone(label, folder);
    // Tables saved together are one change: a conflict in any of them
    // refuses it whole, nothing written. Each table stands on its file's rows
    // with every change but the refused ones, as a save that stored them
    // would leave it, so the next save stores them; the refusal names the
    // refused changes of every table and every change left unstored.
    QStringList refused;
    for (TableFile::Data* d : tables)
      if (changedOnDisk(*d, changes)) refused += mergeWithDisk(*d).refused;
    if (!refused.isEmpty()) {
      QStringList unstored;
      qsizetype unstoredCount = 0;
      for (const TableFile::Data* d : tables) noteUnstored(*d, unstored, unstoredCount);
      keepMerged = true;
      throw togetherRefusal(label, refused, unstored, unstoredCount);
    }
    std::vector<TableWrite> writes;
    QList<PendingFile> files;
    for (const TableFile::Data* d : tables) {
      writes.push_back(prepareStore(*d));
      files += writes.back().files;
    }
    std::optional<quint64> after;
    const QList<FileStamp> stamps = atomicReplace(label, folder, files, &after);
    qsizetype last = -1;
    for (size_t i = 0; i < writes.size(); ++i) {
      last += writes[i].files.size();
      finishStore(*tables[qsizetype(i)], writes[i], stamps[last], now, after);
    }
  } catch (...) {
    if (!keepMerged)
      for (TableFile::Data* d : tables) d->rows = d->stored;
    throw;
  }
}

// ---------------------------------------------------------------- views

struct TableFile::Views {
  int nextKey = 1;
  QList<std::pair<int, RowsListener>> listeners;
};

int TableFile::addRowsListener(RowsListener listener) {
  views_->listeners.append({views_->nextKey, std::move(listener)});
  return views_->nextKey++;
}

void TableFile::removeRowsListener(int key) {
  views_->listeners.removeIf([key](const auto& l) { return l.first == key; });
}

void TableFile::tellViews() {
  // A view may leave while being told; and a view's trouble is its own (this
  // runs as a change ends, also one that ends in a refusal).
  const auto listeners = views_->listeners;
  for (const auto& [key, listener] : listeners) try {
      listener();
    } catch (...) {
    }
}

namespace {
// Tells the table's views once the change in the scope is done, however it ends.
auto tellingViews(TableFile& t) {
  return qScopeGuard([&t] { t.tellViews(); });
}
}  // namespace

// ---------------------------------------------------------------- TableFile

TableFile::TableFile(std::unique_ptr<Data> d) : d_(std::move(d)), views_(std::make_unique<Views>()) {}
TableFile::~TableFile() = default;

bool TableFile::exists(const QString& folder, const QString& name) {
  return !resolveTableFile(folder, name).isEmpty();
}

QString TableFile::resolvedPath(const QString& folder, const QString& name) {
  return resolveTableFile(folder, name);
}

namespace {

// The tables open in this program, one shared object per file, so that two
// forms working on one table see each other's rows and never overwrite each
// other's changes with an older copy.
QHash<QString, std::weak_ptr<TableFile>>& openTables() {
  static QHash<QString, std::weak_ptr<TableFile>> tables;
  return tables;
}

QString tableKey(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// A replace of this program's own took the folder's change count from
// `before` to `after`: the tables it holds of that folder that were current
// at `before` are current still, but for the files it wrote; they note
// `after`, so that they are not read again for a change they know.
void followOwnChange(const QString& folder, quint64 before, quint64 after, const QList<PendingFile>& written) {
  const QString here = QDir::cleanPath(folder);
  for (const std::weak_ptr<TableFile>& open : std::as_const(openTables())) {
    const std::shared_ptr<TableFile> t = open.lock();
    if (!t) continue;
    TableFile::Data& d = t->data();
    if (d.folderChanges != before || QDir::cleanPath(d.folder) != here) continue;
    if (std::any_of(written.begin(), written.end(), [&](const PendingFile& f) {
          return QFileInfo(f.path).fileName().compare(d.name, Qt::CaseInsensitive) == 0;
        }))
      continue;
    d.folderChanges = after;
  }
}

std::shared_ptr<TableFile> readTable(const QString& path) {
  auto d = std::make_unique<TableFile::Data>();
  d->folder = QFileInfo(path).absolutePath();
  d->name = QFileInfo(path).fileName();
  d->format = formatOfName(d->name);
  if (const TableLayout* layout = findLayout(d->name)) d->naming = layout->namingFields;
  loadTable(*d);
  return std::make_shared<TableFile>(std::move(d));
}

}  // namespace

std::shared_ptr<TableFile> TableFile::open(const QString& folder, const QString& name) {
  const QString path = resolveTableFile(folder, name);
  if (path.isEmpty()) throw TableError(name, ErrorReason::NotFound);
  const QString key = tableKey(path);
  if (auto shared = openTables().value(key).lock()) {
    // Changed on disk by another program since we last read or wrote it.
    // One read from a folder no longer at this path (the project deleted and
    // made again) stays with whoever holds it, bound to that folder; the
    // table of the folder there now is read afresh.
    if (inFolderNow(shared->data())) {
      if (!shared->inBatch() && changedOnDisk(shared->data(), folderChanges(shared->data().folder)))
        shared->rereadKeeping();
      return shared;
    }
  }
  auto table = readTable(path);
  openTables().insert(key, table);
  return table;
}

std::shared_ptr<TableFile> TableFile::openUnshared(const QString& folder, const QString& name) {
  const QString path = resolveTableFile(folder, name);
  if (path.isEmpty()) throw TableError(name, ErrorReason::NotFound);
  return readTable(path);
}

std::shared_ptr<TableFile> TableFile::create(const QString& folder, const QString& name,
                                             const Fields& fields) {
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QStringLiteral("..") ||
      name == QStringLiteral("."))
    throw TableError(name, ErrorReason::Unsupported, QStringLiteral("nume de tabela incorect"));
  if (exists(folder, name)) throw TableError(name, ErrorReason::AlreadyExists);
  auto d = std::make_unique<Data>();
  d->folder = QDir(folder).absolutePath();
  d->name = name;
  d->format = formatOfName(name);
  validateFields(name, d->format, fields);
  d->setFields(fields);
  if (const TableLayout* layout = findLayout(name)) d->naming = layout->namingFields;
  storeTable(*d);
  const QString key = tableKey(d->path());
  auto table = std::make_shared<TableFile>(std::move(d));
  openTables().insert(key, table);
  return table;
}

std::shared_ptr<TableFile> TableFile::openOrCreate(const QString& folder, const QString& name,
                                                   const Fields& fields) {
  if (exists(folder, name)) return open(folder, name);
  return create(folder, name, fields);
}

std::shared_ptr<TableFile> TableFile::openOrCreate(const QString& folder, const QString& name) {
  if (exists(folder, name)) return open(folder, name);
  const TableLayout* layout = findLayout(name);
  if (!layout) throw TableError(name, ErrorReason::NotFound);
  return create(folder, name, layout->fields);
}

QList<std::shared_ptr<TableFile>> TableFile::openTogether(const QString& folder, const QStringList& names) {
  const QString absolute = QDir(folder).absolutePath();
  for (const LockFor purpose : {LockFor::Reading, LockFor::Writing}) {
    const FolderLock lock(names.join(QStringLiteral(", ")), absolute, purpose);
    // A table to create needs the lock for writing.
    if (purpose == LockFor::Reading &&
        std::any_of(names.begin(), names.end(), [&](const QString& n) { return !exists(absolute, n); }))
      continue;
    QList<std::shared_ptr<TableFile>> tables;
    for (const QString& name : names) tables.append(openOrCreate(absolute, name));
    return tables;
  }
  return {};
}

ReadingTogether::ReadingTogether(const QString& folder)
    : lock_(std::make_unique<FolderLock>(QDir(folder).dirName(), QDir(folder).absolutePath(), LockFor::Reading)) {}

ReadingTogether::~ReadingTogether() = default;

FolderDeletionLock::FolderDeletionLock(const QString& folder)
    : lock_(std::make_unique<FolderLock>(QDir(folder).dirName(), QDir(folder).absolutePath(), LockFor::Writing)) {}

FolderDeletionLock::~FolderDeletionLock() = default;

bool FolderDeletionLock::removeLockFile() { return lock_->removeLockFile(); }

bool TableFile::copyTemplate(const QString& fromFolder, const QString& toFolder,
                             const QString& name) {
  const QString from = resolveTableFile(fromFolder, name);
  if (from.isEmpty()) throw TableError(name, ErrorReason::NotFound);
  if (exists(toFolder, name)) return false;
  const QString diskName = QFileInfo(from).fileName();
  QList<PendingFile> files;
  if (formatOfName(name) == Format::Paradox) {
    const QString mbFrom = resolveTableFile(fromFolder, blobName(diskName));
    if (!mbFrom.isEmpty() && !exists(toFolder, blobName(diskName)))
      files.append({QDir(toFolder).filePath(QFileInfo(mbFrom).fileName()), readWhole(name, mbFrom), {}});
  }
  files.append({QDir(toFolder).filePath(diskName), readWhole(name, from), {}});
  atomicReplace(diskName, QDir(toFolder).absolutePath(), files);
  return true;
}

void TableFile::copyOver(const QString& fromFolder, const QString& toFolder, const QString& name) {
  const QString from = resolveTableFile(fromFolder, name);
  if (from.isEmpty()) throw TableError(name, ErrorReason::NotFound);
  // The destination keeps its own spelling when it exists.
  const QString existing = resolveTableFile(toFolder, name);
  const QString diskName = existing.isEmpty() ? QFileInfo(from).fileName() : QFileInfo(existing).fileName();
  QList<PendingFile> files;
  if (formatOfName(name) == Format::Paradox) {
    const QString mbFrom = resolveTableFile(fromFolder, blobName(QFileInfo(from).fileName()));
    if (!mbFrom.isEmpty()) {
      const QString mbTo = resolveTableFile(toFolder, blobName(diskName));
      files.append({mbTo.isEmpty() ? QDir(toFolder).filePath(blobName(diskName)) : mbTo,
                    readWhole(name, mbFrom), {}});
    }
  }
  const QString target = QDir(toFolder).filePath(diskName);
  files.append({target, readWhole(name, from), {}});
  atomicReplace(diskName, QDir(toFolder).absolutePath(), files);
  if (auto open = openTables().value(tableKey(target)).lock())
    if (!open->inBatch() && inFolderNow(open->data())) open->reload();
}

namespace {

// The rows for reading, through a const list: reading never detaches them from
// the copy kept of what the file holds (a detach copies every row).
const QList<Row>& readRows(const TableFile::Data& d) { return d.rows; }

}  // namespace

QString TableFile::name() const { return d_->name; }
QString TableFile::path() const { return d_->path(); }
QString TableFile::folder() const { return d_->folder; }
Format TableFile::format() const { return d_->format; }
bool TableFile::encrypted() const { return d_->px.encryption != 0; }
int TableFile::rowCount() const { return int(d_->rows.size()); }
int TableFile::fieldCount() const { return int(d_->fields.size()); }
const Fields& TableFile::fields() const { return d_->fields; }

QString TableFile::fieldName(int field) const {
  if (field < 0 || field >= fieldCount()) throw TableError(d_->name, ErrorReason::NoSuchField, QStringLiteral("camp inexistent: %1").arg(field));
  return d_->fields[field].name;
}

int TableFile::fieldWidth(int field) const {
  if (field < 0 || field >= fieldCount()) throw TableError(d_->name, ErrorReason::NoSuchField, QStringLiteral("camp inexistent: %1").arg(field));
  return d_->fields[field].width;
}

int TableFile::fieldIndex(const QString& name) const {
  for (int i = 0; i < d_->fields.size(); ++i)
    if (d_->fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int TableFile::requireFieldIndex(const QString& name) const {
  int i = fieldIndex(name);
  if (i < 0) throw TableError(d_->name, ErrorReason::NoSuchField, QStringLiteral("camp inexistent: ") + name);
  return i;
}

namespace {
void checkRow(const TableFile::Data& d, int row) {
  if (row < 0 || row >= d.rows.size())
    throw TableError(d.name, ErrorReason::NoSuchRow, QStringLiteral("inregistrare inexistenta: %1").arg(row));
}
void checkField(const TableFile::Data& d, int field) {
  if (field < 0 || field >= d.fields.size())
    throw TableError(d.name, ErrorReason::NoSuchField, QStringLiteral("camp inexistent: %1").arg(field));
}

}  // namespace

void putText(const TableFile::Data& d, Row& r, int field, const QString& text) {
  checkField(d, field);
  const Field& f = d.fields[field];
  if (f.type != FieldType::Alpha) {
    if (!text.isEmpty())
      throw TableError(d.name, ErrorReason::NoSuchField, QStringLiteral("campul nu este text: ") + f.name);
    return;
  }
  const QString bad = unstorableCharacter(text);
  if (!bad.isEmpty()) throw UnstorableText(d.name, f.name, text, bad);
  QByteArray bytes = encode1250(text);
  // Code page 1250 has one byte per character, so a cut never splits one.
  if (bytes.size() > f.width) bytes.truncate(f.width);
  char* p = r.record.data() + d.offsets[field];
  std::memcpy(p, bytes.constData(), size_t(bytes.size()));
  std::memset(p + bytes.size(), ' ', size_t(f.width - bytes.size()));
}

QString getText(const TableFile::Data& d, const Row& r, int field) {
  const int at = d.offsets[field];
  if (at < 0) return {};
  return decode1250(r.record.constData() + at, d.fields[field].width);
}

QString TableFile::value(int row, int field) const {
  checkRow(*d_, row);
  checkField(*d_, field);
  return getText(*d_, readRows(*d_)[row], field);
}

QString TableFile::value(int row, const QString& field) const {
  return value(row, requireFieldIndex(field));
}

QStringList TableFile::rowValues(int row) const {
  checkRow(*d_, row);
  QStringList out;
  out.reserve(d_->fields.size());
  for (int f = 0; f < d_->fields.size(); ++f) out.append(getText(*d_, readRows(*d_)[row], f));
  return out;
}

namespace {
// A text refused outside a Batch: the rows go back to what the file holds, as
// after a failed save, so the fields set before it are not saved by a later save.
template <class Change>
void refusingUnstorable(TableFile& t, Change change) {
  TableFile::Data& d = t.data();
  try {
    change();
  } catch (const UnstorableText&) {
    if (d.batchDepth == 0) {
      d.rows = d.stored;
      t.tellViews();
    }
    throw;
  }
}
}  // namespace

void TableFile::setValue(int row, int field, const QString& text) {
  checkRow(*d_, row);
  refusingUnstorable(*this, [&] { putText(*d_, d_->rows[row], field, text); });
}

void TableFile::setValue(int row, const QString& field, const QString& text) {
  setValue(row, requireFieldIndex(field), text);
}

QByteArray TableFile::picture(int row, int field) const {
  checkRow(*d_, row);
  checkField(*d_, field);
  return readRows(*d_)[row].pictures.value(field);
}

QByteArray TableFile::picture(int row, const QString& field) const {
  return picture(row, requireFieldIndex(field));
}

void TableFile::setPicture(int row, int field, const QByteArray& data) {
  checkRow(*d_, row);
  checkField(*d_, field);
  if (d_->fields[field].type != FieldType::Graphic)
    throw TableError(d_->name, ErrorReason::NoSuchField, QStringLiteral("campul nu este imagine: ") + d_->fields[field].name);
  QList<QByteArray>& pictures = d_->rows[row].pictures;
  if (pictures.size() < d_->fields.size()) pictures.resize(d_->fields.size());
  pictures[field] = data;
}

void TableFile::setPicture(int row, const QString& field, const QByteArray& data) {
  setPicture(row, requireFieldIndex(field), data);
}

int TableFile::appendRow(const QStringList& values) {
  insertRow(rowCount(), values);
  return rowCount() - 1;
}

void TableFile::insertRow(int row, const QStringList& values) {
  if (row < 0 || row > rowCount())
    throw TableError(d_->name, ErrorReason::NoSuchRow, QStringLiteral("inregistrare inexistenta: %1").arg(row));
  if (values.size() > fieldCount())
    throw TableError(d_->name, ErrorReason::NoSuchField, QStringLiteral("prea multe valori: %1").arg(values.size()));
  const auto told = tellingViews(*this);
  Row r = d_->blankRow();
  refusingUnstorable(*this, [&] {
    for (int f = 0; f < values.size(); ++f)
      if (d_->fields[f].type == FieldType::Alpha) putText(*d_, r, f, values[f]);
  });
  d_->rows.insert(row, std::move(r));
}

void TableFile::deleteRow(int row) {
  checkRow(*d_, row);
  const auto told = tellingViews(*this);
  d_->rows.removeAt(row);
}

void TableFile::deleteRowTyped(int row) {
  checkRow(*d_, row);
  const auto told = tellingViews(*this);
  const Row gone = d_->rows[row];
  QList<quint64> after;  // the rows that followed it, to find its place again
  for (qsizetype i = row + 1; i < d_->rows.size(); ++i) after.append(d_->rows[i].id);
  d_->rows.removeAt(row);
  if (d_->batchDepth > 0) {
    d_->batchDirty = true;
    return;
  }
  bool kept = false;
  try {
    saveTable(*d_, true, &kept);
  } catch (const TableError&) {
    // Kept over the refusal (rows merged from disk keep the identity of ours),
    // the rows lack only the deleted one; put back to the file's, they hold it
    // again if it was stored.
    if (kept && rowOfId(gone.id) < 0) {
      qsizetype at = d_->rows.size();
      for (const quint64 id : after)
        if (const int r = rowOfId(id); r >= 0) {
          at = r;
          break;
        }
      d_->rows.insert(at, gone);
    }
    throw;
  }
}

void TableFile::deleteAll() {
  const auto told = tellingViews(*this);
  d_->rows.clear();
}

bool TableFile::revertRow(int row) {
  checkRow(*d_, row);
  const auto told = tellingViews(*this);
  const quint64 id = d_->rows[row].id;
  const auto stored = std::find_if(d_->stored.cbegin(), d_->stored.cend(), [id](const Row& r) { return r.id == id; });
  if (stored == d_->stored.cend()) {
    d_->rows.removeAt(row);
    return true;
  }
  if (sameContent(d_->rows[row], *stored)) return false;
  d_->rows[row] = *stored;
  return true;
}

quint64 TableFile::rowId(int row) const {
  checkRow(*d_, row);
  return readRows(*d_)[row].id;
}

void TableFile::setNamingFields(const QStringList& fields) { d_->naming = fields; }

QStringList TableFile::namingFields() const { return d_->naming; }

int TableFile::rowOfId(quint64 id) const {
  for (int i = 0; i < d_->rows.size(); ++i)
    if (readRows(*d_)[i].id == id) return i;
  return -1;
}

void TableFile::save() {
  if (d_->batchDepth > 0) {
    d_->batchDirty = true;  // the rows stay as they are until the commit
    return;
  }
  const auto told = tellingViews(*this);
  saveTable(*d_);
}

void TableFile::saveTyped() {
  if (d_->batchDepth > 0) {
    d_->batchDirty = true;  // the rows stay as they are until the commit
    return;
  }
  const auto told = tellingViews(*this);
  saveTable(*d_, true);
}

// Every re-read and merge puts its rows in here, and the views are told.
void TableFile::replaceRows(Data&& fresh) {
  const auto told = tellingViews(*this);
  *d_ = std::move(fresh);
}

void TableFile::reload() {
  // The folder is no longer the one the rows came from: nothing of the folder
  // there now comes in, and the saves stay refused.
  Data fresh = *d_;
  if (inFolderNow(*d_)) {
    loadTable(fresh);
    carryIdentities(*d_, fresh);
    // A folder swapped in between the look and the read: its rows stay out.
    if (!folderOfRows(*d_, fresh.folderId)) fresh = *d_;
  }
  fresh.rows = fresh.stored;
  replaceRows(std::move(fresh));
}

namespace {
// The table's rows merged with its file's as an opening does (see open()):
// the rows the file still holds keep their identity, so a view stays on its
// row, and this program's unsaved changes go onto the file's rows. False,
// `refused` naming them, when a kept change conflicts with the other
// program's: nothing is read then, for the next save to say so. With no
// change of its own a table whose file has another layout takes the file's
// rows.
bool mergedKeeping(const TableFile::Data& d, TableFile::Data& fresh, QStringList& refused) {
  fresh = d;
  if (sameRows(d.rows, d.stored)) {
    // Nothing kept: the file's rows as they are, each taking the identity of
    // the row it is.
    loadTable(fresh);
    carryIdentities(d, fresh);
    return true;
  }
  try {
    refused = mergeWithDisk(fresh).refused;
    return refused.isEmpty();
  } catch (const TableError& e) {
    if (e.reason() != ErrorReason::Conflict) throw;
    refused = {QStringLiteral("campurile tabelei au fost schimbate de alt program")};
    return false;
  }
}
}  // namespace

void TableFile::reopen() {
  const bool keeping = !sameRows(d_->rows, d_->stored);
  if (inFolderNow(*d_)) {
    if (!QFileInfo::exists(d_->path())) throw TableError(d_->name, ErrorReason::NotFound);
    Data fresh;
    QStringList refused;
    if (!mergedKeeping(*d_, fresh, refused))
      throw TableError(d_->name, ErrorReason::Conflict,
                       QStringLiteral("tabela nu a fost citita din nou: alt program a modificat sau a sters intre "
                                      "timp inregistrarea unei modificari nesalvate (%1); salvati sau anulati "
                                      "modificarea, apoi cititi din nou tabela")
                           .arg(namedChanges(refused, refused.size())));
    if (folderOfRows(*d_, fresh.folderId)) {
      replaceRows(std::move(fresh));
      return;
    }
    // A folder swapped in between the look and the read: read as another one.
  }
  // The folder at the path is another one (made again): its rows, as an
  // opening reads them; what was kept for the folder before is not its own.
  Data fresh = *d_;
  loadTable(fresh);
  replaceRows(std::move(fresh));
  if (keeping)
    throw TableError(d_->name, ErrorReason::FolderGone,
                     QStringLiteral("dosarul %1 a fost facut din nou; tabela a fost citita din dosarul aflat acum la "
                                    "aceasta cale, iar modificarile nesalvate, pastrate pentru dosarul de dinainte, "
                                    "nu au fost salvate in el")
                         .arg(QDir::toNativeSeparators(d_->folder)));
}

void TableFile::rereadKeeping() {
  Data fresh;
  QStringList refused;
  if (!mergedKeeping(*d_, fresh, refused)) return;  // the next save says so
  if (!folderOfRows(*d_, fresh.folderId)) return;   // a folder swapped in meanwhile
  replaceRows(std::move(fresh));
}

bool TableFile::inItsFolder() const { return inFolderNow(*d_); }

void TableFile::saveTogether(const QList<TableFile*>& tables) {
  const auto told = qScopeGuard([&tables] {
    for (TableFile* t : tables) t->tellViews();
  });
  QList<Data*> data;
  for (TableFile* t : tables) {
    t->d_->batchDirty = false;  // written now, with the others
    data.append(t->d_.get());
  }
  saveTables(data);
}

bool TableFile::inBatch() const { return d_->batchDepth > 0; }

// ---------------------------------------------------------------- queries

namespace {

// SQL like over a whole value: % any run (also empty), _ exactly one character.
bool likeMatch(QStringView s, QStringView p, Qt::CaseSensitivity cs) {
  qsizetype si = 0, pi = 0, starP = -1, starS = 0;
  auto same = [cs](QChar a, QChar b) {
    return cs == Qt::CaseSensitive ? a == b : a.toCaseFolded() == b.toCaseFolded();
  };
  while (si < s.size()) {
    if (pi < p.size() && p[pi] == QLatin1Char('%')) {
      starP = pi++;
      starS = si;
    } else if (pi < p.size() && (p[pi] == QLatin1Char('_') || same(p[pi], s[si]))) {
      ++pi;
      ++si;
    } else if (starP >= 0) {
      pi = starP + 1;
      si = ++starS;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == QLatin1Char('%')) ++pi;
  return pi == p.size();
}

// A number written with a decimal comma (a point is taken too); false when
// the text is blank or not a number.
bool numberOf(const QString& text, double& out) {
  QString t = text.trimmed();
  if (t.isEmpty()) return false;
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  out = t.toDouble(&ok);
  return ok;
}

// Orders texts as SortAs says: numbers by value after every non-number.
bool lessAs(const QString& a, const QString& b, SortAs as) {
  if (as == SortAs::Text) return a.compare(b) < 0;
  double x = 0, y = 0;
  const bool nx = numberOf(a, x), ny = numberOf(b, y);
  if (nx != ny) return ny;  // non-numbers first
  if (!nx) return a.compare(b) < 0;
  return x < y;
}

}  // namespace

QList<int> TableFile::allRows() const {
  QList<int> out(rowCount());
  for (int i = 0; i < out.size(); ++i) out[i] = i;
  return out;
}

namespace {
// Rows, in table order, whose text in one field passes the test.
template <typename Test>
QList<int> rowsWhere(const TableFile::Data& d, int field, Test test) {
  QList<int> out;
  for (int i = 0; i < d.rows.size(); ++i)
    if (test(getText(d, d.rows[i], field))) out.append(i);
  return out;
}
}  // namespace

QList<int> TableFile::rowsWhereLike(const QString& field, const QString& pattern,
                                    Qt::CaseSensitivity cs) const {
  const QString stored = asStored(pattern);
  return rowsWhere(*d_, requireFieldIndex(field),
                   [&](const QString& v) { return likeMatch(v, stored, cs); });
}

QList<int> TableFile::rowsWhereEqual(const FieldValues& equal, Qt::CaseSensitivity cs) const {
  QList<std::pair<int, QString>> conds;
  for (const auto& [name, value] : equal) {
    QString v = asStored(value);
    while (!v.isEmpty() && v.back() == QLatin1Char(' ')) v.chop(1);
    conds.append({requireFieldIndex(name), v});
  }
  QList<int> out;
  for (int i = 0; i < d_->rows.size(); ++i) {
    bool all = true;
    for (const auto& [f, v] : conds)
      if (getText(*d_, readRows(*d_)[i], f).compare(v, cs) != 0) {
        all = false;
        break;
      }
    if (all) out.append(i);
  }
  return out;
}

QList<int> TableFile::rowsWhereContains(const QString& field, const QString& text,
                                        Qt::CaseSensitivity cs) const {
  return rowsWhereContains(requireFieldIndex(field), text, cs);
}

QList<int> TableFile::rowsWhereContains(int field, const QString& typed, Qt::CaseSensitivity cs) const {
  checkField(*d_, field);
  const QString text = asStored(typed);
  const QByteArray wanted = encode1250(text);
  // Each character of code page 1250 is one byte and each byte one character,
  // so where the text survives encoding unchanged a match of the bytes is a
  // match of the texts. Other texts (a character the code page lacks, the
  // comma-below letters written as their cedilla forms) are compared decoded.
  if (cs != Qt::CaseSensitive || decode1250(wanted.constData(), int(wanted.size())) != text)
    return rowsWhere(*d_, field, [&](const QString& v) { return v.contains(text, cs); });
  const int at = d_->offsets[field];
  const int width = d_->fields[field].width;
  const std::string_view needle(wanted.constData(), size_t(wanted.size()));
  QList<int> out;
  if (at < 0) return needle.empty() ? allRows() : out;
  const bool endsInText = !needle.empty() && needle.back() != ' ';
  out.reserve(d_->rows.size());
  for (int i = 0; i < d_->rows.size(); ++i) {
    const char* p = d_->rows[i].record.constData() + at;
    const size_t found = std::string_view(p, size_t(width)).find(needle);
    if (found == std::string_view::npos) continue;
    // The first match counts when it lies inside the text as decode1250 reads
    // it: trailing blanks and NULs dropped, then up to the first NUL. A later
    // match would end later still. A needle ending in anything but a blank ends
    // inside the kept text, so only a NUL before it can cut it off.
    if (endsInText) {
      if (!std::memchr(p, '\0', found)) out.append(i);
      continue;
    }
    int size = width;
    while (size > 0 && (p[size - 1] == ' ' || p[size - 1] == '\0')) --size;
    if (const void* nul = std::memchr(p, '\0', size_t(size))) size = int(static_cast<const char*>(nul) - p);
    if (found + needle.size() <= size_t(size)) out.append(i);
  }
  return out;
}

QList<int> TableFile::rowsWhereStartsWith(const QString& field, const QString& text,
                                          Qt::CaseSensitivity cs) const {
  const QString stored = asStored(text);
  return rowsWhere(*d_, requireFieldIndex(field), [&](const QString& v) { return v.startsWith(stored, cs); });
}

QList<int> TableFile::distinctRows(const QStringList& fields) const {
  QList<int> cols;
  if (fields.isEmpty()) {
    for (int f = 0; f < fieldCount(); ++f) cols.append(f);
  } else {
    for (const QString& name : fields) cols.append(requireFieldIndex(name));
  }
  auto key = [&](int row) {
    QStringList k;
    for (int f : cols) k.append(getText(*d_, readRows(*d_)[row], f));
    return k;
  };
  QList<std::pair<QStringList, int>> keyed;
  QSet<QStringList> seen;
  for (int r = 0; r < d_->rows.size(); ++r) {
    QStringList k = key(r);
    if (seen.contains(k)) continue;
    seen.insert(k);
    keyed.append({std::move(k), r});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    for (qsizetype i = 0; i < a.first.size(); ++i) {
      const int c = a.first[i].compare(b.first[i]);
      if (c != 0) return c < 0;
    }
    return false;
  });
  QList<int> out;
  for (const auto& [k, r] : keyed) out.append(r);
  return out;
}

QStringList TableFile::distinctValues(const QString& field, SortAs as) const {
  const int f = requireFieldIndex(field);
  QStringList out;
  const int at = d_->offsets[f];
  if (at >= 0) {
    // Distinct stored bytes first (trailing blanks dropped); decode only those.
    const int width = d_->fields[f].width;
    QSet<QByteArrayView> seen;
    for (const Row& r : readRows(*d_)) {
      const char* p = r.record.constData() + at;
      int len = width;
      while (len > 0 && (p[len - 1] == ' ' || p[len - 1] == '\0')) --len;
      const QByteArrayView v(p, len);
      if (!seen.contains(v)) {
        seen.insert(v);
        out.append(decode1250(p, len));
      }
    }
  } else if (!d_->rows.isEmpty()) {
    out.append(QString());  // picture fields read as empty text
  }
  std::stable_sort(out.begin(), out.end(),
                   [as](const QString& a, const QString& b) { return lessAs(a, b, as); });
  return out;
}

QList<int> TableFile::orderedBy(QList<int> rows, const QString& field, SortAs as,
                                bool descending) const {
  const int f = requireFieldIndex(field);
  for (int r : rows) checkRow(*d_, r);
  QList<QString> keys(rowCount());
  for (int r : rows) keys[r] = getText(*d_, readRows(*d_)[r], f);
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
    return descending ? lessAs(keys[b], keys[a], as) : lessAs(keys[a], keys[b], as);
  });
  return rows;
}

// ---------------------------------------------------------------- Batch

Batch::Batch(TableFile& table) : table_(table) { ++table_.data().batchDepth; }

Batch::~Batch() {
  if (done_) return;
  TableFile::Data& d = table_.data();
  if (--d.batchDepth == 0 && d.batchDirty) {
    d.batchDirty = false;
    // Left without commit: drop the changes, the file was never touched.
    try {
      table_.reload();
    } catch (...) {
    }
  }
}

void Batch::commit() {
  if (done_) return;
  done_ = true;
  TableFile::Data& d = table_.data();
  if (--d.batchDepth == 0 && d.batchDirty) {
    d.batchDirty = false;
    const auto told = tellingViews(table_);
    saveTable(d);  // a failure leaves the rows as the file holds them
  }
}

}  // namespace zp::table
