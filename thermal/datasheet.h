#pragma once
// Edits of the calculation data view: a changed dimension, subtracted area,
// resistance, masivity or temperature difference of an element row gives its
// areas and heat loss afresh, and a resistance from the layer calculator
// ("Simulare") rewrites Ro and QT. No widgets.

#include <QString>
#include <QStringList>

#include <optional>

namespace zp::thermal {

// True for the element fields whose change recomputes S, Sc and QT.
bool recomputesElement(int field);
// True for the element fields that hold numbers.
bool numericElementField(int field);

// The element row (every field) after `field` was set to `text`: S = L x W,
// Sc = S - subtracted, QT = m Sc dT / Ro; a floor keeps its contour-band term
// (the stored QT minus the plain term of the old values). Gives the form's
// message instead when a number is missing or Ro is not above 0.
struct ElementEdit {
    QStringList row;
    QString error;
};
ElementEdit editElement(const QStringList &row, int field, const QString &text);

// Ro and QT of a row for a resistance from the layer calculator, m2K/W.
ElementEdit simulateElement(const QStringList &row, double resistance_m2K_W);

} // namespace zp::thermal
