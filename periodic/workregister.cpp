/*
 * Reads the works register into a table the class owns and writes each change in a batch. Each
 * batch is saved and committed before the version count rises. Every change first reads the file
 * again: append() calls load(), and the others go through locate(). A reference from a shown row
 * is therefore matched against the file as it is now: first at its old position, then as the first
 * row with the same nine texts. Snapshots share the table pointer, so load() reopens the table in
 * place only when no snapshot holds it; otherwise it opens a fresh table. resolve() also flags the
 * other shown references that named the resolved row.
 */
#include "periodic/workregister.h"

#include "platform/table/tablefile.h"

#include <numeric>

namespace periodic {

using zp::table::TableFile;

// The exception's message is the same text that text() gives the interface to show.
RowGone::RowGone() : std::runtime_error(text().toStdString()) {}

QString RowGone::text()
{
    return QStringLiteral("Inregistrarea aleasa nu mai exista in baza de date in forma afisata. "
                          "Lista a fost reincarcata; alegeti din nou inregistrarea.");
}

namespace {

zp::table::Fields registerFields()
{
    zp::table::Fields fields;
    for (const auto& spec : registerLayout())
        fields.push_back({QString::fromLatin1(spec.name), spec.width});
    return fields;
}

// Pads with empty texts and cuts to FieldCount. Rows read from a file with fewer or more fields
// then compare equal to shown rows of nine texts.
WorkRow nineFields(QStringList values)
{
    while (values.size() < FieldCount)
        values << QString();
    return values.mid(0, FieldCount);
}

void writeRow(TableFile& table, int row, const WorkRow& values)
{
    // Fields past the end of a short row are written empty, so every field of the target row is
    // overwritten.
    for (int f = 0; f < FieldCount; ++f)
        table.setValue(row, f, f < values.size() ? values[f] : QString());
}

} // namespace

WorkRegister::WorkRegister(QString folder) : m_folder(std::move(folder)) {}

WorkRegister::~WorkRegister() = default;

WorkRow WorkSnapshot::row(int position) const
{
    if (!m_table || position < 0 || position >= m_table->rowCount())
        return {};
    return nineFields(m_table->rowValues(position));
}

void WorkRegister::load()
{
    // The version rises on every load, even when the file did not change, so anything shown under
    // the old count is treated as possibly stale.
    ++m_version;
    // Rows a snapshot still holds are never read over: the register is read
    // into a table of its own, one no other part of the program re-reads.
    if (m_table && m_table.use_count() == 1) {
        m_table->reopen(); // read at the window's activation: the register there now
        return;
    }
    const QString name = QString::fromLatin1(registerFileName);
    // A missing register is created empty, with the layout's names and widths, before it is
    // opened.
    if (!TableFile::exists(m_folder, name))
        TableFile::create(m_folder, name, registerFields());
    m_table = TableFile::openUnshared(m_folder, name);
}

int WorkRegister::count() const
{
    return m_table ? m_table->rowCount() : 0;
}

QString WorkRegister::value(int position, int field) const
{
    // Fields beyond the nine of the layout or beyond those the file actually has give an empty
    // text. An example is a file with fewer fields.
    if (position < 0 || position >= count() || field < 0 || field >= FieldCount
        || field >= m_table->fieldCount())
        return {};
    return m_table->value(position, field);
}

WorkRow WorkRegister::row(int position) const
{
    if (position < 0 || position >= count())
        return {};
    return nineFields(m_table->rowValues(position));
}

WorkRef WorkRegister::refAt(int position) const
{
    if (position < 0 || position >= count())
        return {};
    return {position, row(position)};
}

QList<int> WorkRegister::select(SelectionColumn column, const QString& text) const
{
    const int field = fieldOf(column);
    // With no column chosen or no table read yet, positions 0..count()-1 are returned; with no
    // table, count() is 0 and the list is empty.
    if (field < 0 || !m_table) {
        QList<int> all(count());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
    // A column the file lacks holds nothing. An empty search text then matches every row, as it
    // would on an empty field; any other text matches none.
    if (field >= m_table->fieldCount())
        return text.isEmpty() ? select(SelectionColumn::None, text) : QList<int>{};
    return m_table->rowsWhereContains(field, text);
}

WorkSnapshot WorkRegister::snapshot() const
{
    WorkSnapshot s;
    // Copying the pointer raises its use count, so a later load() opens a new table instead of
    // reopening this one.
    s.m_table = m_table;
    return s;
}

int WorkRegister::locate(const WorkRef& ref)
{
    // The file is read again before find(), so the match is against the register as it is now, not
    // as it was last read.
    load();
    const int at = find(ref);
    if (at < 0)
        throw RowGone();
    return at;
}

int WorkRegister::find(const WorkRef& ref) const
{
    // A reference flagged by resolve() names no row, even when a renewal with the same texts now
    // exists.
    if (!ref.isSet() || ref.resolvedSinceShown)
        return -1;
    const WorkRow shown = nineFields(ref.values);
    // Example: a row shown at position 4, after two earlier rows were deleted, now sits at 2.
    // Position 4 then holds other texts, and the scan below finds it at 2.
    if (row(ref.position) == shown)
        return ref.position;
    // Rows were added or removed before it since it was shown.
    for (int position = 0; position < count(); ++position)
        if (row(position) == shown)
            return position;
    return -1;
}

void WorkRegister::append(const WorkRow& row)
{
    load();
    {
        // m_version is raised only after commit() returns.
        zp::table::Batch batch(*m_table);
        writeRow(*m_table, m_table->appendRow(), row);
        m_table->save();
        batch.commit();
        ++m_version;
    }
}

void WorkRegister::replace(const WorkRef& ref, const WorkRow& row)
{
    const int at = locate(ref);
    {
        zp::table::Batch batch(*m_table);
        writeRow(*m_table, at, row);
        m_table->save();
        batch.commit();
        ++m_version;
    }
}

void WorkRegister::remove(const WorkRef& ref)
{
    const int at = locate(ref);
    {
        zp::table::Batch batch(*m_table);
        m_table->deleteRow(at);
        m_table->save();
        batch.commit();
        ++m_version;
    }
}

void WorkRegister::resolve(const WorkRef& ref, const std::optional<WorkRow>& renewal,
                           const QList<WorkRef*>& alsoShown)
{
    const int at = locate(ref);
    // A renewal of 0 months written today holds the texts of the work it
    // renews: the work's other references must not find it in its place.
    QList<WorkRef*> same;
    // The other references are matched before the batch, while the resolved row still holds the
    // texts they were shown with.
    for (WorkRef* other : alsoShown)
        if (find(*other) == at)
            same << other;
    {
        zp::table::Batch batch(*m_table);
        // Only "atribut" changes on the resolved row; its other texts stay as they were.
        m_table->setValue(at, Atribut, QString::fromLatin1(resolvedMark));
        if (renewal)
            writeRow(*m_table, m_table->appendRow(), *renewal);
        m_table->save();
        batch.commit();
        ++m_version;
    }
    // The flags are set only after the commit, so a failed save leaves the other references
    // usable.
    for (WorkRef* other : same)
        other->resolvedSinceShown = true;
}

} // namespace periodic
