// DXF import and export: round trip, independent audit of exported files,
// the entities read from a file of another program, corrupt files.

#include "cadfixture.h"
#include "realisticdrawing.h"
#include "platform/cad/dxf.h"

#include <QMap>
#include <QProcess>
#include <QTest>

using namespace zp::cad;
using namespace cadtest;

namespace {

// Runs the independent DXF auditor on a file; its output, and whether it
// found nothing to repair: no error, and no fix made while recovering the
// file. The listing gives the version, the model space's entities by type,
// the hatches by pattern, the block names and the layer names.
std::pair<QString, bool> audit(const QString& path)
{
    // The auditor is a Python script run by /usr/bin/python3 using the ezdxf library; the file
    // path follows the script and is read as sys.argv[1].
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import sys, collections, ezdxf\n"
                             "from ezdxf import recover\n"
                             "doc, auditor = recover.readfile(sys.argv[1])\n"
                             "second = doc.audit()\n"
                             "for e in auditor.errors + second.errors: print('ERROR', e.code, e.message)\n"
                             "for e in auditor.fixes + second.fixes: print('FIX', e.code, e.message)\n"
                             "print('entities', len(doc.modelspace()))\n"
                             "print('version', doc.dxfversion)\n"
                             "kinds = collections.Counter(e.dxftype() for e in doc.modelspace())\n"
                             "for k in sorted(kinds): print('kind', k, kinds[k])\n"
                             "hatches = collections.Counter(h.dxf.pattern_name for h in doc.modelspace().query('HATCH'))\n"
                             "for k in sorted(hatches): print('hatch', k, hatches[k])\n"
                             "for b in doc.blocks:\n"
                             "    if not b.name.startswith('*'): print('block', b.name)\n"
                             "for l in doc.layers: print('layer', l.dxf.name)\n"
                             "bad = auditor.has_errors or second.has_errors or auditor.has_fixes or second.has_fixes\n"
                             "sys.exit(1 if bad else 0)\n"),
              path});
    // waitForFinished gives false after 120000 ms, two minutes, or if the process never started;
    // either way the result counts as not clean.
    const bool finished = py.waitForFinished(120000);
    // Standard error is appended to standard output, so a Python traceback shows in the failure
    // message next to the listing.
    const QString out = QString::fromUtf8(py.readAllStandardOutput() + py.readAllStandardError());
    // The script exits with 1 whenever the recovery or the second audit reports any error or
    // repair, so clean needs a normal exit with code 0.
    return {out, finished && py.exitStatus() == QProcess::NormalExit && py.exitCode() == 0};
}

// Objects by kind.
QMap<Kind, int> kindCounts(const Drawing& d)
{
    // Deleted objects are skipped, and a kind becomes a key only once an object of it is seen, so
    // counts.size() is the number of kinds present.
    QMap<Kind, int> counts;
    for (const ObjectPtr& o : d.objects())
        if (!Drawing::isDeleted(*o))
            ++counts[o->kind()];
    return counts;
}

const Object* firstOfKind(const Drawing& d, Kind k, int skip = 0)
{
    // skip is decremented only on objects of kind k, so skip = 1 returns the second object of that
    // kind; nullptr comes back when there are fewer.
    for (const ObjectPtr& o : d.objects())
        if (o->kind() == k && skip-- == 0)
            return o.get();
    return nullptr;
}
} // namespace

// Each private slot is a test that QTest runs in declaration order; a slot ending in _data
// supplies the rows for the test of the same name.
class TestCadDxf : public QObject {
    Q_OBJECT
private slots:
    // Text boxes are measured with font 0, so it is registered once, before any test builds or
    // imports a drawing.
    void initTestCase() { registerInstalledFont(); }

    void exportedFilePassesTheIndependentAudit()
    {
        Drawing d;
        fillSampleDrawing(d);
        // Object 9 is the sample drawing's only text; the non-ASCII letters force the exporter's
        // escapes into the audited file.
        static_cast<Text*>(d.object(9))->setText(QStringLiteral("Încăpere ştearsă"));
        Layer odd = d.layer(7);
        // A layer name with a colon, angle brackets, a slash and quotes must still pass the audit.
        odd.name = QStringLiteral("Strat: <7>/\"x\"");
        d.setLayer(7, odd);
        const QString path = tempPath(QStringLiteral("audit.dxf"));
        exportDxf(d, path);
        // Group codes are written right-aligned in three columns, each code and each value on its
        // own line; the header section must be present.
        QVERIFY(readBytes(path).contains("  0\nSECTION\n  2\nHEADER"));
        QVERIFY(readBytes(path).contains("AC1015"));

        const auto [out, clean] = audit(path);
        QVERIFY2(clean, qPrintable(out));
        // The version the auditor reads back must be the same AC1015 found in the bytes above.
        QVERIFY2(out.contains(QLatin1String("version AC1015")), qPrintable(out));
    }

    // A plan's mix: the file is clean for the auditor (nothing to repair),
    // which finds every entity, hatch, block and layer, and reading it back
    // gives the same objects.
    void realisticDrawingPassesTheAuditAndRoundTrips()
    {
        Drawing d;
        // With the default seed 7 and 6000 objects, every kind and all four patterns occur, which
        // the checks below assert.
        testing::fillRealisticPlan(d, 6000);
        const QString path = tempPath(QStringLiteral("plan.dxf"));
        exportDxf(d, path);
        const auto [out, clean] = audit(path);
        QVERIFY2(clean, qPrintable(out));
        const QStringList lines = out.split(QLatin1Char('\n'));
        const QMap<Kind, int> counts = kindCounts(d);
        // Texts that hold a line break are exported as MTEXT and the rest as TEXT, so they are
        // counted apart.
        int multiLine = 0;
        QMap<QString, int> patterns;
        for (const ObjectPtr& o : d.objects()) {
            if (o->kind() == Kind::Text && static_cast<const Text&>(*o).text().contains(QLatin1Char('\n')))
                ++multiLine;
            if (o->kind() == Kind::Hatch)
                ++patterns[static_cast<const Hatch&>(*o).pattern()];
        }
        QVERIFY(multiLine > 0);
        QCOMPARE(patterns.size(), 4);
        // Polygons are written as hatches with the SOLID pattern, so they join the pattern tally
        // under that name; for example, 150 polygons must give the line "hatch SOLID 150".
        patterns[QStringLiteral("SOLID")] = counts[Kind::Polygon];
        // These are the expected auditor counts per DXF type: a Polygon and a Hatch both become
        // HATCH, and an Ellipse of this mix, always made by circle(), becomes CIRCLE.
        const QMap<QString, int> byType{{QStringLiteral("LINE"), counts[Kind::Line]},
                                        {QStringLiteral("LWPOLYLINE"), counts[Kind::Polyline]},
                                        {QStringLiteral("ARC"), counts[Kind::Arc]},
                                        {QStringLiteral("CIRCLE"), counts[Kind::Ellipse]},
                                        {QStringLiteral("TEXT"), counts[Kind::Text] - multiLine},
                                        {QStringLiteral("MTEXT"), multiLine},
                                        {QStringLiteral("INSERT"), counts[Kind::BlockRef]},
                                        {QStringLiteral("HATCH"), counts[Kind::Polygon] + counts[Kind::Hatch]}};
        // Eight kinds must be present: Line, Polyline, Arc, Ellipse, Text, BlockRef, Polygon and
        // Hatch, so a kind the mix failed to produce is caught here.
        QCOMPARE(counts.size(), 8);
        for (auto it = byType.begin(); it != byType.end(); ++it)
            QVERIFY2(lines.contains(QStringLiteral("kind %1 %2").arg(it.key()).arg(it.value())), qPrintable(out));
        for (auto it = patterns.begin(); it != patterns.end(); ++it)
            QVERIFY2(lines.contains(QStringLiteral("hatch %1 %2").arg(it.key()).arg(it.value())), qPrintable(out));
        // The model space must hold exactly one entity per object; entities inside block
        // definitions are not counted there.
        QVERIFY2(lines.contains(QStringLiteral("entities %1").arg(d.objectCount())), qPrintable(out));
        for (const auto& b : d.blocks())
            QVERIFY2(lines.contains(QStringLiteral("block ") + b->name()), qPrintable(b->name()));
        // Layer 0 is always "0" in a DXF file.
        for (int i = 1; i < testing::RealisticLayers; ++i)
            QVERIFY2(lines.contains(QStringLiteral("layer ") + d.layer(i).name), qPrintable(d.layer(i).name));

        Drawing e;
        // Reading the file back into a fresh drawing must raise no warning at all.
        const LoadReport r = importDxf(e, path);
        QVERIFY2(r.warnings.isEmpty(), qPrintable(r.warnings.join(QLatin1Char('\n'))));
        // QMap equality compares keys as well as counts, so an extra or missing kind fails just as
        // a wrong count does.
        QCOMPARE(kindCounts(e), counts);
        QCOMPARE(e.blocks().size(), d.blocks().size());
        for (const auto& b : d.blocks())
            QVERIFY2(e.findBlock(b->name()), qPrintable(b->name()));
        for (int i = 1; i < testing::RealisticLayers; ++i)
            QCOMPARE(e.layer(i).name, d.layer(i).name);
        // Objects come back in their order: texts with their lines, hatches
        // with their loops and pattern.
        for (size_t i = 0; i < d.objects().size(); ++i) {
            // Objects are paired by index, which relies on the export writing them in drawing
            // order and the import appending them in file order.
            const Object& a = *d.objects()[i];
            const Object& b = *e.objects()[i];
            QCOMPARE(b.kind(), a.kind());
            QVERIFY2(nearBox(a.box(), b.box(), 1e-6), qPrintable(QStringLiteral("object %1").arg(i)));
            if (a.kind() == Kind::Text)
                QCOMPARE(static_cast<const Text&>(b).text(), static_cast<const Text&>(a).text());
            if (a.kind() == Kind::Hatch) {
                const auto& ha = static_cast<const Hatch&>(a);
                const auto& hb = static_cast<const Hatch&>(b);
                QCOMPARE(hb.pattern(), ha.pattern());
                QCOMPARE(hb.loops().size(), ha.loops().size());
                QVERIFY(std::abs(hb.patternAngle() - ha.patternAngle()) < 1e-9);
                QVERIFY(std::abs(hb.patternScale() - ha.patternScale()) < 1e-9);
            }
        }
    }

    // Hatches written by another program: pattern hatches keep their loops
    // (line and arc edges included) and pattern, solid ones are filled
    // polygons; what cannot be represented is counted by kind in the warning.
    void hatchesOfAnotherProgramAreKept()
    {
        Drawing d;
        const LoadReport r = importDxf(d, QStringLiteral(ZP_TEST_FIXTURES "/hatches.dxf"));
        const QString warnings = r.warnings.join(QLatin1Char('\n'));
        // Each unread entity type gets one warning carrying its count, here 3 POINT and 2 RAY; the
        // size check below makes these the only two.
        QVERIFY2(warnings.contains(QLatin1String("Entitatile POINT nu au fost citite (3)")), qPrintable(warnings));
        QVERIFY2(warnings.contains(QLatin1String("Entitatile RAY nu au fost citite (2)")), qPrintable(warnings));
        QVERIFY2(!warnings.contains(QLatin1String("HATCH")), qPrintable(warnings));
        QCOMPARE(r.warnings.size(), 2);
        // The file's solid hatch comes back as the single Polygon, and its two pattern hatches as
        // Hatch objects.
        QCOMPARE(kindCounts(d), (QMap<Kind, int>{{Kind::Line, 1}, {Kind::Polygon, 1}, {Kind::Hatch, 2}}));

        const auto* floor = static_cast<const Hatch*>(firstOfKind(d, Kind::Hatch));
        QCOMPARE(floor->pattern(), QStringLiteral("ANSI31"));
        QCOMPARE(floor->loops().size(), 2);
        QVERIFY(std::abs(floor->patternAngle() - M_PI / 4) < 1e-9);
        QCOMPARE(floor->patternScale(), 2.0);
        QCOMPARE(d.layer(floor->layer()).name, QStringLiteral("Pardoseli"));
        QVERIFY(nearBox(floor->box(), QRectF(0, 0, 20, 10), 1e-9));
        // A point inside the inner loop lies off the hatch, so the second loop acts as a hole;
        // (15, 5) lies in the outer loop only and is on the hatch.
        QVERIFY(floor->distanceTo(QPointF(6.5, 3.5)) > 0); // in the island
        QCOMPARE(floor->distanceTo(QPointF(15, 5)), 0.0); // inside, outside the island

        const auto* halfDisc = static_cast<const Hatch*>(firstOfKind(d, Kind::Hatch, 1));
        QCOMPARE(halfDisc->pattern(), QStringLiteral("BRICK"));
        QCOMPARE(halfDisc->loops().size(), 1);
        // The box of a half disc of radius 5 spanning x from 30 to 40 below y = 0 is what the arc
        // edge must give; on failure the message prints the box's four edges.
        QVERIFY2(nearBox(halfDisc->box(), QRectF(QPointF(30, -5), QPointF(40, 0)), 1e-6),
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(halfDisc->box().left()).arg(halfDisc->box().top())
                                .arg(halfDisc->box().right()).arg(halfDisc->box().bottom())));

        // Exported again, the hatches are still there, and the file needs no repair.
        const QString path = tempPath(QStringLiteral("hatches_again.dxf"));
        exportDxf(d, path);
        const auto [out, clean] = audit(path);
        QVERIFY2(clean, qPrintable(out));
        const QStringList lines = out.split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(QStringLiteral("hatch ANSI31 1")), qPrintable(out));
        QVERIFY2(lines.contains(QStringLiteral("hatch BRICK 1")), qPrintable(out));
        // The Polygon read from the solid hatch is written back as a SOLID hatch, so all three
        // hatches survive the second export.
        QVERIFY2(lines.contains(QStringLiteral("hatch SOLID 1")), qPrintable(out));
        Drawing e;
        QVERIFY(importDxf(e, path).warnings.isEmpty());
        // The second import must give the same kinds and counts as the first, with no warning.
        QCOMPARE(kindCounts(e), kindCounts(d));
    }

    void roundTripKeepsGeometryLayersAndBlocks()
    {
        Drawing d;
        fillSampleDrawing(d);
        const QString path = tempPath(QStringLiteral("roundtrip.dxf"));
        exportDxf(d, path);
        Drawing e;
        const LoadReport r = importDxf(e, path);
        QVERIFY2(r.warnings.isEmpty(), qPrintable(r.warnings.join(QLatin1Char('\n'))));
        // Every object, the block reference included, must come back one for one.
        QCOMPARE(e.objectCount(), d.objectCount());

        // Kinds DXF has no word for come back as their nearest entity.
        static const QHash<Kind, Kind> expected{
            {Kind::Line, Kind::Line},           {Kind::Arc, Kind::Arc},
            {Kind::Polyline, Kind::Polyline},   {Kind::Polygon, Kind::Polygon},
            {Kind::BSpline, Kind::BSpline},     {Kind::Frame, Kind::Polyline},
            {Kind::Rectangle, Kind::Polygon},   {Kind::Ellipse, Kind::Ellipse},
            {Kind::FilledEllipse, Kind::Polygon}, {Kind::Text, Kind::Text},
            {Kind::BlockRef, Kind::BlockRef}};
        for (size_t i = 0; i < d.objects().size(); ++i) {
            const Object& a = *d.objects()[i];
            const Object& b = *e.objects()[i];
            QCOMPARE(b.kind(), expected.value(a.kind()));
            QCOMPARE(b.layer(), a.layer());
            // Texts are measured with the same font; ellipses drawn as polygons lie inside their box.
            const double tol = a.kind() == Kind::FilledEllipse ? 0.05 : 1e-6;
            QVERIFY2(nearBox(a.box(), b.box(), tol), qPrintable(QStringLiteral("object %1").arg(i)));
        }
        QCOMPARE(static_cast<const Text*>(firstOfKind(e, Kind::Text))->text(), QStringLiteral("Perete exterior"));
        // The first text of the imported drawing is the sample's only text, so its justification
        // must survive along with its string.
        QCOMPARE(static_cast<const Text*>(firstOfKind(e, Kind::Text))->justification(), Justification::Center);

        QCOMPARE(e.layer(1).name, QStringLiteral("Pereti"));
        QCOMPARE(e.layer(1).penColor, QColor(255, 0, 0));
        // The layer's pen colour and width are checked, and the hidden layer must keep both its
        // visible and active flags cleared.
        QCOMPARE(e.layer(1).penWidth, 3);
        QCOMPARE(e.layer(2).name, QStringLiteral("Ascuns"));
        QVERIFY(!e.layer(2).visible);
        QVERIFY(!e.layer(2).active);
        QVERIFY(e.findBlock(QStringLiteral("Calorifer")));
        // The block must keep the two objects it was built from, the frame and the line.
        QCOMPARE(int(e.findBlock(QStringLiteral("Calorifer"))->objects().size()), 2);
    }

    void textOutsideAsciiIsEscaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "Usa 2" << "Usa 2";
        // Each character outside ASCII becomes \U+ followed by four upper-case hex digits of its
        // code point; ASCII characters, as in the plain row, stay as they are.
        QTest::newRow("romanian") << QStringLiteral("Încăpere ş ţ ș ț") << "\\U+00CEnc\\U+0103pere \\U+015F \\U+0163 \\U+0219 \\U+021B";
        QTest::newRow("degree") << QStringLiteral("20°C") << "20\\U+00B0C";
    }
    void textOutsideAsciiIsEscaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(encodeDxfText(text), escaped);
        // Decoding must undo the encoding exactly.
        QCOMPARE(decodeDxfText(escaped), text);

        Drawing d;
        d.addObject(std::make_unique<Text>(QPointF(0, 0), 2, text));
        const QByteArray bytes = dxfToBytes(d);
        QVERIFY(bytes.contains(escaped.toLatin1()));
        // Every byte of the whole exported file must be below 128, not only the text value.
        for (char c : bytes)
            QVERIFY(uchar(c) < 128);
        Drawing e;
        importDxfFromBytes(e, bytes, QStringLiteral("t.dxf"));
        // Reading the exported bytes back must restore the original text.
        QCOMPARE(static_cast<const Text*>(e.object(0))->text(), text);
    }

    void entitiesOfAnotherProgramAreRead()
    {
        Drawing d;
        const LoadReport r = importDxf(d, QStringLiteral(ZP_TEST_FIXTURES "/various.dxf"));
        // The reference to an undefined block is dropped and reported; POINT is not read.
        QVERIFY(r.warnings.join(QLatin1Char('\n')).contains(QLatin1String("Lipsa")));
        // The fixture's entities come in a fixed order, and the skip arguments below pick them by
        // that order.
        QVERIFY(r.warnings.join(QLatin1Char('\n')).contains(QLatin1String("POINT")));

        QCOMPARE(d.layer(1).name, QStringLiteral("Instalatii"));
        QCOMPARE(d.layer(1).penColor, QColor(255, 0, 0));
        const auto* line = static_cast<const Line*>(firstOfKind(d, Kind::Line));
        QCOMPARE(line->layer(), 1);
        // Only the end point is compared here; layer index 1 is the file's layer whose name and
        // colour were checked above.
        QCOMPARE(line->b(), QPointF(10, 0));
        const auto* arc = static_cast<const Arc*>(firstOfKind(d, Kind::Arc));
        QVERIFY(std::abs(arc->sweep() - M_PI / 2) < 1e-9);
        const auto* circle = static_cast<const Ellipse*>(firstOfKind(d, Kind::Ellipse));
        // For a circle the half width is the radius, 3 here; the second Ellipse is a true ellipse
        // with a half height of 2.
        QCOMPARE(circle->halfWidth(), 3.0);
        const auto* ellipse = static_cast<const Ellipse*>(firstOfKind(d, Kind::Ellipse, 1));
        QCOMPARE(ellipse->halfHeight(), 2.0);
        // The half ellipse becomes a polyline, the bulged LWPOLYLINE a polyline with an arc in it.
        const auto* halfEllipse = static_cast<const Polyline*>(firstOfKind(d, Kind::Polyline));
        QVERIFY(near(halfEllipse->points().front(), QPointF(44, 20), 1e-9));
        QVERIFY(near(halfEllipse->points().back(), QPointF(36, 20), 1e-9));
        const auto* bulged = static_cast<const Polyline*>(firstOfKind(d, Kind::Polyline, 1));
        QVERIFY(bulged->closed());
        QVERIFY(bulged->points().size() > 3);
        QVERIFY(std::abs(bulged->box().right() - 15) < 0.1); // half circle of radius 5 right of x = 10
        const auto* old = static_cast<const Polyline*>(firstOfKind(d, Kind::Polyline, 2));
        // The third polyline must keep exactly its three vertices, with no closing point added.
        QCOMPARE(old->points(), (QList<QPointF>{{50, 50}, {60, 50}, {60, 60}}));
        // A clamped uniform cubic stays a B-spline; other knots become a polyline.
        QCOMPARE(static_cast<const BSpline*>(firstOfKind(d, Kind::BSpline))->points().size(), 4);
        QVERIFY(firstOfKind(d, Kind::Polyline, 3));

        const auto* t1 = static_cast<const Text*>(firstOfKind(d, Kind::Text));
        QCOMPARE(t1->text(), QStringLiteral("Camera și baie °"));
        const auto* t2 = static_cast<const Text*>(firstOfKind(d, Kind::Text, 1));
        QCOMPARE(t2->justification(), Justification::Center);
        QCOMPARE(t2->position(), QPointF(50, 90));
        const auto* mtext = static_cast<const Text*>(firstOfKind(d, Kind::Text, 2));
        QCOMPARE(mtext->text(), QStringLiteral("Linia unu\nLinia doi"));
        QVERIFY(mtext->position().y() < 80); // top attachment: the first baseline lies below

        const auto* ref = static_cast<const BlockRef*>(firstOfKind(d, Kind::BlockRef));
        QCOMPARE(ref->blockName(), QStringLiteral("Grup"));
        QCOMPARE(ref->scale(), 2.0);
        QCOMPARE(ref->layer(), 1);
        QCOMPARE(int(ref->block()->objects().size()), 2); // the nested Robinet and a circle
        // The nested block is also registered as a block of its own, besides being used inside
        // Grup.
        QVERIFY(d.findBlock(QStringLiteral("Robinet")));
    }

    void corruptDxfIsRefusedAndLeavesTheDrawingAsItWas_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        Drawing d;
        fillSampleDrawing(d);
        // The truncated rows are cut from a well-formed export of the sample drawing, so each one
        // differs from a valid file only in where it ends.
        const QByteArray good = dxfToBytes(d);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("Acesta nu este un desen\n");
        QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff\xfe", 5);
        QTest::newRow("cut in half") << good.left(good.size() / 2);
        // The cut falls three bytes into the section name, leaving "ENT" as the last value.
        QTest::newRow("cut in a pair") << good.left(good.indexOf("ENTITIES") + 3);
        // Cutting just before the last EOF keeps that group's code line and drops the value that
        // ends the file.
        QTest::newRow("no eof") << good.left(good.lastIndexOf("EOF"));
        // Counts that the DXF reader would allocate: beyond the file or negative.
        const QByteArray head = "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n  8\n0\n 90\n";
        const QByteArray tail = "\n 10\n0\n 20\n0\n  0\nENDSEC\n  0\nEOF\n";
        // Both counts follow group code 90 of an LWPOLYLINE and come before a single vertex.
        QTest::newRow("vertex count beyond the file") << head + "300000000000000000.0" + tail;
        QTest::newRow("negative vertex count") << head + "-5" + tail;
        // The length argument keeps the zero byte inside the section name instead of ending the
        // literal there.
        QTest::newRow("zero byte in a line") << QByteArray(good).replace("ENTITIES", QByteArray("ENTI\0TIES", 9));
    }
    // The import is all or nothing: each input must throw CadError, and the drawing must keep its
    // single line, layer 1's default name and no blocks.
    void corruptDxfIsRefusedAndLeavesTheDrawingAsItWas()
    {
        QFETCH(QByteArray, bytes);
        Drawing d;
        d.addObject(std::make_unique<Line>(QPointF(1, 1), QPointF(2, 2)));
        const QString path = tempPath(QStringLiteral("corrupt.dxf"));
        writeBytes(path, bytes);
        try {
            importDxf(d, path);
            // Reaching QFAIL means the import returned normally instead of throwing.
            QFAIL("no error");
        } catch (const CadError& e) {
            // The message must name the file being imported.
            QVERIFY2(e.message().contains(QLatin1String("corrupt.dxf")), qPrintable(e.message()));
        }
        QCOMPARE(d.objectCount(), 1);
        QCOMPARE(d.layer(1).name, QStringLiteral("Layer 1"));
        QCOMPARE(int(d.blocks().size()), 0);
    }

    void numbersThatAreNotFiniteNeverReachTheDrawing()
    {
        const QByteArray dxf = "  0\nSECTION\n  2\nENTITIES\n"
                               "  0\nLINE\n  8\n0\n 10\nnan\n 20\n0\n 11\n1\n 21\n1\n"
                               "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n1e999\n 21\n-inf\n"
                               "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"
                               "  0\nENDSEC\n  0\nEOF\n";
        Drawing d;
        importDxfFromBytes(d, dxf, QStringLiteral("nan.dxf"));
        // Read as numbers or skipped, never as NaN or infinity.
        for (const ObjectPtr& o : d.objects()) {
            const QRectF b = o->box();
            QVERIFY(std::isfinite(b.left()) && std::isfinite(b.top()) && std::isfinite(b.width()) && std::isfinite(b.height()));
        }
        // The third, well-formed line must be read; the first two may be read or dropped, but must
        // never bring NaN or infinity into a box.
        QVERIFY(d.objectCount() >= 1);
    }

    // An entity with a number the file has damaged (not a number, NaN,
    // infinity, beyond a double) is refused whole and counted in one warning;
    // the numbers a DXF may hold are read as they are.
    void entityWithADamagedNumberIsRefused_data()
    {
        QTest::addColumn<QByteArray>("entity");
        QTest::addColumn<int>("refused");
        // %1 marks the x value of the line's second end point, and each row replaces it with one
        // value.
        const QByteArray line = "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n%1\n 21\n1\n";
        for (const char* v : {"nan", "NaN", "inf", "-inf", "infinity", "1e400", "-1e400", "1.5e+309", "abc", "12abc",
                              "1..2", "e5", "-", ""})
            QTest::newRow(v[0] ? v : "empty") << QByteArray(line).replace("%1", v) << 1;
        // Finite values that fit a double are accepted, including a leading plus, a bare leading
        // or trailing point and a comma.
        for (const char* v : {"1.5", "-2", "+3", "1e3", ".5", "5.", "1,5", "-12.5E-3"})
            QTest::newRow(v) << QByteArray(line).replace("%1", v) << 0;
        // A non-numeric colour under group 62 refuses the whole line as well, not only a bad
        // coordinate.
        QTest::newRow("colour not a number") << QByteArray("  0\nLINE\n  8\n0\n 62\nrosu\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n") << 1;
        QTest::newRow("circle radius") << QByteArray("  0\nCIRCLE\n  8\n0\n 10\n5\n 20\n5\n 40\n1e999\n") << 1;
        QTest::newRow("lwpolyline vertex")
            << QByteArray("  0\nLWPOLYLINE\n  8\n0\n 90\n2\n 70\n0\n 10\n0\n 20\n0\n 10\nnan\n 20\n4\n") << 1;
        // A vertex belongs to its polyline: the polyline goes whole, counted once.
        QTest::newRow("polyline vertex")
            << QByteArray("  0\nPOLYLINE\n  8\n0\n 66\n1\n 70\n0\n  0\nVERTEX\n  8\n0\n 10\n0\n 20\n0\n"
                          "  0\nVERTEX\n  8\n0\n 10\n1e400\n 20\n3\n  0\nVERTEX\n  8\n0\n 10\n7\n 20\n3\n  0\nSEQEND\n  8\n0\n")
            << 1;
        QTest::newRow("text height") << QByteArray("  0\nTEXT\n  8\n0\n 10\n1\n 20\n1\n 40\ninf\n  1\nCamera\n") << 1;
        QTest::newRow("hatch edge")
            << QByteArray("  0\nHATCH\n  8\n0\n 10\n0\n 20\n0\n  2\nSOLID\n 70\n1\n 71\n0\n 91\n1\n 92\n1\n 93\n3\n"
                          " 72\n1\n 10\n0\n 20\n0\n 11\n4\n 21\n0\n 72\n1\n 10\n4\n 20\n0\n 11\n4\n 21\nnan\n"
                          " 72\n1\n 10\n4\n 20\n4\n 11\n0\n 21\n0\n 97\n0\n 75\n0\n 76\n1\n 98\n0\n")
            << 1;
    }
    void entityWithADamagedNumberIsRefused()
    {
        QFETCH(QByteArray, entity);
        QFETCH(int, refused);
        // A good line follows the tested entity, so refusing that entity must not swallow the next
        // one.
        const QByteArray dxf = "  0\nSECTION\n  2\nENTITIES\n" + entity
                             + "  0\nLINE\n  8\n0\n 10\n20\n 20\n20\n 11\n30\n 21\n30\n"
                               "  0\nENDSEC\n  0\nEOF\n";
        Drawing d;
        d.addObject(std::make_unique<Line>(QPointF(1, 1), QPointF(2, 2)));
        const LoadReport r = importDxfFromBytes(d, dxf, QStringLiteral("avariat.dxf"));
        // The drawing starts with one line, and the import adds the tested entity and the good
        // line: 3 objects when all are kept, 2 when the entity is refused.
        QCOMPARE(d.objectCount(), 3 - refused);
        // The good line after it is read as it stands.
        QCOMPARE(static_cast<const Line*>(d.objects().back().get())->b(), QPointF(30, 30));
        const QString warning = QStringLiteral("Entitatile cu valori numerice invalide nu au fost citite (1)");
        // The warning must appear exactly when the entity is refused, with a count of 1.
        QCOMPARE(r.warnings.contains(warning), refused == 1);
        if (!refused)
            QVERIFY2(r.warnings.isEmpty(), qPrintable(r.warnings.join(QLatin1Char('\n'))));
        // What is kept lies within the numbers the file holds.
        for (const ObjectPtr& o : d.objects())
            QVERIFY(o->box().width() < 1e300 && o->box().height() < 1e300);
    }

    // A block whose base point is damaged goes with its entities; the
    // references to it are then reported as placing a block not found.
    void blockWithADamagedBasePointIsRefused()
    {
        const QByteArray dxf = "  0\nSECTION\n  2\nBLOCKS\n"
                               "  0\nBLOCK\n  8\n0\n  2\nRupt\n 70\n0\n 10\nnan\n 20\n0\n"
                               "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"
                               "  0\nLINE\n  8\n0\n 10\nnan\n 20\n0\n 11\n1\n 21\n1\n"
                               "  0\nENDBLK\n  8\n0\n"
                               "  0\nBLOCK\n  8\n0\n  2\nBun\n 70\n0\n 10\n0\n 20\n0\n"
                               "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n"
                               "  0\nCIRCLE\n  8\n0\n 10\n0\n 20\n0\n 40\n-nan\n"
                               "  0\nENDBLK\n  8\n0\n"
                               "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
                               "  0\nINSERT\n  8\n0\n  2\nRupt\n 10\n0\n 20\n0\n"
                               "  0\nINSERT\n  8\n0\n  2\nBun\n 10\n0\n 20\n0\n"
                               "  0\nINSERT\n  8\n0\n  2\nBun\n 10\n0\n 20\n0\n 41\n1e500\n"
                               "  0\nENDSEC\n  0\nEOF\n";
        Drawing d;
        const LoadReport r = importDxfFromBytes(d, dxf, QStringLiteral("blocuri.dxf"));
        // The NaN base point drops Rupt together with both its lines, the well-formed one
        // included.
        QVERIFY(!d.findBlock(QStringLiteral("Rupt")));
        const SourceBlock* good = d.findBlock(QStringLiteral("Bun")).get();
        QVERIFY(good);
        // Bun keeps its line; only the circle whose radius is -nan is dropped.
        QCOMPARE(int(good->objects().size()), 1);
        // Of the three INSERTs only the plain one of Bun remains: the first names a dropped block,
        // and the third has a scale beyond a double.
        QCOMPARE(d.objectCount(), 1);
        QVERIFY(r.warnings.contains(QStringLiteral("Entitatile cu valori numerice invalide nu au fost citite (3)")));
        // The refused block is reported by name when an INSERT asks for it.
        QVERIFY(r.warnings.contains(QStringLiteral("Blocul sursa \"Rupt\" nu a fost gasit")));
    }

    void ellipseWithAHugeNegativeSweepIsReadAsAnArc()
    {
        const QByteArray dxf = "  0\nSECTION\n  2\nENTITIES\n"
                               "  0\nELLIPSE\n  8\n0\n 10\n0\n 20\n0\n 11\n4\n 21\n0\n 40\n0.5\n 41\n0\n 42\n-1e300\n"
                               "  0\nENDSEC\n  0\nEOF\n";
        Drawing d;
        importDxfFromBytes(d, dxf, QStringLiteral("e.dxf"));
        // An elliptic arc whose end parameter is -1e300 must still give exactly one object,
        // neither refused nor thrown.
        QCOMPARE(d.objectCount(), 1);
    }

    void blockNamesGetDxfSafeCharacters()
    {
        Drawing d;
        const ObjectId id = d.addObject(std::make_unique<Line>(QPointF(0, 0), QPointF(1, 1)));
        d.createSourceBlock(QStringLiteral("**Model"), {id});
        d.addObject(d.makeBlockRef(QStringLiteral("**Model")));
        Drawing e;
        importDxfFromBytes(e, dxfToBytes(d), QStringLiteral("b.dxf"));
        // Each asterisk becomes an underscore; the audit listing skips names that start with * as
        // anonymous blocks.
        QVERIFY(e.findBlock(QStringLiteral("__Model")));
        // The line belongs to the block, so only the reference comes back as an object.
        QCOMPARE(e.objectCount(), 1);
    }

    void importAddsToTheDrawingWithFurtherIds()
    {
        Drawing d;
        d.addObject(std::make_unique<Line>());
        Drawing src;
        src.addObject(std::make_unique<Line>(QPointF(0, 0), QPointF(5, 5)));
        importDxfFromBytes(d, dxfToBytes(src), QStringLiteral("x.dxf"));
        QCOMPARE(d.objectCount(), 2);
        // The existing line has id 0, and the imported one takes the next id, 1, instead of
        // starting again from 0.
        QCOMPARE(d.objects().back()->id(), 1);
    }
};

// No GUI application is created; the moc include is needed because TestCadDxf declares Q_OBJECT in
// this source file.
QTEST_GUILESS_MAIN(TestCadDxf)
#include "test_cad_dxf.moc"
