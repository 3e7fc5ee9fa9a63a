#pragma once
// Number boxes: the digits, Backspace and Delete pass; any other printable
// character typed (a point, a minus sign, a letter, a blank) becomes the
// decimal comma. Enter, Tab, arrows and shortcuts keep their meaning. Pasted
// text is not filtered: it is validated when the box is read.

#include <QLineEdit>

namespace zp {

// The key rule of number boxes, for a typed character: the character that
// goes into the box.
QChar numberBoxKey(QChar typed);

// Puts the number-box key filter on any line edit.
void installNumberFilter(QLineEdit *edit);
// The same, except that a minus sign typed at the start of the box stays one
// (temperature boxes: design temperatures are negative).
void installSignedNumberFilter(QLineEdit *edit);

class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget *parent = nullptr);
    // The box's number; throws zp::ConvertError naming the text when it holds none.
    double value() const;
    long double extendedValue() const;
    // Shows a computed value in general float text.
    void setValue(long double v);
};

} // namespace zp
