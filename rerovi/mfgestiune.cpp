#include "rerovi/mfgestiune.h"
#include "core/registerwidgets.h"

#include "core/accesscodes.h"
#include "core/context.h"
#include "core/coretables.h"
#include "core/projectdeletion.h"
#include "core/raportlistacompleta.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/windowrules.h"
#include "platform/report/report.h"
#include "rerovi/clients.h"
#include "thermal/mfrapid.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

using zp::Answer;
using zp::Buttons;
using zp::Dialogs;
using zp::MessageKind;
using zp::core::ctx;
using zp::table::Cursor;
namespace reg = zp::core::reg;

namespace rerovi {

namespace {
QToolButton *navButton(QWidget *parent, const char *name, const char *text, const char *hint) {
    QToolButton *b = zp::core::namedToolButton(parent, name, text, hint);
    b->setMinimumWidth(30);
    return b;
}

// The quick project of `folder` is open while the quick sizing window shows it.
bool projectIsOpen(const QString &folder) {
    QWidget *rapid = zp::FormRegistry::find(std::type_index(typeid(Tmfrapid)));
    return rapid && rapid->isVisible() && zp::core::sameFolder(ctx().projectFolder, folder);
}
} // namespace

Tmfgestiune::Tmfgestiune(QWidget *parent) : zp::Form(parent) {
    setObjectName(QStringLiteral("mfgestiune"));
    setWindowTitle(QStringLiteral("Gestiunea Proiectelor"));

    auto box = [this](const char *name, int field) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setEnabled(false); // editable once the administrator code is given
        m_bound.append({e, field});
        connect(e, &QLineEdit::textEdited, this, [this] {
            if (!m_loading)
                m_editedRow = currentRow();
        });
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
    for (QLineEdit *e : {DBEdit6, DBEdit7, DBEdit8})
        e->setMaximumWidth(60);
    DBComboBox1 = new QComboBox(this);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->setEditable(true);
    DBComboBox1->addItems({QStringLiteral("DA"), QStringLiteral("NU")});
    m_bound.append({DBComboBox1, reg::Rezolvat});
    connect(DBComboBox1, &QComboBox::currentTextChanged, this, [this] {
        if (!m_loading)
            m_editedRow = currentRow();
    });
    Label12 = new QLabel(this);
    Label12->setObjectName(QStringLiteral("Label12"));
    QFont bold = Label12->font();
    bold.setBold(true);
    Label12->setFont(bold);

    DBNavigator1 = new QWidget(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto *first = navButton(DBNavigator1, "nbFirst", "|<", "Prima inregistrare");
    auto *prior = navButton(DBNavigator1, "nbPrior", "<", "Inregistrarea anterioara");
    auto *next = navButton(DBNavigator1, "nbNext", ">", "Inregistrarea urmatoare");
    auto *last = navButton(DBNavigator1, "nbLast", ">|", "Ultima inregistrare");
    auto *post = navButton(DBNavigator1, "nbPost", "\u2713", "Valideaza modificarea");
    auto *refresh = navButton(DBNavigator1, "nbRefresh", "\u21bb", "Reactualizeaza baza de date");
    auto *nh = new QHBoxLayout(DBNavigator1);
    nh->setContentsMargins(0, 0, 0, 0);
    for (QToolButton *b : {first, prior, next, last, post, refresh})
        nh->addWidget(b);

    DBGrid1 = new zp::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    BitBtn1 = zp::core::namedPushButton(this, "BitBtn1", "Proiecte rezolvate");
    BitBtn2 = zp::core::namedPushButton(this, "BitBtn2", "Proiecte nerezolvate");
    BitBtn3 = zp::core::namedPushButton(this, "BitBtn3", "Tiparire");
    BitBtn5 = zp::core::namedPushButton(this, "BitBtn5", "Cautare");
    BitBtn6 = navButton(this, "BitBtn6", "-", "Sterge");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    auto entry = [this](QMenu *menu, const char *name, const char *text, void (Tmfgestiune::*handler)()) {
        QAction *a = menu->addAction(QString::fromLatin1(text));
        a->setObjectName(QLatin1String(name));
        zp::connectGuarded(a, &QAction::triggered, this, handler);
    };
    entry(PopupMenu1, "DupaNume1", "Dupa Nume", &Tmfgestiune::DupaNume1Click);
    entry(PopupMenu1, "DupaData1", "Dupa Data", &Tmfgestiune::DupaData1Click);
    entry(PopupMenu1, "Dupapersoanaresponsabila1", "Dupa persoana responsabila",
          &Tmfgestiune::Dupapersoanaresponsabila1Click);
    entry(PopupMenu2, "Proiectenerezolvate1", "Proiecte rezolvate", &Tmfgestiune::Proiectenerezolvate1Click);
    entry(PopupMenu2, "Proiectenerezolvate2", "Proiecte nerezolvate", &Tmfgestiune::Proiectenerezolvate2Click);
    entry(PopupMenu2, "Listacompleta1", "Lista completa", &Tmfgestiune::Listacompleta1Click);

    // The administrator panel lies over the navigator, the grid, the resolved mark and the delete button.
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setAutoFillBackground(true);
    QPalette pal = Panel3->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    pal.setColor(QPalette::WindowText, Qt::yellow);
    Panel3->setPalette(pal);
    Label14 = new QLabel(QStringLiteral("Numai administratorul are drept de gestiune"), Panel3);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setFont(bold);
    Label14->hide();
    MaskEdit1 = new QLineEdit(Panel3);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setEchoMode(QLineEdit::Password);
    BitBtn4 = zp::core::namedPushButton(Panel3, "BitBtn4", "OK");
    auto *pv = new QVBoxLayout(Panel3);
    pv->addStretch();
    auto *ph = new QHBoxLayout;
    ph->addWidget(new QLabel(QStringLiteral("Parola de administrator"), Panel3));
    ph->addWidget(MaskEdit1, 1);
    ph->addWidget(BitBtn4);
    pv->addLayout(ph);
    pv->addWidget(Label14, 0, Qt::AlignCenter);
    pv->addStretch();

    auto *form = new QGridLayout;
    zp::core::addClientRows(form, this, {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5});
    auto *deadline = new QHBoxLayout;
    for (auto [caption, w] : {std::pair{"Ziua", DBEdit6}, {"Luna", DBEdit7}, {"Anul", DBEdit8}}) {
        deadline->addWidget(new QLabel(QString::fromLatin1(caption), this));
        deadline->addWidget(w);
    }
    deadline->addStretch();
    form->addWidget(new QLabel(QStringLiteral("Data limita"), this), 5, 0);
    form->addLayout(deadline, 5, 1);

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
    v->addWidget(covered, 1);
    v->addWidget(Panel3, 1);
    v->addLayout(actions);
    resize(680, 600);
    m_covered = covered;

    auto navTo = [this](QToolButton *b, int step) {
        connect(b, &QToolButton::clicked, this, [this, step] { zp::guard(this, [&] { navigate(step); }); });
    };
    navTo(first, -2);
    navTo(prior, -1);
    navTo(next, 1);
    navTo(last, 2);
    connect(post, &QToolButton::clicked, this, [this] { zp::guard(this, [&] { postEdits(); }); });
    connect(refresh, &QToolButton::clicked, this, [this] {
        zp::guard(this, [&] {
            if (!postEdits())
                return;
            const quint64 keep = currentRow() >= 0 ? m_cursor->table().rowId(currentRow()) : 0;
            m_cursor->refresh();
            relist(keep);
        });
    });
    zp::connectGuarded(BitBtn4, &QPushButton::clicked, this, &Tmfgestiune::BitBtn4Click);
    zp::connectGuarded(MaskEdit1, &QLineEdit::returnPressed, this, &Tmfgestiune::BitBtn4Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfgestiune::BitBtn1Click);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfgestiune::BitBtn2Click);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfgestiune::BitBtn3Click);
    zp::connectGuarded(BitBtn5, &QPushButton::clicked, this, &Tmfgestiune::BitBtn5Click);
    zp::connectGuarded(BitBtn6, &QToolButton::clicked, this, &Tmfgestiune::BitBtn6Click);
    connect(DBGrid1, &zp::DBGrid::currentChanged, this, [this] {
        zp::guard(this, [&] {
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
        });
    });
}

Tmfgestiune::~Tmfgestiune() = default;

Tmfgestiune *mfgestiune() { return zp::formInstance<Tmfgestiune>(); }

QList<int> Tmfgestiune::listedRows() const { return DBGrid1->rows(); }

int Tmfgestiune::currentRow() const { return DBGrid1->currentRow(); }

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
    m_listAll = true;
    const QString folder = zp::core::registerFolder();
    zp::table::TableFile::open(folder, QString::fromLatin1(zp::core::access::kDesignerTable)); // missing: reported
    auto table = zp::table::TableFile::open(folder, QString::fromLatin1(zp::core::kRegisterTable));
    // Changes typed before the window was left are kept as long as the register allows them.
    if (m_editedRow >= 0 && !postEdits())
        m_editedRow = -1;
    table->reload();
    const quint64 keep = m_cursor && currentRow() >= 0 ? m_cursor->table().rowId(currentRow()) : 0;
    if (!m_cursor || m_cursor->tablePtr() != table)
        m_cursor = std::make_unique<Cursor>(table);
    relist(keep);
    // Locked again at every activation, data fields included.
    MaskEdit1->clear();
    setUnlocked(false);
    MaskEdit1->setFocus();
}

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

void Tmfgestiune::relist(quint64 keepRowId) {
    const zp::table::TableFile &t = m_cursor->table();
    if (DBGrid1->table() != m_cursor->tablePtr())
        DBGrid1->setTable(m_cursor->tablePtr(), {reg::kName, reg::kPerson, reg::kYear, reg::kMonth, reg::kDay});
    if (m_filter.isEmpty()) {
        DBGrid1->setFilter({});
    } else {
        const QList<int> kept = t.rowsWhereEqual(m_filter);
        const QSet<int> keep(kept.cbegin(), kept.cend());
        DBGrid1->setFilter([keep](const zp::table::TableFile &, int row) { return keep.contains(row); });
    }
    if (!keepRowId || !DBGrid1->goToTableRow(t.rowOfId(keepRowId)))
        DBGrid1->first();
    loadControls();
}

void Tmfgestiune::loadControls() {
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

bool Tmfgestiune::postEdits() {
    const int row = m_editedRow;
    if (row < 0 || !m_cursor || row >= m_cursor->recordCount()) {
        m_editedRow = -1;
        return true;
    }
    const QString surname = DBEdit1->text();
    const QString firstName = DBEdit2->text();
    const QString refusal = folderCollision(m_cursor->table(), row, surname, firstName);
    if (!refusal.isEmpty()) {
        Dialogs::warning(this, refusal);
        return false;
    }
    const QString oldSurname = m_cursor->table().value(row, reg::Numele);
    const QString oldFirstName = m_cursor->table().value(row, reg::Prenumele);
    m_cursor->moveTo(row);
    for (auto [w, field] : m_bound) {
        const QString v = qobject_cast<QLineEdit *>(w) ? static_cast<QLineEdit *>(w)->text()
                                                       : static_cast<QComboBox *>(w)->currentText();
        if (m_cursor->value(field) != v)
            m_cursor->setValue(field, v);
    }
    if (m_cursor->state() != Cursor::State::Browse)
        m_cursor->post();
    m_editedRow = -1;
    DBGrid1->refresh();
    const QString error = renameClientFolder(zp::core::registerFolder(), oldSurname, oldFirstName, surname, firstName);
    if (!error.isEmpty())
        Dialogs::warning(this, error);
    return true;
}

void Tmfgestiune::navigate(int step) {
    if (!postEdits())
        return;
    if (step == -2)
        DBGrid1->first();
    else if (step == 2)
        DBGrid1->last();
    else
        DBGrid1->setPosition(DBGrid1->position() + step);
    loadControls();
}

void Tmfgestiune::setFilter(const zp::table::FieldValues &filter) {
    if (!postEdits())
        return;
    m_filter = filter;
    relist();
}

void Tmfgestiune::BitBtn1Click() {
    setFilter({{reg::kSolved, QStringLiteral("DA")}});
    Label12->setText(QStringLiteral("Proiecte rezolvate"));
}

void Tmfgestiune::BitBtn2Click() {
    setFilter({{reg::kSolved, QStringLiteral("NU")}});
    Label12->setText(QStringLiteral("Proiecte nerezolvate"));
}

void Tmfgestiune::BitBtn5Click() {
    setFilter({});
    zp::popupAtButton(PopupMenu1, BitBtn5);
}

void Tmfgestiune::BitBtn3Click() {
    setFilter({});
    m_listAll = false;
    zp::popupAtButton(PopupMenu2, BitBtn3);
}

void Tmfgestiune::Proiectenerezolvate1Click() {
    zp::core::Traportlistacompleta::preview(this, zp::core::registerFolder(), zp::core::ListChoice::Finished);
}

void Tmfgestiune::Proiectenerezolvate2Click() {
    zp::core::Traportlistacompleta::preview(this, zp::core::registerFolder(), zp::core::ListChoice::Unfinished);
}

void Tmfgestiune::Listacompleta1Click() {
    m_listAll = true;
    zp::core::Traportlistacompleta::preview(this, zp::core::registerFolder(), zp::core::ListChoice::All);
}

void Tmfgestiune::DupaNume1Click() {
    const QString current = currentRow() >= 0 ? m_cursor->table().value(currentRow(), reg::Numele) : QString();
    const QString wanted =
        Dialogs::inputBox(this, QStringLiteral("Cautare dupa Nume"), QStringLiteral("Introduceti numele cautat"), current);
    // Whole value, case-sensitive; no match leaves the current row.
    const QList<int> hits = m_cursor->table().rowsWhereEqual({{reg::kName, wanted}});
    const QList<int> &rows = DBGrid1->rows();
    for (int i = 0; i < rows.size(); ++i)
        if (hits.contains(rows[i])) {
            DBGrid1->setPosition(i);
            loadControls();
            return;
        }
}

void Tmfgestiune::Dupapersoanaresponsabila1Click() {
    const QString current = currentRow() >= 0 ? m_cursor->table().value(currentRow(), reg::Persoana) : QString();
    const QString wanted = Dialogs::inputBox(this, QStringLiteral("Cautare dupa Persoana Responsabila"),
                                             QStringLiteral("Introduceti numele persoanei responsabile"), current);
    setFilter({{reg::kPerson, wanted}});
}

void Tmfgestiune::DupaData1Click() {
    const QString caption = QStringLiteral("Cautare dupa Data");
    auto current = [this](int field) {
        return currentRow() >= 0 ? m_cursor->table().value(currentRow(), field) : QString();
    };
    const QString year = Dialogs::inputBox(this, caption, QStringLiteral("Introduceti anul"), current(reg::Anul));
    const QString month = Dialogs::inputBox(this, caption, QStringLiteral("Introduceti luna"), current(reg::Luna));
    const QString day = Dialogs::inputBox(this, caption, QStringLiteral("Introduceti ziua"), current(reg::Ziua));
    setFilter({{reg::kYear, year}, {reg::kMonth, month}, {reg::kDay, day}});
}

void Tmfgestiune::BitBtn6Click() {
    if (!m_cursor || currentRow() < 0 || Panel3->isVisible())
        return;
    if (Dialogs::ask(this, QStringLiteral("Chiar doriti stergerea proiectului?"), Buttons::OkCancel,
                     MessageKind::Warning) != Answer::Ok)
        return;
    if (!postEdits())
        return;
    const int row = currentRow();
    const QString registerFolder = zp::core::registerFolder();
    QString error;
    const QString folder = clientFolder(registerFolder, m_cursor->table().value(row, reg::Numele),
                                        m_cursor->table().value(row, reg::Prenumele), &error);
    if (folder.isEmpty()) {
        Dialogs::warning(this, error);
        return;
    }
    if (projectIsOpen(folder)) {
        Dialogs::warning(this, QStringLiteral("Nu am reusit sa sterg proiectul! El este activ!"));
        return;
    }
    const ProjectDeletion result = deleteClientProject(registerFolder, folder);
    if (!result.folderRemoved) {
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
    DBGrid1->setPosition(position - 1);
    loadControls();
    Dialogs::info(this, QStringLiteral("Proiectul a fost sters"));
}

} // namespace rerovi
