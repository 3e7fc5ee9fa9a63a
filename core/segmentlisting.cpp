/*
 * Builds the drawing list from the tree and ring segment tables and the parts table.
 * segmentListing reads each part's first field once and hands the same list to appendNetwork for
 * each network table that exists, tree first. appendNetwork appends to the shared row list and
 * pads it to a size fixed before it writes, so each block takes a fixed number of rows whatever it
 * skips.
 */
#include "core/segmentlisting.h"

#include "platform/table/tablefile.h"

#include <optional>

using zp::table::TableFile;

namespace zp::core {

namespace {

// One network's block: its segments, the parts below them, then empty rows up to the block's
// size.
void appendNetwork(const QString &folder, const char *name, bool withColumn, const QStringList *parts,
                   const QString &partLength, QList<QStringList> &out) {
    auto t = TableFile::openUnshared(folder, QString::fromLatin1(name));
    // A table with fewer than 7 fields adds nothing, not even its padding rows.
    if (t->fieldCount() < 7)
        return;
    // For example, with 3 segment records and 2 parts starting at row 0: 0+3+1+2+1 = 7, so the
    // segments fill 3 rows, the parts 2, and 2 empty rows follow.
    const qsizetype end = out.size() + t->rowCount() + 1 + (parts ? parts->size() + 1 : 0);
    const QList<int> rows = t->orderedBy(t->allRows(), t->fieldName(0));
    const QString inch = QStringLiteral("\"");
    QString previous;
    bool first = true;
    for (int r : rows) {
        const QString seg = t->value(r, 0);
        // Rows are sorted by name, so equal names are adjacent and only the first of each is kept;
        // first lets an empty name on the first row through.
        if (!first && seg == previous)
            continue;
        first = false;
        previous = seg;
        const QString length = t->value(r, 5);
        // The riser column is read only for the tree network, and only when the table has an 18th
        // field.
        const QString column = withColumn && t->fieldCount() > 17 ? t->value(r, 17) : QString();
        QString text = seg + QStringLiteral(" de ") + length + QStringLiteral("m  si ") + t->value(r, 6);
        if (column.isEmpty())
            text += inch;
        else
            text += QLatin1Char(' ') + inch + QStringLiteral(" coloana ") + column;
        out.append({text, length});
    }
    if (parts)
        for (const QString &part : *parts)
            out.append({part, partLength});
    while (out.size() < end)
        out.append({QString(), QString()});
}

} // namespace

SegmentListing segmentListing(const QString &folder) {
    SegmentListing l;
    if (folder.isEmpty())
        return l;
    l.treeFound = TableFile::exists(folder, QString::fromLatin1(kTreeSegmentTable));
    const bool ringFound = TableFile::exists(folder, QString::fromLatin1(kRingSegmentTable));
    if (!l.treeFound && !ringFound)
        return l;
    std::optional<QStringList> parts;
    if (TableFile::exists(folder, QString::fromLatin1(kPartsTable))) {
        auto t = TableFile::openUnshared(folder, QString::fromLatin1(kPartsTable));
        parts.emplace();
        for (int r = 0; r < t->rowCount(); ++r)
            parts->append(t->value(r, 0));
    }
    // Null when there is no parts table, so appendNetwork adds neither parts nor their extra row.
    const QStringList *partsRows = parts ? &*parts : nullptr;
    if (l.treeFound)
        appendNetwork(folder, kTreeSegmentTable, true, partsRows, QStringLiteral("1"), l.rows);
    // A ring part leaves its length empty: choosing it limits the measured lengths to 100.
    if (ringFound)
        appendNetwork(folder, kRingSegmentTable, false, partsRows, QString(), l.rows);
    return l;
}

} // namespace zp::core
