// "Captura de imagine" and the capture path of "Imprima" on a real X server
// (Xvfb): the designer drags a rectangle over the frozen screen; the picture
// goes to the clipboard (and, for "Imprima", onto the print panel and into
// the picture table); Escape puts nothing on the clipboard.
#include "core/context.h"
#include "core/openers.h"
#include "core/coretables.h"
#include "core/mfdesign.h"
#include "coretest.h"
#include "platform/cad/viewport.h"
#include "platform/desktop/screencapture.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/report/render.h"
#include "platform/table/tablefile.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

using namespace zp::core;
using zp::table::TableFile;

// Each test gets a fresh program folder and a new main window in init; cleanup closes any capture
// overlay still up, destroys all forms and deletes the window, so no overlay or form survives into
// the next test. The clipboard does persist between tests, so the tests that read it first put the
// marker picture on it.
class TestCapture : public QObject {
    Q_OBJECT
    QString program;
    // Owned by the test: created in init, deleted and reset to null in cleanup.
    Tmfdesign *main = nullptr;

    // The two print tests call this first; after it,
    // printOverTheBackgroundFramesThePlanOnTheScreen expects the local view to be transparent.
    void choose() { coretest::chooseAlfaBeta(main, program); }
    // The view's rectangle on the screen, less a margin.
    QRect inView() {
        // The view's rectangle in global screen coordinates, because the capture overlay covers
        // the whole frozen screen.
        const QRect r(main->LocalView->mapToGlobal(QPoint(0, 0)), main->LocalView->size());
        // The margin is cut off and the result is capped at 300x200 from the view's corner. For
        // example, a 1000x600 view at (0,50) gives x 40..959 and y 90..609; the cap spans x 0..299
        // and y 50..249, so the result is (40,90) with size 260x160.
        return r.adjusted(40, 40, -40, -40).intersected(QRect(r.topLeft(), QSize(300, 200)));
    }
    QWidget *overlay() {
        // The overlay only appears after a delay, so this polls while processing events, within
        // qWaitFor's default five seconds. On a timeout it returns null, and the caller's QVERIFY
        // then fails.
        if (!QTest::qWaitFor([] { return zp::desktop::captureOverlay() && zp::desktop::captureOverlay()->isVisible(); }))
            return nullptr;
        return zp::desktop::captureOverlay();
    }
    // Imitates a designer's drag: press at the top-left corner, pass through the centre, release
    // at the bottom-right corner. The size of the selection is that of r.
    void drag(QWidget *o, const QRect &r) {
        QTest::mousePress(o, Qt::LeftButton, Qt::NoModifier, r.topLeft());
        QTest::mouseMove(o, r.center());
        QTest::mouseMove(o, r.bottomRight());
        QTest::mouseRelease(o, Qt::LeftButton, Qt::NoModifier, r.bottomRight());
    }
    // A small solid picture in an uncommon colour. If its 17x11 size or its colour is still on the
    // clipboard, nothing replaced it.
    static QImage marker() {
        QImage m(17, 11, QImage::Format_RGB32);
        m.fill(QColor(10, 20, 30));
        return m;
    }

private slots:
    // Other platforms, such as offscreen, have no X screen to read, so the whole case is skipped.
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the capture reads an X server's screen");
    }
    // The main-window forms are registered before the window is built. The window is placed at the
    // screen's origin and the test waits until it is exposed, so mapToGlobal in inView gives real
    // screen positions.
    void init() {
        program = coretest::freshProgramFolder();
        zp::core::registerMainWindowForms();
        main = new Tmfdesign;
        main->setGeometry(0, 0, 1000, 700);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }
    // The overlay is closed before the forms and the main window go, so a test that failed halfway
    // does not leave it on screen for the next one.
    void cleanup() {
        if (QWidget *o = zp::desktop::captureOverlay())
            o->close();
        zp::FormRegistry::destroyAll();
        delete main;
        main = nullptr;
    }

    void captureGoesToTheClipboard() {
        QGuiApplication::clipboard()->setImage(marker());
        QVERIFY(main->runEntry(QStringLiteral("Capturadeimagine1")));
        // Right after the entry runs, the overlay is not up yet, because the capture starts only
        // after its delay.
        QVERIFY(!zp::desktop::captureOverlay()); // after the delay
        QWidget *o = overlay();
        QVERIFY(o);
        const QRect r = inView();
        drag(o, r);
        // The overlay disappears once the capture is taken, so waiting for that ensures the
        // clipboard has been written.
        QTRY_VERIFY(!zp::desktop::captureOverlay());
        const QImage got = QGuiApplication::clipboard()->image();
        // The clipboard picture is exactly the dragged rectangle, for example 260x160 in the case
        // worked in inView.
        QCOMPARE(got.size(), r.size());
        // A pixel that differs from the marker's colour shows that screen content replaced the
        // marker.
        QVERIFY(got.pixelColor(5, 5) != QColor(10, 20, 30));
    }

    void escapePutsNothingOnTheClipboard() {
        QGuiApplication::clipboard()->setImage(marker());
        QVERIFY(main->runEntry(QStringLiteral("Capturadeimagine1")));
        QWidget *o = overlay();
        QVERIFY(o);
        QTest::keyClick(o, Qt::Key_Escape);
        QTRY_VERIFY(!zp::desktop::captureOverlay());
        // The clipboard still holds the 17x11 marker, so Escape wrote nothing.
        QCOMPARE(QGuiApplication::clipboard()->image().size(), marker().size());
    }

    void printOverTheBackgroundFramesThePlanOnTheScreen() {
        choose();
        QVERIFY(main->LocalView->isTransparent());
        QVERIFY(main->runEntry(QStringLiteral("Imprima1")));
        // The print panel stays hidden until the capture ends.
        QVERIFY(!main->Panel4->isVisible()); // the panel waits for the picture
        QWidget *o = overlay();
        QVERIFY(o);
        const QRect r = inView();
        drag(o, r);
        // The panel appears only after the release, once the picture exists.
        QTRY_VERIFY(main->Panel4->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->image().size(), r.size());
        // The same picture reaches three places: the clipboard, the panel's image, and the picture
        // table in the program folder.
        QCOMPARE(main->DBImage1->pixmap().size(), r.size());
        auto pictures = TableFile::openUnshared(zp::desktop::programFolder(zp::desktop::Program::Plenora), QStringLiteral("Tbraport.db"));
        // The picture table holds exactly one row, and its picture has the dragged size.
        QCOMPARE(pictures->rowCount(), 1);
        QCOMPARE(zp::report::imageFromBytes(pictures->picture(0, 0)).size(), r.size());
    }

    void cancelledPrintCaptureKeepsTheClipboardsPicture() {
        choose();
        QGuiApplication::clipboard()->setImage(marker());
        QVERIFY(main->runEntry(QStringLiteral("Imprima1")));
        QWidget *o = overlay();
        QVERIFY(o);
        QTest::keyClick(o, Qt::Key_Escape);
        // After Escape the panel still opens, and it shows whatever picture the clipboard already
        // held, here the 17x11 marker.
        QTRY_VERIFY(main->Panel4->isVisible());
        QCOMPARE(main->DBImage1->pixmap().size(), marker().size());
    }
};

QTEST_MAIN(TestCapture)
#include "tst_capture.moc"
