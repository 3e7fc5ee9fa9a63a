/*
 * Builds the list of a block's apartments for the KA correction coefficient of heat cost
 * allocators, and computes KA for each apartment. FormActivate opens the coefficient table in the
 * client folder (or else the project folder) and the client register of the Plenora program
 * folder, and fills the left and right grids from them. A click on a register row adds that client
 * as an apartment, with the need read from its own project. Calculeaza then passes the nominal
 * need Edit1 and volume Edit2 to computeKa. Both grids keep a header in row 0, so grid row r shows
 * table or register row r - 1. Until the first activation, table3_ and register_ are null, and the
 * handlers that use them return at once.
 */
#include "thermal/mfcoeficientdecorectie.h"
#include "thermal/openers.h"

#include "core/context.h"
#include "core/coretables.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/cursor.h"
#include "platform/text/numbers.h"
#include "thermal/heatreports.h"
#include "thermal/kacoefficients.h"
#include "thermal/projectreports.h"
#include "thermal/totalsui.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zp::thermal;
using zp::core::ctx;
using zp::table::Cursor;
using zp::table::TableFile;
using zp::text::floatToText;

Tmfcoeficientdecorectie::Tmfcoeficientdecorectie(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfcoeficientdecorectie"));
    setWindowTitle(QStringLiteral("Coeficientul KA de corectie pentru calculul repartitoarelor de caldura"));
    auto *left = new QGroupBox(QStringLiteral("Apartamentele din condominiul studiat"), this);
    zebdbgrid2 = named(new zp::StringGrid(left), QStringLiteral("zebdbgrid2"));
    // Four columns, matching the four fields fillList takes from each table row.
    zebdbgrid2->setColCount(4);
    zebdbgrid2->setFixedCols(0);
    // Only the header row at first; setRowTexts(1, ...) later writes the data rows below it.
    zebdbgrid2->setRowCountTotal(1);
    const char *const titles[4] = {"Apartament", "Necesar", "Volum", "KA"};
    for (int c = 0; c < 4; ++c)
        zebdbgrid2->setCell(c, 0, QString::fromLatin1(titles[c]));
    zebdbgrid2->setColWidth(0, 200);
    zebdbgrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *nav = new QHBoxLayout;
    // Button k here is case k of DBNavigator1Click: 0 to 3 move the cursor, 4 deletes.
    const char *const glyphs[5] = {"|<", "<", ">", ">|", "-"};
    const char *const hints[5] = {"Prima inregistrare", "Inregistrarea anterioara", "Inregistrarea urmatoare",
                                  "Ultima inregistrare", "Sterge inregistrarea"};
    for (int k = 0; k < 5; ++k) {
        auto *b = named(new QToolButton(left), QStringLiteral("DBNavigator1_%1").arg(k));
        b->setText(QString::fromLatin1(glyphs[k]));
        b->setToolTip(QString::fromLatin1(hints[k]));
        DBNavigator1[k] = b;
        nav->addWidget(b);
        // Each click runs inside zp::guard, so an error in the handler stays inside it.
        connect(b, &QToolButton::clicked, this, [this, k] { zp::guard(this, [this, k] { DBNavigator1Click(k); }); });
    }
    nav->addStretch();
    auto *lv = new QVBoxLayout(left);
    lv->addWidget(zebdbgrid2, 1);
    lv->addLayout(nav);

    auto *right = new QGroupBox(QStringLiteral("Baza de date a clientilor"), this);
    zebdbgrid1 = named(new zp::StringGrid(right), QStringLiteral("zebdbgrid1"));
    zebdbgrid1->setColCount(3);
    zebdbgrid1->setFixedCols(0);
    zebdbgrid1->setRowCountTotal(1);
    zebdbgrid1->setCell(0, 0, QStringLiteral("NUMELE"));
    zebdbgrid1->setCell(1, 0, QStringLiteral("PRENUMELE"));
    zebdbgrid1->setCell(2, 0, QStringLiteral("ADRESA"));
    zebdbgrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zebdbgrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    (new QVBoxLayout(right))->addWidget(zebdbgrid1);

    // Edit1 starts at 0 and Edit2 at 1. These defaults are set before the textChanged connections
    // below, so Edit3 stays empty until one of the two boxes changes.
    Edit1 = namedBox(this, QStringLiteral("Edit1"), QStringLiteral("0"));
    Edit2 = namedBox(this, QStringLiteral("Edit2"), QStringLiteral("1"));
    Edit3 = namedBox(this, QStringLiteral("Edit3"));
    for (QLineEdit *e : {Edit1, Edit2, Edit3})
        zp::installNumberFilter(e);
    BitBtn3 = named(new QPushButton(QStringLiteral("Refresh"), this), QStringLiteral("BitBtn3"));
    BitBtn4 = named(new QPushButton(QStringLiteral("Calculeaza"), this), QStringLiteral("BitBtn4"));
    BitBtn1 = named(new QPushButton(QStringLiteral("Tipareste"), this), QStringLiteral("BitBtn1"));
    BitBtn2 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn2"));
    auto *values = new QFormLayout;
    values->addRow(QStringLiteral("Valoarea nominala a necesarului de energie rerovia"), Edit1);
    values->addRow(QStringLiteral("Valoarea nominala a volumului apartamentului de referinta"), Edit2);
    values->addRow(QStringLiteral("Calcul referinta"), Edit3);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {BitBtn3, BitBtn4, BitBtn1, BitBtn2})
        buttons->addWidget(b);
    auto *grids = new QHBoxLayout;
    grids->addWidget(left, 3);
    grids->addWidget(right, 2);
    auto *bottom = new QHBoxLayout;
    bottom->addLayout(values, 1);
    bottom->addLayout(buttons);
    auto *v = new QVBoxLayout(this);
    v->addLayout(grids, 1);
    v->addLayout(bottom);
    resize(980, 520);

    // Both the need and the volume feed Edit1Change, so Edit3 follows whichever of them is edited.
    // FormActivate's setText on Edit1 also fires it whenever the new text differs from the old
    // one.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    // Row 0 is the header and is ignored. A click on grid row 3, for example, moves the table
    // cursor to row 2.
    connect(zebdbgrid2, &zp::StringGrid::selectCell, this, [this](int, int row) {
        if (table3_ && row >= 1)
            table3_->moveTo(row - 1);
    });
    connect(zebdbgrid1, &QAbstractItemView::clicked, this, [this](const QModelIndex &at) {
        // The header row gives -1 here, which zebdbgrid1CellClick rejects with its range check.
        zp::guard(this, [this, row = at.row()] { zebdbgrid1CellClick(row - 1); });
    });
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfcoeficientdecorectie::BitBtn3Click);
    zp::connectGuarded(BitBtn4, &QPushButton::clicked, this, &Tmfcoeficientdecorectie::BitBtn4Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfcoeficientdecorectie::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
}

Tmfcoeficientdecorectie::~Tmfcoeficientdecorectie() = default;

QString Tmfcoeficientdecorectie::listFolder() const
{
    // When a client folder is set, the apartment list belongs to that client; otherwise it lives
    // in the project folder.
    return ctx().clientFolder.isEmpty() ? ctx().projectFolder : ctx().clientFolder;
}

void Tmfcoeficientdecorectie::FormActivate()
{
    if (!requireProject(this))
        return;
    // The table is reopened at each activation, so a change of client or project shows that
    // folder's list. It is created with coefficientFields() when it is missing.
    table3_ = std::make_unique<Cursor>(
        TableFile::openOrCreate(listFolder(), QString::fromLatin1(kCoefficientTable), coefficientFields()));
    table3_->first();
    fillList();
    // Each client's list starts from its own largest need.
    Edit1->setText(floatToText(largestNeed(table3_->table())));
    // The register is read again at each activation. Its rows fill zebdbgrid1 from grid row 1, in
    // the same order, which zebdbgrid1CellClick relies on to map a grid row back to a register
    // row.
    register_ = zp::core::openRegister(zp::desktop::programFolder(zp::desktop::Program::Plenora));
    QList<QStringList> rows;
    for (int r = 0; r < register_->rowCount(); ++r)
        rows << QStringList{register_->value(r, zp::core::reg::Numele), register_->value(r, zp::core::reg::Prenumele),
                            register_->value(r, zp::core::reg::Adresa)};
    zebdbgrid1->setRowTexts(1, rows);
}

void Tmfcoeficientdecorectie::fillList()
{
    QList<QStringList> rows;
    const TableFile &t = table3_->table();
    for (int r = 0; r < t.rowCount(); ++r)
        rows << t.rowValues(r).mid(0, 4);
    zebdbgrid2->setRowTexts(1, rows);
    showCursorRow();
}

// The highlighted apartment is the row the navigator acts on: the grid stands on the
// table's current row (after an activation its first), or on none when the list is empty.
void Tmfcoeficientdecorectie::showCursorRow()
{
    // The + 1 skips the header row of the grid.
    zebdbgrid2->markCurrentRow(table3_->row() + 1);
}

void Tmfcoeficientdecorectie::zebdbgrid1CellClick(int row)
{
    if (!table3_ || !register_ || row < 0 || row >= register_->rowCount())
        return;
    const QString surname = register_->value(row, zp::core::reg::Numele);
    const QString first = register_->value(row, zp::core::reg::Prenumele);
    // The apartment is stored under the client's display name; its project folder is found from
    // the surname and first name.
    const QString apartment = zp::core::clientDisplayName(surname, first);
    const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    // Failures in finding the client's project or reading its need are shown as info messages
    // instead of leaving the handler.
    try {
        const QString folder = zp::core::projectFolderFor(program, surname, first);
        const long double q = addApartment(table3_->table(), apartment, apartmentNeed(folder, apartment));
        // The cursor is refreshed before fillList so the grid includes the added row.
        table3_->refresh();
        fillList();
        long double current = 0;
        // Qref is only ever raised here: it is replaced when it is not a number or is below the
        // new need. With Edit1 at 1500, an apartment of 1800 gives 1800, while one of 1200 leaves
        // 1500.
        if (!zp::text::tryParseExtended(Edit1->text(), current) || current < q)
            Edit1->setText(floatToText(q));
    } catch (const KaError &e) {
        zp::Dialogs::info(this, e.message());
    } catch (const zp::core::CoreError &e) {
        zp::Dialogs::info(this, e.message());
    }
}

void Tmfcoeficientdecorectie::BitBtn3Click()
{
    // Refresh puts back the largest need in the table and drops a typed value. After deletions
    // this can lower Qref.
    if (table3_)
        Edit1->setText(floatToText(largestNeed(table3_->table())));
}

void Tmfcoeficientdecorectie::Edit1Change()
{
    const QString v = Edit2->text().trimmed();
    long double q = 0, vol = 0;
    // Edit3 is recomputed only when both boxes parse and the volume is not zero; otherwise it
    // keeps its previous text. For example, Qref 1200 and Vref 60 give 20.
    if (v.isEmpty() || v == QLatin1String("0") || !zp::text::tryParseExtended(Edit1->text(), q) ||
        !zp::text::tryParseExtended(v, vol) || vol == 0)
        return;
    Edit3->setText(floatToText(q / vol));
}

void Tmfcoeficientdecorectie::BitBtn4Click()
{
    if (!table3_)
        return;
    const long double qRef = zp::boxNumber(Edit1);
    const long double vRef = zp::boxNumber(Edit2);
    // Both nominal values must be strictly positive before KA is computed.
    if (qRef <= 0 || vRef <= 0) {
        zp::Dialogs::info(this, QStringLiteral("Valorile nominale ale necesarului si volumului trebuie sa fie mai "
                                               "mari decat 0"));
        return;
    }
    // computeKa writes KA into the table itself and returns the apartments it could not handle.
    // The cursor is refreshed and the grid refilled so the new values are shown.
    const QStringList skipped = computeKa(table3_->table(), qRef, vRef);
    table3_->refresh();
    fillList();
    if (!skipped.isEmpty())
        zp::Dialogs::info(this, QStringLiteral("KA nu s-a putut calcula (necesar 0 sau nenumeric) pentru: ") +
                                    skipped.join(QStringLiteral(", ")));
}

void Tmfcoeficientdecorectie::BitBtn1Click()
{
    try {
        // A report failure is shown as an error dialog instead of an info message.
        raportcoeficientiKA().preview(this);
    } catch (const zp::report::ReportError &e) {
        zp::Dialogs::error(this, e.message());
    }
}

void Tmfcoeficientdecorectie::DBNavigator1Click(int button)
{
    if (!table3_)
        return;
    switch (button) {
    case 0: table3_->first(); break;
    case 1: table3_->prior(); break;
    case 2: table3_->next(); break;
    case 3: table3_->last(); break;
    case 4:
        // Nothing is deleted from an empty table, or when the user declines. Either way the
        // handler returns before the mark is redrawn.
        if (table3_->isEmpty() || !zp::Dialogs::askYesNo(this, QStringLiteral("Doriti sa stergeti inregistrarea?")))
            return;
        table3_->del();
        // After a delete the grid must be rebuilt because a row is gone; the moves only redraw the
        // mark below.
        fillList();
        break;
    }
    showCursorRow();
}

Tmfcoeficientdecorectie *mfcoeficientdecorectie() { return zp::formInstance<Tmfcoeficientdecorectie>(); }

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mfcoeficientdecorectie() {
    // The form is reached from the menu under the name mfcoeficientdecorectie, shown through the
    // shared instance.
    zp::core::registerOpener(QStringLiteral("mfcoeficientdecorectie"), [](const zp::core::OpenRequest &rq) { showAsRequested(mfcoeficientdecorectie(), rq); });
}
