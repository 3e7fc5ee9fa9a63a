// The interaction program driven by synthetic mouse events on a viewport of
// 400 × 400 pixels showing (0, 0)-(100, 100): 4 pixels a drawing unit.

#include "cadfixture.h"
#include "platform/cad/interaction.h"
#include "platform/cad/viewport.h"

#include <QSignalSpy>
#include <QTest>

using namespace zp::cad;
using namespace cadtest;

class TestCadInteraction : public QObject {
    Q_OBJECT

    std::unique_ptr<Drawing> d;
    // The viewport shows d, and prg is built on the viewport; cleanup destroys them in the reverse
    // order.
    std::unique_ptr<Viewport> v;
    std::unique_ptr<Interaction> prg;

    // Maps drawing units to widget pixels at 4 pixels a unit, flipping y because pixel rows grow
    // downward; (10, 10) becomes (40, 360) and (50, 30) becomes (200, 280).
    static QPoint px(double x, double y) { return QPoint(int(std::lround(x * 4)), int(std::lround((100 - y) * 4))); }
    void click(double x, double y)
    {
        // The pointer moves to the point before the press and release, as a real mouse would.
        QTest::mouseMove(v.get(), px(x, y));
        QTest::mouseClick(v.get(), Qt::LeftButton, {}, px(x, y));
    }
    // The drag sends two moves while the button is held, one at the midpoint and one at b, before
    // releasing at b.
    void drag(QPointF a, QPointF b)
    {
        QTest::mousePress(v.get(), Qt::LeftButton, {}, px(a.x(), a.y()));
        QTest::mouseMove(v.get(), px((a.x() + b.x()) / 2, (a.y() + b.y()) / 2));
        QTest::mouseMove(v.get(), px(b.x(), b.y()));
        QTest::mouseRelease(v.get(), Qt::LeftButton, {}, px(b.x(), b.y()));
    }

private slots:
    // The font is registered once for the whole run, for the Text objects placed below.
    void initTestCase() { registerInstalledFont(); }

    // Each test gets a new drawing and viewport; the window must be exposed before the Interaction
    // is built on it and events are sent.
    void init()
    {
        d = std::make_unique<Drawing>();
        v = std::make_unique<Viewport>();
        v->resize(400, 400);
        v->setDrawing(d.get());
        // A 100-unit window on 400 pixels gives the 4 pixels a unit that px assumes.
        v->setVisibleWindow(QRectF(0, 0, 100, 100));
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.get()));
        prg = std::make_unique<Interaction>(v.get());
    }

    void cleanup()
    {
        // The interaction goes first, then the viewport it drives, then the drawing the viewport
        // shows.
        prg.reset();
        v.reset();
        d.reset();
    }

    void sizedPrimitiveTakesTwoClicks()
    {
        QSignalSpy started(prg.get(), &Interaction::operationStarted);
        QSignalSpy ended(prg.get(), &Interaction::operationEnded);
        QSignalSpy described(prg.get(), &Interaction::descriptionChanged);
        // New objects take the drawing's current layer, checked after the second click.
        d->setCurrentLayer(4);
        prg->drawSized(std::make_unique<Line>());
        QCOMPARE(prg->state(), StateKind::DrawSized);
        click(10, 10);
        // The first click only records the start point; the object is added on the second click.
        QCOMPARE(d->objectCount(), 0);
        click(50, 30);
        QCOMPARE(d->objectCount(), 1);
        const auto* line = static_cast<const Line*>(d->object(0));
        QCOMPARE(line->a(), QPointF(10, 10));
        QCOMPARE(line->b(), QPointF(50, 30));
        QCOMPARE(line->layer(), 4);
        QCOMPARE(started.count(), 1);
        QCOMPARE(ended.count(), 1);
        // At least one new prompt per point.
        QVERIFY(described.count() >= 2);
        QVERIFY(!prg->isRunning());
    }

    void snapAndRightAnglesShapeTheCurrentPoint()
    {
        // Snap steps of 5 × 5 units, so the first click at (11, 9) lands on (10, 10).
        prg->setSnap(5, 5);
        prg->setUseSnap(true);
        prg->setUseOrto(true);
        prg->drawSized(std::make_unique<Frame>());
        click(11, 9);
        click(42, 17); // snapped to (40, 15), then kept horizontal from (10, 10)
        const auto* f = static_cast<const BoxShape*>(d->object(0));
        QVERIFY(near(f->controlPoints()[0], QPointF(10, 10)));
        QVERIFY(near(f->controlPoints()[1], QPointF(40, 10)));
        // The current point reports the snapped and constrained position, not the raw click.
        QVERIFY(near(prg->currentPoint(), QPointF(40, 10)));
    }

    void cornerOverrideReplacesTheNextSizedPrimitiveOnce()
    {
        // These corners lie outside the visible window; they replace the clicked corners of the
        // first frame only.
        prg->overrideNextCorners(QPointF(0, 300), QPointF(0, 400));
        for (int i = 0; i < 2; ++i) {
            prg->drawSized(std::make_unique<Frame>());
            click(10, 10);
            click(30, 20);
        }
        QCOMPARE(d->object(0)->controlPoints(), (QList<QPointF>{{0, 300}, {0, 400}}));
        QCOMPARE(d->object(1)->controlPoints(), (QList<QPointF>{{10, 10}, {30, 20}}));
        // The override is used up by the first frame, so the flag is clear afterwards.
        QVERIFY(!prg->hasCornerOverride());
    }

    void arcTakesCentreStartAndEnd()
    {
        // Centre (50, 50); start (70, 50) gives radius 20; end (50, 80) lies a quarter turn
        // counter-clockwise from the start, so the sweep is π/2 even though that point is 30 from
        // the centre.
        prg->drawArc();
        click(50, 50);
        click(70, 50);
        click(50, 80);
        const auto* a = static_cast<const Arc*>(d->object(0));
        QCOMPARE(a->radius(), 20.0);
        QVERIFY(std::abs(a->sweep() - M_PI / 2) < 1e-9);
    }

    void unsizedPrimitiveTakesPointsUntilAccept()
    {
        QSignalSpy ended(prg.get(), &Interaction::operationEnded);
        QSignalSpy stopped(prg.get(), &Interaction::operationStopped);
        // An unsized primitive adds one point per click and is committed only by accept().
        prg->drawUnsized(std::make_unique<Polyline>());
        click(10, 10);
        click(20, 30);
        click(40, 30);
        QCOMPARE(d->objectCount(), 0);
        prg->accept();
        QCOMPARE(static_cast<const Polyline*>(d->object(0))->points(), (QList<QPointF>{{10, 10}, {20, 30}, {40, 30}}));
        QCOMPARE(ended.count(), 1);

        // Too few points for a polygon: nothing is added.
        prg->drawUnsized(std::make_unique<Polygon>());
        click(10, 10);
        click(20, 30);
        prg->accept();
        QCOMPARE(d->objectCount(), 1);
        // A rejected accept() emits operationStopped, not operationEnded.
        QCOMPARE(stopped.count(), 1);

        prg->drawUnsized(std::make_unique<BSpline>());
        click(10, 10);
        prg->cancel();
        QCOMPARE(d->objectCount(), 1);
        QCOMPARE(stopped.count(), 2);
    }

    void positionedObjectFollowsTheMouseAndIsPlacedByAClick()
    {
        // The text's own position is replaced by wherever it is placed.
        prg->positionObject(std::make_unique<Text>(QPointF(), 3, QStringLiteral("Baie")));
        QTest::mouseMove(v.get(), px(30, 30));
        // Moving the pointer does not add the object; only the click places it.
        QCOMPARE(d->objectCount(), 0);
        click(60, 20);
        QCOMPARE(static_cast<const Text*>(d->object(0))->position(), QPointF(60, 20));
    }

    void aPointSentActsAsAClick()
    {
        prg->drawSized(std::make_unique<Line>());
        // Points go to the program in drawing units, without going through the viewport.
        prg->sendPoint(QPointF(12.5, 7.25));
        prg->sendPoint(QPointF(80, 7.25));
        QCOMPARE(static_cast<const Line*>(d->object(0))->a(), QPointF(12.5, 7.25));
    }

    void selectOneThenEditAControlPoint()
    {
        d->addObject(std::make_unique<Line>(QPointF(10, 10), QPointF(50, 10)));
        prg->selectOne(SelectionEnd::edit());
        // The hit moves the program from SelectOne straight to EditPoints.
        click(30, 11); // 4 pixels from the line
        QCOMPARE(prg->state(), StateKind::EditPoints);
        // The drag starts on the line's end point b, so only b moves and a stays at (10, 10).
        drag(QPointF(50, 10), QPointF(50, 40));
        QCOMPARE(static_cast<const Line*>(d->object(0))->b(), QPointF(50, 40));
        QCOMPARE(static_cast<const Line*>(d->object(0))->a(), QPointF(10, 10));
        prg->accept();
        QVERIFY(!prg->isRunning());
    }

    void selectOneMissesBeyondTheAperture()
    {
        d->addObject(std::make_unique<Line>(QPointF(10, 10), QPointF(50, 10)));
        prg->selectOne(SelectionEnd::edit());
        // 1.75 units is 7 pixels; with the 4-pixel hit above, the pick aperture lies between 4 and
        // 7 pixels.
        click(30, 11.75); // 7 pixels away
        QCOMPARE(prg->state(), StateKind::SelectOne);
    }

    void severalPickedOneByOneAreHighlightedThenMoved()
    {
        d->addObject(std::make_unique<Line>(QPointF(10, 10), QPointF(20, 10)));
        d->addObject(std::make_unique<Line>(QPointF(10, 50), QPointF(20, 50)));
        d->addObject(std::make_unique<Line>(QPointF(10, 80), QPointF(20, 80)));
        prg->selectSeveral(SelectionEnd::move());
        // Each click adds the picked object to the highlighted list.
        click(15, 10);
        QCOMPARE(v->highlighted(), (QList<ObjectId>{0}));
        click(15, 50);
        QCOMPARE(v->highlighted(), (QList<ObjectId>{0, 1}));
        prg->accept();
        QCOMPARE(prg->state(), StateKind::MoveSelected);
        // accept() hands the selection to the move tool and clears the highlight.
        QVERIFY(v->highlighted().isEmpty());
        click(10, 10);
        // Base (10, 10) and target (30, 15) give a shift of (20, 5): object 0's a goes to (30,
        // 15), object 1's to (30, 55), and unpicked object 2 stays put.
        click(30, 15);
        QCOMPARE(static_cast<const Line*>(d->object(0))->a(), QPointF(30, 15));
        QCOMPARE(static_cast<const Line*>(d->object(1))->a(), QPointF(30, 55));
        QCOMPARE(static_cast<const Line*>(d->object(2))->a(), QPointF(10, 80));
    }

    void areaSelectionThenRotation()
    {
        d->addObject(std::make_unique<Line>(QPointF(50, 50), QPointF(60, 50)));
        d->addObject(std::make_unique<Line>(QPointF(0, 0), QPointF(90, 90)));
        prg->selectArea(SelectionEnd::rotate());
        drag(QPointF(40, 40), QPointF(70, 60));
        QCOMPARE(prg->state(), StateKind::RotateSelected);
        QCOMPARE(prg->selection(), (QList<ObjectId>{0}));
        click(50, 50);
        // Rotating about (50, 50) by a quarter turn counter-clockwise takes b from (60, 50) to
        // (50, 60).
        click(50, 80); // 90 degrees
        QVERIFY(near(static_cast<const Line*>(d->object(0))->b(), QPointF(50, 60), 1e-9));
    }

    void areaGivenByTwoClicks()
    {
        d->addObject(std::make_unique<Line>(QPointF(50, 50), QPointF(60, 50)));
        QList<ObjectId> got;
        prg->selectArea(SelectionEnd::customEnd([&](const QList<ObjectId>& ids) { got = ids; }));
        // Two clicks mark the opposite corners of the area, just as a drag would.
        click(40, 40);
        click(70, 60);
        QCOMPARE(got, (QList<ObjectId>{0}));
    }

    void customEndRunsAfterTheOperationEnded()
    {
        d->addObject(std::make_unique<Line>(QPointF(50, 50), QPointF(60, 50)));
        QSignalSpy ended(prg.get(), &Interaction::operationEnded);
        bool runningInside = true;
        int endedBefore = -1;
        prg->selectSeveral(SelectionEnd::customEnd([&](const QList<ObjectId>& ids) {
            // The callback records the program's state while it runs, to show the operation has
            // already finished and emitted operationEnded once.
            runningInside = prg->isRunning();
            endedBefore = int(ended.count());
            // Making a source block from the ids takes the objects out of the drawing, hence the
            // count of 0.
            d->createSourceBlock(QStringLiteral("Bloc"), ids);
        }));
        click(55, 50);
        prg->accept();
        QVERIFY(!runningInside);
        QCOMPARE(endedBefore, 1);
        QCOMPARE(d->objectCount(), 0);
        QVERIFY(d->findBlock(QStringLiteral("Bloc")));
    }

    void zoomAreaInterruptsAndTheOperationResumes()
    {
        prg->drawSized(std::make_unique<Line>());
        click(10, 10);
        // The zoom interrupts the line tool after its first point instead of stopping it.
        prg->zoomArea();
        QVERIFY(prg->isInterrupted());
        QCOMPARE(prg->state(), StateKind::ZoomArea);
        drag(QPointF(0, 0), QPointF(50, 50));
        QVERIFY(nearBox(v->visibleWindow(), QRectF(0, 0, 50, 50), 1e-9));
        // After the zoom the line tool resumes with its first point (10, 10) kept.
        QCOMPARE(prg->state(), StateKind::DrawSized);
        // Now 8 pixels a unit: the pixel (200, 200) is (25, 25).
        QTest::mouseClick(v.get(), Qt::LeftButton, {}, QPoint(200, 200));
        QCOMPARE(static_cast<const Line*>(d->object(0))->b(), QPointF(25, 25));
    }

    void realTimePanInterruptsAndTheOperationResumes()
    {
        QSignalSpy stopped(prg.get(), &Interaction::operationStopped);
        prg->drawUnsized(std::make_unique<Polyline>());
        click(10, 10);
        // The pan interrupts the polyline without emitting operationStopped.
        prg->realTimePan();
        QCOMPARE(prg->state(), StateKind::RealTimePan);
        QTest::mousePress(v.get(), Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(v.get(), QPoint(120, 100));
        QTest::mouseMove(v.get(), QPoint(140, 100));
        QTest::mouseRelease(v.get(), Qt::LeftButton, {}, QPoint(140, 100));
        // A 40-pixel drag to the right is 10 units, so the window shifts left to start at x = −10.
        QVERIFY(nearBox(v->visibleWindow(), QRectF(-10, 0, 100, 100), 1e-9));
        QCOMPARE(prg->state(), StateKind::DrawUnsized);
        QCOMPARE(stopped.count(), 0);
        QCOMPARE(d->objectCount(), 0);
    }

    void startingAnotherToolStopsTheRunningOne()
    {
        QSignalSpy stopped(prg.get(), &Interaction::operationStopped);
        QSignalSpy started(prg.get(), &Interaction::operationStarted);
        prg->drawSized(std::make_unique<Line>());
        click(10, 10);
        // Starting a tool while another runs stops the old one first and emits operationStopped
        // once.
        prg->drawSized(std::make_unique<Ellipse>());
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(started.count(), 2);
        click(10, 10);
        click(30, 20);
        QCOMPARE(d->object(0)->kind(), Kind::Ellipse);
        prg->stop(); // nothing running: no signal
        QCOMPARE(stopped.count(), 1);
    }

    void cancelledMoveLeavesObjectsInPlace()
    {
        d->addObject(std::make_unique<Line>(QPointF(10, 10), QPointF(20, 10)));
        // Move the listed objects: the first click sets the base point, and the pointer then moves
        // toward a target.
        prg->moveObjects({0});
        click(10, 10);
        QTest::mouseMove(v.get(), px(40, 40));
        prg->cancel();
        // Cancelling before the target click leaves the line at its original coordinates.
        QCOMPARE(static_cast<const Line*>(d->object(0))->a(), QPointF(10, 10));
        QVERIFY(!prg->isRunning());
    }
};

QTEST_MAIN(TestCadInteraction)
#include "test_cad_interaction.moc"
