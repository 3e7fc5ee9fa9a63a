#pragma once
// The heating tables of a project: the parts list tbpiese.db, the room table
// camere.db, the tree, ring and quick segment tables and the membership table.
// Their layouts live in the table layout registry (registered by this folder);
// fields are reached by the positions below. The receptor rows that the radiator
// choice adds to, and removes from, the segment tables are kept here too, so the
// network forms and the radiator choice share one rule.

#include "core/coretables.h"
#include "platform/table/tablefile.h"

#include <QString>

namespace zp::heating {

using core::kPartsTable; // "tbpiese.db", created by the project start
inline constexpr const char *kRoomTable = "camere.db";
inline constexpr const char *kTreeTable = "tbtronsoane.db";
inline constexpr const char *kRingTable = "tbtronsoaneinel.db";
inline constexpr const char *kQuickPipeTable = "tbtronsoanerapid.db";
inline constexpr const char *kMembershipTable = "tbaparten.db";
inline constexpr const char *kRadiatorCatalogue = "calorifere.db";

// Positions of tbpiese.db.
namespace part {
enum Field {
    Echipament = 0, Tip, TipTeava, LungimeaTevii, DiametrulTevii, Fitting, PozitieFitting, RezistentaHidraulica,
    VolumInLitri, Debit, TipCalorifer, PutereCalorifer, NumarDeEchipamente, PretUnitar, PretFinal, Tronson, Camera,
    Cod, FieldCount
};
}

// Positions of camere.db.
namespace room {
enum Field { Camera = 0, Q, OK, FieldCount };
}

// Positions of tbtronsoane.db; the ring table shares 0 to 16 and has its pipe code
// at 17; the quick list holds 0 to 14.
namespace seg {
enum Field {
    Nume = 0, TipTronson, TipFitting, Numarul, Rezistenta, Lungime, Diametrul, PretFitting, PretTeava, Debit, Viteza,
    R, Hpres, Z, Material, Inaltimea, RLZ, Coloana, Cod, Camera, Calorifer, Altele, FieldCount
};
inline constexpr int RingCod = 17;
inline constexpr int RingFieldCount = 18;
inline constexpr int QuickFieldCount = 15;
} // namespace seg

// Positions of tbaparten.db.
namespace member {
enum Field { Tronson = 0, Calorifer, DateTronson, FieldCount };
}

// Opens a project table, creating it from its registered layout when the file is
// missing; an existing file is opened unchanged.
table::TablePtr openOrCreateTable(const QString &folder, const char *name);
bool tableExists(const QString &folder, const char *name);

// ---- Receptor rows: a radiator waiting for its final segment

// True for a radiator row of the parts list: an output in W and the connection the
// radiator choice writes, or the radiator type the offers write. Plate exchangers
// and coil boilers never become receptors (see isRadiatorRow).
bool isRadiatorRow(const table::TableFile &parts, int row);
// Appends the receptor rows of every radiator of the parts list to a segment table,
// `copies` rows per radiator (1 for the tree, 2 for the ring), in one save; returns
// how many rows were added.
int fillReceptorRows(const QString &folder, table::TableFile &segments, int copies);

// Appends the receptor rows of one radiator to every segment table that already
// exists in the folder: one to the tree table, two (supply and return) to the ring
// table. `name` is the radiator's parts-list text, `output_W` its output as stored.
void addReceptorRows(const QString &folder, const QString &name, const QString &output_W);

// What removing a radiator's receptor rows found.
struct ReceptorRemoval {
    int treeRemoved = 0;
    int ringRemoved = 0;
    bool treeSized = false; // the tree table exists and no unsized row of the radiator was left
    bool ringSized = false; // the ring table exists and fewer than two unsized rows were left
    bool needsResizing() const { return treeSized || ringSized; }
};
// Removes the unsized receptor rows (empty `Tip tronson`) of one radiator: one from
// the tree table and two from the ring table, where those tables exist.
ReceptorRemoval removeReceptorRows(const QString &folder, const QString &name);

} // namespace zp::heating
