// The room totals in a fresh process, each action for the first time, over a
// generated project made first with "make":
//   totals_once make FOLDER ROOMS   writes a project of ROOMS rooms into FOLDER
//   totals_once FOLDER              computes the additions of one room through its
//                                   forms, activates the accessories form over every
//                                   room and lays out the project's reports; prints
//                                   each time
// Run it offscreen (QT_QPA_PLATFORM=offscreen) or on a real display.
#include "bench/firstcall.h"
#include "bench/thermal/totalsproject.h"
#include "platform/forms/dialogs.h"
#include "thermal/mfaccesorii.h"

#include <QApplication>
#include <QDir>

using zp::bench::ms;
using zp::bench::report;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("make")) {
        QDir().mkpath(args.value(2));
        zpbench::makeProject(args.value(2), args.value(3, QStringLiteral("2000")).toInt());
        zpbench::storeAdditionsOfAllRooms(args.value(2));
        return 0;
    }
    zp::core::ctx().projectFolder = args.value(1);
    zp::core::ctx().part<zp::thermal::HotWaterHandover>().hotWaterFlow = 204;
    zp::DialogScript messages; // a message would wait for an answer
    const auto timed = [](const char *name, const auto &act) {
        QElapsedTimer t;
        t.start();
        act();
        report(name, ms(t), "ms");
    };
    timed("additions_of_one_room_ms", [] { zpbench::additionsOfOneRoom(QStringLiteral("Camera 1")); });
    timed("accessories_ms", [] { mfaccesorii()->FormActivate(); });
    timed("project_reports_ms", [] { zpbench::layOutProjectReports(); });
    report("messages", double(messages.shown().size()), "");
    return 0;
}
