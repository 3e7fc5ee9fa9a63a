/*
 * Turns the heating network tables into data the forms can paint and print. buildSketch lays out a
 * boiler, one vertical riser per radiator column and one box per radiator, and fills the list
 * shown beside the drawing. sketchOfProject opens whichever tables exist and passes them in, and
 * paintSketch renders the result. The membership printout pairs each distinct segment-radiator row
 * with detail lines taken from the segment table, matched by trimmed name.
 */
#include "heating/isometric.h"

#include "heating/equipment.h"

#include "heating/networktables.h"
#include "platform/table/layouts.h"
#include "platform/text/numbers.h"

#include <QPainter>
#include <QSet>

namespace zp::heating {

using table::SortAs;
using table::TableFile;

namespace {

const table::Registration sketchPrintLayout{
    {QString::fromLatin1(kSketchPrintTable), table::alphaFields({{"nume", 250}})}};
const table::Registration membershipPrintLayout{
    {QString::fromLatin1(kMembershipPrintTable), table::alphaFields({{"nume", 100}, {"apartenenta", 250}})}};

int rounded(double v)
{
    return int(zp::text::roundHalfEven(v));
}


// One riser of the sketch: the tree rows of one column, in table order.
struct Column {
    QString name;
    QList<int> rows;
};

// The tree rows that carry a radiator, grouped by column; columns ordered by
// their name as text, so column "10" stands before column "9".
QList<Column> radiatorColumns(const TableFile &tree)
{
    QList<int> rows;
    // A tree row counts as carrying a radiator when its Calorifer field is non-blank after
    // trimming.
    for (int r = 0; r < tree.rowCount(); ++r)
        if (!tree.value(r, seg::Calorifer).trimmed().isEmpty())
            rows.append(r);
    // Sorting on the column field puts the rows of each column next to each other, which the
    // grouping loop below depends on.
    rows = tree.orderedBy(rows, tree.fieldName(seg::Coloana), SortAs::Text);
    QList<Column> out;
    for (int r : rows) {
        const QString c = tree.value(r, seg::Coloana).trimmed();
        // A new Column starts whenever the trimmed name changes. This merges all rows of one
        // column only because the list is already sorted on that field.
        if (out.isEmpty() || out.last().name != c)
            out.append({c, {}});
        out.last().rows.append(r);
    }
    return out;
}

} // namespace

Sketch buildSketch(const TableFile *parts, const TableFile *tree, const TableFile *ring, int W, int H)
{
    Sketch s;
    s.width = W;
    s.height = H;
    QString boilerName;
    if (parts) {
        // If several parts rows are wall-hung, the equipment name of the last one is kept.
        for (int r = 0; r < parts->rowCount(); ++r)
            if (isWallHung(parts->value(r, part::Tip))) {
                s.wallHung = true;
                boilerName = parts->value(r, part::Echipament);
            }
    }
    // Row 0 of the list is always given to the boiler, and it stays empty for a static boiler.
    // sketchPrintRows always keeps that row.
    s.list.append(s.wallHung ? boilerName : QString());
    // The boiler is anchored bottom-left. With H = 600 it spans x 10..120 and y 400..580.
    s.boiler = QRect(QPoint(10, H - 200), QPoint(120, H - 20));
    s.texts.append({QPoint(30, H - 40), s.wallHung ? QStringLiteral("Cazan mural") : QStringLiteral("Cazan static"),
                    false});

    if (tree) {
        const QList<Column> columns = radiatorColumns(*tree);
        // Dividing the width into columns + 1 equal parts spaces the risers evenly, away from both
        // edges. With W = 800 and 3 columns, j = 4, so the risers stand at x 200, 400 and 600.
        const double j = columns.size() + 1;
        const int mainY = H - 60;
        int number = 0;
        for (int k = 1; k <= columns.size(); ++k) {
            const Column &col = columns[k - 1];
            const double xf = k * W / j;
            const int x = rounded(xf);
            const int m = int(col.rows.size());
            // A column's radiators are spread over the height in m + 1 steps. With H = 600 and 2
            // radiators the step is 200, so the radiators sit at y 400 and y 200.
            const int step = rounded(double(H) / (m + 1));
            // The main line runs from the boiler's right edge at x 120 along mainY to the riser.
            s.lines.append(QLine(120, mainY, x, mainY));
            s.lines.append(QLine(x, mainY, x, step));
            for (int i = 1; i <= m; ++i) {
                const int r = col.rows[i - 1];
                const int y = H - step * i;
                // number keeps counting across all columns, so each radiator label is unique in
                // the sketch and matches its entry in the list.
                ++number;
                s.lines.append(QLine(x, y, rounded(xf - 10), y));
                s.lines.append(QLine(x, y, x, mainY));
                // The box sits left of the riser, 120 pixels wide and 20 high, centred on the
                // branch line at y.
                s.boxes.append(QRect(QPoint(rounded(xf - 130), y - 10), QPoint(rounded(xf - 10), y + 10)));
                const QString name = tree->value(r, seg::Nume);
                const QString kind = tree->value(r, seg::TipTronson);
                s.texts.append({QPoint(rounded(xf - 100), y - 5), QStringLiteral("Radiator %1").arg(number), true});
                s.texts.append({QPoint(rounded(xf - 120), y + 10),
                                name + QLatin1Char(' ') + kind + QLatin1Char(' ') + tree->value(r, seg::Lungime) +
                                    QStringLiteral(" m  diametrul de ") + tree->value(r, seg::Diametrul),
                                true});
                s.list.append(QStringLiteral("Radiator %1 = ").arg(number) + tree->value(r, seg::Calorifer) +
                              QLatin1Char(' ') + name + QLatin1Char(' ') + kind);
            }
        }
    }

    if (ring) {
        // Ring segments are listed once per name. After sorting by name only the first row of each
        // name is used, so a segment with several rows shows that row's length and diameter.
        const QList<int> rows = ring->orderedBy(ring->allRows(), ring->fieldName(seg::Nume));
        QSet<QString> seen;
        for (int r : rows) {
            const QString name = ring->value(r, seg::Nume);
            if (seen.contains(name))
                continue;
            seen.insert(name);
            s.list.append(name + QStringLiteral(" de ") + ring->value(r, seg::Lungime) + QStringLiteral("m  si ") +
                          ring->value(r, seg::Diametrul) + QLatin1Char('"'));
        }
        // Parts items are appended only when a ring table exists. Without one, the list ends after
        // the radiators.
        if (parts)
            for (int r = 0; r < parts->rowCount(); ++r)
                s.list.append(parts->value(r, part::Echipament));
    }
    return s;
}

Sketch sketchOfProject(const QString &folder, int width, int height)
{
    // A missing table becomes nullptr, which buildSketch treats as absent rather than as an error.
    auto openIf = [&](const char *name) -> table::TablePtr {
        return tableExists(folder, name) ? TableFile::open(folder, QString::fromLatin1(name)) : nullptr;
    };
    const table::TablePtr parts = openIf(kPartsTable);
    const table::TablePtr tree = openIf(kTreeTable);
    const table::TablePtr ring = openIf(kRingTable);
    // The owning handles live until this function returns, so the raw pointers passed to
    // buildSketch stay valid for the whole build.
    return buildSketch(parts.get(), tree.get(), ring.get(), width, height);
}

QImage paintSketch(const Sketch &s)
{
    // qMax keeps the image at least 1 x 1, so a zero or negative size still gives a picture that
    // can be painted.
    QImage img(qMax(1, s.width), qMax(1, s.height), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(s.boiler, 10, 10);
    for (const QLine &l : s.lines)
        p.drawLine(l);
    for (const QRect &b : s.boxes)
        p.drawRect(b);
    // SketchText.at is the top-left corner of the text, but drawText places text by its baseline,
    // so the font ascent is added to each y.
    const int ascent = p.fontMetrics().ascent();
    for (const SketchText &t : s.texts) {
        p.setPen(t.red ? Qt::red : Qt::black);
        p.drawText(QPoint(t.at.x(), t.at.y() + ascent), t.text);
    }
    return img;
}

QStringList sketchPrintRows(const QStringList &list)
{
    // Searches for the last non-empty entry from index 1 onwards, and row 0 is kept in every case.
    // {"", "A", "", "B", ""} gives its first four entries. An empty list gives one empty row.
    qsizetype last = 0;
    for (qsizetype k = 1; k < list.size(); ++k)
        if (!list[k].isEmpty())
            last = k;
    return list.isEmpty() ? QStringList{QString()} : list.mid(0, last + 1);
}

QList<int> membershipPairs(const TableFile &membership)
{
    // One row is kept for each distinct (Tronson, Calorifer) pair.
    return membership.distinctRows(
        {membership.fieldName(member::Tronson), membership.fieldName(member::Calorifer)});
}

QList<int> segmentRowsByName(const TableFile &segments)
{
    return segments.orderedBy(segments.allRows(), segments.fieldName(seg::Nume));
}

QList<MembershipLine> membershipLines(const TableFile &membership, const TableFile *segments)
{
    QList<MembershipLine> out;
    // Without a segment table, each pair gets no detail lines.
    const QList<int> segRows = segments ? segmentRowsByName(*segments) : QList<int>();
    for (int p : membershipPairs(membership)) {
        const QString name = membership.value(p, member::Tronson);
        out.append({name, membership.value(p, member::Calorifer)});
        // Every segment row is checked for every pair, comparing trimmed names. A segment with two
        // radiators therefore repeats its detail lines under each pair.
        for (int r : segRows) {
            if (segments->value(r, seg::Nume).trimmed() != name.trimmed())
                continue;
            const auto v = [&](int f) { return segments->value(r, f); };
            out.append({QString(), QStringLiteral("Tip ") + v(seg::TipTronson) + QStringLiteral("; Fitting ") +
                                       v(seg::TipFitting) + QStringLiteral("; Numar ") + v(seg::Numarul) +
                                       QStringLiteral("; Lungimea ") + v(seg::Lungime) +
                                       QStringLiteral("m ; Diametrul ") + v(seg::Diametrul) +
                                       QStringLiteral("\" ; Material ") + v(seg::Material)});
        }
    }
    return out;
}

} // namespace zp::heating
