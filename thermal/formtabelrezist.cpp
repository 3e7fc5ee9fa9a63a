/*
 * Builds the surface resistance table form. The shared table widget sits on top, then two editable
 * combo boxes for the interior and exterior resistance, both starting at 0,125. An OK button
 * closes the form; nothing here reads the boxes back.
 */
#include "thermal/formtabelrezist.h"

#include "thermal/formbits.h"
#include "thermal/surfacetable.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace zp::thermal;
using namespace zp::thermal::bits;

// Returns the instance that zp::formInstance keeps for this form type.
Tformtabelrezist *formtabelrezist() { return zp::formInstance<Tformtabelrezist>(); }

Tformtabelrezist::Tformtabelrezist(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("formtabelrezist"));
    setWindowTitle(QStringLiteral("Tabele de valori ale rezistentelor exterioare si interioare"));
    // With no close button in the title bar, the form is left through OK, whose click is connected
    // to close below.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto *root = new QVBoxLayout(this);
    root->addWidget(surfaceResistanceTable(this));
    auto *g = new QGridLayout;
    int row = 0;
    ComboBox1 = comboBox(this, "ComboBox1", surfaceResistanceItems(), QStringLiteral("0,125"));
    ComboBox2 = comboBox(this, "ComboBox2", surfaceResistanceItems(), QStringLiteral("0,125"));
    captioned(g, row, QStringLiteral("Rezistenta interioara"), ComboBox1);
    captioned(g, row, QStringLiteral("Rezistenta exterioara"), ComboBox2);
    BitBtn2 = pushButton(this, "BitBtn2", QStringLiteral("OK"));
    g->addWidget(BitBtn2, row, 1);
    root->addLayout(g);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
}
