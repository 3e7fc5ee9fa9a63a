/*
 * Holds the field layouts of the quick-room and association tables, the items offered as specific
 * loads and apartment types, the volume and heat arithmetic, and the hand-over that turns quick
 * rows into room-additions rows. A caller builds the rows with quickAdditionsRows, may first test
 * the target with holdsDetailedAdditions, and then writes them with replaceAdditions. sumOfField
 * totals a heat column for display.
 */
#include "thermal/quicksizing.h"

#include "platform/table/layouts.h"
#include "platform/text/numbers.h"
#include "thermal/totalstables.h"

namespace zp::thermal {

const table::Fields &quickRoomFields()
{
    // The order of the names follows QuickRoomField, so an enum value indexes its field; the
    // static layout is built on the first call and shared by reference after that.
    static const table::Fields fields = table::alphaFields({
        {"Nrincap", 10}, {"numarul", 10}, {"numele", 60}, {"suprafata", 40}, {"inaltimea", 40}, {"volum", 40},
        {"Wpemc", 40}, {"caldura", 40},
    });
    return fields;
}

const table::Fields &associationFields()
{
    // Same rule for asociatii.dbf: the order of the names matches AssociationField.
    static const table::Fields fields = table::alphaFields({
        {"apartament", 100}, {"numarul", 10}, {"Suprafata", 30}, {"Inaltimea", 30}, {"Volum", 30},
        {"Normat", 40}, {"Necesar", 40}, {"Adaosacm", 40},
    });
    return fields;
}

namespace {
// (the rooms' layout is registered with the other room totals)
const table::Registration associationLayout{{QString::fromLatin1(kAssociationsTable), associationFields()}};

// Three fixed steps come first, then every whole number from 40 to lastEveryWhole, then the tail
// as given; with lastEveryWhole below 40 the middle run adds nothing.
QStringList loadItems(int lastEveryWhole, QList<int> tail)
{
    QStringList items{QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("35")};
    for (int v = 40; v <= lastEveryWhole; ++v)
        items << QString::number(v);
    for (int v : tail)
        items << QString::number(v);
    return items;
}
} // namespace

QStringList dwellingLoadItems() { return loadItems(60, {65, 70}); }
// This gives 3 + 16 + 3 = 22 items; the dwelling list gives 3 + 21 + 2 = 26.
QStringList associationLoadItems() { return loadItems(55, {60, 65, 70}); }

QStringList apartmentTypes()
{
    return {QStringLiteral("Garsoniera"),           QStringLiteral("Apartament cu 2 camere"),
            QStringLiteral("Apartament cu 3 camere"), QStringLiteral("Apartament cu 4 camere"),
            QStringLiteral("Apartament cu 5 camere"), QStringLiteral("Apartamente speciale")};
}

long double quickVolume_m3(long double area_m2, long double height_m) { return area_m2 * height_m; }
long double quickRoomHeat_W(long double volume_m3, long double load_W_m3) { return volume_m3 * load_W_m3; }

long double associationNeed_W(long long count, long long load_W_m3, long double volume_m3)
{
    // Count times load is formed in whole numbers before the volume is applied: 4 apartments at 45
    // W/m3 with 150 m3 each give 180 x 150 = 27000 W.
    return static_cast<long double>(count * load_W_m3) * volume_m3;
}

long double sumOfField(const table::TableFile &t, int field)
{
    long double sum = 0;
    // A field position past the table's last field gives 0 rather than reading outside the row.
    if (field >= t.fieldCount())
        return 0;
    for (int r = 0; r < t.rowCount(); ++r) {
        // Blank or space-only cells are skipped, so the cells "120", "" and "80" sum to 200.
        const QString v = t.value(r, field).trimmed();
        if (!v.isEmpty())
            sum += text::parseExtended(v);
    }
    return sum;
}

QList<QStringList> quickAdditionsRows(const table::TableFile &quick, bool associations)
{
    // Associations hand over the apartment type and its need; dwellings hand over the room name
    // and its heat.
    const int nameField = associations ? AsType : QrName;
    const int heatField = associations ? AsNeed : QrHeat;
    QList<QStringList> rows;
    rows.reserve(quick.rowCount());
    for (int r = 0; r < quick.rowCount(); ++r) {
        // Each row starts as AdditionsFieldCount empty texts, so every field other than the room
        // and the total stays blank.
        QStringList row(AdditionsFieldCount);
        row[AddRoom] = quick.value(r, nameField);
        row[AddTotal] = quick.value(r, heatField);
        rows << row;
    }
    return rows;
}

bool holdsDetailedAdditions(const table::TableFile &additions)
{
    // A name or a total alone does not count, so rows written from quickAdditionsRows give false,
    // and so does an empty table.
    for (int r = 0; r < additions.rowCount(); ++r)
        for (int f = 0; f < additions.fieldCount(); ++f)
            if (f != AddRoom && f != AddTotal && !additions.value(r, f).trimmed().isEmpty())
                return true;
    return false;
}

void replaceAdditions(table::TableFile &additions, const QList<QStringList> &rows)
{
    // Deleting, appending and saving all run inside one batch, which is committed only after save
    // returns.
    table::Batch batch(additions);
    additions.deleteAll();
    for (const QStringList &row : rows)
        additions.appendRow(row);
    additions.save();
    batch.commit();
}

} // namespace zp::thermal
