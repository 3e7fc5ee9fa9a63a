/*
 * Keeps a position over a shared table file and stages changes in a pending record and pictures
 * until post() writes the whole table. The current row is held both as a position and as a row
 * identity, noted after every move. When rows change through one cursor, a process-wide registry
 * lets the other cursors on the same table find their row again by identity and repaint.
 * Navigation, insert and append post a pending edit first. A failed save puts the cursor back on
 * its remembered row.
 */
#include "platform/table/cursor.h"

#include "platform/table/tabledata.h"

#include <QtCore/QMultiHash>

namespace zp::table {

namespace {
// The cursors open over each table, so a change through one repaints all.
QMultiHash<const TableFile*, Cursor*>& cursorsOf() {
  // Keyed by the shared table object, so only cursors made from the same table find each other;
  // each cursor adds itself when built and removes itself when destroyed.
  static QMultiHash<const TableFile*, Cursor*> all;
  return all;
}
}  // namespace

Cursor::Cursor(TablePtr table, QObject* parent) : QObject(parent), table_(std::move(table)) {
  // A null table is refused before registering, so no entry is ever keyed by null.
  if (!table_) throw TableError(QString(), ErrorReason::NotFound);
  cursorsOf().insert(table_.get(), this);
  // Stands on row 0 with bof set, or at -1 with bof and eof both set when the table is empty.
  first();
}

Cursor::~Cursor() { cursorsOf().remove(table_.get(), this); }

void Cursor::rowsChanged() {
  emit dataChanged();
  const QList<Cursor*> others = cursorsOf().values(table_.get());
  for (Cursor* c : others)
    if (c != this) {
      // The others move to their row by identity before repainting, so they never show a row that
      // the change shifted.
      c->followCurrentRow();
      emit c->dataChanged();
    }
}

std::unique_ptr<Cursor> Cursor::open(const QString& folder, const QString& name, QObject* parent) {
  return std::make_unique<Cursor>(TableFile::open(folder, name), parent);
}

int Cursor::clampedRow() const {
  const int n = table_->rowCount();
  if (n == 0) return -1;
  // The stored position may lie past the end after rows went elsewhere: row_ 7 over 5 rows reads
  // as row 4.
  return std::clamp(row_, 0, n - 1);
}

int Cursor::row() const { return clampedRow(); }
int Cursor::recordCount() const { return table_->rowCount(); }
bool Cursor::isEmpty() const { return table_->rowCount() == 0; }
bool Cursor::bof() const { return bof_ || isEmpty(); }
bool Cursor::eof() const { return eof_ || isEmpty(); }

void Cursor::setRow(int row, bool bof, bool eof) {
  const int before = row_;
  row_ = row;
  bof_ = bof;
  eof_ = eof;
  remember();
  // afterScroll fires only on a real move; next() on the last row just raises eof.
  if (before != row_) emit afterScroll();
}

void Cursor::remember() {
  const int r = clampedRow();
  rowId_ = r < 0 ? 0 : table_->rowId(r);
}

void Cursor::followCurrentRow() {
  const int r = rowId_ == 0 ? -1 : table_->rowOfId(rowId_);
  const int before = row_;
  // When the remembered row is gone, the old position is clamped: standing on row 4 of 5 when
  // another cursor deletes it leaves this one on row 3.
  row_ = r >= 0 ? r : clampedRow();
  remember();
  if (row_ != before) emit afterScroll();
}

void Cursor::setState(State s) {
  if (state_ == s) return;
  state_ = s;
  emit stateChanged(s);
}

void Cursor::postIfEditing() {
  if (state_ != State::Browse) post();
}

void Cursor::first() {
  postIfEditing();
  setRow(isEmpty() ? -1 : 0, true, isEmpty());
}

void Cursor::last() {
  postIfEditing();
  const int n = table_->rowCount();
  setRow(n - 1, n == 0, true);
}

void Cursor::next() {
  postIfEditing();
  const int n = table_->rowCount();
  const int r = clampedRow();
  // On an empty table r is -1 and n is 0, so the cursor stays at -1 with both flags set.
  if (r + 1 < n)
    setRow(r + 1, false, false);
  else
    setRow(r, n == 0, true);
}

void Cursor::prior() {
  postIfEditing();
  const int r = clampedRow();
  if (r > 0)
    setRow(r - 1, false, false);
  else
    setRow(r, true, table_->rowCount() == 0);
}

void Cursor::moveTo(int row) {
  postIfEditing();
  const int n = table_->rowCount();
  if (n == 0) {
    setRow(-1, true, true);
    return;
  }
  const int r = std::clamp(row, 0, n - 1);
  // Over 5 rows, moveTo(9) stands on row 4 with eof and moveTo(-2) on row 0 with bof; eof also
  // needs row > 0, so moveTo(0) on a single row sets bof alone.
  setRow(r, r == 0 && row <= 0, r == n - 1 && row >= n - 1 && row > 0);
}

QString Cursor::value(int field) const {
  if (state_ != State::Browse) {
    const TableFile::Data& d = table_->data();
    if (field < 0 || field >= d.fields.size())
      throw TableError(d.name, ErrorReason::NoSuchField, QStringLiteral("camp inexistent: %1").arg(field));
    // A text refused by the code page is returned as typed; other fields are decoded from the
    // pending record through a temporary Row.
    if (const auto typed = unstorableTexts_.constFind(field); typed != unstorableTexts_.cend()) return *typed;
    Row r;
    r.record = pendingRecord_;
    return getText(d, r, field);
  }
  const int r = clampedRow();
  if (r < 0) {
    table_->fieldName(field);  // checks the position
    return {};
  }
  return table_->value(r, field);
}

QString Cursor::value(const QString& field) const { return value(table_->requireFieldIndex(field)); }

bool Cursor::blankRow() const {
  // Reads through value(), so while editing it tests the pending values, refused texts included.
  for (int field = 0; field < table_->fieldCount(); ++field)
    if (!value(field).trimmed().isEmpty()) return false;
  return true;
}

QByteArray Cursor::picture(int field) const {
  if (state_ != State::Browse) {
    table_->fieldName(field);
    // QList::value gives empty bytes for a field past the end of the pending list.
    return pendingPictures_.value(field);
  }
  const int r = clampedRow();
  if (r < 0) {
    table_->fieldName(field);
    return {};
  }
  return table_->picture(r, field);
}

QByteArray Cursor::picture(const QString& field) const {
  return picture(table_->requireFieldIndex(field));
}

void Cursor::setValue(int field, const QString& text) {
  if (state_ == State::Browse) edit();
  TableFile::Data& d = table_->data();
  // Only Alpha fields are checked against the code page; a refused text leaves the pending
  // record's bytes for that field unchanged.
  if (field >= 0 && field < d.fields.size() && d.fields[field].type == FieldType::Alpha &&
      !unstorableCharacter(text).isEmpty()) {
    // Refused when the row is posted, not while it is typed.
    unstorableTexts_.insert(field, text);
    return;
  }
  // A storable text clears an earlier refusal for the field, so correcting it lets post() proceed.
  unstorableTexts_.remove(field);
  Row r;
  r.record = std::move(pendingRecord_);
  try {
    putText(d, r, field, text);
  } catch (...) {
    // The record goes into a temporary Row for putText and comes back on both paths, so a throw
    // does not leave the pending record empty.
    pendingRecord_ = std::move(r.record);
    throw;
  }
  pendingRecord_ = std::move(r.record);
}

void Cursor::setValue(const QString& field, const QString& text) {
  setValue(table_->requireFieldIndex(field), text);
}

void Cursor::setPicture(int field, const QByteArray& data) {
  const TableFile::Data& d = table_->data();
  // Checked before edit() starts, so a wrong field leaves the cursor browsing.
  if (field < 0 || field >= d.fields.size() || d.fields[field].type != FieldType::Graphic)
    throw TableError(d.name, ErrorReason::NoSuchField, QStringLiteral("campul nu este imagine: %1").arg(field));
  if (state_ == State::Browse) edit();
  if (pendingPictures_.size() < table_->fieldCount()) pendingPictures_.resize(table_->fieldCount());
  pendingPictures_[field] = data;
}

void Cursor::setPicture(const QString& field, const QByteArray& data) {
  setPicture(table_->requireFieldIndex(field), data);
}

void Cursor::edit() {
  if (state_ != State::Browse) return;
  const int r = clampedRow();
  if (r < 0) {
    append();
    return;
  }
  // Copies the stored row, so changes stay pending until post(); row_ takes the clamped position
  // before its identity is noted.
  const Row& row = std::as_const(table_->data().rows)[r];
  pendingRecord_ = row.record;
  pendingPictures_ = row.pictures;
  unstorableTexts_.clear();
  row_ = r;
  remember();
  setState(State::Edit);
}

void Cursor::insert() {
  postIfEditing();
  // On an empty table the clamped row is -1, so the new row goes in at 0.
  startNewRow(std::max(clampedRow(), 0));
}

void Cursor::append() {
  postIfEditing();
  startNewRow(-1);
}

void Cursor::startNewRow(int at) {
  Row blank = table_->data().blankRow();
  pendingRecord_ = blank.record;
  pendingPictures_ = blank.pictures;
  unstorableTexts_.clear();
  pendingAt_ = at;
  setState(State::Insert);
}

void Cursor::post() {
  if (state_ == State::Browse) return;
  TableFile::Data& d = table_->data();
  if (!unstorableTexts_.isEmpty()) {
    // QMap keeps its keys ordered, so of several refused fields the lowest position is named.
    const int field = unstorableTexts_.firstKey();
    const QString& text = unstorableTexts_.first();
    throw UnstorableText(d.name, d.fields[field].name, text, unstorableCharacter(text));
  }
  // A failed save leaves the table as the file holds it and this cursor in
  // its editing state, so the designer can store the same row again. A save
  // refused for a conflict with another change stores the rest: when the row
  // posted is among what it stored, the post is done and the cursor stands on
  // it (a second post stores it no second time).
  quint64 posted = 0;
  if (state_ == State::Edit) {
    // The row being edited, wherever other cursors have moved it.
    const int r = rowId_ == 0 ? -1 : table_->rowOfId(rowId_);
    // A row deleted through another cursor fails the post before anything changes; the cursor
    // stays in Edit.
    if (r < 0) throw TableError(d.name, ErrorReason::NoSuchRow);
    Row& row = d.rows[r];
    row.record = pendingRecord_;
    row.pictures = pendingPictures_;
    posted = row.id;
    try {
      table_->save();
    } catch (const TableError& e) {
      // Unless the conflict kept this very row, the cursor finds its row again and all cursors
      // repaint. When it did keep the row, the post completes and the error still reaches the
      // caller.
      if (!storedDespite(e, posted)) {
        followCurrentRow();
        rowsChanged();
        throw;
      }
      finishPost();
      throw;
    } catch (...) {
      followCurrentRow();
      rowsChanged();
      throw;
    }
  } else {
    Row row = d.blankRow();
    row.record = pendingRecord_;
    row.pictures = pendingPictures_;
    // A stale position or -1 appends: pendingAt_ 7 over 5 rows stores at 5.
    const int at = (pendingAt_ < 0 || pendingAt_ > d.rows.size()) ? int(d.rows.size()) : pendingAt_;
    d.rows.insert(at, row);
    const quint64 current = rowId_;
    // The new identity becomes current before saving so finishPost() can find the row; a failure
    // restores the previous identity.
    rowId_ = posted = row.id;
    try {
      table_->save();
    } catch (const TableError& e) {
      if (!storedDespite(e, posted)) {
        rowId_ = current;
        followCurrentRow();
        rowsChanged();
        throw;
      }
      finishPost();
      throw;
    } catch (...) {
      rowId_ = current;
      followCurrentRow();
      rowsChanged();
      throw;
    }
  }
  finishPost();
}

bool Cursor::storedDespite(const TableError& e, quint64 id) const {
  if (e.reason() != ErrorReason::Conflict) return false;
  const int r = table_->rowOfId(id);
  // The conflict counts as stored only when the row holds exactly the pending record bytes.
  return r >= 0 && std::as_const(table_->data().rows)[r].record == pendingRecord_;
}

void Cursor::finishPost() {
  // Where the row stands now (another program's rows may have come in).
  row_ = table_->rowOfId(rowId_);
  bof_ = eof_ = false;
  remember();
  pendingRecord_.clear();
  pendingPictures_.clear();
  unstorableTexts_.clear();
  setState(State::Browse);
  emit afterPost();
  rowsChanged();
}

void Cursor::cancel() {
  if (state_ == State::Browse) return;
  pendingRecord_.clear();
  pendingPictures_.clear();
  unstorableTexts_.clear();
  setState(State::Browse);
  emit afterCancel();
  emit afterScroll();
}

void Cursor::del() {
  // A row not yet posted is only dropped.
  if (state_ == State::Insert) {
    cancel();
    return;
  }
  // Pending changes of an Edit are abandoned, not posted.
  setState(State::Browse);
  const int r = clampedRow();
  if (r < 0) return;
  TableFile::Data& d = table_->data();
  d.rows.removeAt(r);
  try {
    table_->save();  // on failure the table keeps the row, as the file does
  } catch (...) {
    followCurrentRow();
    rowsChanged();
    throw;
  }
  const int n = table_->rowCount();
  // The cursor keeps its position, now on the following row, or on the new last row: deleting row
  // 4 of 5 leaves it on row 3.
  row_ = n == 0 ? -1 : std::min(r, n - 1);
  bof_ = n == 0;
  eof_ = n == 0;
  remember();
  emit afterDelete();
  rowsChanged();
  emit afterScroll();
}

void Cursor::deleteAll() {
  cancel();
  TableFile::Data& d = table_->data();
  d.rows.clear();
  table_->save();
  row_ = -1;
  rowId_ = 0;
  bof_ = eof_ = true;
  emit afterDelete();
  rowsChanged();
  emit afterScroll();
}

void Cursor::refresh() {
  cancel();
  // The identity is read before reopening, since the reopened table may place the row elsewhere; a
  // vanished row falls back to the old position, clamped.
  const quint64 id = bookmark();
  const int before = clampedRow();
  auto follow = [&] {
    const int again = table_->rowOfId(id);
    row_ = again >= 0 ? again : before;
    row_ = clampedRow();
    remember();
    rowsChanged();
    emit afterScroll();
  };
  try {
    table_->reopen();
  } catch (...) {
    // Said once the cursor stands on the rows the table has (a kept change in
    // conflict, rows kept for a folder made again).
    follow();
    throw;
  }
  follow();
}

bool Cursor::locate(const FieldValues& equal, Qt::CaseSensitivity cs) {
  postIfEditing();
  const QList<int> rows = table_->rowsWhereEqual(equal, cs);
  if (rows.isEmpty()) return false;
  setRow(rows.first(), false, false);
  return true;
}

bool Cursor::locate(const QString& field, const QString& value, Qt::CaseSensitivity cs) {
  return locate(FieldValues{{field, value}}, cs);
}

Cursor::Bookmark Cursor::bookmark() const {
  const int r = clampedRow();
  return r < 0 ? 0 : table_->rowId(r);
}

bool Cursor::bookmarkValid(Bookmark b) const { return b != 0 && table_->rowOfId(b) >= 0; }

void Cursor::gotoBookmark(Bookmark b) {
  postIfEditing();
  const int r = b == 0 ? -1 : table_->rowOfId(b);
  if (r < 0) throw TableError(table_->name(), ErrorReason::NoSuchRow);
  setRow(r, false, false);
}

}  // namespace zp::table
