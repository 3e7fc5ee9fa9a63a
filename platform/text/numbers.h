#pragma once
// Decimal-comma numbers as the designers type and read them: parsing a box's
// text, the general float text every computed value is shown and stored in,
// fixed formats, and whole-number rounding with halves to the even neighbour.

#include <QString>
#include <stdexcept>

namespace zp {

// A text that does not hold a number. The message is the one designers know:
// "'<text>' is not a valid floating point value".
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

namespace text {

// Parses a number written with a decimal comma ("12,5", "-3", ",5", "1,5E-3",
// surrounding blanks allowed). Throws ConvertError naming the text on failure.
// Every value read must be one the program can store and read back as a
// double: non-finite texts and values beyond the double range are refused,
// also by the extended variants.
double parseFloat(const QString &text);
long double parseExtended(const QString &text);
bool tryParseFloat(const QString &text, double &value);
bool tryParseExtended(const QString &text, long double &value);

// A text that is only the start of a number being typed ("", "-", ",", "-,",
// "1,5E-"): no number yet, and no error either.
bool isPartialNumber(const QString &text);

// Parses a whole number ("12", "-3"); throws ConvertError
// "'<text>' is not a valid integer value" on failure.
long long parseInt(const QString &text);
bool tryParseInt(const QString &text, long long &value);

// The general float text: up to 15 significant digits, decimal comma, no
// trailing zeros; exponent form ("1E-6", "1,5E20") for values below 0,00001
// or with more than 15 digits before the comma.
QString floatToText(long double value);

// The formats a value can be shown in with a fixed layout.
enum class FloatFormat {
    General,    // as floatToText, with the given precision
    Exponent,   // "d,dddE+dd": precision significant digits, at least `digits` exponent digits
    Fixed,      // `digits` decimals; exponent form when the whole part has more than `precision` digits
    Number,     // as Fixed, with thousands separated by a dot
};
QString floatToStrF(long double value, FloatFormat format, int precision, int digits);

// A value with a fixed number of decimals ("12,50" for 12.5 and 2).
QString formatFixed(long double value, int decimals);

// Rounds to the nearest whole number, halves to the even neighbour (2,5 -> 2; 3,5 -> 4).
long long roundHalfEven(long double value);

} // namespace text
} // namespace zp
