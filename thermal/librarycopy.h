#pragma once
// Element libraries taken from another client's project: whole tables copied
// into the current project, where a table that already holds rows is kept
// and an empty one is replaced; the layers of the copied walls and floors
// come along. No widgets.

#include <QList>
#include <QString>
#include <QStringList>

namespace zp::thermal {

enum class CopyOutcome {
    Copied,   // the project had no such table
    Replaced, // the project's table had no row
    Kept,     // the project's table holds rows: left as it was
    Missing,  // the other client has no such table
};

struct LibraryCopy {
    QString table;
    CopyOutcome outcome = CopyOutcome::Missing;
};

// Copies the tables in order from one project folder to another. After
// pereti.db or pardoseli.db is copied, the rows of the source's tbstraturi.db
// whose Nume is exactly the name of a copied wall or floor are added to the
// destination's tbstraturi.db (created when missing), unless a layer of that
// name is already there. Throws table::TableError when a write fails.
QList<LibraryCopy> copyLibraries(const QString &fromFolder, const QString &toFolder, const QStringList &tables);

// The summary shown to the designer.
QString copySummary(const QList<LibraryCopy> &copies);

} // namespace zp::thermal
