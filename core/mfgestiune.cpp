#include "core/mfgestiune.h"
#include "core/openers.h"
#include "core/registerwidgets.h"

#include "core/context.h"
#include "core/coretables.h"
#include "core/mfdesign.h"
#include "core/menuwiring.h"
#include "core/projectdeletion.h"
#include "core/raportlistacompleta.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/windowrules.h"
#include "platform/forms/dbcontrols.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

using zp::Answer;
using zp::Buttons;
using zp::Dialogs;
using zp::MessageKind;
using zp::table::Cursor;
namespace reg = zp::core::reg;

namespace {
QString programFolder() { return zp::desktop::programFolder(zp::desktop::Program::Plenora); }

QToolButton *toolButton(QWidget *parent, const char *name, const char *text, const char *hint = nullptr) {
    QToolButton *b = zp::core::namedToolButton(parent, name, text, hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}
} // namespace

Tmfgestiune::Tmfgestiune(QWidget *parent) : zp::Form(parent) {
    setObjectName(QStringLiteral("mfgestiune"));
    setWindowTitle(QStringLiteral("Gestiunea Proiectelor"));

    auto box = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(true);
        return e;
    };
    DBEdit1 = box("DBEdit1");
    DBEdit2 = box("DBEdit2");
    DBEdit3 = box("DBEdit3");
    DBEdit4 = box("DBEdit4");
    DBEdit5 = box("DBEdit5");
    DBEdit6 = box("DBEdit6");
    DBEdit7 = box("DBEdit7");
    DBEdit8 = box("DBEdit8");
    for (QLineEdit *e : {DBEdit6, DBEdit7, DBEdit8})
        e->setMaximumWidth(60);
    DBComboBox1 = new QComboBox(this);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->setEditable(true);
    DBComboBox1->addItems({QStringLiteral("DA"), QStringLiteral("NU")});
    Label9 = new QLabel(this);
    Label9->setObjectName(QStringLiteral("Label9"));
    QFont bold = Label9->font();
    bold.setBold(true);
    Label9->setFont(bold);

    auto *first = toolButton(this, "nbFirst", "|<", "Prima inregistrare");
    auto *prior = toolButton(this, "nbPrior", "<", "Inregistrarea anterioara");
    auto *next = toolButton(this, "nbNext", ">", "Inregistrarea urmatoare");
    auto *last = toolButton(this, "nbLast", ">|", "Ultima inregistrare");
    nbPost = toolButton(this, "nbPost", "\u2713", "Valideaza modificarea");
    nbRefresh = toolButton(this, "nbRefresh", "\u21bb", "Reactualizeaza baza de date");

    SpeedButton1 = toolButton(this, "SpeedButton1", "Proiecte rezolvate");
    SpeedButton2 = toolButton(this, "SpeedButton2", "Proiecte nerezolvate");
    SpeedButton3 = toolButton(this, "SpeedButton3", "Tiparire");
    SpeedButton4 = toolButton(this, "SpeedButton4", "Cautare");
    SpeedButton5 = toolButton(this, "SpeedButton5", "-", "Sterge");
    SpeedButton5->setMinimumWidth(32);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    auto entry = [this](QMenu *menu, const char *name, const char *text, void (Tmfgestiune::*handler)()) {
        QAction *a = menu->addAction(QString::fromLatin1(text));
        a->setObjectName(QLatin1String(name));
        zp::connectGuarded(a, &QAction::triggered, this, handler);
    };
    entry(PopupMenu1, "Proiecterezolvate1", "Proiecte rezolvate", &Tmfgestiune::Proiecterezolvate1Click);
    entry(PopupMenu1, "Proiectenerezolvate1", "Proiecte nerezolvate", &Tmfgestiune::Proiectenerezolvate1Click);
    entry(PopupMenu1, "Listacompleta1", "Lista completa", &Tmfgestiune::Listacompleta1Click);
    entry(PopupMenu2, "DupaNume1", "Dupa Nume", &Tmfgestiune::DupaNume1Click);
    entry(PopupMenu2, "DupaData1", "Dupa Data", &Tmfgestiune::DupaData1Click);
    entry(PopupMenu2, "Dupapersoanaresponsabila1", "Dupa persoana responsabila",
          &Tmfgestiune::Dupapersoanaresponsabila1Click);

    DBGrid1 = new zp::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    auto *form = new QGridLayout;
    auto row = [&](int r, const char *caption, QWidget *w) {
        form->addWidget(new QLabel(QString::fromUtf8(caption), this), r, 0);
        form->addWidget(w, r, 1);
    };
    zp::core::addClientRows(form, this, {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5});
    auto *deadline = new QHBoxLayout;
    for (auto [caption, w] : {std::pair{"Ziua", DBEdit6}, {"Luna", DBEdit7}, {"Anul", DBEdit8}}) {
        deadline->addWidget(new QLabel(QString::fromLatin1(caption), this));
        deadline->addWidget(w);
    }
    deadline->addStretch();
    form->addWidget(new QLabel(QStringLiteral("Data limita"), this), 5, 0);
    form->addLayout(deadline, 5, 1);
    row(6, "Proiect rezolvat", DBComboBox1);

    auto *nav = new QHBoxLayout;
    for (QToolButton *b : {first, prior, next, last, nbPost, nbRefresh})
        nav->addWidget(b);
    nav->addSpacing(16);
    nav->addWidget(Label9, 1);
    auto *actions = new QHBoxLayout;
    for (QToolButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        actions->addWidget(b);
    actions->addStretch();
    actions->addWidget(SpeedButton5);

    auto *v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(nav);
    v->addWidget(DBGrid1, 1);
    v->addLayout(actions);
    resize(680, 600);

    auto navTo = [this](QToolButton *b, int step) {
        connect(b, &QToolButton::clicked, this, [this, step] { zp::guard(this, [&] { navigate(step); }); });
    };
    navTo(first, -2);
    navTo(prior, -1);
    navTo(next, 1);
    navTo(last, 2);
    connect(nbPost, &QToolButton::clicked, this, [this] { zp::guard(this, [&] { postPending(); }); });
    connect(nbRefresh, &QToolButton::clicked, this, [this] { zp::guard(this, [&] { refreshFromDisk(); }); });
    connect(DBComboBox1, &QComboBox::currentTextChanged, this, [this] {
        if (!m_loading)
            m_solvedRow = currentRow();
    });
    zp::connectGuarded(SpeedButton1, &QToolButton::clicked, this, &Tmfgestiune::SpeedButton1Click);
    zp::connectGuarded(SpeedButton2, &QToolButton::clicked, this, &Tmfgestiune::SpeedButton2Click);
    zp::connectGuarded(SpeedButton3, &QToolButton::clicked, this, &Tmfgestiune::SpeedButton3Click);
    zp::connectGuarded(SpeedButton4, &QToolButton::clicked, this, &Tmfgestiune::SpeedButton4Click);
    zp::connectGuarded(SpeedButton5, &QToolButton::clicked, this, &Tmfgestiune::SpeedButton5Click);
    connect(DBGrid1, &zp::DBGrid::currentChanged, this, [this] {
        zp::guard(this, [&] {
            postPending(); // the row left keeps its "Proiect rezolvat"
            loadControls();
        });
    });
    connect(DBGrid1, &zp::DBGrid::cellEdited, this,
            [this](int row, int field) { zp::guard(this, [&] { gridCellEdited(row, field); }); });
}

Tmfgestiune::~Tmfgestiune() = default;

Tmfgestiune *mfgestiune() { return zp::formInstance<Tmfgestiune>(); }

QList<int> Tmfgestiune::listedRows() const { return DBGrid1->rows(); }

int Tmfgestiune::currentRow() const { return DBGrid1->currentRow(); }

void Tmfgestiune::FormActivate() {
    const QString folder = programFolder();
    auto table = zp::core::openRegister(folder);
    table->reload();
    const quint64 keep = m_cursor && currentRow() >= 0 ? m_cursor->table().rowId(currentRow()) : 0;
    if (!m_cursor || m_cursor->tablePtr() != table)
        m_cursor = std::make_unique<Cursor>(table);
    relist(keep);
}

void Tmfgestiune::relist(quint64 keepRowId) {
    const zp::table::TableFile &t = m_cursor->table();
    if (DBGrid1->table() != m_cursor->tablePtr()) {
        DBGrid1->setTable(m_cursor->tablePtr(), {reg::kName, reg::kPerson, reg::kYear, reg::kMonth, reg::kDay});
        DBGrid1->setEditable(true);
        // NUMELE and PRENUMELE name the folder: the grid edits only the other columns.
        DBGrid1->setReadOnlyFields({t.fieldIndex(reg::kName), t.fieldIndex(QStringLiteral("PRENUMELE"))});
    }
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

void Tmfgestiune::goToListed(int index) {
    DBGrid1->setPosition(index);
    loadControls();
}

void Tmfgestiune::gridCellEdited(int, int) {
    DBGrid1->saveTable(); // a failed write shows the rows as the file holds them
    loadControls();
}

void Tmfgestiune::loadControls() {
    m_loading = true;
    const int row = currentRow();
    auto v = [&](int field) { return row >= 0 ? m_cursor->table().value(row, field) : QString(); };
    DBEdit1->setText(v(reg::Numele));
    DBEdit2->setText(v(reg::Prenumele));
    DBEdit3->setText(v(reg::Adresa));
    DBEdit4->setText(v(reg::Telefon));
    DBEdit5->setText(v(reg::Persoana));
    DBEdit6->setText(v(reg::Ziua));
    DBEdit7->setText(v(reg::Luna));
    DBEdit8->setText(v(reg::Anul));
    DBComboBox1->setEditText(row >= 0 ? m_cursor->table().value(row, reg::kSolved) : QString());
    m_loading = false;
}

void Tmfgestiune::postPending() {
    const int row = m_solvedRow;
    m_solvedRow = -1;
    if (row < 0 || !m_cursor || row >= m_cursor->recordCount())
        return;
    m_cursor->moveTo(row);
    m_cursor->setValue(reg::kSolved, DBComboBox1->currentText());
    m_cursor->post();
    DBGrid1->refresh();
}

void Tmfgestiune::navigate(int step) {
    postPending();
    if (step == -2)
        DBGrid1->first();
    else if (step == 2)
        DBGrid1->last();
    else
        goToListed(DBGrid1->position() + step);
}

void Tmfgestiune::refreshFromDisk() {
    postPending();
    const quint64 keep = currentRow() >= 0 ? m_cursor->table().rowId(currentRow()) : 0;
    m_cursor->refresh();
    relist(keep);
}

void Tmfgestiune::setFilter(const zp::table::FieldValues &filter) {
    postPending();
    if (!m_cursor)
        FormActivate();
    m_filter = filter;
    relist();
}

void Tmfgestiune::SpeedButton1Click() {
    setFilter({{reg::kSolved, QStringLiteral("DA")}});
    Label9->setText(QStringLiteral("Proiecte rezolvate"));
}

void Tmfgestiune::SpeedButton2Click() {
    setFilter({{reg::kSolved, QStringLiteral("NU")}});
    Label9->setText(QStringLiteral("Proiecte nerezolvate"));
}

void Tmfgestiune::SpeedButton3Click() {
    setFilter({});
    zp::popupAtButton(PopupMenu1, SpeedButton3);
}

void Tmfgestiune::SpeedButton4Click() {
    setFilter({});
    zp::popupAtButton(PopupMenu2, SpeedButton4);
}

void Tmfgestiune::Proiecterezolvate1Click() {
    zp::core::Traportlistacompleta::preview(this, programFolder(), zp::core::ListChoice::Finished);
}

void Tmfgestiune::Proiectenerezolvate1Click() {
    zp::core::Traportlistacompleta::preview(this, programFolder(), zp::core::ListChoice::Unfinished);
}

void Tmfgestiune::Listacompleta1Click() {
    zp::core::Traportlistacompleta::preview(this, programFolder(), zp::core::ListChoice::All);
}

void Tmfgestiune::DupaNume1Click() {
    if (!m_cursor)
        FormActivate();
    const QString current = currentRow() >= 0 ? m_cursor->table().value(currentRow(), reg::Numele) : QString();
    const QString wanted =
        Dialogs::inputBox(this, QStringLiteral("Cautare dupa Nume"), QStringLiteral("Introduceti numele cautat"), current);
    // Whole value, case-sensitive, given as a value; no match leaves the current row.
    const QList<int> hits = m_cursor->table().rowsWhereEqual({{reg::kName, wanted}});
    const QList<int> &rows = DBGrid1->rows();
    for (int i = 0; i < rows.size(); ++i)
        if (hits.contains(rows[i])) {
            goToListed(i);
            return;
        }
}

void Tmfgestiune::Dupapersoanaresponsabila1Click() {
    if (!m_cursor)
        FormActivate();
    const QString current = currentRow() >= 0 ? m_cursor->table().value(currentRow(), reg::Persoana) : QString();
    const QString wanted =
        Dialogs::inputBox(this, QStringLiteral("Cautare dupa Persoana Responsabila"),
                          QStringLiteral("Introduceti numele persoanei responsabile"), current);
    setFilter({{reg::kPerson, wanted}});
}

void Tmfgestiune::DupaData1Click() {
    if (!m_cursor)
        FormActivate();
    const QString caption = QStringLiteral("Cautare dupa Data");
    auto firstListed = [this](int field) {
        return DBGrid1->isEmpty() ? QString() : m_cursor->table().value(DBGrid1->rows().first(), field);
    };
    const QString year = Dialogs::inputBox(this, caption, QStringLiteral("Introduceti anul"),
                                           currentRow() >= 0 ? m_cursor->table().value(currentRow(), reg::Anul)
                                                             : QString());
    setFilter({{reg::kYear, year}});
    const QString month = Dialogs::inputBox(this, caption, QStringLiteral("Introduceti luna"), firstListed(reg::Luna));
    setFilter({{reg::kYear, year}, {reg::kMonth, month}});
    const QString day = Dialogs::inputBox(this, caption, QStringLiteral("Introduceti ziua"), firstListed(reg::Ziua));
    setFilter({{reg::kYear, year}, {reg::kMonth, month}, {reg::kDay, day}});
}

void Tmfgestiune::SpeedButton5Click() {
    using namespace zp::core;
    if (!m_cursor || currentRow() < 0)
        return;
    if (Dialogs::ask(this, QStringLiteral("Chiar doriti stergerea proiectului?"), Buttons::OkCancel,
                     MessageKind::Warning) != Answer::Ok)
        return;
    postPending();
    const int row = currentRow();
    const QString program = programFolder();
    // The folder comes from the row, through the safe-folder function; names that cannot
    // form a project folder are refused here and nothing is touched.
    const QString folder = projectFolderFor(program, m_cursor->table().value(row, reg::Numele),
                                            m_cursor->table().value(row, reg::Prenumele));
    Tmfdesign *main = mfdesign();
    const bool open = ctx().projectSelected && sameFolder(ctx().projectFolder, folder) &&
                      (!main || main->Edit1->text() != kNoClient);
    if (open) {
        Dialogs::warning(this, QStringLiteral("Nu am reusit sa sterg proiectul! El este activ!"));
        return;
    }
    const DeletionResult result = deleteProjectFolder(program, folder);
    if (!result.removed) {
        // The row stays with what is left of its folder.
        Dialogs::warning(this, QStringLiteral("Nu pot sterge inregistrarea\nAu ramas in dosarul ") +
                                   QDir::toNativeSeparators(folder) + QStringLiteral(":\n") +
                                   result.leftovers.join(QLatin1Char('\n')));
        return;
    }
    const int pos = DBGrid1->position();
    m_cursor->moveTo(row);
    m_cursor->del();
    relist();
    goToListed(pos - 1);
    Dialogs::info(this, QStringLiteral("Proiectul a fost sters"));
}

// Menu wiring of the forms of this file.
void zp::core::openers::in_mfgestiune() {
    zp::core::registerOpener(QStringLiteral("mfgestiune"), [](const zp::core::OpenRequest &) { mfgestiune()->showModeless(); });
}
