/*
 * Checks the comma-decimal number conversions of zp::text. Each _data function feeds named rows to
 * the slot of the same name, which runs one conversion per row and compares its result. The rows
 * cover parsing, refusal by every parse entry point, detecting typing still under way, general and
 * formatted output, half-even rounding, and an extended-precision sum.
 */
#include "platform/text/numbers.h"

#include <QTest>

using namespace zp::text;

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void parseRejects_data();
    void parseRejects();
    void partialTexts_data();
    void partialTexts();
    void generalText_data();
    void generalText();
    void fixedFormats_data();
    void fixedFormats();
    void roundHalfEven_data();
    void roundHalfEven();
    void extendedSum();
};

// Blanks around the text are dropped, either side of the comma may be empty, and the exponent
// takes E or e with an optional sign.
void TestNumbers::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "12" << 12.0;
    QTest::newRow("comma") << "12,5" << 12.5;
    QTest::newRow("negative") << "-3,25" << -3.25;
    QTest::newRow("leading comma") << ",5" << 0.5;
    QTest::newRow("trailing comma") << "5," << 5.0;
    QTest::newRow("blanks") << "  7,5 " << 7.5;
    QTest::newRow("exponent") << "1,5E-3" << 0.0015;
    QTest::newRow("exponent plus") << "2e+2" << 200.0;
    QTest::newRow("negative leading comma") << "-,5" << -0.5;
    // The largest finite double must still be accepted, so the range check refuses only values
    // past it.
    QTest::newRow("largest double") << "1,7976931348623157E308" << 1.7976931348623157e308;
}

void TestNumbers::parse()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(parseFloat(text), value);
}

// The overflow rows keep a value past the double range from being read as infinity; "1,8E308" is
// just past the largest finite value.
void TestNumbers::parseRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("point") << "1.5";
    QTest::newRow("two commas") << "1,5,2";
    QTest::newRow("letters") << "abc";
    QTest::newRow("lone comma") << ",";
    QTest::newRow("lone minus") << "-";
    QTest::newRow("overflow") << "1E5000";
    QTest::newRow("inner blank") << "1 5";
    QTest::newRow("beyond double") << "1e400";
    QTest::newRow("beyond double, negative") << "-1e400";
    QTest::newRow("just beyond double") << "1,8E308";
    QTest::newRow("nan") << "nan";
    QTest::newRow("inf") << "inf";
    QTest::newRow("negative inf") << "-INF";
    QTest::newRow("three parts") << "1,2,3";
}

// The same text must be refused by parseFloat with the quoted message, by tryParseFloat returning
// false, and by both extended readers.
void TestNumbers::parseRejects()
{
    QFETCH(QString, text);
    try {
        parseFloat(text);
        QFAIL("no error");
    } catch (const zp::ConvertError &e) {
        QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
    double v = 0;
    QVERIFY(!tryParseFloat(text, v));
    // The extended reading refuses alike: what is stored must read back.
    long double x = 0;
    QVERIFY(!tryParseExtended(text, x));
    QVERIFY_THROWS_EXCEPTION(zp::ConvertError, parseExtended(text));
}

// Rows marked true are prefixes that can still grow into a number, so an input box can accept them
// while typing; complete or hopeless texts are false.
void TestNumbers::partialTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("partial");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("minus") << "-" << true;
    QTest::newRow("comma") << "," << true;
    QTest::newRow("minus comma") << "-," << true;
    // A trailing E, or E and a sign, waits for exponent digits, while ",5" already parses and so
    // is not partial.
    QTest::newRow("exponent started") << "1,5E" << true;
    QTest::newRow("exponent sign") << "1,5E-" << true;
    QTest::newRow("a number") << ",5" << false;
    QTest::newRow("three parts") << "1,2,3" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("two commas") << ",," << false;
}

void TestNumbers::partialTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, partial);
    QCOMPARE(isPartialNumber(text), partial);
}

// General output uses at most 15 significant digits with trailing zeros dropped and the comma as
// separator.
void TestNumbers::generalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    // Negative zero prints without a sign.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("whole") << 230.0 << "230";
    QTest::newRow("no trailing zeros") << 12.50 << "12,5";
    QTest::newRow("negative") << -1.25 << "-1,25";
    // 0,1 + 0,2 is stored as 0,30000000000000004; cut to 15 digits it rounds to 0,3.
    QTest::newRow("sum 0,1+0,2") << (0.1 + 0.2) << "0,3";
    QTest::newRow("third") << (1.0 / 3.0) << "0,333333333333333";
    QTest::newRow("two thirds rounds") << (2.0 / 3.0) << "0,666666666666667";
    QTest::newRow("15 digits whole") << 999999999999999.0 << "999999999999999";
    // The change to exponent form comes at 1E15, the first whole value with 16 digits, and below
    // 0,0001 at the small end.
    QTest::newRow("1E15") << 1e15 << "1E15";
    QTest::newRow("large") << 1.5e20 << "1,5E20";
    QTest::newRow("0,0001 fixed") << 0.0001 << "0,0001";
    QTest::newRow("0,00015 fixed") << 0.00015 << "0,00015";
    QTest::newRow("1E-5") << 0.00001 << "1E-5";
    QTest::newRow("1E-6") << 0.000001 << "1E-6";
    QTest::newRow("tiny") << -2.5e-12 << "-2,5E-12";
    QTest::newRow("rounding carries") << 9.9999999999999999 << "10";
    QTest::newRow("flow") << 0.430622009569378 << "0,430622009569378";
}

void TestNumbers::generalText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(floatToText(value), text);
}

void TestNumbers::fixedFormats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");
    // The column holds ints, so the format enum goes in as int and FloatFormat(format) turns it
    // back in the slot.
    const int F = int(FloatFormat::Fixed), E = int(FloatFormat::Exponent), N = int(FloatFormat::Number),
              G = int(FloatFormat::General);
    QTest::newRow("two decimals") << 1804.9 << F << 15 << 2 << "1804,90";
    QTest::newRow("pads zeros") << 36.1 << F << 15 << 2 << "36,10";
    // 0,125 is exact in binary, so this is a true tie, and Fixed rounds it away from zero to 0,13.
    QTest::newRow("half away from zero") << 0.125 << F << 15 << 2 << "0,13";
    QTest::newRow("negative half") << -0.125 << F << 15 << 2 << "-0,13";
    QTest::newRow("no decimals") << 2.5 << F << 15 << 0 << "3";
    QTest::newRow("small to zero") << 0.004 << F << 15 << 2 << "0,00";
    QTest::newRow("small rounds up") << 0.006 << F << 15 << 2 << "0,01";
    // Precision 3 keeps 12,3; digits 2 then pads it to 12,30.
    QTest::newRow("precision limits digits") << 12.3456 << F << 3 << 2 << "12,30";
    // Six integer digits do not fit in precision 4, so Fixed falls back to exponent form with four
    // significant digits.
    QTest::newRow("too large for precision") << 123456.789 << F << 4 << 2 << "1,235E+5";
    QTest::newRow("carry into new digit") << 9.996 << F << 15 << 2 << "10,00";
    QTest::newRow("thousands") << 1234567.891 << N << 15 << 2 << "1.234.567,89";
    // In Exponent format, digits gives the least number of exponent digits, hence E+03.
    QTest::newRow("exponent") << 1234.5 << E << 4 << 2 << "1,235E+03";
    QTest::newRow("exponent negative") << 0.00012 << E << 3 << 2 << "1,20E-04";
    QTest::newRow("general with precision") << 3.14159 << G << 3 << 0 << "3,14";
}

void TestNumbers::fixedFormats()
{
    QFETCH(double, value);
    QFETCH(int, format);
    QFETCH(int, precision);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QCOMPARE(floatToStrF(value, FloatFormat(format), precision, digits), text);
}

// Exact ties go to the even integer (0,5 to 0, -2,5 to -2); other values go to the nearest
// integer.
void TestNumbers::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qlonglong>("rounded");
    QTest::newRow("2,5") << 2.5 << 2LL;
    QTest::newRow("3,5") << 3.5 << 4LL;
    QTest::newRow("0,5") << 0.5 << 0LL;
    QTest::newRow("1,5") << 1.5 << 2LL;
    QTest::newRow("-2,5") << -2.5 << -2LL;
    QTest::newRow("-3,5") << -3.5 << -4LL;
    QTest::newRow("2,51") << 2.51 << 3LL;
    QTest::newRow("2,49") << 2.49 << 2LL;
    QTest::newRow("-0,6") << -0.6 << -1LL;
}

void TestNumbers::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(qlonglong, rounded);
    QCOMPARE(zp::text::roundHalfEven(value), rounded);
}

// Also checks that parseInt drops blanks around the digits and refuses a comma.
void TestNumbers::extendedSum()
{
    // Computed in extended precision, 0,1 + 0,2 still shows as 0,3.
    const long double s = parseExtended("0,1") + parseExtended("0,2");
    QCOMPARE(floatToText(s), QStringLiteral("0,3"));
    QCOMPARE(parseInt(" 42 "), 42LL);
    QVERIFY_THROWS_EXCEPTION(zp::ConvertError, parseInt("4,2"));
}

// Runs without creating an application object: every test here is plain conversion.
QTEST_APPLESS_MAIN(TestNumbers)
#include "test_numbers.moc"
