#include "core/segmentlisting.h"

#include "platform/table/tablefile.h"

using zp::table::TableFile;

namespace zp::core {

namespace {

void appendSegments(const QString &folder, const char *name, bool withColumn, QList<QStringList> &out) {
    auto t = TableFile::openUnshared(folder, QString::fromLatin1(name));
    if (t->fieldCount() < 7)
        return;
    const QList<int> rows = t->orderedBy(t->allRows(), t->fieldName(0));
    const QString inch = QStringLiteral("\"");
    QString previous;
    bool first = true;
    for (int r : rows) {
        const QString seg = t->value(r, 0);
        if (!first && seg == previous)
            continue;
        first = false;
        previous = seg;
        const QString length = t->value(r, 5);
        const QString column = withColumn && t->fieldCount() > 17 ? t->value(r, 17) : QString();
        QString text = seg + QStringLiteral(" de ") + length + QStringLiteral("m  si ") + t->value(r, 6);
        if (column.isEmpty())
            text += inch;
        else
            text += QLatin1Char(' ') + inch + QStringLiteral(" coloana ") + column;
        out.append({text, length});
    }
}

} // namespace

SegmentListing segmentListing(const QString &folder) {
    SegmentListing l;
    if (folder.isEmpty())
        return l;
    l.treeFound = TableFile::exists(folder, QString::fromLatin1(kTreeSegmentTable));
    if (l.treeFound)
        appendSegments(folder, kTreeSegmentTable, true, l.rows);
    if (TableFile::exists(folder, QString::fromLatin1(kRingSegmentTable)))
        appendSegments(folder, kRingSegmentTable, false, l.rows);
    if ((l.treeFound || TableFile::exists(folder, QString::fromLatin1(kRingSegmentTable)))
        && TableFile::exists(folder, QString::fromLatin1(kPartsTable))) {
        auto parts = TableFile::openUnshared(folder, QString::fromLatin1(kPartsTable));
        for (int r = 0; r < parts->rowCount(); ++r)
            l.rows.append({parts->value(r, 0), QStringLiteral("1")});
    }
    return l;
}

} // namespace zp::core
