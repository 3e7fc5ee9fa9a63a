/*
 * Copies chosen library tables from one project folder to another, one by one, recording for each
 * whether it was copied, replaced, kept or missing. A destination table that holds rows is left
 * untouched; an empty one is overwritten. The layer rows of copied walls and floors are then added
 * to the destination's layer table. copySummary turns the recorded outcomes into the text shown to
 * the designer.
 */
#include "thermal/librarycopy.h"

#include "platform/table/tablefile.h"

#include <QSet>

namespace zp::thermal {

using table::TableFile;

namespace {

const QString kLayers = QStringLiteral("tbstraturi.db");

CopyOutcome copyOne(const QString &from, const QString &to, const QString &name)
{
    if (!TableFile::exists(from, name))
        return CopyOutcome::Missing;
    if (!TableFile::exists(to, name)) {
        TableFile::copyTemplate(from, to, name);
        return CopyOutcome::Copied;
    }
    // Any row, even one, keeps the project's own table.
    if (TableFile::openUnshared(to, name)->rowCount() > 0)
        return CopyOutcome::Kept;
    // An empty table is replaced whole and atomically by the library's copy.
    TableFile::copyOver(from, to, name);
    return CopyOutcome::Replaced;
}

void copyLayersOf(const QString &from, const QString &to, const QString &library)
{
    if (!TableFile::exists(from, kLayers))
        return;
    QSet<QString> names;
    // Read after the copy, so the names are those of the library just taken from the source.
    const auto copied = TableFile::open(to, library);
    for (int r = 0; r < copied->rowCount(); ++r)
        names.insert(copied->value(r, 0));
    const auto source = TableFile::openUnshared(from, kLayers);
    const auto target = TableFile::openOrCreate(to, kLayers);
    // Filled before the loop and not updated, so every layer row of a new name is appended, while
    // a name already present keeps only its own rows.
    QSet<QString> present;
    for (int r = 0; r < target->rowCount(); ++r)
        present.insert(target->value(r, 0));
    bool added = false;
    for (int r = 0; r < source->rowCount(); ++r) {
        const QString nume = source->value(r, 0);
        if (names.contains(nume) && !present.contains(nume)) {
            target->appendRow(source->rowValues(r));
            added = true;
        }
    }
    // Saved only when something was appended, so an unchanged layer table is not written.
    if (added)
        target->save();
}

} // namespace

QList<LibraryCopy> copyLibraries(const QString &from, const QString &to, const QStringList &tables)
{
    QList<LibraryCopy> out;
    for (const QString &name : tables) {
        const CopyOutcome o = copyOne(from, to, name);
        out.append({name, o});
        // A kept library brings no layers; the table names are compared without regard to case.
        if ((o == CopyOutcome::Copied || o == CopyOutcome::Replaced) &&
            (name.compare(QStringLiteral("pereti.db"), Qt::CaseInsensitive) == 0 ||
             name.compare(QStringLiteral("pardoseli.db"), Qt::CaseInsensitive) == 0))
            copyLayersOf(from, to, name);
    }
    return out;
}

QString copySummary(const QList<LibraryCopy> &copies)
{
    QStringList taken, kept, missing;
    for (const LibraryCopy &c : copies)
        (c.outcome == CopyOutcome::Kept ? kept : c.outcome == CopyOutcome::Missing ? missing : taken) << c.table;
    QStringList lines;
    if (!taken.isEmpty())
        lines << QStringLiteral("Preluate: ") + taken.join(QStringLiteral(", "));
    if (!kept.isEmpty())
        lines << QStringLiteral("Pastrate (proiectul le are deja completate): ") + kept.join(QStringLiteral(", "));
    if (!missing.isEmpty())
        lines << QStringLiteral("Lipsesc la clientul ales: ") + missing.join(QStringLiteral(", "));
    if (lines.isEmpty())
        lines << QStringLiteral("Nu ati bifat nicio baza de date");
    return lines.join(QLatin1Char('\n'));
}

} // namespace zp::thermal
