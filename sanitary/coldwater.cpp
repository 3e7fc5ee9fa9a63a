/*
 * Reduces the sized cold-water sections table to the summary the pump, tank and hydrophore forms
 * read, and converts pipe materials between box entries and stored tags through the heating pipe
 * catalogue. The summary reads three numeric cells per row through a local parser that throws at
 * the first bad cell, so no partial summary is returned. The folder overload only opens the table
 * and hands it on.
 */
#include "sanitary/coldwater.h"

#include "heating/pipesizing.h"
#include "platform/text/numbers.h"

namespace zp::sanitary {

namespace {

// A numeric cell of the summary; an empty or bad cell stops the pass with the
// conversion message, told where it stands.
double cellNumber(const table::TableFile &t, int row, int field)
{
    const QString text = t.value(row, field).trimmed();
    double v = 0;
    if (!text::tryParseFloat(text, v))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value (%2, randul %3, %4)")
                               .arg(text, t.name())
                               .arg(row + 1)
                               .arg(t.fieldName(field)));
    return v;
}

} // namespace

QString storedMaterial(const QString &entry)
{
    const heating::PipeMaterial *m = heating::materialOfEntry(entry.trimmed());
    // An entry the catalogue does not know comes back untrimmed, as typed.
    return m ? m->tag : entry;
}

QString shownMaterial(const QString &stored)
{
    const heating::PipeMaterial *m = heating::materialOfStored(stored);
    return m ? m->entry : stored.trimmed();
}

QString ColdWaterSummary::pumpHeadText() const
{
    return text::formatFixed(pumpHead_m, 2);
}

ColdWaterSummary coldWaterSummary(const table::TableFile &t)
{
    ColdWaterSummary s;
    double localSum = 0;
    double highest = 0;
    for (int r = 0; r < t.rowCount(); ++r) {
        localSum += cellNumber(t, r, coldsec::Rezloc);
        const double flow = cellNumber(t, r, coldsec::Debitul);
        // The comparison is strict: on equal flows the earlier row keeps the text, and rows of 0
        // or less leave the "0" default.
        if (flow > s.maxFlow_l_s) {
            s.maxFlow_l_s = flow;
            s.maxFlowText = t.value(r, coldsec::Debitul).trimmed();
        }
        const double h = cellNumber(t, r, coldsec::Inaltimea);
        if (h > highest)
            highest = h;
    }
    s.localLossSum = localSum;
    s.highest_m = highest;
    s.pumpHead_m = localSum / 1000 + highest;
    return s;
}

ColdWaterSummary coldWaterSummary(const QString &folder)
{
    const auto t = table::TableFile::open(folder, QString::fromLatin1(kColdSectionTable));
    return coldWaterSummary(*t);
}

} // namespace zp::sanitary
