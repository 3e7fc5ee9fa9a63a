#include "core/steplog.h"

#include "core/coretables.h"

namespace zp::core {

void StepLog::open(const QString &projectFolder) {
    close();
    const table::TableLayout layout = stepLogLayout();
    table_ = table::TableFile::openOrCreate(projectFolder, layout.name, layout.fields);
    folder_ = projectFolder;
}

void StepLog::close() {
    table_.reset();
    folder_.clear();
}

void StepLog::append(const QString &step) {
    if (!table_)
        throw CoreError(QStringLiteral("Alegeti un client din baza de date"));
    table_->reload(); // another writer of the same project may have appended meanwhile
    const int row = table_->appendRow();
    table_->setValue(row, 0, step);
    table_->save();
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
