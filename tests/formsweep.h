#pragma once
// Every number box and number cell of a form under bad input: a word, separators alone, a
// negative value and nothing, with every button that reads the field pressed. Each message
// names its box, a refused input stores nothing, no negative size is stored and no report
// prints a refused text. Shared by the sweeps of the programs (tests/plenora, tests/rerovi,
// tests/periodic); needs only the platform layers.

#include "platform/desktop/launch.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/report/render.h"
#include "platform/text/numbers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QWidget>
#include <QTest>

#include <algorithm>
#include <functional>

namespace formsweep {

// What a designer may type into a number box that the program must not take as a number: a
// word, separators alone, a negative size, nothing.
inline const QStringList kBadInputs = {QStringLiteral("abc"), QStringLiteral(",,"), QStringLiteral("-5"), QString()};

// The bytes of every file under a folder, by relative path.
inline QHash<QString, QByteArray> folderBytes(const QString &folder)
{
    QHash<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            out.insert(QDir(folder).relativeFilePath(path), f.readAll());
    }
    return out;
}

inline QStringList changedFiles(const QHash<QString, QByteArray> &before, const QHash<QString, QByteArray> &after)
{
    QStringList out;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value() || !before.contains(it.key()))
            out << it.key();
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key()))
            out << it.key();
    out.sort();
    return out;
}

// True when the designer can reach the widget on the form: it and every widget above it are
// shown, except pages of a stacked or tabbed widget (a click on the tab shows them).
inline bool reachableOn(const QWidget *w, const QWidget *form)
{
    for (const QWidget *p = w; p && p != form; p = p->parentWidget()) {
        if (p->isHidden() && !qobject_cast<const QStackedWidget *>(p->parentWidget()))
            return false;
        if (!p->isEnabled())
            return false;
    }
    return true;
}

// Brings the widget's page forward in every stacked widget above it.
inline void showPageOf(QWidget *w, QWidget *form)
{
    for (QWidget *p = w; p && p != form; p = p->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(p->parentWidget()))
            stack->setCurrentWidget(p);
}

// The windows on the screen now, to tell them from those an action opens.
inline QSet<QWidget *> visibleWindows()
{
    QSet<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out.insert(w);
    return out;
}

// One bad input on one box of a form, pressed on one button.
struct Press {
    QList<zp::ShownMessage> shown; // messages and questions, in order
    QStringList messages;          // their texts
    QStringList reportTexts;       // every text of the reports previewed
    QStringList changed;           // files of the project folder changed
    bool previewed = false;
    bool negativeStored = false; // a changed file holds "-5" more often than before
};

// A place where the designer types a number: a number box, or a cell of an editable grid
// that holds a number when the form shows it.
struct NumberField {
    QString name;    // as a fault names it: Edit3 "Latime", StringGrid5[Grosime (m)]
    QString caption; // what a message about the field starts with
    QPointer<QWidget> widget;
    std::function<QString()> text;
    std::function<void(const QString &)> setText;
    bool signedField = false;
};

// A message names a field when it starts with the field's caption and ": " (or ", " and
// more words, as a grid cell's message adds its row: "Grosime (m), Zona 1: ...").
inline bool namesCaption(const QString &message, const QString &caption)
{
    return !caption.isEmpty() &&
           (message.startsWith(caption + QStringLiteral(": ")) || message.startsWith(caption + QStringLiteral(", ")));
}

// Sweeps the number boxes and number cells of a form: for each field and each bad input, the
// field gets the text and each button of the form that reads that field is pressed (the
// buttons that react to "abc" with a message, a report or a changed file; the others do not
// read it). The form must refuse what is no number with a message naming a box, store
// nothing when it refuses, store no negative size, and print no refused text. Returns the
// faults found, one line each.
//
// A refusal is a message (information, warning or error; a question the designer answers is
// none) that names the swept field, or a conversion message of the form that names no box or
// another box of the form. A message naming a box of another form of the program (a value
// handed over from it) refuses the swept input only when the button does not show it as well
// with the field's own value.
class FormSweep {
public:
    FormSweep(QWidget *form, QString formName, QString folder, QWidget *main)
        : m_form(form), m_name(std::move(formName)), m_folder(std::move(folder)), m_main(main)
    {
    }

    QStringList run()
    {
        // The form lives through the sweep even where a button closes it.
        const bool deleteOnClose = m_form->testAttribute(Qt::WA_DeleteOnClose);
        m_form->setAttribute(Qt::WA_DeleteOnClose, false);
        const QList<NumberField> fields = numberFields();
        for (const NumberField &field : fields) {
            if (!field.widget || !m_form)
                break;
            sweepField(field);
        }
        if (m_form)
            m_form->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
        return m_faults;
    }

    int presses() const { return m_presses; }

    // Brings the form back into the state its fields are read in before each press (a panel
    // a button closes is opened again).
    void beforeEachPress(std::function<void()> prepare) { m_prepare = std::move(prepare); }
    // Every warning or error the presses show must name a box, not only the conversion
    // messages (a form whose refusals are its own warnings).
    void requireNamedWarnings() { m_namedWarnings = true; }

private:
    static QString boxName(QLineEdit *box)
    {
        const QString caption = zp::boxCaption(box);
        const QString name = box->objectName().isEmpty() && box->parentWidget() ? box->parentWidget()->objectName()
                                                                               : box->objectName();
        return caption.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, caption);
    }

    // The caption of a grid column: its title in the first fixed row, on one line.
    static QString columnTitle(const zp::StringGrid *grid, int col)
    {
        return grid->fixedRows() > 0 ? grid->cell(col, 0).simplified() : QString();
    }

    QList<NumberField> numberFields() const
    {
        QList<NumberField> out;
        for (QLineEdit *box : m_form->findChildren<QLineEdit *>()) {
            if (!zp::isNumberBox(box) || box->isReadOnly() || !reachableOn(box, m_form))
                continue;
            NumberField f;
            f.name = boxName(box);
            f.caption = zp::boxCaption(box);
            f.widget = box;
            f.text = [box] { return box->text(); };
            f.setText = [box](const QString &t) {
                box->setFocus();
                box->setText(t);
            };
            zp::isNumberBox(box, &f.signedField);
            out << f;
        }
        // Editable grids: in each column, the first row that holds a number.
        for (zp::StringGrid *grid : m_form->findChildren<zp::StringGrid *>()) {
            if (grid->editTriggers() == QAbstractItemView::NoEditTriggers || !reachableOn(grid, m_form))
                continue;
            for (int col = grid->fixedCols(); col < grid->colCount(); ++col) {
                for (int row = grid->fixedRows(); row < grid->rowCountTotal(); ++row) {
                    double v = 0;
                    const QString cell = grid->cell(col, row).trimmed();
                    if (cell.isEmpty() || !zp::text::tryParseFloat(cell, v))
                        continue;
                    NumberField f;
                    f.caption = columnTitle(grid, col);
                    f.name = QStringLiteral("%1[%2]").arg(grid->objectName(), f.caption.isEmpty() ? QString::number(col) : f.caption);
                    f.widget = grid;
                    f.text = [grid, col, row] { return grid->cell(col, row); };
                    f.setText = [grid, col, row](const QString &t) { grid->setCell(col, row, t); };
                    // A cell the form may hold below zero (a temperature, a remaining heat).
                    f.signedField = v < 0;
                    out << f;
                    break;
                }
            }
        }
        return out;
    }

    QList<QAbstractButton *> buttons() const
    {
        QList<QAbstractButton *> out;
        for (QAbstractButton *b : m_form->findChildren<QAbstractButton *>())
            if (!qobject_cast<QCheckBox *>(b) && !qobject_cast<QRadioButton *>(b) && reachableOn(b, m_form) &&
                !m_closers.contains(b) &&
                !b->objectName().isEmpty() && !b->objectName().startsWith(QLatin1String("qt_")))
                out << b;
        return out;
    }

    // Gives the field the text as a paste does, presses the button (or only types when
    // button is null), answers Yes to its questions, closes what it opened.
    Press press(const NumberField &field, const QString &input, QAbstractButton *button)
    {
        Press out;
        const auto before = folderBytes(m_folder);
        zp::DialogScript script;
        for (int k = 0; k < 4; ++k)
            script.answer(zp::Answer::Yes);
        zp::report::ScopedPreviewHandler preview([&](const zp::report::ReportDescription &, const std::vector<zp::report::Page> &pages) {
            out.previewed = true;
            for (const zp::report::Page &page : pages)
                for (const zp::report::Item &item : page.items)
                    if (!item.text.isEmpty())
                        out.reportTexts << item.text;
        });
        const QSet<QWidget *> shown = visibleWindows();
        // Forms a button opens modal are closed as soon as they show.
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            QWidget *m = QApplication::activeModalWidget();
            if (m && m != m_form)
                if (auto *d = qobject_cast<QDialog *>(m))
                    d->done(0);
        });
        closer.start();
        if (m_prepare)
            m_prepare();
        showPageOf(field.widget, m_form);
        field.setText(input);
        if (button) {
            showPageOf(button, m_form);
            if (button->isEnabled() && reachableOn(button, m_form))
                button->click();
            ++m_presses;
        }
        QApplication::processEvents();
        closer.stop();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !shown.contains(w) && w != m_form && w != m_main) {
                if (auto *d = qobject_cast<QDialog *>(w))
                    d->done(0);
                w->close();
            }
        if (m_form && !m_form->isVisible()) {
            // A button that closes the form ends its use: it is not pressed again.
            if (button)
                m_closers.insert(button);
            m_form->show();
        }
        out.shown = script.shown();
        out.messages = script.texts();
        const auto after = folderBytes(m_folder);
        out.changed = changedFiles(before, after);
        for (const QString &f : out.changed)
            if (after.value(f).count("-5") > before.value(f).count("-5"))
                out.negativeStored = true;
        return out;
    }

    void fault(const NumberField &field, const QString &input, QAbstractButton *button, const QString &what)
    {
        const QString line = QStringLiteral("%1 / %2 / '%3' / %4: %5")
                                 .arg(m_name, field.name, input, button ? button->objectName() : QStringLiteral("(typing)"), what);
        if (!m_faults.contains(line))
            m_faults << line;
    }

    // Where a message points: a box or grid column of the swept form, a box of another form
    // of the program, or nowhere.
    enum class Named { None, ThisForm, OtherForm };
    Named whoIsNamed(const QString &message) const
    {
        for (QLineEdit *b : m_form->findChildren<QLineEdit *>())
            if (namesCaption(message, zp::boxCaption(b)))
                return Named::ThisForm;
        for (zp::StringGrid *grid : m_form->findChildren<zp::StringGrid *>())
            for (int col = 0; col < grid->colCount(); ++col)
                if (namesCaption(message, columnTitle(grid, col)))
                    return Named::ThisForm;
        for (QWidget *w : QApplication::allWidgets())
            if (auto *b = qobject_cast<QLineEdit *>(w); b && b->window() != m_form && namesCaption(message, zp::boxCaption(b)))
                return Named::OtherForm;
        return Named::None;
    }

    // The messages the button shows with the field's own value.
    QStringList ownValueMessages(const NumberField &field, const QString &original, QAbstractButton *button)
    {
        if (!m_ownValueMessages.contains(button)) {
            const Press p = press(field, original, button);
            m_ownValueMessages.insert(button, p.messages);
        }
        return m_ownValueMessages.value(button);
    }

    void check(const NumberField &field, const QString &input, const QString &original, QAbstractButton *button,
               const Press &p)
    {
        bool refused = false;
        for (const zp::ShownMessage &shown : p.shown) {
            if (shown.kind == zp::MessageKind::Confirmation)
                continue; // a question: the designer's answer decides, it refuses nothing
            const QString &m = shown.text;
            const bool conversion = m.contains(QLatin1String("is not a valid")) || m.contains(QLatin1String("nu poate fi negativa"));
            const Named named = whoIsNamed(m);
            const bool warning = shown.kind == zp::MessageKind::Warning || shown.kind == zp::MessageKind::Error;
            if ((conversion || (m_namedWarnings && warning)) && named == Named::None)
                fault(field, input, button, QStringLiteral("message names no box: \"%1\"").arg(m));
            if (namesCaption(m, field.caption))
                refused = true;
            else if (conversion && named != Named::OtherForm)
                refused = true;
            else if (conversion && button && field.widget && !ownValueMessages(field, original, button).contains(m))
                refused = true;
        }
        if (refused && !m_pictured) {
            // With ZP_SCREENSHOT_DIR set, the form is kept as a picture as its first refused
            // input left it.
            const QString dir = qEnvironmentVariable("ZP_SCREENSHOT_DIR");
            if (!dir.isEmpty() && m_form) {
                m_pictured = true;
                QDir().mkpath(dir);
                QString tag = field.name.section(QLatin1Char(' '), 0, 0);
                tag.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
                m_form->grab().save(QDir(dir).filePath(QStringLiteral("%1-%2-refused.png").arg(m_name, tag)));
            }
        }
        if (refused && !p.changed.isEmpty())
            fault(field, input, button, QStringLiteral("refused (\"%1\"), yet stored %2")
                                          .arg(p.messages.join(QStringLiteral(" | ")), p.changed.join(QLatin1Char(','))));
        if (refused && p.previewed)
            fault(field, input, button, QStringLiteral("refused, yet a report was shown"));
        for (const QString &t : p.reportTexts) {
            const bool invalid = (!input.isEmpty() && input != QLatin1String("-5") && t.contains(input)) ||
                                 t.contains(QLatin1String("1e400"), Qt::CaseInsensitive);
            if (invalid) {
                fault(field, input, button, QStringLiteral("report shows \"%1\"").arg(t));
                break;
            }
        }
    }

    void sweepField(const NumberField &field)
    {
        const QString original = field.text();
        m_ownValueMessages.clear();
        // Typing alone: a text that is no number may be refused at once, naming the box.
        for (const QString &input : kBadInputs) {
            check(field, input, original, nullptr, press(field, input, nullptr));
            if (!m_form || !field.widget)
                return;
        }
        QList<QPointer<QAbstractButton>> readers;
        for (QAbstractButton *b : buttons()) {
            QPointer<QAbstractButton> button = b;
            const Press p = press(field, kBadInputs.first(), button);
            if (!m_form || !field.widget)
                return;
            if (!button)
                continue;
            check(field, kBadInputs.first(), original, button, p);
            if (!m_form || !field.widget)
                return;
            if (!p.messages.isEmpty() || p.previewed || !p.changed.isEmpty())
                readers << button;
            field.setText(original);
        }
        for (const QString &input : kBadInputs.mid(1)) {
            for (const QPointer<QAbstractButton> &button : readers) {
                if (!button)
                    continue;
                const Press p = press(field, input, button);
                if (!m_form || !field.widget)
                    return;
                check(field, input, original, button, p);
                if (!m_form || !field.widget)
                    return;
                if (input == QLatin1String("-5") && !field.signedField && p.negativeStored)
                    fault(field, input, button, QStringLiteral("a negative value stored in %1").arg(p.changed.join(QLatin1Char(','))));
                field.setText(original);
            }
        }
        field.setText(original);
    }

    QPointer<QWidget> m_form;
    QString m_name;
    QString m_folder;
    QWidget *m_main;
    QStringList m_faults;
    int m_presses = 0;
    bool m_pictured = false;
    QSet<QAbstractButton *> m_closers;
    QHash<QAbstractButton *, QStringList> m_ownValueMessages; // of the field being swept
    std::function<void()> m_prepare;
    bool m_namedWarnings = false;
};

// Runs `act` (a menu entry) and sweeps the form it shows, modal or modeless, named `target`
// (or the first window it shows when none has that name). Returns the faults; `found` says
// whether a form was swept.
inline QStringList sweepShownForm(const std::function<void()> &act, QWidget *keep, const QString &target,
                                  const QString &folder, bool *found = nullptr, int *presses = nullptr)
{
    QStringList faults;
    bool swept = false;
    const QSet<QWidget *> before = visibleWindows();
    auto sweep = [&](QWidget *form) {
        swept = true;
        FormSweep s(form, target, folder, keep);
        faults << s.run();
        if (presses)
            *presses += s.presses();
    };
    zp::DialogScript script; // messages on the way to the form
    // Nothing is handed to the desktop (documents, help, mail) while the forms are swept.
    zp::desktop::setHandOffRunner([](const QString &, const QStringList &, zp::desktop::HandOffDone done) {
        if (done)
            done(zp::desktop::HandOff{});
    });
    struct RealRunner {
        ~RealRunner() { zp::desktop::setHandOffRunner({}); }
    } restore;
    QTimer modal;
    modal.setInterval(10);
    QObject::connect(&modal, &QTimer::timeout, [&] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            if (!swept)
                sweep(m);
            if (auto *d = qobject_cast<QDialog *>(m))
                d->done(0);
            else
                m->close();
        }
    });
    modal.start();
    act();
    QApplication::processEvents();
    modal.stop();
    QList<QWidget *> fresh;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w) && w != keep)
            fresh << w;
    if (!swept) {
        QWidget *form = nullptr;
        for (QWidget *w : fresh)
            if (w->objectName() == target)
                form = w;
        if (!form && !fresh.isEmpty())
            form = fresh.first();
        if (form)
            sweep(form);
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w) && w != keep)
            w->close();
    QApplication::processEvents();
    if (found)
        *found = swept;
    return faults;
}

} // namespace formsweep
