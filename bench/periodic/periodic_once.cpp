// The periodic-works window in a fresh process, as the program starts it, over
// a register of 20,000 works (made first with "make"):
//   periodic_once make    writes the register into the data root
//   periodic_once         shows the window; prints when it mapped (since the
//                         start of main), how long after that the program
//                         was idle with the list shown and the memory that
//                         took, then the first keystrokes in the selection
//                         box, and quits
// Run it on a real display (QT_QPA_PLATFORM=xcb under Xvfb).
#include "bench/firstcall.h"
#include "periodic/mfprincipal.h"
#include "periodic/works.h"
#include "platform/desktop/folders.h"
#include "platform/table/tablefile.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QDir>
#include <QWindow>

#include <functional>

using zp::bench::ms;
using zp::bench::report;

namespace {

void makeRegister(const QString& folder)
{
    QFile::remove(QDir(folder).filePath(QString::fromLatin1(periodic::registerFileName)));
    zp::table::Fields fields;
    for (const auto& f : periodic::registerLayout())
        fields.push_back({QString::fromLatin1(f.name), f.width});
    auto table = zp::table::TableFile::create(folder, QString::fromLatin1(periodic::registerFileName), fields);
    for (int i = 0; i < 20000; ++i) {
        const QDate done = QDate(2020, 1, 1).addDays(i % 2000);
        table->appendRow({QStringLiteral("Client%1 Popescu").arg(i), QStringLiteral("Str. Teilor %1, Iasi").arg(i % 300),
                          QStringLiteral("0232 %1").arg(100000 + i), QStringLiteral("client%1@example.ro").arg(i),
                          periodic::formatWorkDate(done), QStringLiteral("Ionescu %1").arg(i % 7),
                          QString::number(1 + i % 24), i % 3 ? QStringLiteral("NU") : QStringLiteral("DA"),
                          QStringLiteral("Revizie centrala termica, verificare cos de fum, lucrarea %1").arg(i)});
    }
    table->save();
}

// Notes the first time the window is exposed on the screen and the first
// activation.
class Watch : public QObject {
public:
    QWidget* window = nullptr;
    long residentAtMap = 0; // kB
    bool mapped = false, activated = false, reported = false;
    QElapsedTimer sinceMap;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Expose && !mapped) {
            mapped = true;
            sinceMap.start();
            residentAtMap = zp::bench::residentKb();
            // What a window manager does for a new window: make it active.
            if (window && !activated)
                QMetaObject::invokeMethod(window, [w = window] { QApplication::setActiveWindow(w); },
                                          Qt::QueuedConnection);
        }
        if (e->type() == QEvent::WindowActivate)
            activated = true;
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("periodic"));
    zp::desktop::seedProgramFolder(zp::desktop::Program::Periodic);
    const QString folder = zp::desktop::programFolder(zp::desktop::Program::Periodic);
    if (app.arguments().value(1) == QLatin1String("make")) {
        makeRegister(folder);
        return 0;
    }
    periodic::Tmfprincipal mfprincipal;
    Watch watch;
    watch.window = &mfprincipal;
    mfprincipal.installEventFilter(&watch);
    // The native window is exposed (mapped); the widget hears of activation.
    mfprincipal.winId();
    mfprincipal.windowHandle()->installEventFilter(&watch);
    // Idle: the event loop is about to wait, with the window mapped and its
    // activation (which reads the register and shows the list) handled.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &app, [&] {
        if (!watch.mapped || !watch.activated || watch.reported)
            return;
        watch.reported = true;
        report("idle_after_map_ms", ms(watch.sinceMap), "ms");
        report("mapped_after_start_ms", ms(sinceStart) - ms(watch.sinceMap), "ms");
        // The memory first: counting the works shown below decodes them.
        const long held = zp::bench::residentKb() - watch.residentAtMap;
        const double size = double(QFileInfo(QDir(folder).filePath(QString::fromLatin1(periodic::registerFileName))).size());
        report("register_kb", size / 1024, "kB");
        // What the register and its list hold: the growth from the mapped,
        // still empty window to the idle one.
        report("held_kb", double(held), "kB");
        report("held_per_file_size", held * 1024.0 / size, "");
        report("works_shown", double(mfprincipal.listRows().size()), "");
        // The first keystrokes of this process in the selection box, each to
        // the window painted again: every work matches "R" and "Re"; then the
        // open works ("Nerezolvate").
        const auto keystroke = [&](const char* name, const std::function<void()>& act) {
            QElapsedTimer t;
            t.start();
            act();
            mfprincipal.repaint();
            report(name, ms(t), "ms");
        };
        mfprincipal.RadioButton5->click();
        keystroke("first_keystroke_all_ms", [&] { mfprincipal.Edit19->setText(QStringLiteral("R")); });
        keystroke("second_keystroke_all_ms", [&] { mfprincipal.Edit19->setText(QStringLiteral("Re")); });
        keystroke("open_works_ms", [&] { mfprincipal.RadioButton8->click(); });
        QCoreApplication::exit(0);
    });
    mfprincipal.showModeless();
    return app.exec();
}
