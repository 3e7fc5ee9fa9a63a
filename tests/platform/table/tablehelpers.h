#pragma once
// Small helpers shared by the table tests.

#include "platform/table/tablefile.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

inline QByteArray fileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

// A Paradox table of one text field and one picture field, with one row
// holding `text` and `picture`, saved.
inline zp::table::TablePtr pictureTable(const QString& folder, const QString& name, const QString& text,
                                        const QByteArray& picture, int width = 10) {
  zp::table::Fields fields = zp::table::alphaFields({{"A", width}});
  fields.append(zp::table::Field{QStringLiteral("Poza"), 0, zp::table::FieldType::Graphic});
  auto t = zp::table::TableFile::create(folder, name, fields);
  t->appendRow({text});
  t->setPicture(0, 1, picture);
  t->save();
  return t;
}

// Runs perl with the XBase module; returns its standard output.
inline QByteArray runPerl(const QString& script, const QStringList& args = {}) {
  QProcess p;
  p.start(QStringLiteral("perl"), QStringList{QStringLiteral("-MXBase"), QStringLiteral("-e"), script} + args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    qWarning("perl failed: %s", p.readAllStandardError().constData());
    return QByteArrayLiteral("<perl failed>");
  }
  return p.readAllStandardOutput();
}

// The reason a call throws with, or std::nullopt when it does not throw.
template <typename F>
std::optional<zp::table::ErrorReason> reasonOf(F&& f) {
  try {
    f();
  } catch (const zp::table::TableError& e) {
    return e.reason();
  }
  return std::nullopt;
}

// The reason and message (TableError::message()) a call throws with; no
// reason and an empty message when it does not throw.
struct Refusal {
  std::optional<zp::table::ErrorReason> reason;
  QString message;
};
template <typename F>
Refusal refusalOf(F&& f) {
  try {
    f();
  } catch (const zp::table::TableError& e) {
    return {e.reason(), e.message()};
  }
  return {};
}

// Another program holding a folder's lock, as a save under way (or a stuck
// one) holds it: the lock byte of the file the lock file's name points to
// now. -1 when it cannot be had; closing the descriptor lets go.
inline int holdFolderLock(const QString& folder) {
  const int fd = ::open(QFile::encodeName(QDir(folder).filePath(zp::table::folderLockName())).constData(),
                        O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = 1;  // the lock itself; the first byte is the turnstile of those who wait
  fl.l_len = 1;
  if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Runs `work` in a child process (forked) and returns its exit code, or -1
// when it did not exit: another program of the same build. The child reports
// through its exit code alone.
template <typename Work>
int inChild(Work work) {
  const pid_t child = ::fork();
  if (child == 0) {
    int code = 99;
    try {
      code = work();
    } catch (...) {
    }
    ::_exit(code);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Every file of a folder but its lock file, with its bytes.
inline QMap<QString, QByteArray> filesOf(const QString& folder) {
  QMap<QString, QByteArray> out;
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (name != zp::table::folderLockName()) out.insert(name, fileBytes(dir.filePath(name)));
  return out;
}

// A pair of tables saved together, as the bill and its radiators are: pair k
// has k + 1 lines and k rooms, so the two files tell whether they belong
// together.
namespace billpair {

inline const zp::table::Fields kFields = zp::table::alphaFields({{"NUMEINCAPE", 30}, {"DENUMIRE", 30}});
inline const QString kLines = QStringLiteral("necesarfinal.db");
inline const QString kRooms = QStringLiteral("tbtemp.dbf");

inline void savePair(const QString& folder, int k) {
  using zp::table::TableFile;
  auto lines = TableFile::openOrCreate(folder, kLines, kFields);
  auto rooms = TableFile::openOrCreate(folder, kRooms, kFields);
  lines->deleteAll();
  for (int i = 0; i <= k; ++i) lines->appendRow({QStringLiteral("Baie"), QStringLiteral("linie %1").arg(i)});
  rooms->deleteAll();
  for (int i = 0; i < k; ++i) rooms->appendRow({QStringLiteral("Baie"), QStringLiteral("camera %1").arg(i)});
  TableFile::saveTogether({lines.get(), rooms.get()});
}

// Saves the rooms of a pair as `way` says: "save", "typed" (saveTyped) or
// "together" (the pair, saveTogether).
inline void storeBill(const QString& way, zp::table::TableFile& lines, zp::table::TableFile& rooms) {
  if (way == QLatin1String("together"))
    zp::table::TableFile::saveTogether({&lines, &rooms});
  else if (way == QLatin1String("typed"))
    rooms.saveTyped();
  else
    rooms.save();
}

// Pair k saved by another program; false when it failed.
inline bool savePairElsewhere(const QString& folder, int k) {
  return inChild([&] {
           savePair(folder, k);
           return 0;
         }) == 0;
}

}  // namespace billpair
