#pragma once
// The tables the core creates: the main window's small tables in the program folder,
// the client register, and the basic tables of a new client project. Fields are read
// by position, so every list below keeps its order.

#include "platform/table/layouts.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace zp::core {

// A failure of the core that the user must read (Romanian, as the forms word it).
class CoreError : public std::runtime_error {
public:
    explicit CoreError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

inline constexpr const char *kRegisterTable = "proiecte.dbf";
inline constexpr const char *kCdAddressTable = "adrcdscr.adr";
inline constexpr const char *kCdPageTable = "pagcdpdf.pag";
inline constexpr const char *kPictureTable = "mastemp.db";
inline constexpr const char *kLayerTable = "tbstraturi.db";
inline constexpr const char *kPartsTable = "tbpiese.db";
inline constexpr const char *kStepLogTable = "fluxulpr.db";
inline constexpr const char *kBuildingTable = "datebaza.dbf";
inline constexpr const char *kElementTable = "datecalcul.dbf";
inline constexpr const char *kQuickRoomTable = "daterapide.dbf";
inline constexpr const char *kAdditionsTable = "Tbadaosuri.dbf";
inline constexpr const char *kBlockLibrary = "Library.blk";
inline constexpr const char *kVectorFont = "RomanC.fnt";
inline constexpr const char *kSplashPicture = "splasha.jpg";

// Positions of the register's fields.
namespace reg {
enum Field { Numele = 0, Prenumele, Adresa, Telefon, Persoana, Ziua, Luna, Anul, Rezolvat, Data, Tipul, FieldCount };
// Names of the fields the register windows filter and sort on.
inline const QString kName = QStringLiteral("NUMELE");
inline const QString kPerson = QStringLiteral("PERSOANA");
inline const QString kYear = QStringLiteral("ANUL");
inline const QString kMonth = QStringLiteral("LUNA");
inline const QString kDay = QStringLiteral("ZIUA");
inline const QString kSolved = QStringLiteral("REZOLVAT");
}
// Positions of the parts list fields that the core reads.
namespace parts {
enum Field { Echipament = 0, LungimeaTevii = 3, Camera = 16, FieldCount = 18 };
}

// Layouts of the core's tables, as the table layer's registry holds them.
table::TableLayout registerLayout();     // proiecte.dbf
table::TableLayout cdAddressLayout();    // adrcdscr.adr
table::TableLayout cdPageLayout();       // pagcdpdf.pag
table::TableLayout pictureLayout();      // mastemp.db
table::TableLayout layerLayout();        // tbstraturi.db
table::TableLayout partsLayout();        // tbpiese.db
table::TableLayout stepLogLayout();      // fluxulpr.db
table::TableLayout buildingLayout();     // datebaza.dbf
table::TableLayout elementLayout();      // datecalcul.dbf
// The basic tables of a project in the order the project start creates them.
QList<table::TableLayout> projectStartLayouts();

// ---- Program folder of the main window

// Creates adrcdscr.adr and pagcdpdf.pag empty when missing, and mastemp.db so that it
// holds exactly one record whose text is "Image Zantrel Systems". Returns the tables it
// created. Throws table::TableError.
QStringList ensureProgramTables(const QString &programFolder);
// "Refresh adresa de CD": empties adrcdscr.adr (created empty when missing).
void clearCdAddress(const QString &programFolder);
// The client register; an empty one is created when it is missing.
table::TablePtr openRegister(const QString &programFolder);

// ---- Project start

// "NUMELE PRENUMELE": the display name of a client and the name of its project folder.
// Both names are trimmed; a client without a first name is the surname alone.
QString clientDisplayName(const QString &surname, const QString &firstName);
// The row of another client of the register (any row but `ownRow`) whose project folder
// is the one these names make, compared without regard to case and as the register
// stores them (Ș and Ş alike); -1 when none.
int rowSharingFolder(const table::TableFile &reg, int ownRow, const QString &surname,
                     const QString &firstName);
// The client project folder under the program folder, or CoreError with the reason when
// the names cannot form a folder name.
QString projectFolderFor(const QString &programFolder, const QString &surname, const QString &firstName);
// True when the folder holds a saved project (its building data table).
bool hasSavedProject(const QString &projectFolder);
// Creates the folder (an existing one is kept) and, in order, each basic table that is
// missing. Returns the tables created. Throws CoreError when the folder cannot be made,
// table::TableError when a table cannot be written.
QStringList createProjectTables(const QString &projectFolder);
// Creates the design-step log of an older project that has none; true when created.
bool ensureStepLog(const QString &projectFolder);

// ---- Values the menu entries read from the project

// W: sum of QTOTAL (field 13) over the project's additions table, 0 for an empty table.
// Throws table::TableError when it is missing, ConvertError for a total that is no number.
double buildingHeatLoadOf(const QString &projectFolder);

} // namespace zp::core
