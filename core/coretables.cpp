/*
 * Creates and opens the core's tables by the layouts the table registry holds: the program
 * folder's small tables, the client register and a new project's basic tables. createIfMissing is
 * the shared step: it writes an empty table only when none exists, so every creator can run at
 * every start and report only what it made. The client-name helpers turn a register row's names
 * into the project folder that the project start then fills.
 */
#include "core/coretables.h"

#include "platform/desktop/folders.h"
#include "platform/text/numbers.h"

#include <QDir>

namespace zp::core {

using table::TableFile;
using table::TableLayout;

// The layouts themselves live in the table layer's registry, the one place
// that names their fields; these give them by the core's names.
TableLayout registerLayout() { return table::layoutOf(QString::fromLatin1(kRegisterTable)); }
TableLayout cdAddressLayout() { return table::layoutOf(QString::fromLatin1(kCdAddressTable)); }
TableLayout cdPageLayout() { return table::layoutOf(QString::fromLatin1(kCdPageTable)); }
TableLayout pictureLayout() { return table::layoutOf(QString::fromLatin1(kPictureTable)); }
TableLayout layerLayout() { return table::layoutOf(QString::fromLatin1(kLayerTable)); }
TableLayout partsLayout() { return table::layoutOf(QString::fromLatin1(kPartsTable)); }
TableLayout stepLogLayout() { return table::layoutOf(QString::fromLatin1(kStepLogTable)); }
TableLayout buildingLayout() { return table::layoutOf(QString::fromLatin1(kBuildingTable)); }
TableLayout elementLayout() { return table::layoutOf(QString::fromLatin1(kElementTable)); }

// The order here is the order createProjectTables creates and reports the tables in.
QList<TableLayout> projectStartLayouts() {
    return {layerLayout(), partsLayout(), stepLogLayout(), buildingLayout(), elementLayout()};
}

namespace {

bool createIfMissing(const QString &folder, const TableLayout &layout) {
    // An existing table is never opened or rewritten here, whatever it holds.
    if (TableFile::exists(folder, layout.name))
        return false;
    TableFile::create(folder, layout.name, layout.fields);
    return true;
}
} // namespace

QStringList ensureProgramTables(const QString &programFolder) {
    QStringList created;
    for (const TableLayout &l : {cdAddressLayout(), cdPageLayout(), pictureLayout()})
        if (createIfMissing(programFolder, l))
            created << l.name;

    // mastemp.db ends every start with exactly one record. When it already holds just
    // that (every start after the first) nothing is rewritten: the start then waits for
    // no disk.
    auto pictures = TableFile::open(programFolder, QString::fromLatin1(kPictureTable));
    // The text field is found by its name, not by position.
    const int textField = pictures->requireFieldIndex(QStringLiteral("text"));
    const QString text = QStringLiteral("Image Zantrel Systems");
    // Example: a table with two rows, or one row holding another text, falls through and is
    // rewritten to the single record.
    if (pictures->rowCount() == 1 && pictures->value(0, textField) == text)
        return created;
    table::Batch batch(pictures);
    if (pictures->rowCount() == 0)
        pictures->appendRow();
    pictures->setValue(0, textField, text);
    // Surplus rows go from the end, so row 0 with the text just set stays.
    while (pictures->rowCount() > 1)
        pictures->deleteRow(pictures->rowCount() - 1);
    pictures->save();
    batch.commit();
    return created;
}

void clearCdAddress(const QString &programFolder) {
    auto t = TableFile::openOrCreate(programFolder, QString::fromLatin1(kCdAddressTable), cdAddressLayout().fields);
    // An already empty table is not saved again.
    if (t->rowCount() == 0)
        return;
    t->deleteAll();
    t->save();
}

table::TablePtr openRegister(const QString &programFolder) {
    return TableFile::openOrCreate(programFolder, QString::fromLatin1(kRegisterTable), registerLayout().fields);
}

QString clientDisplayName(const QString &surname, const QString &firstName) {
    const QString first = firstName.trimmed();
    return first.isEmpty() ? surname.trimmed() : surname.trimmed() + QLatin1Char(' ') + first;
}

int rowSharingFolder(const table::TableFile &reg, int ownRow, const QString &surname, const QString &firstName) {
    const QString folder = clientDisplayName(surname, firstName);
    // The first other row whose names give the same folder wins; e.g. "Pop" with an empty first
    // name matches a row "pop " because both are trimmed and compared without case.
    for (int r = 0; r < reg.rowCount(); ++r)
        if (r != ownRow && table::sameAsStored(clientDisplayName(reg.value(r, reg::Numele), reg.value(r, reg::Prenumele)),
                                               folder, Qt::CaseInsensitive))
            return r;
    return -1;
}

QString projectFolderFor(const QString &programFolder, const QString &surname, const QString &firstName) {
    QString why;
    // safeChildFolder gives an empty path and sets why when the display name cannot be a child
    // folder name.
    const QString folder = desktop::safeChildFolder(programFolder, clientDisplayName(surname, firstName), &why);
    if (folder.isEmpty())
        throw CoreError(QStringLiteral("Numele clientului nu poate deveni numele unui dosar de proiect: ") + why);
    return folder;
}

bool hasSavedProject(const QString &projectFolder) {
    // An empty folder means no project is chosen, so false comes back without looking at the disk.
    return !projectFolder.isEmpty() && TableFile::exists(projectFolder, QString::fromLatin1(kBuildingTable));
}

QStringList createProjectTables(const QString &projectFolder) {
    // mkpath also succeeds for a folder that already exists, so a continued project's folder is
    // kept.
    if (!QDir().mkpath(projectFolder))
        throw CoreError(QStringLiteral("Nu se poate crea dosarul proiectului ") + QDir::toNativeSeparators(projectFolder));
    QStringList created;
    for (const TableLayout &l : projectStartLayouts())
        if (createIfMissing(projectFolder, l))
            created << l.name;
    return created;
}

bool ensureStepLog(const QString &projectFolder) { return createIfMissing(projectFolder, stepLogLayout()); }

double buildingHeatLoadOf(const QString &projectFolder) {
    auto t = TableFile::open(projectFolder, QString::fromLatin1(kAdditionsTable));
    // Read by position: the additions table's layout is not looked up here.
    constexpr int kTotalField = 13; // QTOTAL, W
    double sum_W = 0;
    // Each row's total is parsed and added; an empty table gives 0.
    for (int r = 0; r < t->rowCount(); ++r)
        sum_W += text::parseFloat(t->value(r, kTotalField));
    return sum_W;
}

} // namespace zp::core
