/*
 * Shows the program's messages, questions, input boxes and file and colour pickers as Qt dialogs
 * with Romanian captions. While a DialogScript is alive, it answers them from that script's queues
 * instead and shows nothing. Each public call first checks the file-wide g_script pointer. With a
 * script, it builds a ShownMessage, takes the next queued answer of its kind, counts a missing one
 * as unanswered and records the message. Otherwise it opens a modal dialog parented to the window
 * of `over` and marks the dialog with that window. Message boxes translate the clicked Qt button
 * back to an Answer through a list filled as the buttons are added.
 */
#include "platform/forms/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QTranslator>

namespace zp {

// Ok and None share the fallback caption "OK", so any value outside the three named cases is
// captioned OK.
QString buttonCaption(Answer a)
{
    switch (a) {
    case Answer::Yes:
        return QStringLiteral("Da");
    case Answer::No:
        return QStringLiteral("Nu");
    case Answer::Cancel:
        return QStringLiteral("Anuleaza");
    case Answer::Ok:
    case Answer::None:
        break;
    }
    return QStringLiteral("OK");
}

// The QPointer is captured by value and becomes null when the widget is destroyed, so a late call
// shows nothing. A null `over` gives a callable that never shows anything.
std::function<void(const QString &text)> messageOver(QWidget *over)
{
    return [guarded = QPointer<QWidget>(over)](const QString &text) {
        if (guarded)
            Dialogs::info(guarded, text);
    };
}

void useProgramLocale()
{
    // Calendars and dates in Romanian whatever the environment says; numbers are the
    // program's own texts.
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    // Qt's own dialogs (file, print, preview, colour) and the boxes' context menus in
    // Romanian, from our catalogue built into the program.
    static QPointer<QTranslator> qtTexts;
    // The static pointer installs the catalogue at most once. If there is no application object
    // yet, or loading or installing fails, nothing is kept and a later call tries again. The
    // translator is parented to qApp, so it lives as long as the application.
    if (!qtTexts && qApp) {
        auto *translator = new QTranslator(qApp);
        if (translator->load(QStringLiteral(":/translations/qt_ro.qm")) &&
            QCoreApplication::installTranslator(translator))
            qtTexts = translator;
        else
            delete translator;
    }
}

namespace {
// The innermost live DialogScript, or null when dialogs are really shown. Each DialogScript saves
// the previous value and restores it when destroyed, so scripts nest like a stack.
DialogScript *g_script = nullptr;

// An empty caption falls back to the display name, and if that is empty too, to the application
// name.
QString appCaption(const QString &caption)
{
    if (!caption.isEmpty())
        return caption;
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QApplication::applicationName() : name;
}

// Dialogs are parented to the top-level window rather than the inner widget. A null widget stays
// null and gives an unparented dialog.
QWidget *windowOf(QWidget *w)
{
    return w ? w->window() : nullptr;
}

// Marks a dialog as the service's own, opened over `over`, so that the
// window's next activation is known as the return from this dialog.
void markDialog(QWidget *dialog, QWidget *over)
{
    // The stored window is null when `over` is null.
    dialog->setProperty("zpDialogOver", QVariant::fromValue<QObject *>(windowOf(over)));
}

// The width (px) the whole caption takes in the window manager's title bar: the
// text in a bold title font, and room for the bar's icon and buttons.
int captionWidth(const QDialog &dlg)
{
    QFont title = dlg.font();
    title.setBold(true);
    // For example, a title 200 px wide in bold needs 360 px.
    return QFontMetrics(title).horizontalAdvance(dlg.windowTitle()) + 160;
}

// Wide enough for the whole caption in the window manager's title bar.
void fitCaption(QDialog &dlg)
{
    // With a need of 360 px, the dialog's minimum becomes at least 360 and its line edit's at
    // least 320. Neither existing minimum is ever lowered.
    const int needed = captionWidth(dlg); // px
    dlg.setMinimumWidth(std::max(dlg.minimumWidth(), needed));
    // A dialog whose layout sets its size (the input box) follows its widest box.
    if (auto *box = dlg.findChild<QLineEdit *>())
        box->setMinimumWidth(std::max(box->minimumWidth(), needed - 40));
}

// A message box takes the size of its layout as it shows: a spacer across the layout keeps
// it wide enough for its whole caption.
void fitMessageCaption(QMessageBox &box)
{
    // If the box's layout is not a grid, the box keeps its own width.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const QMargins m = grid->contentsMargins();
    // The spacer goes in a new bottom row spanning every column with zero height. Its width
    // excludes the margins, so margins plus spacer add up to captionWidth. The Fixed policy stops
    // the layout from shrinking below that width.
    grid->addItem(new QSpacerItem(captionWidth(box) - m.left() - m.right(), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// NoIcon is reached only for a value outside the four kinds.
QMessageBox::Icon iconOf(MessageKind k)
{
    switch (k) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// What Escape or the close box answers: the button a person backs out with, or
// none (a choice whose answers both write, a single Yes).
Answer escapeAnswer(Buttons buttons, bool choosesNeither)
{
    // A choose() question backs out with None before its buttons are looked at, so Escape never
    // picks an answer that writes.
    if (choosesNeither)
        return Answer::None;
    // These mirror the escape buttons showBox sets: No for YesNo and NoOk, Cancel for OkCancel,
    // None for YesOnly so that Escape never counts as Yes.
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::NoOk:
        return Answer::No;
    case Buttons::OkCancel:
        return Answer::Cancel;
    case Buttons::YesOnly:
        break;
    }
    return Answer::None;
}

// Returns the Answer paired with the clicked button. In script mode only questions (buttons other
// than Ok) take a queued answer; a plain message is recorded as answered Ok and leaves the queue
// untouched.
Answer showBox(QWidget *over, MessageKind kind, Buttons buttons, const QString &text, const QString &caption,
               bool escapeChoosesNeither = false)
{
    if (g_script) {
        ShownMessage m{kind, buttons, appCaption(caption), text, Answer::Ok};
        m.escapeChoosesNeither = escapeChoosesNeither;
        if (buttons != Buttons::Ok) {
            const std::optional<ScriptedAnswer> a = g_script->takeAnswer();
            if (!a)
                g_script->noteUnanswered();
            // An empty queue gives None. A queued escape gives what backing out gives on screen,
            // e.g. Cancel for OkCancel, or None for a choose() YesNo. Otherwise the queued button
            // is returned as it is, even one not among the buttons.
            m.answer = !a ? Answer::None : a->escape ? escapeAnswer(buttons, escapeChoosesNeither) : a->button;
        }
        g_script->record(m);
        return m.answer;
    }
    QMessageBox box(iconOf(kind), appCaption(caption), text, QMessageBox::NoButton, windowOf(over));
    markDialog(&box, over);
    // Pairs each added button with its Answer so that clickedButton() can be translated back after
    // exec().
    QList<QPair<QAbstractButton *, Answer>> map;
    auto add = [&](QMessageBox::StandardButton b, Answer a) {
        QAbstractButton *button = box.addButton(b);
        button->setText(buttonCaption(a == Answer::None ? Answer::Cancel : a));
        map.append({button, a});
    };
    // Escape and the close box press a hidden button that answers None.
    auto addHiddenEscape = [&] {
        // A Cancel standard button is used so that Qt treats it as rejecting. Hidden, it is still
        // pressed by Escape and the close box, and it replaces any escape button set before.
        QAbstractButton *closeButton = box.addButton(QMessageBox::Cancel);
        closeButton->setText(buttonCaption(Answer::Cancel));
        closeButton->hide();
        box.setEscapeButton(closeButton);
        map.append({closeButton, Answer::None});
    };
    switch (buttons) {
    case Buttons::Ok:
        add(QMessageBox::Ok, Answer::Ok);
        break;
    case Buttons::YesNo:
        add(QMessageBox::Yes, Answer::Yes);
        add(QMessageBox::No, Answer::No);
        // Escape and the close box press No.
        box.setEscapeButton(map.last().first);
        break;
    case Buttons::OkCancel:
        add(QMessageBox::Ok, Answer::Ok);
        add(QMessageBox::Cancel, Answer::Cancel);
        // Escape and the close box press Cancel.
        box.setEscapeButton(map.last().first);
        break;
    case Buttons::NoOk:
        add(QMessageBox::No, Answer::No);
        add(QMessageBox::Ok, Answer::Ok);
        // No is first in this order, so it is the escape button.
        box.setEscapeButton(map.first().first);
        break;
    case Buttons::YesOnly:
        add(QMessageBox::Yes, Answer::Yes);
        // Closing the box must not count as Yes.
        addHiddenEscape();
        break;
    }
    // For choose() with YesNo, OkCancel or NoOk, the hidden button replaces the escape button set
    // above, so backing out answers None rather than No or Cancel. YesOnly already has one, and a
    // plain OK message keeps OK.
    if (escapeChoosesNeither && buttons != Buttons::YesOnly && buttons != Buttons::Ok)
        addHiddenEscape();
    // Must come before exec(), because the box takes its size from the layout as it shows.
    fitMessageCaption(box);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    for (const auto &p : map)
        if (p.first == clicked)
            return p.second;
    // When no mapped button was clicked, a plain message still reports Ok and a question reports
    // None.
    return buttons == Buttons::Ok ? Answer::Ok : Answer::None;
}
} // namespace

// The answer is dropped because a message with only OK has nothing to report.
void Dialogs::info(QWidget *over, const QString &text, const QString &caption)
{
    showBox(over, MessageKind::Information, Buttons::Ok, text, caption);
}

void Dialogs::warning(QWidget *over, const QString &text, const QString &caption)
{
    showBox(over, MessageKind::Warning, Buttons::Ok, text, caption);
}

void Dialogs::error(QWidget *over, const QString &text, const QString &caption)
{
    showBox(over, MessageKind::Error, Buttons::Ok, text, caption);
}

Answer Dialogs::ask(QWidget *over, const QString &text, Buttons buttons, MessageKind kind, const QString &caption)
{
    return showBox(over, kind, buttons, text, caption);
}

Answer Dialogs::choose(QWidget *over, const QString &text, Buttons buttons, MessageKind kind,
                       const QString &caption)
{
    // The true flag makes Escape and the close box choose neither button.
    return showBox(over, kind, buttons, text, caption, true);
}

QString Dialogs::inputBox(QWidget *over, const QString &caption, const QString &prompt,
                          const QString &defaultValue)
{
    QString value = defaultValue;
    // inputQuery writes `value` only on OK, so Cancel, or an unanswered scripted query, returns
    // the default.
    if (!inputQuery(over, caption, prompt, value))
        return defaultValue;
    return value;
}

bool Dialogs::inputQuery(QWidget *over, const QString &caption, const QString &prompt, QString &value)
{
    if (g_script) {
        // Recorded with the initial text and Cancel. A missing queue entry is counted as
        // unanswered, and a null QString leaves Cancel. Any other text, even an empty one,
        // replaces `value` and answers Ok.
        ShownMessage m{MessageKind::Confirmation, Buttons::OkCancel, caption, prompt, Answer::Cancel, value};
        const std::optional<QString> t = g_script->takeText();
        if (!t) {
            g_script->noteUnanswered();
        } else if (!t->isNull()) {
            value = *t;
            m.answer = Answer::Ok;
        }
        g_script->record(m);
        return m.answer == Answer::Ok;
    }
    QInputDialog dlg(windowOf(over));
    markDialog(&dlg, over);
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setTextValue(value);
    dlg.setOkButtonText(buttonCaption(Answer::Ok));
    dlg.setCancelButtonText(buttonCaption(Answer::Cancel));
    // This comes after setWindowTitle, since the width is measured from the title.
    fitCaption(dlg);
    // On rejection `value` keeps its initial text.
    if (dlg.exec() != QDialog::Accepted)
        return false;
    value = dlg.textValue();
    return true;
}

// In script mode, the folder is recorded as the message text. An empty queued path means Cancel
// and is returned empty, and a missing entry also gives an empty path but is counted as
// unanswered.
static QString fileDialog(QWidget *over, const QString &caption, const QString &folder, const QString &filter,
                          bool save, const QString &suffix)
{
    if (g_script) {
        ShownMessage m{MessageKind::Information, Buttons::OkCancel, caption, folder, Answer::Cancel};
        const std::optional<QString> path = g_script->takeFile();
        if (!path)
            g_script->noteUnanswered();
        else if (!path->isEmpty())
            m.answer = Answer::Ok;
        g_script->record(m);
        return path.value_or(QString());
    }
    QFileDialog dlg(windowOf(over), caption, folder, filter);
    markDialog(&dlg, over);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts any name, while opening requires an existing file.
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt appends the suffix when a typed name has none.
    if (!suffix.isEmpty())
        dlg.setDefaultSuffix(suffix);
    // Qt's own dialog, so that its captions can be the program's language.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setLabelText(QFileDialog::LookIn, QStringLiteral("Cauta in:"));
    dlg.setLabelText(QFileDialog::FileName, QStringLiteral("Nume fisier:"));
    dlg.setLabelText(QFileDialog::FileType, QStringLiteral("Tip fisier:"));
    dlg.setLabelText(QFileDialog::Accept, save ? QStringLiteral("Salveaza") : QStringLiteral("Deschide"));
    dlg.setLabelText(QFileDialog::Reject, buttonCaption(Answer::Cancel));
    // An accepted dialog with no selection is treated like a cancel.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

QString Dialogs::openFileName(QWidget *over, const QString &caption, const QString &folder, const QString &filter)
{
    return fileDialog(over, caption, folder, filter, false, QString());
}

QString Dialogs::saveFileName(QWidget *over, const QString &caption, const QString &folder, const QString &filter,
                              const QString &defaultSuffix)
{
    return fileDialog(over, caption, folder, filter, true, defaultSuffix);
}

std::optional<QColor> Dialogs::color(QWidget *over, const QColor &initial)
{
    if (g_script) {
        // The text "color" with an empty caption lets texts() and lastText() show that a colour
        // was asked for.
        ShownMessage m{MessageKind::Information, Buttons::OkCancel, QString(), QStringLiteral("color"),
                       Answer::Cancel};
        const auto taken = g_script->takeColor();
        if (!taken)
            g_script->noteUnanswered();
        // The outer optional tells whether the queue had an entry, and the inner one whether a
        // colour was chosen. Both absences return nullopt, but only an empty queue is counted as
        // unanswered.
        const std::optional<QColor> c = taken.value_or(std::nullopt);
        if (c)
            m.answer = Answer::Ok;
        g_script->record(m);
        return c;
    }
    QColorDialog dlg(initial, windowOf(over));
    markDialog(&dlg, over);
    // Only the non-native dialog has a QDialogButtonBox for findChild. If none is found, Qt's own
    // captions stay.
    dlg.setOption(QColorDialog::DontUseNativeDialog);
    if (auto *buttons = dlg.findChild<QDialogButtonBox *>()) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(buttonCaption(Answer::Ok));
        if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel))
            cancel->setText(buttonCaption(Answer::Cancel));
    }
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.selectedColor();
}

// Pushes this script on the stack of live scripts; scripts must be destroyed in reverse order of
// creation.
DialogScript::DialogScript() : m_previous(g_script)
{
    g_script = this;
}

// Restores the script that was active when this one was made.
DialogScript::~DialogScript()
{
    g_script = m_previous;
}

DialogScript &DialogScript::answer(Answer a)
{
    // The false escape flag marks a real button, so answer(Answer::None) stays distinct from
    // escape().
    m_answers.append({a, false});
    return *this;
}

DialogScript &DialogScript::escape()
{
    // The None button is never read, because showBox checks the escape flag first.
    m_answers.append({Answer::None, true});
    return *this;
}

DialogScript &DialogScript::text(const QString &value)
{
    m_texts.append(value);
    return *this;
}

DialogScript &DialogScript::file(const QString &path)
{
    m_files.append(path);
    return *this;
}

// Queuing std::nullopt scripts a cancelled colour dialog.
DialogScript &DialogScript::color(const std::optional<QColor> &c)
{
    m_colors.append(c);
    return *this;
}

// Each queue is first in, first out.
std::optional<ScriptedAnswer> DialogScript::takeAnswer()
{
    if (m_answers.isEmpty())
        return std::nullopt;
    return m_answers.takeFirst();
}

std::optional<QString> DialogScript::takeText()
{
    if (m_texts.isEmpty())
        return std::nullopt;
    return m_texts.takeFirst();
}

std::optional<QString> DialogScript::takeFile()
{
    if (m_files.isEmpty())
        return std::nullopt;
    return m_files.takeFirst();
}

std::optional<std::optional<QColor>> DialogScript::takeColor()
{
    if (m_colors.isEmpty())
        return std::nullopt;
    return m_colors.takeFirst();
}

// This includes every recorded entry: messages, input prompts, file folders and the "color"
// entries.
QStringList DialogScript::texts() const
{
    QStringList out;
    for (const ShownMessage &m : m_shown)
        out << m.text;
    return out;
}

QString DialogScript::lastText() const
{
    return m_shown.isEmpty() ? QString() : m_shown.last().text;
}

// The sum of all four queues, so a leftover entry of any kind counts.
int DialogScript::pendingAnswers() const
{
    return int(m_answers.size() + m_texts.size() + m_files.size() + m_colors.size());
}

// Resets the record, the queues and the counter, but the script stays the active one.
void DialogScript::clear()
{
    m_shown.clear();
    m_answers.clear();
    m_texts.clear();
    m_files.clear();
    m_colors.clear();
    m_unanswered = 0;
}

} // namespace zp
