// The isometric sketch (geometry, list, printout) and the membership list of the
// isometric scheme (pairs, segment rows, printout), driven headless.
#include "heatingtest.h"

#include "core/context.h"
#include "core/menumap.h"
#include "core/menuwiring.h"
#include "heating/isometric.h"
#include "heating/mfapartenente.h"
#include "heating/mfschitaizometrica.h"
#include "heating/openers.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/stringgrid.h"
#include "platform/report/render.h"
#include "platform/table/layouts.h"

#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include "tests/pdfpages.h"

#include <QTest>

using namespace zp::heating;
using zp::core::ctx;
using zp::table::TableFile;

namespace {

// A tree row carrying a radiator: column, segment name, kind, length, diameter, radiator.
struct TreeRow {
    // Each field is raw text written unchanged into one cell of the tree table, so lengths keep
    // their comma decimals such as "2,5". A row with an empty radiator, like T9 below, adds no box
    // to the sketch.
    const char *column, *name, *kind, *length, *diameter, *radiator;
};

// Decodes the literal as UTF-8, so any non-ASCII text in the rows reaches the table unchanged.
QString textOf(const char *s) { return QString::fromUtf8(s); }

void writeTree(const QString &folder, const QList<TreeRow> &rows)
{
    // Removing the table first means it holds exactly the given rows, even if a tree table already
    // exists in the folder.
    heatingtest::removeTable(folder, QString::fromLatin1(kTreeTable));
    const auto t = openOrCreateTable(folder, kTreeTable);
    for (const TreeRow &r : rows) {
        // The list starts as FieldCount empty strings, so every column not set below stays empty
        // in the saved row.
        QStringList v(seg::FieldCount);
        v[seg::Coloana] = textOf(r.column);
        v[seg::Nume] = textOf(r.name);
        v[seg::TipTronson] = textOf(r.kind);
        v[seg::Lungime] = textOf(r.length);
        v[seg::Diametrul] = textOf(r.diameter);
        v[seg::Calorifer] = textOf(r.radiator);
        t->appendRow(v);
    }
    // The rows are saved so that code which opens the table by folder, such as sketchOfProject,
    // reads them.
    t->save();
}

// Each pair is an equipment name and its type. In boilerKinds, the type alone decides whether the
// boiler counts as wall-hung.
void writeParts(const QString &folder, const QList<std::pair<QString, QString>> &rows)
{
    heatingtest::removeTable(folder, QString::fromLatin1(kPartsTable));
    const auto t = openOrCreateTable(folder, kPartsTable);
    for (const auto &[name, type] : rows) {
        QStringList v(part::FieldCount);
        v[part::Echipament] = name;
        v[part::Tip] = type;
        t->appendRow(v);
    }
    t->save();
}

// Three radiators in columns "2" and "10", plus an intermediate segment with no column or
// radiator. That gives three boxes, not four.
const QList<TreeRow> kTwoColumns = {{"2", "T1", "Final", "2,5", "1/2", "Panou 22 600x800"},
                                    {"10", "T3", "Final", "4", "3/4", "Panou 22 600x1000"},
                                    {"2", "T2", "Final", "3", "1/2", "Panou 11 600x600"},
                                    {"", "T9", "Intermediar", "6", "1", ""}};

} // namespace

// Registering the type lets QList<TreeRow> serve as a QTest data column in
// columnsInTextOrder_data.
Q_DECLARE_METATYPE(QList<TreeRow>)

class TestHeatingIsometric : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // All tests share one temporary directory. init prepares an empty project in it before each
    // test.
    QString folder() const { return dir_.path(); }

    // Both the text and its anchor point must match exactly, so a caption shifted by one pixel
    // fails the check.
    bool hasText(const Sketch &s, const QString &text, QPoint at)
    {
        for (const SketchText &t : s.texts)
            if (t.text == text && t.at == at)
                return true;
        return false;
    }

private slots:
    // Runs once before the first test, unlike init, which runs before every test.
    void initTestCase() { zp::heating::registerForms(); }
    void init()
    {
        heatingtest::startEmptyProject(folder());
    }

    // Traced on a 600 x 400 canvas with two columns. Column "10" has one radiator and column "2"
    // has two.
    void sketchOfTwoColumns()
    {
        writeTree(folder(), kTwoColumns);
        writeParts(folder(), {{QStringLiteral("Centrala murala 24 kW"), QStringLiteral("MURAL")}});
        const Sketch s = sketchOfProject(folder(), 600, 400);
        // Wall-hung because the part's type is "MURAL", one of the accepted spellings.
        QVERIFY(s.wallHung);
        QCOMPARE(s.boiler, QRect(QPoint(10, 200), QPoint(120, 380)));
        QVERIFY(hasText(s, QStringLiteral("Cazan mural"), {30, 360}));
        // Columns in text order, "10" before "2": risers at 600/3 and 2*600/3, from the
        // main at H - 60 up to H/(m+1).
        QVERIFY(s.lines.contains(QLine(120, 340, 200, 340)));
        // Column "10" has one radiator, so its riser rises from the main at 340 to 400/2 = 200.
        QVERIFY(s.lines.contains(QLine(200, 340, 200, 200)));
        // The main always starts at the boiler's right edge, 120. Column "2" has two radiators, so
        // its riser stops at 400/3, which is 133 in integer pixels.
        QVERIFY(s.lines.contains(QLine(120, 340, 400, 340)));
        QVERIFY(s.lines.contains(QLine(400, 340, 400, 133)));
        QCOMPARE(s.boxes.size(), 3);
        // Each box is 120 wide and 20 high. Its right edge, 190, sits 10 left of the riser at 200,
        // and it is centred on the riser top at y 200.
        QCOMPARE(s.boxes[0], QRect(QPoint(70, 190), QPoint(190, 210)));
        // Column "2" keeps table order, so T1 hangs lowest, centred near 2*400/3 = 267. T2 follows
        // above it.
        QCOMPARE(s.boxes[1], QRect(QPoint(270, 257), QPoint(390, 277)));
        QCOMPARE(s.boxes[2].center().y(), 134);
        QVERIFY(hasText(s, QStringLiteral("Radiator 1"), {100, 195}));
        QVERIFY(hasText(s, QStringLiteral("Radiator 2"), {300, 262}));
        // T1's caption starts 10 right of its box's left edge (270 + 10 = 280) and sits on the
        // box's bottom edge, 277.
        QVERIFY(hasText(s, QStringLiteral("T1 Final 2,5 m  diametrul de 1/2"), {280, 277}));
        const QStringList want = {QStringLiteral("Centrala murala 24 kW"),
                                  QStringLiteral("Radiator 1 = Panou 22 600x1000 T3 Final"),
                                  QStringLiteral("Radiator 2 = Panou 22 600x800 T1 Final"),
                                  QStringLiteral("Radiator 3 = Panou 11 600x600 T2 Final")};
        // Row 0 holds the wall-hung boiler's name. Then come radiators numbered in drawing order,
        // each written as "Radiator k = radiator segment kind". T9 has no radiator and is left
        // out.
        QCOMPARE(s.list, want);
    }

    // Only the exact spellings "Mural", "mural" and "MURAL" count as wall-hung. "MuRaL" does not,
    // so the match is not a case-insensitive comparison.
    void boilerKinds_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("wallHung");
        QTest::newRow("Mural") << "Mural" << true;
        QTest::newRow("mural") << "mural" << true;
        QTest::newRow("MURAL") << "MURAL" << true;
        QTest::newRow("floor") << "Static" << false;
        QTest::newRow("mixed case") << "MuRaL" << false;
    }
    void boilerKinds()
    {
        QFETCH(QString, type);
        QFETCH(bool, wallHung);
        writeParts(folder(), {{QStringLiteral("Cazan 24 kW"), type}});
        const Sketch s = sketchOfProject(folder(), 600, 400);
        QCOMPARE(s.wallHung, wallHung);
        // List row 0 carries the boiler's name only for a wall-hung boiler; otherwise it stays an
        // empty string.
        QCOMPARE(s.list.value(0), wallHung ? QStringLiteral("Cazan 24 kW") : QString());
        // The boiler label sits at the same spot whichever kind is drawn; only its wording
        // changes.
        QVERIFY(hasText(s, wallHung ? QStringLiteral("Cazan mural") : QStringLiteral("Cazan static"), {30, 360}));
        // No tree table: the boiler alone.
        QVERIFY(s.lines.isEmpty());
        QVERIFY(s.boxes.isEmpty());
    }

    // The risers land at 200 and 400. Column "1" spaces its three boxes at 400*3/4 = 300, 200 and
    // 100, going up in table order. The single box of column "2" sits at 400/2.
    void columnsTextOrderAndSpacing()
    {
        // Columns "1" with three radiators and "2" with one, on 600 x 400.
        writeTree(folder(), {{"1", "A", "Final", "1", "1/2", "R1"},
                             {"2", "D", "Final", "1", "1/2", "R4"},
                             {"1", "B", "Final", "1", "1/2", "R2"},
                             {"1", "C", "Final", "1", "1/2", "R3"}});
        const Sketch s = sketchOfProject(folder(), 600, 400);
        QCOMPARE(s.boxes.size(), 4);
        QCOMPARE(s.boxes[0].center().y(), 300);
        QCOMPARE(s.boxes[1].center().y(), 200);
        QCOMPARE(s.boxes[2].center().y(), 100);
        QCOMPARE(s.boxes[3].center().y(), 200);
        // The box of column "2" ends at 390, 10 left of that column's riser at 400.
        QCOMPARE(s.boxes[3].right(), 390);
        // Index 4 is the fourth radiator, because list row 0 is kept for the boiler.
        QCOMPARE(s.list.value(4), QStringLiteral("Radiator 4 = R4 D Final"));
    }

    // Columns are ordered by their name as text: "10" before "9", "1" before "10" before "2";
    // rows of one column keep their table order.
    void columnsInTextOrder_data()
    {
        QTest::addColumn<QList<TreeRow>>("rows");
        QTest::addColumn<QStringList>("list"); // rows 1.. of the list
        QTest::addColumn<QList<int>>("risers"); // x of each riser, in drawing order
        // Two columns divide the width into thirds, so the risers stand at 200 and 400. Column
        // "10" comes first because it sorts before "9" as text.
        QTest::newRow("10 and 9") << QList<TreeRow>{{"9", "A", "Final", "1", "1/2", "R9"},
                                                    {"10", "B", "Final", "1", "1/2", "R10"}}
                                  << QStringList{"Radiator 1 = R10 B Final", "Radiator 2 = R9 A Final"}
                                  << QList<int>{200, 400};
        // Three columns divide the width into quarters: 150, 300 and 450. They take the order "1",
        // "10", "2". The two rows of column "1" keep their table order.
        QTest::newRow("2, 10, 1") << QList<TreeRow>{{"2", "A", "Final", "1", "1/2", "R2"},
                                                    {"10", "B", "Final", "1", "1/2", "R10"},
                                                    {"1", "C", "Final", "1", "1/2", "R1a"},
                                                    {"1", "D", "Final", "1", "1/2", "R1b"}}
                                  << QStringList{"Radiator 1 = R1a C Final", "Radiator 2 = R1b D Final",
                                                 "Radiator 3 = R10 B Final", "Radiator 4 = R2 A Final"}
                                  << QList<int>{150, 300, 450};
    }
    void columnsInTextOrder()
    {
        QFETCH(QList<TreeRow>, rows);
        QFETCH(QStringList, list);
        QFETCH(QList<int>, risers);
        writeTree(folder(), rows);
        // Without a parts table there is no boiler name. The check below skips row 0 anyway.
        heatingtest::removeTable(folder(), QString::fromLatin1(kPartsTable));
        const Sketch s = sketchOfProject(folder(), 600, 400);
        QCOMPARE(s.list.mid(1), list);
        // The k-th riser leaves the main at the k-th place; each box hangs left of its riser.
        QList<int> boxRisers;
        // Each box's riser is its right edge plus 10. Repeats that follow each other are
        // collapsed, so a column with several boxes contributes one x. This relies on the boxes of
        // one column being consecutive.
        for (const QRect &b : s.boxes)
            if (boxRisers.isEmpty() || boxRisers.last() != b.right() + 10)
                boxRisers << b.right() + 10;
        QCOMPARE(boxRisers, risers);
    }

    void treeWithoutRadiatorsDrawsTheBoilerAlone()
    {
        // An intermediate segment with no radiator produces no riser and no main.
        writeTree(folder(), {{"1", "T1", "Intermediar", "3", "1", ""}});
        const Sketch s = sketchOfProject(folder(), 600, 400);
        QVERIFY(s.lines.isEmpty());
        // The list keeps only the empty boiler row.
        QCOMPARE(s.list, QStringList{QString()});
    }

    void ringRowsFollowTheRadiators()
    {
        // The part has an empty type, so it is not a wall-hung boiler, and list row 0 stays empty.
        writeTree(folder(), {{"1", "T1", "Final", "2", "1/2", "R1"}});
        writeParts(folder(), {{QStringLiteral("Panou 22"), QString()}});
        const auto ring = openOrCreateTable(folder(), kRingTable);
        // The names I2, I1, I2 come out as I1 then I2: ordered by name, with the repeat dropped.
        for (const char *n : {"I2", "I1", "I2"}) {
            // Ring rows have their own field count but are addressed with the same seg column
            // constants as tree rows.
            QStringList v(seg::RingFieldCount);
            v[seg::Nume] = QString::fromLatin1(n);
            v[seg::Lungime] = QStringLiteral("4");
            v[seg::Diametrul] = QStringLiteral("3/4");
            ring->appendRow(v);
        }
        ring->save();
        const Sketch s = sketchOfProject(folder(), 600, 400);
        // Ring rows follow the radiators, formatted as "name de length m  si diameter\"". The
        // non-boiler part comes last.
        const QStringList want = {QString(), QStringLiteral("Radiator 1 = R1 T1 Final"),
                                  QStringLiteral("I1 de 4m  si 3/4\""), QStringLiteral("I2 de 4m  si 3/4\""),
                                  QStringLiteral("Panou 22")};
        QCOMPARE(s.list, want);
    }

    // Trailing empty rows are dropped, but row 0 is always kept, even when empty. Empty rows
    // between filled ones stay in place.
    void printRows_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("empty row 0 alone") << QStringList{QString(), QString()} << QStringList{QString()};
        QTest::newRow("empty boiler kept") << QStringList{QString(), "a", "b", QString()}
                                           << QStringList{QString(), "a", "b"};
        QTest::newRow("gap kept") << QStringList{"c", QString(), "a"} << QStringList{"c", QString(), "a"};
    }
    void printRows()
    {
        QFETCH(QStringList, list);
        QFETCH(QStringList, printed);
        QCOMPARE(sketchPrintRows(list), printed);
    }

    void sketchFormPrintsListAndPicture()
    {
        writeTree(folder(), kTwoColumns);
        writeParts(folder(), {{QStringLiteral("Centrala murala 24 kW"), QStringLiteral("MURAL")}});
        // An older printout is replaced, not added to.
        const auto old = TableFile::openOrCreate(folder(), QString::fromLatin1(kSketchPrintTable));
        old->appendRow({QStringLiteral("vechi")});
        old->save();
        Tmfschitaizometrica *f = mfschitaizometrica();
        heatingtest::activate(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Schema izometrica schitata"));
        // listTexts follows the sketch list, so index 3 is the third radiator.
        QCOMPARE(f->listTexts().value(3), QStringLiteral("Radiator 3 = Panou 11 600x600 T2 Final"));
        // Selecting cell (0, 1) shows list row 1, the first radiator, as the grid's tooltip.
        f->StringGrid4SelectCell(0, 1);
        QCOMPARE(f->StringGrid4->toolTip(), QStringLiteral("Radiator 1 = Panou 22 600x1000 T3 Final"));
        std::vector<zp::report::Page> pages;
        {
            // While this block runs, the handler captures the rendered pages instead of showing a
            // preview. It is removed when the block ends.
            zp::report::ScopedPreviewHandler h(
                [&](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &p) { pages = p; });
            zp::guard(f, [f] { f->BitBtn2Click(); });
        }
        const auto t = TableFile::openUnshared(folder(), QString::fromLatin1(kSketchPrintTable));
        // Four rows: the boiler plus the three radiators, with nothing left of the stale row.
        QCOMPARE(t->rowCount(), 4);
        QCOMPARE(t->value(0, 0), QStringLiteral("Centrala murala 24 kW"));
        QCOMPARE(t->value(3, 0), QStringLiteral("Radiator 3 = Panou 11 600x600 T2 Final"));
        QCOMPARE(t->fieldWidth(0), 250);
        QCOMPARE(pages.size(), size_t(1));
        QVERIFY(pages[0].findText(QStringLiteral("Schita Izometrica")));
        QVERIFY(pages[0].findText(QStringLiteral("Radiator 1 = Panou 22 600x1000 T3 Final")));
        QVERIFY(pages[0].findText(QStringLiteral("Pagina 1")));
        bool picture = false;
        // The page must hold at least one picture item with a non-null image, the drawn sketch.
        for (const auto &item : pages[0].items)
            picture |= item.kind == zp::report::ItemKind::Picture && !item.image.isNull();
        QVERIFY(picture);
        // Shown the way the designer sees it.
        if (qEnvironmentVariableIsSet("ZP_SHOTS")) {
            f->show();
            heatingtest::activate(f);
            f->grab().save(QStringLiteral("/tmp/shots/28-mfschitaizometrica.png"));
        }
    }

    void membershipPrintout()
    {
        // Pairs of segment and radiator. T1/R1 is entered twice, and the grid below shows just two
        // pairs with T1 first.
        const auto m = openOrCreateTable(folder(), kMembershipTable);
        m->appendRow({QStringLiteral("T2"), QStringLiteral("R2")});
        m->appendRow({QStringLiteral("T1"), QStringLiteral("R1")});
        m->appendRow({QStringLiteral("T1"), QStringLiteral("R1")});
        m->save();
        const auto t = openOrCreateTable(folder(), kTreeTable);
        // The lambda fills only the named fields; the column field and the rest stay empty.
        auto row = [&](const char *name, const char *kind, const char *fit, const char *n, const char *len,
                       const char *dia, const char *mat) {
            QStringList v(seg::FieldCount);
            v[seg::Nume] = textOf(name);
            v[seg::TipTronson] = textOf(kind);
            v[seg::TipFitting] = textOf(fit);
            v[seg::Numarul] = textOf(n);
            v[seg::Lungime] = textOf(len);
            v[seg::Diametrul] = textOf(dia);
            v[seg::Material] = textOf(mat);
            t->appendRow(v);
        };
        // Two rows belong to T1. T3 has no membership pair, so its row never reaches the printout.
        row("T1", "Final", "Cot", "2", "3,5", "1/2", "Cupru");
        row("T3", "Final", "Cot", "1", "1", "1/2", "Cupru");
        row("T1", "Final", "Robinet", "1", "", "", "");
        t->save();
        Tmfapartenente *f = mfapartenente();
        heatingtest::activate(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Zantrel - Schema izometrica - lista de apartenente "));
        QCOMPARE(f->DBGrid1->rowCount(), 2);
        QCOMPARE(f->DBGrid1->item(0, 0)->text(), QStringLiteral("T1"));
        // The second grid lists every tree row, including T3.
        QCOMPARE(f->DBGrid2->rowCount(), 3);
        std::vector<zp::report::Page> pages;
        zp::report::ReportDescription desc;
        {
            zp::report::ScopedPreviewHandler h(
                [&](const zp::report::ReportDescription &d, const std::vector<zp::report::Page> &p) {
                    desc = d;
                    pages = p;
                });
            zp::guard(f, [f] { f->BitBtn1Click(); });
        }
        const auto out = TableFile::openUnshared(folder(), QString::fromLatin1(kMembershipPrintTable));
        // Each pair is followed by its segment's tree rows in table order, with an empty first
        // cell. T2 has no tree rows, so nothing follows it.
        QCOMPARE(out->rowCount(), 4);
        QCOMPARE(out->rowValues(0), (QStringList{"T1", "R1"}));
        QCOMPARE(out->rowValues(1),
                 (QStringList{QString(), QStringLiteral("Tip Final; Fitting Cot; Numar 2; Lungimea 3,5m ; "
                                                        "Diametrul 1/2\" ; Material Cupru")}));
        // Empty values still get their fixed surrounding text, giving "Lungimea m" and "Diametrul
        // \"".
        QCOMPARE(out->rowValues(2),
                 (QStringList{QString(), QStringLiteral("Tip Final; Fitting Robinet; Numar 1; Lungimea m ; "
                                                        "Diametrul \" ; Material")}));
        QCOMPARE(out->rowValues(3), (QStringList{"T2", "R2"}));
        QCOMPARE(out->fieldWidth(1), 250);
        QCOMPARE(pages.size(), size_t(1));
        QVERIFY(pages[0].findText(QStringLiteral("Numele tronsonului")));
        QVERIFY(pages[0].findText(QStringLiteral("Zantrel Plenora   -  Proiectare Zavorer")));
        const QString pdf = QDir(folder()).filePath(QStringLiteral("apartenente.pdf"));
        // The captured description and pages are exported to PDF to check the text that actually
        // reaches the file.
        QVERIFY(zp::report::exportPdf(pdf, desc, pages));
        const QStringList text = zptest::pdfPages(pdf);
        // The text checks run only when pdfPages returns page text.
        if (!text.isEmpty()) {
            QVERIFY(text[0].contains(QStringLiteral("Schema Izometrica in format lista cu apartenente")));
            QVERIFY(text[0].contains(QStringLiteral("Material Cupru")));
        }
        if (qEnvironmentVariableIsSet("ZP_SHOTS")) {
            f->show();
            // The short wait lets the shown window paint before it is grabbed.
            QTest::qWait(50);
            f->grab().save(QStringLiteral("/tmp/shots/28-mfapartenente.png"));
        }
    }

    void ringTableIsListedBeforeTheTree()
    {
        // The tree table exists but is empty. A ring table with a row switches the form to the
        // ring network, as the title shows.
        openOrCreateTable(folder(), kTreeTable);
        const auto ring = openOrCreateTable(folder(), kRingTable);
        ring->appendRow({QStringLiteral("I1")});
        ring->save();
        Tmfapartenente *f = mfapartenente();
        heatingtest::activate(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Zantrel - Schema izometrica - Retea inelara"));
        // The second grid lists the single ring row instead of the empty tree.
        QCOMPARE(f->DBGrid2->rowCount(), 1);
    }

    void printWithoutMembershipTableWritesNothing()
    {
        Tmfapartenente *f = mfapartenente();
        heatingtest::activate(f);
        // The script answers Ok to the message box and records every message shown.
        zp::DialogScript script;
        script.answer(zp::Answer::Ok);
        bool previewed = false;
        {
            zp::report::ScopedPreviewHandler h(
                [&](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &) { previewed = true; });
            zp::guard(f, [f] { f->BitBtn1Click(); });
        }
        // Exactly one message appears, then printing stops before any preview.
        QCOMPARE(script.texts(), QStringList{QStringLiteral("Nu exista lista de apartenenta a caloriferelor la tronsoane")});
        QVERIFY(!previewed);
        // No printout table is created when there is no membership table.
        QVERIFY(!TableFile::exists(folder(), QString::fromLatin1(kMembershipPrintTable)));
    }

    void entriesAreWiredWithTheClientCheck_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("sketch") << "mfschitaizometrica";
        QTest::newRow("membership") << "mfapartenente";
    }
    void entriesAreWiredWithTheClientCheck()
    {
        QFETCH(QString, target);
        // The target must have an opener registered.
        QVERIFY(zp::core::hasOpener(target));
        bool found = false;
        // Every menu item that opens the target must require a client. Finding at least one such
        // item is checked after the loop.
        for (const zp::core::MenuItem &m : zp::core::menuMap())
            if (m.target == target) {
                found = true;
                QVERIFY(zp::core::needsClient(m));
            }
        QVERIFY(found);
    }
};

// The generated moc file is included because this Q_OBJECT class is declared inside the .cpp file.
QTEST_MAIN(TestHeatingIsometric)
#include "tst_heating_isometric.moc"
