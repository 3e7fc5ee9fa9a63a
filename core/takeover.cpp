/*
 * Copies a fixed list of project files from an earlier client's folder into the current one and
 * reports each file as copied, kept or missing. takeOverProject holds a ReadingTogether on the
 * source for the whole run. Then, file by file, it picks one path: the archive is copied as a
 * plain file, a table the destination lacks comes through copyTemplate, an empty one is
 * overwritten, the layer table is merged, and any other table with rows is kept. takeOverSummary
 * turns the three lists into the closing message.
 */
#include "core/takeover.h"

#include "core/coretables.h"
#include "platform/desktop/folders.h"
#include "platform/table/tablefile.h"

#include <QSaveFile>
#include <QSet>

namespace zp::core {

using table::TableFile;

const QStringList &takeOverFiles() {
    // Built on the first call and returned by reference; its order is both the copy order and the
    // order names appear in each report list.
    static const QStringList files = {
        QStringLiteral("pereti.db"),        QStringLiteral("ferestremontate.db"), QStringLiteral("usimontate.db"),
        QStringLiteral("luminatoaremontate.db"), QStringLiteral("tavane.db"),   QStringLiteral("pardoseli.db"),
        QStringLiteral("acmpers.db"),       QStringLiteral("aparece.db"),       QStringLiteral("arhiva.kvr"),
        QStringLiteral("camere.db"),        QStringLiteral("datebaza.dbf"),     QStringLiteral("datecalcul.dbf"),
        QStringLiteral("fluxulpr.db"),      QStringLiteral("necesarfinal.db"),  QStringLiteral("pctconsumcanal.db"),
        QStringLiteral("rapizom.db"),       QStringLiteral("rezultat.dbf"),     QStringLiteral("tbadaosuri.dbf"),
        QStringLiteral("tbaparten.db"),     QStringLiteral("tbcoeficienti.db"), QStringLiteral("tbpiese.db"),
        QStringLiteral("tbschita.dbf"),     QStringLiteral("tbtemp.dbf"),       QStringLiteral("tbtronsoane.db"),
        QStringLiteral("tronsaparece.db"),  QString::fromLatin1(kLayerTable)};
    return files;
}

namespace {

const QString kArchive = QStringLiteral("arhiva.kvr"); // a plain file, not a table

// The archive file, copied whole and atomically; an existing one is kept.
bool copyPlainFile(const QString &from, const QString &toFolder, const QString &name) {
    // An archive already in the destination is never overwritten; false makes the caller report it
    // as kept.
    if (desktop::fileExists(toFolder, name))
        return false;
    QFile in(desktop::resolveFile(from, name));
    if (!in.open(QIODevice::ReadOnly))
        throw table::TableError(name, table::ErrorReason::ReadFailed, in.errorString());
    // QSaveFile writes aside and replaces the file only on commit, so a failed write leaves no
    // partial archive; either failure throws a TableError naming the file.
    QSaveFile out(desktop::resolveFile(toFolder, name));
    if (!out.open(QIODevice::WriteOnly) || out.write(in.readAll()) < 0 || !out.commit())
        throw table::TableError(name, table::ErrorReason::WriteFailed, out.errorString());
    return true;
}

// Adds the source's layers of every element (`Nume`) the destination has none of.
bool mergeLayers(const QString &from, const QString &to, const QString &name) {
    auto source = TableFile::openUnshared(from, name);
    auto dest = TableFile::open(to, name);
    const int srcName = source->requireFieldIndex(QStringLiteral("Nume"));
    const int dstName = dest->requireFieldIndex(QStringLiteral("Nume"));
    QSet<QString> present;
    // Names are compared trimmed, so "Baie " in the source matches "Baie" in the destination.
    for (int r = 0; r < dest->rowCount(); ++r)
        present.insert(dest->value(r, dstName).trimmed());
    table::Batch batch(dest);
    bool added = false;
    for (int r = 0; r < source->rowCount(); ++r) {
        if (present.contains(source->value(r, srcName).trimmed()))
            continue;
        // present holds only the destination's names, so several source rows of the same new
        // element are all added.
        dest->appendRow(source->rowValues(r));
        added = true;
    }
    // The table is saved only when at least one layer was added; otherwise it is left as it was,
    // and the caller reports it as kept.
    if (added)
        dest->save();
    batch.commit();
    return added;
}

} // namespace

TakeOverResult takeOverProject(const QString &sourceFolder, const QString &destinationFolder) {
    TakeOverResult result;
    // Tables the other project saves together (the bill and its radiators) are
    // copied from one save, even while another program is saving them.
    const table::ReadingTogether source(sourceFolder);
    for (const QString &name : takeOverFiles()) {
        // A file the source lacks is listed as missing and the destination's copy is left alone.
        if (!desktop::fileExists(sourceFolder, name)) {
            result.missing << name;
            continue;
        }
        if (name == kArchive) {
            (copyPlainFile(sourceFolder, destinationFolder, name) ? result.copied : result.kept) << name;
            continue;
        }
        if (!TableFile::exists(destinationFolder, name)) {
            TableFile::copyTemplate(sourceFolder, destinationFolder, name);
            result.copied << name;
            continue;
        }
        // The row count picks the path: no rows means the source's table replaces it; with rows it
        // is kept, except for the layer table, which is merged.
        const int rows = TableFile::open(destinationFolder, name)->rowCount();
        if (rows == 0) {
            TableFile::copyOver(sourceFolder, destinationFolder, name);
            result.copied << name;
        } else if (name == QLatin1String(kLayerTable)) {
            (mergeLayers(sourceFolder, destinationFolder, name) ? result.copied : result.kept) << name;
        } else {
            result.kept << name;
        }
    }
    return result;
}

QString takeOverSummary(const TakeOverResult &r) {
    auto line = [](const QString &caption, const QStringList &names) {
        // An empty list prints "-", for example "Copiate: -"; otherwise the names are joined by ",
        // ".
        return caption + (names.isEmpty() ? QStringLiteral("-") : names.join(QStringLiteral(", ")));
    };
    return QStringLiteral("Preluare incheiata.\n") + line(QStringLiteral("Copiate: "), r.copied) + QLatin1Char('\n') +
           line(QStringLiteral("Pastrate (contin date): "), r.kept) + QLatin1Char('\n') +
           line(QStringLiteral("Lipsa la clientul anterior: "), r.missing);
}

} // namespace zp::core
