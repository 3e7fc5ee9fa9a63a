// The presentation window on a real X server (xcb, Mesa): its window, a drawn
// frame showing panel 1's picture, a click handing the panel's address over,
// texture messages, and Escape ending it. Skipped only where no OpenGL
// context can be made.
#include "platform/desktop/folders.h"
#include "platform/desktop/launch.h"
#include "platform/forms/dialogs.h"
#include "presentation/sceneview.h"
#include "presentation/textures.h"

#include <QElapsedTimer>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <GL/gl.h>

#include <limits>

using namespace korvalent;

namespace {

bool canMakeContext()
{
    QOpenGLContext probe;
    probe.setFormat(SceneView::sceneFormat());
    return probe.create();
}

// The view, noting when each frame begins.
class TimedView : public SceneView {
public:
    TimedView() { clock.start(); }
    QElapsedTimer clock;
    QList<qint64> starts;

protected:
    void paintGL() override
    {
        starts << clock.elapsed();
        SceneView::paintGL();
    }
};

} // namespace

class TestKorvalentView : public QObject {
    Q_OBJECT
    QString folder_;
    QList<QStringList> handed_;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the view needs the xcb platform");
        if (!canMakeContext())
            QSKIP("no OpenGL context can be made here");
        folder_ = zp::desktop::programFolder(zp::desktop::Program::Korvalent);
        // A one-colour picture for panel 1, a page for its address, a tunnel picture.
        QImage red(64, 64, QImage::Format_RGB32);
        red.fill(QColor(255, 0, 0));
        QVERIFY(red.save(folder_ + QStringLiteral("/rosu.jpg"), "JPG", 100));
        QImage grey(32, 32, QImage::Format_RGB32);
        grey.fill(QColor(60, 60, 60));
        QVERIFY(grey.save(folder_ + QStringLiteral("/tunnel2.bmp"), "BMP"));
        QFile page(folder_ + QStringLiteral("/panou1.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body>Panou</body></html>");
        page.close();
        QSettings ini(folder_ + QStringLiteral("/zantrel.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("panouri/imagine1"), QStringLiteral("rosu.jpg"));
        ini.setValue(QStringLiteral("panouri/adresa1"), QStringLiteral("panou1.html"));
        ini.setValue(QStringLiteral("panouri/imagine2"), QStringLiteral("lipsa.tga"));
        ini.setValue(QStringLiteral("panouri/adresa2"), QStringLiteral("file:///etc/passwd"));
        ini.sync();
        zp::desktop::setHandOffRunner([this](const QString &program, const QStringList &args, zp::desktop::HandOffDone) {
            handed_ << (QStringList{program} + args);
        });
    }
    void cleanupTestCase() { zp::desktop::setHandOffRunner({}); }

    void windowAndFrame()
    {
        zp::DialogScript script;
        SceneView view;
        QCOMPARE(view.windowTitle(), QStringLiteral("Korvalent Software Company"));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.size(), QSize(800, 600));
        QCOMPARE(view.format().profile(), QSurfaceFormat::CompatibilityProfile);
        QCOMPARE(SceneView::sceneFormat().swapInterval(), 1);
        QVERIFY(view.format().depthBufferSize() >= 16);
        QVERIFY(view.panelTexture(1) != 0);
        QVERIFY(view.tunnelTexture() != 0);
        QCOMPARE(view.panelTexture(2), GLuint(0)); // its picture is missing: untextured
        QCOMPARE(view.textureMessages(), QStringList{QStringLiteral("File not found  - lipsa.tga")});
        QTRY_VERIFY(script.texts().contains(QStringLiteral("File not found  - lipsa.tga")));

        view.restartScene();
        const QImage frame = view.grabFramebuffer();
        QCOMPARE(frame.size(), QSize(800, 600));
        const QColor c = frame.pixelColor(395, 300);
        QVERIFY2(c.red() > 200 && c.green() < 50 && c.blue() < 50, qPrintable(c.name()));
        QVERIFY(view.state().frames >= 1);
        frame.save(QDir::tempPath() + QStringLiteral("/korvalent-frame.png"));

        // The title counts the frames of the last second.
        QTRY_VERIFY_WITH_TIMEOUT(view.windowTitle().endsWith(QStringLiteral(" FPS]")), 3000);
        QVERIFY(view.windowTitle().startsWith(QStringLiteral("Korvalent Software Company   [")));
    }

    void framesFollowTheDisplay()
    {
        // The tunnel is drawn at the display's pace, not as fast as the processor
        // allows: where the driver does not wait for the display (software OpenGL
        // under a virtual X server), a frame begins a whole frame period after the
        // one before it, never sooner.
        zp::DialogScript script;
        TimedView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(300); // the start-up frames (first showing, textures)
        view.starts.clear();
        QTRY_VERIFY_WITH_TIMEOUT(view.starts.size() >= 40, 10000);
        qint64 shortest = std::numeric_limits<qint64>::max();
        for (int k = 1; k < view.starts.size(); ++k)
            shortest = std::min(shortest, view.starts[k] - view.starts[k - 1]);
        // The clock counts whole milliseconds.
        QVERIFY2(shortest >= kFramePeriod_ms - 1, qPrintable(QString::number(shortest)));
    }

    void clickOpensThePanelsAddress()
    {
        zp::DialogScript script;
        SceneView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.restartScene();
        handed_.clear();
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(395, 300));
        QCOMPARE(handed_.size(), 1);
        QCOMPARE(handed_[0].last(), QUrl::fromLocalFile(QFileInfo(folder_ + QStringLiteral("/panou1.html")).canonicalFilePath()).toString());
        // Above the panel, and on panel 2 whose address is refused: nothing.
        view.restartScene();
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(400, 195));
        view.restartScene();
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(577, 300));
        QCOMPARE(handed_.size(), 1);
    }

    void escapeEndsAndFrees()
    {
        zp::DialogScript script;
        auto *view = new SceneView;
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QVERIFY(view->panelTexture(1) != 0);
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!view->isVisible());
        QCOMPARE(view->panelTexture(1), GLuint(0));
        QCOMPARE(view->tunnelTexture(), GLuint(0));
        delete view;
    }

    void arrowKeysChangeTheSpeed()
    {
        zp::DialogScript script;
        SceneView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::keyPress(&view, Qt::Key_Down);
        QVERIFY(keyDown(view.state(), Arrow::Down));
        QTest::keyRelease(&view, Qt::Key_Down);
        QVERIFY(!keyDown(view.state(), Arrow::Down));
        // Up and Left held together: letting go of one keeps the other.
        QTest::keyPress(&view, Qt::Key_Up);
        QTest::keyPress(&view, Qt::Key_Left);
        QTest::keyRelease(&view, Qt::Key_Left);
        view.state().speed = 0;
        applyKeys(view.state());
        QVERIFY(qAbs(view.state().speed - kSpeedStep) < 1e-6f);
        QTest::keyPress(&view, Qt::Key_Right);
        QTest::keyPress(&view, Qt::Key_Down);
        QTest::keyRelease(&view, Qt::Key_Right);
        QTest::keyRelease(&view, Qt::Key_Up);
        view.state().speed = 0;
        applyKeys(view.state());
        QVERIFY(qAbs(view.state().speed + kSpeedStep) < 1e-6f);
        QTest::keyRelease(&view, Qt::Key_Down);
    }

    // While the window is hidden it draws nothing; the time it stayed hidden
    // is not counted in the average frame time that turns the tunnel.
    void hiddenTimeDoesNotSpeedTheTunnel()
    {
        zp::DialogScript script;
        SceneView view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QElapsedTimer sinceStart; // started before the view's own clock: never shorter
        sinceStart.start();
        view.restartScene();
        QTRY_VERIFY_WITH_TIMEOUT(view.state().frames >= 5, 10000);
        view.hide();
        QElapsedTimer hidden; // within the time the view is hidden
        hidden.start();
        QTest::qWait(1000);
        const qint64 hidden_ms = hidden.elapsed();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const long long shownAgain = view.state().frames;
        QTRY_VERIFY_WITH_TIMEOUT(view.state().frames >= shownAgain + 5, 10000);
        const SceneState s = view.state();
        const qint64 total_ms = sinceStart.elapsed();
        // Whole milliseconds on two clocks: one of slack.
        QVERIFY2(s.averageFrameTime_ms * s.frames <= total_ms - hidden_ms + 1,
                 qPrintable(QStringLiteral("%1 ms x %2 frames, %3 ms shown")
                                .arg(s.averageFrameTime_ms)
                                .arg(s.frames)
                                .arg(total_ms - hidden_ms)));
    }

    // A panel picture reaches the mipmap builder as it was decoded: the
    // texture's largest level is what the builder makes of the whole picture
    // (the panels' 512 x 384 are not first cut to 512 x 256).
    void panelPicturesReachTheBuilderWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addRow("panel JPEG") << "panou.jpg" << QSize(512, 384);
        QTest::addRow("small JPEG") << "mic.jpg" << QSize(100, 50);
        QTest::addRow("panel bitmap") << "panou.bmp" << QSize(512, 384);
        QTest::addRow("power-of-two bitmap") << "tunel.bmp" << QSize(256, 128);
        QTest::addRow("TGA") << "panou.tga" << QSize(300, 200);
    }
    void panelPicturesReachTheBuilderWhole()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        QImage picture(size, QImage::Format_RGB888);
        picture.fill(QColor(200, 40, 40));
        if (name.endsWith(QLatin1String(".tga"))) {
            QByteArray tga(18, '\0');
            tga[2] = 2;
            tga[12] = char(size.width() & 0xff);
            tga[13] = char(size.width() >> 8);
            tga[14] = char(size.height() & 0xff);
            tga[15] = char(size.height() >> 8);
            tga[16] = 24;
            tga += QByteArray(size.width() * size.height() * 3, char(100));
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(tga);
        } else {
            QVERIFY(picture.save(dir.filePath(name), name.endsWith(QLatin1String(".jpg")) ? "JPG" : "BMP"));
        }
        QOpenGLContext context;
        context.setFormat(SceneView::sceneFormat());
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        QVERIFY(context.create());
        QVERIFY(context.makeCurrent(&surface));
        auto level0 = [](GLuint texture) {
            GLint w = 0, h = 0;
            glBindTexture(GL_TEXTURE_2D, texture);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
            return QSize(w, h);
        };
        GLuint loaded = 0;
        QCOMPARE(loadSceneTexture(dir.path(), name, loaded).text, QString());
        QVERIFY(loaded != 0);
        // What the builder makes of a picture of that size handed to it whole.
        const QByteArray whole(size.width() * size.height() * 4, char(128));
        const GLuint reference = buildTexture(size.width(), size.height(), PixelFormat::Rgba, whole);
        QCOMPARE(level0(loaded), level0(reference));
        glDeleteTextures(1, &loaded);
        glDeleteTextures(1, &reference);
        context.doneCurrent();
    }
};

QTEST_MAIN(TestKorvalentView)
#include "tst_korvalent_view.moc"
