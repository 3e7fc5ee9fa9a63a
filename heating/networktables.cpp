#include "heating/networktables.h"

#include "platform/table/layouts.h"

namespace zp::heating {

using table::TableFile;

namespace {

// The segment fields the three networks share, positions 0 to 14.
table::Fields segmentHead()
{
    return table::alphaFields({{"Nume", 60}, {"Tip tronson", 30}, {"Tip Fitting", 20}, {"Numarul", 20},
                               {"Rezistenta", 20}, {"Lungime", 20}, {"Diametrul", 20}, {"Pret fitting", 20},
                               {"Pret teava", 20}, {"Debit", 20}, {"Viteza", 20}, {"R", 20}, {"Hpres", 20},
                               {"Z", 20}, {"material", 30}});
}

table::Fields treeFields()
{
    table::Fields f = segmentHead();
    f += table::alphaFields({{"inaltimea", 20}, {"RL+Z", 20}, {"Coloana", 10}, {"Cod", 20}, {"camera", 250},
                             {"calorifer", 250}, {"altele", 250}});
    return f;
}

table::Fields ringFields()
{
    table::Fields f = segmentHead();
    f += table::alphaFields({{"inaltimea", 20}, {"RL+Z", 20}, {"cod", 20}});
    return f;
}

// tbpiese.db is registered with the project start's tables by the table layer.
const table::Registration roomLayout{
    {QString::fromLatin1(kRoomTable), table::alphaFields({{"camera", 60}, {"Q", 20}, {"OK", 20}})}};
const table::Registration treeLayout{{QString::fromLatin1(kTreeTable), treeFields()}};
const table::Registration ringLayout{{QString::fromLatin1(kRingTable), ringFields()}};
const table::Registration quickLayout{{QString::fromLatin1(kQuickPipeTable), segmentHead()}};
const table::Registration membershipLayout{
    {QString::fromLatin1(kMembershipTable),
     table::alphaFields({{"tronson", 100}, {"calorifer", 100}, {"datetronson", 250}})}};

// Appends `count` receptor rows (name and output only) and saves once.
void appendReceptors(const QString &folder, const char *tableName, const QString &name, const QString &output_W,
                     int count)
{
    const auto t = TableFile::open(folder, QString::fromLatin1(tableName));
    table::Batch batch(t);
    for (int k = 0; k < count; ++k) {
        const int r = t->appendRow();
        t->setValue(r, seg::Nume, name);
        t->setValue(r, seg::Debit, output_W);
    }
    t->save();
    batch.commit();
}

// Removes up to `count` unsized receptor rows of the radiator; returns how many.
int removeReceptors(const QString &folder, const char *tableName, const QString &name, int count)
{
    const auto t = TableFile::open(folder, QString::fromLatin1(tableName));
    QList<int> rows;
    for (int r : t->rowsWhereEqual({{t->fieldName(seg::Nume), name}})) {
        if (rows.size() == count)
            break;
        if (t->value(r, seg::TipTronson).trimmed().isEmpty())
            rows.append(r);
    }
    if (rows.isEmpty())
        return 0;
    table::Batch batch(t);
    for (int k = int(rows.size()) - 1; k >= 0; --k)
        t->deleteRow(rows[k]);
    t->save();
    batch.commit();
    return int(rows.size());
}

} // namespace

table::TablePtr openOrCreateTable(const QString &folder, const char *name)
{
    return TableFile::openOrCreate(folder, QString::fromLatin1(name));
}

bool tableExists(const QString &folder, const char *name)
{
    return !folder.isEmpty() && TableFile::exists(folder, QString::fromLatin1(name));
}

bool isRadiatorRow(const table::TableFile &parts, int row)
{
    // Plate-exchanger and coil-boiler rows are left out although they carry a power in
    // `Putere Calorifer`: rows stored before that column held their power in W hold it in
    // kW, and a stored row cannot tell which. Taken as a receptor, a kW figure would give
    // a flow 1000 times too small. Neither row has a connection or a radiator type.
    if (parts.value(row, part::PutereCalorifer).trimmed().isEmpty())
        return false;
    return !parts.value(row, part::TipTeava).trimmed().isEmpty() ||
           !parts.value(row, part::TipCalorifer).trimmed().isEmpty();
}

int fillReceptorRows(const QString &folder, table::TableFile &segments, int copies)
{
    if (!tableExists(folder, kPartsTable))
        return 0;
    const auto parts = TableFile::open(folder, QString::fromLatin1(kPartsTable));
    table::Batch batch(segments);
    int added = 0;
    for (int pass = 0; pass < copies; ++pass)
        for (int r = 0; r < parts->rowCount(); ++r) {
            if (!isRadiatorRow(*parts, r))
                continue;
            const int s = segments.appendRow();
            segments.setValue(s, seg::Nume, parts->value(r, part::Echipament));
            segments.setValue(s, seg::Debit, parts->value(r, part::PutereCalorifer));
            ++added;
        }
    segments.save();
    batch.commit();
    return added;
}

void addReceptorRows(const QString &folder, const QString &name, const QString &output_W)
{
    if (tableExists(folder, kTreeTable))
        appendReceptors(folder, kTreeTable, name, output_W, 1);
    if (tableExists(folder, kRingTable))
        appendReceptors(folder, kRingTable, name, output_W, 2);
}

ReceptorRemoval removeReceptorRows(const QString &folder, const QString &name)
{
    ReceptorRemoval r;
    if (tableExists(folder, kTreeTable)) {
        r.treeRemoved = removeReceptors(folder, kTreeTable, name, 1);
        r.treeSized = r.treeRemoved < 1;
    }
    if (tableExists(folder, kRingTable)) {
        r.ringRemoved = removeReceptors(folder, kRingTable, name, 2);
        r.ringSized = r.ringRemoved < 2;
    }
    return r;
}

} // namespace zp::heating
