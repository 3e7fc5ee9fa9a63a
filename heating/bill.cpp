/*
 * Builds a project's bill of materials in memory from its source tables and prices it. Parts-list
 * rows, ring, tree and quick segment rows and cold-water section rows each become BillLine values.
 * buildBill joins them in that order, and saveBill writes them with the radiators per room in one
 * save. Cold-water pipes take their price per metre from a lookup that reads each material's pipe
 * catalogue once and caches it. linePrice reprices a line edited in the grid, and priceBill
 * removes the "0" lines and totals the final prices. Any factor that is not a number throws
 * HeatingError before anything is written.
 */
#include "heating/bill.h"

#include "core/coldwatertables.h"
#include "heating/networktables.h"
#include "heating/pipesizing.h"
#include "platform/forms/numberbox.h"
#include "platform/table/layouts.h"
#include "platform/text/numbers.h"

#include <QHash>
#include <QSet>

namespace zp::heating {

using table::TableFile;

namespace {

// The field order matches bill::Field and BillLine::values(), so a line's values land in the
// columns of the same name.
const table::Registration billLayout{
    {QString::fromLatin1(kBillTable),
     table::alphaFields({{"Echipament", 60}, {"Tip", 30}, {"Putere", 20}, {"Lungime", 20}, {"Numar", 20},
                         {"Pret unitar fara TVA", 20}, {"Pret final", 20}, {"Cod", 20}})}};
// The fields follow roomrad::Field; saveBill fills all but `cod`, which stays empty.
const table::Registration roomRadiatorLayout{
    {QString::fromLatin1(kRoomRadiatorTable),
     table::alphaFields({{"Camera", 100}, {"Calorifer", 100}, {"Pret", 20}, {"cod", 20}, {"coloana", 20}})}};

// A field outside the table, such as the -1 passed for the quick list's code, reads as an empty
// text instead of failing. Values are trimmed, so a cell of spaces counts as empty everywhere
// below.
QString cell(const TableFile &t, int row, int field)
{
    return field >= 0 && field < t.fieldCount() ? t.value(row, field).trimmed() : QString();
}

// The first `arg` fills %1 and %2 together, then the 1-based row and the field name fill %3 and
// %4; row 0 is shown as "randul 1".
QString badNumber(const QString &table, int row, const QString &field, const QString &text)
{
    return QStringLiteral("'%1' nu este un numar (%2, randul %3, campul \"%4\")")
        .arg(text, table)
        .arg(row + 1)
        .arg(field);
}

// A number of a source cell; a text that is no number stops the build, named.
long double number(const TableFile &t, int row, int field)
{
    // Callers test for an empty cell first when empty must mean 0, because only `product` and the
    // branches of partsLines turn emptiness into "0".
    const QString s = cell(t, row, field);
    long double v = 0;
    if (!text::tryParseExtended(s, v))
        throw HeatingError(badNumber(t.name(), row, t.fieldName(field), s));
    return v;
}

// "0" when either factor is empty, else their product in the general number text.
QString product(const TableFile &t, int row, int a, int b)
{
    // Because the emptiness test comes first, only filled cells can throw; for example a count of
    // "2" and a price of "3" give the text of 6.
    if (cell(t, row, a).isEmpty() || cell(t, row, b).isEmpty())
        return QStringLiteral("0");
    return text::floatToText(number(t, row, a) * number(t, row, b));
}

// A segment row stored while its fitting box still showed the "0" of a fresh receptor
// names no fitting: "0", or "0" followed by the material and the diameter.
bool noFittingChosen(const QString &fitting, const QString &material)
{
    // With material "M", "0 M de 20" counts as no fitting. With an empty material only the bare
    // "0" does, so "0 M de 20" would then become a line.
    return fitting == QLatin1String("0") ||
           (!material.isEmpty() && fitting.startsWith(QStringLiteral("0 ") + material + QStringLiteral(" de ")));
}

} // namespace

// Fields with no counterpart in the parts list, such as `lungime` of a non-pipe row, stay empty.
QList<BillLine> partsLines(const TableFile &parts)
{
    QList<BillLine> lines;
    lines.reserve(parts.rowCount());
    for (int r = 0; r < parts.rowCount(); ++r) {
        BillLine l;
        l.echipament = cell(parts, r, part::Echipament);
        l.tip = cell(parts, r, part::TipCalorifer);
        l.putere = cell(parts, r, part::PutereCalorifer);
        l.numar = cell(parts, r, part::NumarDeEchipamente);
        l.pretUnitar = cell(parts, r, part::PretUnitar);
        l.cod = cell(parts, r, part::Cod);
        // A row counts as a pipe by its diameter, not its length, so a pipe with an empty length
        // is priced "0" by `product`.
        const bool pipe = !cell(parts, r, part::DiametrulTevii).isEmpty();
        if (pipe) {
            // A pipe is bought by the metre; a radiator's length is its width.
            l.lungime = cell(parts, r, part::LungimeaTevii);
            // For a pipe the count is ignored: length 4 and unit price 5 give 20 whatever `Numar`
            // holds.
            l.pretFinal = product(parts, r, part::LungimeaTevii, part::PretUnitar);
        } else if (l.pretUnitar.isEmpty()) {
            // The empty price is tested before the count, so a row with a count but no price never
            // parses the count.
            l.pretFinal = QStringLiteral("0");
        } else if (l.numar.isEmpty()) {
            l.pretFinal = text::floatToText(number(parts, r, part::PretUnitar));
        } else {
            l.pretFinal = product(parts, r, part::NumarDeEchipamente, part::PretUnitar);
        }
        lines.append(l);
    }
    return lines;
}

// Rows with no room are skipped; the segment field `Tronson` becomes the radiator's column
// (`coloana`).
QList<RoomRadiator> roomRadiators(const TableFile &parts)
{
    QList<RoomRadiator> rooms;
    for (int r = 0; r < parts.rowCount(); ++r) {
        const QString room = cell(parts, r, part::Camera);
        if (room.isEmpty())
            continue;
        rooms.append({room, cell(parts, r, part::Echipament), cell(parts, r, part::PretUnitar),
                      cell(parts, r, part::Tronson)});
    }
    return rooms;
}

// Pipe lines for every segment come before all fitting lines, whatever the order of the rows.
QList<BillLine> segmentLines(const TableFile &segments, int codField)
{
    QList<BillLine> pipes;
    QList<BillLine> fittings;
    QSet<QString> seen;
    for (int r = 0; r < segments.rowCount(); ++r) {
        const QString name = cell(segments, r, seg::Nume);
        // A name is marked seen even when its first row has neither length nor price, so a later
        // row of the same name never adds a pipe line. All rows with an empty `Nume` share one
        // name.
        if (!seen.contains(name)) {
            seen.insert(name);
            const QString length = cell(segments, r, seg::Lungime);
            const QString price = cell(segments, r, seg::PretTeava);
            if (!length.isEmpty() || !price.isEmpty()) {
                BillLine p;
                p.echipament = name;
                p.tip = cell(segments, r, seg::TipTronson);
                p.lungime = length;
                p.pretUnitar = price;
                p.pretFinal = product(segments, r, seg::PretTeava, seg::Lungime);
                // For the quick list `codField` is -1, which `cell` reads as an empty code.
                p.cod = cell(segments, r, codField);
                pipes.append(p);
            }
        }
        BillLine f;
        f.echipament = cell(segments, r, seg::TipFitting);
        f.numar = cell(segments, r, seg::Numarul);
        f.pretUnitar = cell(segments, r, seg::PretFitting);
        // A row can give a pipe line and still be skipped here; it just adds no fitting.
        if ((f.echipament.isEmpty() && f.numar.isEmpty()) ||
            noFittingChosen(f.echipament, cell(segments, r, seg::Material)))
            continue; // a row without a fitting
        // Fitting lines carry no type and no code, and an empty count or price gives "0".
        f.pretFinal = product(segments, r, seg::PretFitting, seg::Numarul);
        fittings.append(f);
    }
    return pipes + fittings;
}

// The cache sits behind a shared pointer, so every copy of the returned lookup shares the prices
// already read.
PipePriceLookup catalogPipePrices(const QString &catalogFolder)
{
    // Per material: diameter -> (price, code), read once from its catalogue.
    auto cache = std::make_shared<QHash<QString, QHash<QString, PipePrice>>>();
    return [catalogFolder, cache](const QString &material, const QString &diameter) -> PipePrice {
        const PipeMaterial *m = materialOfStored(material);
        // An unknown material gives empty texts and is not cached, so it is looked up again on
        // each call.
        if (!m)
            return {};
        auto it = cache->find(m->tag);
        if (it == cache->end()) {
            QHash<QString, PipePrice> prices;
            // A material whose catalogue file is missing is cached with no prices, so the folder
            // is not checked again for it.
            if (TableFile::exists(catalogFolder, m->pipeTable)) {
                const auto t = TableFile::open(catalogFolder, m->pipeTable);
                for (int r = 0; r < t->rowCount(); ++r) {
                    const QString d = cell(*t, r, pipecat::Diametrul);
                    // Only the first catalogue row of each trimmed diameter is kept; later rows
                    // with the same diameter are ignored.
                    if (!prices.contains(d))
                        prices.insert(d, {cell(*t, r, pipecat::Pret), cell(*t, r, pipecat::Cod)});
                }
            }
            it = cache->insert(m->tag, prices);
        }
        // A diameter missing from the catalogue gives the default PipePrice, whose texts are
        // empty.
        return it->value(diameter.trimmed());
    };
}

QList<BillLine> coldWaterLines(const TableFile &sections, const PipePriceLookup &pipePrice, QStringList *unpriced)
{
    namespace cs = core::coldsec;
    // Sorting by section name puts the pipe lines in name order, and it decides which row of a
    // section supplies the pipe's length, material and diameter.
    const QList<int> rows = sections.orderedBy(sections.allRows(), sections.fieldName(cs::Tronson));
    QList<BillLine> pipes;
    QList<BillLine> fittings;
    QSet<QString> seen;
    for (int r : rows) {
        const QString name = cell(sections, r, cs::Tronson);
        const PipeMaterial *m = materialOfStored(cell(sections, r, cs::Material));
        // The line shows the material's full entry when the stored text is recognised, else the
        // stored text as it is.
        const QString material = m ? m->entry : cell(sections, r, cs::Material);
        const QString diameter = cell(sections, r, cs::Diametrul);
        if (!seen.contains(name)) {
            seen.insert(name);
            // The catalogue is asked with the stored material text, not the entry shown. With no
            // lookup every pipe is unpriced.
            const PipePrice price = pipePrice ? pipePrice(cell(sections, r, cs::Material), diameter) : PipePrice{};
            BillLine p;
            p.echipament = name;
            p.tip = material;
            p.lungime = cell(sections, r, cs::Lungimea);
            p.pretUnitar = price.price;
            p.cod = price.code;
            // A section with no length is priced "0" without being reported; one with a length but
            // no catalogue price is reported, for example as "S1 (M 20, 3 m)".
            if (p.lungime.isEmpty() || price.price.isEmpty()) {
                p.pretFinal = QStringLiteral("0");
                if (!p.lungime.isEmpty() && unpriced)
                    unpriced->append(QStringLiteral("%1 (%2 %3, %4 m)").arg(name, material, diameter, p.lungime));
            } else {
                long double perMetre = 0;
                // The catalogue price is parsed here, not through `number`, so an error names the
                // pipe catalogue table, or the section table when the material is unknown.
                if (!text::tryParseExtended(price.price, perMetre))
                    throw HeatingError(badNumber(m ? m->pipeTable : sections.name(), 0, QStringLiteral("Pret"),
                                                 price.price));
                p.pretFinal = text::floatToText(number(sections, r, cs::Lungimea) * perMetre);
            }
            pipes.append(p);
        }
        BillLine f;
        const QString fitting = cell(sections, r, cs::Fiting);
        f.numar = cell(sections, r, cs::Numar);
        // Unlike segmentLines, a row with only a count still becomes a fitting line.
        if (fitting.isEmpty() && f.numar.isEmpty())
            continue; // a row without a fitting
        // The diameter is added to the name, for example "X" and "20" give "X de 20", so fittings
        // of different diameters stay apart.
        f.echipament = fitting + QStringLiteral(" de ") + diameter;
        f.tip = material;
        f.pretUnitar = cell(sections, r, cs::PretUnitar);
        f.pretFinal = product(sections, r, cs::Numar, cs::PretUnitar);
        f.cod = cell(sections, r, cs::Cod);
        fittings.append(f);
    }
    return pipes + fittings;
}

// Nothing is written: a missing table adds no lines, and the result is only stored by saveBill.
Bill buildBill(const QString &folder, const QString &catalogFolder)
{
    Bill b;
    // The lambda returns nullptr for a missing table, so each `if` below skips that source.
    auto ifExists = [&folder](const char *name) -> table::TablePtr {
        const QString n = QString::fromLatin1(name);
        return TableFile::exists(folder, n) ? TableFile::open(folder, n) : nullptr;
    };
    if (const auto parts = ifExists(kPartsTable)) {
        b.lines += partsLines(*parts);
        b.radiators = roomRadiators(*parts);
    }
    if (const auto ring = ifExists(kRingTable))
        b.lines += segmentLines(*ring, seg::RingCod);
    if (const auto tree = ifExists(kTreeTable))
        b.lines += segmentLines(*tree, seg::Cod);
    if (const auto quick = ifExists(kQuickPipeTable))
        b.lines += segmentLines(*quick, -1);
    if (const auto cold = ifExists(core::kColdSectionTable))
        b.lines += coldWaterLines(*cold, catalogPipePrices(catalogFolder), &b.unpricedPipes);
    return b;
}

QString unpricedPipesMessage(const QStringList &unpricedPipes)
{
    // An empty text lets the caller skip showing a message when every pipe had a price.
    if (unpricedPipes.isEmpty())
        return {};
    return QStringLiteral("Tevile acestor tronsoane de apa rece nu au pret in catalogul de tevi pentru materialul si "
                          "diametrul lor, asa ca au pretul 0 in necesar:\n") +
           unpricedPipes.join(QLatin1Char('\n'));
}

table::TablePtr openBillTable(const QString &folder)
{
    return TableFile::openOrCreate(folder, QString::fromLatin1(kBillTable));
}

// Both tables are emptied and refilled in memory first, then written by a single `saveTogether`.
void saveBill(const QString &folder, const Bill &b)
{
    const auto t = openBillTable(folder);
    const auto rooms = TableFile::openOrCreate(folder, QString::fromLatin1(kRoomRadiatorTable));
    t->deleteAll();
    for (const BillLine &l : b.lines)
        t->appendRow(l.values());
    rooms->deleteAll();
    for (const RoomRadiator &r : b.radiators) {
        // The list is sized to the full field count, so the field left unset (`Cod`) is written as
        // an empty text.
        QStringList v(roomrad::FieldCount);
        v[roomrad::Camera] = r.camera;
        v[roomrad::Calorifer] = r.calorifer;
        v[roomrad::Pret] = r.pret;
        v[roomrad::Coloana] = r.coloana;
        rooms->appendRow(v);
    }
    // Both files replaced as one: a failure or a killed program leaves the old
    // pair or the new one, never one of each. A conflict with another
    // program's save writes neither and names every change not stored; on any
    // other failure both tables in memory go back to their files and the
    // message names both.
    TableFile::saveTogether({t.get(), rooms.get()});
}

using zp::CellNumber;

// Only the four numeric columns are checked; any other column returns an empty text at once, so
// text cells are never refused.
QString billCellProblem(int field, int line, const QString &text)
{
    switch (field) {
    case bill::Numar: // a count may be a fraction ("2,5"), as the quick pipe list takes it
    case bill::Lungime:
    case bill::PretUnitar:
    case bill::PretFinal:
        break;
    default:
        return {};
    }
    // The caption is the layout's field name, for example "Numar", followed by the line number the
    // caller passes.
    const QString caption = table::layoutOf(QString::fromLatin1(kBillTable)).fields.at(field).name;
    return cellNumberProblem(QStringLiteral("%1, linia %2").arg(caption).arg(line), text, CellNumber::Size);
}

// The rules are those of partsLines, except that a pipe is told by a filled `Lungime`, since the
// bill has no diameter column.
QString linePrice(const QStringList &v, int line)
{
    auto factor = [&](int field) {
        const QString t = v.value(field).trimmed();
        long double x = 0;
        // The message is the cell check's text for that column and line.
        if (!text::tryParseExtended(t, x))
            throw HeatingError(billCellProblem(field, line, t));
        return x;
    };
    // An empty unit price returns "0" before any factor is parsed, so bad text in the other cells
    // goes unnoticed.
    if (v.value(bill::PretUnitar).trimmed().isEmpty())
        return QStringLiteral("0");
    if (!v.value(bill::Lungime).trimmed().isEmpty())
        return text::floatToText(factor(bill::Lungime) * factor(bill::PretUnitar));
    if (v.value(bill::Numar).trimmed().isEmpty())
        return text::floatToText(factor(bill::PretUnitar));
    return text::floatToText(factor(bill::Numar) * factor(bill::PretUnitar));
}

// The totals pass runs to the end before anything is removed, so a bad `Pret final` throws while
// the table is untouched.
QString priceBill(TableFile &t)
{
    QList<int> zeroLines;
    long double sum = 0;
    for (int r = 0; r < t.rowCount(); ++r) {
        // The test uses the raw value, so only a cell that is exactly "0" matches; " 0" stays and
        // is summed.
        if (t.value(r, bill::Echipament) == QLatin1String("0")) {
            zeroLines.append(r);
            continue;
        }
        if (!cell(t, r, bill::PretFinal).isEmpty())
            sum += number(t, r, bill::PretFinal);
    }
    if (!zeroLines.isEmpty()) {
        // Rows are deleted from the last index down so the earlier indices stay valid: with zero
        // lines at 2 and 5, row 5 goes first, whereas deleting 2 first would move 5 to 4.
        for (int k = int(zeroLines.size()) - 1; k >= 0; --k)
            t.deleteRow(zeroLines[k]);
        t.save();
    }
    return text::floatToText(sum);
}

} // namespace zp::heating
