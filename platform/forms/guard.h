#pragma once
// Guarded handlers: an error thrown inside a handler is shown in a message box
// over the form and ends that handler alone; the program goes on.

#include <QObject>
#include <exception>

class QString;
class QWidget;

namespace zp::table {
class UnstorableText;
}

namespace zp {

// Shows the error of a failed handler (its message, as it stands). A text a
// table refused for a character code page 1250 cannot hold is named by the box
// of the form that holds it: "Numele incaperii: caracterul "ψ" nu poate fi
// pastrat in tabela" (the table and field when no box holds it).
void reportHandlerError(QWidget *owner, const std::exception_ptr &error);

// The box (line edit, text box, combo box) of `form`'s window that shows the
// refused `character`, the one showing the whole `text` first; nullptr when none.
QWidget *boxHoldingText(QWidget *form, const QString &text, const QString &character);
// The message of a refused text, naming the box that holds it.
QString unstorableTextMessage(QWidget *form, const table::UnstorableText &error);

template <class F> bool guard(QWidget *owner, F &&handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        reportHandlerError(owner, std::current_exception());
        return false;
    }
}

// Connects a signal to a handler of a form, guarded. The handler takes no
// arguments or the signal's arguments.
template <class Sender, class Signal, class Form, class Handler>
QMetaObject::Connection connectGuarded(Sender *sender, Signal signal, Form *form, Handler handler)
{
    return QObject::connect(sender, signal, form, [form, handler](auto &&...args) {
        guard(form, [&] {
            if constexpr (std::is_invocable_v<Handler, Form *, decltype(args)...>)
                (form->*handler)(std::forward<decltype(args)>(args)...);
            else
                (form->*handler)();
        });
    });
}

} // namespace zp
