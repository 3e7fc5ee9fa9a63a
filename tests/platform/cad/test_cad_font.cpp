// The vector font: the installed RomanC.fnt, errors naming the file, the
// letters outside ASCII, justified text.

#include "cadfixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zp::cad;
using namespace cadtest;

class TestCadFont : public QObject {
    Q_OBJECT
private slots:
    // Widths add up glyph by glyph, so "AB" must be wider than "A" alone, and "A" must have at
    // least one stroke.
    void installedFontLoads()
    {
        const auto f = VectorFont::load(QStringLiteral(ZP_DATA_OUT "/rerovi/plenora/RomanC.fnt"));
        QVERIFY(f->lineWidth(QStringLiteral("A")) > 0.5);
        QVERIFY(f->lineWidth(QStringLiteral("AB")) > f->lineWidth(QStringLiteral("A")));
        QVERIFY(!f->lineStrokes(QStringLiteral("A")).isEmpty());
        // Capital letters are one unit high.
        QRectF box;
        // A default QRectF is null, and uniting a null rectangle with another returns the other,
        // so the first stroke sets the box and the rest widen it.
        for (const QPolygonF& s : f->lineStrokes(QStringLiteral("H")))
            box = box.united(s.boundingRect());
        // Allows 0.05 font units either way, so a glyph height from 0.95 to 1.05 passes.
        QVERIFY(std::abs(box.height() - 1.0) < 0.05);
    }

    void unreadableFontIsAnErrorNamingTheFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty name = no file at all
        QTest::addColumn<bool>("exists");
        // The "missing" row writes nothing, so the path does not exist; "empty" writes a
        // zero-length file.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("text") << QByteArray("acesta nu este un font\n") << true;
        // The length 6 is passed explicitly because the literal holds a zero byte, and the
        // QByteArray constructor without a length stops at the first zero byte.
        QTest::newRow("binary") << QByteArray("\x01\x02\x03\xff\x00\x10", 6) << true;
    }
    void unreadableFontIsAnErrorNamingTheFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        // Each data row gets its own temporary directory, which is removed when it goes out of
        // scope.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("RomanC.fnt"));
        if (exists)
            writeBytes(path, content);
        // Registers a good font in slot 3 first, so the test can check that a failed registration
        // in the same slot leaves it in place.
        registerFont(3, QStringLiteral(ZP_DATA_OUT "/rerovi/plenora/RomanC.fnt"));
        try {
            registerFont(3, path);
            QFAIL("no error");
        } catch (const CadError& e) {
            // The message must contain the full path of the bad file; QVERIFY2 prints the message
            // if it does not.
            QVERIFY2(e.message().contains(path), qPrintable(e.message()));
        }
        QVERIFY(font(3)); // the font registered before stays
        // Clears every registration, so slot 3 does not carry over into later tests.
        unregisterFonts();
    }

    void seedingCopiesTheFontOnce()
    {
        QTemporaryDir dir;
        // The subfolder is not created here, so seeding must create it before copying.
        const QString folder = dir.filePath(QStringLiteral("rerovi/plenora"));
        const QString path = seedRomanCFont(folder);
        QCOMPARE(path, folder + QStringLiteral("/RomanC.fnt"));
        QCOMPARE(readBytes(path), readBytes(systemHersheyFontPath()));
        // Overwrites the seeded copy; the second seed must keep these bytes, which shows an
        // existing file is never replaced.
        writeBytes(path, "propriul meu font");
        seedRomanCFont(folder);
        QCOMPARE(readBytes(path), QByteArray("propriul meu font"));
    }

    void accentedLettersAreTheirBaseLetterWithTheMark_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("below"); // the mark under the baseline, else over the letter
        QTest::newRow("s comma") << QStringLiteral("ș") << "s" << true;
        QTest::newRow("t cedilla") << QStringLiteral("ţ") << "t" << true;
        QTest::newRow("a breve") << QStringLiteral("ă") << "a" << false;
        QTest::newRow("I circumflex") << QStringLiteral("Î") << "I" << false;
    }
    void accentedLettersAreTheirBaseLetterWithTheMark()
    {
        QFETCH(QString, letter);
        QFETCH(QString, base);
        QFETCH(bool, below);
        const auto f = VectorFont::load(systemHersheyFontPath());
        const QList<QPolygonF> plain = f->lineStrokes(base);
        const QList<QPolygonF> marked = f->lineStrokes(letter);
        // The accented letter's strokes start with exactly the base letter's strokes, in the same
        // order; the mark's strokes come after them.
        QCOMPARE(marked.mid(0, plain.size()), plain);
        QVERIFY(marked.size() > plain.size());
        QRectF baseBox, markBox;
        for (const QPolygonF& s : plain)
            baseBox = baseBox.united(s.boundingRect());
        for (const QPolygonF& s : marked.mid(plain.size()))
            markBox = markBox.united(s.boundingRect());
        // Glyph y grows upward from a baseline at 0, so top() is the lowest y; a mark below has
        // some point under 0, and a mark above lies no lower than the top of the base letter,
        // within 0.05.
        if (below)
            QVERIFY(markBox.top() < 0);
        else
            QVERIFY(markBox.top() >= baseBox.bottom() - 0.05);
        // The mark adds no advance, so the accented letter is exactly as wide as its base.
        QCOMPARE(f->lineWidth(letter), f->lineWidth(base));
    }

    void textIsJustifiedOnItsInsertionPoint_data()
    {
        QTest::addColumn<int>("justification");
        QTest::addColumn<double>("left");
        QTest::newRow("left") << int(Justification::Left) << 0.0;
        QTest::newRow("centre") << int(Justification::Center) << -0.5;
        // left is the box's left edge relative to the insertion x, as a fraction of the string
        // width.
        QTest::newRow("right") << int(Justification::Right) << -1.0;
    }
    void textIsJustifiedOnItsInsertionPoint()
    {
        QFETCH(int, justification);
        QFETCH(double, left);
        registerFont(0, systemHersheyFontPath());
        // The text height of 10 scales the font units, so the drawn width is lineWidth × 10; if
        // lineWidth were 2, then centred text of width 20 would start at 100 − 10 = 90.
        Text t(QPointF(100, 50), 10, QStringLiteral("Usa"), Justification(justification));
        const double width = font(0)->lineWidth(QStringLiteral("Usa")) * 10;
        QVERIFY(std::abs(t.box().left() - (100 + left * width)) < 1e-9);
        QRectF strokes;
        for (const QPolygonF& s : t.strokes())
            strokes = strokes.united(s.boundingRect());
        // Every stroke must fall within the box horizontally, with 1e-9 tolerance.
        QVERIFY(strokes.left() >= t.box().left() - 1e-9 && strokes.right() <= t.box().right() + 1e-9);
        // top() is the lowest y, so the lowest stroke point lies exactly on y = 50.
        QVERIFY(std::abs(strokes.top() - 50) < 1e-9); // "U" and "s" stand on the baseline
        unregisterFonts();
    }
};

QTEST_GUILESS_MAIN(TestCadFont)
#include "test_cad_font.moc"
