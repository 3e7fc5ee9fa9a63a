#pragma once
// The design-step log of the current project, fluxulpr.db: one text field `Pasul`, one
// row per design step opened, appended at the end and never changed here.

#include "platform/table/tablefile.h"

#include <QString>
#include <QStringList>

namespace zp::core {

class StepLog {
public:
    // Points the log at the project folder's fluxulpr.db and opens it (created empty
    // when an older project has none). Throws table::TableError.
    void open(const QString &projectFolder);
    void close();
    bool isOpen() const { return table_ != nullptr; }
    QString folder() const { return folder_; }

    // Appends one row and saves it. Throws CoreError when the log is not open.
    void append(const QString &step);
    // Every logged step, first to last.
    QStringList steps() const;

private:
    table::TablePtr table_;
    QString folder_;
};

} // namespace zp::core
