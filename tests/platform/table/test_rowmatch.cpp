// Which row of the file a row this program holds is, after another program
// changed the file: rows of equal content are never taken for each other
// out of their order, a changed row is told by its name only where nothing
// else in its place may be it, and a row that cannot be told counts as gone
// (a refusal), never as another row. Fixed cases, then a model of what the
// designer expects over many random changes of another program.

#include "platform/table/cursor.h"
#include "platform/table/tablefile.h"
#include "tablehelpers.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QSet>

using namespace zp::table;

namespace {

const Fields kFields = alphaFields({{"NUMELE", 10}, {"VAL", 6}, {"NOTA", 10}});
constexpr int kNota = 2;

// The rows of a table, each as "NUMELE/VAL/NOTA", a blank as "-".
QStringList rowsOf(const TableFile& t) {
  QStringList rows;
  for (int r = 0; r < t.rowCount(); ++r) {
    QStringList v = t.rowValues(r);
    for (QString& s : v)
      if (s.isEmpty()) s = QStringLiteral("-");
    rows << v.join(QLatin1Char('/'));
  }
  return rows;
}

}  // namespace

class TestRowMatch : public QObject {
  Q_OBJECT
  QTemporaryDir tmp_;
  QString dir() const { return tmp_.path(); }

  // A table of the rows given as "NUMELE/VAL/NOTA" ("-": blank), saved anew.
  void make(const QString& name, const QStringList& rows) {
    QFile::remove(QDir(dir()).filePath(name));
    TableFile::create(dir(), name, kFields);
    rewrite(name, rows);
  }
  QStringList onDisk(const QString& name) const { return rowsOf(*TableFile::openUnshared(dir(), name)); }
  // Another program's save of the rows given.
  void rewrite(const QString& name, const QStringList& rows) {
    auto other = TableFile::openUnshared(dir(), name);
    other->deleteAll();
    for (const QString& r : rows) {
      QStringList v = r.split(QLatin1Char('/'));
      for (QString& s : v)
        if (s == QLatin1String("-")) s.clear();
      other->appendRow(v);
    }
    other->save();
  }

 private slots:
  // B/2, C/4, B/2: the designer types a note into one of the twins while
  // another program changes the first twin's value. A post of the boxes
  // (the table read again first, the typed box written into the row by its
  // identity), a cursor's post (the row typed whole) and a save: a note typed
  // on the third row lands on the third row; one typed on the first lands
  // there only where it can be told by its name and the field typed was not
  // the one changed, else it is refused. Never on the other twin.
  void equalRowsAreNeverSwapped_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("mine");  // the row the note is typed on
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("refused");
    const QStringList byOther{"B/1/-", "C/4/-", "B/2/-"};
    for (const char* way : {"boxes", "cursor", "save"})
      for (const bool named : {true, false}) {
        const char* naming = named ? "named" : "not named";
        QTest::addRow("%s, %s, third row", way, naming)
            << way << named << 2 << QStringList{"B/1/-", "C/4/-", "B/2/mine"} << false;
        const bool told = named && QByteArray(way) == "boxes";
        QTest::addRow("%s, %s, the row changed", way, naming)
            << way << named << 0 << (told ? QStringList{"B/1/mine", "C/4/-", "B/2/-"} : byOther) << !told;
      }
  }
  void equalRowsAreNeverSwapped() {
    QFETCH(QString, way);
    QFETCH(bool, named);
    QFETCH(int, mine);
    QFETCH(QStringList, stored);
    QFETCH(bool, refused);
    const QString name = QStringLiteral("twins.dbf");
    make(name, {"B/2/-", "C/4/-", "B/2/-"});
    const TablePtr t = way == QLatin1String("boxes") ? TableFile::open(dir(), name) : TableFile::openUnshared(dir(), name);
    t->setNamingFields(named ? QStringList{"NUMELE"} : QStringList());
    const quint64 id = t->rowId(mine);
    Cursor c(t);
    if (way == QLatin1String("cursor")) {
      c.moveTo(mine);
      c.edit();
      c.setValue(kNota, QStringLiteral("mine"));
    } else if (way == QLatin1String("save")) {
      t->setValue(mine, kNota, QStringLiteral("mine"));
    }
    {
      auto other = TableFile::openUnshared(dir(), name);
      other->setValue(0, 1, QStringLiteral("1"));
      other->save();
    }
    std::optional<ErrorReason> reason;
    if (way == QLatin1String("boxes")) {
      QCOMPARE(TableFile::open(dir(), name), t);  // read again, as the post does first
      const int row = t->rowOfId(id);
      if (row < 0) {
        reason = ErrorReason::Conflict;  // the post refuses a row gone
      } else {
        QCOMPARE(row, mine);
        QCOMPARE(t->value(row, kNota), QString());  // the box typed over what the row holds
        t->setValue(row, kNota, QStringLiteral("mine"));
        reason = reasonOf([&] { t->saveTyped(); });
      }
    } else if (way == QLatin1String("cursor")) {
      reason = reasonOf([&] { c.post(); });
    } else {
      reason = reasonOf([&] { t->save(); });
    }
    QCOMPARE(reason, refused ? std::optional<ErrorReason>(ErrorReason::Conflict) : std::nullopt);
    QCOMPARE(onDisk(name), stored);
    QCOMPARE(rowsOf(*t), stored);
    if (!refused) QCOMPARE(t->rowOfId(id), mine);
  }

  // Three rows X/v; another program sets the second to w; this program
  // deletes the third, or sets it to z, and saves: stored, with no refusal.
  // The third row is no row the other program touched.
  void changeOfAnUnchangedTwinIsStored_data() {
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("deletion");
    QTest::addColumn<QStringList>("stored");
    for (const bool named : {true, false}) {
      QTest::addRow("deletion%s", named ? ", named" : "") << named << true << QStringList{"X/v/-", "X/w/-"};
      QTest::addRow("edit%s", named ? ", named" : "") << named << false << QStringList{"X/v/-", "X/w/-", "X/z/-"};
    }
  }
  void changeOfAnUnchangedTwinIsStored() {
    QFETCH(bool, named);
    QFETCH(bool, deletion);
    QFETCH(QStringList, stored);
    const QString name = QStringLiteral("x.db");
    make(name, {"X/v/-", "X/v/-", "X/v/-"});
    const TablePtr t = TableFile::openUnshared(dir(), name);
    t->setNamingFields(named ? QStringList{"NUMELE"} : QStringList());
    {
      auto other = TableFile::openUnshared(dir(), name);
      other->setValue(1, 1, QStringLiteral("w"));
      other->save();
    }
    if (deletion)
      t->deleteRow(2);
    else
      t->setValue(2, 1, QStringLiteral("z"));
    const Refusal refusal = refusalOf([&] { t->save(); });
    QVERIFY2(!refusal.reason, qPrintable(refusal.message));
    QCOMPARE(onDisk(name), stored);
    QCOMPARE(rowsOf(*t), stored);
  }

  // A/1, B/2, C/3; the designer is on B; another program changes B and
  // perhaps puts another row beside it. Only a place where the missing row
  // and the file's new rows pair one to one by name tells B: a row renamed
  // ("B-vechi") beside a new B, two rows named B, or a new row of another
  // name that may be B renamed leave B gone, and a note typed on it is
  // refused by the post of the boxes and by a save, never written into
  // another row.
  void changedRowIsToldOnlyOneToOne_data() {
    QTest::addColumn<QStringList>("file");  // as the other program leaves it
    QTest::addColumn<bool>("told");
    QTest::newRow("value changed") << QStringList{"A/1/-", "B/7/-", "C/3/-"} << true;
    QTest::newRow("value changed, a row of another name after it")
        << QStringList{"A/1/-", "B/7/-", "D/9/-", "C/3/-"} << false;
    QTest::newRow("renamed, a row of its name after it")
        << QStringList{"A/1/-", "B-vechi/2/-", "B/9/-", "C/3/-"} << false;
    QTest::newRow("renamed, a row of its name before it")
        << QStringList{"A/1/-", "B/9/-", "B-vechi/2/-", "C/3/-"} << false;
    QTest::newRow("changed, a row of its name after it") << QStringList{"A/1/-", "B/7/-", "B/9/-", "C/3/-"} << false;
    QTest::newRow("renamed") << QStringList{"A/1/-", "B-vechi/2/-", "C/3/-"} << false;
  }
  void changedRowIsToldOnlyOneToOne() {
    QFETCH(QStringList, file);
    QFETCH(bool, told);
    for (const bool saveAlone : {false, true}) {
      const QString name = saveAlone ? QStringLiteral("abc2.dbf") : QStringLiteral("abc.dbf");
      make(name, {"A/1/-", "B/2/-", "C/3/-"});
      const TablePtr t = saveAlone ? TableFile::openUnshared(dir(), name) : TableFile::open(dir(), name);
      t->setNamingFields({"NUMELE"});
      const quint64 b = t->rowId(1);
      if (saveAlone) t->setValue(1, kNota, QStringLiteral("mine"));
      rewrite(name, file);
      std::optional<ErrorReason> reason;
      if (saveAlone) {
        reason = reasonOf([&] { t->save(); });
        QCOMPARE(reason, std::optional<ErrorReason>(ErrorReason::Conflict));  // B changed: the row typed whole
        QCOMPARE(onDisk(name), file);
      } else {
        QCOMPARE(TableFile::open(dir(), name), t);
        const int row = t->rowOfId(b);
        QCOMPARE(row, told ? 1 : -1);
        if (told) {
          t->setValue(row, kNota, QStringLiteral("mine"));
          t->saveTyped();
          QStringList expected = file;
          expected[1].replace(QStringLiteral("/-"), QStringLiteral("/mine"));
          QCOMPARE(onDisk(name), expected);
        }
      }
      QCOMPARE(rowsOf(*t), onDisk(name));
    }
  }

  // A model of the rows as the designer knows them: a table of many equal
  // rows, a few of them named alike; another program changes values,
  // renames, deletes, inserts, deletes a row and puts one of its name in its
  // place, moves a row; this program reads the table again (reload, reopen,
  // the post of the boxes) or saves an edit of its own. No identity ever goes
  // to a row the model knows as another, save a row of equal content where
  // the row was deleted (a file cannot tell which of equal rows went) and a
  // row of the same name put in the place of one deleted (counted apart); a
  // row whose content is unique in both lists and untouched keeps its
  // identity; the save stores every change of the other program, and its
  // edit lands on its own row or is refused.
  void identitiesFollowTheModel() {
    int faults = 0, apart = 0, twinsLost = 0, checked = 0;
    QStringList said;
    const QStringList ways{"reload", "reopen", "boxes", "save", "save of a deletion"};
    for (int seed = 1; seed <= 300; ++seed) {
      QRandomGenerator rng{quint32(seed)};
      const bool named = seed % 2 == 1;
      const QString way = ways[(seed / 2) % ways.size()];
      const QString name = QStringLiteral("m%1.dbf").arg(seed);
      struct Line {
        int label;
        QStringList values;
      };
      QList<Line> model;
      const int n = 3 + int(rng.bounded(6));
      for (int i = 0; i < n; ++i)
        model.append({i, {QString(QChar(u'A' + int(rng.bounded(3)))), QString::number(1 + rng.bounded(2)), QString()}});
      QHash<int, QStringList> original;
      for (const Line& l : std::as_const(model)) original.insert(l.label, l.values);
      make(name, {});
      {
        auto t0 = TableFile::openUnshared(dir(), name);
        for (const Line& l : std::as_const(model)) t0->appendRow(l.values);
        t0->save();
      }
      const TablePtr t = way == QLatin1String("boxes") ? TableFile::open(dir(), name) : TableFile::openUnshared(dir(), name);
      t->setNamingFields(named ? QStringList{"NUMELE"} : QStringList());
      QHash<int, quint64> ids;
      for (int i = 0; i < n; ++i) ids.insert(i, t->rowId(i));
      const int mine = int(rng.bounded(n));  // the row this program edits (save, boxes)
      const bool deleting = way == QLatin1String("save of a deletion");
      if (way == QLatin1String("save")) t->setValue(mine, kNota, QStringLiteral("A"));
      if (deleting) t->deleteRow(mine);

      // The other program's changes, as the model knows them.
      auto other = TableFile::openUnshared(dir(), name);
      QSet<int> gone, touched;
      int fresh = 0, nextLabel = n;
      auto count = [&](const QStringList& v) {
        return std::count_if(model.cbegin(), model.cend(), [&](const Line& l) { return l.values == v; });
      };
      const int changes = 1 + int(rng.bounded(3));
      for (int c = 0; c < changes && !model.isEmpty(); ++c) {
        const int r = int(rng.bounded(int(model.size())));
        switch (rng.bounded(6)) {
          case 0:  // a value changed
            model[r].values[1] = QStringLiteral("e%1").arg(++fresh);
            touched.insert(model[r].label);
            other->setValue(r, 1, model[r].values[1]);
            break;
          case 1:  // renamed
            model[r].values[0] = QStringLiteral("R%1").arg(++fresh);
            touched.insert(model[r].label);
            other->setValue(r, 0, model[r].values[0]);
            break;
          case 2:  // deleted
            gone.insert(model[r].label);
            model.removeAt(r);
            other->deleteRow(r);
            break;
          case 3: {  // a new row, perhaps of a name there is
            const Line l{nextLabel++, {QString(QChar(u'A' + int(rng.bounded(3)))), QStringLiteral("i%1").arg(++fresh), {}}};
            const int at = int(rng.bounded(int(model.size()) + 1));
            model.insert(at, l);
            other->insertRow(at, l.values);
            break;
          }
          case 4: {  // deleted, and a row of its name put in its place
            gone.insert(model[r].label);
            const Line l{nextLabel++, {model[r].values[0], QStringLiteral("n%1").arg(++fresh), {}}};
            model[r] = l;
            other->deleteRow(r);
            other->insertRow(r, l.values);
            break;
          }
          default: {  // a row whose content no other row holds, moved
            if (count(model[r].values) != 1 || touched.contains(model[r].label) ||
                std::count(original.cbegin(), original.cend(), model[r].values) != 1)
              break;
            const Line l = model.takeAt(r);
            other->deleteRow(r);
            const int at = int(rng.bounded(int(model.size()) + 1));
            model.insert(at, l);
            other->insertRow(at, l.values);
            break;
          }
        }
      }
      other->save();

      std::optional<ErrorReason> reason;
      if (way == QLatin1String("reload")) {
        t->reload();
      } else if (way == QLatin1String("reopen")) {
        t->reopen();
      } else if (way == QLatin1String("boxes")) {
        QCOMPARE(TableFile::open(dir(), name), t);
        if (const int row = t->rowOfId(ids[mine]); row >= 0) {
          t->setValue(row, kNota, QStringLiteral("A"));
          t->saveTyped();
        } else {
          reason = ErrorReason::Conflict;
        }
      } else {
        reason = reasonOf([&] { t->save(); });
      }
      const TablePtr file = TableFile::openUnshared(dir(), name);
      QCOMPARE(rowsOf(*t), rowsOf(*file));
      // Every change of the other program is in the file; this program's
      // edit, if stored, is the one note "A"; its deletion, if stored, the
      // one row of the model the file lacks.
      int deletedAt = -1;
      if (file->rowCount() == model.size() - 1) {
        deletedAt = 0;
        while (deletedAt < file->rowCount() && file->rowValues(deletedAt) == model[deletedAt].values) ++deletedAt;
        // Of a run of equal rows the file cannot tell which one went.
        for (int at = 0; at < model.size(); ++at)
          if (model[at].label == mine) {
            bool run = true;
            for (int r = std::min(at, deletedAt); r <= std::max(at, deletedAt); ++r)
              run = run && model[r].values == model[at].values;
            if (run) deletedAt = at;
          }
      } else {
        QCOMPARE(file->rowCount(), int(model.size()));
      }
      QVERIFY(deleting || deletedAt < 0);
      auto modelRow = [&](int row) { return deletedAt >= 0 && row >= deletedAt ? row + 1 : row; };
      int noted = -1;
      for (int r = 0; r < file->rowCount(); ++r) {
        QStringList v = file->rowValues(r);
        if (v[kNota] == QLatin1String("A")) {
          QCOMPARE(noted, -1);
          noted = r;
          v[kNota].clear();
        }
        QCOMPARE(v, model[modelRow(r)].values);
      }
      // The label of the row an identity is on must be its own, or be
      // explained by what a file cannot tell.
      auto fault = [&](const QString& what) {
        ++faults;
        if (qEnvironmentVariableIsSet("ZP_DEBUG_MODEL")) {
          QStringList o, m;
          for (int k = 0; k < n; ++k) o << original[k].join('/');
          for (const Line& l : model) m << QString::number(l.label) + ":" + l.values.join('/');
          qInfo() << seed << "orig" << o << "now" << m << "gone" << gone << "touched" << touched;
        }
        if (said.size() < 5)
          said << QStringLiteral("seed %1 (%2%3): ").arg(seed).arg(way, named ? QStringLiteral(", named") : QString()) + what;
      };
      // A row untouched whose content is unique in both lists.
      auto uniqueKept = [&](int label) {
        return !gone.contains(label) && !touched.contains(label) && count(original[label]) == 1 &&
               std::count(original.cbegin(), original.cend(), original[label]) == 1;
      };
      // Of equal rows, one deleted: which one went a file cannot tell.
      auto mayBeGone = [&](int label) {
        return gone.contains(label) ||
               (!touched.contains(label) &&
                std::any_of(gone.cbegin(), gone.cend(), [&](int g) { return original[g] == original[label]; }));
      };
      // `at` a row of the model.
      auto judge = [&](int label, int at, const char* what) {
        const int on = model[at].label;
        if (on == label) return;
        if (mayBeGone(label) && original.contains(on) && !touched.contains(on) && !gone.contains(on) &&
            original[on] == original[label])
          return;
        if (named && mayBeGone(label) && model[at].values[0] == original[label][0]) {
          ++apart;
          return;
        }
        fault(QStringLiteral("%1 of row %2 on row %3").arg(QLatin1String(what)).arg(label).arg(on));
      };
      for (int label = 0; label < n; ++label) {
        ++checked;
        const int row = t->rowOfId(ids[label]);
        if (row >= 0) {
          judge(label, modelRow(row), "identity");
          continue;
        }
        if (deleting && label == mine) continue;
        if (uniqueKept(label)) {
          fault(QStringLiteral("unique row %1 lost").arg(label));
        } else if (!gone.contains(label) && !touched.contains(label)) {
          ++twinsLost;
        }
      }
      if (way == QLatin1String("save") || way == QLatin1String("boxes")) {
        if (noted >= 0) {
          judge(mine, modelRow(noted), "edit");
          QVERIFY(!reason || *reason == ErrorReason::Conflict);
        } else {
          QCOMPARE(reason, std::optional<ErrorReason>(ErrorReason::Conflict));
        }
      }
      if (deleting) {
        if (deletedAt >= 0) {
          QVERIFY(!reason);
          judge(mine, deletedAt, "deletion");
        } else if (!reason && !mayBeGone(mine)) {
          fault(QStringLiteral("deletion of row %1 lost").arg(mine));
        }
      }
      if ((deleting || way == QLatin1String("save")) && reason && uniqueKept(mine))
        fault(QStringLiteral("change of the unique row %1 refused").arg(mine));
    }
    qInfo("%d identities checked; %d carried to a row of the deleted one's name in its place; %d unchanged twins "
          "lost",
          checked, apart, twinsLost);
    QVERIFY2(faults == 0, qPrintable(QStringLiteral("%1 faults: ").arg(faults) + said.join(QStringLiteral("; "))));
  }
};

QTEST_GUILESS_MAIN(TestRowMatch)
#include "test_rowmatch.moc"
