// Zantrel_Plenora: the design program for heating and plumbing installations.
#include "core/mfdesign.h"
#include "core/startup.h"
#include "plenora/programforms.h"
#include "platform/desktop/sessionbus.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QPointer>

int main(int argc, char *argv[]) {
    const std::jthread fonts = zp::core::warmFontConfiguration();
    const bool busSkipped = zp::desktop::skipFutileSessionBusLaunch();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zantrel_Plenora"));
    zp::useProgramLocale();
    const std::jthread pictureFormats = zp::core::preloadPictureFormats();

    // The vector font is registered before any window exists; without it there is no program.
    const QString fontError = zp::core::prepareProgram();
    if (!fontError.isEmpty()) {
        zp::Dialogs::error(nullptr, fontError);
        return 1;
    }
    zp::plenora::registerProgramForms();
    const QPointer<QWidget> splash = zp::core::showSplash();
    app.processEvents();
    Tmfdesign *main = zp::core::createMainWindow();
    zp::core::retireSplash(splash, main);
    main->showMaximized();
    zp::desktop::restoreSessionBusAddress(busSkipped);
    const int rc = app.exec();
    zp::FormRegistry::destroyAll();
    delete splash; // still there when the main window was never drawn
    delete main;
    return rc;
}
