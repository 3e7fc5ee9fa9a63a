/*
 * Builds the surface-resistance part of a layer composer: a fixed framed grid of surface kinds
 * with their exchange coefficients and resistances. Beside the grid go two combo boxes for the
 * interior and exterior resistance. addSurfaceResistances places both into the form's layout and
 * returns the boxes, their grid column and the next free row, so the caller can add more captioned
 * lines. libraryHandover gives the LibraryHandover part held by the shared context.
 */
#include "thermal/surfacetable.h"
#include "thermal/libraryhandover.h"

#include "core/context.h"
#include "thermal/formbits.h"

#include <QBoxLayout>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace zp::thermal {

LibraryHandover &libraryHandover() { return core::ctx().part<LibraryHandover>(); }

QStringList surfaceResistanceItems()
{
    // These are the values of the resistance column below, in the same order, so a chosen item can
    // be read against the panel.
    return {QStringLiteral("0,125"), QStringLiteral("0,188"), QStringLiteral("0,175"), QStringLiteral("0,044"),
            QStringLiteral("0,088")};
}

QWidget *surfaceResistanceTable(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("SurfaceTable"));
    frame->setFrameShape(QFrame::Box);
    auto *g = new QGridLayout(frame);
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(4);
    // Row 0 holds the headings; each further row gives the surface kind, its coefficient and its
    // resistance. In the first data row the resistance is the reciprocal of the coefficient: 1 /
    // 8,0 = 0,125.
    const char *const rows[][3] = {
        {"Felul Suprafetei si Sensul Fluxului Rerovi",
         "Coeficientul Schimbului superficial\nde caldura interior sau exterior",
         "Rezistenta la schimbul superficial de \ncaldura interioara sau exterioara"},
        {"Suprafete interioara ale spatiilor inchise la o miscare\nnaturala a aerului: Pereti, ferestre interioare sau "
         "exterioare,\npardoseli, plafoane netede sau cu nervuri proeminente,\ndese, Flux de jos in sus",
         "8,0", "0,125"},
        {"Suprafete de incaperi reci: poduri, subsoluri,  viteza medie\na aerului v= 0,3 m/s", "11,4", "0,188"},
        {"Pardoseli peste subsoluri la flux rerovi de jos in sus", "5,7", "0,175"},
        {"Suprafete exterioare in contact cu aerul exterior la pereti\nexteriori, acoperisuri, terase, ferestre "
         "exterioare:\n- in anotimp de iarna",
         "22,8", "0,044"},
        {"- in anotimp de vara", "11,4", "0,088"},
    };
    // The bounds 6 and 3 are the array's dimensions and must change with it.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c) {
            auto *l = new QLabel(QString::fromLatin1(rows[r][c]), frame);
            // The heading row is bold. Columns 1 and 2 hold short numbers and are centred, while
            // the description column keeps the default alignment.
            if (r == 0) {
                QFont f = l->font();
                f.setBold(true);
                l->setFont(f);
            }
            if (c > 0)
                l->setAlignment(Qt::AlignCenter);
            g->addWidget(l, r, c);
        }
    return frame;
}

SurfaceBoxes addSurfaceResistances(QWidget *form, QBoxLayout *into)
{
    auto *top = new QHBoxLayout;
    // Stretch 1 gives the table all spare width, and the box column keeps its natural width.
    top->addWidget(surfaceResistanceTable(form), 1);
    auto *column = new QGridLayout;
    int row = 0;
    QComboBox *inner = bits::comboBox(form, "ComboBox1", surfaceResistanceItems(), QStringLiteral("0,125"));
    QComboBox *outer = bits::comboBox(form, "ComboBox2", surfaceResistanceItems(), QStringLiteral("0,044"));
    bits::captioned(column, row, QStringLiteral("Rezistenta interioara"), inner);
    bits::captioned(column, row, QStringLiteral("Rezistenta exterioara"), outer);
    // A stretch on a far row pushes the captions to the top. Rows the caller adds from nextRow on
    // stay above it as long as they stay below row 99.
    column->setRowStretch(99, 1);
    top->addLayout(column);
    into->addLayout(top);
    return {inner, outer, column, row};
}

} // namespace zp::thermal
