#include "platform/forms/numberbox.h"
#include "platform/text/numbers.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace zp {

QChar numberBoxKey(QChar typed)
{
    if (typed.isDigit() && typed.unicode() < 0x80)
        return typed;
    if (typed.unicode() == 8 || typed.unicode() == 127)
        return typed;
    return QLatin1Char(',');
}

namespace {
class NumberKeyFilter : public QObject {
public:
    NumberKeyFilter(QObject *parent, bool leadingMinus) : QObject(parent), m_leadingMinus(leadingMinus) {}
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const QString t = key->text();
        if (t.size() != 1)
            return false;
        const QChar c = t.at(0);
        // Control characters (Enter, Tab, Escape, Ctrl+C/V…) keep their meaning.
        if (c.unicode() < 0x20 || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        if (m_leadingMinus && c == QLatin1Char('-')) {
            // A minus sign passes at the start of a box that has none yet.
            auto *edit = qobject_cast<QLineEdit *>(obj);
            if (edit && edit->cursorPosition() == 0 && !edit->text().startsWith(c))
                return false;
        }
        const QChar out = numberBoxKey(c);
        if (out == c)
            return false;
        QKeyEvent replaced(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QString(out));
        QCoreApplication::sendEvent(obj, &replaced);
        return true;
    }

private:
    bool m_leadingMinus;
};
} // namespace

void installNumberFilter(QLineEdit *edit)
{
    edit->installEventFilter(new NumberKeyFilter(edit, false));
}

void installSignedNumberFilter(QLineEdit *edit)
{
    edit->installEventFilter(new NumberKeyFilter(edit, true));
}

NumberBox::NumberBox(QWidget *parent) : QLineEdit(parent)
{
    installNumberFilter(this);
}

double NumberBox::value() const
{
    return text::parseFloat(text());
}

long double NumberBox::extendedValue() const
{
    return text::parseExtended(text());
}

void NumberBox::setValue(long double v)
{
    setText(text::floatToText(v));
}

} // namespace zp
