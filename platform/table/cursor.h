#pragma once
// A cursor over a table for forms and data-aware widgets: a current row,
// navigation, edit/insert/append with post and cancel, delete, locate and
// bookmarks. Every post and delete writes the table at once (atomically; inside
// a Batch at its commit). Signals tell bound widgets what changed.

#include "platform/table/tablefile.h"

#include <QtCore/QMap>
#include <QtCore/QObject>

namespace zp::table {

class Cursor : public QObject {
  Q_OBJECT
 public:
  enum class State { Browse, Edit, Insert };
  using Bookmark = quint64;  // 0: no bookmark

  explicit Cursor(TablePtr table, QObject* parent = nullptr);
  ~Cursor() override;
  // Opens folder/name and stands on the first row.
  static std::unique_ptr<Cursor> open(const QString& folder, const QString& name,
                                      QObject* parent = nullptr);

  TableFile& table() const { return *table_; }
  const TablePtr& tablePtr() const { return table_; }

  // --- position (the current row is -1 when the table is empty)
  int row() const;
  int recNo() const { return row() + 1; }  // 1-based, 0 when empty
  int recordCount() const;
  bool isEmpty() const;
  bool bof() const;  // set by first() and by prior() on the first row
  bool eof() const;  // set by last() and by next() on the last row
  void first();
  void last();
  void next();
  void prior();
  void moveTo(int row);  // clamps to the table

  // --- fields of the current row (in Edit/Insert: the pending values)
  QString value(int field) const;
  QString value(const QString& field) const;
  // True when every field of the current row reads blank (a new row nothing was typed in).
  bool blankRow() const;
  QByteArray picture(int field) const;
  QByteArray picture(const QString& field) const;
  // Setting a value while browsing starts editing the current row (or appends
  // one when the table is empty). A text with a character code page 1250
  // cannot hold is kept as typed (value() gives it back) and refused by post().
  void setValue(int field, const QString& text);
  void setValue(const QString& field, const QString& text);
  void setPicture(int field, const QByteArray& data);
  void setPicture(const QString& field, const QByteArray& data);

  // --- editing
  State state() const { return state_; }
  void edit();    // edit the current row (append when empty)
  void insert();  // a new row before the current one
  void append();  // a new row at the end
  // Stores the pending row and writes the table. A field holding a character
  // code page 1250 cannot hold throws UnstorableText naming it, writes nothing
  // and leaves the row pending, so the designer can correct it.
  void post();
  void cancel();  // drop the pending row
  void del();     // delete the current row and write the table
  void deleteAll();
  // Re-reads the table from disk and keeps the position where possible: the
  // designer's refresh, an opening (TableFile::reopen): a project made again
  // shows the folder there now.
  void refresh();

  // --- searching
  // Moves to the first row whose fields equal the values; false leaves the
  // position as it was.
  bool locate(const FieldValues& equal, Qt::CaseSensitivity cs = Qt::CaseSensitive);
  bool locate(const QString& field, const QString& value,
              Qt::CaseSensitivity cs = Qt::CaseSensitive);
  Bookmark bookmark() const;
  bool bookmarkValid(Bookmark b) const;
  void gotoBookmark(Bookmark b);  // throws NoSuchRow when the row is gone

 signals:
  void afterScroll();         // the current row changed
  void afterPost();           // a row was stored and written
  void afterDelete();         // a row was deleted and written
  void afterCancel();
  void stateChanged(zp::table::Cursor::State state);
  void dataChanged();         // rows changed (post, delete, refresh), also through another
                              // cursor over the same table: repaint grids

 private:
  void postIfEditing();
  // True when a save refused as `e` stored the row of identity `id` as posted.
  bool storedDespite(const TableError& e, quint64 id) const;
  void finishPost();  // the row posted is stored: back to browsing, standing on it
  void setRow(int row, bool bof, bool eof);
  void setState(State s);
  void startNewRow(int at);  // Insert state for a blank row before `at` (-1: at the end)
  void remember();           // note the identity of the current row
  void followCurrentRow();   // find it again after another cursor changed the rows
  void rowsChanged();  // dataChanged here and on the other cursors of the table
  int clampedRow() const;

  TablePtr table_;
  int row_ = -1;
  quint64 rowId_ = 0;  // identity of the current row (0: none)
  bool bof_ = true;
  bool eof_ = true;
  State state_ = State::Browse;
  int pendingAt_ = -1;  // Insert: row the new row goes before (-1: append)
  QByteArray pendingRecord_;  // Edit/Insert: the row being edited, as stored
  QList<QByteArray> pendingPictures_;
  QMap<int, QString> unstorableTexts_;  // Edit/Insert: field -> text the code page cannot hold
};

}  // namespace zp::table
