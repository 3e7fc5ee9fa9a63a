/*
 * Copies chosen element libraries from another client's project into the current client's project.
 * On each activation the form reloads the client register from the program folder into a grid:
 * field names in row 0, one client per row below. A click or arrow key on a row stores its index
 * in source_ and shows the client's name in Label1. "Preia" gathers the tables of the checked
 * boxes, builds the chosen client's project folder from its names, and copies those tables into
 * the current project.
 */
#include "thermal/mfpreluaredate.h"
#include "thermal/openers.h"

#include "core/context.h"
#include "core/coretables.h"
#include "core/mfdesign.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/tablefile.h"
#include "thermal/librarycopy.h"
#include "thermal/totalsui.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::thermal;
using zp::core::ctx;

namespace {
const QString kNoSource = QStringLiteral("Doriti sa preluati de la:    Lista Clientilor");
// Each entry pairs a checkbox caption with the library table copied when that box is checked;
// index k is CheckBox(k+1).
const std::pair<const char *, QStringList> kBoxes[6] = {
    {"Baza de date a peretilor", {QStringLiteral("pereti.db")}},
    {"Baza de date a ferestrelor", {QStringLiteral("ferestremontate.db")}},
    {"Baza de date a usilor", {QStringLiteral("usimontate.db")}},
    {"Baza de date a luminatoarelor", {QStringLiteral("luminatoaremontate.db")}},
    {"Baza de date a tavanelor", {QStringLiteral("tavane.db")}},
    {"Baza de date a pardoselilor", {QStringLiteral("pardoseli.db")}},
};
} // namespace

Tmfpreluaredate::Tmfpreluaredate(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfpreluaredate"));
    setWindowTitle(QStringLiteral("Preluare baze de date"));
    Label4 = named(new QLabel(this), QStringLiteral("Label4"));
    Label1 = named(new QLabel(kNoSource, this), QStringLiteral("Label1"));
    QFont bold = Label4->font();
    bold.setBold(true);
    Label4->setFont(bold);
    Label1->setFont(bold);
    DBGrid1 = named(new zp::StringGrid(this), QStringLiteral("DBGrid1"));
    DBGrid1->setFixedCols(0);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setMinimumSize(520, 260);
    Label2 = named(new QLabel(QStringLiteral("Bifati ce date care doriti sa le preluati"), this), QStringLiteral("Label2"));
    auto *boxes = new QGridLayout;
    // Two boxes per grid row: k = 3 lands at row 1, column 1.
    for (int k = 0; k < 6; ++k) {
        checkBoxes[k] = named(new QCheckBox(QString::fromLatin1(kBoxes[k].first), this),
                              QStringLiteral("CheckBox%1").arg(k + 1));
        boxes->addWidget(checkBoxes[k], k / 2, k % 2);
    }
    BitBtn1 = named(new QPushButton(QStringLiteral("Preia"), this), QStringLiteral("BitBtn1"));
    BitBtn2 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn2"));
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Pentru"), this));
    top->addWidget(Label4, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(Label1);
    v->addWidget(DBGrid1, 1);
    v->addWidget(Label2);
    v->addLayout(boxes);
    v->addLayout(buttons);
    // A row reached by a click or by the arrow keys is the client chosen.
    connect(DBGrid1, &zp::StringGrid::selectCell, this,
            [this](int, int row) { zp::guard(this, [this, row] { DBGrid1CellClick(row - 1); }); });
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfpreluaredate::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
}

void Tmfpreluaredate::FormActivate()
{
    // Without a current project nothing is loaded and the grid keeps what it showed before.
    if (!requireProject(this))
        return;
    Label4->setText(mfdesign() ? mfdesign()->Edit1->text() : ctx().clientName);
    // Read again on every activation, so rows stored meanwhile by another program show up.
    register_ = zp::core::openRegister(zp::desktop::programFolder(zp::desktop::Program::Plenora));
    DBGrid1->setColCount(register_->fieldCount());
    for (int f = 0; f < register_->fieldCount(); ++f)
        DBGrid1->setCell(f, 0, register_->fieldName(f));
    QList<QStringList> rows;
    for (int r = 0; r < register_->rowCount(); ++r)
        rows << register_->rowValues(r);
    // Data starts at grid row 1 under the title row, which is why the selection handler passes row
    // - 1 and the marker below uses source_ + 1.
    DBGrid1->setRowTexts(1, rows);
    // The client chosen stays chosen while its row still names it; otherwise the choice
    // is forgotten. Either way the highlighted row is the one "Preia" copies from.
    if (source_ >= 0 && (source_ >= register_->rowCount() || sourceName(source_) != Label1->text())) {
        // For example, a choice of row 4 is dropped when the register now has 3 rows, or when row
        // 4 now names another client than Label1 shows.
        source_ = -1;
        Label1->setText(kNoSource);
    }
    // With no choice, source_ + 1 is 0, the title row.
    DBGrid1->markCurrentRow(source_ + 1);
}

QString Tmfpreluaredate::sourceName(int row) const
{
    // Must give the same text DBGrid1CellClick puts in Label1, since FormActivate compares the two
    // to keep the choice.
    return zp::core::clientDisplayName(register_->value(row, zp::core::reg::Numele),
                                       register_->value(row, zp::core::reg::Prenumele));
}

void Tmfpreluaredate::DBGrid1CellClick(int row)
{
    // Rejects the title row (-1 after the shift) and rows past the register's end.
    if (!register_ || row < 0 || row >= register_->rowCount())
        return;
    source_ = row;
    Label1->setText(sourceName(row));
}

void Tmfpreluaredate::BitBtn1Click()
{
    if (!requireProject(this))
        return;
    QStringList tables;
    for (int k = 0; k < 6; ++k)
        if (checkBoxes[k]->isChecked())
            tables << kBoxes[k].second;
    // With no box checked, the form closes without copying and without a message.
    if (tables.isEmpty()) {
        close();
        return;
    }
    if (source_ < 0 || !register_) {
        zp::Dialogs::info(this, QStringLiteral("Alegeti din lista clientul de la care preluati datele"));
        return;
    }
    const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    const QString from = zp::core::projectFolderFor(program, register_->value(source_, zp::core::reg::Numele),
                                                    register_->value(source_, zp::core::reg::Prenumele));
    // Comparing canonical paths catches the current client even when the two folder paths are
    // spelled differently.
    if (QDir(from).canonicalPath() == QDir(ctx().projectFolder).canonicalPath()) {
        zp::Dialogs::info(this, QStringLiteral("Clientul ales este chiar clientul curent"));
        return;
    }
    // The dialog shows the summary of what was copied, and the form closes once it is dismissed.
    zp::Dialogs::info(this, copySummary(copyLibraries(from, ctx().projectFolder, tables)));
    close();
}

Tmfpreluaredate *mfpreluaredate() { return zp::formInstance<Tmfpreluaredate>(); }

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mfpreluaredate() {
    // The opener shows the form the way the request asks, modal or modeless.
    zp::core::registerOpener(QStringLiteral("mfpreluaredate"), [](const zp::core::OpenRequest &rq) { showAsRequested(mfpreluaredate(), rq); });
}
