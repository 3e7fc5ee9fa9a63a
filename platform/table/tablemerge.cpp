#include "platform/table/tablemerge.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>
#include <array>
#include <vector>

namespace zp::table {

namespace {
bool samePictures(const Row& a, const Row& b) {
  const qsizetype n = std::max(a.pictures.size(), b.pictures.size());
  for (qsizetype i = 0; i < n; ++i)
    if (a.pictures.value(i) != b.pictures.value(i)) return false;
  return true;
}
}  // namespace

bool sameContent(const Row& a, const Row& b) {
  // A record shared by the two rows (a row and its copy as stored) is one.
  if (a.record.constData() != b.record.constData() || a.record.size() != b.record.size())
    if (a.record != b.record) return false;
  return samePictures(a, b);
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

namespace {

// The rows of the two lists by content: equal rows (records and pictures)
// share a class, numbered from 0. The runs of equal rows the two lists begin
// and end with (the whole of them but what another program changed, as a
// rule) are told apart first, row by row; only the rows between are put in
// classes.
struct Classes {
  qsizetype head = 0, tail = 0;  // rows of the equal runs at the start and at the end
  std::vector<int> stored, fresh;  // the class of each row between them (-1 in the runs)
  // How many rows of each class each whole list holds (the runs counted only
  // where a class is unique between them: none else asks).
  std::vector<int> inStored, inFresh;
};

Classes classify(const QList<Row>& stored, const QList<Row>& fresh) {
  Classes c;
  const qsizetype n = stored.size(), m = fresh.size();
  while (c.head < std::min(n, m) && sameContent(stored[c.head], fresh[c.head])) ++c.head;
  while (c.tail < std::min(n, m) - c.head && sameContent(stored[n - 1 - c.tail], fresh[m - 1 - c.tail])) ++c.tail;
  c.stored.assign(size_t(n), -1);
  c.fresh.assign(size_t(m), -1);
  QHash<QByteArray, int> byRecord;  // record -> its first class, plus one
  byRecord.reserve(std::max(n, m) - c.head - c.tail);
  std::vector<const Row*> first;  // a row of each class
  std::vector<int> another;  // the next class of the same record (other pictures), -1: none
  // The class of a row; a new one when `adding`, else -1 for a row of none.
  auto classOf = [&](const Row& r, bool adding) {
    int k = -1;
    if (adding) {
      int& slot = byRecord[r.record];
      k = slot - 1;
      if (k < 0) slot = int(first.size()) + 1;
    } else {
      k = byRecord.value(r.record) - 1;
    }
    if (k >= 0)
      for (;;) {
        if (samePictures(*first[size_t(k)], r)) return k;
        if (another[size_t(k)] < 0) break;
        k = another[size_t(k)];
      }
    if (!adding) return -1;
    const int made = int(first.size());
    first.push_back(&r);
    another.push_back(-1);
    if (k >= 0) another[size_t(k)] = made;
    return made;
  };
  for (qsizetype k = c.head; k < n - c.tail; ++k) c.stored[size_t(k)] = classOf(stored[k], true);
  for (qsizetype i = c.head; i < m - c.tail; ++i) c.fresh[size_t(i)] = classOf(fresh[i], true);
  c.inStored.assign(first.size(), 0);
  c.inFresh.assign(first.size(), 0);
  for (qsizetype k = c.head; k < n - c.tail; ++k) ++c.inStored[size_t(c.stored[size_t(k)])];
  for (qsizetype i = c.head; i < m - c.tail; ++i) ++c.inFresh[size_t(c.fresh[size_t(i)])];
  // A row unique between the runs may have its like in them.
  bool unique = false;
  for (size_t k = 0; k < first.size() && !unique; ++k) unique = c.inStored[k] == 1 && c.inFresh[k] == 1;
  auto countInRuns = [&](qsizetype from, qsizetype to) {
    for (qsizetype k = from; k < to; ++k)
      if (const int like = classOf(stored[k], false); like >= 0) {
        ++c.inStored[size_t(like)];
        ++c.inFresh[size_t(like)];
      }
  };
  if (unique) {
    countInRuns(0, c.head);
    countInRuns(n - c.tail, n);
  }
  return c;
}

// Of pairs (stored row, file's row) in the order of the stored rows, the
// longest run whose rows of the file stand in the same order: positions in
// `pairs`, ascending (the patience method, n log n).
std::vector<size_t> longestRunInOrder(const std::vector<std::pair<int, int>>& pairs) {
  std::vector<size_t> tails;  // the pair ending the best run of each length
  std::vector<size_t> before(pairs.size());
  for (size_t p = 0; p < pairs.size(); ++p) {
    const auto end = std::lower_bound(tails.begin(), tails.end(), pairs[p].second,
                                      [&](size_t t, int row) { return pairs[t].second < row; });
    before[p] = end == tails.begin() ? p : *(end - 1);
    if (end == tails.end())
      tails.push_back(p);
    else
      *end = p;
  }
  std::vector<size_t> run(tails.size());
  for (size_t p = tails.empty() ? 0 : tails.back(), n = run.size(); n > 0; p = before[p]) run[--n] = p;
  return run;
}

// Pairs the stored rows with the file's rows of equal content, as a text
// diff pairs lines. Rows unique in both lists are paired wherever they stand;
// those still in order are the anchors. Between two anchors (a place) equal
// rows are paired in their order only: first the runs equal at its two ends,
// then the rows unique within the place (anchors where they stay in order),
// and so on inside the places the anchors leave. What cannot be paired so
// stays unpaired: another program's change cannot be told from it.
class Pairing {
  const Classes& c_;

 public:
  explicit Pairing(const Classes& c) : c_(c), at(c.stored.size(), -1), from(c.fresh.size(), -1), moved(c.stored.size(), 0) {
    inPlaceStored_.assign(c.inStored.size(), 0);
    inPlaceFresh_.assign(c.inStored.size(), 0);
    lastFresh_.assign(c.inStored.size(), -1);
    // Looking into places costs at most a few times the rows; a file this
    // leaves unsure of keeps the rest unpaired.
    budget_ = 8 * qint64(at.size() + from.size()) + 4096;
    for (int k = 0; k < int(c.head); ++k) pair(k, k);
    for (int k = 1; k <= int(c.tail); ++k) pair(int(at.size()) - k, int(from.size()) - k);
    std::vector<std::array<int, 4>> places{
        {int(c.head), int(at.size() - c.tail), int(c.head), int(from.size() - c.tail)}};
    bool whole = true;
    while (!places.empty()) {
      const auto [s0, s1, f0, f1] = places.back();
      places.pop_back();
      pairPlace(s0, s1, f0, f1, whole, places);
      whole = false;
    }
  }

  std::vector<int> at;  // the file's row each stored row is (-1: none)
  std::vector<int> from;  // the stored row each of the file's rows is (-1: none)
  std::vector<char> moved;  // stored rows paired out of the order: no anchors
  bool reordered = false;  // some are

 private:
  void pair(int k, int i) {
    at[size_t(k)] = i;
    from[size_t(i)] = k;
  }

  void pairPlace(int s0, int s1, int f0, int f1, bool whole, std::vector<std::array<int, 4>>& places) {
    // The equal rows at the two ends, skipping rows paired already (moved).
    while (s0 < s1 && f0 < f1) {
      if (at[size_t(s0)] >= 0)
        ++s0;
      else if (from[size_t(f0)] >= 0)
        ++f0;
      else if (c_.stored[size_t(s0)] == c_.fresh[size_t(f0)])
        pair(s0++, f0++);
      else
        break;
    }
    while (s0 < s1 && f0 < f1) {
      if (at[size_t(s1 - 1)] >= 0)
        --s1;
      else if (from[size_t(f1 - 1)] >= 0)
        --f1;
      else if (c_.stored[size_t(s1 - 1)] == c_.fresh[size_t(f1 - 1)])
        pair(--s1, --f1);
      else
        break;
    }
    if (s0 >= s1 || f0 >= f1) return;
    budget_ -= (s1 - s0) + (f1 - f0);
    if (budget_ < 0) return;

    // The rows unique here (in the whole lists, for the whole table).
    std::vector<int> seen;
    for (int k = s0; k < s1; ++k)
      if (at[size_t(k)] < 0) {
        const int c = c_.stored[size_t(k)];
        if (inPlaceStored_[size_t(c)]++ == 0) seen.push_back(c);
      }
    for (int i = f0; i < f1; ++i)
      if (from[size_t(i)] < 0) {
        const int c = c_.fresh[size_t(i)];
        if (inPlaceFresh_[size_t(c)]++ == 0 && inPlaceStored_[size_t(c)] == 0) seen.push_back(c);
        lastFresh_[size_t(c)] = i;
      }
    std::vector<std::pair<int, int>> unique;
    for (int k = s0; k < s1; ++k) {
      const size_t c = size_t(c_.stored[size_t(k)]);
      if (at[size_t(k)] < 0 && inPlaceStored_[c] == 1 && inPlaceFresh_[c] == 1 &&
          (!whole || (c_.inStored[c] == 1 && c_.inFresh[c] == 1)))
        unique.push_back({k, lastFresh_[c]});
    }
    for (const int c : seen) inPlaceStored_[size_t(c)] = inPlaceFresh_[size_t(c)] = 0;

    // A row unique here keeps its identity wherever it moved; those still in
    // order are the anchors.
    const std::vector<size_t> anchors = longestRunInOrder(unique);
    for (const auto& [k, i] : unique) {
      pair(k, i);
      moved[size_t(k)] = 1;
    }
    for (const size_t a : anchors) moved[size_t(unique[a].first)] = 0;
    // Where rows moved, which side of a moved row an equal row went to
    // cannot be told: the equal rows here stay unpaired.
    if (anchors.empty() || anchors.size() < unique.size()) {
      reordered = reordered || !anchors.empty();
      return;
    }
    int sFrom = s0, fFrom = f0;
    for (const size_t a : anchors) {
      const auto [k, i] = unique[a];
      places.push_back({sFrom, k, fFrom, i});
      sFrom = k + 1;
      fFrom = i + 1;
    }
    places.push_back({sFrom, s1, fFrom, f1});
  }

  std::vector<int> inPlaceStored_, inPlaceFresh_, lastFresh_;
  qint64 budget_ = 0;
};

}  // namespace

RowMatch matchRows(const TableFile::Data& d, const QList<Row>& fresh, bool sameLayout) {
  RowMatch m;
  m.idOf.assign(size_t(fresh.size()), 0);
  const Classes classes = classify(d.stored, fresh);
  const Pairing p(classes);
  const std::vector<int>& at = p.at;
  m.freshOf.reserve(std::min(d.stored.size(), fresh.size()));
  for (qsizetype k = 0; k < d.stored.size(); ++k)
    if (const int i = at[size_t(k)]; i >= 0) {
      m.freshOf.insert(d.stored[k].id, i);
      m.idOf[size_t(i)] = d.stored[k].id;
    }
  if (!sameLayout) return m;

  // The place of each stored row the file no longer holds: between the
  // nearest stored rows the file holds in order, with the file's rows there
  // that are no stored row. Where the other program put rows in another
  // order the neighbours tell nothing: every such row of the file is in the
  // place of every missing one.
  auto inOrder = [&](qsizetype k) { return at[size_t(k)] >= 0 && !p.moved[size_t(k)] && !p.reordered; };
  int before = -1;  // the file's row of the last stored row in order
  bool open = false;
  for (qsizetype k = 0; k < d.stored.size(); ++k) {
    if (at[size_t(k)] >= 0) {
      if (inOrder(k)) {
        before = at[size_t(k)];
        open = false;
      }
      continue;
    }
    if (!open) {
      qsizetype after = k + 1;
      while (after < d.stored.size() && !inOrder(after)) ++after;
      const int end = after < d.stored.size() ? at[size_t(after)] : int(fresh.size());
      RowMatch::Gap gap;
      for (int i = before + 1; i < end; ++i)
        if (m.idOf[size_t(i)] == 0) gap.rows.append(i);
      m.gaps.push_back(std::move(gap));
      open = true;
    }
    m.gaps.back().missing.append(int(k));
    m.gapOf.insert(d.stored[k].id, int(m.gaps.size()) - 1);
  }
  // A missing row whose content a row of the file not paired holds in
  // another place may be that row, moved: it is in that row's place too.
  std::vector<int> unpairedOf(classes.inStored.size(), -1);  // class -> a row of the file not paired
  std::vector<char> missingLike(classes.inStored.size(), 0);  // classes of missing rows
  for (int i = 0; i < fresh.size(); ++i)
    if (m.idOf[size_t(i)] == 0) unpairedOf[size_t(classes.fresh[size_t(i)])] = i;
  for (RowMatch::Gap& gap : m.gaps) {
    QSet<int> there;
    for (const int k : std::as_const(gap.missing)) {
      missingLike[size_t(classes.stored[size_t(k)])] = 1;
      const int i = unpairedOf[size_t(classes.stored[size_t(k)])];
      if (i < 0) continue;
      if (there.isEmpty()) there = QSet<int>(gap.rows.cbegin(), gap.rows.cend());
      if (!there.contains(i)) {
        there.insert(i);
        gap.rows.append(i);
      }
    }
  }

  // The missing rows of a place and the file's rows there are taken for each
  // other, changed, only when they pair one to one by the values the forms
  // name the rows by: each name once on each side, and no row of the file
  // left over there (it may be a missing row renamed), nor one holding what
  // a missing row held (it may be that row, unchanged). A missing row left
  // over is gone.
  // A row of the file of a missing row's name not paired in another place
  // may be that row too (the rows around it moved): it is in its place as
  // well, and nothing there is told by name.
  const Naming naming(d);
  if (naming.spans.isEmpty()) return m;
  QHash<QByteArray, int> unpairedNamed;  // name -> a row of the file of that name not paired
  for (int i = 0; i < fresh.size(); ++i)
    if (m.idOf[size_t(i)] == 0)
      if (const QByteArray key = naming.of(fresh[i]); !key.isEmpty()) unpairedNamed.insert(key, i);
  constexpr int kSeveral = -1;
  for (RowMatch::Gap& gap : m.gaps) {
    QSet<int> there(gap.rows.cbegin(), gap.rows.cend());
    bool elsewhere = false;
    QHash<QByteArray, int> missingOf;  // name -> the missing row of that name, or kSeveral
    for (const int k : gap.missing)
      if (const QByteArray key = naming.of(d.stored[k]); !key.isEmpty()) {
        if (const auto it = missingOf.find(key); it == missingOf.end())
          missingOf.insert(key, k);
        else
          *it = kSeveral;
        if (const int i = unpairedNamed.value(key, -1); i >= 0 && !there.contains(i)) {
          there.insert(i);
          gap.rows.append(i);
          elsewhere = true;
        }
      }
    if (elsewhere || gap.rows.isEmpty()) continue;
    QHash<QByteArray, int> claims;  // name -> the file's row of that name
    bool oneToOne = true;
    for (const int i : gap.rows) {
      const QByteArray key = naming.of(fresh[i]);
      if (key.isEmpty() || missingOf.value(key, kSeveral) == kSeveral || claims.contains(key) ||
          missingLike[size_t(classes.fresh[size_t(i)])]) {
        oneToOne = false;
        break;
      }
      claims.insert(key, i);
    }
    if (!oneToOne) continue;
    for (auto it = claims.cbegin(); it != claims.cend(); ++it) {
      const quint64 id = d.stored[missingOf.value(it.key())].id;
      m.claimed.insert(id, *it);
      m.idOf[size_t(*it)] = id;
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

  // Applied in one pass over the file's rows (looking each changed row up
  // cost the rows times the changes).
  QHash<quint64, int> at;  // identity -> row of the file
  at.reserve(base.size());
  for (int i = 0; i < base.size(); ++i) at.insert(std::as_const(base)[i].id, i);
  std::vector<char> deleted(size_t(base.size()), 0);
  for (const Row& s : std::as_const(deletions)) {
    deleted[size_t(at.value(s.id))] = 1;
    noteDone([&] { return deletionOf(d, s); });
  }
  for (const Row& r : std::as_const(edits)) {
    Row& target = d.rows[at.value(r.id)];
    target.record = r.record;
    target.pictures = r.pictures;
    noteDone([&] { return editOf(d, r); });
  }
  // Each new row before the row it stood before, in their order; at the end
  // when that row is gone.
  std::vector<std::pair<int, qsizetype>> placed;  // row of the file it goes before, the new row
  placed.reserve(size_t(added.size()));
  for (qsizetype a = 0; a < added.size(); ++a) {
    const quint64 anchor = added[a].second;
    placed.push_back({anchor == 0 ? int(base.size()) : at.value(anchor, int(base.size())), a});
    noteDone([&] { return newRowOf(d, added[a].first); });
  }
  std::stable_sort(placed.begin(), placed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  if (!deletions.isEmpty() || !placed.empty()) {
    QList<Row> rows;
    rows.reserve(base.size() + added.size());
    auto next = placed.cbegin();
    for (int i = 0; i <= base.size(); ++i) {
      for (; next != placed.cend() && next->first == i; ++next) rows.append(added[next->second].first);
      if (i < base.size() && !deleted[size_t(i)]) rows.append(std::as_const(d.rows)[i]);
    }
    d.rows = std::move(rows);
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
