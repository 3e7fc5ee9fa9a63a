/*
 * Declares the layouts of the additions and result tables and performs the room-total reads and
 * writes. The registrations tie each file name to its field list. The readers open a project table
 * in a folder and pick fields by the positions of the AdditionsField, element and building enums,
 * so each field list must keep the order its enum gives. The optional readers answer nullopt when
 * the table, the row or a number is missing, while readRoomElements and writeResultRow let the
 * table's errors through.
 */
#include "thermal/totalstables.h"

#include "core/context.h"
#include "platform/table/layouts.h"
#include "platform/text/numbers.h"
#include "thermal/quicksizing.h"

namespace zp::thermal {

using table::TableFile;

const table::Fields &additionsFields()
{
    // There are 16 fields, one for each AdditionsField value in the same order. For example,
    // NUMEINCAP is AddRoom (0), VOLUMINCA is AddVolume (7) and Coloana is AddColumn (15).
    static const table::Fields fields = table::alphaFields({
        {"NUMEINCAP", 60}, {"SUMAROST", 20}, {"ADAOSOR", 20}, {"COEFI", 20}, {"FACTORE", 20}, {"NAO", 20},
        {"DENSITAER", 20}, {"VOLUMINCA", 20}, {"QU", 20}, {"QI1", 20}, {"QI2", 20}, {"QIMAX", 20},
        {"QT", 20}, {"QTOTAL", 20}, {"WMC", 20}, {"Coloana", 10},
    });
    return fields;
}

const table::Fields &resultFields()
{
    // The first seven fields line up by position with singleFlowResultFields; only the first name
    // differs. Values written by position therefore land in the same meaning in either layout.
    static const table::Fields fields = table::alphaFields({
        {"debitinc1", 20}, {"debitacm", 20}, {"vasinchis", 20}, {"vasdeschis", 20}, {"boiler", 20}, {"Qt", 20},
        {"Qacm", 20}, {"debitinc2", 20}, {"debitinc3", 20}, {"debitinc4", 20}, {"debitinc5", 20},
        {"debitinc6", 20},
    });
    return fields;
}

const table::Fields &singleFlowResultFields()
{
    static const table::Fields fields = table::alphaFields({
        {"debitinc", 20}, {"debitacm", 20}, {"vasinchis", 20}, {"vasdeschis", 20}, {"boiler", 20}, {"Qt", 20},
        {"Qacm", 20},
    });
    return fields;
}

namespace {
const table::Registration additionsLayout{{QString::fromLatin1(kAdditionsTable), additionsFields()}};
const table::Registration resultLayout{{QString::fromLatin1(kResultTable), resultFields()}};
// The rooms of a quick project, one row per room: its name (2) and heat need in W (7).
const table::Registration quickRoomLayout{{QString::fromLatin1(kQuickRoomsTable), quickRoomFields()}};
} // namespace

QList<ElementRow> readRoomElements(const QString &folder, const QString &room)
{
    const auto t = TableFile::open(folder, QString::fromLatin1(kElementTable));
    QList<ElementRow> rows;
    // Each row the lookup returns is checked again with sameAsStored against the room name. It is
    // skipped if that check fails or if the row is shorter than the element layout.
    for (int r : t->rowsWhereEqual({{t->fieldName(element::NumeIncape), room}})) {
        const QStringList v = t->rowValues(r);
        if (v.size() < element::FieldCount || !zp::table::sameAsStored(v[element::NumeIncape], room))
            continue;
        // Aggregate initialisation fills ElementRow in member order, so this order must follow the
        // struct's members.
        rows.append({v[element::NumeIncape], v[element::Denumire], v[element::Orientare], v[element::Lungime],
                     v[element::Latime], v[element::SCalculat], v[element::VariatT], v[element::Qt],
                     v[element::Tipul], v[element::Rost]});
    }
    return rows;
}

QList<RoomHeat> roomHeats(const table::TableFile &additions)
{
    QList<RoomHeat> rooms;
    rooms.reserve(additions.rowCount());
    // There is one entry per row, including rows whose room column is empty, and entries stay in
    // table order.
    for (int r = 0; r < additions.rowCount(); ++r)
        rooms.append({additions.value(r, AddColumn), additions.value(r, AddTotal)});
    return rooms;
}

std::optional<double> storedRoomVolume(const QString &folder, const QString &room)
{
    if (!TableFile::exists(folder, QString::fromLatin1(kAdditionsTable)))
        return std::nullopt;
    const auto t = TableFile::open(folder, QString::fromLatin1(kAdditionsTable));
    // Only the room's first row is used. A stored 0 comes back as 0, not nullopt.
    const QList<int> rows = t->rowsWhereEqual({{t->fieldName(AddRoom), room}});
    double v = 0;
    if (rows.isEmpty() || t->fieldCount() <= AddVolume || !text::tryParseFloat(t->value(rows.first(), AddVolume), v))
        return std::nullopt;
    return v;
}

bool roomVolumeKnown(double elementVolume_m3, const QString &folder, const QString &room)
{
    // A non-zero element volume answers at once, without opening the table; a negative one also
    // counts as known. Otherwise the stored volume must exceed 0, and nullopt counts as 0. For
    // example, 0 with a stored 45 gives true, and 0 with a stored 0 gives false.
    return elementVolume_m3 != 0 || storedRoomVolume(folder, room).value_or(0) > 0;
}

std::optional<double> storedWindTerm(const QString &folder)
{
    if (!TableFile::exists(folder, QString::fromLatin1(kBuildingTable)))
        return std::nullopt;
    const auto t = TableFile::open(folder, QString::fromLatin1(kBuildingTable));
    double w = 0;
    if (t->rowCount() == 0 || t->fieldCount() <= building::VitezaVant ||
        !text::tryParseFloat(t->value(0, building::VitezaVant), w))
        return std::nullopt;
    return w;
}

void writeResultRow(const QString &folder, const QStringList &values)
{
    // The edition only chooses the layout used when creating the table. An existing table keeps
    // its own fields.
    const bool single = core::ctx().edition == core::Edition::Rerovi;
    const auto t = TableFile::openOrCreate(folder, QString::fromLatin1(kResultTable),
                                           single ? singleFlowResultFields() : resultFields());
    // Only row 0 is written, and a row is appended only when the table is empty, so repeated calls
    // overwrite the same row. Twelve values into a seven-field table fill fields 0 to 6, and the
    // last five are not written.
    const int row = t->rowCount() > 0 ? 0 : t->appendRow();
    for (int f = 0; f < t->fieldCount() && f < values.size(); ++f)
        t->setValue(row, f, values[f]);
    t->save();
}

} // namespace zp::thermal
