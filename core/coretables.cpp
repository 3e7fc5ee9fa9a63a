#include "core/coretables.h"

#include "platform/desktop/folders.h"
#include "platform/text/numbers.h"

#include <QDir>

namespace zp::core {

using table::alphaFields;
using table::TableFile;
using table::TableLayout;

TableLayout registerLayout() {
    return {QString::fromLatin1(kRegisterTable),
            alphaFields({{"NUMELE", 40}, {"PRENUMELE", 40}, {"ADRESA", 100}, {"TELEFON", 20}, {"PERSOANA", 40},
                         {"ZIUA", 4}, {"LUNA", 4}, {"ANUL", 6}, {"REZOLVAT", 4}, {"DATA", 12}, {"TIPUL", 10}})};
}

TableLayout cdAddressLayout() { return {QString::fromLatin1(kCdAddressTable), alphaFields({{"adresaCD", 20}})}; }

TableLayout cdPageLayout() {
    return {QString::fromLatin1(kCdPageTable), alphaFields({{"cod", 10}, {"pagina", 10}})};
}

TableLayout pictureLayout() {
    table::Fields f;
    f.append({QStringLiteral("poza"), 0, table::FieldType::Graphic});
    f.append({QStringLiteral("text"), 30, table::FieldType::Alpha});
    return {QString::fromLatin1(kPictureTable), f};
}

TableLayout layerLayout() {
    return {QString::fromLatin1(kLayerTable),
            alphaFields({{"Nume", 150}, {"Numar", 20}, {"Material", 250}, {"Densitate", 20},
                         {"Conductivitate", 20}, {"Asimilare", 20}, {"Grosime", 20}, {"Rezistenta", 20},
                         {"Inertia", 20}, {"Beta", 20}, {"Epsilon", 20}, {"amortizarea", 20}, {"rezerva1", 20},
                         {"rezerva2", 20}, {"rezerva3", 20}})};
}

TableLayout partsLayout() {
    return {QString::fromLatin1(kPartsTable),
            alphaFields({{"Echipament", 60}, {"Tip", 20}, {"Tip Teava", 20}, {"Lungimea Tevii", 20},
                         {"Diametrul tevii", 20}, {"Fitting", 20}, {"Pozitie Fitting", 20},
                         {"Rezistenta Hidraulica", 21}, {"Volum in litri", 20}, {"Debit", 20},
                         {"Tip Calorifer", 20}, {"Putere Calorifer", 20}, {"Numar de echipamente", 20},
                         {"Pret unitar", 20}, {"Pret final", 20}, {"tronson", 50}, {"camera", 100}, {"cod", 20}})};
}

TableLayout stepLogLayout() { return {QString::fromLatin1(kStepLogTable), alphaFields({{"Pasul", 250}})}; }

TableLayout buildingLayout() {
    // dBase field names hold at most 10 characters: the locality field is LOCALITATE
    // (every reader reaches it by position).
    return {QString::fromLatin1(kBuildingTable),
            alphaFields({{"ZONACLIMA", 20}, {"TEMPEXT", 20}, {"ZONAEOL", 20}, {"AMPLASARE", 40},
                         {"VITEZAVANT", 20}, {"NUMAR_INCA", 20}, {"LOCALITATE", 50}, {"DESTINATIA", 60}})};
}

TableLayout elementLayout() {
    return {QString::fromLatin1(kElementTable),
            alphaFields({{"NUMARINC", 10}, {"NUMEINCAPE", 60}, {"DENUMIRE", 60}, {"ORIENTARE", 20}, {"LUNGIME", 20},
                         {"LATIME", 20}, {"SUPRAFATA", 40}, {"SUPRAFSCAZ", 20}, {"SCALCULAT", 20},
                         {"REZISTO", 20}, {"MASIVIT", 20}, {"TEMPI", 20}, {"VARIATT", 20}, {"QT", 20},
                         {"tipul", 20}, {"rost", 20}})};
}

QList<TableLayout> projectStartLayouts() {
    return {layerLayout(), partsLayout(), stepLogLayout(), buildingLayout(), elementLayout()};
}

namespace {
const table::Registration regRegister{registerLayout()};
const table::Registration regCdAddress{cdAddressLayout()};
const table::Registration regCdPage{cdPageLayout()};
const table::Registration regPicture{pictureLayout()};
const table::Registration regLayers{layerLayout()};
const table::Registration regParts{partsLayout()};
const table::Registration regStepLog{stepLogLayout()};

bool createIfMissing(const QString &folder, const TableLayout &layout) {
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

    // mastemp.db ends every start with exactly one record.
    auto pictures = TableFile::open(programFolder, QString::fromLatin1(kPictureTable));
    table::Batch batch(pictures);
    if (pictures->rowCount() == 0)
        pictures->appendRow();
    const int textField = pictures->requireFieldIndex(QStringLiteral("text"));
    pictures->setValue(0, textField, QStringLiteral("Image Zantrel Systems"));
    while (pictures->rowCount() > 1)
        pictures->deleteRow(pictures->rowCount() - 1);
    pictures->save();
    batch.commit();
    return created;
}

void clearCdAddress(const QString &programFolder) {
    auto t = TableFile::openOrCreate(programFolder, QString::fromLatin1(kCdAddressTable), cdAddressLayout().fields);
    if (t->rowCount() == 0)
        return;
    t->deleteAll();
    t->save();
}

table::TablePtr openRegister(const QString &programFolder) {
    return TableFile::openOrCreate(programFolder, QString::fromLatin1(kRegisterTable), registerLayout().fields);
}

QString clientDisplayName(const QString &surname, const QString &firstName) {
    return surname + QLatin1Char(' ') + firstName;
}

QString projectFolderFor(const QString &programFolder, const QString &surname, const QString &firstName) {
    QString why;
    const QString folder = desktop::safeChildFolder(programFolder, clientDisplayName(surname, firstName), &why);
    if (folder.isEmpty())
        throw CoreError(QStringLiteral("Numele clientului nu poate deveni numele unui dosar de proiect: ") + why);
    return folder;
}

bool hasSavedProject(const QString &projectFolder) {
    return !projectFolder.isEmpty() && TableFile::exists(projectFolder, QString::fromLatin1(kBuildingTable));
}

QStringList createProjectTables(const QString &projectFolder) {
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
    constexpr int kTotalField = 13; // QTOTAL, W
    double sum_W = 0;
    for (int r = 0; r < t->rowCount(); ++r)
        sum_W += text::parseFloat(t->value(r, kTotalField));
    return sum_W;
}

} // namespace zp::core
