/*
 * Shows the client register from the program folder as a grid that edits every column but the
 * names, with boxes for the current row. The grid's navigator, filter, print, search and delete
 * buttons sit around it. A cell edit writes the whole table at once and then refreshes the boxes.
 * The "Proiect rezolvat" box is stored only when the row changes or the base class commits,
 * through commitPending. The overrides give RegisterWindow this program's folder, the name
 * clashes, whether a project is open, and how a project folder is deleted.
 */
#include "core/mfgestiune.h"
#include "core/openers.h"
#include "core/registerwidgets.h"

#include "core/context.h"
#include "core/coretables.h"
#include "core/mfdesign.h"
#include "core/menuwiring.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/guard.h"
#include "platform/table/tablefile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zp::core;

namespace {
QString programFolder() { return zp::desktop::programFolder(zp::desktop::Program::Plenora); }

// Same as namedToolButton, but the button shows only its caption, with no icon.
QToolButton *toolButton(QWidget *parent, const char *name, const char *text, const char *hint = nullptr) {
    QToolButton *b = zp::core::namedToolButton(parent, name, text, hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}
} // namespace

Tmfgestiune::Tmfgestiune(QWidget *parent) : RegisterWindow(parent, false, true) {
    m_gridEditable = true;
    Label9 = makeFilterLabel("Label9");

    // Positions 4 and 5 of the navigator list are taken as the post and refresh buttons, so those
    // two depend on the order makeNavigator builds them in.
    const QList<QToolButton *> navigator =
        makeNavigator([this](const char *name, const char *text, const char *hint) { return toolButton(this, name, text, hint); });
    nbPost = navigator[4];
    nbRefresh = navigator[5];

    SpeedButton1 = toolButton(this, "SpeedButton1", "Proiecte rezolvate");
    SpeedButton2 = toolButton(this, "SpeedButton2", "Proiecte nerezolvate");
    SpeedButton3 = toolButton(this, "SpeedButton3", "Tiparire");
    SpeedButton4 = toolButton(this, "SpeedButton4", "Cautare");
    SpeedButton5 = toolButton(this, "SpeedButton5", "-", "Sterge");
    // The caption is a single "-", so a minimum width keeps the delete button easy to click.
    SpeedButton5->setMinimumWidth(32);

    PopupMenu1 = makePrintMenu("PopupMenu1", "Proiecterezolvate1", "Proiectenerezolvate1");
    PopupMenu2 = makeSearchMenu("PopupMenu2");

    DBGrid1 = new zp::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    auto *form = new QGridLayout;
    addClientRows(form);
    // Row 6 is the row after the client rows that addClientRows lays out.
    form->addWidget(new QLabel(QStringLiteral("Proiect rezolvat"), this), 6, 0);
    form->addWidget(DBComboBox1, 6, 1);

    auto *nav = new QHBoxLayout;
    for (QToolButton *b : navigator)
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

    zp::connectGuarded(SpeedButton1, &QToolButton::clicked, this, &Tmfgestiune::SpeedButton1Click);
    zp::connectGuarded(SpeedButton2, &QToolButton::clicked, this, &Tmfgestiune::SpeedButton2Click);
    zp::connectGuarded(SpeedButton3, &QToolButton::clicked, this, &Tmfgestiune::SpeedButton3Click);
    zp::connectGuarded(SpeedButton4, &QToolButton::clicked, this, &Tmfgestiune::SpeedButton4Click);
    zp::connectGuarded(SpeedButton5, &QToolButton::clicked, this, &Tmfgestiune::SpeedButton5Click);
    // Each handler runs inside zp::guard, so a refused mark or a failed save thrown by
    // commitPending is handled there and does not escape the signal.
    connect(DBGrid1, &zp::DBGrid::currentChanged, this, [this] { zp::guard(this, [&] { currentRowChanged(); }); });
    connect(DBGrid1, &zp::DBGrid::cellEdited, this, [this] {
        zp::guard(this, [&] {
            // The boxes are reloaded after the save so they match the row as it is now stored.
            DBGrid1->saveTable(); // a failed write shows the rows as the file holds them
            loadControls();
        });
    });
}

Tmfgestiune *mfgestiune() { return zp::formInstance<Tmfgestiune>(); }

QString Tmfgestiune::registerFolder() const { return programFolder(); }

void Tmfgestiune::FormActivate() { showRegister(openRegister(programFolder())); }

void Tmfgestiune::currentRowChanged() {
    commitPending(); // the row left keeps its "Proiect rezolvat"
    loadControls();
}

bool Tmfgestiune::commitPending() {
    // m_editedRow is cleared before anything else, so a mark is never stored twice. If the row has
    // since gone (for example m_editedRow 5 when recordCount is 5), nothing is stored and the call
    // still reports success.
    const int row = m_editedRow;
    m_editedRow = -1;
    if (row < 0 || !m_cursor || row >= m_cursor->recordCount())
        return true;
    // A mark the table cannot hold is refused, naming its box, before the row changes.
    // The mark goes into the row in memory and is stored with every cell the grid kept
    // over an earlier refusal: refused as busy (or for a full disk), all of them stay for
    // the next save, and "Valideaza modificarea" again stores the mark.
    zp::table::TableFile &t = m_cursor->table();
    const QString solved = DBComboBox1->currentText();
    // The row's identity is taken before the write, because the failure path must find the same
    // row again by its id.
    const quint64 id = t.rowId(row);
    try {
        if (const QString bad = zp::table::unstorableCharacter(solved); !bad.isEmpty())
            throw zp::table::UnstorableText(t.name(), reg::kSolved, solved, bad);
        t.setValue(row, reg::kSolved, solved);
        DBGrid1->saveTable();
    } catch (...) {
        // The pending mark is put back on the row's current position, or on -1 if the row is gone,
        // so the next commit tries again. The exception then passes on to the guard.
        m_editedRow = t.rowOfId(id);
        throw;
    }
    return true;
}

void Tmfgestiune::SpeedButton1Click() { showSolved(true); }

void Tmfgestiune::SpeedButton2Click() { showSolved(false); }

void Tmfgestiune::SpeedButton3Click() { popUpWithoutFilter(PopupMenu1, SpeedButton3); }

void Tmfgestiune::SpeedButton4Click() { popUpWithoutFilter(PopupMenu2, SpeedButton4); }

void Tmfgestiune::Proiecterezolvate1Click() { printList(ListChoice::Finished); }

void Tmfgestiune::Proiectenerezolvate1Click() { printList(ListChoice::Unfinished); }

void Tmfgestiune::Listacompleta1Click() { printList(ListChoice::All); }

void Tmfgestiune::SpeedButton5Click() { deleteCurrentProject(); }

// Refused names throw from projectFolderFor, so the refusal out-parameter is never filled.
QString Tmfgestiune::projectFolderOf(const QString &surname, const QString &firstName, QString *) {
    return projectFolderFor(programFolder(), surname, firstName); // refused names throw
}

int Tmfgestiune::rowSharingProjectFolder(int row) const {
    const zp::table::TableFile &t = m_cursor->table();
    // The row's own stored names are checked against every other row that would map to the same
    // folder.
    return rowSharingFolder(t, row, t.value(row, reg::Numele), t.value(row, reg::Prenumele));
}

bool Tmfgestiune::projectIsOpen(const QString &folder) const {
    Tmfdesign *main = mfdesign();
    // The folder counts as open only while a project is selected and matches it. If the main
    // window exists, its client box must also not show kNoClient.
    return ctx().projectSelected && sameFolder(ctx().projectFolder, folder) &&
           (!main || main->Edit1->text() != kNoClient);
}

DeletionResult Tmfgestiune::deleteProject(const QString &folder) { return deleteProjectFolder(programFolder(), folder); }

// Menu wiring of the forms of this file.
void zp::core::openers::in_mfgestiune() {
    // The "mfgestiune" menu request opens the single form instance without blocking other windows.
    zp::core::registerOpener(QStringLiteral("mfgestiune"), [](const zp::core::OpenRequest &) { mfgestiune()->showModeless(); });
}
