/*
 * Shows the STAS 1907 lines of the open project in an editable grid under two title rows, and
 * prints them. Each activation rebuilds the grid from the project through appendStasLines, which
 * drops any corrections made earlier by hand. Printing first writes the grid's current lines to
 * the project folder through writeStasTable and then previews the stas1907 report, so the printout
 * follows what the grid holds. Both steps stop when no project is open.
 */
#include "thermal/raportstas.h"
#include "thermal/openers.h"

#include "core/context.h"
#include "platform/forms/guard.h"
#include "platform/forms/stringgrid.h"
#include "thermal/heatreports.h"
#include "thermal/stas1907.h"
#include "thermal/totalsui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::thermal;
using zp::core::ctx;

namespace {
// Row 0 holds the column titles and row 1 their units; data lines start at row 2.
constexpr int kTitleRows = 2;
}

Traportstas::Traportstas(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("raportstas"));
    setWindowTitle(QStringLiteral("Raport STAS 1907"));
    StringGrid1 = named(new zp::StringGrid(this), QStringLiteral("StringGrid1"));
    StringGrid1->setColCount(kStasColumns);
    StringGrid1->setFixedRows(kTitleRows);
    StringGrid1->setFixedCols(0);
    // The grid starts with only the title rows; FormActivate adds the lines.
    StringGrid1->setRowCountTotal(kTitleRows);
    StringGrid1->setColWidth(0, 150);
    for (int c = 1; c < kStasColumns; ++c)
        StringGrid1->setColWidth(c, 80);
    StringGrid1->setMinimumSize(900, 420);
    // The designer corrects any cell; the correction lives until the next activation and
    // reaches the printout through "Tipareste".
    StringGrid1->setCellsEditable(true);
    BitBtn2 = named(new QPushButton(QStringLiteral("Tipareste"), this), QStringLiteral("BitBtn2"));
    BitBtn1 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn1"));
    auto *bottom = new QHBoxLayout;
    auto *product = new QLabel(QStringLiteral("Zantrel PLENORA - Proiectare Bilanturi Revurov"), this);
    QFont pf = product->font();
    pf.setItalic(true);
    product->setFont(pf);
    bottom->addWidget(product);
    bottom->addStretch();
    bottom->addWidget(BitBtn2);
    bottom->addWidget(BitBtn1);
    auto *v = new QVBoxLayout(this);
    v->addWidget(StringGrid1, 1);
    v->addLayout(bottom);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Traportstas::BitBtn2Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Traportstas::BitBtn1Click);
}

void Traportstas::FormActivate()
{
    if (!requireProject(this))
        return;
    // Resetting to the title rows and clearing the cells on each activation discards the lines and
    // corrections from the previous showing.
    StringGrid1->setRowCountTotal(kTitleRows);
    StringGrid1->clearCells();
    const QStringList titles = stasTitles();
    const QStringList units = stasUnits();
    for (int c = 0; c < kStasColumns; ++c) {
        // setCell takes the column first, then the row.
        StringGrid1->setCell(c, 0, titles[c]);
        StringGrid1->setCell(c, 1, units[c]);
    }
    // appendStasLines fills `built` line by line; show copies it below the title rows.
    QList<QStringList> built;
    // Lines built before a cell that is not a number stay in the grid.
    const auto show = [this, &built] { StringGrid1->setRowTexts(kTitleRows, built); };
    // When building throws, the lines built so far are still shown before the error passes on to
    // the caller, and the window title is left unchanged.
    try {
        appendStasLines(ctx().projectFolder, built);
    } catch (...) {
        show();
        throw;
    }
    show();
    // The title names the client only once every line has been built.
    setWindowTitle(QStringLiteral("Raport STAS 1907 pentru ") + ctx().clientSurname + QLatin1Char(' ') +
                   ctx().clientFirstName);
}

QList<QStringList> Traportstas::lines() const
{
    QList<QStringList> out;
    // Reads every row after the titles, one text per column, in grid order, so cells the designer
    // edited are taken as they stand.
    for (int r = kTitleRows; r < StringGrid1->rowCountTotal(); ++r) {
        QStringList line;
        for (int c = 0; c < kStasColumns; ++c)
            line << StringGrid1->cell(c, r);
        out << line;
    }
    return out;
}

void Traportstas::BitBtn2Click()
{
    if (!requireProject(this))
        return;
    StringGrid1->endEditing(); // the cell being typed is printed as typed
    // The lines are written before the preview so that the report reads the edited ones.
    writeStasTable(ctx().projectFolder, lines());
    stas1907().preview(this);
}

void Traportstas::BitBtn1Click() { close(); }

Traportstas *raportstas() { return zp::formInstance<Traportstas>(); }

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_raportstas() {
    // The opener key matches the object name the constructor gives the form.
    zp::core::registerOpener(QStringLiteral("raportstas"), [](const zp::core::OpenRequest &rq) { showAsRequested(raportstas(), rq); });
}
