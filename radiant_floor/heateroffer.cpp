/*
 * Totals the infrared heater power a project's parts list already holds. Catalogue heaters are
 * keyed by make, type and code cut to the parts list's widths, and each parts row matching a key
 * adds its power times its count.
 */
#include "radiant_floor/heateroffer.h"

#include "platform/text/numbers.h"

#include <QHash>

namespace zp::radiant {

namespace {
QString keyOf(const QString &make, const QString &type, const QString &code)
{
    // The 0x1f separator keeps "ab" + "c" and "a" + "bc" apart.
    return make.trimmed() + QChar(0x1f) + type.trimmed() + QChar(0x1f) + code.trimmed();
}
} // namespace

double coveredPower_kW(const QList<PartsRow> &parts, const QList<CatalogueHeater> &catalogue,
                       const PartsWidths &widths)
{
    QHash<QString, double> power; // the first heater of each make, type and code as stored
    power.reserve(catalogue.size());
    for (const CatalogueHeater &h : catalogue) {
        double kW = 0;
        const QString key = keyOf(h.make.left(widths.make), h.type.left(widths.type), h.code.left(widths.code));
        // An entry whose power does not parse is not stored, so a later entry with the same key
        // can still supply it.
        if (!power.contains(key) && text::tryParseFloat(h.power_kW, kW))
            power.insert(key, kW);
    }
    double sum = 0;
    for (const PartsRow &p : parts) {
        const auto it = power.constFind(keyOf(p.equipment, p.type, p.code));
        if (it == power.constEnd())
            continue;
        if (const auto n = heaterCount(p.count))
            sum += it.value() * *n;
    }
    return sum;
}

std::optional<int> heaterCount(const QString &typed)
{
    long long n = 0;
    if (!text::tryParseInt(typed.trimmed(), n) || n < 1 || n > 100000)
        return std::nullopt;
    return int(n);
}

} // namespace zp::radiant
