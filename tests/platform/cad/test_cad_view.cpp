// The viewport: mapping with a fixed or free aspect ratio, zoom and pan,
// mouse events in drawing units, redraw notification, golden images.

#include "cadfixture.h"
#include "realisticdrawing.h"
#include "platform/cad/render.h"
#include "platform/cad/viewport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using namespace zp::cad;
using namespace cadtest;

namespace {

// Share of pixels that differ by more than a small amount in any channel.
double differingShare(const QImage& a, const QImage& b)
{
    // Images of different sizes count as wholly different.
    if (a.size() != b.size())
        return 1.0;
    // Both images are converted to RGB32, so each pixel can be read as a QRgb word whatever the
    // source format.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 diff = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        // A pixel differs when any one channel differs by more than 40 out of 255.
        for (int col = 0; col < x.width(); ++col)
            if (std::abs(qRed(p[col]) - qRed(q[col])) > 40 || std::abs(qGreen(p[col]) - qGreen(q[col])) > 40
                || std::abs(qBlue(p[col]) - qBlue(q[col])) > 40)
                ++diff;
    }
    // The result is a share between 0 and 1 of all pixels.
    return double(diff) / (double(x.width()) * x.height());
}

} // namespace

// Covers ViewMapping directly, Viewport both off screen and shown, and renderToImage against
// stored images.
class TestCadView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerInstalledFont(); }

    void mappingKeepsTheAspectRatioOrStretches_data()
    {
        QTest::addColumn<double>("aspect");
        QTest::addColumn<QRectF>("visible");
        // This maps a 100 by 100 window into a 200 by 100 view. With ratio 1 the x range widens to
        // 200 units around the centre, giving -50 to 150. With 0 the window fills the view,
        // stretched 2 to 1.
        QTest::newRow("ratio 1 widens x") << 1.0 << QRectF(QPointF(-50, 0), QPointF(150, 100));
        QTest::newRow("free") << 0.0 << QRectF(QPointF(0, 0), QPointF(100, 100));
    }
    void mappingKeepsTheAspectRatioOrStretches()
    {
        QFETCH(double, aspect);
        QFETCH(QRectF, visible);
        const ViewMapping m(QRectF(0, 0, 100, 100), QSize(200, 100), aspect);
        QVERIFY(nearBox(m.visibleWindow(), visible, 1e-9));
        // Drawing y grows upwards, view y downwards.
        QVERIFY(near(m.toView(QPointF(visible.left(), visible.bottom())), QPointF(0, 0)));
        // toWorld undoes toView.
        QVERIFY(near(m.toWorld(m.toView(QPointF(12.5, 77))), QPointF(12.5, 77)));
    }

    void zoomAndPanMoveTheVisibleWindow()
    {
        Drawing d;
        d.addObject(std::make_unique<Line>(QPointF(200, 300), QPointF(400, 500)));
        Viewport v;
        v.resize(400, 400);
        v.setDrawing(&d);
        // A 400-pixel square over 100 units gives 4 pixels a unit.
        v.setVisibleWindow(QRectF(0, 0, 100, 100));
        QSignalSpy changed(&v, &Viewport::viewChanged);
        // zoomIn shrinks the window by 1.5 around its centre. The width becomes 100 / 1.5 = 200/3,
        // and the left edge moves from 0 to 50 - 100/3.
        v.zoomIn();
        QVERIFY(nearBox(v.visibleWindow(), QRectF(50 - 100 / 3.0, 50 - 100 / 3.0, 200 / 3.0, 200 / 3.0), 1e-9));
        // zoomOut grows the window by 1.5, back to where it started.
        v.zoomOut();
        QVERIFY(nearBox(v.visibleWindow(), QRectF(0, 0, 100, 100), 1e-9));
        v.panByPixels(QPointF(40, 0)); // 4 pixels a unit: the drawing follows the mouse right
        // 40 pixels at 4 pixels a unit is 10 units, and the window moves the opposite way, to -10.
        QVERIFY(nearBox(v.visibleWindow(), QRectF(-10, 0, 100, 100), 1e-9));
        v.zoomArea(QRectF(QPointF(10, 10), QPointF(30, 20)));
        // The area (10,10)-(30,20) is 20 by 10. The view is square, so the height widens to 20
        // around the area's centre (20,15), giving (10,5) with size 20 by 20.
        QVERIFY(nearBox(v.visibleWindow(), QRectF(10, 5, 20, 20), 1e-9));
        v.zoomExtent();
        // The line's 200 by 200 box must fit inside, with the window kept under 250 units wide.
        QVERIFY(v.visibleWindow().contains(QRectF(QPointF(200, 300), QPointF(400, 500))));
        QVERIFY(v.visibleWindow().width() < 250);
        // viewChanged fires once for each of the five calls after the spy was made.
        // setVisibleWindow came before the spy.
        QCOMPARE(changed.count(), 5);
    }

    void mouseEventsComeInDrawingUnits()
    {
        Viewport v;
        v.resize(400, 400);
        v.setVisibleWindow(QRectF(0, 0, 100, 100));
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QSignalSpy down(&v, &Viewport::mouseDown2D);
        QSignalSpy moved(&v, &Viewport::mouseMove2D);
        // Pixel (100,300) maps to x = 100/4 = 25 and y = 100 - 300/4 = 25.
        QTest::mouseMove(&v, QPoint(100, 300));
        // Pixel (200,100) maps to x = 50 and y = 100 - 25 = 75.
        QTest::mousePress(&v, Qt::LeftButton, {}, QPoint(200, 100));
        QTest::mouseRelease(&v, Qt::LeftButton, {}, QPoint(200, 100));
        QVERIFY(!moved.isEmpty());
        QVERIFY(near(moved.last().at(0).toPointF(), QPointF(25, 25)));
        QCOMPARE(down.count(), 1);
        QVERIFY(near(down.first().at(0).toPointF(), QPointF(50, 75)));
        // The signal's third argument is the pressed button.
        QCOMPARE(down.first().at(2).value<Qt::MouseButton>(), Qt::LeftButton);
    }

    void pickingUsesAnApertureInPixels()
    {
        Drawing d;
        d.addObject(std::make_unique<Line>(QPointF(0, 50), QPointF(100, 50)));
        Viewport v;
        v.resize(400, 400);
        v.setDrawing(&d);
        v.setVisibleWindow(QRectF(0, 0, 100, 100)); // 4 pixels a unit
        // The point is 1 unit from the line, which is 4 px at 4 pixels a unit and inside the 5 px
        // aperture. The next point is 1.5 units away, which is 6 px and outside it.
        QCOMPARE(v.pickObject(QPointF(50, 51), 5), 0);       // 4 px away
        QCOMPARE(v.pickObject(QPointF(50, 51.5), 5), NoObject); // 6 px away
        v.zoomOut();
        // After zoomOut the window is 150 units across 400 pixels, or 8/3 pixels a unit, so 1.5
        // units is 4 px.
        QCOMPARE(v.pickObject(QPointF(50, 51.5), 5), 0);       // 4 px away now
    }

    void redrawIsAnnouncedOncePerRebuild()
    {
        Drawing d;
        fillSampleDrawing(d);
        Viewport v;
        v.resize(200, 200);
        v.setDrawing(&d);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        // The wait lets the redraw that follows showing pass before the spy starts counting.
        QTest::qWait(20); // the first redraw's notice
        QSignalSpy redraw(&v, &Viewport::endRedraw);
        d.addObject(std::make_unique<Line>(QPointF(0, 0), QPointF(50, 50)));
        // Adding an object causes one rebuild, and QTRY_COMPARE waits for its endRedraw.
        QTRY_COMPARE(redraw.count(), 1);
        // A repaint without a change (hiding and showing the view) is no new redraw.
        v.hide();
        v.show();
        QTest::qWait(50);
        // Hiding and showing repaint the widget without any change to the drawing, so the count
        // stays at 1.
        QCOMPARE(redraw.count(), 1);
    }

    void viewImageHasBackgroundGridAndDrawing()
    {
        Drawing d;
        d.addObject(std::make_unique<Rectangle>(QPointF(40, 40), QPointF(60, 60)));
        Viewport v;
        v.resize(100, 100);
        v.setDrawing(&d);
        v.setBackgroundColor(QColor(255, 255, 200));
        v.setGridDelta(10, 10);
        v.setShowGrid(true);
        // toImage renders at the widget's size without the widget being shown.
        const QImage img = v.toImage();
        QCOMPARE(img.size(), QSize(100, 100));
        QCOMPARE(QColor(img.pixel(5, 5)), QColor(255, 255, 200));
        QCOMPARE(QColor(img.pixel(10, 10)), v.gridColor());
        // Inside the rectangle, the pixel has the layer's brush colour, which is white here.
        QCOMPARE(QColor(img.pixel(50, 50)), QColor(Qt::white)); // the layer's brush
        // The outline at x = 40 may land on pixel 39, 40 or 41, so any one of them being black is
        // accepted.
        const bool outline = QColor(img.pixel(39, 45)) == Qt::black || QColor(img.pixel(40, 45)) == Qt::black
            || QColor(img.pixel(41, 45)) == Qt::black;
        QVERIFY(outline);
    }

    void transparentViewShowsTheWidgetBehind()
    {
        QWidget panel;
        panel.resize(100, 100);
        // This child widget fills its background with green and sits behind the viewport added
        // next.
        QWidget picture(&panel);
        picture.setGeometry(0, 0, 100, 100);
        picture.setAutoFillBackground(true);
        QPalette pal = picture.palette();
        pal.setColor(QPalette::Window, QColor(0, 200, 0));
        picture.setPalette(pal);
        Drawing d;
        d.addObject(std::make_unique<Line>(QPointF(0, 50), QPointF(100, 50)));
        Viewport v(&panel);
        v.setGeometry(0, 0, 100, 100);
        v.setDrawing(&d);
        v.setShowGrid(false);
        v.setTransparent(true);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QImage shot = panel.grab().toImage();
        // While the viewport is transparent, the green shows through away from the line, and the
        // line at y = 50 is drawn black over it.
        QCOMPARE(QColor(shot.pixel(20, 20)), QColor(0, 200, 0));
        QCOMPARE(QColor(shot.pixel(20, 50)), QColor(Qt::black));
        v.setTransparent(false);
        shot = panel.grab().toImage();
        // Made opaque again, the viewport paints its own white background over the green.
        QCOMPARE(QColor(shot.pixel(20, 20)), QColor(Qt::white));
    }

    // An empty plan shows its background; its first object appears at once, and the view
    // is bare again when the object is deleted.
    void emptyPlanShowsItsBackgroundThenItsFirstObject()
    {
        Drawing d;
        Viewport v;
        v.resize(100, 100);
        v.setDrawing(&d);
        v.setShowGrid(false);
        v.setVisibleWindow(QRectF(0, 0, 100, 100));
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        // Before any object exists, only the white background appears.
        QImage shot = v.grab().toImage();
        QCOMPARE(QColor(shot.pixel(20, 50)), QColor(Qt::white));
        const ObjectId id = d.addObject(std::make_unique<Line>(QPointF(0, 50), QPointF(100, 50)));
        // The new line shows in the next grab without any explicit update call.
        shot = v.grab().toImage();
        bool line = false;
        // Rows 48 to 52 around y = 50 allow for wherever the thin line lands.
        for (int y = 48; y <= 52; ++y)
            line = line || QColor(shot.pixel(20, y)) == Qt::black;
        QVERIFY(line);
        d.deleteObject(id);
        shot = v.grab().toImage();
        for (int y = 48; y <= 52; ++y)
            QCOMPARE(QColor(shot.pixel(20, y)), QColor(Qt::white));
    }

    void gridFarFromTheOriginDoesNotHang()
    {
        Viewport v;
        v.resize(200, 200);
        v.setShowGrid(true);
        v.setGridDelta(10, 10);
        // At 1e20 neighbouring doubles are 16384 apart, so adding a grid step of 10 does not
        // change a coordinate. The test only requires rendering to return an image of the right
        // size.
        v.setVisibleWindow(QRectF(1e20, 1e20, 1000, 1000));
        QCOMPARE(v.toImage().size(), QSize(200, 200));
    }

    void goldenImages_data()
    {
        QTest::addColumn<bool>("realistic");
        QTest::addColumn<QRectF>("window");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("golden");
        QTest::newRow("whole") << false << QRectF(0, 0, 100, 100) << QSize(320, 240) << "golden_whole.png";
        QTest::newRow("zoomed") << false << QRectF(30, 30, 40, 30) << QSize(320, 240) << "golden_zoomed.png";
        // A plan's mix of objects and block references, whole and zoomed in.
        QTest::newRow("plan whole") << true << QRectF(0, 0, 1000, 1000) << QSize(640, 512)
                                    << "golden_plan_whole.png";
        QTest::newRow("plan zoomed") << true << QRectF(420, 380, 80, 64) << QSize(640, 512)
                                     << "golden_plan_zoomed.png";
    }
    void goldenImages()
    {
        QFETCH(bool, realistic);
        QFETCH(QRectF, window);
        QFETCH(QSize, size);
        QFETCH(QString, golden);
        Drawing d;
        if (realistic)
            testing::fillRealisticDrawing(d, 6000);
        else
            fillSampleDrawing(d);
        RenderOptions opt; // no antialiasing: the same pixels on every machine
        // Control points are drawn only for the sample's zoomed row, whose window is 40 units
        // wide.
        opt.showControlPoints = !realistic && window.width() < 50;
        // Aspect ratio 1 keeps the units square on a white background.
        const QImage img = renderToImage(d, ViewMapping(window, size, 1.0), Qt::white, opt);
        const QString path = QStringLiteral(ZP_TEST_FIXTURES "/") + golden;
        // Setting ZP_UPDATE_GOLDEN rewrites the stored image and skips the comparison.
        if (qEnvironmentVariableIsSet("ZP_UPDATE_GOLDEN")) {
            QVERIFY(img.save(path));
            QSKIP("golden image written");
        }
        const QImage expected(path);
        QVERIFY2(!expected.isNull(), qPrintable(path));
        const double share = differingShare(img, expected);
        // 0.002 is 0.2% of the pixels, which is up to 153 of the 76800 in a 320 by 240 image. On
        // failure the new image is saved under the temporary path so it can be compared.
        if (share > 0.002)
            img.save(tempPath(golden));
        QVERIFY2(share <= 0.002, qPrintable(QStringLiteral("%1% of the pixels differ; image in %2")
                                                 .arg(share * 100).arg(tempPath(golden))));
    }

    // A small plan at a zoom where every text, block and circle is many pixels
    // large: the redraw gives the reference images pixel for pixel, so any
    // faster way of drawing (bands, shortcuts for small objects) draws the
    // same thing where the objects are large enough to be seen.
    void redrawMatchesTheReferencePixelForPixel_data()
    {
        QTest::addColumn<int>("mix"); // 0 sample, 1 golden plan, 2 plan with hatches
        QTest::addColumn<QRectF>("window");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("reference");
        QTest::newRow("sample") << 0 << QRectF(0, 0, 100, 100) << QSize(640, 512) << "reference_sample.png";
        // 12.8 pixels a unit: the smallest text is 5 pixels high, the smallest block 10 wide.
        QTest::newRow("plan") << 1 << QRectF(400, 400, 100, 80) << QSize(1280, 1024) << "reference_plan.png";
        QTest::newRow("plan elsewhere") << 1 << QRectF(100, 650, 100, 80) << QSize(1280, 1024)
                                        << "reference_plan_elsewhere.png";
        QTest::newRow("plan with hatches") << 2 << QRectF(400, 400, 100, 80) << QSize(1280, 1024)
                                           << "reference_plan_hatches.png";
    }
    void redrawMatchesTheReferencePixelForPixel()
    {
        QFETCH(int, mix);
        QFETCH(QRectF, window);
        QFETCH(QSize, size);
        QFETCH(QString, reference);
        Drawing d;
        // Rows with mix 1 and 2 use two different realistic fixtures, and mix 0 uses the sample.
        if (mix == 1)
            testing::fillRealisticDrawing(d, 20000);
        else if (mix == 2)
            testing::fillRealisticPlan(d, 20000);
        else
            fillSampleDrawing(d);
        // Unlike goldenImages, default render options are used, and the result is converted to
        // RGB32 for an exact comparison.
        const QImage img =
            renderToImage(d, ViewMapping(window, size, 1.0), Qt::white).convertToFormat(QImage::Format_RGB32);
        const QString path = QStringLiteral(ZP_TEST_FIXTURES "/") + reference;
        if (qEnvironmentVariableIsSet("ZP_UPDATE_REFERENCE")) {
            QVERIFY(img.save(path));
            QSKIP("reference image written");
        }
        const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!expected.isNull(), qPrintable(path));
        // The sizes must match first, because the loop reads both images at the same coordinates.
        QCOMPARE(img.size(), expected.size());
        qint64 differing = 0;
        QPoint first;
        // Every pixel must be equal. The post-increment test is true only for the first
        // difference, whose position is kept for the message.
        for (int row = 0; row < img.height(); ++row)
            for (int col = 0; col < img.width(); ++col)
                if (img.pixel(col, row) != expected.pixel(col, row) && differing++ == 0)
                    first = QPoint(col, row);
        if (differing)
            img.save(tempPath(reference));
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at (%2, %3); image in %4")
                                                .arg(differing).arg(first.x()).arg(first.y())
                                                .arg(tempPath(reference))));
    }
};

// QTEST_MAIN creates a QApplication, which the Viewport widgets need.
QTEST_MAIN(TestCadView)
#include "test_cad_view.moc"
