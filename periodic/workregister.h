// The register of periodic works, `tabel.kvr` in the program folder: reading
// it whole, and every change written in one atomic save. A row is changed only
// through the reference taken when it was shown: the row at its place when that
// place still holds the texts shown, else the first row holding them all; none
// once the window has resolved that work.
#pragma once

#include "periodic/works.h"

#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

namespace zp::table {
class TableFile;
}

namespace periodic {

// The row a form shows: its place in the register when it was read and the
// nine texts it held then.
struct WorkRef {
    int position = -1;
    WorkRow values;
    // The work was resolved through the window since it was shown: it names
    // no row any more, not even a renewal written with the same nine texts.
    bool resolvedSinceShown = false;
    bool isSet() const { return position >= 0; }
};

// The row a reference names is no longer in the register as it was shown.
class RowGone : public std::runtime_error {
public:
    RowGone();
    static QString text();
};

class WorkRegister;

// The register's rows as they were read at one moment: they stay so while the
// register is read again or changed, for a grid that shows them later.
class WorkSnapshot {
public:
    WorkRow row(int position) const; // nine texts; empty outside the register

private:
    friend class WorkRegister;
    std::shared_ptr<const zp::table::TableFile> m_table;
};

class WorkRegister {
public:
    // The register of `folder`; nothing is read until load().
    explicit WorkRegister(QString folder);
    ~WorkRegister();

    const QString& folder() const { return m_folder; }

    // Reads the register, creating it empty when it is missing. Throws
    // zp::table::TableError when it cannot be read or created.
    void load();

    // The rows as last read or written, in table order. Only the table's own
    // copy is kept: a text is decoded when it is asked for.
    int count() const;
    QString value(int position, int field) const; // empty outside the register
    WorkRow row(int position) const;              // nine texts; empty outside
    WorkRef refAt(int position) const;
    // The rows as they are now, kept as they are for as long as it lives.
    WorkSnapshot snapshot() const;
    // The dynamic selection over the register: the positions whose chosen
    // column contains the text (case-sensitive), every position before a
    // column is chosen. Compares the stored texts without decoding them.
    QList<int> select(SelectionColumn column, const QString& text) const;
    // Whether the register, as last read or written, still holds the row the
    // reference names: false for a work this window resolved since it was
    // shown, or changed or deleted. Reads nothing.
    bool holds(const WorkRef& ref) const { return find(ref) >= 0; }
    // Counts the reads and writes of the register: rows shown under one
    // count are still what the register holds.
    quint64 version() const { return m_version; }

    // Changes, each written at once in one save, after the register is read
    // again; on a failure the rows are what the file holds.
    void append(const WorkRow& row);
    void replace(const WorkRef& ref, const WorkRow& row); // throws RowGone
    void remove(const WorkRef& ref);                      // throws RowGone
    // Marks the row resolved and, when given, appends its renewal: both in one
    // save. Each of `alsoShown` that named the same row is marked resolved
    // since shown.
    void resolve(const WorkRef& ref, const std::optional<WorkRow>& renewal,
                 const QList<WorkRef*>& alsoShown = {}); // throws RowGone

private:
    // The table re-read from its file, and the row the reference names in it.
    // Throws RowGone when it names none.
    int locate(const WorkRef& ref);
    // The row the reference names in the table as read: its own place when
    // that still holds the nine texts shown, else the first row that holds
    // them; -1 when none does or the work was resolved since it was shown.
    int find(const WorkRef& ref) const;

    QString m_folder;
    std::shared_ptr<zp::table::TableFile> m_table;
    quint64 m_version = 0;
};

} // namespace periodic
