#pragma once
// Internal: whether a table's file changed since its rows were read or
// written, and the merge of this program's changes onto the rows another
// program stored meanwhile. Not for use outside platform/table.

#include "platform/table/tabledata.h"

#include <QtCore/QHash>

#include <optional>
#include <vector>

namespace zp::table {

// Rows of the same record and pictures.
bool sameContent(const Row& a, const Row& b);
// True when the rows in memory are the rows as last read or written.
bool sameRows(const QList<Row>& rows, const QList<Row>& stored);

// True when the table's file may hold what another program saved since the
// rows were read or written: the folder's change count `changesNow`
// (folderChanges) is not the one noted then, its stamp (size, time, inode) is
// another, or its bytes (and its .MB companion's) are not the ones read or
// written (filesAsLastSeen). None alone sees every change: a file system with
// coarse times and inodes given again at once brings two saves of one size
// back to the stamp read, and a program of an earlier version, or another
// tool that edits table files, advances no count.
bool changedOnDisk(const TableFile::Data& d, const std::optional<quint64>& changesNow);

// How the rows a table last read or wrote stand among the rows of its file
// read again. Rows are paired by content as a text diff pairs lines: a row
// unique in both lists is paired wherever it moved; those still in order are
// anchors, and equal rows are paired only in their order within the places
// the anchors leave (matchRows). Never a row for another: what cannot be
// told stays unpaired.
struct RowMatch {
  // Per row of the file: the identity of the stored row it is (0: none).
  std::vector<quint64> idOf;
  // Stored rows the file holds unchanged: identity -> row of the file.
  QHash<quint64, int> freshOf;
  // The place of stored rows the file no longer holds: between the nearest
  // stored rows the file holds in order, the missing stored rows (by
  // position among the stored rows) and the file's rows there that are no
  // stored row.
  struct Gap {
    QList<int> missing;
    QList<int> rows;
  };
  std::vector<Gap> gaps;
  QHash<quint64, int> gapOf;  // missing stored identity -> its place in gaps
  // Missing stored rows told by name (TableFile::setNamingFields): where the
  // missing rows of a place and the file's rows there pair one to one by
  // name, each name once on each side and no row of the file left over, each
  // missing row is the row of its name, changed: identity -> row of the file.
  QHash<quint64, int> claimed;
};
// Matches the rows `d` last read or wrote (d.stored) with `fresh`, the rows
// of its file read again; the places and names only when the file kept the
// layout.
RowMatch matchRows(const TableFile::Data& d, const QList<Row>& fresh, bool sameLayout);
// Gives the rows of `fresh`, read again from the file `d` was read from, the
// identity of the row each one is (matchRows; in one pass where the file
// holds the rows as they were); the others keep the new identity they were
// read with. Sets fresh.stored to them.
void carryIdentities(const TableFile::Data& d, TableFile::Data& fresh);

// What a merge did with this program's changes, each named by its row.
struct MergeOutcome {
  // Changes that conflict with the other program's: an edit of a row it
  // changed otherwise or removed, a deletion of a row it changed. Each left
  // memory: the row shows what the file holds.
  QStringList refused;
  // Every other change: applied to the file's rows (rows new here, edits and
  // deletions of rows the file still holds), or found done already (an edit
  // the file holds as made here, a row the other program deleted too).
  QStringList done;  // the first few of them named
  qsizetype doneCount = 0;
};

// Re-reads the file another program changed and applies to its rows what
// this program changed since its last read or write: rows that are new here
// go in before the row they stood before (at the end when that row is gone),
// edits and deletions go to the same row of the file. A stored row is found
// in the file by its content (matchRows); one the file no longer holds is
// looked for among the file's rows that stand in its place. The table stands
// on the file's rows with every change but the refused ones. A file of
// another layout takes none of them: Conflict is thrown, the table holding
// the file's rows. A file that is gone leaves the table as it is (its rows
// make it anew).
MergeOutcome mergeWithDisk(TableFile::Data& d);

// The changes of a refusal as its message names them: the first few of
// `changes`, the rest of the `count` counted ("si inca 290 modificari"), so
// that a refusal of hundreds of changes still fits its message box.
QString namedChanges(const QStringList& changes, qsizetype count);

// Notes the changes the rows in memory hold that the file's rows as last
// read or merged (d.stored) do not: rows new here, edits, deletions. The
// first few are named into `named` (while it names fewer than a refusal
// names), every one is counted in `count`.
void noteUnstored(const TableFile::Data& d, QStringList& named, qsizetype& count);

// The refusal of a save that stored the rows with every change but the
// refused ones: names the refused changes and those stored.
TableError conflictRefusal(const QString& table, const MergeOutcome& m);

// The refusal of tables saved together (TableFile::saveTogether), of which
// none was written: names the refused changes and every other change, which
// was not stored either and stays in memory for the next save.
TableError togetherRefusal(const QString& tables, const QStringList& refused, const QStringList& unstored,
                           qsizetype unstoredCount);

}  // namespace zp::table
