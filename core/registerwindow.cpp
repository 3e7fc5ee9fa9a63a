/*
 * Runs the register window. A grid, DBGrid1, lists register rows through a Cursor, and the boxes
 * in m_bound show the fields of the grid's current row. While the boxes are being filled,
 * m_loading is set, so the change signals this causes do not mark the row as edited; user edits
 * record m_editedRow for commitPending. The navigator, filtering, refresh and deletion each call
 * commitPending first and stop when it refuses. Searches call ensureOpen, which opens the register
 * through FormActivate when there is no cursor yet.
 */
#include "core/registerwindow.h"
#include "core/registerwidgets.h"

#include "core/coretables.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/windowrules.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

using zp::Answer;
using zp::Buttons;
using zp::Dialogs;
using zp::MessageKind;
using zp::table::Cursor;

namespace zp::core {

RegisterWindow::RegisterWindow(QWidget *parent, bool boxesEditable, bool stepwiseDateSearch)
    : zp::Form(parent), m_stepwiseDateSearch(stepwiseDateSearch)
{
    setObjectName(QStringLiteral("mfgestiune"));
    setWindowTitle(QStringLiteral("Gestiunea Proiectelor"));

    // Every box is bound to its register field through m_bound, which loadControls walks. Only
    // textEdited, which setText never emits, records the current row as the one to save.
    auto box = [this, boxesEditable](const char *name, int field) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        if (boxesEditable) {
            e->setEnabled(false); // editable once the window is unlocked
            connect(e, &QLineEdit::textEdited, this, [this] {
                if (!m_loading)
                    m_editedRow = currentRow();
            });
        } else {
            e->setReadOnly(true);
        }
        m_bound.append({e, field});
        return e;
    };
    DBEdit1 = box("DBEdit1", reg::Numele);
    DBEdit2 = box("DBEdit2", reg::Prenumele);
    DBEdit3 = box("DBEdit3", reg::Adresa);
    DBEdit4 = box("DBEdit4", reg::Telefon);
    DBEdit5 = box("DBEdit5", reg::Persoana);
    DBEdit6 = box("DBEdit6", reg::Ziua);
    DBEdit7 = box("DBEdit7", reg::Luna);
    DBEdit8 = box("DBEdit8", reg::Anul);
    // The three deadline boxes hold short numbers, so they are kept narrow.
    for (QLineEdit *e : {DBEdit6, DBEdit7, DBEdit8})
        e->setMaximumWidth(60);
    DBComboBox1 = new QComboBox(this);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->setEditable(true);
    DBComboBox1->addItems({QStringLiteral("DA"), QStringLiteral("NU")});
    m_bound.append({DBComboBox1, reg::Rezolvat});
    // currentTextChanged also fires when loadControls sets the edit text, so the m_loading check
    // keeps a load from marking the row edited.
    connect(DBComboBox1, &QComboBox::currentTextChanged, this, [this] {
        if (!m_loading)
            m_editedRow = currentRow();
    });
}

RegisterWindow::~RegisterWindow() = default;

QLabel *RegisterWindow::makeFilterLabel(const char *name)
{
    m_filterLabel = new QLabel(this);
    m_filterLabel->setObjectName(QLatin1String(name));
    QFont bold = m_filterLabel->font();
    bold.setBold(true);
    m_filterLabel->setFont(bold);
    return m_filterLabel;
}

// The caller supplies the maker, so each window builds the buttons its own way. The six buttons
// are returned in the order first, prior, next, last, post, refresh.
QList<QToolButton *> RegisterWindow::makeNavigator(
    const std::function<QToolButton *(const char *, const char *, const char *)> &make)
{
    QToolButton *first = make("nbFirst", "|<", "Prima inregistrare");
    QToolButton *prior = make("nbPrior", "<", "Inregistrarea anterioara");
    QToolButton *next = make("nbNext", ">", "Inregistrarea urmatoare");
    QToolButton *last = make("nbLast", ">|", "Ultima inregistrare");
    QToolButton *post = make("nbPost", "\u2713", "Valideaza modificarea");
    QToolButton *refresh = make("nbRefresh", "\u21bb", "Reactualizeaza baza de date");
    // Steps -2 and 2 stand for first and last, and ±1 moves one listed row; navigate decodes them.
    // Each click runs inside zp::guard.
    auto navTo = [this](QToolButton *b, int step) {
        connect(b, &QToolButton::clicked, this, [this, step] { zp::guard(this, [&] { navigate(step); }); });
    };
    navTo(first, -2);
    navTo(prior, -1);
    navTo(next, 1);
    navTo(last, 2);
    connect(post, &QToolButton::clicked, this, [this] { zp::guard(this, [&] { commitPending(); }); });
    connect(refresh, &QToolButton::clicked, this, [this] {
        zp::guard(this, [&] {
            if (!commitPending())
                return;
            // A row id is kept rather than a row index, because a refresh may move the row. An id
            // of 0 means no row, and relist then goes to the first listed row.
            const quint64 keep = currentRow() >= 0 ? m_cursor->table().rowId(currentRow()) : 0;
            try {
                m_cursor->refresh();
            } catch (...) {
                relist(keep); // said once the list shows the rows the table has
                throw;
            }
            relist(keep);
        });
    });
    return {first, prior, next, last, post, refresh};
}

QMenu *RegisterWindow::makeSearchMenu(const char *name)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QLatin1String(name));
    auto entry = [this, menu](const char *entryName, const char *text, void (RegisterWindow::*handler)()) {
        QAction *a = menu->addAction(QString::fromLatin1(text));
        a->setObjectName(QLatin1String(entryName));
        zp::connectGuarded(a, &QAction::triggered, this, handler);
    };
    // Searching by name moves to a row, while searching by date or by person filters the list.
    entry("DupaNume1", "Dupa Nume", &RegisterWindow::DupaNume1Click);
    entry("DupaData1", "Dupa Data", &RegisterWindow::DupaData1Click);
    entry("Dupapersoanaresponsabila1", "Dupa persoana responsabila", &RegisterWindow::Dupapersoanaresponsabila1Click);
    return menu;
}

// The caller names the finished and unfinished entries, while the complete list's name is fixed.
// Each entry shows the report with its own choice.
QMenu *RegisterWindow::makePrintMenu(const char *name, const char *finishedEntry, const char *unfinishedEntry)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QLatin1String(name));
    auto entry = [this, menu](const char *entryName, const char *text, ListChoice choice) {
        QAction *a = menu->addAction(QString::fromLatin1(text));
        a->setObjectName(QLatin1String(entryName));
        connect(a, &QAction::triggered, this, [this, choice] { zp::guard(this, [&] { printList(choice); }); });
    };
    entry(finishedEntry, "Proiecte rezolvate", ListChoice::Finished);
    entry(unfinishedEntry, "Proiecte nerezolvate", ListChoice::Unfinished);
    entry("Listacompleta1", "Lista completa", ListChoice::All);
    return menu;
}

void RegisterWindow::addClientRows(QGridLayout *form)
{
    zp::core::addClientRows(form, this, {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5});
    auto *deadline = new QHBoxLayout;
    // Row 5 holds the deadline: day, month and year, each caption beside its box. The stretch at
    // the end keeps the boxes to the left.
    for (auto [caption, w] : {std::pair{"Ziua", DBEdit6}, {"Luna", DBEdit7}, {"Anul", DBEdit8}}) {
        deadline->addWidget(new QLabel(QString::fromLatin1(caption), this));
        deadline->addWidget(w);
    }
    deadline->addStretch();
    form->addWidget(new QLabel(QStringLiteral("Data limita"), this), 5, 0);
    form->addLayout(deadline, 5, 1);
}

QList<int> RegisterWindow::listedRows() const { return DBGrid1->rows(); }

int RegisterWindow::currentRow() const { return DBGrid1->currentRow(); }

void RegisterWindow::ensureOpen()
{
    if (!m_cursor)
        FormActivate();
}

void RegisterWindow::showRegister(const zp::table::TablePtr &table)
{
    // The register as its opening read it: what other programs stored since, and the
    // rows this window or another kept over a refused save, for the next save to store.
    const quint64 keep = m_cursor && currentRow() >= 0 ? m_cursor->table().rowId(currentRow()) : 0;
    // The cursor is kept when the table is the same one, so only a different table gets a new
    // cursor.
    if (!m_cursor || m_cursor->tablePtr() != table)
        m_cursor = std::make_unique<Cursor>(table);
    relist(keep);
}

void RegisterWindow::relist(quint64 keepRowId)
{
    const zp::table::TableFile &t = m_cursor->table();
    // Columns and read-only fields are set only when the grid shows another table, so relisting
    // the same table keeps them.
    if (DBGrid1->table() != m_cursor->tablePtr()) {
        DBGrid1->setTable(m_cursor->tablePtr(), {reg::kName, reg::kPerson, reg::kYear, reg::kMonth, reg::kDay});
        if (m_gridEditable) {
            DBGrid1->setEditable(true);
            // NUMELE and PRENUMELE name the folder: the grid edits only the other columns.
            DBGrid1->setReadOnlyFields({t.fieldIndex(reg::kName), t.fieldIndex(QStringLiteral("PRENUMELE"))});
        }
    }
    if (m_filter.isEmpty()) {
        DBGrid1->setFilter({});
    } else {
        // The matching rows are computed once, here. A row changed afterwards is judged again only
        // at the next relist.
        const QList<int> kept = t.rowsWhereEqual(m_filter);
        const QSet<int> keep(kept.cbegin(), kept.cend());
        DBGrid1->setFilter([keep](const zp::table::TableFile &, int row) { return keep.contains(row); });
    }
    // When no id is kept, or goToTableRow cannot reach its row, the grid goes to its first listed
    // row.
    if (!keepRowId || !DBGrid1->goToTableRow(t.rowOfId(keepRowId)))
        DBGrid1->first();
    loadControls();
}

void RegisterWindow::loadControls()
{
    // m_loading spans the whole load so the combo box's change signal ignores it. With no current
    // row, every box is cleared.
    m_loading = true;
    const int row = currentRow();
    for (auto [w, field] : m_bound) {
        const QString v = row >= 0 ? m_cursor->table().value(row, field) : QString();
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(v);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            c->setEditText(v);
    }
    m_loading = false;
}

void RegisterWindow::goToListed(int index)
{
    // index counts listed rows in grid order, not table rows.
    DBGrid1->setPosition(index);
    loadControls();
}

void RegisterWindow::navigate(int step)
{
    // A refused save keeps the window on the row being edited.
    if (!commitPending())
        return;
    if (step == -2)
        DBGrid1->first();
    else if (step == 2)
        DBGrid1->last();
    else
        DBGrid1->setPosition(DBGrid1->position() + step);
    loadControls();
}

void RegisterWindow::setFilter(const zp::table::FieldValues &filter)
{
    // A refused save leaves the filter as it was.
    if (!commitPending())
        return;
    ensureOpen();
    // The filter is kept, so later relists from refresh or showRegister apply it again.
    m_filter = filter;
    relist();
}

void RegisterWindow::showSolved(bool solved)
{
    setFilter({{reg::kSolved, solved ? QStringLiteral("DA") : QStringLiteral("NU")}});
    m_filterLabel->setText(solved ? QStringLiteral("Proiecte rezolvate") : QStringLiteral("Proiecte nerezolvate"));
}

void RegisterWindow::popUpWithoutFilter(QMenu *menu, QWidget *button)
{
    // The filter is cleared first, so the list behind the menu shows the whole register.
    setFilter({});
    zp::popupAtButton(menu, button);
}

void RegisterWindow::printList(ListChoice choice)
{
    // The report reads the register table itself, not the grid, so the window's filter does not
    // limit it.
    Traportlistacompleta::preview(this, registerFolder(), choice);
}

void RegisterWindow::DupaNume1Click()
{
    ensureOpen();
    const QString current = currentRow() >= 0 ? m_cursor->table().value(currentRow(), reg::Numele) : QString();
    const QString wanted =
        Dialogs::inputBox(this, QStringLiteral("Cautare dupa Nume"), QStringLiteral("Introduceti numele cautat"), current);
    // Whole value, case-sensitive, given as a value; no match leaves the current row.
    const QList<int> hits = m_cursor->table().rowsWhereEqual({{reg::kName, wanted}});
    // The first hit in grid order wins, and hits hidden by the filter are passed over. Example:
    // hits at table rows 7 and 3, with listed order 3, 5, 7, go to listed index 0, which is table
    // row 3.
    const QList<int> &rows = DBGrid1->rows();
    for (int i = 0; i < rows.size(); ++i)
        if (hits.contains(rows[i])) {
            goToListed(i);
            return;
        }
}

void RegisterWindow::Dupapersoanaresponsabila1Click()
{
    ensureOpen();
    // The current row's person is proposed, and the whole typed value becomes the filter, so only
    // rows with that exact person stay listed.
    const QString current = currentRow() >= 0 ? m_cursor->table().value(currentRow(), reg::Persoana) : QString();
    const QString wanted = Dialogs::inputBox(this, QStringLiteral("Cautare dupa Persoana Responsabila"),
                                             QStringLiteral("Introduceti numele persoanei responsabile"), current);
    setFilter({{reg::kPerson, wanted}});
}

void RegisterWindow::DupaData1Click()
{
    ensureOpen();
    const QString caption = QStringLiteral("Cautare dupa Data");
    auto current = [this](int field) {
        return currentRow() >= 0 ? m_cursor->table().value(currentRow(), field) : QString();
    };
    const QString year = Dialogs::inputBox(this, caption, QStringLiteral("Introduceti anul"), current(reg::Anul));
    // Without stepwise search, all three values are proposed from the current row and applied
    // together.
    if (!m_stepwiseDateSearch) {
        const QString month = Dialogs::inputBox(this, caption, QStringLiteral("Introduceti luna"), current(reg::Luna));
        const QString day = Dialogs::inputBox(this, caption, QStringLiteral("Introduceti ziua"), current(reg::Ziua));
        setFilter({{reg::kYear, year}, {reg::kMonth, month}, {reg::kDay, day}});
        return;
    }
    auto firstListed = [this](int field) {
        return DBGrid1->isEmpty() ? QString() : m_cursor->table().value(DBGrid1->rows().first(), field);
    };
    // In stepwise search each value is filtered at once, so the next prompt proposes the first
    // listed row's value. Example: if 2021 is typed and the first row of 2021 has month 4, the
    // month prompt proposes 4.
    setFilter({{reg::kYear, year}});
    const QString month = Dialogs::inputBox(this, caption, QStringLiteral("Introduceti luna"), firstListed(reg::Luna));
    setFilter({{reg::kYear, year}, {reg::kMonth, month}});
    const QString day = Dialogs::inputBox(this, caption, QStringLiteral("Introduceti ziua"), firstListed(reg::Ziua));
    setFilter({{reg::kYear, year}, {reg::kMonth, month}, {reg::kDay, day}});
}

void RegisterWindow::deleteCurrentProject()
{
    // Nothing happens without an open register, a current row, or leave from mayDelete.
    if (!m_cursor || currentRow() < 0 || !mayDelete())
        return;
    if (Dialogs::ask(this, QStringLiteral("Chiar doriti stergerea proiectului?"), Buttons::OkCancel,
                     MessageKind::Warning) != Answer::Ok)
        return;
    // The row is saved first, so the names read below are the stored ones. A refused save deletes
    // nothing.
    if (!commitPending())
        return;
    const int row = currentRow();
    // The folder comes from the row, through the safe-folder function; names that cannot
    // form a project folder are refused here and nothing is touched.
    QString refusal;
    const QString folder = projectFolderOf(m_cursor->table().value(row, reg::Numele),
                                           m_cursor->table().value(row, reg::Prenumele), &refusal);
    if (folder.isEmpty()) {
        Dialogs::warning(this, refusal);
        return;
    }
    // When another row maps to the same folder, the folder must stay.
    const int sharer = rowSharingProjectFolder(row);
    if (sharer >= 0) {
        // The folder is another client's project too: it stays, and only the row goes.
        const QString other = (m_cursor->table().value(sharer, reg::Numele) + QLatin1Char(' ') +
                               m_cursor->table().value(sharer, reg::Prenumele)).trimmed();
        // The position before deletion is kept so that, after relist, the window goes to the row
        // listed just before the deleted one. Example: position 4 leads to listed index 3.
        const int position = DBGrid1->position();
        m_cursor->moveTo(row);
        m_cursor->del();
        relist();
        goToListed(position - 1);
        Dialogs::info(this, QStringLiteral("Dosarul ") + QDir::toNativeSeparators(folder) +
                                QStringLiteral(" este si proiectul clientului ") + other +
                                QStringLiteral(".\nDosarul a ramas; a fost stearsa doar inregistrarea."));
        return;
    }
    // A project that is open in this program is refused before anything is removed.
    if (projectIsOpen(folder)) {
        Dialogs::warning(this, QStringLiteral("Nu am reusit sa sterg proiectul! El este activ!"));
        return;
    }
    // The row goes only after its folder is gone, so the register keeps the row while any part of
    // its folder remains.
    const DeletionResult result = deleteProject(folder);
    if (result.busy) { // another program works in the project: nothing was removed
        Dialogs::warning(this, QStringLiteral("Nu am reusit sa sterg proiectul! El este activ!"));
        return;
    }
    if (!result.removed) {
        // The row stays with what is left of its folder.
        Dialogs::warning(this, QStringLiteral("Nu pot sterge inregistrarea\nAu ramas in dosarul ") +
                                   QDir::toNativeSeparators(folder) + QStringLiteral(":\n") +
                                   result.leftovers.join(QLatin1Char('\n')));
        return;
    }
    const int position = DBGrid1->position();
    m_cursor->moveTo(row);
    m_cursor->del();
    relist();
    goToListed(position - 1);
    Dialogs::info(this, QStringLiteral("Proiectul a fost sters"));
}

} // namespace zp::core
