#pragma once
// Internal: whether a table's file changed since its rows were read or
// written, and the merge of this program's changes onto the rows another
// program stored meanwhile. Not for use outside platform/table.

#include "platform/table/tabledata.h"

#include <optional>

namespace zp::table {

// Rows of the same record and pictures.
bool sameContent(const Row& a, const Row& b);
// True when the rows in memory are the rows as last read or written.
bool sameRows(const QList<Row>& rows, const QList<Row>& stored);

// True when the table's file may hold what another program saved since the
// rows were read or written: its stamp (size, time, inode) is another, or the
// folder's change count `changesNow` (folderChanges) is not the one noted
// then. Either one alone misses a change: a file system with coarse times
// and inodes given again at once brings two saves of one size back to the
// stamp read, and a program of an earlier version advances no count.
bool changedOnDisk(const TableFile::Data& d, const std::optional<quint64>& changesNow);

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
// in the file by its content (the n-th of equal rows by the n-th); one the
// file no longer holds is looked for among the file's rows that stand
// between the neighbours it had. The table stands on the file's rows with
// every change but the refused ones. A file of another layout takes none of
// them: Conflict is thrown, the table holding the file's rows. A file that
// is gone leaves the table as it is (its rows make it anew).
MergeOutcome mergeWithDisk(TableFile::Data& d);

// The refusal of a save that stored the rows with every change but the
// refused ones: names the refused changes and those stored.
TableError conflictRefusal(const QString& table, const MergeOutcome& m);

}  // namespace zp::table
