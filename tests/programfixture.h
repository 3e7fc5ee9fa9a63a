#pragma once
// The program as it ships, driven headless: a seeded data root with one client whose project
// holds a room with an element and its additions row and a quick-sizing table, the main
// window over it, and a way to trigger an entry and see what it showed.
//
// Used by the tests that walk every menu entry and quick-access button.

#include "core/context.h"
#include "core/coretables.h"
#include "core/menumap.h"
#include "core/mfdesign.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/launch.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/windowrules.h"
#include "platform/forms/numberbox.h"
#include "platform/report/render.h"
#include "platform/table/tablefile.h"
#include "thermal/hotwater.h"
#include "thermal/quicksizing.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"
#include "tests/thermal/quickfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace programfixture {

using zp::table::TableFile;

inline const QString kClient = QStringLiteral("Pop Ion");
inline const QString kRoom = QStringLiteral("Birou");

// The state of the project's files and mode that decides which entries the main window
// enables (its activation).
enum class State {
    Detailed,   // quickProjectMode 0; hot water by persons (acmpers.db); a quick rooms table
    DrawPoints, // quickProjectMode 0; hot water by draw points (accm.db)
    Quick,      // quickProjectMode 1; a quick project just started: no quick table yet
};

using quickfixture::writeRows;

// The element "Perete exterior" of the room, its loss QT = 230 W.
inline QStringList elementRow()
{
    return quickfixture::elementRow(QStringLiteral("1"), kRoom, QStringLiteral("Perete exterior"), QStringLiteral("230"));
}

inline QStringList additionsRow()
{
    return quickfixture::additionsRow(kRoom, QStringLiteral("1804,90"), QStringLiteral("36,10"), QStringLiteral("C1"));
}

// A fresh data root seeded as the program seeds it, and the client's project in the given
// state; returns the project folder. The context holds the chosen client as the register
// leaves it.
inline QString makeProject(State state)
{
    zp::core::resetContext();
    const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    QDir(program).removeRecursively();
    zp::desktop::seedProgramFolder(zp::desktop::Program::Plenora);
    const QString project = QDir(program).filePath(kClient);
    zp::core::createProjectTables(project);
    writeRows(project, QString::fromLatin1(zp::thermal::kElementTable), {elementRow()});
    writeRows(project, QString::fromLatin1(zp::thermal::kAdditionsTable), {additionsRow()}, zp::thermal::additionsFields());
    if (state == State::Detailed) {
        QFile::copy(QDir(program).filePath(QStringLiteral("acmpers.db")), QDir(project).filePath(QStringLiteral("acmpers.db")));
        QStringList quickRoom(zp::thermal::quickRoomFields().size());
        quickRoom[0] = QStringLiteral("1");
        quickRoom[1] = kRoom;
        writeRows(project, QString::fromLatin1(zp::thermal::kQuickRoomsTable), {quickRoom}, zp::thermal::quickRoomFields());
    } else if (state == State::DrawPoints) {
        writeRows(project, QString::fromLatin1(zp::thermal::kDrawPointMarkTable), {}, zp::thermal::drawPointMarkFields());
    }
    auto &c = zp::core::ctx();
    c.projectFolder = project;
    c.clientFolder = project;
    c.projectSelected = 1;
    c.quickProjectMode = state == State::Quick ? 1 : 0;
    c.clientSurname = QStringLiteral("Pop");
    c.clientFirstName = QStringLiteral("Ion");
    return project;
}

// The main window over the chosen client, activated, with the room chosen.
inline Tmfdesign *openMainWindow()
{
    auto *main = new Tmfdesign;
    main->setClient(kClient);
    main->FormActivate();
    main->Edit2->setText(kRoom);
    return main;
}

inline void closeMainWindow(Tmfdesign *&main)
{
    zp::FormRegistry::destroyAll();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible())
            w->close();
    delete main;
    main = nullptr;
}

// True when the entry can be used: its own action or button is enabled and so is every menu
// above it.
inline bool reachable(Tmfdesign *main, const zp::core::MenuItem &item)
{
    if (item.kind == zp::core::ItemKind::Button) {
        auto *b = main->findChild<QToolButton *>(item.name);
        return b && b->isEnabled();
    }
    for (const zp::core::MenuItem *m = &item; m; m = m->parent.isEmpty() ? nullptr : zp::core::findMenuItem(m->parent)) {
        auto *a = main->findChild<QAction *>(m->name);
        if (m->kind == zp::core::ItemKind::Menu) {
            auto *menu = main->findChild<QMenu *>(m->name);
            if (menu && !menu->isEnabled())
                return false;
            if (menu && menu->menuAction() && !menu->menuAction()->isEnabled())
                return false;
        } else if (!a || !a->isEnabled()) {
            return false;
        }
    }
    return true;
}

// The activation's rule for the entries that depend on the project: the project kind enables
// "Academic" or "Dimensionare Rapida "; the hot-water table present enables its entry and
// button and disables the other pair (both pairs stay enabled while neither table exists);
// a quick table of one kind disables the other kind of quick sizing.
inline bool enabledByProjectState(const zp::core::MenuItem &item, State state)
{
    using zp::core::MenuItem;
    const bool quick = state == State::Quick;
    const bool persons = state == State::Detailed, drawPoints = state == State::DrawPoints;
    const bool dwellingsTable = state == State::Detailed, associationsTable = false;
    for (const MenuItem *m = &item; m; m = m->parent.isEmpty() ? nullptr : zp::core::findMenuItem(m->parent)) {
        if (m->name == QLatin1String("Academic1") && quick)
            return false;
        if (m->name == QLatin1String("DimensionareRapida1") && !quick)
            return false;
    }
    const QString n = item.name;
    if (n == QLatin1String("Infunctiedenumaruldepersoane1") || n == QLatin1String("SpeedButton23"))
        return persons || !drawPoints;
    if (n == QLatin1String("Infunctiededebit1") || n == QLatin1String("SpeedButton24"))
        return !persons;
    if (n == QLatin1String("Locuinteindividuale1"))
        return !associationsTable || dwellingsTable;
    if (n == QLatin1String("Asociatiideproprietari1"))
        return !dwellingsTable;
    return true;
}

// The first project state on which the activation enables the entry.
inline State firstEnablingState(const zp::core::MenuItem &item)
{
    for (State s : {State::Detailed, State::DrawPoints, State::Quick})
        if (enabledByProjectState(item, s))
            return s;
    return State::Detailed;
}

// The entries that show a form: every menu entry and quick-access button whose work ends
// in opening a target.
inline std::vector<zp::core::MenuItem> openingEntries()
{
    std::vector<zp::core::MenuItem> out;
    for (const zp::core::MenuItem &item : zp::core::menuMap()) {
        if (item.kind != zp::core::ItemKind::Entry && item.kind != zp::core::ItemKind::Check &&
            item.kind != zp::core::ItemKind::Button)
            continue;
        if (zp::core::effectiveItem(item).action == zp::core::Action::Open)
            out.push_back(item);
    }
    return out;
}

// What triggering an entry showed: the windows that appeared (modal ones closed through a
// queued close, modeless ones closed afterwards), the reports previewed, the messages.
struct Outcome {
    QStringList windows;  // object names of the windows shown
    QStringList previews; // titles of the reports previewed
    QStringList messages; // texts of the messages and questions
    QStringList offScreen; // windows shown (partly) outside the available screen area
    bool shows(const QString &target) const { return windows.contains(target); }
};

// With ZP_SCREENSHOT_DIR set, every window an entry shows is saved there as a picture before
// it is closed, named after the entry and the window, for looking at the forms.
inline void keepPicture(QWidget *w)
{
    const QString dir = qEnvironmentVariable("ZP_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    w->grab().save(QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(tag, w->objectName())));
}

// Notes a window an entry showed, and whether it lies inside the available screen area.
inline void noteWindow(Outcome &out, QWidget *w)
{
    out.windows << w->objectName();
    const QRect frame = w->frameGeometry();
    if (!zp::availableArea(w).contains(frame))
        out.offScreen << QStringLiteral("%1 at %2,%3 %4x%5")
                             .arg(w->objectName())
                             .arg(frame.x())
                             .arg(frame.y())
                             .arg(frame.width())
                             .arg(frame.height());
    keepPicture(w);
}

// Runs `act` (a click, a menu entry) and closes what it showed, except `keep`. `answers`
// answers its questions in order (unanswered ones get None).
inline Outcome observe(const std::function<void()> &act, QWidget *keep, const QList<zp::Answer> &answers = {})
{
    Outcome out;
    zp::DialogScript script;
    for (zp::Answer a : answers)
        script.answer(a);
    zp::report::ScopedPreviewHandler preview(
        [&](const zp::report::ReportDescription &desc, const std::vector<zp::report::Page> &) { out.previews << desc.title; });
    QSet<QWidget *> before;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            before.insert(w);
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            noteWindow(out, m);
            m->close();
        }
    });
    closer.start();
    act();
    QApplication::processEvents();
    closer.stop();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !before.contains(w) && w != keep) {
            noteWindow(out, w);
            w->close();
        }
    }
    QApplication::processEvents();
    out.messages = script.texts();
    return out;
}

// Triggers an entry of the main window as a click does (menu action or button).
inline void activate(Tmfdesign *main, const QString &name)
{
    if (auto *b = main->findChild<QToolButton *>(name))
        b->click();
    else if (auto *a = main->findChild<QAction *>(name))
        a->trigger();
}

// Triggers an entry and records what it showed.
inline Outcome trigger(Tmfdesign *main, const QString &name, const QList<zp::Answer> &answers = {})
{
    return observe([&] { activate(main, name); }, main, answers);
}

// The targets forms open through openTarget(), read from the sources of the given folders:
// a literal target, and the target tables of the room form (helpers of an element kind) and
// of the boiler-room form (one form per button). `dynamicCalls` receives the calls whose
// target is a variable, so that a new kind of call is noticed.
inline QStringList targetsOpenedByForms(const QStringList &folders, QStringList *dynamicCalls = nullptr,
                                        const QStringList &skipFiles = {})
{
    static const QRegularExpression literal(QStringLiteral(R"re(openTarget\(QStringLiteral\("(\w+)"\))re"));
    static const QRegularExpression helper(QStringLiteral(R"re((?:RoSource|Picker)\{PickKind::\w+, "(\w+)")re"));
    static const QRegularExpression boilerButton(QStringLiteral(R"re(button\(SpeedButton\d+,[^;]*"(mf\w+)"\);)re"));
    static const QRegularExpression variable(QStringLiteral(R"re(openTarget\((?!QStringLiteral|const QString)([\w.]+),)re"));
    QSet<QString> found;
    for (const QString &folder : folders) {
        QDirIterator it(QStringLiteral(ZP_SOURCE_DIR "/") + folder, {QStringLiteral("*.cpp")}, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            if (skipFiles.contains(QDir(QStringLiteral(ZP_SOURCE_DIR)).relativeFilePath(path)))
                continue;
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(f.readAll());
            for (const QRegularExpression *re : {&literal, &helper, &boilerButton}) {
                auto m = re->globalMatch(text);
                while (m.hasNext())
                    found.insert(m.next().captured(1));
            }
            if (dynamicCalls) {
                auto m = variable.globalMatch(text);
                while (m.hasNext())
                    *dynamicCalls << QDir(QStringLiteral(ZP_SOURCE_DIR)).relativeFilePath(path) + QLatin1Char(':') +
                                         m.next().captured(1);
            }
        }
    }
    QStringList out(found.begin(), found.end());
    out.sort();
    if (dynamicCalls)
        dynamicCalls->sort();
    return out;
}

// ---- Bad input on every number box -------------------------------------------------------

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

// One bad input on one box of a form, pressed on one button.
struct Press {
    QStringList messages;
    QStringList reportTexts; // every text of the reports previewed
    QStringList changed;     // files of the project folder changed
    bool previewed = false;
    bool negativeStored = false; // a changed file holds "-5" more often than before
};

// Sweeps the number boxes of a form: for each box and each bad input, the box gets the text
// and each button of the form that reads that box is pressed (the buttons that react to "abc"
// with a message, a report or a changed file; the others do not read it). The form must
// refuse what is no number with a message naming a box, store nothing when it refuses, store
// no negative size, and print no refused text. Returns the faults found, one line each.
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
        QList<QLineEdit *> boxes;
        for (QLineEdit *box : m_form->findChildren<QLineEdit *>())
            if (zp::isNumberBox(box) && !box->isReadOnly() && reachableOn(box, m_form))
                boxes << box;
        for (int i = 0; i < boxes.size(); ++i) {
            QPointer<QLineEdit> box = boxes[i];
            if (!box || !m_form)
                break;
            sweepBox(box);
        }
        if (m_form)
            m_form->setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
        return m_faults;
    }

    int presses() const { return m_presses; }

private:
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

    static QString boxName(QLineEdit *box)
    {
        const QString caption = zp::boxCaption(box);
        const QString name = box->objectName().isEmpty() && box->parentWidget() ? box->parentWidget()->objectName()
                                                                               : box->objectName();
        return caption.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, caption);
    }

    // Types the text into the box as a paste does, presses the button (or only types when
    // button is null), answers Yes to its questions, closes what it opened.
    Press press(QLineEdit *box, const QString &input, QAbstractButton *button)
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
        QSet<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown.insert(w);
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
        showPageOf(box, m_form);
        box->setFocus();
        box->setText(input);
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
        out.messages = script.texts();
        const auto after = folderBytes(m_folder);
        out.changed = changedFiles(before, after);
        for (const QString &f : out.changed)
            if (after.value(f).count("-5") > before.value(f).count("-5"))
                out.negativeStored = true;
        return out;
    }

    void fault(QLineEdit *box, const QString &input, QAbstractButton *button, const QString &what)
    {
        const QString line = QStringLiteral("%1 / %2 / '%3' / %4: %5")
                                 .arg(m_name, boxName(box), input, button ? button->objectName() : QStringLiteral("(typing)"), what);
        if (!m_faults.contains(line))
            m_faults << line;
    }

    // A message names a box when it starts with the caption of a box of the form.
    bool namesABox(const QString &message) const
    {
        for (QLineEdit *b : m_form->findChildren<QLineEdit *>()) {
            const QString c = zp::boxCaption(b);
            if (!c.isEmpty() && message.startsWith(c + QStringLiteral(": ")))
                return true;
        }
        return false;
    }

    void check(QLineEdit *box, const QString &input, QAbstractButton *button, const Press &p)
    {
        bool refused = false;
        const QString caption = zp::boxCaption(box);
        for (const QString &m : p.messages) {
            const bool conversion = m.contains(QLatin1String("is not a valid")) || m.contains(QLatin1String("nu poate fi negativa"));
            if (conversion && !namesABox(m))
                fault(box, input, button, QStringLiteral("message names no box: \"%1\"").arg(m));
            if (conversion || (!caption.isEmpty() && m.startsWith(caption + QStringLiteral(": "))))
                refused = true;
        }
        if (refused && !m_pictured) {
            // With ZP_SCREENSHOT_DIR set, the form is kept as a picture as its first refused
            // input left it.
            const QString dir = qEnvironmentVariable("ZP_SCREENSHOT_DIR");
            if (!dir.isEmpty() && m_form) {
                m_pictured = true;
                QDir().mkpath(dir);
                m_form->grab().save(QDir(dir).filePath(QStringLiteral("%1-%2-refused.png").arg(m_name, box->objectName())));
            }
        }
        if (refused && !p.changed.isEmpty())
            fault(box, input, button, QStringLiteral("refused (\"%1\"), yet stored %2")
                                          .arg(p.messages.join(QStringLiteral(" | ")), p.changed.join(QLatin1Char(','))));
        if (refused && p.previewed)
            fault(box, input, button, QStringLiteral("refused, yet a report was shown"));
        for (const QString &t : p.reportTexts) {
            const bool invalid = (!input.isEmpty() && input != QLatin1String("-5") && t.contains(input)) ||
                                 t.contains(QLatin1String("1e400"), Qt::CaseInsensitive);
            if (invalid) {
                fault(box, input, button, QStringLiteral("report shows \"%1\"").arg(t));
                break;
            }
        }
    }

    void sweepBox(QLineEdit *box)
    {
        const QString original = box->text();
        // Typing alone: a text that is no number may be refused at once, naming the box.
        for (const QString &input : kBadInputs) {
            check(box, input, nullptr, press(box, input, nullptr));
            if (!m_form)
                return;
        }
        QList<QPointer<QAbstractButton>> readers;
        for (QAbstractButton *b : buttons()) {
            QPointer<QAbstractButton> button = b;
            const Press p = press(box, kBadInputs.first(), button);
            if (!m_form || !box)
                return;
            if (!button)
                continue;
            check(box, kBadInputs.first(), button, p);
            if (!p.messages.isEmpty() || p.previewed || !p.changed.isEmpty())
                readers << button;
            box->setText(original);
        }
        for (const QString &input : kBadInputs.mid(1)) {
            for (const QPointer<QAbstractButton> &button : readers) {
                if (!button)
                    continue;
                const Press p = press(box, input, button);
                if (!m_form || !box)
                    return;
                check(box, input, button, p);
                bool signedBox = false;
                zp::isNumberBox(box, &signedBox);
                if (input == QLatin1String("-5") && !signedBox && p.negativeStored)
                    fault(box, input, button, QStringLiteral("a negative value stored in %1").arg(p.changed.join(QLatin1Char(','))));
                box->setText(original);
            }
        }
        box->setText(original);
    }

    QPointer<QWidget> m_form;
    QString m_name;
    QString m_folder;
    QWidget *m_main;
    QStringList m_faults;
    int m_presses = 0;
    bool m_pictured = false;
    QSet<QAbstractButton *> m_closers;
};

// The faults of `found` that are not among `known` (each known fault given by the start of
// its line: form, box, input and button).
inline QStringList unknownFaults(const QStringList &found, const QStringList &known)
{
    QStringList out;
    for (const QString &f : found)
        if (std::none_of(known.begin(), known.end(), [&](const QString &k) { return f.startsWith(k); }))
            out << f;
    return out;
}

// Runs `act` (a menu entry) and sweeps the form it shows, modal or modeless, named `target`
// (or the first window it shows when none has that name). Returns the faults; `found` says
// whether a form was swept.
inline QStringList sweepShownForm(const std::function<void()> &act, QWidget *keep, const QString &target,
                                  const QString &folder, bool *found = nullptr, int *presses = nullptr)
{
    QStringList faults;
    bool swept = false;
    QSet<QWidget *> before;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            before.insert(w);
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

} // namespace programfixture
