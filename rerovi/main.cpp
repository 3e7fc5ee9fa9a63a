// rerovi: the reduced edition of the design suite. The client register behind the program
// password, the quick thermal design with hot water and accessories, and their reports.
#include "core/startup.h"
#include "platform/desktop/sessionbus.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "rerovi/mfinitializare.h"
#include "rerovi/programforms.h"
#include "rerovi/startup.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char *argv[]) {
    const bool busSkipped = zp::desktop::skipFutileSessionBusLaunch();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rerovi"));
    zp::useProgramLocale();
    rerovi::prepareProgram();
    rerovi::registerProgramForms();
    const QPointer<QWidget> splash = rerovi::showSplash();
    app.processEvents();
    rerovi::Tmfinitializare *start = rerovi::createStartWindow();
    zp::core::retireSplash(splash, start);
    // Closing the start window ends the program, whatever other window is open.
    QObject::connect(start, &QDialog::finished, &app, &QApplication::quit);
    start->showModeless();
    zp::desktop::restoreSessionBusAddress(busSkipped);
    const int rc = app.exec();
    zp::FormRegistry::destroyAll();
    delete splash; // still there when the start window was never drawn
    return rc;
}
