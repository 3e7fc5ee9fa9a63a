// The presentation's scene without OpenGL: panel offsets, the angle and its
// speed, the projection, picking at the pointer and the addresses a panel may open.
#include "presentation/scene.h"

#include <QTemporaryDir>
#include <QTest>

using namespace korvalent;

class TestKorvalentScene : public QObject {
    Q_OBJECT
private slots:
    // Offsets at angle 100: panel 1 sits at 29⅓ and each next panel 4 lower, so panel 8 is at 1⅓.
    // Panel 9 would be at 29⅓ − 32 = −2⅔, below the visible stretch.
    void panelOffsets_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<double>("offset");
        QTest::addColumn<bool>("visible");
        const double third = 1.0 / 3.0;
        for (int i = 1; i <= 8; ++i)
            QTest::addRow("panel %d", i) << i << (29.0 + third - 4.0 * (i - 1)) << true;
        QTest::addRow("panel 9") << 9 << (-2.0 - 2 * third) << false;
    }
    void panelOffsets()
    {
        QFETCH(int, panel);
        QFETCH(double, offset);
        const float p = panelOffset(100.0f, panel);
        // panelOffset returns a float, so the offset is compared within 1e-4 rather than exactly.
        QVERIFY2(qAbs(p - offset) < 1e-4, qPrintable(QString::number(p)));
        QTEST(panelVisible(p), "visible");
    }

    // The stretch is open at both ends: offsets 0 and 34 hide a panel, while 0.01 and 33.99 show
    // it.
    void visibleStretch()
    {
        QVERIFY(!panelVisible(0.0f));
        QVERIFY(panelVisible(0.01f));
        QVERIFY(panelVisible(33.99f));
        QVERIFY(!panelVisible(34.0f));
    }

    // With Down held, each frame advances and then applies the keys. The check after every advance
    // shows the angle never passes below kSmallestAngle. One more advance after 2000 frames leaves
    // it exactly there with the speed reset to zero.
    void holdingDownStopsAtThirty()
    {
        SceneState s;
        keyDown(s, Arrow::Down) = true;
        for (int frame = 0; frame < 2000; ++frame) {
            advance(s);
            QVERIFY(s.angle >= kSmallestAngle);
            applyKeys(s);
        }
        advance(s);
        QCOMPARE(s.angle, kSmallestAngle);
        QCOMPARE(s.speed, 0.0f);
    }

    // Ten applyKeys calls with Up held bring the speed to 0.05. A single advance then leaves the
    // angle at 100.05, that speed added to 100.
    void holdingUpSpeedsUp()
    {
        SceneState s;
        keyDown(s, Arrow::Up) = true;
        for (int frame = 0; frame < 10; ++frame)
            applyKeys(s);
        QVERIFY(qAbs(s.speed - 0.05f) < 1e-6f);
        advance(s);
        QVERIFY(qAbs(s.angle - 100.05f) < 1e-4f);
    }

    void frameClockTurnsAboutFourDegreesASecond()
    {
        SceneState s;
        // 60 frames a second for ten seconds.
        for (int frame = 1; frame <= 600; ++frame) {
            // Frame times in whole milliseconds through integer division: frame 1 at 16 ms, frame
            // 600 at 10000 ms.
            countFrame(s, frame * 1000LL / 60);
            advance(s);
        }
        QCOMPARE(s.frames, 600LL);
        // 10000 ms over 600 frames is 16.67 ms; the average is checked in whole milliseconds as
        // 16.
        QCOMPARE(s.averageFrameTime_ms, 16);
        // At about 4° a second, ten seconds turn the angle some 30 to 40 degrees past its start of
        // 100.
        QVERIFY(s.angle > 130 && s.angle < 140);
        QCOMPARE(fpsTitle(s.framesThisSecond), QStringLiteral("Korvalent Software Company   [600 FPS]"));
    }

    // Each arrow key is held on its own: Up and Left each add a step a frame,
    // Down and Right each take one off.
    void eachArrowKeyCountsOnItsOwn_data()
    {
        // Arrows are stored as plain ints in the column and cast back with Arrow(k) in the test.
        QTest::addColumn<QList<int>>("held"); // Arrow values
        QTest::addColumn<int>("steps");
        const int up = int(Arrow::Up), down = int(Arrow::Down), left = int(Arrow::Left), right = int(Arrow::Right);
        QTest::addRow("Up") << QList<int>{up} << 1;
        QTest::addRow("Left") << QList<int>{left} << 1;
        QTest::addRow("Up and Left") << QList<int>{up, left} << 2;
        QTest::addRow("Down") << QList<int>{down} << -1;
        QTest::addRow("Right") << QList<int>{right} << -1;
        QTest::addRow("Down and Right") << QList<int>{down, right} << -2;
        QTest::addRow("Up and Right") << QList<int>{up, right} << 0;
        QTest::addRow("all four") << QList<int>{up, down, left, right} << 0;
        QTest::addRow("none") << QList<int>{} << 0;
    }
    void eachArrowKeyCountsOnItsOwn()
    {
        QFETCH(QList<int>, held);
        QFETCH(int, steps);
        SceneState s;
        for (int k : held)
            keyDown(s, Arrow(k)) = true;
        applyKeys(s);
        // After one applyKeys call from rest, the speed is the net count of steps times
        // kSpeedStep. Opposite keys therefore cancel.
        QVERIFY(qAbs(s.speed - float(steps) * kSpeedStep) < 1e-6f);
    }

    // A hidden window draws no frame: the minutes it stayed hidden are left
    // out of the average frame time, so the tunnel goes on at about 4° a
    // second when it shows again.
    void hiddenTimeIsLeftOutOfTheAverage()
    {
        SceneState s;
        long long now = 0;
        // Runs 60 frames a second for the given seconds, counting from the current time and moving
        // now forward. The hide and show calls and the next run continue from where it stopped.
        auto run = [&](int seconds) {
            const long long from = now;
            for (int frame = 1; frame <= 60 * seconds; ++frame) {
                now = from + frame * 1000LL / 60;
                countFrame(s, now);
                advance(s);
            }
        };
        run(10);
        windowHidden(s, now);
        // The second hide, while already hidden, does not move the start of the hidden time.
        windowHidden(s, now + 1000); // told twice: the first counts
        // Three minutes hidden here and one more minute below make the 4 × 60 000 ms that
        // hidden_ms must total.
        now += 3 * 60 * 1000;
        windowShown(s, now);
        windowShown(s, now + 5000); // not hidden: nothing
        const float before = s.angle;
        run(10);
        windowHidden(s, now);
        now += 60 * 1000;
        windowShown(s, now);
        run(10);
        QCOMPARE(s.hidden_ms, 4 * 60 * 1000LL);
        QCOMPARE(s.averageFrameTime_ms, 16);
        const float turned = s.angle - before;
        // Twenty seconds run after before was taken. At about 4° a second that is some 80°, less
        // for the rounded-down frame time, hence the bounds of 60 and 81.
        QVERIFY2(turned > 60 && turned < 81, qPrintable(QString::number(turned)));
    }

    // nextFrameDelay gets the milliseconds since the last swap and returns the wait that fills a
    // 16 ms period: 3 gives 13, 0 gives 16, and 16 or more gives 0. A negative value, meaning no
    // frame yet, waits the full 16.
    void framesFollowTheDisplaysPace_data()
    {
        QTest::addColumn<qlonglong>("since");
        QTest::addColumn<int>("wait");
        QTest::addRow("just swapped, drawn fast") << 3LL << 13;
        QTest::addRow("drawn in no time") << 0LL << 16;
        QTest::addRow("a whole period") << 16LL << 0;
        QTest::addRow("the driver waited for the display") << 17LL << 0;
        QTest::addRow("a slow frame") << 40LL << 0;
        QTest::addRow("no frame yet") << -1LL << 16;
    }
    void framesFollowTheDisplaysPace()
    {
        QFETCH(qlonglong, since);
        QTEST(nextFrameDelay(since), "wait");
    }

    void theTurnDoesNotDependOnTheFrameRate_data()
    {
        QTest::addColumn<int>("fps");
        QTest::addRow("paced to the display") << 60;
        QTest::addRow("as fast as it can") << 200;
        QTest::addRow("a slow machine") << 25;
    }
    void theTurnDoesNotDependOnTheFrameRate()
    {
        QFETCH(int, fps);
        SceneState s;
        // Ten seconds.
        for (int frame = 1; frame <= 10 * fps; ++frame) {
            // 1000/fps in whole milliseconds: 5 ms at 200, 40 ms at 25, and steps of 16 or 17 ms
            // at 60.
            countFrame(s, frame * 1000LL / fps);
            advance(s);
        }
        // About 4° a second; the whole milliseconds of the average frame time round it down.
        const float turned = s.angle - kStartAngle;
        // The same bounds hold for all three rates, which shows the turn follows time rather than
        // the frame count.
        QVERIFY2(turned > 30 && turned < 40.5f, qPrintable(QString::number(turned)));
    }

    void heightZeroCountsAsOne()
    {
        // A height of zero is taken as 1, so the aspect equals the width and no division by zero
        // reaches the projection.
        QCOMPARE(aspectOf(800, 0), 800.0f);
        QCOMPARE(aspectOf(800, 600), 800.0f / 600.0f);
        QMatrix4x4 expected;
        expected.perspective(45.0f, 800.0f, 1.0f, 100.0f);
        QCOMPARE(projectionMatrix(800, 0), expected);
    }

    // Points in a window of kWindowWidth × kWindowHeight at the start angle.
    void picking_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("panel"); // 0: nothing
        QTest::addRow("centre of panel 1") << QPoint(395, 300) << 1;
        QTest::addRow("lower part of panel 1") << QPoint(400, 385) << 1;
        QTest::addRow("above panel 1") << QPoint(400, 195) << 0;
        QTest::addRow("panel 2") << QPoint(577, 300) << 2;
        QTest::addRow("tunnel only") << QPoint(100, 100) << 0;
    }
    void picking()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, panel);
        SceneState s;
        const auto hit = panelAt(s, kWindowWidth, kWindowHeight, pos);
        // panelAt returns an optional panel number; an empty result compares as 0.
        QCOMPARE(hit.value_or(0), panel);
        QCOMPARE(s.angle, kStartAngle); // picking leaves the animation alone
    }

    void panelsNeverOverlapOnScreen()
    {
        // The panels lie in one plane, 4 apart and 2 long: one pixel never
        // shows two of them, whatever the angle.
        SceneState s;
        // Angles from 100 up to just below 208 in 1.5° steps. Each angle is probed on a grid of
        // points 8 px apart across and 50 px apart down.
        for (float a = 100.0f; a < 208.0f; a += 1.5f) {
            s.angle = a;
            for (int y = 100; y < 500; y += 50)
                for (int x = 0; x < kWindowWidth; x += 8)
                    QVERIFY(panelsAt(s, kWindowWidth, kWindowHeight, QPoint(x, y)).size() <= 1);
        }
        // A window of zero size picks no panel, even at a point inside it.
        QVERIFY(!panelAt(s, 0, 0, QPoint(1, 1)));
    }

    // Builds a folder holding pagini/a.html and a second, separate folder holding b.html. Http and
    // https addresses come back unchanged. A relative path to a file inside the first folder comes
    // back as a file URL of its canonical path.
    void panelAddresses()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("pagini"));
        QFile page(dir.filePath(QStringLiteral("pagini/a.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
        page.close();
        QTemporaryDir outside;
        QFile other(outside.filePath(QStringLiteral("b.html")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();

        QCOMPARE(panelUrl(QStringLiteral("https://example.ro/x"), dir.path()), QUrl(QStringLiteral("https://example.ro/x")));
        QCOMPARE(panelUrl(QStringLiteral("http://example.ro"), dir.path()), QUrl(QStringLiteral("http://example.ro")));
        QCOMPARE(panelUrl(QStringLiteral("pagini/a.html"), dir.path()),
                 QUrl::fromLocalFile(QFileInfo(page.fileName()).canonicalFilePath()));
        // Every other form gives no address: other schemes, absolute paths, paths that climb out
        // of the folder (including to the sibling's b.html), a directory, a missing file, a scheme
        // with no host, and an empty string.
        for (const QString &refused :
             {QStringLiteral("file:///etc/passwd"), QStringLiteral("javascript:alert(1)"), QStringLiteral("/etc/passwd"),
              QStringLiteral("../") + QFileInfo(outside.path()).fileName() + QStringLiteral("/b.html"),
              QStringLiteral("pagini/../../x.html"), QStringLiteral("pagini"), QStringLiteral("lipsa.html"),
              QStringLiteral("ftp://example.ro"), QStringLiteral("https://"), QString()})
            QVERIFY2(!panelUrl(refused, dir.path()), qPrintable(refused));
    }
};

QTEST_GUILESS_MAIN(TestKorvalentScene)
#include "tst_korvalent_scene.moc"
