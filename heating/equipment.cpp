/*
 * Holds the data side of the heating equipment: the field layouts of the product catalogues, which
 * of them are created when missing, and which of their columns must hold numbers, used by the
 * catalogue forms to check posted cells. openCatalogue opens or creates a catalogue in the
 * catalogue folder. appendPartsLine stores one parts-list row and undoes it in memory when the
 * save fails. The pump functions order column heads, list flows, pick pump series and draw their
 * curves on a scaled grid. The vessel functions sum the water in pipes and parts for the expansion
 * volume, and the last group keeps the data-sheet folder and resolves a product code to a PDF
 * inside it.
 */
#include "heating/equipment.h"

#include "core/context.h"
#include "core/coretables.h"
#include "heating/networktables.h"
#include "heating/pipesizing.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/launch.h"
#include "platform/desktop/picturecheck.h"
#include "platform/forms/numberbox.h"
#include "platform/table/layouts.h"
#include "platform/text/numbers.h"
#include "thermal/totalstables.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zp::heating {

using table::TableFile;
using zp::CellNumber;

namespace {

// Six fields shared by the simpler catalogues: marca, Tip, two catalogue-specific columns with
// their widths, then Pret and Cod.
table::Fields simpleFields(const char *third, int thirdWidth, const char *fourth, int fourthWidth)
{
    return {{QStringLiteral("marca"), 50}, {QStringLiteral("Tip"), 50},
            {QString::fromLatin1(third), thirdWidth}, {QString::fromLatin1(fourth), fourthWidth},
            {QStringLiteral("Pret"), 30}, {QStringLiteral("Cod"), 20}};
}

table::Fields pumpFields()
{
    table::Fields f = table::alphaFields({{"Marca", 50}, {"Tip", 50}, {"Diagrama", 120}, {"Seria", 30},
                                          {"Alimentare", 20}, {"Debit", 20}, {"Inaltime", 20}, {"Pret", 20},
                                          {"Cod", 20}});
    // Nine named fields followed by Q1, H1, Q2, H2 and so on, one pair per curve point.
    // pumpDiagram reads Q at pump::Q1 + 2k and H right after it, so the pairs must stay
    // interleaved.
    for (int k = 1; k <= pump::kCurvePoints; ++k) {
        f.append({QStringLiteral("Q%1").arg(k), 10});
        f.append({QStringLiteral("H%1").arg(k), 10});
    }
    return f;
}

// Each catalogue's rows are named by the product's type (the vessel's by its code): a
// row another program changed is still the row of that type.
const table::Registration layouts[] = {
    // Created when missing.
    table::Registration{{QString::fromLatin1(kBurnerCatalogue), simpleFields("Putere", 20, "Combustibil", 30), {"Tip"}}},
    table::Registration{{QString::fromLatin1(kHotAirCatalogue),
                         table::alphaFields({{"Tip", 50}, {"Model", 50}, {"Cod", 20}, {"Putereminima", 30},
                                             {"Puteremaxima", 30}, {"Pret", 30}}), {"Tip", "Model"}}},
    table::Registration{{QString::fromLatin1(kRadiantCatalogue), simpleFields("Putere", 20, "Combustibil", 30), {"Tip"}}},
    table::Registration{{QString::fromLatin1(kControlsCatalogue), simpleFields("Putere", 20, "Caracteristica", 50), {"Tip"}}},
    table::Registration{{QString::fromLatin1(kFireplaceCatalogue), simpleFields("Putere", 20, "Combustibil", 50), {"Tip"}}},
    table::Registration{{QString::fromLatin1(kSolarCatalogue), simpleFields("Putere", 20, "Suprafata", 50), {"Tip"}}},
    table::Registration{{QString::fromLatin1(kBathCatalogue),
                         table::alphaFields({{"marca", 50}, {"Tip", 50}, {"volum", 20}, {"racordapa", 20},
                                             {"Racordscurgere", 20}, {"Pret", 20}, {"Cod", 20}}), {"Tip"}}},
    table::Registration{{QString::fromLatin1(kShowerCatalogue),
                         table::alphaFields({{"marca", 50}, {"Tip", 50}, {"Presiune", 20}, {"Racordapa", 10},
                                             {"Racordscurgere", 30}, {"Pret", 20}, {"Cod", 20}}), {"Tip"}}},
    table::Registration{{QString::fromLatin1(kCisternCatalogue),
                         table::alphaFields({{"marca", 50}, {"Tip", 50}, {"Racordapa", 10}, {"Pret", 20},
                                             {"Cod", 20}}), {"Tip"}}},
    table::Registration{{QString::fromLatin1(kSanitaryCatalogue),
                         table::alphaFields({{"marca", 50}, {"Tip", 50}, {"Seria", 20}, {"Racordapa", 10},
                                             {"Racordscurgere", 30}, {"Pret", 20}, {"Cod", 20}}), {"Tip"}}},
    table::Registration{{QString::fromLatin1(kTapCatalogue),
                         table::alphaFields({{"marca", 50}, {"Tip", 50}, {"constructia", 20}, {"Racordapa", 10},
                                             {"Pret", 20}, {"Cod", 20}}), {"Tip"}}},
    // Shipped: layouts kept here so fixtures, checks and the seed agree.
    table::Registration{
        {QString::fromLatin1(kBoilerCatalogue),
         table::alphaFields({{"Marca", 50},           {"Tip", 50},          {"constructie", 20},
                             {"Putere", 20},          {"Putere minima", 20}, {"Combustibil", 30},
                             {"Tehnologie", 50},      {"Randament Pn", 20}, {"Randament 30", 20},
                             {"Volum apa", 20},       {"Racord tur", 20},   {"Racord gaz", 20},
                             {"Racord acm", 20},      {"Evacuare", 20},     {"Presiune max", 20},
                             {"Debit nominal", 20},   {"Preparare acm", 20}, {"Alimentare", 20},
                             {"Observatii", 100},     {"Rezistenta", 20},   {"Pret", 20},
                             {"Cod", 20}}),
         {"Tip"}}},
    table::Registration{{QString::fromLatin1(kPlateExchangerCatalogue),
                         table::alphaFields({{"marca", 60}, {"Putere", 20}, {"Pret", 20}, {"tip", 30},
                                             {"Cod", 20}}), {"tip"}}},
    table::Registration{{QString::fromLatin1(kCoilBoilerCatalogue),
                         table::alphaFields({{"marca", 60}, {"Tip", 30}, {"Volum", 20}, {"Volum apa", 20},
                                             {"NL", 20}, {"Putere", 20}, {"Pret", 20}, {"Cod", 20}}), {"Tip"}}},
    table::Registration{{QString::fromLatin1(kPumpCatalogue), pumpFields(), {"Tip"}}},
    table::Registration{{QString::fromLatin1(kVesselCatalogue),
                         table::alphaFields({{"Marca", 50}, {"Volum", 20}, {"Pret unitar fara TVA", 20},
                                             {"Cod", 20}, {"Presiune preincarcare", 20}, {"Racord", 20}}), {"Cod"}}},
    table::Registration{{QString::fromLatin1(kOtherCatalogue),
                         table::alphaFields({{"Echipament", 100}, {"Tip", 50}, {"Pret unitar", 20},
                                             {"Cod", 20}}), {"Echipament", "Tip"}}},
};

} // namespace

// The eleven catalogues marked as created when missing in layouts. Any other catalogue must
// already exist for openCatalogue to open it.
const QStringList &createdCatalogues()
{
    static const QStringList names = {
        QString::fromLatin1(kBurnerCatalogue),   QString::fromLatin1(kHotAirCatalogue),
        QString::fromLatin1(kRadiantCatalogue),  QString::fromLatin1(kControlsCatalogue),
        QString::fromLatin1(kFireplaceCatalogue), QString::fromLatin1(kSolarCatalogue),
        QString::fromLatin1(kBathCatalogue),     QString::fromLatin1(kShowerCatalogue),
        QString::fromLatin1(kCisternCatalogue),  QString::fromLatin1(kSanitaryCatalogue),
        QString::fromLatin1(kTapCatalogue)};
    return names;
}

bool isCreatedCatalogue(const QString &name)
{
    // Compared without case, so a name differing only in letter case still counts as created.
    return createdCatalogues().contains(name, Qt::CaseInsensitive);
}

namespace {

// One or more catalogues that share the same number columns, each column paired with the
// CellNumber kind its text is checked against.
struct NumberColumns {
    QStringList catalogues;
    QList<std::pair<QString, CellNumber>> columns;
};

const QList<NumberColumns> &catalogueNumbers()
{
    using enum CellNumber;
    // Lists columns of kind Size, for the many catalogues whose number columns are all of that
    // kind.
    auto sizes = [](std::initializer_list<const char *> names) {
        QList<std::pair<QString, CellNumber>> out;
        for (const char *n : names)
            out.append({QString::fromLatin1(n), Size});
        return out;
    };
    // Debit, Inaltime and Pret, then Q1, H1 and so on up to pump::kCurvePoints, matching
    // pumpFields.
    auto pumpColumns = [&] {
        auto out = sizes({"Debit", "Inaltime", "Pret"});
        for (int k = 1; k <= pump::kCurvePoints; ++k)
            out << std::pair{QStringLiteral("Q%1").arg(k), Size} << std::pair{QStringLiteral("H%1").arg(k), Size};
        return out;
    };
    // Built once. The pipe and fitting catalogues are listed by the table names that
    // MaterialCatalogueForm::catalogueOf builds.
    static const QList<NumberColumns> list = {
        {{QString::fromLatin1(kRadiatorCatalogue)},
         {{QStringLiteral("Latime"), Count}, {QStringLiteral("Inaltime"), Count}, {QStringLiteral("Puterea"), Count},
          {QStringLiteral("Rezistenta"), Size}, {QStringLiteral("Pret"), Size}, {QStringLiteral("Exponent"), Size}}},
        {{QString::fromLatin1(kBoilerCatalogue)},
         sizes({"Putere", "Putere minima", "Randament Pn", "Randament 30", "Volum apa", "Presiune max",
                "Debit nominal", "Rezistenta", "Pret"})},
        {{QString::fromLatin1(kVesselCatalogue)}, sizes({"Volum", "Pret unitar fara TVA", "Presiune preincarcare"})},
        {{QString::fromLatin1(kCoilBoilerCatalogue)}, sizes({"Volum", "Volum apa", "NL", "Putere", "Pret"})},
        {{QString::fromLatin1(kPlateExchangerCatalogue)}, sizes({"Putere", "Pret"})},
        {{QString::fromLatin1(kPumpCatalogue)}, pumpColumns()},
        {{QString::fromLatin1(kOtherCatalogue)}, sizes({"Pret unitar"})},
        {{QStringLiteral("teavaotel.db"), QStringLiteral("teavacupru.db"), QStringLiteral("teavapvc.db"),
          QStringLiteral("teavapexal.db")},
         sizes({"R", "Debit", "Viteza", "Pret", "Di"})},
        {{QStringLiteral("fitingotel.db"), QStringLiteral("fitingcupru.db"), QStringLiteral("fitingpvc.db"),
          QStringLiteral("fitingpexal.db")},
         {{QStringLiteral("zeta"), Any}, {QStringLiteral("Pret"), Size}}},
        {{QString::fromLatin1(kBurnerCatalogue), QString::fromLatin1(kRadiantCatalogue),
          QString::fromLatin1(kControlsCatalogue), QString::fromLatin1(kFireplaceCatalogue),
          QString::fromLatin1(kSolarCatalogue)},
         sizes({"Putere", "Pret"})},
        {{QString::fromLatin1(kHotAirCatalogue)}, sizes({"Putereminima", "Puteremaxima", "Pret"})},
        {{QString::fromLatin1(kBathCatalogue)}, sizes({"volum", "Pret"})},
        {{QString::fromLatin1(kShowerCatalogue)}, sizes({"Presiune", "Pret"})},
        {{QString::fromLatin1(kCisternCatalogue), QString::fromLatin1(kSanitaryCatalogue),
          QString::fromLatin1(kTapCatalogue)},
         sizes({"Pret"})},
    };
    return list;
}

const NumberColumns *numberColumnsOf(const QString &catalogue)
{
    // The first group listing the trimmed name, compared without case, is returned; a catalogue in
    // no group gives nullptr.
    for (const NumberColumns &n : catalogueNumbers())
        if (n.catalogues.contains(catalogue.trimmed(), Qt::CaseInsensitive))
            return &n;
    return nullptr;
}

} // namespace

QString catalogueCellProblem(const QString &catalogue, const QString &field, int line, const QString &text)
{
    // No group for the catalogue, or no listed column of that name, gives an empty string, which
    // lets the text through.
    const NumberColumns *n = numberColumnsOf(catalogue);
    if (!n)
        return {};
    for (const auto &[name, kind] : n->columns)
        if (name.compare(field.trimmed(), Qt::CaseInsensitive) == 0)
            return cellNumberProblem(QStringLiteral("%1, linia %2").arg(field.trimmed()).arg(line), text, kind);
    return {};
}

QStringList catalogueNumberColumns(const QString &catalogue)
{
    // Names come in the order of the list; the result is empty for a catalogue with no number
    // columns.
    QStringList out;
    if (const NumberColumns *n = numberColumnsOf(catalogue))
        for (const auto &c : n->columns)
            out << c.first;
    return out;
}

table::TablePtr openCatalogue(const QString &name)
{
    const QString folder = catalogFolder();
    // An existing file is opened as it is. Only a missing catalogue from createdCatalogues is
    // made, after creating the folder; any other missing one throws HeatingError naming it.
    if (TableFile::exists(folder, name))
        return TableFile::open(folder, name);
    if (isCreatedCatalogue(name)) {
        QDir().mkpath(folder);
        return TableFile::openOrCreate(folder, name);
    }
    throw HeatingError(QStringLiteral("Catalogul %1 lipseste din dosarul bazelor de date.").arg(name));
}

BoilerRoomValues &boilerRoom()
{
    return core::ctx().part<BoilerRoomValues>();
}

// Blank text reads as 0. Dots become commas before parsing, so "2.5" and "2,5" read the same;
// other unreadable text throws HeatingError naming what was being read.
double catalogueNumber(const QString &text, const QString &what)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    double v = 0;
    QString c = t;
    c.replace(QLatin1Char('.'), QLatin1Char(','));
    if (!text::tryParseFloat(c, v))
        throw HeatingError(QStringLiteral("%1 nu este un numar: '%2'.").arg(what, t));
    return v;
}

// Blank stays blank rather than 0; otherwise the kilowatts are multiplied by 1000, so "2,5" gives
// the text of 2500.
QString powerInWatts(const QString &kilowatts, const QString &what)
{
    if (kilowatts.trimmed().isEmpty())
        return {};
    return text::floatToText(static_cast<long double>(catalogueNumber(kilowatts, what)) * 1000);
}

// Gives the index of the first i for which enough holds, or the last index when none does. With
// count 4 and no match it gives 3; with count 0 it gives -1 without calling enough.
int positionWhere(int count, const std::function<bool(int)> &enough)
{
    if (count <= 0)
        return -1;
    for (int i = 0; i < count; ++i)
        if (enough(i))
            return i;
    return count - 1;
}

// Returns the trimmed text, not the number. Text that does not parse, zero, negatives and NaN
// (caught by the !(n > 0) form) throw HeatingError.
QString validCount(const QString &typed)
{
    const QString t = typed.trimmed();
    double n = 0;
    if (!text::tryParseFloat(t, n) || !(n > 0))
        throw HeatingError(
            QStringLiteral("Numarul de echipamente trebuie sa fie un numar mai mare ca 0, nu '%1'.").arg(t));
    return t;
}

// With a design heat of 100, an installed 121 sets tooMuch and an installed 69 sets cascade.
// Anything from 70 to 120 sets neither, and the two can never both hold.
PowerQuestions boilerQuestions(double installedAfter, double designHeat)
{
    PowerQuestions q;
    q.tooMuch = installedAfter > designHeat + 20;
    q.cascade = designHeat - 30 > installedAfter;
    return q;
}

// Trimmed, then only the three exact spellings count; a mixed case such as "MuRal" does not.
bool isWallHung(const QString &kind)
{
    const QString k = kind.trimmed();
    return k == QLatin1String("Mural") || k == QLatin1String("mural") || k == QLatin1String("MURAL");
}

QStringList emptyPartsLine()
{
    // part::FieldCount empty strings, so every field index of the parts table exists in the line.
    QStringList line;
    for (int f = 0; f < part::FieldCount; ++f)
        line << QString();
    return line;
}

QStringList partsLine(const QString &name, const QString &count, const QString &price, const QString &code)
{
    // Only the four given fields are filled; the rest stay empty.
    QStringList line = emptyPartsLine();
    line[part::Echipament] = name;
    line[part::NumarDeEchipamente] = count;
    line[part::PretUnitar] = price;
    line[part::Cod] = code;
    return line;
}

void appendPartsLine(const QString &folder, const QStringList &line)
{
    // Opening re-reads a list another program changed, keeping the rows a grid
    // kept over a refused save.
    const auto parts = openOrCreateTable(folder, kPartsTable);
    // The row is tracked by its id rather than its position, so it can be found again after a
    // failed save. rowOfId gives a negative row when the table no longer holds it, and then
    // nothing is reverted.
    const quint64 id = parts->rowId(parts->appendRow(line));
    try {
        parts->saveTyped();
    } catch (...) {
        // The line is an action: refused with nothing written, it leaves memory
        // (appended again, it is stored once); rows kept over an earlier refusal
        // stay for their save. Stored by a save that refused another row's change,
        // it stays: the file holds it.
        if (const int row = parts->rowOfId(id); row >= 0)
            parts->revertRow(row);
        throw;
    }
}

// ---- Pumps

HeadList columnHeads(QList<HeadRow> rows)
{
    // Sorts a copy of the rows so that the rows of one column are adjacent, then folds each column
    // into one entry.
    HeadList out;
    // Columns ordered as numbers (a text column sorts after the numbers, by text).
    std::stable_sort(rows.begin(), rows.end(), [](const HeadRow &a, const HeadRow &b) {
        double x = 0, y = 0;
        const bool nx = text::tryParseFloat(a.column.trimmed(), x);
        const bool ny = text::tryParseFloat(b.column.trimmed(), y);
        // Numeric columns come before text ones. Numbers compare by value and texts by trimmed
        // text, and stable_sort keeps each column's rows in their given order.
        if (nx != ny)
            return nx;
        if (nx)
            return x < y;
        return a.column.trimmed() < b.column.trimmed();
    });
    // acc is the running figure of the current column, and n is the entry number, counted 1, 2, 3
    // in sorted order whatever the column's own name.
    double acc = 0;
    int n = 1;
    for (int i = 0; i < rows.size(); ++i) {
        const HeadRow &r = rows[i];
        // A blank Hpres stops at once: incomplete is set, and only the entries of columns already
        // finished are returned.
        if (r.hpres.trimmed().isEmpty()) {
            out.incomplete = true;
            return out;
        }
        const double x = catalogueNumber(r.hpres, QStringLiteral("Hpres"));
        // A row raises acc only when its Hpres exceeds acc. For example, Hpres 20000 with
        // Inaltimea 10 gives 20000 + 10 × 0.5 × 12.97 = 20064.85, and a later row of 30000 with
        // Inaltimea 4 gives 30025.94.
        if (x > acc)
            acc = x + catalogueNumber(r.height, QStringLiteral("Inaltimea")) * 0.5 * 12.97;
        const bool last = i + 1 == rows.size();
        // A column ends at the last row or where the next row's trimmed column differs, which
        // works only because of the sort. The entry is acc divided by 10000, so the example above
        // gives "Col. 1 - " followed by the text of 3.002594.
        if (last || rows[i + 1].column.trimmed() != r.column.trimmed()) {
            out.entries << QStringLiteral("Col. %1 - ").arg(n) + text::floatToText(acc / 10000);
            acc = 0;
            ++n;
        }
    }
    return out;
}

HeadList columnHeadsOfProject(const QString &folder)
{
    // A project without the tree table gives an empty list with incomplete unset.
    if (!tableExists(folder, kTreeTable))
        return {};
    const auto t = TableFile::open(folder, QString::fromLatin1(kTreeTable));
    QList<HeadRow> rows;
    for (int r = 0; r < t->rowCount(); ++r)
        rows.append({t->value(r, seg::Coloana), t->value(r, seg::Hpres), t->value(r, seg::Inaltimea)});
    return columnHeads(rows);
}

QStringList flowEntries(const QStringList &resultRow)
{
    QStringList out;
    // Fields past the end of the row read as empty.
    auto at = [&](int f) { return f < resultRow.size() ? resultRow[f].trimmed() : QString(); };
    // Field 0 is column 1 and fields 7 to 11 are columns 2 to 6, each listed only when not blank;
    // field 1 is always listed as the a.c.m. entry, even when blank. For example, field 0 "1,2",
    // field 8 "0,5" and field 1 "0,3" give Col. 1 - 1,2, Col. 3 - 0,5 and a.c.m. - 0,3.
    if (!at(0).isEmpty())
        out << QStringLiteral("Col. 1 - ") + at(0);
    for (int f = 7; f <= 11; ++f)
        if (!at(f).isEmpty())
            out << QStringLiteral("Col. %1 - ").arg(f - 5) + at(f);
    out << QStringLiteral("a.c.m. - ") + at(1);
    return out;
}

QString entryValue(const QString &entry)
{
    // Gives the text after the first " - ", trimmed, so "Col. 3 - 0,5" gives "0,5". An entry
    // without " - " is returned whole, trimmed.
    const int dash = entry.indexOf(QLatin1String(" - "));
    return (dash < 0 ? entry : entry.mid(dash + 3)).trimmed();
}

QList<int> seriesRows(const TableFile &pumps, const QList<int> &rows, double head_m, double flow_m3h)
{
    QList<int> out;
    QString before;
    for (int r : rows) {
        const QString series = pumps.value(r, pump::Seria).trimmed();
        const double h = catalogueNumber(pumps.value(r, pump::Inaltime), QStringLiteral("Inaltimea pompei"));
        const double q = catalogueNumber(pumps.value(r, pump::Debit), QStringLiteral("Debitul pompei"));
        // Both the catalogue head and flow must strictly exceed the demand, and the series must
        // differ from that of the row examined just before. Since before changes on every row,
        // kept or not, only the first row of a run of one series can be kept. A blank Inaltime or
        // Debit reads as 0 and fails for any positive demand.
        if (h > head_m && q > flow_m3h && series != before)
            out << r;
        before = series;
    }
    return out;
}

QImage seriesDiagram(const TableFile &pumps, const QList<int> &rows)
{
    if (rows.isEmpty())
        return {};
    // The drawing comes from the first row's Diagrama file. A blank path or unreadable file falls
    // back to curves drawn from all the given rows, and an empty row list gives a null image.
    const QString path = pumps.value(rows.first(), pump::Diagrama).trimmed();
    const QImage picture = path.isEmpty() ? QImage() : zp::desktop::readShownPicture(path).image;
    // scaled with two sizes ignores the aspect ratio, so any picture is stretched to kDiagramWidth
    // by kDiagramHeight.
    return picture.isNull() ? pumpDiagram(pumps, rows) : picture.scaled(kDiagramWidth, kDiagramHeight);
}

QImage rulerStrip(int width, int height, const QRect &mark)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    // A null rectangle such as QRect() gives a plain dark-blue strip.
    if (!mark.isNull()) {
        QPainter p(&img);
        p.setPen(QPen(Qt::yellow, 5));
        p.drawRect(mark);
    }
    return img;
}

void markWorkingPoint(QImage &diagram, int x, int y)
{
    // A null diagram is first replaced by a blank white one of the diagram size.
    if (diagram.isNull()) {
        diagram = QImage(kDiagramWidth, kDiagramHeight, QImage::Format_RGB32);
        diagram.fill(Qt::white);
    }
    QPainter p(&diagram);
    p.setPen(QPen(Qt::red, 5));
    // Draws a circle about 10 pixels across, centred 40 pixels above (x, y). Then it draws a line
    // left from x to the image's left edge at y − kRulerRise, and one from there straight down to
    // the bottom.
    p.drawEllipse(QRect(QPoint(x - 5, y - 45), QPoint(x + 5, y - 35)));
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(x, y - kRulerRise, 0, y - kRulerRise);
    p.drawLine(x, y - kRulerRise, x, diagram.height());
}

double axisStep(double maxValue, double length_px, double minGap_px)
{
    // A maximum or length that is not positive, NaN included, gives a step of 1.
    if (!(maxValue > 0) || !(length_px > 0))
        return 1;
    const double least = maxValue * minGap_px / length_px; // the smallest step that keeps the gap
    // Starts at the power of ten not above least and returns the first of 1, 2 or 5 times it that
    // reaches least. For example, maxValue 37 over 200 px with a 16 px gap gives least 2.96, so 1
    // and 2 fail and 5 is returned. The 1e-9 lets a least computed a hair over 2 still take 2.
    double decade = std::pow(10.0, std::floor(std::log10(least)));
    // Always ends: the decade is never more than least, so the next decade's 1 reaches least at
    // the latest.
    for (;;) {
        for (double m : {1.0, 2.0, 5.0})
            if (m * decade >= least - 1e-9)
                return m * decade;
        decade *= 10;
    }
}

QImage pumpDiagram(const TableFile &pumps, const QList<int> &rows)
{
    QImage img(kDiagramWidth, kDiagramHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The plot area leaves 50 pixels on the left for the head labels, 20 at the top and right, and
    // 40 below for the flow labels and the axis name.
    const QRect area(50, 20, kDiagramWidth - 70, kDiagramHeight - 60);
    struct Curve {
        QString type;
        QList<QPointF> points;
    };
    QList<Curve> curves;
    double qMax = 0, hMax = 0;
    for (int r : rows) {
        Curve c{pumps.value(r, pump::Tip).trimmed(), {}};
        // A point is taken only when both its Q and H are filled; a row with no such point draws
        // no curve.
        for (int k = 0; k < pump::kCurvePoints; ++k) {
            double q = 0, h = 0;
            const QString qt = pumps.value(r, pump::Q1 + 2 * k).trimmed();
            const QString ht = pumps.value(r, pump::Q1 + 2 * k + 1).trimmed();
            if (qt.isEmpty() || ht.isEmpty())
                continue;
            q = catalogueNumber(qt, QStringLiteral("Debitul curbei"));
            h = catalogueNumber(ht, QStringLiteral("Inaltimea curbei"));
            c.points << QPointF(q, h);
            qMax = std::max(qMax, q);
            hMax = std::max(hMax, h);
        }
        if (!c.points.isEmpty())
            curves << c;
    }
    // Each axis ends on a labelled step; labels never touch (16 px up, 44 px across).
    constexpr double kLabelHeight_px = 16, kLabelWidth_px = 44;
    // Maxima are rounded up to whole numbers, or set to 1 when no point was positive, and steps
    // below 1 are raised to 1, so every label is a whole number.
    qMax = qMax > 0 ? std::ceil(qMax) : 1;
    hMax = hMax > 0 ? std::ceil(hMax) : 1;
    const double hStep = std::max(1.0, axisStep(hMax, area.height(), kLabelHeight_px));
    const double qStep = std::max(1.0, axisStep(qMax, area.width(), kLabelWidth_px));
    // Each axis is stretched to the next whole step: hMax 37 with a step of 5 becomes 40, giving 8
    // steps. The 1e-9 keeps an exact multiple from gaining an extra step.
    hMax = std::ceil(hMax / hStep - 1e-9) * hStep;
    qMax = std::ceil(qMax / qStep - 1e-9) * qStep;
    // Maps a flow and head to pixels: 0,0 falls at the area's bottom-left, and qMax and hMax at
    // its right and top edges.
    auto at = [&](QPointF v) {
        return QPointF(area.left() + v.x() / qMax * area.width(), area.bottom() - v.y() / hMax * area.height());
    };
    // Grid and scales: metres up, m3/h across.
    p.setPen(QPen(QColor(210, 210, 210), 1));
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    // Both divisions are whole by construction; lround only absorbs rounding noise.
    const int hSteps = int(std::lround(hMax / hStep)), qSteps = int(std::lround(qMax / qStep));
    for (int i = 0; i <= hSteps; ++i) {
        const double y = area.bottom() - double(i) / hSteps * area.height();
        p.setPen(QPen(QColor(210, 210, 210), 1));
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(5, y - 8, 40, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(i * hStep));
    }
    for (int i = 0; i <= qSteps; ++i) {
        const double x = area.left() + double(i) / qSteps * area.width();
        p.setPen(QPen(QColor(210, 210, 210), 1));
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        p.setPen(Qt::black);
        p.drawText(QRectF(x - 20, area.bottom() + 4, 40, 16), Qt::AlignCenter, QString::number(i * qStep));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(area);
    p.drawText(QRectF(5, 2, 120, 16), Qt::AlignLeft, QStringLiteral("H [m]"));
    p.drawText(QRectF(area.right() - 80, area.bottom() + 20, 80, 16), Qt::AlignRight, QStringLiteral("Q [mc/h]"));
    static const QColor colours[] = {Qt::darkBlue, Qt::darkRed, Qt::darkGreen, Qt::darkMagenta, Qt::darkCyan,
                                     QColor(160, 90, 0)};
    int k = 0;
    for (const Curve &c : curves) {
        // Six colours repeat in turn, so a seventh curve takes the first colour again.
        const QColor colour = colours[k++ % std::size(colours)];
        p.setPen(QPen(colour, 2));
        QPainterPath path(at(c.points.first()));
        for (int i = 1; i < c.points.size(); ++i)
            path.lineTo(at(c.points[i]));
        p.drawPath(path);
        p.setPen(colour);
        // The pump type is written beside the curve's first point.
        const QPointF label = at(c.points.first()) + QPointF(6, -4 + 0);
        p.drawText(label, c.type);
    }
    return img;
}

// ---- Expansion vessel

double litresPerMetre(double innerDiameter_mm)
{
    const double d_dm = innerDiameter_mm / 100.0; // 1 l = 1 dm3, 1 m = 10 dm
    // The bore's area in square decimetres times 10 dm. A 20 mm bore gives 0.2 dm, π × 0.04 / 4 ≈
    // 0.0314 dm², so about 0.314 litres per metre.
    return std::numbers::pi * d_dm * d_dm / 4.0 * 10.0;
}

double pipeWater(const QList<PipeRun> &runs, const InnerDiameterLookup &innerDiameter)
{
    // Each run key is counted once, at its first run; later runs with the same key add nothing,
    // even with another length.
    QSet<QString> counted;
    double v = 0;
    for (const PipeRun &r : runs) {
        if (counted.contains(r.key))
            continue;
        counted.insert(r.key);
        const auto di = innerDiameter(r.material, r.diameter.trimmed());
        // A diameter missing from the pipe catalogue throws HeatingError naming the segment,
        // diameter and material. A blank length adds 0.
        if (!di)
            throw HeatingError(QStringLiteral("Tronsonul %1: diametrul %2 (%3) nu se gaseste in catalogul tevilor.")
                                   .arg(r.key.trimmed(), r.diameter.trimmed(), r.material.trimmed()));
        v += catalogueNumber(r.length_m, QStringLiteral("Lungimea tronsonului ") + r.key.trimmed()) *
             litresPerMetre(*di);
    }
    return v;
}

WaterVolume installationWater(const QString &folder, const InnerDiameterLookup &innerDiameter)
{
    WaterVolume out;
    const auto parts = openOrCreateTable(folder, kPartsTable);
    for (int r = 0; r < parts->rowCount(); ++r) {
        // Every filled VolumInLitri of the parts table adds its litres; blank cells are skipped.
        const QString v = parts->value(r, part::VolumInLitri);
        if (!v.trimmed().isEmpty())
            out.litres += catalogueNumber(v, QStringLiteral("Volumul in litri"));
    }
    bool any = false;
    struct Net {
        const char *name;
        bool needsLoss; // only sized segments carry pipe (the quick list holds no loss)
    };
    // Tree and ring rows count only when Hpres is filled; quick-list rows do not need it. Every
    // counted row needs both a length and a diameter.
    for (const Net net : {Net{kTreeTable, true}, Net{kRingTable, true}, Net{kQuickPipeTable, false}}) {
        if (!tableExists(folder, net.name))
            continue;
        any = true;
        const auto t = TableFile::open(folder, QString::fromLatin1(net.name));
        QList<PipeRun> runs;
        for (int r = 0; r < t->rowCount(); ++r) {
            if (net.needsLoss && t->value(r, seg::Hpres).trimmed().isEmpty())
                continue;
            if (t->value(r, seg::Lungime).trimmed().isEmpty() || t->value(r, seg::Diametrul).trimmed().isEmpty())
                continue;
            // The key joins the name and the segment type with a space, so segments of the same
            // name but different types stay separate.
            const QString key = t->value(r, seg::Nume).trimmed() + QLatin1Char(' ') +
                                t->value(r, seg::TipTronson).trimmed();
            runs.append({key, t->value(r, seg::Material), t->value(r, seg::Diametrul), t->value(r, seg::Lungime)});
        }
        // pipeWater starts a fresh set of keys for each table, so keys are deduplicated within one
        // network, not across the three.
        out.litres += pipeWater(runs, innerDiameter);
    }
    // Set only when none of the three segment tables exists.
    out.noSegmentTable = !any;
    return out;
}

InnerDiameterLookup catalogueInnerDiameters()
{
    // Opened pipe tables are shared by every copy of the returned function and live as long as any
    // copy does.
    auto cache = std::make_shared<QHash<QString, table::TablePtr>>();
    return [cache](const QString &material, const QString &diameter) -> std::optional<double> {
        // A segment stores its material as the box entry ("Polipropilena"); older rows
        // may hold the catalogue tag ("PVC").
        QString name;
        // Matched without case against either the entry or the tag. The loop does not stop at a
        // match, so the last matching material gives the table name.
        for (const PipeMaterial &m : pipeMaterials())
            if (material.trimmed().compare(m.entry, Qt::CaseInsensitive) == 0 ||
                material.trimmed().compare(m.tag, Qt::CaseInsensitive) == 0)
                name = m.pipeTable;
        if (name.isEmpty())
            return std::nullopt;
        auto &t = (*cache)[name];
        // A missing catalogue file gives nullopt and is looked up again on the next call, since
        // only opened tables stay in the cache.
        if (!t) {
            if (!TableFile::exists(catalogFolder(), name))
                return std::nullopt;
            t = TableFile::open(catalogFolder(), name);
        }
        constexpr int kDiameter = pipecat::Diametrul, kInner = pipecat::Di;
        // A table too narrow to hold the Di column gives nullopt.
        if (t->fieldCount() <= kInner)
            return std::nullopt;
        // Takes the rows whose Diametrul equals the asked text; the first with a positive Di, read
        // with dots as commas, gives the answer.
        const QList<int> rows = t->rowsWhereEqual({{t->fieldName(kDiameter), diameter}});
        for (int r : rows) {
            double di = 0;
            QString c = t->value(r, kInner).trimmed();
            c.replace(QLatin1Char('.'), QLatin1Char(','));
            if (text::tryParseFloat(c, di) && di > 0)
                return di;
        }
        return std::nullopt;
    };
}

long long expansionVolume(double waterLitres)
{
    // Four per cent of the water, rounded half to even: 1000 litres give 40 and 1250 give 50.
    return text::roundHalfEven(waterLitres * 0.04);
}

// ---- Catalogue data sheets

namespace {
QString programFolder()
{
    return desktop::programFolder(desktop::Program::Plenora);
}
} // namespace

QString dataSheetFolder()
{
    // The address table is created when missing. With no row there is no folder; otherwise the
    // folder is the first field of the first row.
    const auto t = TableFile::openOrCreate(programFolder(), core::cdAddressLayout().name,
                                           core::cdAddressLayout().fields);
    return t->rowCount() == 0 ? QString() : t->value(0, 0);
}

QString dataSheetFolderRefusal(const QString &folder)
{
    // The table holds the folder in code page 1250, one byte a character: a character
    // it cannot hold is refused first, then the characters are counted.
    const QString character = table::unstorableCharacter(folder);
    if (!character.isEmpty())
        return QStringLiteral("Adresa '%1' nu poate fi pastrata: %2.").arg(folder, table::UnstorableText::refusal(character));
    // The limit is the width of the first field of the address layout. With a width of 50, a
    // 51-character folder is refused once its characters have passed the first check.
    const int width = core::cdAddressLayout().fields.value(0).width;
    if (folder.size() > width)
        return QStringLiteral("Adresa '%1' este prea lunga: tabela adreselor tine cel mult %2 caractere.")
            .arg(folder)
            .arg(width);
    return {};
}

void setDataSheetFolder(const QString &folder)
{
    // A refused folder throws before the table is opened, so the stored folder stays as it was.
    const QString refusal = dataSheetFolderRefusal(folder);
    if (!refusal.isEmpty())
        throw HeatingError(refusal);
    const auto t = TableFile::openOrCreate(programFolder(), core::cdAddressLayout().name,
                                           core::cdAddressLayout().fields);
    // Every row is deleted and one is written, so the table holds the new folder alone. The batch
    // is committed only after save returns.
    table::Batch batch(t);
    t->deleteAll();
    t->appendRow({folder});
    t->save();
    batch.commit();
}

QString dataSheetPath(const QString &folder, const QString &code)
{
    // A blank folder or code, a missing page table, no page for the code, or a blank page name
    // each give an empty path.
    if (folder.trimmed().isEmpty() || code.trimmed().isEmpty())
        return {};
    const QString prog = programFolder();
    if (!TableFile::exists(prog, QString::fromLatin1(core::kCdPageTable)))
        return {};
    const auto pages = TableFile::open(prog, QString::fromLatin1(core::kCdPageTable));
    // The code is matched in the first field of the page table, and the page name is read from the
    // second field of its first match.
    const QList<int> rows = pages->rowsWhereEqual({{pages->fieldName(0), code.trimmed()}});
    if (rows.isEmpty())
        return {};
    const QString page = pages->value(rows.first(), 1).trimmed();
    if (page.isEmpty())
        return {};
    // "D:\fise\" names a folder of the data root like every fixed Windows path; a
    // folder typed as an absolute path of this system is taken as it is.
    const QString dir = QDir::isAbsolutePath(folder) && !folder.contains(QLatin1Char('\\'))
                            ? folder
                            : desktop::windowsPath(folder);
    // Both paths are resolved through links. canonicalFilePath is empty for anything that does not
    // exist, so a missing folder or file gives an empty path.
    const QString canonicalFolder = QFileInfo(dir).canonicalFilePath();
    const QFileInfo file(QDir(dir).filePath(page + QStringLiteral(".pdf")));
    const QString canonicalFile = file.canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalFile.isEmpty() || !file.isFile())
        return {};
    // The resolved file must lie inside the resolved folder; a page such as "../x" that leads out
    // of it gives an empty path.
    if (!canonicalFile.startsWith(canonicalFolder + QLatin1Char('/')))
        return {};
    if (file.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        return {};
    return canonicalFile;
}

bool openDataSheet(const QString &code, std::function<void(bool)> done)
{
    // Uses the folder stored through setDataSheetFolder.
    const QString path = dataSheetPath(dataSheetFolder(), code);
    // Returns false at once, without calling done, when no sheet resolves. Otherwise it returns
    // true, and done, if set, later gets whether the hand-off succeeded.
    if (path.isEmpty())
        return false;
    desktop::openDocument(path, [done](const desktop::HandOff &h) {
        if (done)
            done(h.ok());
    });
    return true;
}

} // namespace zp::heating
