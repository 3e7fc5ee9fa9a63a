/*
 * Parses decimal-comma texts by checking them against a pattern, turning the comma into a point
 * and passing them to strtold, and formats values by taking the exact decimal digits of the binary
 * value (exactDigits), rounding them half away from zero (roundDigits) and laying them out in
 * exponent or fixed form. floatToStrF picks the layout for each FloatFormat; floatToText and
 * formatFixed call it with fixed arguments. The throwing parsers wrap the try variants.
 */
#include "platform/text/numbers.h"

#include <QRegularExpression>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace zp {

ConvertError::ConvertError(const QString &message) : std::runtime_error(message.toStdString()) {}

namespace text {
namespace {

const QRegularExpression &floatPattern()
{
    // Only a comma may separate decimals, so "1.5" is refused here before strtold could read it
    // with a point.
    static const QRegularExpression re(
        QStringLiteral("^\\s*[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)?\\s*$"));
    return re;
}

// Decimal digits of |value|, rounded to `count` significant digits with halves
// away from zero (as a designer rounds on paper). `exp10` receives the power of
// ten of the first digit. count <= 0 means "round to the first digit's left".
struct Decimal {
    QByteArray digits; // significant digits, no leading zero (empty when zero)
    int exp10 = 0;     // value = 0,d1d2d3... * 10^(exp10+1)
};

// %.40Le writes "d.ddd…e±XX": the loop keeps the digits and skips the point, and atoi reads the
// exponent, so 12.5 gives digits "125000…" and exp10 1.
Decimal exactDigits(long double value)
{
    // 40 digits after the first are beyond the 64-bit mantissa's reach, so the
    // tie test below sees the binary value's own digits.
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.40Le", std::fabs(value));
    Decimal d;
    const char *p = buf;
    while (*p && *p != 'e') {
        if (*p >= '0' && *p <= '9')
            d.digits.append(*p);
        ++p;
    }
    d.exp10 = (*p == 'e') ? std::atoi(p + 1) : 0;
    return d;
}

// Keeps `count` digits of d (count may be 0: the value rounds to 0 or to one
// unit in the position just before the first digit).
Decimal roundDigits(Decimal d, int count)
{
    // A zero value prints as 41 zeros; clearing them makes empty digits the single sign of zero
    // that every formatter tests.
    if (d.digits.isEmpty() || d.digits.count('0') == d.digits.size()) {
        d.digits.clear();
        return d;
    }
    // A negative count rounds at a position left of the one before the first digit, where the
    // value can only become 0.
    if (count < 0) {
        d.digits.clear();
        return d;
    }
    if (count >= d.digits.size())
        return d;
    // Only the first dropped digit decides, and the magnitude rounds up with the sign kept apart,
    // so halves go away from zero: "1250" at count 2 becomes "13".
    const bool up = d.digits[count] >= '5';
    d.digits.truncate(count);
    if (up) {
        int i = count - 1;
        // A carry through nines can run past the first digit: "996" at count 2 becomes "00" with i
        // below 0, then "1" with exp10 one higher. At count 0, 0,7 (digits "7", exp10 -1) likewise
        // becomes "1" with exp10 0.
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.prepend('1');
            d.digits.truncate(qMax(count, 1));
            d.exp10 += 1;
        } else {
            d.digits[i] = char(d.digits[i] + 1);
        }
    }
    // Dropping trailing zeros makes the digit count the number of significant digits, which
    // General uses to size its decimals.
    while (!d.digits.isEmpty() && d.digits.endsWith('0'))
        d.digits.chop(1);
    return d;
}

QString specialText(long double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The sign is written only for nonzero digits and the exponent of zero is forced to 0, so zero
// never reads "-0" or carries a stale exponent. Digits "15" with exp10 20, no padding and
// expDigits 0 give "1,5E20".
QString exponentText(const Decimal &d, bool negative, int mantissaDigits, bool padMantissa,
                     bool alwaysSign, int expDigits)
{
    QString s;
    if (negative && !d.digits.isEmpty())
        s += QLatin1Char('-');
    QByteArray digits = d.digits.isEmpty() ? QByteArray("0") : d.digits;
    if (padMantissa)
        while (digits.size() < mantissaDigits)
            digits.append('0');
    s += QLatin1Char(digits[0]);
    if (digits.size() > 1) {
        s += QLatin1Char(',');
        s += QString::fromLatin1(digits.mid(1));
    }
    s += QLatin1Char('E');
    const int e = d.digits.isEmpty() ? 0 : d.exp10;
    if (e < 0)
        s += QLatin1Char('-');
    else if (alwaysSign)
        s += QLatin1Char('+');
    s += QString::number(std::abs(e)).rightJustified(expDigits, QLatin1Char('0'));
    return s;
}

// Writes digits with the decimal comma, `decimals` places after it (padding
// with zeros), and optional thousands separators.
QString fixedText(const Decimal &d, bool negative, int decimals, bool thousands)
{
    QString whole;
    QString frac;
    const int e = d.exp10;
    // Positions run from exp10 down to 0 and index the digits at exp10 - pos. Digits past the end
    // and positions before the first digit give '0': digits "125" with exp10 1 give a whole part
    // of "12" and a first decimal of "5", and a value below 1 gives a whole part of "0".
    for (int pos = qMax(e, 0); pos >= 0; --pos) {
        const int idx = e - pos;
        whole += (idx >= 0 && idx < d.digits.size() && !d.digits.isEmpty()) ? QLatin1Char(d.digits[idx])
                                                                              : QLatin1Char('0');
    }
    if (d.digits.isEmpty())
        whole = QStringLiteral("0");
    for (int k = 1; k <= decimals; ++k) {
        const int idx = e + k;
        frac += (!d.digits.isEmpty() && idx >= 0 && idx < d.digits.size()) ? QLatin1Char(d.digits[idx])
                                                                             : QLatin1Char('0');
    }
    if (thousands) {
        // Dots go every three places from the right: "1234567" becomes "1.234.567".
        for (int i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, QLatin1Char('.'));
    }
    QString s;
    if (negative && !d.digits.isEmpty())
        s += QLatin1Char('-');
    s += whole;
    if (decimals > 0)
        s += QLatin1Char(',') + frac;
    return s;
}

} // namespace

bool tryParseExtended(const QString &text, long double &value)
{
    if (!floatPattern().match(text).hasMatch())
        return false;
    QByteArray c = text.trimmed().toLatin1();
    c.replace(',', '.');
    errno = 0;
    char *end = nullptr;
    const long double v = std::strtold(c.constData(), &end);
    if (end == c.constData() || *end != '\0')
        return false;
    // Overflow is refused. An underflow also sets ERANGE but gives a finite value, so it passes.
    if (errno == ERANGE && std::isinf(v))
        return false;
    // Stored values are read back as doubles: nothing beyond their range.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<double>::max())
        return false;
    value = v;
    return true;
}

bool isPartialNumber(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*[+-]?,?\\s*$|^\\s*[+-]?(\\d+(,\\d*)?|,\\d+)[eE][+-]?\\s*$"));
    return re.match(text).hasMatch();
}

bool tryParseFloat(const QString &text, double &value)
{
    long double v = 0;
    // A value that passes the extended check is refused once more if it becomes infinite when
    // narrowed to double.
    if (!tryParseExtended(text, v) || std::isinf(double(v)))
        return false;
    value = double(v);
    return true;
}

long double parseExtended(const QString &text)
{
    long double v = 0;
    if (!tryParseExtended(text, v))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

double parseFloat(const QString &text)
{
    double v = 0;
    if (!tryParseFloat(text, v))
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

bool tryParseInt(const QString &text, long long &value)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    if (!re.match(text).hasMatch())
        return false;
    bool ok = false;
    // toLongLong fails on texts beyond the long long range, so such digit strings are refused even
    // though the pattern matches them.
    const long long v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    value = v;
    return true;
}

long long parseInt(const QString &text)
{
    long long v = 0;
    if (!tryParseInt(text, v))
        throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

QString floatToStrF(long double value, FloatFormat format, int precision, int digits)
{
    if (!std::isfinite(value))
        return specialText(value);
    precision = qBound(1, precision, 18);
    // signbit marks -0 as negative, but the formatters write no sign when the digits are empty.
    const bool negative = std::signbit(value);
    const Decimal exact = exactDigits(value);

    switch (format) {
    case FloatFormat::General: {
        const Decimal d = roundDigits(exact, precision);
        if (d.digits.isEmpty())
            return QStringLiteral("0");
        // Fixed notation while the whole part fits the precision and the value
        // is at least 0,0001; beyond that the exponent form.
        if (d.exp10 >= precision || d.exp10 < -4)
            return exponentText(d, negative, 0, false, false, qBound(0, digits, 4));
        const int decimals = qMax(0, int(d.digits.size()) - 1 - d.exp10);
        return fixedText(d, negative, decimals, false);
    }
    case FloatFormat::Exponent: {
        const Decimal d = roundDigits(exact, precision);
        return exponentText(d, negative, precision, true, true, qBound(0, digits, 4));
    }
    case FloatFormat::Fixed:
    case FloatFormat::Number: {
        digits = qBound(0, digits, 18);
        // A whole part with more digits than precision is written in exponent form, with the
        // mantissa padded, the sign always shown and no exponent padding.
        if (!exact.digits.isEmpty() && exact.digits.count('0') != exact.digits.size() &&
            exact.exp10 >= precision) {
            const Decimal d = roundDigits(exact, precision);
            return exponentText(d, negative, precision, true, true, 0);
        }
        // Keeps the digits up to the last decimal, at most precision of them. With 0,007 and 2
        // decimals, the count is -3 + 1 + 2 = 0 and rounding gives "0,01". With 0,0004 the count
        // is negative and the result is "0,00".
        const int count = qMin(precision, exact.exp10 + 1 + digits);
        const Decimal d = roundDigits(exact, count);
        // Rounding can carry into one more whole digit: 999,6 with precision 3 and 0 decimals
        // rounds to 1000 and moves to exponent form.
        if (!d.digits.isEmpty() && d.exp10 >= precision)
            return exponentText(roundDigits(exact, precision), negative, precision, true, true, 0);
        return fixedText(d, negative, digits, format == FloatFormat::Number);
    }
    }
    // Reached only for a value outside the enumeration.
    return QString();
}

QString floatToText(long double value)
{
    return floatToStrF(value, FloatFormat::General, 15, 0);
}

QString formatFixed(long double value, int decimals)
{
    return floatToStrF(value, FloatFormat::Fixed, 18, decimals);
}

long long roundHalfEven(long double value)
{
    // floor keeps the difference in [0, 1) for negative values too: -2,5 gives -3 and 0,5, and the
    // odd -3 moves up to -2. 2,5 stays 2 and 3,5 becomes 4.
    const long double fl = std::floor(value);
    const long double diff = value - fl;
    long long r = static_cast<long long>(fl);
    if (diff > 0.5L)
        ++r;
    else if (diff == 0.5L && (r % 2 != 0))
        ++r;
    return r;
}

} // namespace text
} // namespace zp
