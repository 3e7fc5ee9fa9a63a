#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/windowrules.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include <functional>

#include <xcb/xcb.h>

namespace zp {

namespace {

// True when `w` lies on a form (or is one).
bool onForm(const QWidget *w)
{
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (qobject_cast<const Form *>(w))
            return true;
    return false;
}

// Return, or Enter of the keypad, with no other modifier.
bool plainEnter(const QKeyEvent *key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    return enter && (key->modifiers() == Qt::NoModifier ||
                     (key->modifiers() == Qt::KeypadModifier && key->key() == Qt::Key_Enter));
}

// Watches every window activation of the program and runs FormActivate()
// where the rule says a form was activated anew. Also applies the Enter rule to
// the push buttons of the forms: each is a plain one (no auto-default), however
// late it was made or put there (a button is polished before it first shows, and
// told when it changes parents), and Enter on the one that has the focus clicks it.
class ActivationWatcher : public QObject {
public:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::ParentChange:
            if (auto *b = qobject_cast<QPushButton *>(obj); b && b->autoDefault() && onForm(b))
                b->setAutoDefault(false);
            return false;
        case QEvent::KeyPress:
            // The key the window system sent to the focused button itself (not one a
            // control passed on to its parents).
            if (auto *b = qobject_cast<QPushButton *>(obj);
                b && b->hasFocus() && b->isEnabled() && plainEnter(static_cast<QKeyEvent *>(event)) && onForm(b)) {
                b->click();
                return true;
            }
            return false;
        default:
            break;
        }
        if (event->type() != QEvent::WindowActivate)
            return false;
        auto *w = qobject_cast<QWidget *>(obj);
        if (!w || !w->isWindow())
            return false;
        if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            return false;
        const QVariant over = w->property("zpDialogOver");
        if (over.isValid()) {
            // One of the service's dialogs: remember whose it is.
            m_lastWasDialog = true;
            m_lastOver = qobject_cast<QWidget *>(over.value<QObject *>());
            m_last = w;
            return false;
        }
        const bool returnFromOwnDialog = m_lastWasDialog && m_lastOver == w;
        const bool sameWindow = !m_lastWasDialog && m_last == w;
        m_lastWasDialog = false;
        m_lastOver = nullptr;
        m_last = w;
        if (returnFromOwnDialog || sameWindow)
            return false;
        if (auto *target = dynamic_cast<ActivationTarget *>(w))
            guard(w, [target] { target->FormActivate(); });
        return false;
    }

private:
    QPointer<QWidget> m_last;
    QPointer<QWidget> m_lastOver;
    bool m_lastWasDialog = false;
};

// Watches the window a form was shown over and closes the form when that window is
// closed or freed: the form serves it and has nobody to hand its result to after it.
// The form is told first (`left`), shown or not.
class OpenerWatch : public QObject {
public:
    OpenerWatch(Form *form, std::function<void()> left) : QObject(form), m_form(form), m_left(std::move(left)) {}

    void follow(QWidget *opener)
    {
        if (m_opener == opener)
            return;
        if (m_opener) {
            m_opener->removeEventFilter(this);
            disconnect(m_opener, nullptr, this, nullptr);
        }
        m_opener = opener;
        if (!opener)
            return;
        opener->installEventFilter(this);
        connect(opener, &QObject::destroyed, this, [this] { openerGone(); });
    }

    bool eventFilter(QObject *obj, QEvent *event) override
    {
        // A window minimised by the window system hides spontaneously: the form stays.
        if (obj == m_opener && event->type() == QEvent::Hide && !event->spontaneous())
            openerGone();
        return false;
    }

private:
    void openerGone()
    {
        m_left();
        if (m_form->isVisible())
            m_form->close();
    }

    Form *m_form;
    std::function<void()> m_left;
    QPointer<QWidget> m_opener;
};

// Qt tells an X11 window manager a dialog's transient parent (WM_TRANSIENT_FOR) as it maps
// the window; a form already on screen and shown over another window since is told here.
void retellTransientParentX11(QWindow *window, QWindow *above)
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !window->handle())
        return;
    xcb_connection_t *c = x11->connection();
    const auto id = xcb_window_t(window->winId());
    if (above) {
        const auto parent = xcb_window_t(above->winId());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parent);
    } else {
        xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(c);
}

QHash<std::type_index, QPointer<QWidget>> &registry()
{
    static QHash<std::type_index, QPointer<QWidget>> forms;
    return forms;
}

} // namespace

void installActivationWatcher()
{
    installWindowRules();
    static ActivationWatcher *watcher = nullptr;
    if (!watcher && qApp) {
        watcher = new ActivationWatcher;
        watcher->setParent(qApp);
        qApp->installEventFilter(watcher);
    }
}

Form::Form(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    installActivationWatcher();
}

int Form::showModal()
{
    return exec();
}

void Form::showModeless()
{
    show();
    raise();
    activateWindow();
}

void Form::keepOver(QWidget *opener)
{
    QWidget *over = opener ? opener->window() : nullptr;
    if (over == this)
        over = nullptr;
    auto *watch = static_cast<OpenerWatch *>(m_openerWatch);
    if (!over && !watch)
        return; // never shown over another form: nothing to undo
    if (!watch)
        m_openerWatch = watch = new OpenerWatch(this, [this] { guard(this, [this] { openerClosed(); }); });
    watch->follow(over);
    // A window type the window system keeps above the window it is shown over (an X11
    // window manager reads WM_TRANSIENT_FOR, which Qt writes for dialogs only). Changed
    // before the native window is made, or anew, as a changed type makes it anew.
    if (over && windowType() != Qt::Dialog)
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    // A transient window stays above its transient parent and is not blocked by it when
    // that parent is modal; unlike a child window, it is not freed with it.
    if (!windowHandle())
        create();
    QWindow *above = over ? over->windowHandle() : nullptr;
    if (!above && parentWidget())
        above = parentWidget()->window()->windowHandle(); // back to the owner's window
    for (QWindow *w = above; w; w = w->transientParent())
        if (w == windowHandle()) {
            above = nullptr; // the opener is itself shown over this form: no circle
            break;
        }
    if (QWindow *window = windowHandle(); window && window->transientParent() != above) {
        window->setTransientParent(above);
        if (isVisible())
            retellTransientParentX11(window, above);
    }
}

void Form::showModelessOver(QWidget *opener)
{
    keepOver(opener);
    showModeless();
}

int Form::showModalOver(QWidget *opener)
{
    keepOver(opener);
    return showModal();
}

void Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        guard(this, [this] { FormShow(); });
        keepInsideScreen(this); // also where FormShow placed the form
    }
}

void Form::closeEvent(QCloseEvent *event)
{
    guard(this, [this] { FormClose(); });
    QDialog::closeEvent(event);
}

void Form::setDefaultButton(QPushButton *button)
{
    m_defaultButton = button;
    if (button)
        button->setDefault(true);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (!m_closesOnEscape && event->matches(QKeySequence::Cancel)) {
        event->ignore(); // the form stays open; its buttons and close box close it
        return;
    }
    if (plainEnter(event)) {
        // An Enter the focused control left (a focused push button takes its own, above):
        // it clicks the form's default button when the form names one, and nothing else.
        if (m_defaultButton && m_defaultButton->isVisible() && m_defaultButton->isEnabled())
            m_defaultButton->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QWidget *FormRegistry::find(std::type_index type)
{
    return registry().value(type).data();
}

void FormRegistry::add(std::type_index type, QWidget *form)
{
    registry().insert(type, form);
}

void FormRegistry::destroyAll()
{
    const auto forms = registry();
    registry().clear();
    for (const auto &f : forms)
        delete f.data();
}

void chainTabOrder(const QList<QWidget *> &controls)
{
    QList<QWidget *> stops;
    for (QWidget *w : controls) {
        if (!w)
            continue;
        if (w->focusPolicy() != Qt::NoFocus) {
            stops << w;
            continue;
        }
        // The controls inside, in the order the window's focus chain holds them.
        QWidget *window = w->window();
        for (QWidget *n = window->nextInFocusChain(); n && n != window; n = n->nextInFocusChain())
            if (w->isAncestorOf(n) && n->focusPolicy() != Qt::NoFocus && !n->focusProxy())
                stops << n;
    }
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

} // namespace zp
