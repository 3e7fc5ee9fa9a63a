#include "platform/forms/dbcontrols.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/gridtitles.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace zp {

using zp::table::TableFile;

class DBGridModel : public QAbstractTableModel {
public:
    explicit DBGridModel(DBGrid *grid) : QAbstractTableModel(grid), m_grid(grid) {}

    void reset(const QList<int> &columns, const QStringList &captions)
    {
        beginResetModel();
        m_columns = columns;
        m_captions = captions;
        endResetModel();
    }
    void rowsChanged()
    {
        beginResetModel();
        endResetModel();
    }
    // The model reads the rows as listed, where each now stands: a paint never
    // re-lists them, nor reads a row gone, nor lets an error out.
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_grid->m_rows.size()); }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_columns.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if ((role != Qt::DisplayRole && role != Qt::EditRole) || !m_grid->table())
            return {};
        const int row = m_grid->shownRow(index.row());
        if (row < 0 || index.column() < 0 || index.column() >= m_columns.size())
            return {};
        try {
            return m_grid->table()->value(row, m_columns.at(index.column()));
        } catch (...) {
            return {}; // a field the table read again no longer has
        }
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (m_grid->m_editable && index.isValid() && !m_grid->m_readOnly.contains(m_columns.at(index.column())))
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !m_grid->table())
            return false;
        const int row = m_grid->shownRow(index.row());
        if (row < 0)
            return false; // the row left the table while its cell was typed into
        const int field = m_columns.at(index.column());
        const QString text = value.toString();
        if (m_grid->table()->value(row, field) == text)
            return true; // an editor closed on the text it was given: nothing to store
        if (m_grid->m_check) {
            const QString problem = m_grid->m_check(row, field, index.row() + 1, text);
            if (!problem.isEmpty()) {
                refuse([grid = m_grid, problem] { Dialogs::info(grid->window(), problem); });
                return false;
            }
        }
        // A cell typed into is stored by the grid's own editor: a refusal is said here,
        // named by its column, and the cell keeps what it held. A character the table
        // cannot store is refused before the table is asked, which would put every
        // row back to the file's: the cells typed and the rows kept stay.
        const auto refuseCharacter = [&](const QString &character) {
            const QString message = headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString() +
                                    QStringLiteral(": ") + zp::table::UnstorableText::refusal(character);
            refuse([grid = m_grid, message] { Dialogs::error(grid->window(), message); });
            return false;
        };
        if (const QString bad = zp::table::unstorableCharacter(text); !bad.isEmpty())
            return refuseCharacter(bad);
        try {
            m_grid->table()->setValue(row, field, text);
        } catch (const zp::table::UnstorableText &e) {
            return refuseCharacter(e.character());
        } catch (...) {
            refuse([grid = m_grid, error = std::current_exception()] { reportHandlerError(grid->window(), error); });
            return false;
        }
        emit dataChanged(index, index);
        if (m_grid->m_committing)
            m_grid->m_edited.append({row, field});
        else
            emit m_grid->cellEdited(row, field);
        return true;
    }
    // Shows why a typed cell was refused. From a cell editor the message waits until
    // the editor has closed: a message box opened while it commits would take its
    // focus and have it commit a second time.
    template <typename Show> void refuse(Show show) const
    {
        if (m_grid->typing())
            QMetaObject::invokeMethod(m_grid, std::move(show), Qt::QueuedConnection);
        else
            show();
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        if (o == Qt::Horizontal)
            return section < m_captions.size() ? m_captions.at(section) : QVariant();
        return {};
    }

private:
    DBGrid *m_grid;
    QList<int> m_columns;
    QStringList m_captions;
};

DBGrid::DBGrid(QWidget *parent) : QTableView(parent), m_model(new DBGridModel(this))
{
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (!i.isValid())
            return;
        m_pos = i.row();
        m_none = false;
        noteCurrent();
        emit currentChanged();
        emit rowClicked();
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &cur) {
        if (m_syncing || !cur.isValid() || cur.row() == m_pos)
            return;
        m_pos = cur.row();
        m_none = false;
        noteCurrent();
        emit currentChanged();
    });
}

DBGrid::~DBGrid() { listenTo(nullptr); }

void DBGrid::setTable(zp::table::TablePtr table, const QStringList &fields, const QStringList &captions)
{
    listenTo(table);
    m_table = std::move(table);
    QList<int> columns;
    QStringList heads;
    if (m_table) {
        if (fields.isEmpty()) {
            for (int f = 0; f < m_table->fieldCount(); ++f) {
                columns << f;
                heads << m_table->fieldName(f);
            }
        } else {
            for (int i = 0; i < fields.size(); ++i) {
                columns << m_table->requireFieldIndex(fields.at(i));
                heads << (i < captions.size() ? captions.at(i) : fields.at(i));
            }
        }
    }
    m_model->reset(columns, heads);
    // Every caption stays readable: as wide as the header draws it (its own font and margins).
    for (int c = 0; c < heads.size(); ++c)
        setColumnWidth(c, std::max(60, titleWidth(this, c, heads.at(c))));
    m_renamed.clear();
    m_goneId = 0;
    m_goneValues.clear();
    listAnew();
}

void DBGrid::setFilter(RowFilter keep)
{
    m_keep = std::move(keep);
    listAnew();
}

void DBGrid::setQuery(RowQuery query)
{
    m_query = std::move(query);
    listAnew();
}

void DBGrid::listAnew()
{
    m_pos = -1;
    m_none = false;
    reshow({}, false);
}

void DBGrid::refresh() { reshow({currentRow()}); }

namespace {
// The values the table names `row` by (its naming fields), or nothing when its rows are
// not named or the row holds blanks there.
QStringList nameOfRow(const TableFile &t, int row)
{
    QStringList name;
    for (const QString &field : t.namingFields()) {
        const int f = t.fieldIndex(field);
        if (f < 0)
            return {};
        name << t.value(row, f).trimmed();
    }
    return std::all_of(name.cbegin(), name.cend(), [](const QString &v) { return v.isEmpty(); }) ? QStringList() : name;
}

// The only row of `t` named `name`; -1 when none or several are.
int onlyRowNamed(const TableFile &t, const QStringList &name)
{
    int found = -1;
    for (int r = 0, n = t.rowCount(); r < n && !name.isEmpty(); ++r)
        if (nameOfRow(t, r) == name) {
            if (found >= 0)
                return -1;
            found = r;
        }
    return found;
}
} // namespace

void DBGrid::replaceTable(zp::table::TablePtr table)
{
    const int row = currentRow();
    const QStringList chosen = row >= 0 ? m_table->rowValues(row) : QStringList();
    // A row another program changed is still the row chosen when it still holds the
    // name the table names its rows by, and no other row of either table holds it.
    const QStringList name = row >= 0 && onlyRowNamed(*m_table, nameOfRow(*m_table, row)) == row
                                 ? nameOfRow(*m_table, row)
                                 : QStringList();
    const bool choseNone = m_none;
    listenTo(table);
    m_table = std::move(table);
    m_renamed.clear();
    m_goneId = 0;
    m_goneValues.clear();
    fillRows();
    int pos = -1;
    for (int i = 0; i < m_rows.size() && pos < 0 && !chosen.isEmpty(); ++i)
        if (m_table->rowValues(m_rows.at(i)) == chosen)
            pos = i;
    if (pos < 0 && !name.isEmpty())
        pos = int(m_rows.indexOf(onlyRowNamed(*m_table, name)));
    // A row chosen and no longer there leaves no row chosen.
    m_none = pos < 0 && (choseNone || !chosen.isEmpty());
    place(pos);
    m_currentDue = false;
    emit currentChanged();
}

void DBGrid::chooseNone()
{
    m_none = true;
    place(-1);
    m_currentDue = false;
    emit currentChanged();
}

quint64 DBGrid::rowIdNow(quint64 id) const
{
    following();
    while (id && rowOfId(id) < 0)
        id = m_renamed.value(id, 0);
    return id;
}

QStringList DBGrid::valuesWhenGone(quint64 id) const
{
    following();
    for (; id && m_goneId; id = m_renamed.value(id, 0))
        if (id == m_goneId)
            return m_goneValues;
    return {};
}

void DBGrid::reshow(std::initializer_list<int> wanted, bool relist)
{
    const int oldPos = m_pos;
    fillRows();
    int pos = -1;
    for (int row : wanted)
        if (pos < 0 && row >= 0)
            pos = int(m_rows.indexOf(row));
    place(pos < 0 ? oldPos : pos);
    m_currentDue = false;
    const QScopedValueRollback<bool> telling(m_relisting, relist);
    emit currentChanged();
}

void DBGrid::fillRows()
{
    m_stale = false;
    QList<int> rows;
    QList<quint64> ids;
    const auto take = [&](int r) {
        if (r >= 0 && r < m_table->rowCount() && (!m_keep || m_keep(*m_table, r))) {
            rows.append(r);
            ids.append(m_table->rowId(r));
        }
    };
    try {
        if (m_table && m_query) {
            for (int r : m_query(*m_table))
                take(r);
        } else if (m_table) {
            for (int r = 0, n = m_table->rowCount(); r < n; ++r)
                take(r);
        }
    } catch (...) {
        m_rows.clear();
        m_ids.clear();
        m_model->rowsChanged();
        throw;
    }
    m_rows = std::move(rows);
    m_ids = std::move(ids);
    m_model->rowsChanged();
}

void DBGrid::place(int pos)
{
    if (pos >= 0)
        m_none = false;
    m_pos = m_rows.isEmpty() || m_none ? -1 : qBound(0, pos, int(m_rows.size()) - 1);
    showPosition();
    noteCurrent();
}

void DBGrid::noteCurrent()
{
    const int row = shownRow(m_pos);
    m_currentId = row < 0 ? 0 : m_table->rowId(row);
    m_currentValues = row < 0 ? QStringList() : m_table->rowValues(row);
}

int DBGrid::shownRow(int line) const
{
    if (!m_table || line < 0 || line >= m_rows.size())
        return -1;
    const int row = m_rows.at(line);
    if (row < m_table->rowCount() && m_table->rowId(row) == m_ids.at(line))
        return row;
    return m_table->rowOfId(m_ids.at(line));
}

// ------------------------------------------------------------------ following the table

void DBGrid::listenTo(const zp::table::TablePtr &table)
{
    if (m_table && m_listener)
        m_table->removeRowsListener(std::exchange(m_listener, 0));
    if (table)
        m_listener = table->addRowsListener([this] { rowsChangedUnder(); });
}

void DBGrid::rowsChangedUnder()
{
    // Told while the table changes for someone else (a form's deletion, another
    // form's opening): the rows are listed again when next read, and once the
    // change is done at the latest.
    m_stale = true;
    if (std::exchange(m_followQueued, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_followQueued = false;
            follow();
            if (std::exchange(m_currentDue, false))
                guard(this, [this] {
                    const QScopedValueRollback<bool> telling(m_relisting, true);
                    emit currentChanged();
                });
        },
        Qt::QueuedConnection);
}

const DBGrid &DBGrid::following() const
{
    if (m_stale)
        const_cast<DBGrid *>(this)->follow();
    return *this;
}

void DBGrid::follow()
{
    if (!m_stale)
        return;
    // The row stood on: by its identity, which survives a save's merge and a put
    // back; else by its values (a re-read gives every row a new identity); else
    // the row at the same place.
    const int oldRow = m_pos >= 0 && m_pos < m_rows.size() ? m_rows.at(m_pos) : -1;
    const quint64 oldId = m_currentId;
    const QStringList oldValues = m_currentValues;
    try {
        fillRows();
    } catch (...) {
        // A filter that fails on the new rows shows none of them (none listed).
    }
    int pos = oldId ? int(m_ids.indexOf(oldId)) : -1;
    if (pos < 0 && !oldValues.isEmpty())
        for (int i = 0; i < m_rows.size() && pos < 0; ++i)
            if (m_table->rowValues(m_rows.at(i)) == oldValues)
                pos = i;
    // A chosen row gone leaves a grid that keeps the designer's choice on no row. What it
    // held is remembered: boxes typed over it may store it as a new row.
    if (pos < 0 && oldId && m_keepsChoice)
        m_none = true;
    if (pos < 0 && oldId && rowOfId(oldId) < 0) {
        m_goneId = oldId;
        m_goneValues = oldValues;
    }
    place(pos >= 0 ? pos : m_none ? -1 : m_pos);
    if (pos >= 0 && oldId && m_currentId != oldId)
        m_renamed.insert(oldId, m_currentId);
    // The boxes are told of another row, of another identity, or of the same row with
    // the values another program stored in it.
    if (currentRowRaw() != oldRow || m_currentId != oldId || m_currentValues != oldValues)
        m_currentDue = true;
}

quint64 DBGrid::idOfRow(int row) const
{
    return m_table && row >= 0 && row < m_table->rowCount() ? m_table->rowId(row) : 0;
}

int DBGrid::rowOfId(quint64 id) const { return m_table && id ? m_table->rowOfId(id) : -1; }

void DBGrid::saveTable() { store(0); }

int DBGrid::appendRow(const QStringList &values)
{
    const quint64 id = m_table->rowId(m_table->appendRow(values));
    store(id);
    return m_table->rowOfId(id);
}

void DBGrid::store(quint64 appended)
{
    // Rows are followed by their identity: a save that merged another program's
    // rows from disk has moved them.
    const quint64 current = idOfRow(currentRow());
    try {
        m_table->saveTyped();
    } catch (const zp::table::TableError &e) {
        // Refused as busy, for a full disk or a project folder gone, the typed rows stay
        // (saving again stores them; a folder gone has no file to show instead), but not
        // a row a button appended: that was an action, and pressing the button again
        // appends it once. A conflict refuses only the changes it names: the rows are what
        // the save stored, the row appended with them, and the grid stands on it. Any
        // other refusal shows the rows as the file holds them.
        using zp::table::ErrorReason;
        if (e.reason() == ErrorReason::Conflict) {
            reshow({rowOfId(appended), rowOfId(current)});
            throw;
        }
        if (e.reason() != ErrorReason::Busy && e.reason() != ErrorReason::DiskFull &&
            e.reason() != ErrorReason::FolderGone)
            m_table->reload();
        else if (const int row = rowOfId(appended); row >= 0)
            m_table->deleteRow(row);
        reshow({rowOfId(current)});
        throw;
    } catch (...) {
        m_table->reload();
        reshow({rowOfId(current)});
        throw;
    }
    reshow({rowOfId(appended), rowOfId(current)});
}

int DBGrid::currentRow() const { return following().currentRowRaw(); }

QString DBGrid::value(const QString &field) const
{
    const int r = currentRow();
    return r < 0 ? QString() : m_table->value(r, field);
}

QString DBGrid::value(int field) const
{
    const int r = currentRow();
    return r < 0 ? QString() : m_table->value(r, field);
}

void DBGrid::setEditable(bool editable)
{
    m_editable = editable;
    // Typing over the current cell starts its edit with the text typed, as F2 does with
    // the cell's text; a double click edits too, unless it picks the row for the form.
    EditTriggers triggers = NoEditTriggers;
    if (editable) {
        triggers = EditTriggers(EditKeyPressed | AnyKeyPressed);
        if (!m_doubleClickPicks)
            triggers |= DoubleClicked;
    }
    setEditTriggers(triggers);
}

void DBGrid::setDoubleClickPicks(bool picks)
{
    m_doubleClickPicks = picks;
    setEditable(m_editable);
}

void DBGrid::commitData(QWidget *editor)
{
    m_committing = true;
    try {
        QTableView::commitData(editor);
    } catch (...) {
        m_committing = false;
        throw;
    }
    m_committing = false;
    // The editor closes next; should it not, the edit is told from the event loop.
    if (!m_edited.isEmpty())
        QMetaObject::invokeMethod(this, &DBGrid::tellEdits, Qt::QueuedConnection);
}

void DBGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    tellEdits();
}

void DBGrid::tellEdits()
{
    const auto edited = std::exchange(m_edited, {});
    for (const auto &[row, field] : edited)
        emit cellEdited(row, field);
}

void DBGrid::setPosition(int pos)
{
    if (isEmpty())
        return;
    m_none = false;
    place(pos);
    emit currentChanged();
}

void DBGrid::first() { setPosition(0); }
void DBGrid::prior() { setPosition(position() - 1); }
void DBGrid::next() { setPosition(position() + 1); }
void DBGrid::last() { setPosition(count() - 1); }

bool DBGrid::goToTableRow(int row)
{
    const int pos = int(rows().indexOf(row));
    if (pos < 0)
        return false;
    setPosition(pos);
    return true;
}

void DBGrid::showPosition()
{
    m_syncing = true;
    if (m_pos >= 0) {
        const QModelIndex i = m_model->index(m_pos, qMax(0, currentIndex().column()));
        setCurrentIndex(i);
        selectRow(m_pos);
        scrollTo(i);
    } else {
        // No row: a click or a key on any row chooses it.
        selectionModel()->clearCurrentIndex();
        clearSelection();
    }
    m_syncing = false;
}

// ------------------------------------------------------------------ DBEdit

DBEdit::DBEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_reloading)
            m_modified = true;
    });
}

void DBEdit::bind(DBGrid *grid, const QString &field)
{
    disconnect(m_link);
    m_grid = grid;
    m_field = field;
    m_link = connect(grid, &DBGrid::currentChanged, this, &DBEdit::currentChanged);
    reload();
}

void DBEdit::currentChanged()
{
    // Rows listed again under the row shown (or under a new row not yet posted) leave
    // what the designer typed. A box not typed into shows the row the navigator's boxes
    // were typed over, as the table has it, wherever the grid now stands (a row gone
    // stays as it was); with nothing typed, the grid's current row.
    if (m_grid->relisting()) {
        if (m_modified || m_newRow)
            return;
        if (const quint64 over = m_navigator ? m_navigator->typedOver() : 0) {
            showRow(over);
            return;
        }
    }
    reload();
}

void DBEdit::reload()
{
    const bool has = m_grid && m_grid->table();
    show(has ? m_grid->value(m_field) : QString(), has ? m_grid->currentRowId() : 0);
}

void DBEdit::showRow(quint64 id)
{
    if (const quint64 now = m_grid->rowIdNow(id))
        show(m_grid->table()->value(m_grid->table()->rowOfId(now), m_field), now);
}

void DBEdit::show(const QString &value, quint64 id)
{
    m_reloading = true;
    setText(value);
    m_shown = text();
    m_rowId = id;
    m_reloading = false;
    m_modified = false;
    m_newRow = false;
}

void DBEdit::clearForNewRow()
{
    clear();
    m_shown.clear();
    m_rowId = 0;
    m_newRow = true;
}

void DBEdit::keepAsNewRow()
{
    m_shown.clear();
    m_rowId = 0;
    m_newRow = true;
}

void DBEdit::keepTypedOver(quint64 id, const QString &shown)
{
    m_rowId = id;
    m_shown = shown;
    m_modified = true;
    m_newRow = false;
}

// ------------------------------------------------------------------ refusals of a post

zp::table::TableError rowGoneRefusal(const QString &table)
{
    return zp::table::TableError(
        table, zp::table::ErrorReason::Conflict,
        QStringLiteral("inregistrarea a fost stearsa de alt program intre timp; modificarea nu a fost salvata"));
}

zp::table::TableError typedFieldsChangedRefusal(const QString &table, const QStringList &fields,
                                                const QString &rowName)
{
    return zp::table::TableError(
        table, zp::table::ErrorReason::Conflict,
        QStringLiteral("alt program a modificat intre timp %1 %2 al inregistrarii %3; modificarea nu a fost salvata")
            .arg(fields.size() == 1 ? QStringLiteral("campul") : QStringLiteral("campurile"),
                 fields.join(QStringLiteral(", ")), rowName));
}

// ------------------------------------------------------------------ DBNavigator

QString DBNavigator::buttonName(Button b)
{
    static const char *const names[] = {"First", "Prior", "Next", "Last", "Insert",
                                        "Delete", "Edit", "Post", "Cancel", "Refresh"};
    return QString::fromLatin1(names[b]);
}

DBNavigator::DBNavigator(QWidget *parent, const QList<Button> &buttons, const QStringList &hints) : QWidget(parent)
{
    static const char *const glyphs[] = {"|<", "<", ">", ">|", "+", "-", "^", "v", "x", "@"};
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    for (int i = 0; i < buttons.size(); ++i) {
        const Button b = buttons.at(i);
        auto *t = new QToolButton(this);
        t->setObjectName(buttonName(b));
        t->setText(QString::fromLatin1(glyphs[b]));
        t->setMinimumWidth(24);
        if (i < hints.size())
            t->setToolTip(hints.at(i));
        h->addWidget(t);
        m_buttons.insert(b, t);
        connect(t, &QToolButton::clicked, this, [this, b] {
            guard(this, [&] {
                switch (b) {
                case First: doFirst(); break;
                case Prior: doPrior(); break;
                case Next: doNext(); break;
                case Last: doLast(); break;
                case Insert: doInsert(); break;
                case Delete: doDelete(); break;
                case Edit: doEdit(); break;
                case Post: doPost(); break;
                case Cancel: doCancel(); break;
                case Refresh: doRefresh(); break;
                }
                emit clicked(b);
            });
        });
    }
}

bool DBNavigator::pending() const
{
    if (m_inserting)
        return true;
    for (const DBEdit *e : m_edits)
        if (e->modified())
            return true;
    return false;
}

quint64 DBNavigator::typedOver() const
{
    for (const DBEdit *e : m_edits)
        if (e->modified() && e->rowId())
            return e->rowId();
    return 0;
}

QToolButton *DBNavigator::button(Button b) const { return m_buttons.value(b); }

void DBNavigator::setGrid(DBGrid *grid)
{
    m_grid = grid;
    // A move of the designer's in the grid leaves a new row not yet posted, as the
    // record buttons do: the boxes show the row moved to, which a post must not copy.
    connect(grid, &DBGrid::currentChanged, this, [this, grid] {
        if (grid == m_grid && !grid->relisting())
            m_inserting = false;
    });
}

void DBNavigator::reloadEdits()
{
    for (DBEdit *e : m_edits)
        e->reload();
}

// The record buttons leave a new row not yet posted; a row kept over a refused post
// stays in memory wherever they move.
void DBNavigator::doFirst() { m_inserting = false; if (m_grid) m_grid->first(); }
void DBNavigator::doPrior() { m_inserting = false; if (m_grid) m_grid->prior(); }
void DBNavigator::doNext() { m_inserting = false; if (m_grid) m_grid->next(); }
void DBNavigator::doLast() { m_inserting = false; if (m_grid) m_grid->last(); }

void DBNavigator::doInsert()
{
    if (!m_grid || !m_grid->table())
        return;
    if (m_insertStores) {
        m_inserting = false;
        m_grid->appendRow({});
        emit posted();
        return;
    }
    m_inserting = true;
    m_newRowFrom.clear();
    for (DBEdit *e : m_edits)
        e->clearForNewRow();
}

bool DBNavigator::doDelete()
{
    if (!m_grid || !m_grid->table() || m_grid->isEmpty())
        return false;
    if (Dialogs::ask(window(), QStringLiteral("Stergeti inregistrarea?"), Buttons::OkCancel) != Answer::Ok)
        return false;
    // Refused as busy, for a full disk or for a folder gone, the deletion leaves the
    // rows as they were: the row asked for, and every row kept over an earlier
    // refusal for the next post to store; the grid stays on the row.
    const int pos = m_grid->position();
    try {
        m_grid->table()->deleteRowTyped(m_grid->currentRow());
    } catch (...) {
        m_grid->refresh();
        throw;
    }
    m_inserting = false;
    // The designer's deletion moves to the row that takes its place, also in a grid
    // that keeps a choice; what was typed over the row deleted goes with it.
    m_grid->refresh();
    if (m_grid->currentRow() < 0)
        m_grid->setPosition(pos);
    reloadEdits();
    emit deleted();
    return true;
}

int DBNavigator::editedRow() const
{
    const quint64 began = typedOver();
    if (!began)
        return -1;
    const quint64 now = m_grid->rowIdNow(began);
    if (!now)
        throw rowGoneRefusal(m_grid->table()->name());
    return m_grid->table()->rowOfId(now);
}

bool DBNavigator::offerAsNewRow()
{
    // The boxes keep what was typed and what the row held: the designer stores them as a
    // new row, or Cancel shows the grid's row. Never unasked: another program that only
    // renamed the row would then find it twice.
    reportHandlerError(window(), std::make_exception_ptr(rowGoneRefusal(m_grid->table()->name())));
    const QString question =
        QStringLiteral("Doriti sa salvati datele din casete ca o inregistrare noua?\n"
                       "Daca alt program doar a redenumit inregistrarea, ea va aparea de doua ori.\n") +
        (m_buttons.contains(Cancel)
             ? QStringLiteral("Nu: nu se salveaza nimic; \"x\" (Anuleaza) arata inregistrarea din tabel.")
             : QStringLiteral("Nu: nu se salveaza nimic; o inregistrare aleasa din tabel renunta la datele scrise."));
    if (Dialogs::ask(window(), question, Buttons::YesNo) != Answer::Yes)
        return false;
    m_newRowFrom = m_grid->valuesWhenGone(typedOver());
    for (DBEdit *e : std::as_const(m_edits))
        e->keepAsNewRow();
    m_inserting = true;
    return true;
}

namespace {
// A row as the designer knows it: its first texts that are not blank.
QString rowNamed(const TableFile &t, int row)
{
    QStringList texts;
    for (int f = 0; f < t.fieldCount() && texts.size() < 3; ++f)
        if (t.fields().at(f).type == zp::table::FieldType::Alpha)
            if (const QString v = t.value(row, f).trimmed(); !v.isEmpty())
                texts << v;
    return QStringLiteral("\"%1\"").arg(texts.join(QStringLiteral(", ")));
}
} // namespace

void DBNavigator::checkTypedFields(int row)
{
    const TableFile &t = *m_grid->table();
    QStringList changed;
    QList<DBEdit *> boxes;
    for (DBEdit *e : std::as_const(m_edits))
        if (e->modified() && e->rowId() && t.value(row, e->field()) != e->shownValue()) {
            changed << t.fieldName(t.requireFieldIndex(e->field()));
            boxes << e;
        }
    if (changed.isEmpty())
        return;
    // Told once: the boxes keep what was typed, now over the values the other program
    // stored, so that a post after the message stores the text typed (Cancel shows them).
    for (DBEdit *e : std::as_const(boxes))
        e->keepTypedOver(e->rowId(), t.value(row, e->field()));
    throw typedFieldsChangedRefusal(t.name(), changed, rowNamed(t, row));
}

void DBNavigator::standOn(quint64 id)
{
    // A row the grid does not list (a filter leaves it out) ends the edit all the same:
    // the boxes show the grid's current row.
    if (!m_grid->goToTableRow(m_grid->table()->rowOfId(id)))
        reloadEdits();
}

void DBNavigator::afterRefusedSave(const zp::table::TableError &e, quint64 id, const QStringList &written)
{
    auto &t = *m_grid->table();
    const int row = t.rowOfId(id);
    // Nothing of the post stays in memory: the boxes keep what was typed, a new row
    // still new, for the next post to store once.
    if (row < 0)
        return;
    m_inserting = false;
    if (t.rowValues(row) == written) {
        // Stored by a save that refused another change, or kept for the next save: the
        // insert is over. A kept row the grid does not list stays in the boxes, typed
        // over that row, for the next post to store.
        if (e.reason() == zp::table::ErrorReason::Conflict || m_grid->goToTableRow(row)) {
            standOn(id);
            return;
        }
        for (DBEdit *box : std::as_const(m_edits))
            box->keepTypedOver(id, t.value(row, box->field()));
        return;
    }
    // The post's own change was refused, its row showing what the file holds: the boxes
    // keep the text typed over it.
    for (DBEdit *box : std::as_const(m_edits))
        if (box->modified())
            box->keepTypedOver(id, t.value(row, box->field()));
}

bool DBNavigator::doPost()
{
    if (!m_grid || !m_grid->table())
        return false;
    // A new row nothing was typed into is no row: it is left, not stored.
    if (m_inserting && std::all_of(m_edits.cbegin(), m_edits.cend(), [](const DBEdit *e) { return e->text().isEmpty(); })) {
        leaveTyped();
        return true;
    }
    // What other programs stored meanwhile comes in first, as an opening reads it (this
    // program's unsaved rows kept): the boxes typed go onto the row as it now is.
    if (const zp::table::TablePtr table = m_grid->table(); table->inItsFolder()) {
        try {
            TableFile::open(table->folder(), table->name());
        } catch (...) {
            // Read or not, the save says what keeps it from storing.
        }
    }
    // The boxes typed into go to the row they were typed over, wherever it is now; boxes
    // typed over no row go to none.
    const bool typed = std::any_of(m_edits.cbegin(), m_edits.cend(), [](const DBEdit *e) { return e->modified(); });
    // A row another program deleted under the boxes typed into is not written; the
    // designer may store the boxes as a new row instead.
    if (const quint64 over = m_inserting ? 0 : typedOver(); over && !m_grid->rowIdNow(over) && !offerAsNewRow())
        return false;
    const int edited = m_inserting ? -1 : editedRow();
    if (!m_inserting && edited < 0 && m_grid->isEmpty())
        return false;
    if (validate) {
        const QString problem = validate();
        if (!problem.isEmpty()) {
            Dialogs::info(window(), problem);
            return false;
        }
    }
    auto &t = *m_grid->table();
    // A text the table cannot store is refused before the row changes (the table
    // would put every row back to the file's): the rows kept stay, as typed.
    for (const DBEdit *e : std::as_const(m_edits))
        if (const QString bad = zp::table::unstorableCharacter(e->text()); !bad.isEmpty())
            throw zp::table::UnstorableText(t.name(), t.fieldName(t.requireFieldIndex(e->field())), e->text(), bad);
    int row = edited >= 0 ? edited : typed ? -1 : m_grid->currentRow();
    if (!m_inserting && row < 0)
        return false;
    if (!m_inserting)
        checkTypedFields(row);
    const QStringList before = m_inserting ? QStringList() : t.rowValues(row);
    quint64 appended = 0;
    try {
        if (m_inserting)
            appended = t.rowId(row = t.appendRow(m_newRowFrom));
        // A box not typed into shows the row as the table holds it: writing only the
        // boxes typed undoes nothing another program stored in the others.
        for (DBEdit *e : m_edits)
            if (m_inserting || e->modified())
                t.setValue(row, e->field(), e->text());
    } catch (...) {
        // Nothing half-written stays in memory: the row takes back what it held, and
        // every other row keeps what it holds.
        try {
            if (appended)
                t.deleteRow(t.rowOfId(appended));
            else
                for (int f = 0; f < before.size(); ++f)
                    if (t.fields().at(f).type == zp::table::FieldType::Alpha)
                        t.setValue(row, f, before.at(f));
        } catch (...) {
            t.reload();
        }
        m_grid->refresh();
        throw;
    }
    const quint64 id = t.rowId(row);
    const QStringList written = t.rowValues(row);
    try {
        m_grid->saveTable();
    } catch (const zp::table::TableError &e) {
        // A save refused as busy, for a full disk or for a folder gone keeps the row as
        // typed: the boxes go on showing it, and the next post stores it (a new row is
        // no longer new), unless Cancel on that row drops it first. A save that stored
        // the row and refused another change ends the edit on it.
        afterRefusedSave(e, id, written);
        throw;
    }
    // The row posted, wherever the rows another program stored meanwhile put it.
    m_inserting = false;
    m_newRowFrom.clear();
    standOn(id);
    emit posted();
    return true;
}

void DBNavigator::doCancel()
{
    // A new row not yet posted is only in the boxes. Else the current row goes back to
    // the rows as last read or written, whatever moves came since it was typed: a row
    // a refused post kept leaves memory and the grid when the file does not hold it,
    // an edited row takes back what the file holds.
    if (!std::exchange(m_inserting, false) && m_grid && m_grid->table()) {
        if (const int row = m_grid->currentRow(); row >= 0 && m_grid->table()->revertRow(row))
            m_grid->refresh();
    }
    reloadEdits();
}

void DBNavigator::leaveTyped()
{
    m_inserting = false;
    reloadEdits();
}

void DBNavigator::doRefresh()
{
    if (m_grid && m_grid->table()) {
        // The designer's refresh is an opening: rows kept over a refused post stay, merged
        // with what other programs stored; a project made again shows the new client's
        // rows. Either way the refusal to say (a kept change in conflict, rows kept for
        // the folder before) comes once the grid shows the rows the table has.
        try {
            m_grid->table()->reopen();
        } catch (...) {
            m_grid->refresh();
            throw;
        }
        m_grid->refresh();
    }
}

} // namespace zp
