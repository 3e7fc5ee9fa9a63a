#pragma once
// Masivity coefficient m of a construction element from its thermal inertia
// index D: the heavier the element (the larger D), the smaller the factor by
// which its transmission loss is multiplied.

#include <QString>
#include <QStringList>

namespace zp::thermal {

// The proposed m, as the masivity form shows it: "1,2" below D = 1,1, then
// one class per unit of D ("1,15" from 1,1, "1,10" from 2 ... "0,90" from 6);
// from D = 7 on the heaviest class, "0,90". The lower bound of each class is
// part of it (D = 2 proposes "1,10").
QString proposeMasivity(long double inertiaD);

// The items of the masivity box.
QStringList masivityChoices();

} // namespace zp::thermal
