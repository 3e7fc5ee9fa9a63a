#include "platform/forms/windowrules.h"
#include "platform/forms/form.h"
#include "platform/text/numbers.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

namespace zp {

namespace {

QRect g_testArea;
constexpr const char *kWatched = "zpStartOfText"; // the box has its watcher

// Watches one box: every text the program sets shows its start. Qt's setText()
// puts the cursor at the end, with textChanged only when the text differs, so
// the watcher acts on the cursor's jump to the end as well; a form that sets
// the same texts again on every activation or recompute is caught there. What
// the designer does in the box (typing, clicking, selecting, pasting) is left
// as it is: it happens while an input event of the box is being handled. When
// the designer leaves the box, it shows its start again.
//
// The text box of an editable list is not where the window system sends keys: the
// list has the focus and hands each key to its text box directly, past the box's
// watchers, and it tells the box when the focus leaves. Its events are watched too.
// An item the list itself sets (Up, Down, Page Up, Page Down, the wheel, a pick from
// its drop-down) is a text set for the designer, not typed: it shows its start.
//
// The box's context menu is a window of its own, whose clicks and keys do not pass
// through the box, and it makes its edit (paste, cut, delete, undo) just after it
// closes: from its showing until the event loop comes back after it closes, what
// happens to the box is the designer's, and the cursor stays where the edit puts it.
class StartOfText : public QObject {
public:
    explicit StartOfText(QLineEdit *box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
        if (auto *list = qobject_cast<QComboBox *>(box->parentWidget()); list && list->lineEdit() == box) {
            m_list = list;
            list->installEventFilter(this);
        }
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (programSets())
                showStartOfText(m_box);
        });
        connect(box, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
            // setText() leaves the whole text unselected with the cursor at its end.
            if (programSets() && now != 0 && now == m_box->text().size() && !m_box->hasSelectedText())
                showStartOfText(m_box);
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box && watched != m_list) {
            // The box's context menu.
            if (event->type() == QEvent::Show)
                m_menuOpen = true;
            else if (event->type() == QEvent::Hide)
                QTimer::singleShot(0, this, [this] { m_menuOpen = false; });
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            if (watched == m_list && movesInList(static_cast<QKeyEvent *>(event)))
                listAtWork();
            else
                designerAtWork();
            break;
        case QEvent::Wheel:
            // Over the list's box the wheel goes on to the list.
            if (m_list)
                listAtWork();
            break;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            designerAtWork();
            break;
        case QEvent::ChildPolished:
            // The box's context menu, about to pop up.
            if (auto *menu = qobject_cast<QMenu *>(static_cast<QChildEvent *>(event)->child()); menu && watched == m_box)
                menu->installEventFilter(this);
            break;
        case QEvent::FocusOut: {
            // A box that has the focus when it is destroyed loses it from the widget's
            // destructor, when it is a line box no more: there is no text to show then.
            if (watched == m_box && !qobject_cast<QLineEdit *>(watched))
                break;
            // Another box or button took the focus (not a menu, not another window).
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                showStartOfText(m_box);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    // The text or the cursor changes at the program's hand, or as the list sets an item.
    bool programSets() const { return m_listSets || (!m_designer && !m_menuOpen); }

    // The keys by which an editable list steps to another item; Alt+Down opens its
    // drop-down instead, and with Ctrl the keys complete the typed text.
    static bool movesInList(const QKeyEvent *key)
    {
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
            return false;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
        }
    }

    // The designer's event is being handled: what it does to the cursor stays, until
    // the event loop comes back or the list sets an item.
    void designerAtWork()
    {
        m_listSets = false;
        if (m_designer)
            return;
        m_designer = true;
        QTimer::singleShot(0, this, [this] { m_designer = m_listSets = false; });
    }

    // The list is stepping to another item at the designer's key or wheel: the item
    // it sets shows its start, until the designer's next event.
    void listAtWork()
    {
        designerAtWork();
        m_listSets = true;
    }

    QLineEdit *m_box;
    QComboBox *m_list = nullptr; // the editable list the box belongs to
    bool m_designer = false;
    bool m_listSets = false;
    bool m_menuOpen = false; // the box's context menu is open, or has just closed
};

// Boxes that belong to a spin box or a grid's editor follow that control's own
// cursor rules; the text box of an editable combo box follows ours.
bool isPlainBox(const QLineEdit *box)
{
    const QWidget *parent = box->parentWidget();
    if (!parent)
        return true;
    if (qobject_cast<const QAbstractSpinBox *>(parent))
        return false;
    return !qobject_cast<const QAbstractItemView *>(parent->parentWidget());
}

} // namespace

QString numberTip(const QLineEdit *box)
{
    if (!box->toolTip().isEmpty())
        return {};
    const QString text = box->text().trimmed();
    long double v = 0;
    if (text.isEmpty() || !text::tryParseExtended(text, v))
        return {};
    const int room = box->contentsRect().width() - 6; // the frame's and the text's margins
    if (box->fontMetrics().horizontalAdvance(box->text()) <= room)
        return {};
    return box->text();
}

namespace {

// The frame margins a window will get: its own once the window system has told
// them, else those of another window of the program (the same decoration),
// else none (no window manager).
QMargins frameMarginsOf(const QWidget *window)
{
    auto marginsOf = [](const QWidget *w) {
        const QWindow *handle = w->windowHandle();
        return handle ? handle->frameMargins() : QMargins();
    };
    QMargins m = marginsOf(window);
    if (!m.isNull())
        return m;
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || other->windowType() == Qt::Popup ||
            other->windowType() == Qt::ToolTip)
            continue;
        m = marginsOf(other);
        if (!m.isNull())
            return m;
    }
    return {};
}

class WindowRules : public QObject {
public:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (!event->spontaneous()) {
                auto *w = qobject_cast<QWidget *>(obj);
                if (!w || !w->isWindow() || qobject_cast<Form *>(w))
                    break; // a Form applies the rule itself, after its own placing
                if (qobject_cast<QDialog *>(w)) {
                    // A dialog centres itself over its parent in its own show handler, after
                    // this one: the rule follows once that is done.
                    QMetaObject::invokeMethod(
                        this, [guarded = QPointer<QWidget>(w)] {
                            if (guarded && guarded->isVisible())
                                keepInsideScreen(guarded);
                        },
                        Qt::QueuedConnection);
                } else {
                    keepInsideScreen(w);
                }
            }
            break;
        case QEvent::Polish:
            if (auto *box = qobject_cast<QLineEdit *>(obj);
                box && isPlainBox(box) && !box->property(kWatched).toBool()) {
                box->setProperty(kWatched, true);
                new StartOfText(box);
                showStartOfText(box);
            }
            break;
        case QEvent::ToolTip:
            if (auto *box = qobject_cast<QLineEdit *>(obj)) {
                const QString tip = numberTip(box);
                if (!tip.isEmpty()) {
                    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), tip, box);
                    return true;
                }
            }
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void installWindowRules()
{
    static QPointer<WindowRules> rules;
    if (!rules && qApp) {
        rules = new WindowRules;
        rules->setParent(qApp);
        qApp->installEventFilter(rules);
    }
}

QRect fitInside(const QRect &frame, const QRect &area)
{
    if (area.isEmpty() || area.contains(frame))
        return frame;
    const int w = std::min(frame.width(), area.width());
    const int h = std::min(frame.height(), area.height());
    const int x = std::clamp(frame.x(), area.left(), area.left() + area.width() - w);
    const int y = std::clamp(frame.y(), area.top(), area.top() + area.height() - h);
    return {x, y, w, h};
}

QRect availableArea(const QWidget *window)
{
    if (!g_testArea.isEmpty())
        return g_testArea;
    QScreen *screen = window ? QGuiApplication::screenAt(window->geometry().center()) : nullptr;
    if (!screen && window)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void setAvailableAreaForTests(const QRect &area)
{
    g_testArea = area;
}

void keepInsideScreen(QWidget *window)
{
    keepInsideScreen(window, window->size());
}

void keepInsideScreen(QWidget *window, QSize size)
{
    // A window the window system places (not moved by its form) is its business;
    // a maximised or full-screen window covers the area anyway.
    // A window that bypasses the window manager (a full-screen overlay) is where it means to be.
    // Dialogs centre themselves over their parent window without counting as moved.
    const bool placed = window->testAttribute(Qt::WA_Moved) || qobject_cast<QDialog *>(window);
    if (!placed || window->windowType() == Qt::Popup ||
        window->windowType() == Qt::ToolTip || window->isMaximized() || window->isFullScreen() ||
        window->windowFlags().testFlag(Qt::BypassWindowManagerHint))
        return;
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    // The frame around the client area, title bar included. Where the form placed
    // the frame itself (move before the first showing) this errs on the safe side.
    const QMargins margins =
        window->windowFlags().testFlag(Qt::FramelessWindowHint) ? QMargins() : frameMarginsOf(window);
    const QRect client(window->geometry().topLeft(), size);
    const QRect frame = client.marginsAdded(margins);
    const QRect fitted = fitInside(frame, area);
    if (fitted == frame)
        return;
    QRect target = fitted.marginsRemoved(margins);
    target.setSize(target.size().expandedTo(window->minimumSize()));
    window->setGeometry(target);
}

void popupAtButton(QMenu *menu, QWidget *button)
{
    const QSize size = menu->sizeHint();
    const QRect area = availableArea(button->window());
    QPoint at = button->mapToGlobal(QPoint(0, button->height()));
    if (!area.isEmpty() && at.y() + size.height() > area.top() + area.height()) {
        const QPoint above = button->mapToGlobal(QPoint(0, 0)) - QPoint(0, size.height());
        if (above.y() >= area.top())
            at = above;
    }
    menu->popup(fitInside(QRect(at, size), area).topLeft());
}

void showStartOfText(QLineEdit *box)
{
    if (box->cursorPosition() != 0)
        box->setCursorPosition(0);
}

} // namespace zp
