// rerovi: the reduced edition of the design suite. The client register behind the program
// password, the quick thermal design with hot water and accessories, and their reports.
#include "platform/desktop/sessionbus.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "rerovi/mfinitializare.h"
#include "rerovi/programforms.h"
#include "rerovi/startup.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    const bool busSkipped = zp::desktop::skipFutileSessionBusLaunch();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rerovi"));
    zp::useProgramLocale();
    rerovi::prepareProgram();
    rerovi::registerProgramForms();
    QWidget *splash = rerovi::showSplash();
    app.processEvents();
    rerovi::Tmfinitializare *start = rerovi::createStartWindow();
    splash->hide();
    delete splash;
    // Closing the start window ends the program, whatever other window is open.
    QObject::connect(start, &QDialog::finished, &app, &QApplication::quit);
    start->showModeless();
    zp::desktop::restoreSessionBusAddress(busSkipped);
    const int rc = app.exec();
    zp::FormRegistry::destroyAll();
    return rc;
}
