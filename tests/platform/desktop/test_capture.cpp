// The screen capture on a real X server (Xvfb): the screen is read after the
// delay, shown in a full-screen overlay, and the rectangle dragged over it is
// the picture; Escape and the right button cancel.

#include "platform/desktop/screencapture.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QTest>

using namespace zp::desktop;

namespace {

// A window in four coloured quarters at a known place of the screen.
class Quarters : public QWidget {
public:
    // Frameless and at (100, 100), 200 x 200, so the quarters cover known screen points: red over
    // x and y from 100 to 199, green to its right, blue below it and yellow at the bottom right.
    Quarters() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) { setGeometry(100, 100, 200, 200); }
    bool painted = false;

protected:
    // Sets painted so that init can wait until the quarters have really been drawn.
    void paintEvent(QPaintEvent *) override
    {
        painted = true;
        QPainter p(this);
        p.fillRect(0, 0, 100, 100, QColor(200, 0, 0));
        p.fillRect(100, 0, 100, 100, QColor(0, 160, 0));
        p.fillRect(0, 100, 100, 100, QColor(0, 0, 220));
        p.fillRect(100, 100, 100, 100, QColor(240, 200, 0));
    }
};

// done tells a callback that has not run yet apart from one that ran with a null picture.
struct Result {
    bool done = false;
    QImage picture;
    QString error;
};

// r is captured by reference, so each test keeps its Result alive until done is seen.
CaptureDone into(Result &r)
{
    return [&r](const QImage &picture, const QString &error) {
        r.done = true;
        r.picture = picture;
        r.error = error;
    };
}

} // namespace

class TestCapture : public QObject {
    Q_OBJECT
    Quarters *window = nullptr;

private slots:
    void initTestCase()
    {
        // The capture reads an X server's screen, so it is skipped on any other platform;
        // screenReadable is checked here so an unreadable screen fails at once rather than as a
        // wrong picture.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the capture reads an X server's screen");
        QVERIFY(screenReadable());
    }
    void init()
    {
        window = new Quarters;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // On the screen, not only exposed: painted and handed to the X server.
        QTRY_VERIFY(window->painted);
        // Pending requests are flushed to the X server, so the screen read finds the quarters and
        // not an empty window.
        QApplication::processEvents();
        QApplication::sync();
    }
    void cleanup()
    {
        // An overlay left by a failed test is closed, or the next test's capture would be refused
        // as a second one.
        if (QWidget *o = captureOverlay())
            o->close();
        delete window;
        window = nullptr;
    }

    void theDraggedRectangleIsThePicture_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<QColor>("bottomRight");
        QTest::addRow("down and right") << QPoint(150, 150) << QPoint(250, 230) << QColor(200, 0, 0) << QColor(240, 200, 0);
        QTest::addRow("up and left") << QPoint(280, 140) << QPoint(120, 280) << QColor(200, 0, 0) << QColor(240, 200, 0);
        QTest::addRow("one quarter") << QPoint(210, 110) << QPoint(290, 190) << QColor(0, 160, 0) << QColor(0, 160, 0);
    }
    void theDraggedRectangleIsThePicture()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QColor, topLeft);
        QFETCH(QColor, bottomRight);
        Result r;
        // With the default delay the overlay does not exist right after the call.
        captureScreenRectangle(window, into(r));
        // The screen is read after the delay, not at once.
        QVERIFY(!captureOverlay());
        QTRY_VERIFY(captureOverlay() && captureOverlay()->isVisible());
        QWidget *overlay = captureOverlay();
        QVERIFY(QTest::qWaitForWindowExposed(overlay));
        // The overlay covers the whole screen, so the points pressed below are screen points.
        QCOMPARE(overlay->geometry(), window->screen()->geometry());
        QVERIFY(window->isVisible() && !window->isMinimized()); // nothing is minimised for the capture
        QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(overlay, (from + to) / 2);
        QTest::mouseMove(overlay, to);
        QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, to);
        QTRY_VERIFY(r.done);
        QVERIFY(r.error.isEmpty());
        // Two corners give a rectangle that includes both, so (150, 150) to (250, 230) frames 101
        // x 81; pixel (2, 2) is screen (152, 152), red, and pixel (98, 78) is screen (248, 228),
        // yellow.
        const QRect framed = QRect(from, to).normalized();
        QCOMPARE(r.picture.size(), framed.size());
        QCOMPARE(r.picture.pixelColor(2, 2), topLeft);
        QCOMPARE(r.picture.pixelColor(r.picture.width() - 3, r.picture.height() - 3), bottomRight);
        // The overlay goes away once the picture is delivered.
        QTRY_VERIFY(!captureOverlay());
    }

    void cancelling_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addRow("escape") << true;
        QTest::addRow("right button") << false;
    }
    void cancelling()
    {
        QFETCH(bool, escape);
        Result r;
        captureScreenRectangle(window, into(r), 0);
        QTRY_VERIFY(captureOverlay() && captureOverlay()->isVisible());
        QWidget *overlay = captureOverlay();
        QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(120, 120));
        QTest::mouseMove(overlay, QPoint(200, 200));
        if (escape)
            QTest::keyClick(overlay, Qt::Key_Escape);
        else
            QTest::mouseClick(overlay, Qt::RightButton, Qt::NoModifier, QPoint(200, 200));
        QTRY_VERIFY(r.done);
        // Cancelling ends the capture with a null picture and no error text, so callers can tell
        // it from a failure.
        QVERIFY(r.picture.isNull());
        QVERIFY(r.error.isEmpty());
        QTRY_VERIFY(!captureOverlay());
    }

    void aClickIsNoRectangle()
    {
        Result r;
        captureScreenRectangle(window, into(r), 0);
        QTRY_VERIFY(captureOverlay() && captureOverlay()->isVisible());
        QWidget *overlay = captureOverlay();
        // A click without a drag frames nothing: no result is delivered and the overlay stays
        // until Escape.
        QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
        QVERIFY(!r.done);
        QVERIFY(captureOverlay());
        QTest::keyClick(overlay, Qt::Key_Escape);
        QTRY_VERIFY(r.done);
    }

    void aSecondCaptureWhileOneRunsIsRefused()
    {
        Result first, second;
        captureScreenRectangle(window, into(first), 0);
        // The second call is answered at once with a null picture while the first capture keeps
        // running until it is cancelled.
        captureScreenRectangle(window, into(second), 0);
        QVERIFY(second.done);
        QVERIFY(second.picture.isNull());
        QTRY_VERIFY(captureOverlay() && captureOverlay()->isVisible());
        QTest::keyClick(captureOverlay(), Qt::Key_Escape);
        QTRY_VERIFY(first.done);
    }
};

QTEST_MAIN(TestCapture)
#include "test_capture.moc"
