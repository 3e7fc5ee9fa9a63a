// The plan editor's plain helpers: status texts, grid steps, the zone panels' drag rules, the
// loop sketches' pitch and shapes, the segment listing and the printed drawing's pages.
#include "core/loopsketch.h"
#include "core/plangeometry.h"
#include "core/raporta4inalt.h"
#include "core/raporta4lat.h"
#include "core/segmentlisting.h"
#include "platform/report/report.h"
#include "platform/report/rowsource.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace zp::core;
using zp::table::TableFile;

// Registers LoopLayout with Qt's meta-type system so that values of it can be held in a QVariant,
// which is how QTest carries data-table columns.
Q_DECLARE_METATYPE(zp::core::LoopLayout)

namespace {
// Builds the expected Line shape for a comparison; QCOMPARE against loopSketch output then relies
// on SketchShape's equality covering kind, colour and both end points.
SketchShape line(QColor c, int x1, int y1, int x2, int y2) {
    SketchShape s;
    s.kind = SketchShape::Line;
    s.color = c;
    s.from = {x1, y1};
    s.to = {x2, y2};
    return s;
}
// Builds the expected Arc shape: the box is spanned corner to corner with QRect(QPoint, QPoint),
// so it includes both corners (x1=119, x2=126 gives right()-left() = 7), and from/to carry the
// arc's two end points.
SketchShape arc(QColor c, int x1, int y1, int x2, int y2, int px, int py, int qx, int qy) {
    SketchShape s;
    s.kind = SketchShape::Arc;
    s.color = c;
    s.box = QRect(QPoint(x1, y1), QPoint(x2, y2));
    s.from = {px, py};
    s.to = {qx, qy};
    return s;
}
// Keeps only the shapes of one pen colour, in their original order, so first(), last() and at() in
// the tests refer to drawing order within that pipe.
QList<SketchShape> ofColour(const QList<SketchShape> &all, const QColor &c) {
    QList<SketchShape> out;
    for (const SketchShape &s : all)
        if (s.color == c)
            out << s;
    return out;
}
} // namespace

class TestPlanGeometry : public QObject {
    Q_OBJECT
private slots:
    // A limit of 0 disables the check. A value equal to the limit still passes (2,0 against 2,0),
    // and exceeding it on either axis replaces the whole text. Numbers get three decimals with a
    // comma and are padded so short values gain a leading space, while 123.4567 fills the field as
    // 123,457.
    void statusTexts_data() {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<double>("limit");
        QTest::addColumn<QString>("text");
        QTest::newRow("no limit") << 0.4 << 0.0 << 0.0 << "Lungimea X:  0,400 Lungimea Y:  0,000";
        QTest::newRow("within limit") << 1.5 << 2.0 << 2.0 << "Lungimea X:  1,500 Lungimea Y:  2,000";
        QTest::newRow("too long in x") << 2.4 << 0.0 << 2.0 << "Prea mare";
        QTest::newRow("too long in y") << 0.0 << 2.4 << 2.0 << "Prea mare";
        QTest::newRow("wide number") << 123.4567 << 0.0 << 0.0 << "Lungimea X: 123,457 Lungimea Y:  0,000";
    }
    void statusTexts() {
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(double, limit);
        QFETCH(QString, text);
        QCOMPARE(measureText(dx, dy, limit), text);
    }

    // cursorText uses three comma decimals without padding. unitText ends in a space.
    // lengthUnitOfDrag takes only the horizontal distance: |-50 - 50| = 100 despite the 70 px
    // vertical move, and equal x values give 0.
    void cursorAndUnitTexts() {
        QCOMPARE(cursorText(QPointF(12.5, -3)), QStringLiteral("X: 12,500 Y: -3,000"));
        QCOMPARE(unitText(100), QStringLiteral("Unitatea de Masura : 100,000 "));
        QCOMPARE(lengthUnitOfDrag(QPointF(50, 10), QPointF(-50, 80)), 100.0);
        QCOMPARE(lengthUnitOfDrag(QPointF(5, 10), QPointF(5, 80)), 0.0);
    }

    // The step text uses a decimal comma and is rounded half to even, so 2,5 gives 2 while 3,5
    // gives 4.
    void gridSteps_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("step");
        QTest::newRow("2,5 to even") << "2,5" << 2;
        QTest::newRow("3,5 to even") << "3,5" << 4;
        QTest::newRow("whole") << "10" << 10;
    }
    void gridSteps() {
        QFETCH(QString, text);
        QFETCH(int, step);
        QCOMPARE(gridStep(text), step);
    }
    // Text that is not a number raises zp::ConvertError rather than yielding a default step.
    void gridStepNotANumber() { QVERIFY_THROWS_EXCEPTION(zp::ConvertError, gridStep(QStringLiteral("x"))); }

    void backgroundFirstPlacement() {
        // For a 789 by 640 area the first placement starts at (45, 45) and is 100 narrower and 90
        // shorter: 689 by 550.
        QCOMPARE(backgroundPlacement(QSize(789, 640)), QRect(45, 45, 689, 550));
    }

    // Modes: 1 left, 2 right, 3 top, 4 bottom, 5 top-left, 6 top-right, 7 bottom-left, 8
    // bottom-right. Depending on the edge, x and y act either as a shift or as a new size:
    // top-right sets the width to x=100 but moves the top by 5, shrinking the height from 145 to
    // 140.
    void panelDrag_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRect>("after");
        const QRect g(100, 200, 129, 145);
        QTest::newRow("bottom-right resizes") << 150 << 160 << 8 << QRect(100, 200, 150, 160);
        QTest::newRow("top-left moves") << 3 << 4 << 5 << QRect(103, 204, 129, 145);
        QTest::newRow("left edge moves sideways") << -6 << 70 << 1 << QRect(94, 200, 129, 145);
        QTest::newRow("right edge sets width") << 90 << 70 << 2 << QRect(100, 200, 90, 145);
        QTest::newRow("bottom edge sets height") << 60 << 100 << 4 << QRect(100, 200, 129, 100);
        QTest::newRow("top-right") << 100 << 5 << 6 << QRect(100, 205, 100, 140);
        QTest::newRow("bottom-left") << 4 << 120 << 7 << QRect(104, 200, 125, 120);
    }
    // Every row starts from the same 129 by 145 panel at (100, 200), so each expected rectangle
    // isolates one mode's rule.
    void panelDrag() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, mode);
        QFETCH(QRect, after);
        QCOMPARE(panelDragged(QRect(100, 200, 129, 145), mode, x, y), after);
    }
    // The numbering matches panelDragged. Points near two edges of a 129 by 145 panel select a
    // corner mode, points on a single edge (x = 0, x = w-1, y = 0, y = h-1) select that edge, and
    // an interior point gives no mode.
    void panelDragModes() {
        QCOMPARE(panelDragModeAt(2, 3, 129, 145), std::optional<int>(5));
        QCOMPARE(panelDragModeAt(125, 3, 129, 145), std::optional<int>(6));
        QCOMPARE(panelDragModeAt(2, 140, 129, 145), std::optional<int>(7));
        QCOMPARE(panelDragModeAt(125, 140, 129, 145), std::optional<int>(8));
        QCOMPARE(panelDragModeAt(0, 60, 129, 145), std::optional<int>(1));
        QCOMPARE(panelDragModeAt(128, 60, 129, 145), std::optional<int>(2));
        QCOMPARE(panelDragModeAt(60, 0, 129, 145), std::optional<int>(3));
        QCOMPARE(panelDragModeAt(60, 144, 129, 145), std::optional<int>(4));
        QCOMPARE(panelDragModeAt(60, 60, 129, 145), std::nullopt);
    }

    // ---- loop sketches

    void pitch_data() {
        // With unit 0 the result depends on the zone alone: Zona 1 gives 7, the other zones here
        // give 10, whatever the pitch. The unit-50 rows fit pitch / unit × 2.5 × ppu rounded half
        // to even: 75 gives 3,75 → 4, 100 at ppu 2 gives 10, and 50 gives 2,5 → 2.
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<double>("unit");
        QTest::addColumn<double>("ppu");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zone 1 without unit") << "Zona 1" << "75 " << 0.0 << 1.0 << 7;
        QTest::newRow("zone 2 without unit") << "Zona 2" << "75 " << 0.0 << 1.0 << 10;
        QTest::newRow("central without unit") << "Central" << "100 " << 0.0 << 1.0 << 10;
        QTest::newRow("zone 1, unit 50, 75 mm") << "Zona 1" << "75 " << 50.0 << 1.0 << 4;
        QTest::newRow("zone 2, unit 50, 75 mm") << "Zona 2" << "75 " << 50.0 << 1.0 << 4;
        QTest::newRow("zoomed view") << "Zona 3" << "100" << 50.0 << 2.0 << 10;
        QTest::newRow("halves to even") << "Zona 4" << "50" << 50.0 << 1.0 << 2; // 2,5
    }
    void pitch() {
        QFETCH(QString, zone);
        QFETCH(QString, pitch);
        QFETCH(double, unit);
        QFETCH(double, ppu);
        QFETCH(int, pixels);
        QCOMPARE(loopPitchPixels(zone, pitch, unit, ppu), std::optional<int>(pixels));
    }
    // Unit 1 and a negative pitch produce no value, whereas unparsable pitch text throws instead
    // of returning nullopt.
    void pitchOfNothingIsRefused() {
        QCOMPARE(loopPitchPixels(QStringLiteral("Zona 1"), QStringLiteral("75 "), 1.0, 1.0), std::nullopt);
        QCOMPARE(loopPitchPixels(QStringLiteral("Zona 2"), QStringLiteral("-75 "), 50.0, 1.0), std::nullopt);
        QVERIFY_THROWS_EXCEPTION(zp::ConvertError,
                                 loopPitchPixels(QStringLiteral("Zona 2"), QStringLiteral("x mm"), 50.0, 1.0));
    }
    // Central maps to index 4; a zone name outside the known set gives -1.
    void zonesWithPanels() {
        QCOMPARE(loopZoneIndex(QStringLiteral("Zona 1")), 0);
        QCOMPARE(loopZoneIndex(QStringLiteral("Central")), 4);
        QCOMPARE(loopZoneIndex(QStringLiteral("Zona 6")), -1);
    }

    // Pitch 7 in a 123 by 139 sketch. The Clear box reaches (123, 139), one pixel past the size on
    // each axis. The supply pipe starts at x = 7 and bends over the top every 28 px (four pitches)
    // with arcs 21 wide and 14 tall. The return pipe runs one pitch to the right and closes with
    // an arc from x = 126 back to 119.
    void verticalSerpentineOfZoneOne() {
        const QList<SketchShape> s = loopSketch(LoopLayout::VerticalSerpentine, true, 7, 123, 139);
        QCOMPARE(s.first().kind, SketchShape::Clear);
        QCOMPARE(s.first().box, QRect(QPoint(0, 0), QPoint(123, 139)));
        const QList<SketchShape> red = ofColour(s, kSupplyPen);
        QCOMPARE(red.first(), line(kSupplyPen, 7, 125, 7, 14));
        // Only the top bends are collected, by selecting arcs whose box starts at y = 7; bottom
        // bends are left out.
        QList<int> bendsAt;
        for (const SketchShape &a : red)
            if (a.kind == SketchShape::Arc && a.box.top() == 7) {
                bendsAt << a.box.left();
                QCOMPARE(a.box.right() - a.box.left(), 21);
                QCOMPARE(a.box.bottom() - a.box.top(), 14);
            }
        QCOMPARE(bendsAt, (QList<int>{7, 35, 63, 91}));
        QCOMPARE(red.last(), line(kSupplyPen, 119, 118, 119, 14));
        const QList<SketchShape> blue = ofColour(s, kReturnPen);
        QCOMPARE(blue.at(blue.size() - 2), line(kReturnPen, 126, 125, 126, 14));
        QCOMPARE(blue.last(), arc(kReturnPen, 119, 7, 126, 21, 126, 14, 119, 14));
    }

    // Pitch 10 in a 100 by 80 sketch. The supply is a single polyline starting half a pitch left
    // of centre at (45, 40). Its legs grow by one pitch each turn (10, 10, 20, 30, 40) and head up
    // first. The return starts with an arc from (45, 40) to (55, 40) joining the two pipes at the
    // centre, and its second shape is a polyline of the same length.
    void counterClockwiseSpiralOfZoneTwo() {
        const QList<SketchShape> s = loopSketch(LoopLayout::CounterClockwiseSpiral, false, 10, 100, 80);
        const QList<SketchShape> red = ofColour(s, kSupplyPen);
        QCOMPARE(red.size(), 1);
        const QList<QPoint> start = red.first().points.mid(0, 6);
        QCOMPARE(start, (QList<QPoint>{{45, 40}, {45, 30}, {35, 30}, {35, 50}, {65, 50}, {65, 10}}));
        // Rounds k = 1, 3, 5: four points then five per round.
        QCOMPARE(red.first().points.size(), 4 + 3 * 5);
        const QList<SketchShape> blue = ofColour(s, kReturnPen);
        QCOMPARE(blue.first(), arc(kReturnPen, 45, 35, 55, 45, 45, 40, 55, 40));
        QCOMPARE(blue.at(1).points.size(), 4 + 3 * 5);
    }

    // Same start as the counter-clockwise spiral, but the first leg goes down, so every vertical
    // leg is flipped. The arc runs the other way, from (55, 40) to (45, 40), and one round fewer
    // is drawn: 16 points instead of 19.
    void clockwiseSpiralIsMirroredAndShort() {
        const QList<SketchShape> s = loopSketch(LoopLayout::ClockwiseSpiral, false, 10, 100, 80);
        const QList<SketchShape> red = ofColour(s, kSupplyPen);
        QCOMPARE(red.first().points.mid(0, 6),
                 (QList<QPoint>{{45, 40}, {45, 50}, {35, 50}, {35, 30}, {65, 30}, {65, 70}}));
        QCOMPARE(red.first().points.size(), 4 + 3 * 4);
        const QList<SketchShape> blue = ofColour(s, kReturnPen);
        QCOMPARE(blue.first(), arc(kReturnPen, 45, 35, 55, 45, 55, 40, 45, 40));
    }

    // Runs are horizontal here, supply at y = 10 and return one pitch lower at y = 20. The loop
    // tolerates line starts up to 60 px below the sketch's height of 139.
    void horizontalSerpentineStaysInside() {
        const QList<SketchShape> s = loopSketch(LoopLayout::HorizontalSerpentine, false, 10, 123, 139);
        QCOMPARE(ofColour(s, kSupplyPen).first(), line(kSupplyPen, 93, 10, 30, 10));
        QCOMPARE(ofColour(s, kReturnPen).first(), line(kReturnPen, 93, 20, 30, 20));
        for (const SketchShape &sh : s)
            if (sh.kind == SketchShape::Line)
                QVERIFY(sh.from.y() <= 139 + 60);
    }

    // Neither a missing layout nor a zero pitch produces even the leading Clear shape.
    void noLayoutOrNoPitchDrawsNothing() {
        QVERIFY(loopSketch(LoopLayout::None, true, 7, 123, 139).isEmpty());
        QVERIFY(loopSketch(LoopLayout::VerticalSerpentine, true, 0, 123, 139).isEmpty());
    }

    // On a black image: x = 7 lies on the supply pipe and x = 14 on the return, one pitch over.
    // Point (60, 135) lies below the pipes, which end at y = 125, so its white can only come from
    // the Clear shape.
    void sketchPaintsBothPipes() {
        QImage image(123, 139, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        paintSketch(p, loopSketch(LoopLayout::VerticalSerpentine, true, 7, 123, 139));
        p.end();
        QCOMPARE(image.pixelColor(7, 60), kSupplyPen);
        QCOMPARE(image.pixelColor(14, 60), kReturnPen);
        QCOMPARE(image.pixelColor(60, 135), QColor(Qt::white));
    }

    // ---- segment listing

    // The networks' tables and the parts list of a project, each given as its rows (segment
    // rows: name, length, diameter, riser column); an absent table is not written.
    void segmentListing_data() {
        using Rows = QList<QStringList>;
        QTest::addColumn<Rows>("tree");
        QTest::addColumn<Rows>("ring");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<bool>("withParts");
        QTest::addColumn<Rows>("expected");
        // T2 comes first and T1 is repeated, yet the expected listing shows T1 before T2 and the
        // repeated record only once; the ring's I2 and I1 are likewise reordered.
        const Rows tree{{"T2", "3,5", "1/2", "C1"}, {"T1", "12", "1", ""}, {"T1", "12", "1", ""}};
        const Rows ring{{"I2", "2", "1/2", ""}, {"I1", "4", "3/4", ""}};
        const QStringList parts{"Calorifer", "Cazan"};
        // Two null strings form the empty separator rows that follow each block.
        const QStringList empty{QString(), QString()};
        // A riser column adds " coloana C1" and a space before the inch mark. Lengths keep the
        // text as stored, so 3,5 stays 3,5.
        const QString t1 = "T1 de 12m  si 1\"", t2 = "T2 de 3,5m  si 1/2 \" coloana C1";
        const QString i1 = "I1 de 4m  si 3/4\"", i2 = "I2 de 2m  si 1/2\"";
        // Tree: 3 records + 1 and 2 parts + 1; ring: 2 records + 1 and 2 parts + 1.
        QTest::newRow("both networks and parts")
            << tree << ring << parts << true
            << Rows{{t1, "12"}, {t2, "3,5"}, {"Calorifer", "1"}, {"Cazan", "1"}, empty, empty, empty,
                    {i1, "4"}, {i2, "2"}, {"Calorifer", ""}, {"Cazan", ""}, empty, empty};
        // Without a parts table no part lines appear at all. Under the ring, parts get an empty
        // quantity, while under the tree they get 1.
        QTest::newRow("no parts list") << tree << ring << QStringList() << false
                                       << Rows{{t1, "12"}, {t2, "3,5"}, empty, empty, {i1, "4"}, {i2, "2"}, empty};
        QTest::newRow("empty parts list") << Rows{{"-"}} << ring << QStringList() << true
                                          << Rows{{i1, "4"}, {i2, "2"}, empty, empty};
        // An existing but empty tree table still yields one separator row, and it is reported as
        // found.
        QTest::newRow("tree without records") << Rows() << Rows{{"-"}} << QStringList() << false << Rows{empty};
        QTest::newRow("tree without records, with parts")
            << Rows() << Rows{{"-"}} << parts << true << Rows{{"Calorifer", "1"}, {"Cazan", "1"}, empty, empty};
        QTest::newRow("ring only") << Rows{{"-"}} << ring << parts << true
                                   << Rows{{i1, "4"}, {i2, "2"}, {"Calorifer", ""}, {"Cazan", ""}, empty, empty};
        // When both network tables are absent, the parts list alone produces nothing.
        QTest::newRow("parts without networks") << Rows{{"-"}} << Rows{{"-"}} << parts << true << Rows();
    }
    void segmentListing() {
        using Rows = QList<QStringList>;
        QFETCH(Rows, tree);
        QFETCH(Rows, ring);
        QFETCH(QStringList, parts);
        QFETCH(bool, withParts);
        QFETCH(Rows, expected);
        QTemporaryDir dir;
        zp::table::Fields f;
        // Builds 18 fields of width 30 so that column 17 exists for the riser; the ring table uses
        // only the first 8 fields and so never receives that value.
        for (int i = 0; i < 18; ++i)
            f.append({QStringLiteral("F%1").arg(i), 30});
        f[0].name = QStringLiteral("Nume");
        // A table given as the single row "-" is absent.
        const auto write = [&](const char *name, const Rows &rows, int fields) {
            if (rows == Rows{{"-"}})
                return;
            // Each row fills column 0 with the name, 5 with the length and 6 with the diameter.
            auto t = TableFile::create(dir.path(), QString::fromLatin1(name), f.mid(0, fields));
            for (const QStringList &s : rows) {
                const int r = t->appendRow();
                t->setValue(r, 0, s[0]);
                t->setValue(r, 5, s[1]);
                t->setValue(r, 6, s[2]);
                if (fields > 17)
                    t->setValue(r, 17, s[3]);
            }
            t->save();
        };
        write("tbtronsoane.db", tree, 18);
        write("tbtronsoaneinel.db", ring, 8);
        // The parts table is created only when requested, so "no parts list" leaves the file
        // absent, unlike "empty parts list", where the file exists without rows.
        if (withParts) {
            auto t = TableFile::openOrCreate(dir.path(), QStringLiteral("tbpiese.db"));
            for (const QString &p : parts)
                t->appendRow({p});
            t->save();
        }
        const SegmentListing l = zp::core::segmentListing(dir.path());
        // treeFound depends on the tree table's file existing, not on it having records.
        QCOMPARE(l.treeFound, tree != Rows{{"-"}});
        QCOMPARE(l.rows, expected);
        // An empty directory path yields an empty listing rather than failing.
        QVERIFY(zp::core::segmentListing(QString()).rows.isEmpty());
    }

    // ---- printed drawing

    void drawingPages_data() {
        QTest::addColumn<bool>("portrait");
        QTest::newRow("portrait") << true;
        QTest::newRow("landscape") << false;
    }
    void drawingPages() {
        QFETCH(bool, portrait);
        // The legend text uses two spaces after each number and a newline between objects, as
        // legendLine builds them.
        DrawingPageTexts t{QStringLiteral("Zantrel Lumora - Plenora - Alfa Beta"), QStringLiteral("Dormitor"),
                           QStringLiteral("Trasee verificate"), QStringLiteral("0  Perete\n2  Usa")};
        // Both page builders get the same texts and an empty second argument, and both must choose
        // Letter paper.
        const auto desc = portrait ? raporta4inalt(t, QString()) : raporta4lat(t, QString());
        QCOMPARE(desc.paper, zp::report::Paper::Letter);
        // A solid red picture is encoded to PNG in memory so that the report must decode it from a
        // row's bytes; a single red pixel read back later proves the round trip.
        QImage plan(40, 30, QImage::Format_RGB32);
        plan.fill(Qt::red);
        zp::report::ReportData data;
        auto rows = std::make_shared<zp::report::ListRowSource>(QStringList{QStringLiteral("poza")},
                                                                std::vector<QStringList>{});
        data.rows = rows;
        QByteArray png;
        {
            QBuffer b(&png);
            b.open(QIODevice::WriteOnly);
            plan.save(&b, "PNG");
        }
        // The row has to exist before setBytes can store the PNG in row 0, column 0.
        rows->addRow({QString()});
        rows->setBytes(0, 0, png);
        const auto pages = zp::report::layoutReport(desc, data);
        QCOMPARE(pages.size(), size_t(1));
        const auto &page = pages.front();
        // Orientation is checked through the page size: portrait means narrower than tall.
        QCOMPARE(page.size_mm.width() < page.size_mm.height(), portrait);
        QVERIFY(page.findText(t.caption));
        QVERIFY(page.findText(QStringLiteral("Dormitor")));
        QVERIFY(page.findText(QStringLiteral("Trasee verificate")));
        // The legend wraps inside its box, one line per object.
        QVERIFY(page.findText(QStringLiteral("0 Perete")));
        QVERIFY(page.findText(QStringLiteral("2 Usa")));
        // The two box headings keep their surrounding padding spaces.
        QVERIFY(page.findText(QStringLiteral(" Observatii ")));
        QVERIFY(page.findText(QStringLiteral("  Legenda  ")));
        // The image item named QRDBImage1 must appear exactly once and carry the decoded picture.
        const auto pictures = page.itemsOf(QStringLiteral("QRDBImage1"));
        QCOMPARE(pictures.size(), size_t(1));
        QCOMPARE(pictures.front()->image.pixelColor(5, 5), QColor(Qt::red));
    }

    // A legend line is the object's number, two spaces, then its name.
    void legendLines() { QCOMPARE(legendLine({7, QStringLiteral("Perete exterior")}), QStringLiteral("7  Perete exterior")); }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include follows it
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPlanGeometry)
#include "tst_plangeometry.moc"
