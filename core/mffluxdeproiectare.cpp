/*
 * Shows the design-flow steps in a read-only two-column grid, beside a list of the steps logged
 * for the current project. Each FormActivate rewrites the grid header, clears the list and refills
 * both. In quick project mode only the header row stays. The step table is built once, on its
 * first use. The log comes from the main window's Table6, which is reopened only when it is closed
 * or points at another folder.
 */
#include "core/mffluxdeproiectare.h"
#include "core/openers.h"

#include "core/context.h"
#include "core/mfdesign.h"
#include "core/menuwiring.h"
#include "platform/forms/guard.h"
#include "platform/forms/stringgrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zp::core {

const QList<std::pair<QString, QString>> &designFlowSteps() {
    // The lambda runs once, at the first call, and every later call returns the same list. Rows
    // with an empty step label continue the step above them.
    static const QList<std::pair<QString, QString>> steps = [] {
        const char *rows[][2] = {
            {"Pasul 1", "Dimensionarea Energetica - Pozitionarea - Zone Climaterice"},
            {"Pasul 2", "Dimensionarea Energetica - Pozitionarea - Zone Eoliene"},
            {"Pasul 3", "Date generale de initializare - numarul de camere"},
            {"Pasul 4", "Baza de date a elementelor constructive - Pereti"},
            {"Pasul 5", "Baza de date a elementelor constructive - Ferestre"},
            {"Pasul 6", "Baza de date a elementelor constructive - Tavane"},
            {"Pasul 5", "Baza de date a elementelor constructive - Usi"},
            {"Pasul 6", "Baza de date a elementelor constructive - Luminatoare"},
            {"Pasul 7", "Baza de date a elementelor constructive - Pardoseli"},
            {"Pasul 8", "Baza de date a elementelor constructive - Preluare din alte baze de date"},
            {"Pasul 9", "Elementele constructive in camera - Pereti exteriori"},
            {"Pasul 10", "Elementele constructive in camera - Pereti interiori"},
            {"Pasul 11", "Elementele constructive in camera - Fereastra exterioara"},
            {"Pasul 12", "Elementele constructive in camera - Fereastra interioara"},
            {"Pasul 13", "Elementele constructive in camera - Usa exterioara"},
            {"Pasul 14", "Elementele constructive in camera - Usa interioara"},
            {"Pasul 15", "Elementele constructive in camera - Tavan"},
            {"Pasul 16", "Elementele constructive in camera - Luminator"},
            {"Pasul 17", "Elementele constructive in camera - Pardoseala"},
            {"Pasul 18", "Elementele constructive in camera - Boiandruci, Stalpi"},
            {"Pasul 19", "Datele camerelor"},
            {"Pasul 20", "Adaos de compensare a suprafetelor reci AC"},
            {"Pasul 21", "Adaosurile de compensare"},
            {"Pasul 22", "Apa calda menajera in functie de numarul de persoane"},
            {"Pasul 23", "Apa calda menajera in functie de debitul si echivalentii receptorilor"},
            {"Pasul 24", "Dimensionarea retelei - Corpuri de incalzire in camere"},
            {"Pasul 25", "Dimensionarea retelei - Arboricole"},
            {"", "Dimensionarea retelei - Inelare"},
            {"", "Dimensionarea retelei - Rapida"},
            {"Pasul 26", "Camera Centralei"},
            {"", "Camera Centralei - Alegerea Boilerelor sau a S.C.P.-urilor"},
            {"", "Camera Centralei - Alegerea Cazanelor"},
            {"", "Camera Centralei - Alegerea Vaselor de expansiune"},
            {"", "Camera Centralei - Alegerea Pompelor"},
            {"", "Camera Centralei - Alte lemente constructive in retea"},
            {"Pasul 27", "Raportul final - tehnic al tronsoanelor"},
            {"", "Raportul final - economic al elementelor de constructie al retelei"},
            {"", "Raportul final - al caloriferelor in camere"},
        };
        QList<std::pair<QString, QString>> out;
        for (const auto &r : rows)
            out.append({QString::fromLatin1(r[0]), QString::fromLatin1(r[1])});
        return out;
    }();
    return steps;
}

} // namespace zp::core

Tmffluxdeproiectare::Tmffluxdeproiectare(QWidget *parent) : zp::Form(parent) {
    setObjectName(QStringLiteral("mffluxdeproiectare"));
    setWindowTitle(QStringLiteral("Fluxul de Proiectare"));

    StringGrid1 = new zp::StringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColCount(2);
    StringGrid1->setFixedCols(0);
    StringGrid1->setFixedRows(1);
    // One row in all: the fixed header row, until FormActivate adds the steps.
    StringGrid1->setRowCountTotal(1);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setMinimumSize(920, 560);

    zebdbgrid1 = new QListWidget(this);
    zebdbgrid1->setObjectName(QStringLiteral("zebdbgrid1"));
    zebdbgrid1->setAlternatingRowColors(true);
    zebdbgrid1->setMinimumWidth(300);

    Label1 = new QLabel(QStringLiteral("Fluxul de Proiectare"), this);
    QFont f = Label1->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    Label1->setFont(f);
    BitBtn1 = new QPushButton(QStringLiteral("Inapoi"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    auto *lists = new QHBoxLayout;
    lists->addWidget(StringGrid1, 1);
    lists->addWidget(zebdbgrid1);
    auto *band = new QHBoxLayout;
    band->addWidget(Label1);
    band->addStretch();
    band->addWidget(BitBtn1);
    auto *v = new QVBoxLayout(this);
    v->addLayout(lists, 1);
    v->addLayout(band);

    connect(StringGrid1, &zp::StringGrid::selectCell, this,
            [this](int col, int row) { zp::guard(this, [&] { StringGrid1SelectCell(col, row); }); });
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmffluxdeproiectare::BitBtn1Click);
}

void Tmffluxdeproiectare::FormActivate() {
    using namespace zp::core;
    // 50 pixels, or as wide as "Pasul 27" needs in the font in use, so no step label is cut.
    StringGrid1->setColWidth(0, std::max(50, StringGrid1->fontMetrics().horizontalAdvance(QStringLiteral("Pasul 27")) + 12));
    StringGrid1->setColWidth(1, 850);
    StringGrid1->setCell(0, 0, QStringLiteral("Pasul"));
    StringGrid1->setCell(1, 0, QStringLiteral("Pasul executat in fluxul de proiectare"));
    // Clearing on each activation keeps repeated activations from adding the log entries twice.
    zebdbgrid1->clear();
    if (ctx().quickProjectMode == 1) {
        // A quick project follows none of these steps: the title row alone.
        StringGrid1->setRowCountTotal(1);
        return;
    }
    QList<QStringList> rows;
    for (const auto &[step, text] : designFlowSteps())
        rows.append({step, text});
    // Steps start at row 1, under the header.
    StringGrid1->setRowTexts(1, rows);

    // The main window's log of the current project, opened again for this window.
    Tmfdesign *main = mfdesign();
    // The design folder wins when set. With neither folder set, the list stays empty.
    const QString folder = ctx().designFolder.isEmpty() ? ctx().projectFolder : ctx().designFolder;
    if (!main || folder.isEmpty())
        return;
    // An open log for the same folder is reused as it is.
    if (!main->Table6.isOpen() || main->Table6.folder() != folder)
        main->Table6.open(folder);
    zebdbgrid1->addItems(main->Table6.steps());
}

void Tmffluxdeproiectare::StringGrid1SelectCell(int, int row) {
    // The tooltip joins the step and its text for the chosen row, e.g. "Pasul 19 Datele
    // camerelor".
    StringGrid1->setToolTip(StringGrid1->cell(0, row) + QLatin1Char(' ') + StringGrid1->cell(1, row));
}

void Tmffluxdeproiectare::BitBtn1Click() { close(); }

// The opener below shows whatever instance zp::formInstance returns for this form.
Tmffluxdeproiectare *mffluxdeproiectare() { return zp::formInstance<Tmffluxdeproiectare>(); }

// Menu wiring of the forms of this file.
void zp::core::openers::in_mffluxdeproiectare() {
    zp::core::registerOpener(QStringLiteral("mffluxdeproiectare"), [](const zp::core::OpenRequest &) { mffluxdeproiectare()->showModeless(); });
}
