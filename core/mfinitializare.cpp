#include "core/mfinitializare.h"
#include "core/registerwidgets.h"

#include "core/context.h"
#include "core/coretables.h"
#include "core/menuwiring.h"
#include "core/mfdesign.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/table/folderlock.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using zp::Answer;
using zp::Buttons;
using zp::Dialogs;
using zp::table::Cursor;
namespace reg = zp::core::reg;

namespace zp::core {

// The register's rows for the grid, read straight from the table.
class RegisterModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setTable(table::TablePtr t) {
        beginResetModel();
        m_table = std::move(t);
        endResetModel();
    }
    void reset() {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() || !m_table ? 0 : m_table->rowCount();
    }
    int columnCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() || !m_table ? 0 : m_table->fieldCount();
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::DisplayRole || !m_table || index.row() >= m_table->rowCount())
            return {};
        return m_table->value(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole || !m_table)
            return {};
        return o == Qt::Horizontal ? QVariant(m_table->fieldName(section)) : QVariant();
    }

private:
    table::TablePtr m_table;
};

} // namespace zp::core

Tmfinitializare::Tmfinitializare(QWidget *parent) : ClientRecordForm(parent) {
    setObjectName(QStringLiteral("mfinitializare"));
    setWindowTitle(QStringLiteral("Initializare date"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *title = new QLabel(QStringLiteral("Proiecte Zantrel"), this);
    QFont f = title->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    title->setFont(f);
    LabelNumar = new QLabel(QStringLiteral("0"), this);
    LabelNumar->setObjectName(QStringLiteral("LabelNumar"));

    makeClientBoxes(this);
    DBComboBox5 = zp::core::editableListBox(this, "DBComboBox5", {QStringLiteral("Amanuntit"), QStringLiteral("Rapid")});
    DBText1 = new QLabel(this);
    DBText1->setObjectName(QStringLiteral("DBText1"));

    auto *first = zp::core::namedToolButton(this, "nbFirst", "|<", "Prima inregistrare");
    auto *prior = zp::core::namedToolButton(this, "nbPrior", "<", "Inregistrarea anterioara");
    auto *next = zp::core::namedToolButton(this, "nbNext", ">", "Inregistrarea urmatoare");
    auto *last = zp::core::namedToolButton(this, "nbLast", ">|", "Ultima inregistrare");
    SpeedButton6 = zp::core::namedToolButton(this, "SpeedButton6", "+", "O noua inregistrare");
    SpeedButton7 = zp::core::namedToolButton(this, "SpeedButton7", "?", "Cautare");
    SpeedButton1 = new QPushButton(QStringLiteral("Selectioneaza"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));

    m_model = new zp::core::RegisterModel(this);
    zebdbgrid1 = new QTableView(this);
    zebdbgrid1->setObjectName(QStringLiteral("zebdbgrid1"));
    zebdbgrid1->setModel(m_model);
    zebdbgrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    zebdbgrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    zebdbgrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zebdbgrid1->setAlternatingRowColors(true);
    zebdbgrid1->verticalHeader()->setDefaultSectionSize(20);
    zebdbgrid1->verticalHeader()->hide();

    auto *form = new QGridLayout;
    auto row = [&](int r, const char *caption, QWidget *w) {
        form->addWidget(new QLabel(QString::fromUtf8(caption), this), r, 0);
        form->addWidget(w, r, 1);
    };
    zp::core::addClientRows(form, this, {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5});
    row(5, "Tip Proiect", DBComboBox5);
    auto *deadline = new QHBoxLayout;
    for (auto [caption, box] : {std::pair{"Ziua", DBComboBox1}, {"Luna", DBComboBox2}, {"Anul", DBComboBox3}}) {
        deadline->addWidget(new QLabel(QString::fromLatin1(caption), this));
        deadline->addWidget(box);
    }
    form->addWidget(new QLabel(QStringLiteral("Data limita"), this), 6, 0);
    form->addLayout(deadline, 6, 1);
    row(7, "Proiectul este rezolvat", DBComboBox4);
    row(8, "Data", DBText1);

    auto *top = new QHBoxLayout;
    top->addWidget(title);
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("Numar clienti"), this));
    top->addWidget(LabelNumar);
    auto *buttons = new QHBoxLayout;
    for (QWidget *b : {static_cast<QWidget *>(first), static_cast<QWidget *>(prior), static_cast<QWidget *>(next),
                       static_cast<QWidget *>(last), static_cast<QWidget *>(SpeedButton6),
                       static_cast<QWidget *>(SpeedButton7)})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addLayout(form);
    v->addLayout(buttons);
    v->addWidget(zebdbgrid1, 1);
    resize(720, 560);
    // Tab goes down the boxes as they stand: "Tip Proiect" under "Persoana", then the
    // deadline's day, month and year, then "Proiectul este rezolvat".
    zp::chainTabOrder({DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBComboBox5, DBComboBox1, DBComboBox2, DBComboBox3,
                       DBComboBox4, first, prior, next, last, SpeedButton6, SpeedButton7, SpeedButton1, zebdbgrid1});

    bindClientBoxes(true); // a box edited back to the stored text still marks the row edited
    bind(DBComboBox5, reg::Tipul);

    auto nav = [this](QToolButton *b, void (Cursor::*step)()) {
        connect(b, &QToolButton::clicked, this, [this, step] {
            zp::guard(this, [&] {
                if (!m_cursor)
                    return;
                settlePendingRow();
                (m_cursor.get()->*step)();
            });
        });
    };
    nav(first, &Cursor::first);
    nav(prior, &Cursor::prior);
    nav(next, &Cursor::next);
    nav(last, &Cursor::last);
    zp::connectGuarded(SpeedButton6, &QToolButton::clicked, this, &Tmfinitializare::SpeedButton6Click);
    zp::connectGuarded(SpeedButton7, &QToolButton::clicked, this, &Tmfinitializare::SpeedButton7Click);
    zp::connectGuarded(SpeedButton1, &QPushButton::clicked, this, &Tmfinitializare::SpeedButton1Click);
    zp::connectGuarded(zebdbgrid1, &QTableView::doubleClicked, this, &Tmfinitializare::zebdbgrid1DblClick);
    connect(zebdbgrid1, &QTableView::clicked, this, [this](const QModelIndex &ix) {
        zp::guard(this, [&] {
            if (!m_cursor || !ix.isValid())
                return;
            if (ix.row() == m_cursor->row())
                return;
            // The row clicked is found again by its identity: settling may drop a row before it.
            const quint64 wanted = m_cursor->table().rowId(ix.row());
            settlePendingRow();
            const int row = m_cursor->table().rowOfId(wanted);
            if (row >= 0)
                m_cursor->moveTo(row);
            else
                syncGridRow();
        });
    });
}

Tmfinitializare::~Tmfinitializare() = default;

void Tmfinitializare::loadControls() {
    showBoundValues();
    const QString date = showsARow() ? m_cursor->value(reg::Data) : QString();
    DBText1->setText(date.isEmpty() ? m_today : date);
}

void Tmfinitializare::syncGridRow() {
    if (!m_cursor || m_cursor->row() < 0)
        return;
    zebdbgrid1->selectRow(m_cursor->row());
}

void Tmfinitializare::afterRegisterChange() {
    m_model->reset();
    LabelNumar->setText(QString::number(m_cursor ? m_cursor->recordCount() : 0));
    loadControls();
    syncGridRow();
}

Tmfinitializare *mfinitializare() { return zp::formInstance<Tmfinitializare>(); }

QString Tmfinitializare::namesRefusal(int ownRow, const QString &surname, const QString &firstName) const {
    using namespace zp::core;
    QString folder;
    try {
        folder = projectFolderFor(zp::desktop::programFolder(zp::desktop::Program::Plenora), surname, firstName);
    } catch (const CoreError &e) {
        return e.message();
    }
    // Two clients never share one project folder.
    const zp::table::TableFile &t = m_cursor->table();
    const int other = rowSharingFolder(t, ownRow, surname, firstName);
    if (other < 0)
        return {};
    return QStringLiteral("Exista deja clientul \"%1\", care foloseste dosarul de proiect \"%2\". "
                          "Scrieti un nume diferit.")
        .arg(clientDisplayName(t.value(other, reg::Numele), t.value(other, reg::Prenumele)), QFileInfo(folder).fileName());
}

void Tmfinitializare::settlePendingRow() {
    using namespace zp::core;
    if (!m_cursor || m_cursor->state() == Cursor::State::Browse)
        return;
    const zp::table::TableFile &t = m_cursor->table();
    const QString surname = m_cursor->value(reg::Numele).trimmed();
    const QString firstName = m_cursor->value(reg::Prenumele).trimmed();
    if (m_cursor->state() == Cursor::State::Insert) {
        const bool typed = !m_cursor->blankRow();
        const QString refusal = typed ? namesRefusal(-1, surname, firstName) : QString();
        if (!typed || !refusal.isEmpty()) {
            dropPendingRow(); // the new client is not entered
            if (!refusal.isEmpty())
                Dialogs::warning(this, refusal + QStringLiteral("\nClientul nou nu a fost inscris."));
            return;
        }
    } else {
        const int row = m_cursor->row();
        const QString oldSurname = t.value(row, reg::Numele);
        const QString oldFirstName = t.value(row, reg::Prenumele);
        if (surname == oldSurname.trimmed() && firstName == oldFirstName.trimmed()) {
            m_cursor->post(); // the names stay as they are stored
            return;
        }
        const QString refusal = namesRefusal(row, surname, firstName);
        if (!refusal.isEmpty()) {
            // The rename is refused; the other changes of the row are stored as typed.
            m_cursor->setValue(reg::Numele, oldSurname);
            m_cursor->setValue(reg::Prenumele, oldFirstName);
            loadControls();
            Dialogs::warning(this, refusal + QStringLiteral("\nNumele clientului au ramas cele de dinainte."));
            m_cursor->post();
            return;
        }
    }
    // The names are stored as they make the folder.
    if (m_cursor->value(reg::Numele) != surname)
        m_cursor->setValue(reg::Numele, surname);
    if (m_cursor->value(reg::Prenumele) != firstName)
        m_cursor->setValue(reg::Prenumele, firstName);
    m_cursor->post();
}

void Tmfinitializare::dropPendingRow() {
    if (!m_cursor || m_cursor->state() == Cursor::State::Browse)
        return;
    if (m_cursor->state() == Cursor::State::Insert)
        zp::core::ctx().newClientPending = 0;
    m_cursor->cancel(); // the boxes show the stored row again
    // Without a row there is nothing to choose, as after an activation on an empty register.
    SpeedButton1->setEnabled(m_cursor->recordCount() > 0);
}

void Tmfinitializare::FormClose() {
    dropPendingRow();
}

void Tmfinitializare::FormActivate() {
    m_today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // Back from another window with a row being entered or edited: the row stays as typed and
    // nothing is stored; the register is read anew once the window is closed and opened again.
    if (m_cursor && m_cursor->state() != Cursor::State::Browse)
        return;
    const QString folder = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    auto table = zp::core::openRegister(folder);
    m_cursor = std::make_unique<Cursor>(table);
    m_model->setTable(table);
    // A box takes no more than its field holds: nothing is cut without a word.
    for (auto [w, field] : m_bound) {
        QLineEdit *e = qobject_cast<QLineEdit *>(w);
        if (auto *c = qobject_cast<QComboBox *>(w))
            e = c->lineEdit();
        if (e)
            e->setMaxLength(table->fieldWidth(field));
    }
    connect(m_cursor.get(), &Cursor::afterScroll, this, [this] {
        loadControls();
        syncGridRow();
    });
    connect(m_cursor.get(), &Cursor::stateChanged, this, [this](Cursor::State s) {
        if (s == Cursor::State::Insert)
            m_inserting = true;
        // A row turns edited by the text just typed into its box: the boxes already show it,
        // and showing the stored row again would undo that first change.
        if (s != Cursor::State::Edit)
            loadControls();
    });
    connect(m_cursor.get(), &Cursor::afterPost, this, [this] {
        if (m_inserting) {
            m_newRow = m_cursor->row();
            m_inserting = false;
        }
        afterRegisterChange();
    });
    connect(m_cursor.get(), &Cursor::afterCancel, this, [this] {
        m_inserting = false;
        loadControls();
    });
    connect(m_cursor.get(), &Cursor::dataChanged, this, [this] { afterRegisterChange(); });
    m_cursor->first();
    SpeedButton1->setEnabled(m_cursor->recordCount() > 0);
    afterRegisterChange();
}

void Tmfinitializare::SpeedButton6Click() {
    if (!Dialogs::askYesNo(this, QStringLiteral("Doriti sa inscrieti un nou client in baza de date?")))
        return;
    if (!m_cursor)
        FormActivate();
    settlePendingRow();
    SpeedButton1->setEnabled(true);
    zp::core::ctx().newClientPending = 1;
    m_cursor->insert();
    DBEdit1->setFocus();
}

void Tmfinitializare::SpeedButton7Click() {
    if (!m_cursor)
        return;
    const QString current = m_cursor->value(reg::Numele);
    const QString wanted = Dialogs::inputBox(this, QStringLiteral("Cautare dupa Nume"),
                                             QStringLiteral("Introduceti numele de familie cautat"), current);
    // Whole value, case-sensitive, given as a value: no row matching leaves the current one.
    settlePendingRow();
    m_cursor->locate(m_cursor->table().fieldName(reg::Numele), wanted, Qt::CaseSensitive);
}

void Tmfinitializare::SpeedButton1Click() {
    using namespace zp::core;
    if (!m_cursor || (m_cursor->row() < 0 && m_cursor->state() == Cursor::State::Browse))
        return;
    const QString kind = DBComboBox5->currentText();
    if (kind.isEmpty()) {
        Dialogs::info(this, QStringLiteral("Selectati un tip de proiect"));
        return;
    }
    Context &c = ctx();
    const QString programFolder = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    const QString surname = m_cursor->value(reg::Numele).trimmed();
    const QString firstName = m_cursor->value(reg::Prenumele).trimmed();
    // The names must make a folder before anything is stored or changed.
    const QString folder = projectFolderFor(programFolder, surname, firstName);

    // The new client's row is dated and stored; a row the designer left is never dated here.
    const bool isNewRow = c.newClientPending &&
                          (m_cursor->state() == Cursor::State::Insert || (m_newRow >= 0 && m_cursor->row() == m_newRow));
    if (isNewRow || m_cursor->state() != Cursor::State::Browse) {
        const int own = m_cursor->state() == Cursor::State::Insert ? -1 : m_cursor->row();
        const QString refusal = namesRefusal(own, surname, firstName);
        if (!refusal.isEmpty()) {
            Dialogs::info(this, refusal);
            return;
        }
        // The names are stored as they make the folder.
        if (m_cursor->value(reg::Numele) != surname)
            m_cursor->setValue(reg::Numele, surname);
        if (m_cursor->value(reg::Prenumele) != firstName)
            m_cursor->setValue(reg::Prenumele, firstName);
    }
    if (isNewRow && m_cursor->value(reg::Data).isEmpty())
        m_cursor->setValue(reg::Data, m_today);
    if (m_cursor->state() != Cursor::State::Browse)
        m_cursor->post();
    if (isNewRow) {
        c.newClientPending = 0;
        m_newRow = -1;
    }

    int existing = 0;
    const bool sameProject = c.projectSelected && isCurrentProjectFolder(folder);
    if (hasSavedProject(folder)) {
        const Answer a = Dialogs::ask(this,
                                      QStringLiteral("Deja exista un proiect salvat pentru ") + DBEdit1->text() +
                                          QLatin1Char(' ') + DBEdit2->text(),
                                      Buttons::OkCancel, zp::MessageKind::Information);
        if (a != Answer::Ok)
            return; // the previous project stays fully in place
        existing = 1;
    }
    // Work another form holds and has not saved is asked about before another project
    // becomes current: No leaves the previous project in place, as Cancel above does.
    if (!sameProject && !mayLoseUnsavedWork(this))
        return;
    if (!existing)
        createProjectTables(folder);
    ensureStepLog(folder);

    // Only now does the chosen client become the current project.
    c.projectSelected = 1;
    c.quickProjectMode = kind == QLatin1String("Rapid") ? 1 : 0;
    c.existingProjectOpened = existing;
    if (existing) {
        c.clientSurname = surname;
        c.clientFirstName = firstName;
        c.clientAddress = m_cursor->value(reg::Adresa);
    }
    c.projectFolder = folder;
    c.clientFolder = folder;
    c.clientName = clientDisplayName(surname, firstName);
    // Another project: the forms that hold work of the previous one let go of it, and the
    // main window's next activation lists the new project's rooms, also in floor heating.
    // The same project chosen again keeps everything the forms hold.
    projectBecameCurrent(folder, sameProject);
    if (Tmfdesign *main = mfdesign())
        main->setClient(c.clientName);
    close();
}
