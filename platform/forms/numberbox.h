#pragma once
// Number boxes: the digits, Backspace and Delete pass; any other printable
// character typed (a point, a minus sign, a letter, a blank) becomes the
// decimal comma. Enter, Tab, arrows and shortcuts keep their meaning. Pasted
// text is not filtered: it is validated when the box is read.

#include <QLineEdit>
#include <initializer_list>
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

// The name a box goes by in messages: its accessible name where the form
// sets one, otherwise the caption beside it (the label whose buddy it is, the
// label of its form-layout row, the nearest label on its left or above it),
// otherwise the title of the group it stands in; empty when it has none.
QString boxCaption(const QWidget *box);

// A message about a box, prefixed with the box's caption: "Lungimea: <text>".
QString boxMessage(const QWidget *box, const QString &text);

// The number in a box while the designer types: std::nullopt while the text
// is only the start of a number ("", "-", ",", "-,"), so change handlers
// leave their results empty and say nothing; a complete text that is no
// number throws zp::ConvertError naming the box:
// "Lungimea: '1,2,3' is not a valid floating point value".
std::optional<long double> typedNumber(const QLineEdit *box);
// The number a box must hold (when storing or computing on demand): throws
// the same message for any text that is no number, also a half-typed one.
long double boxNumber(const QLineEdit *box);
// The same for a size, length, area, volume, count, flow or pressure the
// program stores or sums: a number below zero is refused with a message
// naming the box ("Suprafata (m2): valoarea nu poate fi negativa ('-5')").
long double boxSize(const QLineEdit *box);
// The whole number a box must hold: throws zp::ConvertError naming the box,
// "Numarul de incaperi: 'abc' is not a valid integer value".
long long boxInteger(const QLineEdit *box);
// A whole count the program stores or sums: as boxInteger, below zero refused.
long long boxCount(const QLineEdit *box);

// What a typed cell of a number column must hold, for a grid that checks its
// cells as they are posted.
enum class CellNumber {
    Any,   // a number
    Size,  // a number not below zero (a size, power, price, flow)
    Count, // a whole number not below zero
};
// The message refusing `text` as a cell of that kind, prefixed with `caption`
// (the column and the line: "Numar, linia 3: valoarea nu poate fi negativa
// ('-5')"), in the words of the boxes above; empty when the text is taken.
// An empty cell is taken (a row is filled in cell by cell).
QString cellNumberProblem(const QString &caption, const QString &text, CellNumber kind);

// Reads every box as boxNumber / boxSize does, before a form prints or stores
// what the boxes show: the first box that holds no number (or a negative size)
// throws its message, so nothing invalid is printed.
void requireNumbers(std::initializer_list<const QLineEdit *> boxes);
void requireSizes(std::initializer_list<const QLineEdit *> boxes);

// Marks a box the form reads as a number (or a date) although it takes every
// key as typed, without the key filter: the opening sizes of the hall form, the
// date and period of a periodic work. Tools and tests find it among the number
// boxes.
void markNumberRead(QLineEdit *edit);

// True for a line edit that carries the number-box key filter, or is marked as
// read as a number; `signedBox` receives whether a leading minus sign is
// allowed (temperature boxes).
bool isNumberBox(const QWidget *box, bool *signedBox = nullptr);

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
