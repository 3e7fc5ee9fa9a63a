#pragma once
// The static table of surface heat-exchange coefficients and surface
// resistances shown by the layer calculator, the ceiling composer and the
// surface resistance table, and the items of their Rsi/Rse boxes.

#include <QStringList>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QWidget;

namespace zp::thermal {

// A framed panel with the table, for placing in a form.
QWidget *surfaceResistanceTable(QWidget *parent);
QStringList surfaceResistanceItems(); // "0,125", "0,188", "0,175", "0,044", "0,088"

// The top of a layer composer: the table with the boxes "Rezistenta interioara"
// (ComboBox1, "0,125") and "Rezistenta exterioara" (ComboBox2, "0,044") beside
// it; further lines go into `column` from `nextRow` on.
struct SurfaceBoxes {
    QComboBox *inner;
    QComboBox *outer;
    QGridLayout *column;
    int nextRow;
};
SurfaceBoxes addSurfaceResistances(QWidget *form, QBoxLayout *into);

} // namespace zp::thermal
