/*
 * Maps an element's inertia D to a proposed masivity text by fixed steps, and lists the items of
 * the masivity box.
 */
#include "thermal/masivity.h"

namespace zp::thermal {

QString proposeMasivity(long double d)
{
    // Each bound belongs to the next class: D = 1,1 proposes "1,15", while 6 and every larger D
    // propose "0,90".
    if (d < 1.1L)
        return QStringLiteral("1,2");
    if (d < 2)
        return QStringLiteral("1,15");
    if (d < 3)
        return QStringLiteral("1,10");
    if (d < 4)
        return QStringLiteral("1,05");
    if (d < 5)
        return QStringLiteral("1,00");
    if (d < 6)
        return QStringLiteral("0,95");
    return QStringLiteral("0,90");
}

QStringList masivityChoices()
{
    return {QStringLiteral("0,9"), QStringLiteral("0,95"), QStringLiteral("1"), QStringLiteral("1,05"),
            QStringLiteral("1,1"), QStringLiteral("1,15"), QStringLiteral("1,2")};
}

} // namespace zp::thermal
