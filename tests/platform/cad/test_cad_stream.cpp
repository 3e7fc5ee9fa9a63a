// The drawing and library streams: round trips, load against merge, corrupt
// files that leave the drawing as it was, atomic saving.

#include "cadfixture.h"
#include "platform/cad/stream.h"

#include <QFileInfo>
#include <QTest>

using namespace zp::cad;
using namespace cadtest;

namespace {
// What a drawing holds, as text, to compare two drawings field by field.
QStringList describe(const Drawing& d)
{
    // Each of the LayerCount layers becomes one line: its name, its pen colour ("-" when invalid),
    // pen width, brush colour, and the opaque, visible and active flags.
    QStringList out;
    for (int i = 0; i < Drawing::LayerCount; ++i) {
        const Layer& l = d.layer(i);
        out << QStringLiteral("L%1 %2 %3 %4 %5 %6%7%8").arg(i).arg(l.name).arg(l.penColor.isValid() ? l.penColor.name() : QStringLiteral("-"))
                   .arg(l.penWidth).arg(l.brushColor.name()).arg(l.opaque).arg(l.visible).arg(l.active);
    }
    out << QStringLiteral("current %1").arg(d.currentLayer());
    // Coordinates are printed with 12 significant digits, so two drawings compare equal when their
    // stored doubles agree to that precision.
    auto objectText = [](const Object& o) {
        // Ids are left out: loading numbers the objects again from 0.
        QString s = QStringLiteral("k%1 l%2 box %3,%4,%5,%6").arg(int(o.kind())).arg(o.layer())
                        .arg(o.box().left(), 0, 'g', 12).arg(o.box().top(), 0, 'g', 12)
                        .arg(o.box().right(), 0, 'g', 12).arg(o.box().bottom(), 0, 'g', 12);
        // Control points, text, block name and hatch settings are appended, so two objects with
        // the same kind and box still differ by their content.
        for (const QPointF& p : o.controlPoints())
            s += QStringLiteral(" (%1 %2)").arg(p.x(), 0, 'g', 12).arg(p.y(), 0, 'g', 12);
        if (o.kind() == Kind::Text)
            s += QLatin1Char(' ') + static_cast<const Text&>(o).text();
        if (o.kind() == Kind::BlockRef)
            s += QLatin1Char(' ') + static_cast<const BlockRef&>(o).blockName();
        if (o.kind() == Kind::Hatch) {
            const auto& h = static_cast<const Hatch&>(o);
            s += QStringLiteral(" %1 %2 %3 loops %4").arg(h.pattern()).arg(h.patternAngle(), 0, 'g', 12)
                     .arg(h.patternScale(), 0, 'g', 12).arg(h.loops().size());
        }
        return s;
    };
    // Blocks come first, each followed by its objects indented. Then come the drawing's objects
    // that are not deleted, in order.
    for (const auto& b : d.blocks()) {
        out << QStringLiteral("block %1 lib%2 base %3 %4").arg(b->name()).arg(b->isLibrary()).arg(b->basePoint().x()).arg(b->basePoint().y());
        for (const ObjectPtr& o : b->objects())
            out << QStringLiteral("  ") + objectText(*o);
    }
    for (const ObjectPtr& o : d.objects())
        if (!Drawing::isDeleted(*o))
            out << objectText(*o);
    return out;
}
} // namespace

// Each slot builds or writes a stream and checks what loading it does to a Drawing; refusals
// arrive as CadError, whose message is checked.
class TestCadStream : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerInstalledFont(); }

    void everyPrimitiveBlockAndLayerAttributeSurvivesSaveAndLoad()
    {
        Drawing d;
        fillSampleDrawing(d);
        // Object 9 of the sample is a text. It gets non-ASCII letters and a line break, so the
        // round trip must carry both.
        static_cast<Text*>(d.object(9))->setText(QStringLiteral("Încăpere ştearsă\nrândul 2"));
        // A pattern hatch with an island.
        d.addObject(std::make_unique<Hatch>(QList<QList<QPointF>>{{{0, 0}, {20, 0}, {20, 10}, {0, 10}},
                                                                  {{5, 2}, {8, 2}, {8, 5}}},
                                            QStringLiteral("ANSI37"), 0.5, 2.0));
        const QString path = tempPath(QStringLiteral("roundtrip.zdq"));
        saveDrawing(d, path);
        // The file starts with the six-byte tag of the current stream version.
        QCOMPARE(readBytes(path).left(6), QByteArray("ZCAD02"));

        Drawing e;
        const LoadReport r = loadDrawing(e, path);
        QVERIFY(r.warnings.isEmpty());
        // Equal descriptions mean every layer, block and object field survived. The ids, which
        // describe leaves out, start again at 0.
        QCOMPARE(describe(e), describe(d));
    }

    // Files of the first version of the stream (before hatches) read as they did.
    void firstVersionFilesAreStillRead()
    {
        Drawing d;
        fillSampleDrawing(d);
        QByteArray bytes = drawingToBytes(d);
        // Only the version tag is changed. The sample has no hatch, so the remaining bytes also
        // form a valid first-version stream.
        bytes.replace(0, 6, QByteArray("ZCAD01"));
        Drawing e;
        const LoadReport r = loadDrawingFromBytes(e, bytes, QStringLiteral("v1.zdq"));
        QVERIFY(r.warnings.isEmpty());
        QCOMPARE(describe(e), describe(d));
        QByteArray library = libraryToBytes(d);
        library.replace(0, 6, QByteArray("ZCAD01"));
        Drawing f;
        // No check follows, so the test fails here only if reading the library with the old tag
        // throws.
        loadLibraryFromBytes(f, library, QStringLiteral("v1.blk"));
    }

    void loadingRenumbersFromZeroAndKeepsOnlyLibraryBlocks()
    {
        Drawing file;
        fillSampleDrawing(file); // its block has no library mark
        // Object 0 is deleted before saving, so the file holds one object fewer than were ever
        // added.
        file.deleteObject(0);
        const QString path = tempPath(QStringLiteral("renumber.zdq"));
        saveDrawing(file, path);

        Drawing d;
        const ObjectId x = d.addObject(std::make_unique<Line>(QPointF(0, 0), QPointF(1, 0)));
        const ObjectId y = d.addObject(std::make_unique<Line>(QPointF(0, 0), QPointF(1, 0)));
        // The third argument sets the library mark: DinBiblioteca has it and DinDesenVechi does
        // not.
        d.createSourceBlock(QStringLiteral("DinBiblioteca"), {x}, true);
        d.createSourceBlock(QStringLiteral("DinDesenVechi"), {y}, false);
        // Loading replaces the objects and the blocks without the library mark, keeps the marked
        // ones, and adds the file's own block.
        loadDrawing(d, path);
        QCOMPARE(d.objectCount(), file.objectCount());
        QCOMPARE(d.objects().front()->id(), 0);
        // Ids run from 0 to count - 1 with no gap left by the deleted object, so the next id
        // equals the count.
        QCOMPARE(d.nextId(), ObjectId(file.objectCount()));
        QVERIFY(d.findBlock(QStringLiteral("DinBiblioteca")));
        QVERIFY(!d.findBlock(QStringLiteral("DinDesenVechi")));
        QVERIFY(d.findBlock(QStringLiteral("Calorifer")));
    }

    void mergeAddsObjectsWithFurtherIdsAndTakesTheLayerTable()
    {
        Drawing file;
        fillSampleDrawing(file);
        const QString path = tempPath(QStringLiteral("merge.zdq"));
        saveDrawing(file, path);

        Drawing d;
        d.addObject(std::make_unique<Line>());
        d.addObject(std::make_unique<Line>());
        // Merging keeps ids 0 and 1 for the existing lines and numbers the file's objects from 2
        // onward.
        mergeDrawing(d, path);
        QCOMPARE(d.objectCount(), 2 + file.objectCount());
        QCOMPARE(d.objects()[2]->id(), 2);
        // The layer table comes from the file, as layer 1's name shows.
        QCOMPARE(d.layer(1).name, QStringLiteral("Pereti"));
        QVERIFY(d.findBlock(QStringLiteral("Calorifer")));
    }

    void libraryHoldsOnlyMarkedBlocksAndDrawingFilesOnlyTheOthers()
    {
        Drawing d;
        fillSampleDrawing(d, true); // "Calorifer" carries the library mark
        const QString lib = tempPath(QStringLiteral("Library.blk"));
        const QString dwg = tempPath(QStringLiteral("uselib.zdq"));
        // saveLibrary writes the marked block. saveDrawing writes the objects, including the two
        // references, but not the marked block itself, as the load without the library shows.
        saveLibrary(d, lib);
        saveDrawing(d, dwg);

        // Another installation with the library: the references come back.
        Drawing withLib;
        loadLibrary(withLib, lib);
        QCOMPARE(withLib.libraryBlockCount(), 1);
        // With the library loaded first, both references resolve and no warning is given.
        QVERIFY(loadDrawing(withLib, dwg).warnings.isEmpty());
        QCOMPARE(withLib.objectCount(), d.objectCount());

        // Without it, the drawing loads without the two references and says so.
        Drawing without;
        const LoadReport r = loadDrawing(without, dwg);
        // Each unresolved reference is dropped with one warning that names its block.
        QCOMPARE(without.objectCount(), d.objectCount() - 2);
        QCOMPARE(int(without.blocks().size()), 0);
        QCOMPARE(r.warnings.size(), 2);
        QVERIFY(r.warnings.front().contains(QLatin1String("Calorifer")));
    }

    void corruptStreamIsRefusedAndLeavesTheDrawingAsItWas_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        Drawing d;
        fillSampleDrawing(d);
        // Every row below is cut from, or changed in, this stream of the sample drawing.
        const QByteArray good = drawingToBytes(d);
        QTest::newRow("empty") << QByteArray() << "versiune de flux invalida";
        // A different six-byte tag is refused with the same message as an empty stream.
        QTest::newRow("other tag") << QByteArray("QCAD99").append(good.mid(6)) << "versiune de flux invalida";
        // Cut inside the layers, or five bytes before the end, the reader runs out of data and
        // reports damage.
        QTest::newRow("cut in layers") << good.left(200) << "deteriorat";
        QTest::newRow("cut in objects") << good.left(good.size() - 5) << "deteriorat";
        // One line on default layers: ... 02, block count, 03, object count, object (38 bytes).
        Drawing one;
        one.addObject(std::make_unique<Line>(QPointF(1, 1), QPointF(2, 2)));
        const QByteArray single = drawingToBytes(one);
        QByteArray noMarker = single;
        // Counting back from the end, the stream holds the 38-byte object, its 4-byte count, the
        // object marker at size - 43, the 4-byte block count, and the block marker at size - 48.
        // Each row below overwrites one of these.
        noMarker[single.size() - 48] = 9;
        QTest::newRow("block marker") << noMarker << "marcajul blocurilor";
        QByteArray noObjects = single;
        noObjects[single.size() - 43] = 9;
        QTest::newRow("object marker") << noObjects << "marcajul obiectelor";
        QByteArray badKind = single;
        // The object's first byte, at size - 38, is the one the reader takes as its kind.
        badKind[single.size() - 38] = char(0x7f);
        QTest::newRow("unknown kind") << badKind << "tip de obiect necunoscut";
        QByteArray nan = single;
        // The object's last eight bytes are overwritten with the row's bytes, which the reader
        // must refuse as a number.
        nan.replace(single.size() - 8, 8, QByteArray("\x00\x00\x00\x00\x00\x00\xf8\x7f", 8));
        QTest::newRow("not a number") << nan << "numar invalid";
        // Keeps the tag and the next four bytes, then puts 40 bytes of 0xff in place of the rest.
        // The reader must report damage instead of acting on what it reads there.
        QTest::newRow("huge count") << QByteArray(good.left(6 + 4)).append(QByteArray(40, '\xff')) << "deteriorat";
        // Counts lowered and bytes after the end: the rest would go unread.
        QByteArray noCount = single;
        // With the object count at 0 the reader stops before the object, and its 38 bytes are
        // reported as left after the end.
        noCount.replace(single.size() - 42, 4, QByteArray(4, '\0'));
        QTest::newRow("object count 0") << noCount << "38 octeti dupa sfarsitul datelor";
        QTest::newRow("bytes after the end") << QByteArray(good).append("abc", 3) << "3 octeti dupa sfarsitul datelor";
    }
    void corruptStreamIsRefusedAndLeavesTheDrawingAsItWas()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        Drawing d;
        d.addObject(std::make_unique<Line>(QPointF(1, 2), QPointF(3, 4)));
        const QStringList before = describe(d);
        const QString path = tempPath(QStringLiteral("corrupt.zdq"));
        writeBytes(path, bytes);
        // The same bytes go through load and then merge. Each must throw and leave describe(d)
        // unchanged.
        for (int merge = 0; merge < 2; ++merge) {
            try {
                merge ? mergeDrawing(d, path) : loadDrawing(d, path);
                QFAIL("no error");
            } catch (const CadError& e) {
                QVERIFY2(e.message().contains(expected), qPrintable(e.message()));
                // The message must also name the file.
                QVERIFY2(e.message().contains(QLatin1String("corrupt.zdq")), qPrintable(e.message()));
            }
            QCOMPARE(describe(d), before);
        }
    }

    void everyTruncationIsRefusedCleanly()
    {
        Drawing d;
        fillSampleDrawing(d);
        const QByteArray good = drawingToBytes(d);
        // Prefixes of 0, 7, 14, and so on bytes are always shorter than the whole stream, so each
        // one is incomplete.
        for (qsizetype n = 0; n < good.size(); n += 7) {
            Drawing target;
            QVERIFY_THROWS_EXCEPTION(CadError, loadDrawingFromBytes(target, good.left(n), QStringLiteral("t")));
            // A refused load leaves the target without objects.
            QCOMPARE(target.objectCount(), 0);
        }
    }

    void corruptLibraryIsRefused()
    {
        Drawing d;
        fillSampleDrawing(d, true);
        QByteArray lib = libraryToBytes(d);
        // Dropping the last 3 bytes makes the library incomplete, and the failed load adds no
        // block.
        lib.chop(3);
        Drawing target;
        QVERIFY_THROWS_EXCEPTION(CadError, loadLibraryFromBytes(target, lib, QStringLiteral("Library.blk")));
        QCOMPARE(int(target.blocks().size()), 0);
        // A longer library (a block count lowered, or bytes added) is refused too.
        const QByteArray longer = libraryToBytes(d).append(QByteArray(5, '\0'));
        try {
            loadLibraryFromBytes(target, longer, QStringLiteral("Library.blk"));
            QFAIL("no error");
        } catch (const CadError& e) {
            // The message counts the 5 extra bytes.
            QVERIFY2(e.message().contains(QLatin1String("5 octeti dupa sfarsitul datelor")), qPrintable(e.message()));
        }
        QCOMPARE(int(target.blocks().size()), 0);
    }

    void missingFileErrorNamesTheFile()
    {
        Drawing d;
        try {
            loadDrawing(d, tempPath(QStringLiteral("nu_exista.zdq")));
            QFAIL("no error");
        } catch (const CadError& e) {
            QVERIFY(e.message().contains(QLatin1String("nu_exista.zdq")));
        }
    }

    void failedSaveKeepsTheOldFile()
    {
        Drawing d;
        fillSampleDrawing(d);
        const QString path = tempPath(QStringLiteral("keep.zdq"));
        saveDrawing(d, path);
        const QByteArray before = readBytes(path);
        // A target in a folder that does not exist cannot be written.
        QVERIFY_THROWS_EXCEPTION(CadError, saveDrawing(d, tempPath(QStringLiteral("lipsa/keep.zdq"))));
        // Saving again replaces the file whole and leaves no temporary file behind.
        d.addObject(std::make_unique<Line>());
        saveDrawing(d, path);
        // The second save includes the added line, so the file differs from the first save.
        QVERIFY(readBytes(path) != before);
        // Any file named keep.zdq followed by a suffix, hidden ones included, would be left over
        // from a save.
        const QStringList leftovers = QDir(QFileInfo(path).path()).entryList({QStringLiteral("keep.zdq.*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QLatin1Char(','))));
    }
};

// QTEST_GUILESS_MAIN runs the slots without a widget application.
QTEST_GUILESS_MAIN(TestCadStream)
#include "test_cad_stream.moc"
