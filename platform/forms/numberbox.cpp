#include "platform/forms/numberbox.h"
#include "platform/text/numbers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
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
// The filter of one box. The box of an editable list does not get the keys from the
// window system: the list has the focus and hands each key to its box directly, past the
// box's filters, so the filter watches the list as well.
class NumberKeyFilter : public QObject {
public:
    NumberKeyFilter(QLineEdit *edit, bool leadingMinus) : QObject(edit), m_edit(edit), m_leadingMinus(leadingMinus)
    {
        edit->installEventFilter(this);
        if (auto *list = qobject_cast<QComboBox *>(edit->parentWidget()); list && list->lineEdit() == edit)
            list->installEventFilter(this);
    }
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
            if (m_edit->cursorPosition() == 0 && !m_edit->text().startsWith(c))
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
    QLineEdit *m_edit;
    bool m_leadingMinus;
};
} // namespace

// Number boxes carry the property "zpNumberBox" ("plain", "signed", or
// "unfiltered" for a box read as a number without the key filter), so that
// tools and tests can find every box a form reads as a number.
void installNumberFilter(QLineEdit *edit)
{
    new NumberKeyFilter(edit, false);
    edit->setProperty("zpNumberBox", QStringLiteral("plain"));
}

void installSignedNumberFilter(QLineEdit *edit)
{
    new NumberKeyFilter(edit, true);
    edit->setProperty("zpNumberBox", QStringLiteral("signed"));
}

void markNumberRead(QLineEdit *edit)
{
    edit->setProperty("zpNumberBox", QStringLiteral("unfiltered"));
}

NumberBox::NumberBox(QWidget *parent) : QLineEdit(parent)
{
    installNumberFilter(this);
}

namespace {
// A label's caption as a message shows it: no mnemonic marks, no closing colon.
QString labelCaption(const QLabel *label)
{
    QString t = label->text();
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    t.remove(QLatin1Char('&'));
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t.trimmed();
}

// The label of the box's row in a form layout of its window.
QString formLayoutCaption(const QWidget *box)
{
    for (QFormLayout *form : box->window()->findChildren<QFormLayout *>())
        if (auto *label = qobject_cast<QLabel *>(form->labelForField(const_cast<QWidget *>(box))))
            return labelCaption(label);
    return {};
}

// The label before the box on its line of a grid or box layout of its window.
QString layoutNeighbourCaption(const QWidget *box)
{
    for (QLayout *layout : box->window()->findChildren<QLayout *>()) {
        const int index = layout->indexOf(const_cast<QWidget *>(box));
        if (index < 0)
            continue;
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            for (int c = column - 1; c >= 0; --c) {
                QLayoutItem *item = grid->itemAtPosition(row, c);
                if (auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr)
                    if (!labelCaption(label).isEmpty())
                        return labelCaption(label);
            }
        } else if (qobject_cast<QBoxLayout *>(layout)) {
            for (int i = index - 1; i >= 0; --i)
                if (auto *label = qobject_cast<QLabel *>(layout->itemAt(i)->widget()))
                    if (!labelCaption(label).isEmpty())
                        return labelCaption(label);
        }
        return {};
    }
    return {};
}

// The nearest label of the same parent on the box's left on its line, else just above it.
QString nearbyCaption(const QWidget *box)
{
    const QWidget *parent = box->parentWidget();
    if (!parent)
        return {};
    const QRect b = box->geometry();
    const QLabel *best = nullptr;
    int bestDistance = 0;
    bool bestOnLine = false;
    for (const QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (labelCaption(label).isEmpty() || label->isHidden())
            continue;
        const QRect l = label->geometry();
        const bool onLine = l.right() <= b.left() && l.bottom() >= b.top() && l.top() <= b.bottom();
        const bool above = !onLine && l.bottom() <= b.top() && l.right() >= b.left() && l.left() <= b.right();
        if (!onLine && !above)
            continue;
        const int distance = onLine ? b.left() - l.right() : b.top() - l.bottom();
        if (!best || (onLine && !bestOnLine) || (onLine == bestOnLine && distance < bestDistance)) {
            best = label;
            bestDistance = distance;
            bestOnLine = onLine;
        }
    }
    return best ? labelCaption(best) : QString();
}
} // namespace

QString boxCaption(const QWidget *box)
{
    if (!box)
        return {};
    const QString own = box->accessibleName().trimmed();
    if (!own.isEmpty())
        return own;
    // A box inside an editable combo box goes by the combo box's caption.
    const QWidget *named = qobject_cast<const QComboBox *>(box->parentWidget()) ? box->parentWidget() : box;
    if (!named->accessibleName().trimmed().isEmpty())
        return named->accessibleName().trimmed();
    for (const QLabel *label : named->window()->findChildren<QLabel *>())
        if (label->buddy() == named && !labelCaption(label).isEmpty())
            return labelCaption(label);
    QString caption = formLayoutCaption(named);
    if (caption.isEmpty())
        caption = layoutNeighbourCaption(named);
    if (caption.isEmpty())
        caption = nearbyCaption(named);
    if (caption.isEmpty()) {
        for (const QWidget *p = named->parentWidget(); p && caption.isEmpty(); p = p->isWindow() ? nullptr : p->parentWidget())
            if (auto *group = qobject_cast<const QGroupBox *>(p))
                caption = group->title().remove(QLatin1Char('&')).trimmed();
    }
    return caption;
}

QString boxMessage(const QWidget *box, const QString &text)
{
    const QString caption = boxCaption(box);
    return caption.isEmpty() ? text : caption + QStringLiteral(": ") + text;
}

bool isNumberBox(const QWidget *box, bool *signedBox)
{
    const QVariant kind = box ? box->property("zpNumberBox") : QVariant();
    if (signedBox)
        *signedBox = kind.toString() == QLatin1String("signed");
    return kind.isValid();
}

namespace {
QString notFloatText(const QString &text) { return QStringLiteral("'%1' is not a valid floating point value").arg(text); }
QString notIntegerText(const QString &text) { return QStringLiteral("'%1' is not a valid integer value").arg(text); }
QString negativeText(const QString &text) { return QStringLiteral("valoarea nu poate fi negativa ('%1')").arg(text); }
} // namespace

long double boxNumber(const QLineEdit *box)
{
    long double v = 0;
    if (text::tryParseExtended(box->text(), v))
        return v;
    throw ConvertError(boxMessage(box, notFloatText(box->text())));
}

long double boxSize(const QLineEdit *box)
{
    const long double v = boxNumber(box);
    if (v < 0)
        throw ConvertError(boxMessage(box, negativeText(box->text())));
    return v;
}

QString cellNumberProblem(const QString &caption, const QString &text, CellNumber kind)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QString problem;
    if (kind == CellNumber::Count) {
        long long n = 0;
        if (!text::tryParseInt(t, n))
            problem = notIntegerText(t);
        else if (n < 0)
            problem = negativeText(t);
    } else {
        long double v = 0;
        if (!text::tryParseExtended(t, v))
            problem = notFloatText(t);
        else if (kind == CellNumber::Size && v < 0)
            problem = negativeText(t);
    }
    return problem.isEmpty() || caption.isEmpty() ? problem : caption + QStringLiteral(": ") + problem;
}

void requireNumbers(std::initializer_list<const QLineEdit *> boxes)
{
    for (const QLineEdit *box : boxes)
        boxNumber(box);
}

void requireSizes(std::initializer_list<const QLineEdit *> boxes)
{
    for (const QLineEdit *box : boxes)
        boxSize(box);
}

long long boxInteger(const QLineEdit *box)
{
    long long n = 0;
    if (text::tryParseInt(box->text().trimmed(), n))
        return n;
    throw ConvertError(boxMessage(box, notIntegerText(box->text())));
}

long long boxCount(const QLineEdit *box)
{
    const long long n = boxInteger(box);
    if (n < 0)
        throw ConvertError(boxMessage(box, negativeText(box->text())));
    return n;
}

std::optional<long double> typedNumber(const QLineEdit *box)
{
    if (text::isPartialNumber(box->text()))
        return std::nullopt;
    return boxNumber(box);
}

double NumberBox::value() const
{
    return double(boxNumber(this));
}

long double NumberBox::extendedValue() const
{
    return boxNumber(this);
}

void NumberBox::setValue(long double v)
{
    setText(text::floatToText(v));
}

} // namespace zp
