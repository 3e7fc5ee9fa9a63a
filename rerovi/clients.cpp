#include "rerovi/clients.h"

#include "core/coretables.h"
#include "platform/desktop/folders.h"
#include "platform/table/tablefile.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace rerovi {

namespace reg = zp::core::reg;

QString clientFolderName(const QString &surname, const QString &firstName) { return surname + firstName; }

QString clientFolder(const QString &registerFolder, const QString &surname, const QString &firstName,
                     QString *error) {
    return zp::desktop::safeChildFolder(registerFolder, clientFolderName(surname, firstName), error);
}

int rowSharingClientFolder(const zp::table::TableFile &clients, int row, const QString &surname,
                           const QString &firstName) {
    const QString name = clientFolderName(surname, firstName);
    if (name.trimmed().isEmpty())
        return -1;
    for (int r = 0; r < clients.rowCount(); ++r) {
        if (r == row)
            continue;
        const QString other = clientFolderName(clients.value(r, reg::Numele), clients.value(r, reg::Prenumele));
        if (zp::table::sameAsStored(other, name, Qt::CaseInsensitive))
            return r;
    }
    return -1;
}

QString folderCollision(const zp::table::TableFile &clients, int row, const QString &surname,
                        const QString &firstName) {
    const int r = rowSharingClientFolder(clients, row, surname, firstName);
    if (r < 0)
        return {};
    const QString other = clientFolderName(clients.value(r, reg::Numele), clients.value(r, reg::Prenumele));
    const QString owner = (clients.value(r, reg::Numele) + QLatin1Char(' ') + clients.value(r, reg::Prenumele))
                              .trimmed();
    return QStringLiteral("Clientul %1 foloseste deja dosarul %2. Modificati numele sau prenumele.")
        .arg(owner, other);
}

QString renameClientFolder(const QString &registerFolder, const QString &oldSurname, const QString &oldFirstName,
                           const QString &surname, const QString &firstName) {
    const QString oldName = clientFolderName(oldSurname, oldFirstName);
    const QString newName = clientFolderName(surname, firstName);
    if (zp::table::sameAsStored(oldName, newName))
        return {};
    const QString source = zp::desktop::safeChildFolder(registerFolder, oldName);
    if (source.isEmpty() || !QFileInfo(source).isDir())
        return {};
    QString error;
    const QString target = clientFolder(registerFolder, surname, firstName, &error);
    // A change of letter case alone is a rename of the same folder.
    const bool sameFolder = zp::table::sameAsStored(oldName, newName, Qt::CaseInsensitive);
    if (!target.isEmpty() && (sameFolder || !QFileInfo::exists(target)) && QDir().rename(source, target))
        return {};
    return QStringLiteral("Nu am reusit sa redenumesc dosarul %1 in %2. %3").arg(oldName, newName, error).trimmed();
}

const QStringList &projectTables() {
    static const QStringList tables = {
        QStringLiteral("datebaza.dbf"),  QStringLiteral("datecalcul.dbf"),     QStringLiteral("tbadaosuri.dbf"),
        QStringLiteral("asociatii.dbf"), QStringLiteral("daterapide.dbf"),     QStringLiteral("debite.dbf"),
        QStringLiteral("rezultat.dbf"),  QStringLiteral("tbtemp.dbf"),         QStringLiteral("acmpers.db"),
        QStringLiteral("camere.db"),     QStringLiteral("necesarfinal.db"),    QStringLiteral("tbpiese.db"),
        QStringLiteral("tbtronsoane.db"), QStringLiteral("tbtronsoanerapid.db"), QStringLiteral("tbtronsoaneinel.db")};
    return tables;
}

namespace {

// The draw-point mark that the hot-water form of earlier versions made in every project that
// reached it; no form of rerovi makes it any more, and the deletion takes it with the project.
const QStringList &formerProjectTables() {
    static const QStringList tables = {QStringLiteral("accm.db")};
    return tables;
}

} // namespace

ProjectDeletion deleteClientProject(const QString &registerFolder, const QString &folder) {
    const QFileInfo info(folder);
    if (QDir::cleanPath(info.absolutePath()) != QDir::cleanPath(QFileInfo(registerFolder).absoluteFilePath()))
        throw zp::core::CoreError(QStringLiteral("Dosarul %1 nu apartine registrului de clienti.").arg(folder));
    ProjectDeletion result;
    if (!info.exists()) {
        result.folderRemoved = true;
        return result;
    }
    // No program saves or reads the project while its tables go; a save that waited for the
    // lock finds the folder gone. Where no lock can be had, no program saves there.
    std::unique_ptr<zp::table::FolderDeletionLock> lock;
    try {
        lock = std::make_unique<zp::table::FolderDeletionLock>(info.absoluteFilePath());
    } catch (const zp::table::TableError &e) {
        if (e.reason() == zp::table::ErrorReason::Busy) {
            result.busy = true;
            return result;
        }
    }
    QDir dir(folder);
    for (const QString &table : projectTables() + formerProjectTables()) {
        // Names match without regard to case; a Paradox table may have its memo file beside it.
        const QString path = zp::table::TableFile::resolvedPath(folder, table);
        if (!path.isEmpty())
            QFile::remove(path);
    }
    QStringList left = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                     QDir::Name);
    left.removeAll(zp::table::folderLockName());
    if (!left.isEmpty()) {
        result.leftovers = left; // the lock file stays with them
        return result;
    }
    if (lock)
        lock->removeLockFile(); // the last file, while the lock is still held
    else
        QFile::remove(dir.filePath(zp::table::folderLockName()));
    result.folderRemoved = QDir(registerFolder).rmdir(info.fileName());
    if (!result.folderRemoved)
        result.leftovers << info.fileName();
    return result;
}

} // namespace rerovi
