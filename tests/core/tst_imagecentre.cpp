// The image centre: quarter turns, new pictures, drawing, saving, the clipboard, the
// photo list and scanning through the scanner library's test backend.
#include "core/context.h"
#include "core/mainform.h"
#include "core/menuwiring.h"
#include "core/mfdesenare.h"
#include "core/newbmpform.h"
#include "core/openers.h"
#include "core/picture.h"
#include "coretest.h"
#include "platform/desktop/scanner.h"
#include "platform/forms/dialogs.h"
#include "tests/designerinput.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <sane/sane.h>

using namespace zp::core;
using zp::DialogScript;

namespace {
// A 3x2 white picture with a red pixel at (0,0). It has no symmetry, so each quarter turn moves
// the red pixel to a corner that can be checked.
QImage redCorner() {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    return image;
}
// The threads of the test program now.
int threadCount() {
    // On Linux, each entry of /proc/self/task is one thread of this process.
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}
// Compares only the RGB bits, so alpha does not matter. An empty image counts as all of any
// colour.
bool allOf(const QImage &image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != (colour & 0xffffff))
                return false;
    return true;
}
} // namespace

// The scanner library is pointed at saneConfig through SANE_CONFIG_DIR. Each scanning test writes
// its own backend configuration there.
class TestImageCentre : public QObject {
    Q_OBJECT
    QTemporaryDir saneConfig;

    // The scanner library's configuration for the next use: the test backend with options.
    void configureScanner(const QMap<QString, QString> &options, bool withTest = true) {
        const QString fixture = QStringLiteral(ZP_TEST_FIXTURES "/sane");
        // The old files are removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(saneConfig.filePath(QStringLiteral("dll.conf")));
        QFile::remove(saneConfig.filePath(QStringLiteral("test.conf")));
        if (withTest)
            QVERIFY(QFile::copy(fixture + QStringLiteral("/dll.conf"), saneConfig.filePath(QStringLiteral("dll.conf"))));
        else {
            // An empty dll.conf loads no backend, so no source can be found.
            QFile empty(saneConfig.filePath(QStringLiteral("dll.conf")));
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        QFile in(fixture + QStringLiteral("/test.conf"));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
        // Every fixture line whose first word is one of the given options becomes "key value", for
        // example "mode Color". Options not in the fixture file are not added.
        for (QString &line : lines) {
            const QString key = line.section(QLatin1Char(' '), 0, 0);
            if (options.contains(key))
                line = key + QLatin1Char(' ') + options.value(key);
        }
        QFile out(saneConfig.filePath(QStringLiteral("test.conf")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(lines.join(QLatin1Char('\n')).toUtf8());
        // Set before the library is initialised, by announced() or by the code under test, so both
        // read this folder.
        qputenv("SANE_CONFIG_DIR", QFile::encodeName(saneConfig.path()));
    }
    // What the library announces for the test source before scanning.
    SANE_Parameters announced() {
        // Opens the test source in a session of its own, reads its parameters, then closes the
        // source and ends the session, so the code under test starts its own. If the source cannot
        // be opened, every parameter stays zero.
        SANE_Parameters p{};
        SANE_Int version = 0;
        sane_init(&version, nullptr);
        SANE_Handle h = nullptr;
        if (sane_open("test:0", &h) == SANE_STATUS_GOOD) {
            sane_get_parameters(h, &p);
            sane_close(h);
        }
        sane_exit();
        return p;
    }

private slots:
    void initTestCase() { zp::core::registerForms(); }
    // The forms and the shared context are reset, so the designFolder and dialogs of one test do
    // not reach the next.
    void cleanup() {
        zp::FormRegistry::destroyAll();
        resetContext();
    }

    void quarterTurns() {
        const QImage start = redCorner();
        QImage turned = rotatedClockwise(start);
        // One clockwise turn makes 3x2 into 2x3 and moves the red pixel from (0,0) to (1,0).
        QCOMPARE(turned.size(), QSize(2, 3));
        QCOMPARE(turned.pixel(1, 0) & 0xffffff, 0xff0000u);
        for (int i = 0; i < 3; ++i)
            turned = rotatedClockwise(turned);
        // Four turns give the start back. The start is converted to the result's format first,
        // because the turned image may be in a different format.
        QCOMPARE(turned, start.convertToFormat(turned.format()));
    }

    void rotateMenuTurnsThePicture() {
        Tmfdesenare f;
        f.setPicture(redCorner());
        f.Roteste1Click();
        QCOMPARE(f.picture().size(), QSize(2, 3));
        QCOMPARE(f.picture().pixel(1, 0) & 0xffffff, 0xff0000u);
        f.Roteste1Click();
        f.Roteste1Click();
        f.Roteste1Click();
        QCOMPARE(f.picture().pixel(0, 0) & 0xffffff, 0xff0000u);
        QCOMPARE(f.picture().size(), QSize(3, 2));
    }

    void roundCornerKeepsItsSigns() {
        QCOMPARE(roundCorner({10, 10}, {3, 4}), QSize(3, 3));
        QCOMPARE(roundCorner({3, 4}, {10, 10}), QSize(-3, -3)); // drawn right to left: negative, toward zero
    }

    void pictureSides_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        // Valid sides are whole numbers from 1 to 10000. Zero, 10001, negative numbers, decimals
        // and text are refused.
        QTest::newRow("1") << "1" << true;
        QTest::newRow("10000") << "10000" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("10001") << "10001" << false;
        QTest::newRow("-5") << "-5" << false;
        QTest::newRow("2,5") << "2,5" << false;
        QTest::newRow("text") << "abc" << false;
    }
    void pictureSides() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        int side = 0;
        QString error;
        QCOMPARE(parsePictureSide(text, side, &error), ok);
        // The error text is filled in exactly when the parse fails.
        QCOMPARE(error.isEmpty(), ok);
    }

    void newPictureAndCancel() {
        Tmfdesenare f;
        // A new window starts with a 200x200 picture.
        QCOMPARE(f.picture().size(), QSize(200, 200));
        // Nou1Click waits for the modal size dialog, so the answer is queued on a zero timer that
        // fires inside the dialog's event loop.
        QTimer::singleShot(0, [] {
            NewBMPForm()->WidthEdit->setText(QStringLiteral("30"));
            NewBMPForm()->HeightEdit->setText(QStringLiteral("20"));
            NewBMPForm()->accept();
        });
        f.Nou1Click();
        QCOMPARE(f.picture().size(), QSize(30, 20));
        // A new picture has no file name yet.
        QVERIFY(f.fileName().isEmpty());
        QTimer::singleShot(0, [] { NewBMPForm()->reject(); });
        f.Nou1Click();
        // Cancelling the size dialog leaves the 30x20 picture in place.
        QCOMPARE(f.picture().size(), QSize(30, 20));
    }

    // "Bitmap Dimensions" takes Escape as its "Cancel": sizes typed into it are dropped and the
    // picture stays; opened again, it makes a picture of the sizes typed with "OK".
    void sizeDialogClosesOnEscapeAsOnCancel_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Cancel") << "Cancel";
    }
    void sizeDialogClosesOnEscapeAsOnCancel() {
        QFETCH(QString, how);
        Tmfdesenare f;
        f.show();
        // The window is made active so that simulated keys reach it and its dialog.
        QApplication::setActiveWindow(&f);
        bool typed = false, closed = false;
        QTimer::singleShot(0, [&] {
            TNewBMPForm *d = NewBMPForm();
            QApplication::setActiveWindow(d);
            // This is true only if the width box has the focus when the dialog opens and the
            // typing succeeded.
            typed = QApplication::focusWidget() == d->WidthEdit && designerinput::typeOver(QStringLiteral("30"));
            if (how == QLatin1String("Escape"))
                designerinput::pressKey(Qt::Key_Escape);
            else
                designerinput::clickAt(d->CancelBtn);
            // The outcome is recorded first. A dialog still open is then accepted, only to end the
            // modal wait, and the size check below then fails.
            closed = !d->isVisible();
            if (d->isVisible())
                d->done(QDialog::Accepted);
        });
        f.Nou1Click();
        QVERIFY(typed);
        QVERIFY(closed);
        // After Escape or Cancel the picture is still 200x200, so the typed 30 was dropped.
        QCOMPARE(f.picture().size(), QSize(200, 200));
        QTimer::singleShot(0, [&] {
            TNewBMPForm *d = NewBMPForm();
            QApplication::setActiveWindow(d);
            // Only the width is retyped. The resulting 40x200 shows that the height box held 200.
            designerinput::typeOver(QStringLiteral("40"));
            designerinput::clickAt(d->OKBtn);
            if (d->isVisible())
                d->done(QDialog::Rejected);
        });
        f.Nou1Click();
        QCOMPARE(f.picture().size(), QSize(40, 200));
    }

    // "OK" is the size dialog's default button: Enter in a size box makes a picture of the
    // sizes typed, as "OK" does; Enter on "Cancel", which has the focus, cancels.
    void sizeDialogTakesEnterAsItsOk_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Enter in Height") << "HeightEdit" << QSize(30, 20);
        QTest::newRow("Enter on Cancel") << "CancelBtn" << QSize(200, 200);
    }
    void sizeDialogTakesEnterAsItsOk() {
        QFETCH(QString, where);
        QFETCH(QSize, size);
        Tmfdesenare f;
        f.show();
        QApplication::setActiveWindow(&f);
        bool closed = false;
        QTimer::singleShot(0, [&] {
            TNewBMPForm *d = NewBMPForm();
            QApplication::setActiveWindow(d);
            designerinput::typeOver(QStringLiteral("30"));
            designerinput::clickAt(d->HeightEdit);
            designerinput::typeOver(QStringLiteral("20"));
            if (where == QLatin1String("CancelBtn"))
                d->CancelBtn->setFocus(Qt::TabFocusReason);
            designerinput::pressKey(Qt::Key_Return);
            closed = !d->isVisible();
            if (d->isVisible())
                d->done(QDialog::Rejected);
        });
        f.Nou1Click();
        QVERIFY(closed);
        QCOMPARE(f.picture().size(), size);
    }

    void badSizeKeepsTheDialogOpen() {
        TNewBMPForm *d = NewBMPForm();
        // With the sizes preset to 10x10 and the width set to 0, accept must refuse. The message
        // names the 10000 limit, and the result stays 0.
        d->preset(10, 10);
        d->WidthEdit->setText(QStringLiteral("0"));
        DialogScript script;
        d->accept();
        QVERIFY(script.lastText().contains(QStringLiteral("10000")));
        QCOMPARE(d->result(), 0);
    }

    void dragDrawsOnRelease() {
        Tmfdesenare f;
        f.setShape(Tmfdesenare::Shape::Rectangle);
        // The rectangle's corners are (10,10) and (50,40). The point (10,25) lies on its left
        // edge.
        f.ImageMouseDown({10, 10});
        QCOMPARE(f.StatusPanel0->text(), QStringLiteral("Origin: (10, 10)"));
        f.ImageMouseMove({50, 40});
        QCOMPARE(f.StatusPanel1->text(), QStringLiteral("Current: (50, 40)"));
        QVERIFY(f.drawing());
        // The outline is only drawn over the picture while dragging.
        QCOMPARE(f.picture().pixel(10, 25) & 0xffffff, 0xffffffu);
        f.ImageMouseUp({50, 40});
        QVERIFY(!f.drawing());
        // The release draws the rectangle into the picture, so (10,25) turns black.
        QCOMPARE(f.picture().pixel(10, 25) & 0xffffff, 0x000000u);
    }

    void saveNeedsAName() {
        QTemporaryDir dir;
        ctx().designFolder = dir.path();
        Tmfdesenare f;
        DialogScript script;
        // An empty name stands for a cancelled save dialog, and nothing is written.
        script.file(QString());
        f.Salveaza1Click();
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
        const QString path = dir.filePath(QStringLiteral("plan.bmp"));
        script.file(path);
        f.Salveaza1Click();
        QCOMPARE(f.fileName(), path);
        QCOMPARE(QImage(path).size(), QSize(200, 200));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"plan.bmp"}); // no temporary left
    }

    void pasteOnlyPictures() {
        Tmfdesenare f;
        QApplication::clipboard()->setText(QStringLiteral("text"));
        f.Insereaza1Click();
        // Text on the clipboard is not pasted, and the picture stays all white.
        QVERIFY(allOf(f.picture(), qRgb(255, 255, 255)));
        QImage red(5, 5, QImage::Format_RGB32);
        red.fill(Qt::red);
        QApplication::clipboard()->setImage(red);
        f.Insereaza1Click();
        // The 5x5 red picture is pasted at the top-left corner: (4,4) turns red, (5,5) stays
        // white, and the size is kept.
        QCOMPARE(f.picture().pixel(4, 4) & 0xffffff, 0xff0000u);
        QCOMPARE(f.picture().pixel(5, 5) & 0xffffff, 0xffffffu);
        QCOMPARE(f.picture().size(), QSize(200, 200));
    }

    void photoListMaskIgnoresCase() {
        QTemporaryDir dir;
        for (const char *name : {"a.jpg", "B.JPG", "c.Bmp", "d.png", "e.txt"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The mask takes .jpg and .bmp in any case and leaves out .png and .txt. The expected list
        // gives them in this order.
        QCOMPARE(TMainForm::picturesIn(dir.path()), (QStringList{"a.jpg", "B.JPG", "c.Bmp"}));
        TMainForm empty(QString{});
        QCOMPARE(empty.FileListBox1->count(), 0);
    }

    void photoListShowsAPicture() {
        QTemporaryDir dir;
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(dir.filePath(QStringLiteral("poza.jpg")), "JPG"));
        TMainForm list(dir.path());
        QCOMPARE(list.FileListBox1->count(), 1);
        list.FileListBox1->setCurrentRow(0);
        // Clicking the selected name loads the photo into Image1 at its own 12x8 size.
        list.FileListBox1Click();
        QCOMPARE(list.Image1->pixmap().size(), QSize(12, 8));
    }

    void openerMakesAFreshWindow() {
        QVERIFY(hasOpener(QStringLiteral("mfdesenare")));
        OpenRequest rq;
        // Each call opens a new visible window. Two calls must give two windows, and both are
        // closed here.
        openTarget(QStringLiteral("mfdesenare"), rq);
        openTarget(QStringLiteral("mfdesenare"), rq);
        int windows = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<Tmfdesenare *>(w) && w->isVisible()) {
                ++windows;
                w->close();
            }
        QCOMPARE(windows, 2);
    }

    // ---- Scanning

    void scans_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("threePass");
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QRgb>("colour");
        // Each row sets the test backend's mode, depth, picture, three-pass and hand-scanner
        // options. The last column is the one colour every pixel must have. Depth 1 covers line
        // art, and three-pass sends the colour in separate frames.
        QTest::newRow("grey 8 black") << "Gray" << "8" << "\"Solid black\"" << "false" << "false" << qRgb(0, 0, 0);
        QTest::newRow("grey 8 white") << "Gray" << "8" << "\"Solid white\"" << "false" << "false"
                                      << qRgb(255, 255, 255);
        QTest::newRow("grey 16 white") << "Gray" << "16" << "\"Solid white\"" << "false" << "false"
                                       << qRgb(255, 255, 255);
        QTest::newRow("colour 8 white") << "Color" << "8" << "\"Solid white\"" << "false" << "false"
                                        << qRgb(255, 255, 255);
        QTest::newRow("colour 16 black") << "Color" << "16" << "\"Solid black\"" << "false" << "false" << qRgb(0, 0, 0);
        QTest::newRow("lineart black") << "Gray" << "1" << "\"Solid black\"" << "false" << "false" << qRgb(0, 0, 0);
        QTest::newRow("lineart white") << "Gray" << "1" << "\"Solid white\"" << "false" << "false"
                                       << qRgb(255, 255, 255);
        QTest::newRow("colour 1 black") << "Color" << "1" << "\"Solid black\"" << "false" << "false" << qRgb(0, 0, 0);
        QTest::newRow("colour 1 white") << "Color" << "1" << "\"Solid white\"" << "false" << "false"
                                        << qRgb(255, 255, 255);
        QTest::newRow("three-pass black") << "Color" << "8" << "\"Solid black\"" << "true" << "false" << qRgb(0, 0, 0);
        QTest::newRow("three-pass white") << "Color" << "8" << "\"Solid white\"" << "true" << "false"
                                          << qRgb(255, 255, 255);
        QTest::newRow("hand-scanner") << "Gray" << "8" << "\"Solid white\"" << "false" << "true"
                                      << qRgb(255, 255, 255);
    }
    void scans() {
        QFETCH(QString, mode);
        QFETCH(QString, depth);
        QFETCH(QString, picture);
        QFETCH(QString, threePass);
        QFETCH(QString, hand);
        QFETCH(QRgb, colour);
        configureScanner({{"mode", mode}, {"depth", depth}, {"test-picture", picture}, {"three-pass", threePass},
                          {"hand-scanner", hand}});
        // What the library announced before scanning gives the expected width and height.
        const SANE_Parameters p = announced();
        QString error;
        const QImage image = zp::desktop::scanPicture(QStringLiteral("test:0"), &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.width(), p.pixels_per_line);
        // A hand scanner announces no line count in advance, with lines at -1. Then only a
        // positive height is required.
        if (p.lines > 0)
            QCOMPARE(image.height(), p.lines);
        else
            QVERIFY(image.height() > 0);
        // On failure, the message shows the first pixel and the announced parameters.
        QVERIFY2(allOf(image, colour), qPrintable(QStringLiteral("pixel %1 depth %2 format %3 bpl %4 ppl %5")
                                                      .arg(image.pixel(0, 0), 0, 16)
                                                      .arg(p.depth)
                                                      .arg(p.format)
                                                      .arg(p.bytes_per_line)
                                                      .arg(p.pixels_per_line)));
    }

    void sourcesAreListed() {
        configureScanner({});
        const auto sources = zp::desktop::scanSources();
        // The fixture's dll.conf loads only the test backend, so exactly one source is found.
        QCOMPARE(sources.size(), 1);
        QCOMPARE(sources.first().name, QStringLiteral("test:0"));
    }

    void scanFromTheWindow() {
        configureScanner({{"test-picture", "\"Solid black\""}});
        Tmfdesenare f;
        f.Selecteazasursa1Click();
        // After the source is chosen, the window holds test:0 as its scan source.
        QCOMPARE(f.scanSource(), QStringLiteral("test:0"));
        QSignalSpy done(&f, &Tmfdesenare::scanFinished);
        f.Scaneaza1Click();
        // The scan runs in the background. ScanStatus shows while it runs, and the test waits up
        // to 20 seconds for scanFinished.
        QVERIFY(f.ScanStatus->isVisibleTo(&f));
        QVERIFY(done.wait(20000));
        QVERIFY(allOf(f.picture(), qRgb(0, 0, 0)));
        // The scanned picture replaced the 200x200 default and is all black.
        QVERIFY(f.picture().size() != QSize(200, 200));
    }

    void cancelledScanKeepsThePicture() {
        // A large picture, cancelled as soon as it starts.
        configureScanner({{"resolution", "300.0"}, {"mode", "Color"}, {"depth", "16"}});
        Tmfdesenare f;
        f.setScanSource(QStringLiteral("test:0"));
        QSignalSpy done(&f, &Tmfdesenare::scanFinished);
        DialogScript script;
        f.Scaneaza1Click();
        // The scan must still be running when it is cancelled, or the cancel would not be
        // exercised.
        QVERIFY(f.scanning());
        f.cancelScan();
        QVERIFY(done.wait(20000));
        // Cancelling reports the cancellation and keeps the old 200x200 picture.
        QCOMPARE(script.lastText(), QStringLiteral("Scanarea a fost anulata."));
        QCOMPARE(f.picture().size(), QSize(200, 200));
    }

    void closingTheWindowDuringAScanWaitsForTheLibrary() {
        // A slow scan: the library's reader waits a tenth of a second before each buffer.
        configureScanner({{"resolution", "300.0"}, {"mode", "Color"}, {"depth", "16"},
                          {"read-delay", "true"}, {"read-delay-duration", "100000"}});
        // The thread count before the window opens.
        const int before = threadCount();
        OpenRequest rq;
        openTarget(QStringLiteral("mfdesenare"), rq);
        QPointer<Tmfdesenare> f;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<Tmfdesenare *>(w); window && window->isVisible())
                f = window;
        QVERIFY(f);
        f->setScanSource(QStringLiteral("test:0"));
        f->Scaneaza1Click();
        QVERIFY(f->scanning());
        // The scan's thread, the watcher of its cancel and the library's reader are at work.
        QTRY_VERIFY(threadCount() >= before + 3);
        const int during = threadCount();
        f->close();
        // Running the deferred deletes destroys the window, which sets the QPointer to null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        // Once the window is gone, the three scanning threads have ended too, so closing waited
        // for the library instead of leaving its threads running.
        QCOMPARE(threadCount(), during - 3);
    }

    void noSourceSaysSo() {
        // With no backend configured, the window says no source was found and keeps its picture.
        configureScanner({}, false);
        Tmfdesenare f;
        DialogScript script;
        f.Scaneaza1Click();
        QCOMPARE(script.lastText(), QStringLiteral("Nu a fost gasita nicio sursa de scanare."));
        QCOMPARE(f.picture().size(), QSize(200, 200));
    }
};

QTEST_MAIN(TestImageCentre)
#include "tst_imagecentre.moc"
