#pragma once
// Taking a whole calculation over from an earlier client's project into the current one.
// The fixed list of project files is copied from the source folder; a destination table
// that holds rows is never touched, one without rows (as a project start leaves them)
// is replaced. The layer table is merged: the source's layers of elements the
// destination lacks are added.

#include <QString>
#include <QStringList>

namespace zp::core {

// The project files taken over, in the order they are copied.
const QStringList &takeOverFiles();

struct TakeOverResult {
    QStringList copied;  // now in the destination as the source had them (or layers added)
    QStringList kept;    // left alone: the destination's own holds rows
    QStringList missing; // not in the source folder
};

// Copies from `sourceFolder` into `destinationFolder`. Each table is replaced
// atomically and an open copy of it is re-read, so the forms see the taken-over rows
// without a restart. Throws table::TableError when a file cannot be read or written;
// the files done before stay done, each one whole.
TakeOverResult takeOverProject(const QString &sourceFolder, const QString &destinationFolder);

// "Preluare incheiata." and one line per list, for the closing message.
QString takeOverSummary(const TakeOverResult &result);

} // namespace zp::core
