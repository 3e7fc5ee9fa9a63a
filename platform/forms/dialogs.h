#pragma once
// The one way every form shows a message, asks a question or asks for a file.
// Going through one service lets the form know that the window it returns to
// is its own dialog closing (not a new activation), and lets tests script the
// answers: while a DialogScript is alive, nothing is shown and every question
// is answered from its queue.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace zp {

enum class Answer { None, Ok, Cancel, Yes, No };

// The button sets the forms use, in the order they are shown.
enum class Buttons { Ok, YesNo, OkCancel, NoOk, YesOnly };

enum class MessageKind { Information, Warning, Error, Confirmation };

// The caption of the button that gives an answer: "Da", "Nu", "Anuleaza", "OK".
QString buttonCaption(Answer a);

// Every program calls this at start, before its first window: calendars and
// dates read in Romanian whatever the environment's language, and Qt's own
// dialogs (file, print, preview, colour) speak Romanian (the program's own
// number texts keep their decimal comma either way).
void useProgramLocale();

struct ShownMessage {
    MessageKind kind = MessageKind::Information;
    Buttons buttons = Buttons::Ok;
    QString caption;
    QString text;
    Answer answer = Answer::None;
    QString value; // the text an input box showed when it opened
    bool escapeChoosesNeither = false; // asked with Dialogs::choose
};

// An answer queued in a DialogScript: a button, or Escape (the close box does the same).
struct ScriptedAnswer {
    Answer button = Answer::None;
    bool escape = false;
};

class Dialogs {
public:
    // A message with OK.
    static void info(QWidget *over, const QString &text, const QString &caption = QString());
    static void warning(QWidget *over, const QString &text, const QString &caption = QString());
    static void error(QWidget *over, const QString &text, const QString &caption = QString());

    // A question with the given buttons. A question closed without choosing a
    // button (Escape, the window's close box) answers Answer::None, except
    // where Cancel or No is among the buttons: then that is the answer.
    static Answer ask(QWidget *over, const QString &text, Buttons buttons,
                      MessageKind kind = MessageKind::Confirmation, const QString &caption = QString());
    static bool askYesNo(QWidget *over, const QString &text, const QString &caption = QString())
    {
        return ask(over, text, Buttons::YesNo, MessageKind::Confirmation, caption) == Answer::Yes;
    }
    // A question whose two answers write different things (a new row or a
    // modification of the current one): the same buttons, but Escape and the
    // window's close box choose neither and answer Answer::None, so a designer
    // who backs out has nothing written.
    static Answer choose(QWidget *over, const QString &text, Buttons buttons,
                         MessageKind kind = MessageKind::Confirmation, const QString &caption = QString());

    // Input box: Cancel returns `defaultValue`.
    static QString inputBox(QWidget *over, const QString &caption, const QString &prompt,
                            const QString &defaultValue);
    // Input query: false on Cancel; `value` holds the initial text and receives the answer.
    static bool inputQuery(QWidget *over, const QString &caption, const QString &prompt, QString &value);

    // File dialogs: an empty string when cancelled. `filter` in Qt form
    // ("Zantrel Design Service (*.zdq)").
    static QString openFileName(QWidget *over, const QString &caption, const QString &folder,
                                const QString &filter);
    static QString saveFileName(QWidget *over, const QString &caption, const QString &folder,
                                const QString &filter, const QString &defaultSuffix = QString());
    static std::optional<QColor> color(QWidget *over, const QColor &initial);
};

// A callable that shows its text as an information message over `over`, for
// answers that arrive later from the event loop (a desktop helper's exit); it
// shows nothing once `over` is gone.
std::function<void(const QString &text)> messageOver(QWidget *over);

// Scripted answers for tests. Information, warning and error messages need no
// answer; questions take the next queued answer, input boxes the next queued
// text (a null QString means Cancel), file dialogs the next queued path.
// A question that finds the queue empty is answered None (Cancel for input and
// files) and counted in unanswered(). escape() queues Escape (or the close box):
// the question takes what backing out of it gives on screen (No where Cancel is
// missing and No is offered, Cancel where it is offered, None for a choice).
class DialogScript {
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript &) = delete;
    DialogScript &operator=(const DialogScript &) = delete;

    DialogScript &answer(Answer a);
    DialogScript &escape();
    DialogScript &text(const QString &value); // QString() cancels the input
    DialogScript &file(const QString &path);  // empty cancels the file dialog
    DialogScript &color(const std::optional<QColor> &c);

    const QList<ShownMessage> &shown() const { return m_shown; }
    QStringList texts() const;        // the texts of every message and question, in order
    QString lastText() const;         // the last message's text, or empty
    int unanswered() const { return m_unanswered; }
    int pendingAnswers() const;       // queued answers not yet used
    void clear();

    // Used by the dialog service while the script is active.
    void record(const ShownMessage &m) { m_shown.append(m); }
    void noteUnanswered() { ++m_unanswered; }
    std::optional<ScriptedAnswer> takeAnswer();
    std::optional<QString> takeText();
    std::optional<QString> takeFile();
    std::optional<std::optional<QColor>> takeColor();

private:
    QList<ShownMessage> m_shown;
    QList<ScriptedAnswer> m_answers;
    QList<QString> m_texts;
    QList<QString> m_files;
    QList<std::optional<QColor>> m_colors;
    int m_unanswered = 0;
    DialogScript *m_previous = nullptr;
};

} // namespace zp
