// The periodic-works program: creates its main window, the printed list and
// the dialling window, and runs until the main window closes.
#include "periodic/mfprincipal.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/sessionbus.h"
#include "platform/forms/dialogs.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const bool busSkipped = zp::desktop::skipFutileSessionBusLaunch();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("periodic"));
    zp::useProgramLocale();
    zp::desktop::seedProgramFolder(zp::desktop::Program::Periodic);
    periodic::Tmfprincipal mfprincipal;
    // Closing the main window ("Inchide" or its close box) ends the program.
    QObject::connect(&mfprincipal, &QDialog::finished, &app, &QApplication::quit);
    mfprincipal.showModeless();
    zp::desktop::restoreSessionBusAddress(busSkipped);
    return app.exec();
}
