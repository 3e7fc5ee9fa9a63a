#pragma once
// Data-aware controls over a table file: a grid that shows some or all fields
// of the rows a filter keeps and has a current row, boxes bound to a field of
// the grid's current row, and a navigator that moves in the grid and inserts,
// edits, posts, cancels and deletes rows. Every post and delete writes the
// table at once (atomically, through TableFile::save).
//
// The grid keeps a list of the table rows it shows; navigation moves in that
// list, so a filtered catalogue navigates only the rows it shows. The model
// asks for cell texts only when they are painted, so a catalogue of many
// thousand rows refilters in a few milliseconds.
//
// The grid follows its table: when the table's rows change under it (read
// again by another form's opening, put back after a refusal, merged by a
// save, deleted by another form through the same table) the table tells it,
// and it shows the rows the table now has, on the row it stood on while that
// row is there (else on the row at the same place), before anything reads a
// row of it and at the latest once the change is done; the boxes over it are
// told then when the current row is another, was given another identity or
// holds other values.
// Until then a paint reads each row it lists where that row now stands, and
// nothing of a row gone.
//
// What the designer typed into a box stays: a re-list of the rows (the table
// read again or merged, a refresh, a save) changes no box typed into and no
// box of a new row not yet posted; the boxes not typed into show the row the
// others were typed over as the table now holds it, or, when another program
// deleted it, as it was: no box shows one row beside another row's typed
// values. Only a move of the designer's (a click, a key, a record button)
// shows another row in every box.

#include "platform/table/tablefile.h"

#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <initializer_list>

class QToolButton;

namespace zp {

class DBGridModel;
class DBNavigator;

class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget *parent = nullptr);
    ~DBGrid() override;

    // Shows `table` (nullptr: nothing); `fields` names the columns (all when
    // empty), `captions` their headers (the field names when empty).
    void setTable(zp::table::TablePtr table, const QStringList &fields = {}, const QStringList &captions = {});
    const zp::table::TablePtr &table() const { return m_table; }
    bool isOpen() const { return bool(m_table); }
    void close() { setTable(nullptr); }

    // Rows kept: those for which `keep` is true (every row when null).
    using RowFilter = std::function<bool(const zp::table::TableFile &, int row)>;
    void setFilter(RowFilter keep);
    // Rows shown and their order: those the query picks (every row in table
    // order when null), then kept by the filter. A query result is a listing
    // such as "distinct rows ordered by power".
    using RowQuery = std::function<QList<int>(const zp::table::TableFile &)>;
    void setQuery(RowQuery query);
    // Re-reads the rows shown after the table changed; stays on the same table
    // row when it is still shown, else on the row at the same place.
    void refresh();
    // Shows `table`, the same file opened again as another object (its folder's
    // lock file made anew, say), in place of the table shown: the columns and the
    // filter stay, and the grid stands on the row it stood on, found by its
    // values among the rows shown (or, changed by another program, as the only
    // row of the name the table names its rows by: TableFile::namingFields),
    // or on no row when that row is gone.
    void replaceTable(zp::table::TablePtr table);
    // For a grid the designer chooses a row in (a catalogue): when the row stood
    // on leaves the table, the grid stands on no row, never on another one.
    void setKeepsChoice(bool keeps) { m_keepsChoice = keeps; }
    // Stands on no row (the boxes over it show nothing) until the designer moves.
    void chooseNone();
    // True while currentChanged tells that the rows were listed again under the
    // current row (the table's rows changed, a refresh, a save), not that the
    // designer moved: the boxes typed into keep their text.
    bool relisting() const { return m_relisting; }
    // The identity now of the row whose identity was `id`, followed through the
    // re-reads that gave it another (found by its values); 0 when it is gone.
    quint64 rowIdNow(quint64 id) const;
    quint64 currentRowId() const { return idOfRow(currentRow()); }
    // The values the row of identity `id` (followed as rowIdNow follows it) held when
    // it left the table while the grid stood on it; empty when it did not.
    QStringList valuesWhenGone(quint64 id) const;

    // Writes the table; when the write fails the rows in memory go back to
    // what the file holds (nothing half-stored is shown) and the error goes on,
    // except that a write refused as busy, for a full disk or for a folder
    // gone keeps what was typed (saving again stores it). The grid stays on the row it stood on,
    // also when the save merged rows another program stored meanwhile.
    void saveTable();
    // Appends a row for an action (a button), writes the table as saveTable and
    // makes the row current, wherever another program's rows put it. A write
    // refused for any reason takes the row out of memory and the grid again,
    // so pressing the button again stores it once. Returns the table row.
    int appendRow(const QStringList &values);

    int count() const { return int(following().m_rows.size()); }
    bool isEmpty() const { return following().m_rows.isEmpty(); }
    int position() const { return following().m_pos; } // index among the rows shown, -1 when empty
    int currentRow() const;                          // table row, -1 when empty
    const QList<int> &rows() const { return following().m_rows; }
    QString value(const QString &field) const;       // of the current row; empty when none
    QString value(int field) const;

    // Cells typed into change the row in memory only (signal cellEdited); the
    // form decides when to check and save them. A cell is edited by F2, by a
    // double click, or by typing over it (the edit starts with the text typed);
    // Escape in the cell's editor gives the cell back its text, Enter ends the edit.
    void setEditable(bool editable);
    bool editable() const { return m_editable; }
    // Fields whose cells stay read-only in an editable grid (positions in the table).
    void setReadOnlyFields(const QList<int> &fields) { m_readOnly = fields; }
    // Checks a typed cell before it changes the row: returns the message to show
    // (the cell keeps its stored text), or an empty text to take it. `line` is the
    // row's place in the grid, from 1.
    using CellCheck = std::function<QString(int row, int field, int line, const QString &text)>;
    void setCellCheck(CellCheck check) { m_check = std::move(check); }
    // In an editable grid whose double click picks the row for the form: the
    // double click opens no editor; F2 or typing edits the current cell.
    void setDoubleClickPicks(bool picks);

    bool atFirst() const { return position() <= 0; }
    bool atLast() const { return position() >= count() - 1; }
    void first();
    void prior();
    void next();
    void last();
    void setPosition(int pos);                       // clamped
    bool goToTableRow(int row);                      // false when that row is not shown

signals:
    void currentChanged();  // the current row changed, or its values did
    void rowClicked();      // the designer clicked a cell
    // A cell typed into holds another text. Told once the cell's editor has
    // closed, so a form that saves and reloads the rows does it after the edit.
    void cellEdited(int row, int field);

protected:
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // --- following the table's rows
    void listenTo(const zp::table::TablePtr &table); // told by `table` from now on (nullptr: by none)
    void rowsChangedUnder();                          // what the table calls
    void follow();                                    // shows the rows the table has now
    // The grid as it follows its table: callers of the getters read rows the table has.
    const DBGrid &following() const;
    void fillRows();     // the rows shown, from the table; the model shows them
    void listAnew();     // a new listing (table, filter, query): stands on its first row
    void place(int pos); // stands on the row at `pos` (clamped), remembered by identity and values
    void noteCurrent();  // remembers the current row by identity and values
    // The table row shown at `line`, where it now stands; -1 when gone (the model's read).
    int shownRow(int line) const;
    int currentRowRaw() const { return shownRow(m_pos); }
    int m_listener = 0;       // key of this grid among the table's views
    bool m_stale = false;     // the table's rows changed since they were listed
    bool m_followQueued = false;
    bool m_currentDue = false; // currentChanged is owed for a row taken while following
    QList<quint64> m_ids;      // identity of each row listed
    quint64 m_currentId = 0;
    QStringList m_currentValues;
    QHash<quint64, quint64> m_renamed; // identity of the current row before a re-read -> after it
    quint64 m_goneId = 0;              // the last row stood on that left the table,
    QStringList m_goneValues;          // and what it held then
    bool m_keepsChoice = false;
    bool m_none = false;       // stands on no row although rows are shown
    bool m_relisting = false;

    void showPosition();
    // Re-reads the rows shown; stands on the first of the `wanted` table rows
    // shown, else on the row at the same place. `relist`: the rows are listed
    // again under the designer's choice (else the listing is new, and the boxes
    // all show its current row).
    void reshow(std::initializer_list<int> wanted, bool relist = true);
    // Writes the table; `appended` (0: none) is the identity of a row an action
    // has just appended.
    void store(quint64 appended);
    quint64 idOfRow(int row) const; // 0 for no row
    int rowOfId(quint64 id) const;  // -1 for none
    bool typing() const { return state() == QAbstractItemView::EditingState; } // a cell editor is open
    void tellEdits();
    bool m_committing = false;
    QList<std::pair<int, int>> m_edited; // (row, field) committed, told when the editor closes
    bool m_doubleClickPicks = false;
    zp::table::TablePtr m_table;
    DBGridModel *m_model = nullptr;
    RowFilter m_keep;
    RowQuery m_query;
    QList<int> m_rows;
    int m_pos = -1;
    bool m_syncing = false;
    bool m_editable = false;
    QList<int> m_readOnly;
    CellCheck m_check;
    friend class DBGridModel;
};

// A box showing one field of a grid's current row. Its text is written back by
// the navigator's post.
class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget *parent = nullptr);
    void bind(DBGrid *grid, const QString &field);
    DBGrid *grid() const { return m_grid; }
    const QString &field() const { return m_field; }
    void reload();  // the field's value of the current row (empty when none)
    // Empties the box for a new row to be typed: until it is posted or left, no
    // re-list of the rows puts a row's value into it.
    void clearForNewRow();
    // Changed since the row was shown (typed, or set by a handler).
    bool modified() const { return m_modified; }
    // The identity of the row the box's text was shown from (0: none, or a new row).
    quint64 rowId() const { return m_rowId; }
    // True while the box shows a newly current row: change handlers that
    // compute from typed values skip those changes.
    bool reloading() const { return m_reloading; }
    // The field's value the box showed when its row was shown (what the designer
    // typed over).
    const QString &shownValue() const { return m_shown; }

private:
    friend class DBNavigator;
    void currentChanged(); // the grid's current row moved, or was listed again
    // Shows the field's value of the row of identity `id` as the table now has it; a
    // row gone leaves the box as it is.
    void showRow(quint64 id);
    void show(const QString &value, quint64 id);
    // The text stays, for a new row (the row it was shown from is no longer its row).
    void keepAsNewRow();
    // The text stays, as typed over the row of identity `id` holding `shown` in the field.
    void keepTypedOver(quint64 id, const QString &shown);
    DBGrid *m_grid = nullptr;
    QString m_field;
    QString m_shown;
    quint64 m_rowId = 0;
    bool m_modified = false;
    bool m_newRow = false;
    bool m_reloading = false;
    QMetaObject::Connection m_link;
    QPointer<DBNavigator> m_navigator; // the navigator that posts the box
};

// The refusals of a post of cells typed over a row, as the designer reads them: the
// row is gone (another program deleted it meanwhile), or another program changed
// meanwhile `fields` of the row named `rowName` (quoted) that cells were typed over.
zp::table::TableError rowGoneRefusal(const QString &table);
zp::table::TableError typedFieldsChangedRefusal(const QString &table, const QStringList &fields,
                                                const QString &rowName);

// The navigator of a grid: buttons named after their action; the bound boxes
// typed into are written by post into the row they were typed over (followed by
// its identity, wherever the rows another program stored meanwhile put it), all
// of them into a new row after Insert. A post reads first what other programs
// stored meanwhile, so that only the boxes typed into change the row; a field
// another program changed under a box typed into refuses the post, naming the
// field, and the box keeps the text typed (a post after the message stores it).
// A row another program deleted meanwhile is not written: the post says so, the
// boxes keep what was typed and the rest of that row as it was, and the post asks
// whether to store them as a new row (never unasked: a row another program only
// renamed would be stored twice); Cancel shows the grid's row. A post that stores
// ends the edit, also when the grid's filter leaves the row out (the boxes then
// show the grid's current row), and also when the save refused another change
// beside it. A new row whose boxes are all empty is dropped, never posted,
// whatever ends it (post, a record button, a move in the grid). Delete asks first.
// A post refused as busy, for a full disk or for a folder gone keeps the row as
// typed, for the next post to store, however the designer moves in the grid
// meanwhile; a deletion so refused leaves every row as it was, the rows kept with
// them, and a post refused for a character the table cannot store changes no row.
// Cancel takes the current row back to what the file holds, whatever
// moves came between: a row the file does not hold leaves, an edited row takes
// back the file's values.
class DBNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };
    // `hints` in the order of `buttons`.
    DBNavigator(QWidget *parent, const QList<Button> &buttons, const QStringList &hints = {});
    void setGrid(DBGrid *grid);
    // Insert appends an empty row and stores it at once (the grid's appendRow),
    // for a grid whose cells are typed into.
    void setInsertStores(bool stores) { m_insertStores = stores; }
    void addEdit(DBEdit *edit)
    {
        m_edits.append(edit);
        edit->m_navigator = this;
    }
    QToolButton *button(Button b) const;
    static QString buttonName(Button b); // object names: "First", "Prior", ... "Refresh"

    // Checks the boxes before a post; returns a message to show, or an empty text.
    std::function<QString()> validate;
    bool inserting() const { return m_inserting; }
    // A new row or a changed box waits to be posted.
    bool pending() const;
    // The identity of the row the boxes typed into were shown from (0: no box typed
    // into, or a new row).
    quint64 typedOver() const;

    // The actions (also what the buttons do).
    void doFirst();
    void doPrior();
    void doNext();
    void doLast();
    void doInsert();
    bool doDelete();
    void doEdit() {}
    // False when the post was refused (a message said why) or there was nothing to
    // post; true once stored, or once a new row left empty was dropped.
    bool doPost();
    // Cancel: a new row not yet posted is left, else the current row takes back
    // what the file holds; the boxes show the current row again.
    void doCancel();
    // For another control that moved in the grid (a second navigator): a new row
    // not yet posted and the boxes typed since their row was shown are left, as
    // this navigator's own record buttons leave them; rows kept over a refused
    // post stay in memory, for the next post to store.
    void leaveTyped();
    void doRefresh();

signals:
    void clicked(zp::DBNavigator::Button button);  // after the button's action
    void posted();
    void deleted();

private:
    void reloadEdits();
    // The row the boxes typed into were shown from, as the table now has it: -1
    // when none was typed into; throws when another program deleted it.
    int editedRow() const;
    // After a post refused because another program deleted the row typed over: says so,
    // and asks whether to store the boxes as a new row. True when the designer agreed:
    // the boxes are then a new row, which the post goes on to store.
    bool offerAsNewRow();
    // Throws a conflict naming the row when another program changed a field of `row`
    // that a box typed into was showing.
    void checkTypedFields(int row);
    // After a save that failed: the row posted (identity `id`) as it stands now.
    void afterRefusedSave(const zp::table::TableError &e, quint64 id, const QStringList &written);
    // Ends the edit on the row of identity `id`: the grid stands on it when it lists
    // it, else the boxes show the grid's current row.
    void standOn(quint64 id);
    DBGrid *m_grid = nullptr;
    QList<DBEdit *> m_edits;
    QHash<int, QToolButton *> m_buttons;
    bool m_inserting = false;
    QStringList m_newRowFrom; // a new row's values before its boxes (a row gone, kept as new)
    bool m_insertStores = false;
};

} // namespace zp
