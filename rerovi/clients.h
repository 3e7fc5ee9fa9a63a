#pragma once
// The client register of rerovi and the client project folders under its register folder:
// the folder of a client is its surname and first name joined without a blank. Two clients
// whose names join to one folder would share a project, so such a name is refused; deleting
// a client removes the project tables it made and the folder only when nothing else is left.

#include <QString>
#include <QStringList>

namespace zp::table {
class TableFile;
}

namespace rerovi {

// The folder name of a client: surname and first name joined without a separator.
QString clientFolderName(const QString &surname, const QString &firstName);

// The client project folder under `registerFolder`, through the safe-folder function.
// Empty when the names cannot make a folder, with the reason in `error`.
QString clientFolder(const QString &registerFolder, const QString &surname, const QString &firstName,
                     QString *error = nullptr);

// The register row other than `row` whose names join to the same folder as these names
// (without regard to case, as the register stores them); -1 when none.
int rowSharingClientFolder(const zp::table::TableFile &clients, int row, const QString &surname,
                           const QString &firstName);

// The message that refuses a name whose folder another register row already uses, or an
// empty text when the folder is free (or the names make no folder). Folders are compared
// without regard to case; `row` is the register row the names belong to (-1 for a row not
// yet stored), so a client never collides with itself.
QString folderCollision(const zp::table::TableFile &clients, int row, const QString &surname,
                        const QString &firstName);

// Moves a client's project folder after its names changed from `oldSurname`/`oldFirstName`.
// Nothing happens when the folder name stays or the old folder does not exist. Returns an
// empty text, or the message that says why the folder could not be moved.
QString renameClientFolder(const QString &registerFolder, const QString &oldSurname, const QString &oldFirstName,
                           const QString &surname, const QString &firstName);

// The project tables a client project of rerovi may hold, in the order they are deleted.
const QStringList &projectTables();

struct ProjectDeletion {
    bool folderRemoved = false; // the folder is gone (or never existed)
    QStringList leftovers;      // what stayed in the folder, by name
    bool busy = false;          // another program holds the folder's lock: nothing was removed
};

// Deletes the project tables from `folder` (a child of `registerFolder`), then the folder
// when nothing else is left in it. The folder's lock is taken exclusively before anything
// is removed (busy when another program holds it); its lock file goes last, while the lock
// is still held, when nothing else is left. Throws zp::core::CoreError when the folder is
// not a direct child of the register folder.
ProjectDeletion deleteClientProject(const QString &registerFolder, const QString &folder);

} // namespace rerovi
