#pragma once
// The static table of surface heat-exchange coefficients and surface
// resistances shown by the layer calculator, the ceiling composer and the
// surface resistance table, and the items of their Rsi/Rse boxes.

#include <QStringList>

class QWidget;

namespace zp::thermal {

// A framed panel with the table, for placing in a form.
QWidget *surfaceResistanceTable(QWidget *parent);
QStringList surfaceResistanceItems(); // "0,125", "0,188", "0,175", "0,044", "0,088"

} // namespace zp::thermal
