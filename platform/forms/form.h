#pragma once
// The base of every form: a top-level window shown modal or modeless, with
// the activation handler the forms rely on, and a registry of long-lived forms.
//
// Activation rule: FormActivate() runs when the form becomes the active window
// after another window of the program was active: at its first showing, and on
// every return from another form. It does not run when the form's own message
// box or dialog closes (those go through zp::Dialogs, which marks them), nor
// when the user comes back from another program.
//
// Escape rule: a form is closed by its own buttons or its close box, never by
// Escape, so a stray Escape (one aimed at a drop-down that had already closed,
// say) leaves the window and what was typed in it alone. A form whose Escape is
// its "Cancel" says so with setClosesOnEscape(). Drop-downs, grid cell editors
// and the message, input, file and colour boxes of zp::Dialogs take Escape
// themselves, as before.
//
// Enter rule: no push button of a form is auto-default, so Enter in a box, a list
// or a grid clicks no button by itself. Enter on a push button that has the focus
// clicks that button; a dialog that has a default button (the "OK" of a small dialog)
// says so with setDefaultButton(), and Enter anywhere else in it clicks that one.
// Otherwise Enter does what the focused control does with it (a grid's choosable
// cell, a cell editor's end of edit, a memo's new line, a box's own handler) and
// nothing more. The message, input, file and colour boxes and the program's other
// plain dialogs are no forms: they keep Enter for their buttons.

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <initializer_list>
#include <typeindex>

class QPushButton;

namespace zp {

// Anything that wants the activation rule: a Form, or a main window.
class ActivationTarget {
public:
    virtual ~ActivationTarget() = default;
    virtual void FormActivate() {}
};

// Installs (once) the application-wide watcher that applies the activation
// rule. Form does it itself; main windows that are not Forms call it.
void installActivationWatcher();

class Form : public QDialog, public ActivationTarget {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // Shows the form modal and returns its modal result when it closes.
    int showModal();
    // Shows the form modeless and brings it to the front.
    void showModeless();
    // Shows the form over the window of `opener`, the form that asks for it: kept above
    // that window and usable while it is modal, yet not owned by it, so that a form kept
    // for the run outlives an opener freed when it closes. The form closes when that
    // window closes. Without an opener: as showModeless() / showModal().
    // Shown over a window, the form is a dialog of it for the window system: the window
    // manager keeps it above that window (and with it above the windows that one is kept
    // above), never above another program's windows.
    void showModelessOver(QWidget *opener);
    int showModalOver(QWidget *opener);
    // Closes a modal form with the result its caller receives.
    void setModalResult(int result) { done(result); }

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}
    // The window this form was last shown over closed or was freed: what the form did for
    // it ends here. Runs before the form is closed with it, and also when the form was
    // closed already.
    virtual void openerClosed() {}
    // Escape closes this form as its "Cancel" does (reject()).
    void setClosesOnEscape(bool closes) { m_closesOnEscape = closes; }
    // Enter clicks `button` wherever the focus is but on another push button.
    void setDefaultButton(QPushButton *button);
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void keepOver(QWidget *opener);

    bool m_closesOnEscape = false;
    QPointer<QPushButton> m_defaultButton;
    QObject *m_openerWatch = nullptr;
};

// Tab goes through `controls` in the order given: the order the form shows them in, set
// by a form whose controls are made in another order than they stand. A control that
// takes no focus itself (a navigator's row of buttons) stands for the controls inside
// it, in their own order; a null entry (a box the form leaves out) is skipped. Controls
// not listed keep their places; a grid keeps Tab for its cells.
void chainTabOrder(const QList<QWidget *> &controls);
inline void chainTabOrder(std::initializer_list<QWidget *> controls) { chainTabOrder(QList<QWidget *>(controls)); }

// Long-lived forms, created once on first use and kept for the run.
class FormRegistry {
public:
    static QWidget *find(std::type_index type);
    static void add(std::type_index type, QWidget *form);
    // Frees every registered form (at program end, and between tests).
    static void destroyAll();
};

// The long-lived form of type T when it was created; nullptr otherwise (it is not created).
template <class T> T *existingForm()
{
    return static_cast<T *>(FormRegistry::find(std::type_index(typeid(T))));
}

template <class T> T *formInstance()
{
    if (T *kept = existingForm<T>())
        return kept;
    T *form = new T();
    FormRegistry::add(std::type_index(typeid(T)), form);
    return form;
}

} // namespace zp
