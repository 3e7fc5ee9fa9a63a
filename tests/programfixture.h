#pragma once
// The program as it ships, driven headless: a seeded data root with one client whose project
// holds its building data, a room with an element and its additions row and a quick-sizing
// table, the main window over it, and a way to trigger an entry and see what it showed.
//
// Used by the tests that walk every menu entry and quick-access button.

#include "core/context.h"
#include "core/openers.h"
#include "core/coretables.h"
#include "core/menumap.h"
#include "core/mfdesign.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/launch.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/windowrules.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/text/numbers.h"
#include "platform/report/render.h"
#include "platform/table/tablefile.h"
#include "thermal/hotwater.h"
#include "thermal/quicksizing.h"
#include "thermal/roomtables.h"
#include "thermal/totalstables.h"
#include "tests/thermal/quickfixture.h"
#include "tests/designerinput.h"
#include "tests/entersweep.h"
#include "tests/formsweep.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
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
#include <QValidator>
#include <QWidget>
#include <QTest>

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
// state, its building data saved; returns the project folder. The context holds the chosen client as the register
// leaves it.
inline QString makeProject(State state)
{
    zp::core::resetContext();
    const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    QDir(program).removeRecursively();
    zp::desktop::seedProgramFolder(zp::desktop::Program::Plenora);
    const QString project = QDir(program).filePath(kClient);
    zp::core::createProjectTables(project);
    writeRows(project, QString::fromLatin1(zp::thermal::kBuildingTable), {quickfixture::buildingRow()});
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
    zp::core::registerMainWindowForms();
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
    QStringList notAtStart; // number boxes showing the tail of their number after a second activation
    QStringList typingLost; // editable lists that do not show what was typed into them
    QStringList escapeFaults; // windows an Escape closed, or made store a file
    QStringList enterFaults;  // an Enter in a box that clicked a button, one on a button that did not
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

// The number boxes of a window that show their number from elsewhere than its start
// ("mfalegerecazan/Edit1 \"0,0303416267942584\" shown from 18"). Boxes of spin boxes and
// grid editors, empty boxes and boxes with a selection are left out.
inline QStringList boxesNotAtStart(QWidget *w)
{
    QStringList out;
    for (QLineEdit *box : w->findChildren<QLineEdit *>()) {
        if (!box->isVisible() || box->text().isEmpty() || box->hasSelectedText() || box->cursorPosition() == 0)
            continue;
        const QWidget *parent = box->parentWidget();
        if (qobject_cast<const QAbstractSpinBox *>(parent) ||
            (parent && qobject_cast<const QAbstractItemView *>(parent->parentWidget())))
            continue;
        long double v = 0;
        if (!zp::isNumberBox(box) && !zp::text::tryParseExtended(box->text().trimmed(), v))
            continue;
        out << QStringLiteral("%1/%2 \"%3\" shown from %4")
                   .arg(w->objectName(), box->objectName(), box->text())
                   .arg(box->cursorPosition());
    }
    return out;
}

// Activates a form once more, as the designer's return to it from another form does
// (the form sets its texts again), and notes the boxes that then show no start.
inline void activateAgainAndRead(Outcome &out, QWidget *w)
{
    if (auto *form = dynamic_cast<zp::ActivationTarget *>(w)) {
        zp::guard(w, [form] { form->FormActivate(); });
        QApplication::processEvents();
    }
    if (w->isVisible())
        out.notAtStart << boxesNotAtStart(w);
}

// A text a designer might type into an editable list that no item of the list starts with,
// so that nothing completes it: a year after the list's years, a number, a word.
inline QString textMatchingNoItem(const QComboBox *list)
{
    for (const char *candidate : {"2026", "0,5", "7,25", "93"}) {
        const QString t = QString::fromLatin1(candidate);
        bool matches = false;
        for (int i = 0; i < list->count() && !matches; ++i)
            matches = list->itemText(i).startsWith(t, Qt::CaseInsensitive);
        int pos = 0;
        QString check = t;
        const bool valid = !list->validator() || list->validator()->validate(check, pos) == QValidator::Acceptable;
        if (!matches && valid && list->lineEdit()->maxLength() >= t.size())
            return t;
    }
    return {};
}

// Types into every editable list of a window as the designer does: a click on the list
// through the window, its text selected (Ctrl+A) and a text that matches no item typed over
// it key by key. Returns the lists that then show another text ("mfinitializare/DBComboBox3
// typed \"2026\" shows \"202001\"").
inline QStringList listsLosingTheTyping(QWidget *w)
{
    QStringList out;
    QPointer<QWidget> window = w;
    for (QPointer<QComboBox> list : w->findChildren<QComboBox *>()) {
        if (!window || !window->isVisible() || !list || !list->lineEdit() || list->lineEdit()->isReadOnly() ||
            !list->isVisible() || !list->isEnabled())
            continue;
        const QString text = textMatchingNoItem(list);
        if (text.isEmpty())
            continue;
        const QString name = QStringLiteral("%1/%2").arg(w->objectName(), list->objectName());
        // A list that another control of the form covers is not where the designer clicks.
        const QWidget *under = window->childAt(list->mapTo(window, list->rect().center()));
        if (under != list && !list->isAncestorOf(under))
            continue;
        QApplication::setActiveWindow(window);
        designerinput::clickAt(list);
        if (!list || QApplication::focusWidget() != list) {
            out << QStringLiteral("%1 takes no focus from a click").arg(name);
            continue;
        }
        designerinput::typeOver(text);
        if (list && list->currentText() != text)
            out << QStringLiteral("%1 typed \"%2\" shows \"%3\"").arg(name, text, list->currentText());
    }
    return out;
}

// Presses Escape where the window system sends it, the focus widget of the active window
// (the window itself when nothing in it has the focus), and returns what that did to the
// window: "mfgestiune closed", "mfinitializare stored rerovi/plenora/proiecte.dbf".
inline QStringList escapeFaults(QWidget *w)
{
    QPointer<QWidget> window = w;
    const QString name = w->objectName();
    QApplication::setActiveWindow(w);
    const QString root = zp::desktop::dataRoot();
    const auto before = formsweep::folderBytes(root);
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == w ? focus : w, Qt::Key_Escape);
    QApplication::processEvents();
    QStringList out;
    if (!window || !window->isVisible())
        out << QStringLiteral("%1 closed").arg(name);
    const QStringList stored = formsweep::changedFiles(before, formsweep::folderBytes(root));
    if (!stored.isEmpty())
        out << QStringLiteral("%1 stored %2").arg(name, stored.join(QStringLiteral(", ")));
    return out;
}

// The dialogs that name a default button: Enter in their boxes is their "OK".
inline bool confirmsOnEnter(const QWidget *w)
{
    return w->objectName() == QLatin1String("NewBMPForm") || w->objectName() == QLatin1String("DefLayersForm");
}

// Notes a window an entry showed, and whether it lies inside the available screen area.
// With `secondActivation`, the window is activated once more and its boxes are read; with
// `typeIntoLists`, its editable lists are typed into; with `pressEnter`, Enter is pressed in
// each of its controls (tests/entersweep.h); with `pressEscape`, Escape is pressed in it
// after all that.
inline void noteWindow(Outcome &out, QWidget *w, bool secondActivation = false, bool typeIntoLists = false,
                       bool pressEscape = false, bool pressEnter = false)
{
    if (secondActivation)
        activateAgainAndRead(out, w);
    if (typeIntoLists && w->isVisible())
        out.typingLost << listsLosingTheTyping(w);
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
    if (pressEnter && w->isVisible())
        out.enterFaults << entersweep::enterFaults(w, zp::desktop::dataRoot(), confirmsOnEnter(w));
    if (pressEscape && w->isVisible())
        out.escapeFaults << escapeFaults(w); // last: a window closed by it may be gone
}

// Runs `act` (a click, a menu entry) and closes what it showed, except `keep`. `answers`
// answers its questions in order (unanswered ones get None). With `secondActivation`
// every window shown is activated once more before it is closed, and its number boxes read;
// with `typeIntoLists`, its editable lists are typed into; with `pressEnter`, Enter is
// pressed in each of its controls; with `pressEscape`, Escape is pressed in it last.
inline Outcome observe(const std::function<void()> &act, QWidget *keep, const QList<zp::Answer> &answers = {},
                       bool secondActivation = false, bool typeIntoLists = false, bool pressEscape = false,
                       bool pressEnter = false)
{
    Outcome out;
    zp::DialogScript script;
    for (zp::Answer a : answers)
        script.answer(a);
    zp::report::ScopedPreviewHandler preview(
        [&](const zp::report::ReportDescription &desc, const std::vector<zp::report::Page> &) { out.previews << desc.title; });
    const QSet<QWidget *> before = formsweep::visibleWindows();
    QTimer closer;
    closer.setInterval(10);
    QPointer<QWidget> noting; // the modal window being noted
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget *m = QApplication::activeModalWidget();
        if (!m)
            return;
        if (noting) {
            // A window that the second activation of `noting` opened: closed unnoted.
            if (m != noting)
                m->close();
            return;
        }
        noting = m;
        QPointer<QWidget> shown = m; // a window that closes itself may be gone once noted
        noteWindow(out, m, secondActivation, typeIntoLists, pressEscape, pressEnter);
        noting = nullptr;
        if (shown)
            shown->close();
    });
    closer.start();
    act();
    QApplication::processEvents();
    closer.stop();
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows << w;
    for (const QPointer<QWidget> &w : windows) {
        if (w && w->isVisible() && !before.contains(w) && w != keep) {
            noteWindow(out, w, secondActivation, typeIntoLists, pressEscape, pressEnter);
            if (w)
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
inline Outcome trigger(Tmfdesign *main, const QString &name, const QList<zp::Answer> &answers = {},
                       bool secondActivation = false, bool typeIntoLists = false, bool pressEscape = false,
                       bool pressEnter = false)
{
    return observe([&] { activate(main, name); }, main, answers, secondActivation, typeIntoLists, pressEscape,
                   pressEnter);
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

// The sweep of every number box and cell under bad input (tests/formsweep.h).
using formsweep::sweepShownForm;

} // namespace programfixture
