#pragma once
// Internal: the in-memory form of a table shared by the backends, the table
// and its cursors. Not for use outside platform/table.

#include "platform/table/tablefile.h"

#include <functional>
#include <optional>
#include <vector>

namespace zp::table {

// One row: the record's alpha fields as stored (code page 1250, each field
// padded to its width with blanks), and the picture data of graphic fields.
struct Row {
  quint64 id = 0;
  QByteArray record;          // alpha fields back to back, graphic fields take no room
  QList<QByteArray> pictures; // by field, only graphic fields use theirs; may be shorter (empty)
  QList<quint32> blobOrigins; // Paradox: .MB pointer each picture was read from or written to
};

// Asks the system for the pages of a fresh block of `bytes` at once, before
// it is filled: faulting them in one by one costs more than the filling.
// Small blocks and systems without the request are left alone.
void prefault(void* at, qsizetype bytes);

// The records of a table being read, kept back to back in one allocation.
// Each row's record is a view that shares the block, so a large table costs
// one allocation and one run of fresh pages instead of one of each per row.
// Changing a record (QByteArray::data() and the like) first gives that row a
// copy of its own, as with any shared QByteArray; the others keep the block.
class RecordBlock {
 public:
  // Room for `count` records of `recordSize` bytes; records beyond it get an
  // allocation of their own.
  RecordBlock(qsizetype count, int recordSize);
  // The next record's bytes, to fill whole before take().
  char* next();
  // The record next() gave, as a row's record.
  QByteArray take();

 private:
  QByteArray block_;
  QByteArray spare_;  // a record beyond the room reserved
  char* base_ = nullptr;
  qsizetype stride_ = 0;  // each record is followed by a NUL, as QByteArray keeps one
  qsizetype count_ = 0;
  qsizetype used_ = 0;
  int size_ = 0;
};

// What the Paradox backend keeps from a file it read, to write it back alike.
struct ParadoxMeta {
  int blockSizeKb = 2;         // data block size in KB (1..32)
  int fileVersion = 0x0c;      // header version byte (0x0c: 7.x)
  int codePage = 1250;         // DOS/Windows code page in the header
  int sortOrder = 0x62;        // sort order byte
  quint32 encryption = 0;      // header checksum of the password; 0 plain
  QByteArray sortOrderName;    // sort order name from the header
};

// What tells whether a file changed on disk: size, modification time, inode.
struct FileStamp {
  qint64 size = -1;
  qint64 mtimeNs = 0;
  quint64 inode = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp fileStamp(const QString& path);
// The hash a table keeps of a file's bytes (never 0).
quint64 bytesHash(QByteArrayView bytes);
// True when the table's file (and the .MB companion of a Paradox table with
// picture fields) holds the bytes it held when the rows were last read or
// written: compared whole, since a writer that advances no change count may
// leave the file's size and time as they were.
bool filesAsLastSeen(const TableFile::Data& d);

// Which folder a table was read from or written to: a project folder deleted
// and made again under the same name is another folder, one renamed away and
// back is the same. The identity kept in the folder's lock file (folderToken)
// decides: it stays with the folder through a rename, a remount or an
// overlay's copy-up, and a folder made again has another, whatever inode and
// creation time the file system gives it. A folder that had none when the
// rows were read (a project of an earlier version that could not be marked
// then) is told by its device, inode and birth time, where the file system
// keeps one.
struct FolderId {
  quint64 device = 0;
  quint64 inode = 0;  // 0: not known
  qint64 bornNs = 0;  // 0: not kept by the file system
  QByteArray token;   // empty: the folder had no identity
  bool operator==(const FolderId&) const = default;
};
// Not known when the folder is missing. `changes`, when given, takes the
// folder's change count (folderChanges), read with the identity.
FolderId folderIdOf(const QString& folder, std::optional<quint64>* changes = nullptr);

struct TableFile::Data {
  QString folder;
  QString name;  // as spelt on disk
  Format format = Format::DBase;
  Fields fields;
  QList<int> offsets;  // byte offset of every field inside Row::record (graphic: -1)
  int recordSize = 0;  // bytes of Row::record
  QList<Row> rows;
  QList<Row> stored;     // the rows as the file holds them (last read or written)
  quint64 nextId = 1;
  int batchDepth = 0;
  bool batchDirty = false;
  ParadoxMeta px;
  FileStamp stamp;       // of the file as last read or written
  // The folder's change count (folderlock.h) taken before the file was last
  // read, or once it was written; nothing where the lock file keeps none.
  std::optional<quint64> folderChanges;
  FolderId folderId;     // of its folder then, taken before the file was read or written
  QByteArray mbPlain;    // Paradox: the .MB as last read or written, decrypted
  // What the files held as last read or written: a hash of the table file's
  // bytes and of its .MB companion's (0 when it had none). A writer that
  // advances no change count and leaves size and time as they were is told
  // by these.
  quint64 fileHash = 0;
  quint64 mbHash = 0;
  // The fields that name a row to the forms (setNamingFields); kept through
  // every re-read.
  QStringList naming;
  QList<char> dbfTypes;  // dBase field types as read ('C' for every field we create)

  QString path() const;
  void setFields(const Fields& f);  // fills offsets and recordSize
  Row blankRow();                   // a new row of blanks with a fresh id
};

// The steps of an atomic write; a hook lets tests make any of them fail (or
// stop the program there). Journal: before the journal of a replace of
// several files goes in, after every temporary is written and synced, and
// again before it is turned round to put the old files back after a failed
// rename.
enum class WriteStep { Open, Write, Sync, Rename, SyncFolder, Journal };
void setWriteHook(std::function<void(WriteStep)> hook);
// Called with the path of a table file once its bytes are read (before the
// table is stamped with what it read, or before a copy is written): tests
// save from another program there, in the window between the two.
void setReadHook(std::function<void(const QString&)> hook);

// The file of `name` in `folder`, matched without regard to case; empty when
// missing.
QString resolveTableFile(const QString& folder, const QString& name);
void loadTable(TableFile::Data& d);         // read d.path() whole into d
void storeTable(TableFile::Data& d);  // write d atomically
// The save path of a loaded table: under the folder's lock, merges this
// program's changes onto the file when another program changed it since it
// was read, then writes; on any failure the rows go back to what the file holds
// (with `keepTyped`, except after a Busy, FolderGone or DiskFull refusal that
// wrote nothing; `keptTyped`, when given, tells which of the two happened).
void saveTable(TableFile::Data& d, bool keepTyped = false, bool* keptTyped = nullptr);
// The save of several tables of one folder as one (TableFile::saveTogether).
void saveTables(const QList<TableFile::Data*>& tables);

// Text of one field of a row: encoded, cut to the width and padded; read
// without its trailing blanks.
void putText(const TableFile::Data& d, Row& r, int field, const QString& text);
QString getText(const TableFile::Data& d, const Row& r, int field);

// A table file that cannot be read as its format says.
[[noreturn]] inline void corrupt(const TableFile::Data& d, const QString& why) {
  throw TableError(d.name, ErrorReason::Corrupt,
                   QStringLiteral("fisierul tabelei este deteriorat (") + why + QStringLiteral(")"));
}

// Little-endian numbers inside table files.
inline quint16 u16(const uchar* p) { return quint16(p[0] | (p[1] << 8)); }
inline quint32 u32(const uchar* p) {
  return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// Code page 1250 text of the tables.
QByteArray encode1250(const QString& text);
QString decode1250(const char* data, int size);  // trailing blanks and NULs dropped

// Header checksum of a Paradox table password (0 for no password).
quint32 paradoxPasswordChecksum(const QByteArray& password);

// Backends: read a table file whole, write it whole to a (temporary) path.
void readDbf(TableFile::Data& d, const QByteArray& file);
QByteArray writeDbf(const TableFile::Data& d);
void readParadox(TableFile::Data& d, const QByteArray& db, const QByteArray* mb);
// What a Paradox write leaves for the next one once its files are in place.
struct PictureState {
  QByteArray mbPlain;
  std::vector<QList<quint32>> origins;  // per row, per field
};
// Returns the .DB bytes; fills *mb with the .MB companion when the table has
// graphic fields (left empty otherwise) and *after with the picture state.
QByteArray writeParadox(const TableFile::Data& d, QByteArray* mb, PictureState* after = nullptr);

}  // namespace zp::table
