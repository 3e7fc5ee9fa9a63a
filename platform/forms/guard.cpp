/*
 * Builds the message a failed handler shows. reportHandlerError rethrows the stored exception to
 * pick its text, and a text a table refused becomes, through boxHoldingText, a message naming the
 * box of the form that shows the refused character.
 */
#include "platform/forms/guard.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/numberbox.h"
#include "platform/table/tablefile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTextEdit>
#include <stdexcept>

namespace zp {

namespace {

QString boxText(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(box))
        return plain->toPlainText();
    if (auto *rich = qobject_cast<const QTextEdit *>(box))
        return rich->toPlainText();
    if (auto *combo = qobject_cast<const QComboBox *>(box))
        return combo->currentText();
    return {};
}

} // namespace

QWidget *boxHoldingText(QWidget *form, const QString &text, const QString &character)
{
    if (!form || character.isEmpty())
        return nullptr;
    QWidget *containing = nullptr;
    // Both sides are compared as stored and trimmed, so a box whose text stores the same as the
    // refused text counts as a whole match.
    const QString wanted = table::asStored(text).trimmed();
    for (QWidget *w : form->window()->findChildren<QWidget *>()) {
        if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QPlainTextEdit *>(w) && !qobject_cast<QTextEdit *>(w) &&
            !qobject_cast<QComboBox *>(w))
            continue;
        // The line edit of an editable combo box goes by the combo box.
        if (qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        const QString shown = boxText(w);
        if (!shown.contains(character))
            continue;
        if (table::asStored(shown).trimmed() == wanted)
            return w;
        // Only the first box that merely contains the character is kept; a later whole match still
        // wins over it.
        if (!containing)
            containing = w;
    }
    return containing;
}

QString unstorableTextMessage(QWidget *form, const table::UnstorableText &error)
{
    const QWidget *box = boxHoldingText(form, error.text(), error.character());
    // No box shows the character: the error's own message stands.
    if (!box)
        return error.message();
    return boxMessage(box, table::UnstorableText::refusal(error.character()));
}

void reportHandlerError(QWidget *owner, const std::exception_ptr &error)
{
    QString text;
    try {
        // Rethrowing is how the exception's type is learnt; UnstorableText is tried first.
        std::rethrow_exception(error);
    } catch (const table::UnstorableText &e) {
        text = unstorableTextMessage(owner, e);
    } catch (const std::exception &e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = QStringLiteral("Eroare neprevazuta");
    }
    Dialogs::error(owner, text);
}

} // namespace zp
