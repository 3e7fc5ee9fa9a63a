#include "core/steplog.h"

#include "core/coretables.h"

#include <QDir>

namespace zp::core {

namespace {
// A log the program may not write is a project folder it may not write: the
// designer needs to know which folder refuses, not which log file.
template <class F> void writingLog(const QString &projectFolder, F &&write) {
    try {
        write();
    } catch (const table::TableError &e) {
        if (e.reason() == table::ErrorReason::Permission)
            throw CoreError(QStringLiteral("Dosarul proiectului %1 nu poate fi scris (acces interzis). "
                                           "Copiati proiectul intr-un dosar in care aveti drept de scriere.")
                                .arg(QDir::toNativeSeparators(projectFolder)));
        throw;
    }
}
} // namespace

void StepLog::open(const QString &projectFolder) {
    close();
    const table::TableLayout layout = stepLogLayout();
    writingLog(projectFolder, [&] { table_ = table::TableFile::openOrCreate(projectFolder, layout.name, layout.fields); });
    folder_ = projectFolder;
}

void StepLog::close() {
    table_.reset();
    folder_.clear();
}

void StepLog::append(const QString &step) {
    if (!table_)
        throw CoreError(QStringLiteral("Alegeti un client din baza de date"));
    // Another writer of the same project may have appended meanwhile; the log
    // follows the project at its path, also one made again.
    table_->reopen();
    const int row = table_->appendRow();
    table_->setValue(row, 0, step);
    writingLog(folder_, [&] { table_->save(); });
}

QStringList StepLog::steps() const {
    QStringList out;
    if (!table_)
        return out;
    for (int r = 0; r < table_->rowCount(); ++r)
        out << table_->value(r, 0);
    return out;
}

} // namespace zp::core
