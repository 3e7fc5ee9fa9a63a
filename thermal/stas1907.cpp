/*
 * Builds the STAS 1907 heat-balance grid from a project's tables and stores it as a 28-column
 * table. appendStasLines walks the element rows sorted by room number. At each change of room it
 * adds a title line, filled from the mark table and the room's additions row, and then adds one
 * line per element. writeStasTable replaces the rows of stas1907.db with those lines, while
 * stasTitles and stasUnits give the two header rows of the grid. Every cell is text: numbers are
 * parsed with parseExtended and written back in the fixed notation.
 */
#include "thermal/stas1907.h"

#include "platform/table/layouts.h"
#include "platform/text/numbers.h"
#include "thermal/hotwater.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"

#include <QHash>

namespace zp::thermal {

using table::TableFile;
using text::FloatFormat;
using text::floatToStrF;
using text::parseExtended;

const table::Fields &stasFields()
{
    // A function-local static is built on its first call. The registration below, which runs
    // during static initialisation, therefore gets a finished list, and every later caller gets
    // the same object.
    static const table::Fields fields = [] {
        table::Fields f;
        for (int c = 0; c < kStasColumns; ++c)
            f.append({QStringLiteral("col%1").arg(c), 50});
        return f;
    }();
    return fields;
}

namespace {
const table::Registration stasLayout{{QString::fromLatin1(kStasTable), stasFields()}};

// The platform's fixed notation F(p, d).
QString fixed(long double v, int precision, int decimals)
{
    return floatToStrF(v, FloatFormat::Fixed, precision, decimals);
}

// A project table, or nothing when the project has none.
table::TablePtr optionalTable(const QString &folder, const char *name)
{
    // Checking for the file first turns a missing optional table into nullptr instead of an error
    // from open. firstRowWhere then answers -1 for it, and its cells stay empty.
    if (!TableFile::exists(folder, QString::fromLatin1(name)))
        return nullptr;
    return TableFile::open(folder, QString::fromLatin1(name));
}

// The first row whose field equals the value, or -1.
int firstRowWhere(const table::TablePtr &t, int field, const QString &value)
{
    // A null table, or a field beyond the table's layout, both give -1, so the caller leaves those
    // cells empty.
    if (!t || field >= t->fieldCount())
        return -1;
    const QList<int> rows = t->rowsWhereEqual({{t->fieldName(field), value}});
    return rows.isEmpty() ? -1 : rows.first();
}
} // namespace

QStringList stasTitles()
{
    return {QStringLiteral("Denumire"),   QStringLiteral("Orientare"),         QStringLiteral("Latime"),
            QStringLiteral("Inaltime"),   QStringLiteral("Suprafata"),         QStringLiteral("Ro"),
            QStringLiteral("De scazut"),  QStringLiteral("In calcul"),         QStringLiteral("R`"),
            QStringLiteral("m"),          QStringLiteral("delta(t)"),          QStringLiteral("Cm"),
            QStringLiteral("m·A·delta(t)/R`"), QStringLiteral("Adaosul Ac"),  QStringLiteral("Adaosul Ao"),
            QStringLiteral("1+(Ao+Ac)/100"), QStringLiteral("Qt[1+(Ao+Ac)/100]"), QStringLiteral("L"),
            QStringLiteral("i"),          QStringLiteral("v4/3"),              QStringLiteral("E"),
            QStringLiteral("V"),          QStringLiteral("na"),                QStringLiteral("Qi1"),
            QStringLiteral("Qi2"),        QStringLiteral("Qi"),                QStringLiteral("Q"),
            QStringLiteral("Rm")};
}

QStringList stasUnits()
{
    return {QStringLiteral("-"),     QStringLiteral("-"),        QStringLiteral("m"),    QStringLiteral("m"),
            QStringLiteral("mp"),    QStringLiteral("mpK/W"),    QStringLiteral("mp"),   QStringLiteral("mp"),
            QStringLiteral("mpK/W"), QStringLiteral("-"),        QStringLiteral("K"),    QStringLiteral("-"),
            QStringLiteral("K"),     QStringLiteral("-"),        QStringLiteral("-"),    QStringLiteral("-"),
            QStringLiteral("W"),     QStringLiteral("m"),        QStringLiteral("-"),    QStringLiteral("(m/s)4/3"),
            QStringLiteral("-"),     QStringLiteral("mc"),       QStringLiteral("mc/(s·mc)"), QStringLiteral("W"),
            QStringLiteral("W"),     QStringLiteral("W"),        QStringLiteral("W"),    QString()};
}

void appendStasLines(const QString &folder, QList<QStringList> &lines)
{
    // The element table is opened without an existence check, so its absence ends the whole build
    // with the open's error. Every other table here is optional.
    const auto elements = TableFile::open(folder, QString::fromLatin1(kElementTable));
    const auto marks = optionalTable(folder, kDrawPointMarkTable);
    const auto additions = optionalTable(folder, kAdditionsTable);
    const auto building = optionalTable(folder, kBuildingTable);
    const auto walls = optionalTable(folder, "pereti.db");

    QString windTerm;
    // The wind term is read only when row 0 and the VitezaVant field exist. It is formatted once
    // and copied into column 19 of every title line whose room has an additions row.
    if (building && building->rowCount() > 0 && building->fieldCount() > building::VitezaVant)
        windTerm = fixed(parseExtended(building->value(0, building::VitezaVant)), 3, 3);

    // R' of each wall type, keyed by the name cut to the width the element
    // rows keep it in (the first wall of a name counts).
    const int typeWidth = elements->fieldCount() > element::Tipul ? elements->fieldWidth(element::Tipul) : 20;
    // R' of each wall name, read from column 4 of pereti.db, so the library needs at least five
    // fields. Keys are cut to the element table's Tipul width, or 20 when that field is absent,
    // and then trimmed. This makes them compare equal to the stored element types, which are
    // trimmed the same way when looked up. Later rows with a name already seen are ignored.
    QHash<QString, QString> wallResistance;
    if (walls && walls->fieldCount() > 4)
        for (int r = 0; r < walls->rowCount(); ++r) {
            const QString key = walls->value(r, 0).left(typeWidth).trimmed();
            if (!wallResistance.contains(key))
                wallResistance.insert(key, walls->value(r, 4));
        }

    // Sorting by the room number's text keeps each room's elements together. The order is textual,
    // so "10" comes before "2".
    const QList<int> order = elements->orderedBy(elements->allRows(), elements->fieldName(element::NumarInc));
    QString previousRoom;
    bool first = true;
    for (int r : order) {
        const QStringList v = elements->rowValues(r);
        // A short row is dropped whole: it neither opens a room nor adds an element line.
        if (v.size() < element::FieldCount)
            continue;
        // `first` forces a title line for the first row even when its room number is empty.
        // previousRoom starts empty, so comparing against it alone would miss that case.
        if (first || v[element::NumarInc] != previousRoom) {
            first = false;
            previousRoom = v[element::NumarInc];
            QStringList line(kStasColumns);
            const QString room = v[element::NumeIncape];
            line[0] = room;
            // The marks and the additions are matched by room name, not by room number, and only
            // the first matching row counts.
            const int mark = firstRowWhere(marks, AmRoom, room);
            if (mark >= 0) {
                line[13] = marks->value(mark, AmAc);
                line[27] = marks->value(mark, AmRm);
            }
            const int add = firstRowWhere(additions, AddRoom, room);
            if (add >= 0) {
                line[14] = additions->value(add, AddOrientation);
                // Blank Ac or Ao become "0" so that column 15 always parses. For example, Ao "5"
                // and Ac "0" give 1 + (5 + 0) / 100 = 1.05. Text that is not a number makes
                // parseExtended throw, and the lines appended so far stay.
                if (line[13].trimmed().isEmpty())
                    line[13] = QStringLiteral("0");
                if (line[14].trimmed().isEmpty())
                    line[14] = QStringLiteral("0");
                line[15] = fixed(1 + (parseExtended(line[14]) + parseExtended(line[13])) / 100, 3, 5);
                // Grid column to additions field. Column 19 is not in this list because it takes
                // the building's wind term instead.
                const std::pair<int, int> copy[] = {{16, AddQt},     {17, AddJointSum}, {18, AddCoefficient},
                                                    {20, AddHeightFactor}, {21, AddVolume}, {22, AddAirChanges},
                                                    {23, AddQi1},    {24, AddQi2},      {25, AddQiMax},
                                                    {26, AddTotal}};
                for (const auto &[col, field] : copy)
                    line[col] = additions->value(add, field);
                line[19] = windTerm;
            }
            // The title goes in before this row's element line, so each room heading precedes its
            // elements.
            lines << line;
        }
        QStringList line(kStasColumns);
        // Kind and type are joined with a space, so column 0 of an element line is never empty.
        // This keeps writeStasTable from stopping at an element line.
        line[0] = v[element::Denumire] + QLatin1Char(' ') + v[element::Tipul];
        line[1] = v[element::Orientare];
        line[2] = v[element::Lungime];
        line[3] = v[element::Latime];
        line[4] = v[element::Suprafata];
        const QString ro = v[element::RezistO].trimmed();
        // A blank Ro stays empty; any other value is re-formatted with 5 and 2.
        line[5] = ro.isEmpty() ? QString() : fixed(parseExtended(ro), 5, 2);
        line[6] = v[element::SuprafScaz];
        // A blank Sc becomes "0" so that the product in column 12 can parse it.
        line[7] = v[element::SCalculat].trimmed().isEmpty() ? QStringLiteral("0") : v[element::SCalculat];
        // R' is looked up only for exterior walls. A type missing from the library, or a blank
        // value there, formats as 0.
        if (v[element::Denumire] == QLatin1String("Perete exterior")) {
            const QString rPrime = wallResistance.value(v[element::Tipul].trimmed());
            line[8] = fixed(rPrime.trimmed().isEmpty() ? 0 : parseExtended(rPrime), 2, 2);
        }
        line[9] = v[element::Masivit];
        line[10] = v[element::VariatT];
        line[11] = QStringLiteral("1");
        // m·Sc·ΔT/R' is computed only when column 8 holds a non-zero R', so other elements get no
        // division. For example, m 1, Sc 10 and ΔT 40 with R' 0.5 give 800.
        if (!line[8].isEmpty() && line[8] != QLatin1String("0,00"))
            line[12] = fixed(parseExtended(line[9]) * parseExtended(line[7]) * parseExtended(line[10]) /
                                 parseExtended(line[8]),
                             5, 2);
        lines << line;
    }
}

int writeStasTable(const QString &folder, const QList<QStringList> &lines)
{
    // Opening with stasFields creates the table with the grid layout when it is missing. The batch
    // groups the clearing, the appends and the save until commit.
    const auto t = TableFile::openOrCreate(folder, QString::fromLatin1(kStasTable), stasFields());
    table::Batch batch(*t);
    t->deleteAll();
    int written = 0;
    for (const QStringList &line : lines) {
        // Writing ends at the first line with an empty column 0, and everything after it is
        // dropped. Element lines always carry at least a space there, so only a title with an
        // empty room name, or a line from the caller, stops it early.
        if (line.value(0).isEmpty())
            break;
        t->appendRow(line);
        ++written;
    }
    t->save();
    batch.commit();
    // The count is the number of rows appended, which can be less than lines.size().
    return written;
}

} // namespace zp::thermal
