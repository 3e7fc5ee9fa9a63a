#include "platform/table/tablemerge.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>
#include <vector>

namespace zp::table {

bool sameContent(const Row& a, const Row& b) {
  // A record shared by the two rows (a row and its copy as stored) is one.
  if (a.record.constData() != b.record.constData() || a.record.size() != b.record.size())
    if (a.record != b.record) return false;
  const qsizetype n = std::max(a.pictures.size(), b.pictures.size());
  for (qsizetype i = 0; i < n; ++i)
    if (a.pictures.value(i) != b.pictures.value(i)) return false;
  return true;
}

bool sameRows(const QList<Row>& rows, const QList<Row>& stored) {
  if (rows.size() != stored.size()) return false;
  if (rows.constData() == stored.constData()) return true;  // one list, shared
  for (qsizetype i = 0; i < rows.size(); ++i)
    if (rows[i].id != stored[i].id || !sameContent(rows[i], stored[i])) return false;
  return true;
}

bool changedOnDisk(const TableFile::Data& d, const std::optional<quint64>& changesNow) {
  return changesNow != d.folderChanges || fileStamp(d.path()) != d.stamp || !filesAsLastSeen(d);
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

}  // namespace

namespace {

// The values of the fields that name a row to the forms, as stored; empty
// when the table has no naming fields (or the file lacks one of them), or
// when the row holds blanks there: such a row cannot be told by its name.
struct Naming {
  QList<std::pair<int, int>> spans;  // offset and width in the record
  explicit Naming(const TableFile::Data& d) {
    for (const QString& name : d.naming) {
      const auto f = std::find_if(d.fields.cbegin(), d.fields.cend(), [&](const Field& field) {
        return field.type == FieldType::Alpha && field.name.compare(name, Qt::CaseInsensitive) == 0;
      });
      if (f == d.fields.cend()) {
        spans.clear();
        return;
      }
      spans.append({d.offsets[f - d.fields.cbegin()], f->width});
    }
  }
  QByteArray of(const Row& r) const {
    QByteArray key;
    for (const auto& [at, width] : spans) key += r.record.mid(at, width);
    return key.trimmed().isEmpty() ? QByteArray() : key;
  }
};

}  // namespace

RowMatch matchRows(const TableFile::Data& d, const QList<Row>& fresh, bool sameLayout) {
  RowMatch m;
  m.idOf.assign(size_t(fresh.size()), 0);
  // Each stored row the file still holds unchanged, by its content (the n-th
  // of equal rows by the n-th).
  QHash<QByteArray, QList<int>> byRecord;
  for (int i = 0; i < fresh.size(); ++i) byRecord[fresh[i].record].append(i);
  QHash<QByteArray, int> taken;
  std::vector<int> at(size_t(d.stored.size()), -1);  // the file's row each stored row is, by content
  for (qsizetype k = 0; k < d.stored.size(); ++k) {
    const Row& r = d.stored[k];
    const auto candidates = byRecord.constFind(r.record);
    if (candidates == byRecord.cend()) continue;
    int& next = taken[r.record];
    while (next < candidates->size() && !sameContent(fresh[(*candidates)[next]], r)) ++next;
    if (next < candidates->size()) {
      at[size_t(k)] = (*candidates)[next++];
      m.freshOf.insert(r.id, at[size_t(k)]);
      m.idOf[size_t(at[size_t(k)])] = r.id;
    }
  }
  if (!sameLayout) return m;

  // The place of each stored row the file no longer holds: the file's rows
  // between the neighbours it had (the nearest stored rows the file still
  // holds) that are no stored row. Where the other program put the rows in
  // another order the neighbours tell nothing: every such row of the file
  // is in the place of every missing one.
  bool inOrder = true;
  for (int k = 0, last = -1; k < int(at.size()); ++k)
    if (at[size_t(k)] >= 0) {
      if (at[size_t(k)] < last) inOrder = false;
      last = at[size_t(k)];
    }
  int before = -1;
  for (qsizetype k = 0; k < d.stored.size(); ++k) {
    if (at[size_t(k)] >= 0) {
      before = at[size_t(k)];
      continue;
    }
    const bool sameGap = k > 0 && at[size_t(k) - 1] < 0;
    if (!sameGap && (inOrder || m.gaps.empty())) {
      RowMatch::Gap gap;
      if (inOrder) {
        qsizetype after = k + 1;
        while (after < d.stored.size() && at[size_t(after)] < 0) ++after;
        const int end = after < d.stored.size() ? at[size_t(after)] : int(fresh.size());
        for (int i = before + 1; i < end; ++i)
          if (m.idOf[size_t(i)] == 0) gap.rows.append(i);
      } else {
        for (int i = 0; i < fresh.size(); ++i)
          if (m.idOf[size_t(i)] == 0) gap.rows.append(i);
      }
      m.gaps.push_back(std::move(gap));
    }
    m.gaps.back().missing.append(int(k));
    m.gapOf.insert(d.stored[k].id, int(m.gaps.size()) - 1);
  }

  // A row of the file standing in the place of a missing row is that row,
  // changed, when both alone there hold the values the forms name the row
  // by; any other is another row.
  const Naming naming(d);
  if (naming.spans.isEmpty()) return m;
  for (const RowMatch::Gap& gap : m.gaps) {
    QHash<QByteArray, QList<int>> missingOf, rowsOf;
    for (const int k : gap.missing)
      if (const QByteArray key = naming.of(d.stored[k]); !key.isEmpty()) missingOf[key].append(k);
    for (const int i : gap.rows)
      if (const QByteArray key = naming.of(fresh[i]); !key.isEmpty()) rowsOf[key].append(i);
    // Several of one name: none is taken for another.
    for (auto it = missingOf.cbegin(); it != missingOf.cend(); ++it)
      if (const QList<int> rows = rowsOf.value(it.key()); it->size() == 1 && rows.size() == 1) {
        m.claimed.insert(d.stored[it->first()].id, rows.first());
        m.idOf[size_t(rows.first())] = d.stored[it->first()].id;
      }
  }
  return m;
}

void carryIdentities(const TableFile::Data& d, TableFile::Data& fresh) {
  const QList<Row>& old = d.stored;
  fresh.stored.clear();  // the rows alone hold their records: no copy of the list
  // The common case of a refresh: nothing changed, the rows in the same order.
  // The files holding the bytes last read or written tell it at once; else
  // the records are compared in order.
  if (old.size() == fresh.rows.size()) {
    bool same = fresh.fileHash == d.fileHash && fresh.mbHash == d.mbHash && fresh.fields == d.fields;
    if (!same) {
      same = true;
      for (qsizetype i = 0; same && i < old.size(); ++i) same = sameContent(old[i], std::as_const(fresh.rows)[i]);
    }
    if (same) {
      for (qsizetype i = 0; i < old.size(); ++i) fresh.rows[i].id = old[i].id;
      fresh.stored = fresh.rows;
      return;
    }
  }
  const RowMatch m = matchRows(d, fresh.rows, fresh.fields == d.fields);
  for (qsizetype i = 0; i < fresh.rows.size(); ++i)
    if (m.idOf[size_t(i)] != 0) fresh.rows[i].id = m.idOf[size_t(i)];
  fresh.stored = fresh.rows;
}

MergeOutcome mergeWithDisk(TableFile::Data& d) {
  TableFile::Data fresh;
  fresh.folder = d.folder;
  fresh.name = d.name;
  fresh.format = d.format;
  fresh.nextId = d.nextId;
  fresh.naming = d.naming;
  try {
    loadTable(fresh);
  } catch (const TableError& e) {
    if (e.reason() == ErrorReason::NotFound) return {};  // removed: this program's rows make it anew
    throw;
  }

  const bool sameLayout = fresh.fields == d.fields;
  // The identity each of the file's rows takes: ours for a row we hold, 0
  // for a row of the other program (new, or one of ours it changed that
  // cannot be told by its name).
  RowMatch match = matchRows(d, fresh.rows, sameLayout);
  std::vector<quint64>& idOf = match.idOf;
  const QHash<quint64, int>& freshOf = match.freshOf;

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
  // program. Looked for among the file's rows in their place (matchRows):
  // one told by its name is that row; else any row there that is no other
  // row may be it. None that may be it: it was removed; one holding our
  // edit: the other made the same change; else the other changed it.
  QSet<quint64> settled;  // our changes found done already or refused: not applied
  if (sameLayout) {
    for (const Row& s : std::as_const(d.stored)) {
      if (freshOf.contains(s.id)) continue;
      const auto edit = editedAt.constFind(s.id);
      const bool deletion = !kept.contains(s.id);
      if (edit == editedAt.cend() && !deletion) continue;  // not ours to say
      settled.insert(s.id);
      const RowMatch::Gap& gap = match.gaps[size_t(match.gapOf.value(s.id))];
      const int claimed = match.claimed.value(s.id, -1);
      auto mayBe = [&](int i) { return claimed >= 0 ? i == claimed : idOf[size_t(i)] == 0; };
      if (deletion) {
        if (std::none_of(gap.rows.cbegin(), gap.rows.cend(), mayBe)) {
          noteDone([&] { return deletionOf(d, s); });
          continue;
        }
        out.refused.append(deletionOf(d, s));
        continue;
      }
      const Row& r = std::as_const(d.rows)[*edit];
      const auto held = std::find_if(gap.rows.cbegin(), gap.rows.cend(), [&](int i) {
        return (idOf[size_t(i)] == 0 || idOf[size_t(i)] == s.id) && sameContent(std::as_const(fresh.rows)[i], r);
      });
      if (held != gap.rows.cend()) {
        if (claimed >= 0) idOf[size_t(claimed)] = 0;
        idOf[size_t(*held)] = s.id;
        noteDone([&] { return editOf(d, r); });
        continue;
      }
      // Refused: the row shows what the file holds, as the same row where
      // it is told by its name, else as gone.
      out.refused.append(editOf(d, r));
    }
  }

  // Our changes still to apply: deletions and edits of rows the file holds.
  QList<Row> deletions, edits;
  for (const Row& s : std::as_const(d.stored))
    if (!settled.contains(s.id) && !kept.contains(s.id) && freshOf.contains(s.id)) deletions.append(s);
  for (const Row& r : std::as_const(d.rows))
    if (editedAt.contains(r.id) && !settled.contains(r.id) && freshOf.contains(r.id)) edits.append(r);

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
  d.fileHash = fresh.fileHash;
  d.mbHash = fresh.mbHash;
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

QString namedChanges(const QStringList& changes, qsizetype count) {
  QString out = changes.mid(0, kNamed).join(QStringLiteral("; "));
  if (const qsizetype more = count - std::min(count, kNamed); more == 1)
    out += QStringLiteral("; si inca o modificare");
  else if (more > 1)
    out += QStringLiteral("; si inca %1 modificari").arg(more);
  return out;
}

void noteUnstored(const TableFile::Data& d, QStringList& named, qsizetype& count) {
  auto note = [&](auto name) {
    if (named.size() < kNamed) named.append(name());
    ++count;
  };
  QHash<quint64, int> storedAt;
  for (int i = 0; i < d.stored.size(); ++i) storedAt.insert(d.stored[i].id, i);
  QSet<quint64> kept;
  for (const Row& r : d.rows) {
    const auto s = storedAt.constFind(r.id);
    if (s == storedAt.cend()) {
      note([&] { return newRowOf(d, r); });
      continue;
    }
    kept.insert(r.id);
    if (!sameContent(r, d.stored[*s])) note([&] { return editOf(d, r); });
  }
  for (const Row& s : d.stored)
    if (!kept.contains(s.id)) note([&] { return deletionOf(d, s); });
}

TableError conflictRefusal(const QString& table, const MergeOutcome& m) {
  const QString plain = TableError(table, ErrorReason::Conflict).detail();
  return TableError(table, ErrorReason::Conflict,
                    plain + QStringLiteral(": ") + namedChanges(m.refused, m.refused.size()) + QStringLiteral(". ") +
                        (m.doneCount == 0
                             ? QStringLiteral("Nu erau alte modificari de salvat")
                             : QStringLiteral("Celelalte modificari au fost salvate: ") + namedChanges(m.done, m.doneCount)));
}

TableError togetherRefusal(const QString& tables, const QStringList& refused, const QStringList& unstored,
                           qsizetype unstoredCount) {
  const QString plain = TableError(tables, ErrorReason::Conflict).detail();
  return TableError(tables, ErrorReason::Conflict,
                    plain + QStringLiteral(": ") + namedChanges(refused, refused.size()) + QStringLiteral(". ") +
                        (unstoredCount == 0 ? QStringLiteral("Nu erau alte modificari de salvat")
                                            : QStringLiteral("Modificarile se salveaza toate odata, asa ca nici "
                                                             "celelalte nu au fost salvate; au ramas pentru "
                                                             "urmatoarea salvare: ") +
                                                  namedChanges(unstored, unstoredCount)));
}

}  // namespace zp::table
