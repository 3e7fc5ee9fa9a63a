#pragma once
// Table files of the suite: dBase (.dbf) and Paradox (every other extension,
// .db, .adr, .pag, .kvr ...) behind one interface.
//
// A table is read whole into memory. Changes are made in memory and written by
// save(): the whole file (and its .MB companion for picture fields) goes to a
// temporary file in the same folder, is synced and renamed over the old one, so
// a crash or a write error leaves the old table intact. A Batch defers the
// write of every save() inside it to its commit().
//
// Every field is read and written as text (numbers are text with a decimal
// comma); picture (graphic) fields are read and written as bytes. Text is stored
// in code page 1250; a value longer than its field is cut to the field width. A
// text with a character the code page cannot hold is refused (UnstorableText),
// and the queries compare texts as stored (asStored).

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

namespace zp::table {

// ---------------------------------------------------------------- errors

enum class ErrorReason {
  NotFound,        // the table file does not exist
  AlreadyExists,   // create() over an existing file
  Corrupt,         // not a table of its format, truncated or damaged
  WrongPassword,   // encrypted Paradox table whose password is not the registered one
  MissingBlob,     // the .MB companion of a table with picture fields is missing
  Unsupported,     // a field kind or format version we do not handle
  NoSuchField,     // a field name or position that the table does not have
  NoSuchRow,       // a row number outside the table
  BadState,        // a cursor operation not allowed in its state (e.g. post while browsing)
  Unstorable,      // a text with a character code page 1250 cannot hold (UnstorableText)
  DiskFull,        // no space left while writing
  Permission,      // no right to read or write the file or its folder
  WriteFailed,     // any other write failure
  ReadFailed,      // any other read failure
  Conflict,        // another program changed or removed a row this one changed; nothing written
  Busy,            // another program holds the table's folder locked for too long
  NoLock,          // the table's folder cannot be locked (no locks there); nothing written
  FolderGone,      // the folder the table was read from is gone or no longer at its path (made
                   // again for another client, its lock file replaced); nothing written
};

// Thrown by every table operation that fails; what() is "<table>: <reason>".
class TableError : public std::runtime_error {
 public:
  TableError(QString table, ErrorReason reason, QString detail = {});
  const QString& table() const { return table_; }  // file name of the table
  ErrorReason reason() const { return reason_; }
  const QString& detail() const { return detail_; }  // human-readable reason
  QString message() const;                           // "<table>: <detail>"

 private:
  QString table_;
  ErrorReason reason_;
  QString detail_;
};

// A text refused by a table because code page 1250 cannot hold one of its
// characters: stored, it would read back as "?". Says which field, which text
// and which character, so that the form can name the box it came from.
class UnstorableText : public TableError {
 public:
  UnstorableText(QString table, QString field, QString text, QString character);
  const QString& field() const { return field_; }
  const QString& text() const { return text_; }
  const QString& character() const { return character_; }
  // "caracterul "ψ" nu poate fi pastrat in tabela" (without the table's name).
  static QString refusal(const QString& character);

 private:
  QString field_;
  QString text_;
  QString character_;
};

// ---------------------------------------------------------------- text as stored

// The text as a table stores it and reads it back: the Romanian comma-below
// letters (Ș ș Ț ț, what a Romanian keyboard types) become the cedilla letters
// of code page 1250 (Ş ş Ţ ţ); every other character stays as it is. A file or
// folder named after a text that a table holds (a room, a client) is named from
// this, and names are compared through it, so the two spellings are one name.
QString asStored(const QString& text);
// True when the two texts are one text as the tables store them.
bool sameAsStored(const QString& a, const QString& b, Qt::CaseSensitivity cs = Qt::CaseSensitive);
// The first character of `text` that code page 1250 cannot hold (a Greek
// letter, an emoji...), or an empty text when it holds them all.
QString unstorableCharacter(const QString& text);

// ---------------------------------------------------------------- settings

// The password of protected Paradox tables. Each program registers it at
// start from its installation settings (no password is built in); opening an
// encrypted table checks its header checksum against this password.
void setTablePassword(const QString& password);
QString tablePassword();

// The lock file kept in every folder a table is saved in (a hidden file that
// serialises the saves of the folder's tables); a tool that empties a project
// folder of its tables removes it with them.
QString folderLockName();

// ---------------------------------------------------------------- layouts

enum class Format { DBase, Paradox };

// The format a table name designates: ".dbf" (any case) is dBase, every
// other extension Paradox.
Format formatOfName(const QString& fileName);

enum class FieldType {
  Alpha,    // fixed-width text (dBase C, Paradox A)
  Graphic,  // picture data kept in the .MB companion (Paradox only)
};

struct Field {
  QString name;
  int width = 0;  // characters (bytes in code page 1250); ignored for Graphic
  FieldType type = FieldType::Alpha;

  bool operator==(const Field&) const = default;
};
using Fields = QList<Field>;

// Shorthand for the common case: alpha fields of the given widths.
Fields alphaFields(std::initializer_list<std::pair<const char*, int>> nameWidth);

// ---------------------------------------------------------------- the table

using FieldValue = std::pair<QString, QString>;  // field name, text value
using FieldValues = QList<FieldValue>;

enum class SortAs { Text, Number };  // Number: decimal comma, blanks and bad text first

class TableFile {
 public:
  ~TableFile();
  TableFile(const TableFile&) = delete;
  TableFile& operator=(const TableFile&) = delete;

  // --- finding, opening, creating
  // File names match without regard to case; these return/open the file as it
  // is spelt on disk.
  static bool exists(const QString& folder, const QString& name);
  static QString resolvedPath(const QString& folder, const QString& name);  // empty if missing
  // Opens and reads the whole table; throws TableError (NotFound, Corrupt,
  // WrongPassword, MissingBlob, Permission, ...). A table already open in the
  // program is shared, not read twice: every form that opens it works on the
  // same rows. When another program changed the file (as a save tells it:
  // the change count, the stamp or the file's bytes) it is re-read first, and
  // what this program has not saved yet (rows kept over a refused save) is
  // applied to the file's rows as a save merges it, so nothing kept is
  // dropped and the next save overwrites nothing the other program stored;
  // changes a save would refuse as a conflict leave the rows as they are,
  // for that save to say so. A table read from a folder no longer at that
  // path is not shared: the table of the folder there now is read into a
  // new object.
  static std::shared_ptr<TableFile> open(const QString& folder, const QString& name);
  // Reads the file into a table of its own, shared with nobody (checks, tools).
  static std::shared_ptr<TableFile> openUnshared(const QString& folder, const QString& name);
  // Creates an empty table with the ordered field list; never over an existing
  // file (AlreadyExists). The table is written at once.
  static std::shared_ptr<TableFile> create(const QString& folder, const QString& name,
                                           const Fields& fields);
  // Opens the table, creating it empty with `fields` first when it is missing.
  static std::shared_ptr<TableFile> openOrCreate(const QString& folder, const QString& name,
                                                 const Fields& fields);
  // Opens the table, creating it from its registered layout (see layouts.h)
  // when it is missing. Throws NotFound when missing and not registered.
  static std::shared_ptr<TableFile> openOrCreate(const QString& folder, const QString& name);
  // Opens tables that are saved together (saveTogether) so that all come from
  // one save: they are read under one lock of their folder, shared with other
  // readers, while no program can be saving them. A missing table is created
  // from its registered layout first (NotFound when it has none). Returned in
  // the order of `names`.
  static QList<std::shared_ptr<TableFile>> openTogether(const QString& folder, const QStringList& names);
  // Copies a table (and its .MB companion) from one folder to another under the
  // same name; never overwrites. Returns false when the target already exists.
  // Throws NotFound when the source is missing, or a write error.
  static bool copyTemplate(const QString& fromFolder, const QString& toFolder,
                           const QString& name);
  // Copies a table (and its .MB companion) over the one of the same name in
  // the other folder, atomically; a copy of it open in the program is re-read
  // (not one read from a folder no longer at that path).
  // Throws NotFound when the source is missing, or a write error.
  static void copyOver(const QString& fromFolder, const QString& toFolder, const QString& name);

  // --- description
  QString name() const;    // file name as spelt on disk
  QString path() const;    // full path
  QString folder() const;
  Format format() const;
  bool encrypted() const;  // Paradox table protected by a password
  int rowCount() const;
  int fieldCount() const;
  const Fields& fields() const;
  QString fieldName(int field) const;
  int fieldWidth(int field) const;
  int fieldIndex(const QString& name) const;         // case-insensitive; -1 if none
  int requireFieldIndex(const QString& name) const;  // throws NoSuchField

  // --- values (rows and fields from 0)
  QString value(int row, int field) const;
  QString value(int row, const QString& field) const;
  QStringList rowValues(int row) const;  // every field as text (pictures empty)
  // Sets a text value; it is cut to the field width after encoding. A text
  // the code page cannot hold throws UnstorableText; outside a Batch the rows
  // then go back to what the file holds, so no half-changed row is saved later.
  void setValue(int row, int field, const QString& text);
  void setValue(int row, const QString& field, const QString& text);
  QByteArray picture(int row, int field) const;  // Graphic fields
  QByteArray picture(int row, const QString& field) const;
  void setPicture(int row, int field, const QByteArray& data);
  void setPicture(int row, const QString& field, const QByteArray& data);

  // --- rows (in memory until save())
  int appendRow(const QStringList& values = {});       // returns the new row
  void insertRow(int row, const QStringList& values = {});  // before `row`
  void deleteRow(int row);
  void deleteAll();
  // Drops what this program changed in one row since the file was last read
  // or written: a row the file does not hold leaves memory, a changed row
  // takes back what the file holds. Other rows keep their changes. Returns
  // false when the row held what the file holds (nothing changed).
  bool revertRow(int row);
  // Stable identity of a row for bookmarks: survives inserts and deletes,
  // and every re-read of the file (reload, reopen, the re-read of an opening,
  // the merge of a save): a row the file still holds as it was keeps its
  // identity, found as a text diff finds lines: a row whose content no other
  // row of the table or of the file holds wherever it moved; rows of equal
  // content in their order only, between the nearest rows that stayed in
  // order. A row another program changed keeps it only where it can be told
  // by the values the forms name the table's rows by (setNamingFields): in
  // its place (between the nearest rows the file holds in order) the missing
  // rows and the file's other rows pair one to one by name, each name once
  // on each side, no row of the file left over there. Any other row the
  // file no longer holds is gone (rowOfId -1), never another row, as is
  // every changed row of a table whose rows are not named. Rows stored by a
  // save keep theirs, also when the save refused another change (Conflict),
  // as do rows kept over a refusal.
  quint64 rowId(int row) const;
  int rowOfId(quint64 id) const;  // -1 when deleted or gone
  // The fields whose values name a row to the forms (the material, the type,
  // the element and its layer number, the client...), by name; empty: the
  // rows are not named, and a row another program changed counts as gone at
  // a re-read. A table opened in the program is shared: whoever opens it
  // sets them (the same for every form). Taken from the registered layout
  // (TableLayout::namingFields) when the table is read or created.
  void setNamingFields(const QStringList& fields);
  QStringList namingFields() const;

  // --- writing
  // Writes the whole table atomically (deferred when a Batch is open). When
  // another program changed the file since it was read (the folder's change
  // count kept in its lock file, see folderlock.h; the file's stamp; or, for
  // a writer that advances no count and keeps size and time, the bytes of
  // the file and of its .MB, compared under the lock before the write), the file
  // is read again and this program's changes (rows appended, inserted,
  // edited, deleted since the last read or write) are applied to its rows.
  // A change that conflicts with the other program's (an edit of a row it
  // changed otherwise or removed, a deletion of a row it changed) is refused
  // and leaves memory, its row showing the file's; every other change is
  // stored by the same save, and Conflict is thrown naming both. An edit the
  // file already holds, or a deletion of a row it no longer holds, is done
  // (a row the file holds nothing that may be: see rowId for how a changed
  // row is told). A write that fails after such a merge names the refused
  // changes besides its own reason, and lists nothing as saved.
  // When the folder is no longer the one the rows were read from or written
  // to (another identity in its lock file, see folderlock.h; or the lock file
  // removed or replaced before the rename): FolderGone, naming the folder and
  // saying whether it is gone, nothing written. A folder renamed away and back,
  // remounted or copied up by an overlay saves as before. Rows read where the
  // folder had no identity yet (a project of an earlier version) are told by
  // the folder's device, inode and birth time, or a folder that holds that
  // very file; the save gives the folder its identity, which decides from
  // then on.
  // On any failure the rows in memory go back to what the file holds, so a
  // retry never stores a change twice; after a Conflict they are what the
  // save stored.
  void save();
  // As save(), for rows the designer typed into a grid or a form's boxes: a
  // save refused because another program holds the folder (Busy), the folder
  // is gone (FolderGone) or the disk is full (DiskFull), with nothing written,
  // keeps the changes in memory, so the form goes on showing them and saving
  // again stores them; a full disk after a merge that refused a change keeps
  // them as they were before the save, the refused change with them, so the
  // next save refuses and names it again. Any other failure goes back to the
  // file's rows as save() does.
  void saveTyped();
  // Saves tables of one folder as one change: under one lock each is checked
  // and merged as save() does, then all their files are replaced together, so a failure
  // or a killed program leaves either every old file or every new one (a
  // replace cut short among its renames is completed when the folder is next
  // opened or saved). Written at once, even inside a Batch. A conflict in
  // any table refuses the save whole, nothing written: the refusal names
  // each refused change and every other change, which is not stored either;
  // each table stands on its file's rows with every change but the refused
  // ones, so the next save stores them. Any other failure names every table
  // and leaves each one's rows as its file holds them.
  static void saveTogether(const QList<TableFile*>& tables);
  // Re-reads the table from its file, dropping unsaved changes. Only from the
  // folder its rows were read from or written to: when the folder at its path
  // is no longer that one (the project deleted, perhaps made again for another
  // client; its lock file removed or replaced), nothing is read, the rows go
  // back to what the file held when last read or written, and the table stays
  // bound to that folder, so its saves keep being refused. A re-read made
  // without the designer asking (after a refusal or a failure) is this one.
  void reload();
  // Reads the table afresh from the folder now at its path, as an opening
  // does: for what the designer opens or refreshes (a form's explicit
  // refresh, a register read at a window's activation), which from then on
  // works on, and saves into, the project there now. In the folder the rows
  // came from, this program's unsaved changes (rows kept over a refused
  // save) are merged with the file's rows as open() merges them; when one of
  // them conflicts with another program's change nothing is read and
  // Conflict says so. From a folder made again its rows are read, and
  // unsaved changes, kept for the folder before, are dropped: FolderGone says
  // so once the rows are read.
  void reopen();
  // True while the folder at the table's path is the one its rows were read
  // from or written to; false once the project was deleted, perhaps made
  // again for another client, or its lock file was replaced: its saves are
  // refused, and open() gives the new folder's table as another object. A
  // form that keeps a table between showings opens it afresh then.
  bool inItsFolder() const;
  bool inBatch() const;

  // --- queries (row numbers in table order unless ordered)
  QList<int> allRows() const;
  // Query values are compared as the table stores them (asStored): "Ștefan"
  // finds "Ştefan".
  // SQL `like`: % any run, _ one character; pattern given as a value.
  QList<int> rowsWhereLike(const QString& field, const QString& pattern,
                           Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
  // Rows whose fields equal all given values (compared as stored, trailing
  // blanks ignored).
  QList<int> rowsWhereEqual(const FieldValues& equal,
                            Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
  // Rows whose field contains, or begins with, the given text taken literally
  // (for text the user typed: % and _ are plain characters here).
  QList<int> rowsWhereContains(const QString& field, const QString& text,
                               Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
  // The same by field number. Case-sensitive searches compare the stored
  // bytes with the encoded text, so no row's text is decoded (a selection box
  // searches a large table on every keystroke).
  QList<int> rowsWhereContains(int field, const QString& text,
                               Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
  QList<int> rowsWhereStartsWith(const QString& field, const QString& text,
                                 Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
  // Distinct values of a field, ordered ascending by `as`.
  QStringList distinctValues(const QString& field, SortAs as = SortAs::Text) const;
  // One row (the first) of each distinct combination of the fields (every
  // field when empty), ordered ascending by their text, field by field.
  QList<int> distinctRows(const QStringList& fields = {}) const;
  // The given rows ordered by one field (stable).
  QList<int> orderedBy(QList<int> rows, const QString& field, SortAs as = SortAs::Text,
                       bool descending = false) const;

  // --- views (grids and boxes over the rows)
  // A view reads rows by number; the numbers change when rows are read again,
  // merged or put back by a save, reverted, inserted or deleted. Each such
  // change tells every view once it is done (also when it ends in a refusal);
  // a view then shows the rows the table has.
  // Values edited in place tell nobody: their rows keep their numbers.
  using RowsListener = std::function<void()>;
  int addRowsListener(RowsListener listener);  // the key for removeRowsListener
  void removeRowsListener(int key);
  void tellViews();  // the one place views are told that the rows changed
  // Deletes a row and writes the table at once, for a designer's deletion. A
  // write refused as busy, for a full disk or for a folder gone (nothing
  // written) puts the row back where it stood, with its identity, and keeps
  // every other change, for the next save to store; any other failure leaves
  // the rows as the file holds them, as save() does.
  void deleteRowTyped(int row);

  // Internal state; public only so the backends and Cursor reach it.
  struct Data;
  Data& data() { return *d_; }
  const Data& data() const { return *d_; }
  explicit TableFile(std::unique_ptr<Data> d);

 private:
  // Puts rows read or merged anew in place of the rows in memory: every
  // re-read of the table (reload, reopen, the merge of an opening) goes
  // through here.
  void replaceRows(Data&& fresh);
  // The re-read of an opening that finds the file changed (see open()).
  void rereadKeeping();
  std::unique_ptr<Data> d_;
  struct Views;
  std::unique_ptr<Views> views_;
};

using TablePtr = std::shared_ptr<TableFile>;

// Defers the writes of every save() on a table until commit(); for forms that
// rewrite many rows. Without commit() (an exception left the scope) the
// changes saved inside are dropped by re-reading the file, which was never
// touched; a commit that fails drops them too. Nested batches on one table
// join the outermost.
class FolderLock;

// Holds a folder's lock shared with other readers for as long as it lives:
// the files read or copied from that folder meanwhile all come from whole
// saves, none of them from a save the others missed (the bill and its
// radiators, say, which are saved as one). Throws as the lock does (Busy).
class ReadingTogether {
 public:
  explicit ReadingTogether(const QString& folder);
  ~ReadingTogether();
  ReadingTogether(const ReadingTogether&) = delete;
  ReadingTogether& operator=(const ReadingTogether&) = delete;

 private:
  std::unique_ptr<FolderLock> lock_;
};

// Holds a project folder's lock exclusively while a deletion removes the
// folder's files: no program saves or reads its tables meanwhile, and a save
// that waited for the lock finds the folder gone and writes nothing. Throws as
// a save's lock does: Busy when another program holds the folder, NoLock or
// Permission where no lock can be had.
class FolderDeletionLock {
 public:
  explicit FolderDeletionLock(const QString& folder);
  ~FolderDeletionLock();
  FolderDeletionLock(const FolderDeletionLock&) = delete;
  FolderDeletionLock& operator=(const FolderDeletionLock&) = delete;
  // Removes the folder's lock file (folderLockName()), the last of its files,
  // while the lock is still held; false when it stays.
  bool removeLockFile();

 private:
  std::unique_ptr<FolderLock> lock_;
};

class Batch {
 public:
  explicit Batch(TableFile& table);
  explicit Batch(const TablePtr& table) : Batch(*table) {}
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  void commit();  // writes once if anything was saved inside; throws TableError

 private:
  TableFile& table_;
  bool done_ = false;
};

}  // namespace zp::table
