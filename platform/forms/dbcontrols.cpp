#include "platform/forms/dbcontrols.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/gridtitles.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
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
    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : m_grid->count(); }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : int(m_columns.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if ((role != Qt::DisplayRole && role != Qt::EditRole) || !m_grid->table() || index.row() >= m_grid->count())
            return {};
        return m_grid->table()->value(m_grid->rows().at(index.row()), m_columns.at(index.column()));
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
        if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !m_grid->table() ||
            index.row() >= m_grid->count())
            return false;
        const int row = m_grid->rows().at(index.row());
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
        // named by its column, and the cell keeps what it held.
        try {
            m_grid->table()->setValue(row, field, text);
        } catch (const zp::table::UnstorableText &e) {
            const QString message = headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString() +
                                    QStringLiteral(": ") + zp::table::UnstorableText::refusal(e.character());
            refuse([grid = m_grid, message] { Dialogs::error(grid->window(), message); });
            return false;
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
        emit currentChanged();
        emit rowClicked();
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &cur) {
        if (m_syncing || !cur.isValid() || cur.row() == m_pos)
            return;
        m_pos = cur.row();
        emit currentChanged();
    });
}

DBGrid::~DBGrid() = default;

void DBGrid::setTable(zp::table::TablePtr table, const QStringList &fields, const QStringList &captions)
{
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
    m_pos = -1;
    refresh();
}

void DBGrid::setFilter(RowFilter keep)
{
    m_keep = std::move(keep);
    m_pos = -1;
    refresh();
}

void DBGrid::setQuery(RowQuery query)
{
    m_query = std::move(query);
    m_pos = -1;
    refresh();
}

void DBGrid::refresh() { reshow({currentRow()}); }

void DBGrid::reshow(std::initializer_list<int> wanted)
{
    const int oldPos = m_pos;
    m_rows.clear();
    if (m_table && m_query) {
        for (int r : m_query(*m_table))
            if (!m_keep || m_keep(*m_table, r))
                m_rows.append(r);
    } else if (m_table) {
        const int n = m_table->rowCount();
        m_rows.reserve(n);
        for (int r = 0; r < n; ++r)
            if (!m_keep || m_keep(*m_table, r))
                m_rows.append(r);
    }
    m_model->rowsChanged();
    int pos = -1;
    for (int row : wanted)
        if (pos < 0 && row >= 0)
            pos = int(m_rows.indexOf(row));
    if (pos < 0)
        pos = oldPos;
    m_pos = m_rows.isEmpty() ? -1 : qBound(0, pos, int(m_rows.size()) - 1);
    showPosition();
    emit currentChanged();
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
        // appends it once. Any other refusal shows the rows as the file holds them.
        if (e.reason() != zp::table::ErrorReason::Busy && e.reason() != zp::table::ErrorReason::DiskFull &&
            e.reason() != zp::table::ErrorReason::FolderGone)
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

int DBGrid::currentRow() const { return m_pos >= 0 && m_pos < m_rows.size() ? m_rows.at(m_pos) : -1; }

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
    EditTriggers triggers = NoEditTriggers;
    if (editable)
        triggers = m_doubleClickPicks ? EditTriggers(EditKeyPressed | AnyKeyPressed) : EditTriggers(DoubleClicked | EditKeyPressed);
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
    if (m_rows.isEmpty())
        return;
    m_pos = qBound(0, pos, int(m_rows.size()) - 1);
    showPosition();
    emit currentChanged();
}

void DBGrid::first() { setPosition(0); }
void DBGrid::prior() { setPosition(m_pos - 1); }
void DBGrid::next() { setPosition(m_pos + 1); }
void DBGrid::last() { setPosition(count() - 1); }

bool DBGrid::goToTableRow(int row)
{
    const int pos = int(m_rows.indexOf(row));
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
    m_link = connect(grid, &DBGrid::currentChanged, this, &DBEdit::reload);
    reload();
}

void DBEdit::reload()
{
    m_reloading = true;
    setText(m_grid && m_grid->table() ? m_grid->value(m_field) : QString());
    m_reloading = false;
    m_modified = false;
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

QToolButton *DBNavigator::button(Button b) const { return m_buttons.value(b); }

void DBNavigator::setGrid(DBGrid *grid) { m_grid = grid; }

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
    for (DBEdit *e : m_edits)
        e->clear();
}

bool DBNavigator::doDelete()
{
    if (!m_grid || !m_grid->table() || m_grid->isEmpty())
        return false;
    if (Dialogs::ask(window(), QStringLiteral("Stergeti inregistrarea?"), Buttons::OkCancel) != Answer::Ok)
        return false;
    auto &t = *m_grid->table();
    t.deleteRow(m_grid->currentRow());
    t.save();
    m_inserting = false;
    m_grid->refresh();
    emit deleted();
    return true;
}

bool DBNavigator::doPost()
{
    if (!m_grid || !m_grid->table())
        return false;
    if (!m_inserting && m_grid->isEmpty())
        return false;
    if (validate) {
        const QString problem = validate();
        if (!problem.isEmpty()) {
            Dialogs::info(window(), problem);
            return false;
        }
    }
    auto &t = *m_grid->table();
    int row = m_grid->currentRow();
    try {
        if (m_inserting)
            row = t.appendRow();
        for (DBEdit *e : m_edits)
            t.setValue(row, e->field(), e->text());
    } catch (...) {
        t.reload();  // nothing half-written stays in memory either
        m_grid->refresh();
        throw;
    }
    const quint64 id = t.rowId(row);
    try {
        m_grid->saveTable();
    } catch (...) {
        // A save refused as busy, for a full disk or for a folder gone keeps the row as
        // typed: the boxes go on showing it, and the next post stores it (a new row is
        // no longer new), unless Cancel on that row drops it first.
        if (t.rowOfId(id) >= 0) {
            m_inserting = false;
            m_grid->goToTableRow(t.rowOfId(id));
        }
        throw;
    }
    // The row posted, wherever the rows another program stored meanwhile put it.
    m_inserting = false;
    m_grid->goToTableRow(t.rowOfId(id));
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
        // The designer's refresh is an opening: a project made again shows the new client's rows.
        m_grid->table()->reopen();
        m_grid->refresh();
    }
}

} // namespace zp
