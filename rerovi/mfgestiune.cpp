/*
 * Rerovi's project register window stacks, in one column, the rows addClientRows adds, then either
 * the administrator panel or the covered block of navigator, grid, resolved mark and delete
 * button, and the action buttons below. FormActivate rereads the register, tries to store a
 * pending edit and locks the window again; BitBtn4Click unlocks it when the administrator code
 * matches. postEdits stores an edit: it refuses names that make no folder or collide with another
 * row's folder, writes every bound box into the cursor and moves the project folder along with the
 * new names. The register window's deletion hooks are answered with the client-folder functions.
 */
#include "rerovi/mfgestiune.h"
#include "core/registerwidgets.h"

#include "core/accesscodes.h"
#include "core/context.h"
#include "core/coretables.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/windowrules.h"
#include "rerovi/clients.h"
#include "thermal/mfrapid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

using zp::Dialogs;
using zp::core::ctx;
using zp::table::Cursor;
namespace reg = zp::core::reg;

namespace rerovi {

namespace {
// Navigator buttons come from the shared named-tool-button helper, with a minimum width of 30
// pixels.
QToolButton *navButton(QWidget *parent, const char *name, const char *text, const char *hint) {
    QToolButton *b = zp::core::namedToolButton(parent, name, text, hint);
    b->setMinimumWidth(30);
    return b;
}

} // namespace

Tmfgestiune::Tmfgestiune(QWidget *parent) : RegisterWindow(parent, true, false) {
    Label12 = makeFilterLabel("Label12");

    DBNavigator1 = new QWidget(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    // makeNavigator decides which buttons exist; this lambda only builds each as a child of
    // DBNavigator1, and the loop lays them out in the order returned.
    const QList<QToolButton *> navigator = makeNavigator(
        [this](const char *name, const char *text, const char *hint) { return navButton(DBNavigator1, name, text, hint); });
    auto *nh = new QHBoxLayout(DBNavigator1);
    nh->setContentsMargins(0, 0, 0, 0);
    for (QToolButton *b : navigator)
        nh->addWidget(b);

    DBGrid1 = new zp::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    // These four action buttons are enabled only while the window is unlocked (setUnlocked).
    BitBtn1 = zp::core::namedPushButton(this, "BitBtn1", "Proiecte rezolvate");
    BitBtn2 = zp::core::namedPushButton(this, "BitBtn2", "Proiecte nerezolvate");
    BitBtn3 = zp::core::namedPushButton(this, "BitBtn3", "Tiparire");
    BitBtn5 = zp::core::namedPushButton(this, "BitBtn5", "Cautare");
    // The delete button is a tool button beside the resolved mark, visible only when unlocked.
    BitBtn6 = navButton(this, "BitBtn6", "-", "Sterge");

    PopupMenu1 = makeSearchMenu("PopupMenu1");
    PopupMenu2 = makePrintMenu("PopupMenu2", "Proiectenerezolvate1", "Proiectenerezolvate2");

    // The administrator panel lies over the navigator, the grid, the resolved mark and the delete button.
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    // autoFillBackground is needed for the palette's Window colour to be painted; labels in the
    // panel take the yellow WindowText.
    Panel3->setAutoFillBackground(true);
    QPalette pal = Panel3->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    pal.setColor(QPalette::WindowText, Qt::yellow);
    Panel3->setPalette(pal);
    Label14 = new QLabel(QStringLiteral("Numai administratorul are drept de gestiune"), Panel3);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setFont(Label12->font());
    // Shown only after a wrong administrator code, hidden again by a right one.
    Label14->hide();
    MaskEdit1 = new QLineEdit(Panel3);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setEchoMode(QLineEdit::Password);
    BitBtn4 = zp::core::namedPushButton(Panel3, "BitBtn4", "OK");
    auto *pv = new QVBoxLayout(Panel3);
    // The stretches above and below keep the code row in the middle of the panel's height.
    pv->addStretch();
    auto *ph = new QHBoxLayout;
    ph->addWidget(new QLabel(QStringLiteral("Parola de administrator"), Panel3));
    ph->addWidget(MaskEdit1, 1);
    ph->addWidget(BitBtn4);
    pv->addLayout(ph);
    pv->addWidget(Label14, 0, Qt::AlignCenter);
    pv->addStretch();

    auto *form = new QGridLayout;
    addClientRows(form);

    // What the panel covers.
    auto *covered = new QWidget(this);
    covered->setObjectName(QStringLiteral("covered"));
    auto *cv = new QVBoxLayout(covered);
    cv->setContentsMargins(0, 0, 0, 0);
    auto *solved = new QHBoxLayout;
    solved->addWidget(new QLabel(QStringLiteral("Proiect rezolvat"), covered));
    solved->addWidget(DBComboBox1);
    solved->addStretch();
    solved->addWidget(BitBtn6);
    cv->addLayout(solved);
    auto *nav = new QHBoxLayout;
    nav->addWidget(DBNavigator1);
    nav->addSpacing(16);
    nav->addWidget(Label12, 1);
    cv->addLayout(nav);
    cv->addWidget(DBGrid1, 1);

    auto *actions = new QHBoxLayout;
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn5})
        actions->addWidget(b);
    actions->addStretch();

    auto *v = new QVBoxLayout(this);
    v->addLayout(form);
    // covered and Panel3 take the same stretch in the column; setUnlocked shows only one of the
    // two, so the panel appears in the place of what it covers.
    v->addWidget(covered, 1);
    v->addWidget(Panel3, 1);
    v->addLayout(actions);
    resize(680, 600);
    // Kept so setUnlocked can show or hide the whole covered block at once.
    m_covered = covered;

    zp::connectGuarded(BitBtn4, &QPushButton::clicked, this, &Tmfgestiune::BitBtn4Click);
    // Enter in the code box runs the same check as the OK button.
    zp::connectGuarded(MaskEdit1, &QLineEdit::returnPressed, this, &Tmfgestiune::BitBtn4Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfgestiune::BitBtn1Click);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfgestiune::BitBtn2Click);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfgestiune::BitBtn3Click);
    zp::connectGuarded(BitBtn5, &QPushButton::clicked, this, &Tmfgestiune::BitBtn5Click);
    zp::connectGuarded(BitBtn6, &QToolButton::clicked, this, &Tmfgestiune::BitBtn6Click);
    // Row changes in the grid run currentRowChanged inside zp::guard.
    connect(DBGrid1, &zp::DBGrid::currentChanged, this, [this] { zp::guard(this, [&] { currentRowChanged(); }); });
}

Tmfgestiune *mfgestiune() { return zp::formInstance<Tmfgestiune>(); }

QString Tmfgestiune::registerFolder() const { return zp::core::registerFolder(); }

// Leaving the edited row stores its edits first; when they are refused the grid is sent back to
// that row with m_loading raised, so the move back returns at the first check instead of posting
// again. Any other change of row reloads the boxes.
void Tmfgestiune::currentRowChanged() {
    if (m_loading)
        return;
    if (m_editedRow >= 0) {
        if (currentRow() == m_editedRow)
            return; // the row being edited keeps what was typed
        // The row left keeps its changes; a refused name keeps the designer on it.
        if (!postEdits()) {
            QScopedValueRollback<bool> quiet(m_loading, true);
            DBGrid1->goToTableRow(m_editedRow);
            return;
        }
    }
    loadControls();
}

// Locked shows the administrator panel and hides the covered block and the delete button; the
// action buttons and every bound box follow the same flag.
void Tmfgestiune::setUnlocked(bool unlocked) {
    Panel3->setVisible(!unlocked);
    m_covered->setVisible(unlocked);
    BitBtn6->setVisible(unlocked);
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn5})
        b->setEnabled(unlocked);
    for (auto [w, field] : m_bound)
        w->setEnabled(unlocked);
}

void Tmfgestiune::FormActivate() {
    // Every activation starts with the full list; only the print button clears this until the full
    // list is chosen.
    m_listAll = true;
    const QString folder = zp::core::registerFolder();
    // The designer table is opened only for that check; the handle is discarded.
    zp::table::TableFile::open(folder, QString::fromLatin1(zp::core::access::kDesignerTable)); // missing: reported
    auto table = zp::table::TableFile::open(folder, QString::fromLatin1(zp::core::kRegisterTable));
    // Changes typed before the window was left are kept as long as the register allows them.
    if (m_editedRow >= 0 && !postEdits())
        m_editedRow = -1;
    showRegister(table);
    // Locked again at every activation, data fields included.
    MaskEdit1->clear();
    setUnlocked(false);
    MaskEdit1->setFocus();
}

// The box is cleared before the check, so a wrong entry must be typed again; the entry is compared
// with the Codintrare code of the register folder.
void Tmfgestiune::BitBtn4Click() {
    const QString entry = MaskEdit1->text();
    MaskEdit1->clear();
    if (!zp::core::access::checkCode(zp::core::registerFolder(), zp::core::access::Codintrare, entry)) {
        Label14->show();
        return;
    }
    Label14->hide();
    setUnlocked(true);
}

bool Tmfgestiune::postEdits() {
    const int row = m_editedRow;
    // Nothing to store when no row is edited or the marker no longer points inside the cursor's
    // records; a stale marker is cleared on the way.
    if (row < 0 || !m_cursor || row >= m_cursor->recordCount()) {
        m_editedRow = -1;
        return true;
    }
    const QString surname = DBEdit1->text();
    const QString firstName = DBEdit2->text();
    // The names stored before this post, used to tell whether the names changed and to find the
    // old folder.
    const QString oldSurname = m_cursor->table().value(row, reg::Numele);
    const QString oldFirstName = m_cursor->table().value(row, reg::Prenumele);
    // New names may not take another client's folder; two clients of an older register
    // that already share one keep their other data editable.
    if (surname != oldSurname || firstName != oldFirstName) {
        QString refusal;
        // A name that makes no folder takes clientFolder's reason, or a fixed message when it gave
        // none; only a name that does make a folder is then checked against the other rows.
        if (clientFolder(zp::core::registerFolder(), surname, firstName, &refusal).isEmpty())
            refusal = refusal.isEmpty() ? QStringLiteral("Numele clientului nu este un nume de dosar valid") : refusal;
        else
            refusal = folderCollision(m_cursor->table(), row, surname, firstName);
        if (!refusal.isEmpty()) {
            Dialogs::warning(this, refusal);
            return false;
        }
    }
    // The cursor is moved to the edited row first, since the grid may already stand on another
    // one.
    m_cursor->moveTo(row);
    // A QLineEdit gives its text and any other bound widget is read as a combo box; only changed
    // fields are set, and post runs only when the cursor has left Browse.
    for (auto [w, field] : m_bound) {
        const QString v = qobject_cast<QLineEdit *>(w) ? static_cast<QLineEdit *>(w)->text()
                                                       : static_cast<QComboBox *>(w)->currentText();
        if (m_cursor->value(field) != v)
            m_cursor->setValue(field, v);
    }
    if (m_cursor->state() != Cursor::State::Browse)
        m_cursor->post();
    m_editedRow = -1;
    // The grid is redrawn once the row is stored and the edit marker cleared.
    DBGrid1->refresh();
    // The folder goes along with the new names unless another client still names it.
    if (rowSharingClientFolder(m_cursor->table(), m_cursor->row(), oldSurname, oldFirstName) >= 0)
        return true;
    // Nothing moves when the joined name is unchanged; a failed move is only warned about, since
    // the row is already stored and true is still returned.
    const QString error = renameClientFolder(zp::core::registerFolder(), oldSurname, oldFirstName, surname, firstName);
    if (!error.isEmpty())
        Dialogs::warning(this, error);
    return true;
}

void Tmfgestiune::BitBtn1Click() { showSolved(true); }

void Tmfgestiune::BitBtn2Click() { showSolved(false); }

void Tmfgestiune::BitBtn5Click() { popUpWithoutFilter(PopupMenu1, BitBtn5); }

// Clears the filter and marks the list as not complete; m_listAll turns true again when the full
// list is printed or the window is activated again.
void Tmfgestiune::BitBtn3Click() {
    setFilter({});
    m_listAll = false;
    zp::popupAtButton(PopupMenu2, BitBtn3);
}

void Tmfgestiune::printList(zp::core::ListChoice choice) {
    // The finished and unfinished lists leave m_listAll false; only the full list sets it back.
    if (choice == zp::core::ListChoice::All)
        m_listAll = true;
    RegisterWindow::printList(choice);
}

// The two print items map by suffix: 1 prints finished projects, 2 unfinished ones.
void Tmfgestiune::Proiectenerezolvate1Click() { printList(zp::core::ListChoice::Finished); }

void Tmfgestiune::Proiectenerezolvate2Click() { printList(zp::core::ListChoice::Unfinished); }

void Tmfgestiune::Listacompleta1Click() { printList(zp::core::ListChoice::All); }

void Tmfgestiune::BitBtn6Click() { deleteCurrentProject(); }

// Deletion is allowed only while the administrator panel is hidden, that is, after the code was
// accepted in this activation.
bool Tmfgestiune::mayDelete() const { return !Panel3->isVisible(); }

// The client folder under the register folder; an empty result carries its reason in refusal.
QString Tmfgestiune::projectFolderOf(const QString &surname, const QString &firstName, QString *refusal) {
    return clientFolder(zp::core::registerFolder(), surname, firstName, refusal);
}

// Searches with the names stored in row itself, so a row never finds itself; -1 when no other row
// shares the folder.
int Tmfgestiune::rowSharingProjectFolder(int row) const {
    const zp::table::TableFile &t = m_cursor->table();
    return rowSharingClientFolder(t, row, t.value(row, reg::Numele), t.value(row, reg::Prenumele));
}

// The quick project of `folder` is open while the quick sizing window shows it.
bool Tmfgestiune::projectIsOpen(const QString &folder) const {
    // A null or hidden quick window counts as no project open; otherwise the context's current
    // project folder is compared with folder.
    QWidget *rapid = zp::FormRegistry::find(std::type_index(typeid(Tmfrapid)));
    return rapid && rapid->isVisible() && zp::core::sameFolder(ctx().projectFolder, folder);
}

zp::core::DeletionResult Tmfgestiune::deleteProject(const QString &folder) {
    // The ProjectDeletion fields are passed on one to one as removed, leftovers and busy;
    // exceptions from deleteClientProject go through to the caller.
    const ProjectDeletion result = deleteClientProject(zp::core::registerFolder(), folder);
    return {result.folderRemoved, result.leftovers, result.busy};
}

} // namespace rerovi
