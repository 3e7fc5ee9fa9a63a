#pragma once
// Number boxes: the digits, Backspace and Delete pass; any other printable
// character typed (a point, a minus sign, a letter, a blank) becomes the
// decimal comma. Enter, Tab, arrows and shortcuts keep their meaning. Pasted
// text is not filtered: it is validated when the box is read.

#include <QLineEdit>
#include <optional>

namespace zp {

// The key rule of number boxes, for a typed character: the character that
// goes into the box.
QChar numberBoxKey(QChar typed);

// Puts the number-box key filter on any line edit.
void installNumberFilter(QLineEdit *edit);
// The same, except that a minus sign typed at the start of the box stays one
// (temperature boxes: design temperatures are negative).
void installSignedNumberFilter(QLineEdit *edit);

// The name a box goes by in messages: its accessible name, which forms set
// to the caption beside the box; empty when it has none.
QString boxCaption(const QWidget *box);

// The number in a box while the designer types: std::nullopt while the text
// is only the start of a number ("", "-", ",", "-,"), so change handlers
// leave their results empty and say nothing; a complete text that is no
// number throws zp::ConvertError naming the box:
// "Lungimea: '1,2,3' is not a valid floating point value".
std::optional<long double> typedNumber(const QLineEdit *box);
// The number a box must hold (when storing or computing on demand): throws
// the same message for any text that is no number, also a half-typed one.
long double boxNumber(const QLineEdit *box);

class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget *parent = nullptr);
    // The box's number; throws zp::ConvertError naming the box and the text
    // when it holds none.
    double value() const;
    long double extendedValue() const;
    // Shows a computed value in general float text.
    void setValue(long double v);
};

} // namespace zp
