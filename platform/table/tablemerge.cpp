#include "platform/table/tablemerge.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>
#include <vector>

namespace zp::table {

bool sameContent(const Row& a, const Row& b) {
  if (a.record != b.record) return false;
  const qsizetype n = std::max(a.pictures.size(), b.pictures.size());
  for (qsizetype i = 0; i < n; ++i)
    if (a.pictures.value(i) != b.pictures.value(i)) return false;
  return true;
}

bool sameRows(const QList<Row>& rows, const QList<Row>& stored) {
  if (rows.size() != stored.size()) return false;
  for (qsizetype i = 0; i < rows.size(); ++i)
    if (rows[i].id != stored[i].id || !sameContent(rows[i], stored[i])) return false;
  return true;
}

bool changedOnDisk(const TableFile::Data& d, const std::optional<quint64>& changesNow) {
  return changesNow != d.folderChanges || fileStamp(d.path()) != d.stamp;
}

namespace {

// How many changes a refusal names of each kind; the rest are counted.
constexpr qsizetype kNamed = 5;

// A row as the designer knows it: its first texts that are not blank.
QString nameOf(const TableFile::Data& d, const Row& r) {
  QStringList texts;
  for (int f = 0; f < d.fields.size() && texts.size() < 3; ++f)
    if (d.fields[f].type == FieldType::Alpha)
      if (const QString t = getText(d, r, f).trimmed(); !t.isEmpty()) texts.append(t);
  return QStringLiteral("\"%1\"").arg(texts.join(QStringLiteral(", ")));
}

QString newRowOf(const TableFile::Data& d, const Row& r) {
  return QStringLiteral("inregistrarea noua ") + nameOf(d, r);
}
QString editOf(const TableFile::Data& d, const Row& r) {
  return QStringLiteral("modificarea inregistrarii ") + nameOf(d, r);
}
QString deletionOf(const TableFile::Data& d, const Row& r) {
  return QStringLiteral("stergerea inregistrarii ") + nameOf(d, r);
}

QString listed(const QStringList& changes, qsizetype count) {
  QString out = changes.mid(0, kNamed).join(QStringLiteral("; "));
  if (count > kNamed) out += QStringLiteral("; si inca %1").arg(count - kNamed);
  return out;
}

}  // namespace

MergeOutcome mergeWithDisk(TableFile::Data& d) {
  TableFile::Data fresh;
  fresh.folder = d.folder;
  fresh.name = d.name;
  fresh.format = d.format;
  fresh.nextId = d.nextId;
  try {
    loadTable(fresh);
  } catch (const TableError& e) {
    if (e.reason() == ErrorReason::NotFound) return {};  // removed: this program's rows make it anew
    throw;
  }

  // The file's row that each of our stored rows still is.
  QHash<QByteArray, QList<int>> byRecord;
  for (int i = 0; i < fresh.rows.size(); ++i) byRecord[std::as_const(fresh.rows)[i].record].append(i);
  QHash<quint64, int> freshOf;  // stored id -> row of the file
  QHash<QByteArray, int> taken;
  for (const Row& r : std::as_const(d.stored)) {
    const QList<int> candidates = byRecord.value(r.record);
    int& next = taken[r.record];
    while (next < candidates.size() && !sameContent(std::as_const(fresh.rows)[candidates[next]], r)) ++next;
    if (next < candidates.size()) freshOf.insert(r.id, candidates[next++]);
  }
  // The identity each of the file's rows takes: ours for a row we hold, 0
  // for a row of the other program (new, or one of ours it changed).
  std::vector<quint64> idOf(size_t(fresh.rows.size()), 0);
  for (auto it = freshOf.cbegin(); it != freshOf.cend(); ++it) idOf[size_t(it.value())] = it.key();

  // What this program changed since the rows were read or written.
  QHash<quint64, int> storedAt;
  for (int i = 0; i < d.stored.size(); ++i) storedAt.insert(std::as_const(d.stored)[i].id, i);
  QSet<quint64> kept;
  QHash<quint64, int> editedAt;  // stored id -> our row
  QList<std::pair<Row, quint64>> added;  // the new row, the stored row it stands before (0: end)
  // The first stored row after each row, found in one pass from the end
  // (scanning forward for every new row cost the square of their number).
  std::vector<quint64> storedAfter(size_t(d.rows.size()), 0);
  quint64 next = 0;
  for (qsizetype i = d.rows.size() - 1; i >= 0; --i) {
    storedAfter[size_t(i)] = next;
    if (storedAt.contains(std::as_const(d.rows)[i].id)) next = std::as_const(d.rows)[i].id;
  }
  for (int i = 0; i < d.rows.size(); ++i) {
    const Row& r = std::as_const(d.rows)[i];
    if (const auto s = storedAt.constFind(r.id); s != storedAt.cend()) {
      kept.insert(r.id);
      if (!sameContent(r, std::as_const(d.stored)[*s])) editedAt.insert(r.id, i);
      continue;
    }
    added.append({r, storedAfter[size_t(i)]});
  }

  MergeOutcome out;
  qsizetype doneCount = 0;
  auto noteDone = [&](auto name) {  // named only while the refusal would name it
    if (doneCount++ < kNamed) out.done.append(name());
  };
  // Stored rows the file no longer holds: changed or removed by the other
  // program. Looked for among the file's rows of the other program that
  // stand between the neighbours the row had (the nearest stored rows the
  // file still holds): none there, it was removed; one there holding our
  // edit, the other made the same change; else the other changed it.
  QSet<quint64> settled;  // our changes found done already or refused: not applied
  const bool sameLayout = fresh.fields == d.fields;
  if (sameLayout) {
    const qsizetype n = d.stored.size();
    std::vector<int> before(static_cast<size_t>(n)), after(static_cast<size_t>(n));
    int last = -1;
    for (qsizetype k = 0; k < n; ++k) {
      before[size_t(k)] = last;
      if (const auto f = freshOf.constFind(std::as_const(d.stored)[k].id); f != freshOf.cend()) last = *f;
    }
    int following = int(fresh.rows.size());
    for (qsizetype k = n - 1; k >= 0; --k) {
      after[size_t(k)] = following;
      if (const auto f = freshOf.constFind(std::as_const(d.stored)[k].id); f != freshOf.cend()) following = *f;
    }
    for (qsizetype k = 0; k < n; ++k) {
      const Row& s = std::as_const(d.stored)[k];
      if (freshOf.contains(s.id)) continue;
      const auto edit = editedAt.constFind(s.id);
      const bool deletion = !kept.contains(s.id);
      if (edit == editedAt.cend() && !deletion) continue;  // not ours to say
      QList<int> gap;
      for (int i = before[size_t(k)] + 1; i < after[size_t(k)]; ++i)
        if (idOf[size_t(i)] == 0) gap.append(i);
      settled.insert(s.id);
      if (deletion) {
        if (gap.isEmpty()) {
          noteDone([&] { return deletionOf(d, s); });
          continue;
        }
        out.refused.append(deletionOf(d, s));
      } else {
        const Row& r = std::as_const(d.rows)[*edit];
        const auto held = std::find_if(gap.cbegin(), gap.cend(),
                                       [&](int i) { return sameContent(std::as_const(fresh.rows)[i], r); });
        if (held != gap.cend()) {
          idOf[size_t(*held)] = s.id;
          noteDone([&] { return editOf(d, r); });
          continue;
        }
        out.refused.append(editOf(d, r));
      }
      // The row shows what the file holds, as the same row when the file
      // holds one row in its place.
      if (gap.size() == 1) idOf[size_t(gap.first())] = s.id;
    }
  }

  // Our changes still to apply: deletions and edits of rows the file holds.
  QList<Row> deletions, edits;
  for (const Row& s : std::as_const(d.stored))
    if (!settled.contains(s.id) && !kept.contains(s.id)) deletions.append(s);
  for (const Row& r : std::as_const(d.rows))
    if (editedAt.contains(r.id) && !settled.contains(r.id)) edits.append(r);

  QList<Row> base = fresh.rows;  // the file's rows, ours keeping their identity
  quint64 nextId = d.nextId;
  for (qsizetype i = 0; i < base.size(); ++i) base[i].id = idOf[size_t(i)] ? idOf[size_t(i)] : nextId++;

  // From here on the table stands on the file's rows.
  d.fields = fresh.fields;
  d.offsets = fresh.offsets;
  d.recordSize = fresh.recordSize;
  d.px = fresh.px;
  d.mbPlain = fresh.mbPlain;
  d.dbfTypes = fresh.dbfTypes;
  d.stamp = fresh.stamp;
  d.folderChanges = fresh.folderChanges;
  d.folderId = fresh.folderId;
  d.nextId = nextId;
  d.rows = base;
  d.stored = base;
  if (!sameLayout) throw TableError(d.name, ErrorReason::Conflict);

  auto at = [&](quint64 id) {
    for (int i = 0; i < d.rows.size(); ++i)
      if (std::as_const(d.rows)[i].id == id) return i;
    return -1;
  };
  for (const Row& s : std::as_const(deletions)) {
    d.rows.removeAt(at(s.id));
    noteDone([&] { return deletionOf(d, s); });
  }
  for (const Row& r : std::as_const(edits)) {
    Row& target = d.rows[at(r.id)];
    target.record = r.record;
    target.pictures = r.pictures;
    noteDone([&] { return editOf(d, r); });
  }
  for (const auto& [row, anchor] : std::as_const(added)) {
    const int before = anchor == 0 ? -1 : at(anchor);
    d.rows.insert(before < 0 ? d.rows.size() : before, row);
    noteDone([&, &newRow = row] { return newRowOf(d, newRow); });  // clang 14 captures no binding implicitly
  }
  out.doneCount = doneCount;
  return out;
}

TableError conflictRefusal(const QString& table, const MergeOutcome& m) {
  const QString plain = TableError(table, ErrorReason::Conflict).detail();
  return TableError(table, ErrorReason::Conflict,
                    plain + QStringLiteral(": ") + listed(m.refused, m.refused.size()) + QStringLiteral(". ") +
                        (m.doneCount == 0
                             ? QStringLiteral("Nu erau alte modificari de salvat")
                             : QStringLiteral("Celelalte modificari au fost salvate: ") + listed(m.done, m.doneCount)));
}

}  // namespace zp::table
