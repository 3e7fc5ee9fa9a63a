// The drawing model: ids, deletion, layers, blocks, hit-testing, transforms.

#include "cadfixture.h"
#include "realisticdrawing.h"

#include <QSignalSpy>
#include <QTest>

using namespace zp::cad;
using namespace cadtest;

// QtTest runs each private slot as a test, in the order declared. A slot ending in _data supplies
// rows for the slot of the same name, which then runs once per row.
class TestCadModel : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before all other slots of the class.
    void initTestCase() { registerInstalledFont(); }

    void idsCountFromZeroInOrderOfAdding()
    {
        Drawing d;
        // The first id is 0, and each addObject returns the next one whatever the object's kind.
        QCOMPARE(d.addObject(std::make_unique<Line>()), 0);
        QCOMPARE(d.addObject(std::make_unique<Line>()), 1);
        QCOMPARE(d.addObject(std::make_unique<Frame>()), 2);
        QCOMPARE(d.objectCount(), 3);
        // object() looks up by id, so id 2 finds the frame that was added third.
        QCOMPARE(d.object(2)->kind(), Kind::Frame);
    }

    void clearRestartsIdsAndKeepsLayersAndBlocks()
    {
        Drawing d;
        fillSampleDrawing(d);
        const int blocks = int(d.blocks().size());
        // Only the objects go. The id counter starts over, while the sample's layer names and its
        // block list stay as they were.
        d.clearObjects();
        QCOMPARE(d.objectCount(), 0);
        QCOMPARE(d.addObject(std::make_unique<Line>()), 0);
        QCOMPARE(d.layer(1).name, QStringLiteral("Pereti"));
        QCOMPARE(int(d.blocks().size()), blocks);
    }

    void deletedObjectKeepsOthersIdsAndIsGoneAfterPack()
    {
        Drawing d;
        // Three vertical unit lines at x = 0, 1 and 2, with ids 0, 1 and 2.
        for (int i = 0; i < 3; ++i)
            d.addObject(std::make_unique<Line>(QPointF(i, 0), QPointF(i, 1)));
        d.deleteObject(1);
        // A deleted id gives a null pointer from object(), and objectCount no longer counts it.
        QVERIFY(!d.object(1));
        QCOMPARE(d.objectCount(), 2);
        // The point lies on the deleted line at x = 1. The other two lines are 1 unit away, far
        // beyond the 0.1 tolerance, so nothing is picked.
        QCOMPARE(d.pick(QPointF(1, 0.5), 0.1), NoObject);
        // pack drops the deleted entry from objects(), while the surviving objects keep their ids
        // 0 and 2.
        d.pack();
        QCOMPARE(int(d.objects().size()), 2);
        QVERIFY(d.object(2));
        QCOMPARE(d.addObject(std::make_unique<Line>()), 3); // ids are not reused
    }

    void deletingAMissingIdIsAnErrorThatNamesIt()
    {
        Drawing d;
        d.addObject(std::make_unique<Line>());
        // Deleting an id that was never given out throws CadError, and its message must include
        // the id.
        try {
            d.deleteObject(7);
            QFAIL("no error");
        } catch (const CadError& e) {
            QVERIFY(e.message().contains(QLatin1String("7")));
        }
        // The failed deletion leaves the one existing object in place.
        QCOMPARE(d.objectCount(), 1);
    }

    void objectsGoOnTheCurrentLayer()
    {
        Drawing d;
        // Layer 200 is accepted. 256 is refused, since the layers run from 0 to 255.
        d.setCurrentLayer(200);
        const ObjectId id = d.addObject(std::make_unique<Line>());
        // addObject stamps the new object with the current layer.
        QCOMPARE(d.object(id)->layer(), 200);
        QVERIFY_THROWS_EXCEPTION(CadError, d.setCurrentLayer(256));
    }

    void layersStartNamedAndTakeTheDefaultColour()
    {
        Drawing d;
        // Each layer's default name is "Layer " followed by its index.
        QCOMPARE(d.layer(0).name, QStringLiteral("Layer 0"));
        QCOMPARE(d.layer(255).name, QStringLiteral("Layer 255"));
        // A layer without its own pen colour takes the drawing's default colour, which is black
        // until setDefaultLayerColor changes it.
        QCOMPARE(d.penColorOf(5), QColor(Qt::black));
        d.setDefaultLayerColor(QColor(255, 0, 0));
        QCOMPARE(d.penColorOf(5), QColor(255, 0, 0));
        Layer l = d.layer(5);
        l.penColor = QColor(0, 0, 255);
        l.name = QString(300, QLatin1Char('x'));
        // setLayer replaces the whole record. The layer's own colour then wins over the default,
        // and the 300-character name is cut to 255.
        d.setLayer(5, l);
        QCOMPARE(d.penColorOf(5), QColor(0, 0, 255));
        QCOMPARE(d.layer(5).name.size(), 255);
    }

    void blockNamesCompareOnThirteenCharacters_data()
    {
        QTest::addColumn<QString>("defined");
        QTest::addColumn<QString>("called");
        QTest::addColumn<bool>("found");
        // Names are compared on their first 13 characters. A longer defined name is stored cut to
        // 13, and a call matches when its own first 13 characters equal that.
        QTest::newRow("same") << "Robinet" << "Robinet" << true;
        // The first 13 characters are "Calorifer_ote" for the defined name and "Calorifer_otX" for
        // the call, so the lookup fails.
        QTest::newRow("18 chars, differs at 13th") << "Calorifer_otel_22" << "Calorifer_otXXXXXX" << false;
        QTest::newRow("18 chars, same 13") << "Calorifer_otel_22" << "Calorifer_oteYYYYY" << true;
        // Both names are shorter than 13 characters, so they are compared whole, and the extra "2"
        // makes them differ.
        QTest::newRow("5 chars, longer call") << "Vana1" << "Vana12" << false;
        QTest::newRow("5 chars") << "Vana1" << "Vana1" << true;
    }
    void blockNamesCompareOnThirteenCharacters()
    {
        QFETCH(QString, defined);
        QFETCH(QString, called);
        QFETCH(bool, found);
        Drawing d;
        const ObjectId id = d.addObject(std::make_unique<Line>(QPointF(0, 0), QPointF(1, 1)));
        // The block takes the one line, and its stored name is the defined name cut to 13
        // characters.
        d.createSourceBlock(defined, {id});
        QCOMPARE(d.blocks().front()->name(), defined.left(13));
        // findBlock and makeBlockRef agree: a reference can be made exactly when the name is
        // found, and otherwise makeBlockRef throws.
        QCOMPARE(d.findBlock(called) != nullptr, found);
        if (found)
            QVERIFY(d.makeBlockRef(called));
        else
            QVERIFY_THROWS_EXCEPTION(CadError, d.makeBlockRef(called));
    }

    void blockDefinitionTakesTheObjectsOutOfTheDrawing()
    {
        Drawing d;
        const ObjectId a = d.addObject(std::make_unique<Line>(QPointF(2, 3), QPointF(4, 5)));
        const ObjectId b = d.addObject(std::make_unique<Frame>(QPointF(2, 3), QPointF(6, 4)));
        const ObjectId c = d.addObject(std::make_unique<Line>());
        // Without a third argument the block is created with the library mark, as isLibrary shows
        // below.
        auto block = d.createSourceBlock(QStringLiteral("Vas"), {a, b});
        QVERIFY(block->isLibrary());
        QCOMPARE(int(block->objects().size()), 2);
        // Both objects start at (2,3), which is the lowest x and y of either, and that point
        // becomes the base point.
        QCOMPARE(block->basePoint(), QPointF(2, 3));
        // The two objects move into the block, leaving only c in the drawing.
        QCOMPARE(d.objectCount(), 1);
        QVERIFY(d.object(c));
        // An empty name and an empty object list are each refused, and neither refusal takes c out
        // of the drawing.
        QVERIFY_THROWS_EXCEPTION(CadError, d.createSourceBlock(QString(), {c}));
        QVERIFY_THROWS_EXCEPTION(CadError, d.createSourceBlock(QStringLiteral("Gol"), {}));
        QCOMPARE(d.objectCount(), 1);
    }

    void blocksNestOnlyToALimitedDepth()
    {
        Drawing d;
        ObjectId inner = d.addObject(std::make_unique<Line>(QPointF(0, 0), QPointF(1, 0)));
        int level = 0;
        try {
            // Each level puts the previous level's object (a plain line at level 0, a block
            // reference after that) into a new block B<level> and adds a reference to it. Block n
            // therefore holds a chain n blocks deep.
            for (; level < 40; ++level) {
                d.createSourceBlock(QStringLiteral("B%1").arg(level), {inner});
                inner = d.addObject(d.makeBlockRef(QStringLiteral("B%1").arg(level)));
            }
            QFAIL("no error");
        } catch (const CadError& e) {
            QVERIFY(e.message().contains(QLatin1String("prea adanc")));
        }
        // The loop stops on the exception thrown while creating block B<MaxBlockNesting>. Its
        // message must contain the text "prea adanc".
        QCOMPARE(level, MaxBlockNesting);
        QVERIFY(d.object(inner)); // the refused block's objects stay
        // Depth counts from 0 for a block of plain objects, so the last accepted block has depth
        // MaxBlockNesting - 1.
        QCOMPARE(d.findBlock(QStringLiteral("B%1").arg(MaxBlockNesting - 1))->nestingDepth(), MaxBlockNesting - 1);
    }

    void blockReferenceDrawsTheBlockAtItsPlace()
    {
        Drawing d;
        const ObjectId a = d.addObject(std::make_unique<Line>(QPointF(0, 0), QPointF(10, 0)));
        d.createSourceBlock(QStringLiteral("Teava"), {a});
        auto r = d.makeBlockRef(QStringLiteral("Teava"));
        // The reference is placed at (100,100) and turned a quarter turn about that point, so the
        // block's line from x 0 to 10 now runs from (100,100) up to (100,110).
        r->moveReferenceTo(QPointF(100, 100));
        r->rotate(QPointF(100, 100), M_PI / 2);
        const ObjectId id = d.addObject(std::move(r));
        QVERIFY(nearBox(d.object(id)->box(), QRectF(QPointF(100, 100), QPointF(100, 110)), 1e-9));
        // Picking reaches through the reference to the block's line: 0.2 units off the line is a
        // hit, and 5 units off is not.
        QCOMPARE(d.pick(QPointF(100.2, 105), 0.5), id);
        QCOMPARE(d.pick(QPointF(105, 105), 0.5), NoObject);
    }

    // Distance of a point to each kind of primitive, in drawing units.
    void hitTesting_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hit");
        // line (0,0)-(10,0); arc centre (0,0) r 10, 0..90°; polyline (0,0)(10,0)(10,10);
        // polygon triangle; frame and rectangle (0,0)-(10,10); ellipses in (0,0)-(20,10).
        QTest::newRow("line on") << int(Kind::Line) << QPointF(5, 0.4) << true;
        // 0.6 from the line is outside the 0.5 tolerance that hitTesting uses. The next row's
        // point is 0.6 past the end, so the line's ends are not stretched.
        QTest::newRow("line off") << int(Kind::Line) << QPointF(5, 0.6) << false;
        QTest::newRow("line past end") << int(Kind::Line) << QPointF(10.6, 0) << false;
        // (7.07, 7.07) is about 10 from the centre at 45 degrees, inside the 0 to 90 degree sweep.
        // The opposite point, at 225 degrees, is on the circle but outside the sweep.
        QTest::newRow("arc on") << int(Kind::Arc) << QPointF(7.07, 7.07) << true;
        QTest::newRow("arc outside sweep") << int(Kind::Arc) << QPointF(-7.07, -7.07) << false;
        QTest::newRow("polyline second leg") << int(Kind::Polyline) << QPointF(10.3, 5) << true;
        // The polyline is open, so (5,5), which lies on the missing side from (10,10) back to
        // (0,0), is no hit.
        QTest::newRow("polyline open side") << int(Kind::Polyline) << QPointF(5, 5) << false;
        QTest::newRow("polygon inside") << int(Kind::Polygon) << QPointF(5, 2) << true;
        // Frame and ellipse are hit only near their outline. Rectangle, polygon and filled ellipse
        // are hit anywhere inside.
        QTest::newRow("frame inside") << int(Kind::Frame) << QPointF(5, 5) << false;
        QTest::newRow("frame edge") << int(Kind::Frame) << QPointF(5, 9.8) << true;
        QTest::newRow("rectangle inside") << int(Kind::Rectangle) << QPointF(5, 5) << true;
        QTest::newRow("ellipse centre") << int(Kind::Ellipse) << QPointF(10, 5) << false;
        QTest::newRow("ellipse outline") << int(Kind::Ellipse) << QPointF(20.2, 5) << true;
        QTest::newRow("filled ellipse centre") << int(Kind::FilledEllipse) << QPointF(10, 5) << true;
        // (19,9) is inside the box (0,0)-(20,10) but outside the ellipse: (9/10)² + (4/5)² = 1.45,
        // which is more than 1.
        QTest::newRow("filled ellipse corner") << int(Kind::FilledEllipse) << QPointF(19, 9) << false;
        QTest::newRow("text body") << int(Kind::Text) << QPointF(3, 2) << true;
        // The text is 4 units high from (0,0), so y = 8 is well above it even with the 0.5
        // tolerance.
        QTest::newRow("text above") << int(Kind::Text) << QPointF(3, 8) << false;
    }
    void hitTesting()
    {
        QFETCH(int, kind);
        QFETCH(QPointF, point);
        QFETCH(bool, hit);
        // Each row builds one object of its kind, with the shapes listed in the comment inside
        // hitTesting_data.
        ObjectPtr o;
        switch (Kind(kind)) {
        case Kind::Line: o = std::make_unique<Line>(QPointF(0, 0), QPointF(10, 0)); break;
        case Kind::Arc: o = std::make_unique<Arc>(QPointF(0, 0), 10, 0, M_PI / 2); break;
        case Kind::Polyline: o = std::make_unique<Polyline>(QList<QPointF>{{0, 0}, {10, 0}, {10, 10}}); break;
        case Kind::Polygon: o = std::make_unique<Polygon>(QList<QPointF>{{0, 0}, {10, 0}, {5, 5}}); break;
        case Kind::Frame: o = std::make_unique<Frame>(QPointF(0, 0), QPointF(10, 10)); break;
        case Kind::Rectangle: o = std::make_unique<Rectangle>(QPointF(0, 0), QPointF(10, 10)); break;
        case Kind::Ellipse: o = std::make_unique<Ellipse>(QPointF(0, 0), QPointF(20, 10)); break;
        case Kind::FilledEllipse: o = std::make_unique<FilledEllipse>(QPointF(0, 0), QPointF(20, 10)); break;
        case Kind::Text: o = std::make_unique<Text>(QPointF(0, 0), 4, QStringLiteral("Usa")); break;
        default: QFAIL("kind");
        }
        Drawing d;
        d.addObject(std::move(o));
        // The drawing holds only this object, so a hit returns id 0.
        QCOMPARE(d.pick(point, 0.5) == 0, hit);
    }

    void pickSkipsHiddenAndInactiveLayersAndTakesTheTopmost()
    {
        Drawing d;
        d.addObject(std::make_unique<Line>(QPointF(0, 0), QPointF(10, 0)));
        d.addObject(std::make_unique<Line>(QPointF(0, 0), QPointF(10, 0)));
        // Both lines lie under the point, and pick returns the one added last, id 1.
        QCOMPARE(d.pick(QPointF(5, 0), 0.1), 1);
        Layer l = d.layer(0);
        l.active = false;
        d.setLayer(0, l);
        // With layer 0 set inactive, neither line can be picked.
        QCOMPARE(d.pick(QPointF(5, 0), 0.1), NoObject);
    }

    void objectsInsideAreaAreThoseWhollyInIt()
    {
        Drawing d;
        d.addObject(std::make_unique<Line>(QPointF(1, 1), QPointF(4, 4)));
        d.addObject(std::make_unique<Line>(QPointF(1, 1), QPointF(14, 4)));
        d.addObject(std::make_unique<Ellipse>(QPointF(2, 2), QPointF(3, 3)));
        // The area is given from corner (10,10) to corner (0,0). The second line reaches x = 14
        // and is left out, while the first line and the ellipse lie wholly inside; ids come back
        // in order.
        QCOMPARE(d.objectsInside(QRectF(QPointF(10, 10), QPointF(0, 0))), (QList<ObjectId>{0, 2}));
    }

    void moveAndRotateKeepShapes()
    {
        Drawing d;
        const ObjectId f = d.addObject(std::make_unique<Frame>(QPointF(0, 0), QPointF(4, 2)));
        const ObjectId a = d.addObject(std::make_unique<Arc>(QPointF(0, 0), 2, 0, M_PI / 2));
        const ObjectId t = d.addObject(std::make_unique<Text>(QPointF(1, 1), 2, QStringLiteral("A")));
        QTransform rot;
        rot.rotateRadians(M_PI / 2);
        // A quarter turn about the origin maps (x, y) to (-y, x). The frame (0,0)-(4,2) goes to
        // (-2,0)-(0,4), the arc's points (2,0) and (0,2) go to (0,2) and (-2,0), and the text at
        // (1,1) goes to (-1,1) with its angle turned by π/2.
        d.transformObjects({f, a, t}, rot);
        const auto* frame = static_cast<const Frame*>(d.object(f));
        QVERIFY(nearBox(frame->box(), QRectF(QPointF(-2, 0), QPointF(0, 4)), 1e-9));
        // The frame turns with its own axes, so its half width stays 2 instead of following the
        // new box.
        QVERIFY(std::abs(frame->halfWidth() - 2) < 1e-12);
        const auto* arc = static_cast<const Arc*>(d.object(a));
        QVERIFY(near(arc->controlPoints()[1], QPointF(0, 2)));
        QVERIFY(near(arc->controlPoints()[2], QPointF(-2, 0)));
        const auto* text = static_cast<const Text*>(d.object(t));
        QVERIFY(near(text->position(), QPointF(-1, 1)));
        QVERIFY(std::abs(text->angle() - M_PI / 2) < 1e-12);
        d.transformObjects({f}, QTransform::fromTranslate(10, 0));
        // The frame's centre was (-1,2) after the turn, and moving 10 along x gives (9,2). The
        // pointer taken before the move sees the change, so objects are edited in place.
        QVERIFY(near(frame->centre(), QPointF(9, 2)));
    }

    void editingAControlPointOfARotatedBoxKeepsTheOppositeCorner()
    {
        Frame f(QPointF(0, 0), QPointF(4, 2));
        // After the quarter turn, the frame's own width axis runs along the drawing's y.
        f.rotate(QPointF(0, 0), M_PI / 2);
        const QPointF fixed = f.controlPoints()[0];
        // Moving point 1 keeps point 0 where it was. The half sizes are measured along the rotated
        // axes, so spans of 6 in y and 4 in x give half width 3 and half height 2.
        f.setControlPoint(1, QPointF(-4, 6));
        QVERIFY(near(f.controlPoints()[0], fixed, 1e-9));
        QVERIFY(near(f.controlPoints()[1], QPointF(-4, 6), 1e-9));
        QVERIFY(std::abs(f.halfWidth() - 3) < 1e-9 && std::abs(f.halfHeight() - 2) < 1e-9);
    }

    void splineRunsFromFirstToLastPoint()
    {
        BSpline s({{0, 0}, {10, 10}, {20, -10}, {30, 0}});
        // curve() samples the spline into more points than the four control points, starting at
        // the first control point and ending at the last.
        const QList<QPointF> c = s.curve();
        QVERIFY(near(c.front(), QPointF(0, 0)));
        QVERIFY(near(c.back(), QPointF(30, 0)));
        QVERIFY(c.size() > 4);
    }

    void extentCoversVisibleObjects()
    {
        Drawing d;
        // An empty drawing has a null extent.
        QVERIFY(d.extent().isNull());
        fillSampleDrawing(d);
        // The hidden layer's diagonal does not count; the frame (5,5)-(95,95) does.
        QVERIFY(nearBox(d.extent(), QRectF(QPointF(5, 5), QPointF(95, 95)), 1e-9));
    }

    void changesAreSignalled()
    {
        Drawing d;
        QSignalSpy spy(&d, &Drawing::changed);
        d.addObject(std::make_unique<Line>());
        d.deleteObject(0);
        // changed is emitted once for the add and once for the delete.
        QCOMPARE(spy.count(), 2);
    }

    // The objects a view asks for are those whose box touches it, in drawing
    // order, whatever the size of the view; edits are seen at once.
    void objectsTouchingAnAreaAreThoseWhoseBoxTouchesIt_data()
    {
        QTest::addColumn<QRectF>("area");
        // The rows range from a large square to a strip 0.5 high, and to an area at (2000, 2000).
        QTest::newRow("whole") << QRectF(-10, -10, 1020, 1020);
        QTest::newRow("zoomed") << QRectF(400, 400, 100, 80);
        QTest::newRow("a sliver") << QRectF(0, 500, 1000, 0.5);
        QTest::newRow("outside") << QRectF(2000, 2000, 10, 10);
    }
    void objectsTouchingAnAreaAreThoseWhoseBoxTouchesIt()
    {
        QFETCH(QRectF, area);
        registerInstalledFont();
        Drawing d;
        zp::cad::testing::fillRealisticDrawing(d, 3000);
        // Deleting an object before the first question checks that objectsTouching leaves deleted
        // objects out.
        d.deleteObject(5);
        // This is the reference answer: every object that is not deleted and whose box overlaps
        // the area, with touching edges counting, in the order of objects().
        auto bruteForce = [&] {
            std::vector<const Object*> all;
            for (const ObjectPtr& o : d.objects()) {
                const QRectF b = o->box();
                if (!Drawing::isDeleted(*o) && b.right() >= area.left() && b.left() <= area.right()
                    && b.bottom() >= area.top() && b.top() <= area.bottom())
                    all.push_back(o.get());
            }
            return all;
        };
        // The first question after a change is one pass over the objects;
        // the second may go through the grid of boxes.
        std::vector<const Object*> got;
        for (int ask = 0; ask < 2; ++ask) {
            // objectsTouching fills the vector passed in. On both questions it must equal the
            // brute-force list in content and in order.
            d.objectsTouching(area, got);
            QVERIFY(got == bruteForce());
        }
        // An object moved into the area through the drawing is found there.
        d.object(7)->move(area.center().x() - d.object(7)->box().center().x(),
                          area.center().y() - d.object(7)->box().center().y());
        // The move puts object 7's box centre on the area's centre. Asking twice again checks that
        // both ways of answering see an edit made through the pointer.
        for (int ask = 0; ask < 2; ++ask) {
            d.objectsTouching(area, got);
            QVERIFY(got == bruteForce());
            QVERIFY(std::find(got.begin(), got.end(), d.object(7)) != got.end());
        }
        // A deleted one is left out.
        d.deleteObject(7);
        // After object 7 is deleted, a single question must leave it out.
        d.objectsTouching(area, got);
        QVERIFY(got == bruteForce());
    }
};

// QTEST_GUILESS_MAIN builds a main that runs all slots with a QCoreApplication and no widgets.
QTEST_GUILESS_MAIN(TestCadModel)
#include "test_cad_model.moc"
