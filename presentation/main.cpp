// Korvalent: the 3-D presentation with clickable pictures, in a window of its
// own until Escape or the close box ends it.
#include "platform/desktop/folders.h"
#include "platform/desktop/sessionbus.h"
#include "platform/forms/dialogs.h"
#include "presentation/sceneview.h"

#include <QApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

int main(int argc, char **argv)
{
    const bool busSkipped = zp::desktop::skipFutileSessionBusLaunch();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvalent"));
    zp::useProgramLocale();
    zp::desktop::seedProgramFolder(zp::desktop::Program::Korvalent);
    {
        // Without an OpenGL context there is no scene to show.
        QOpenGLContext probe;
        probe.setFormat(korvalent::SceneView::sceneFormat());
        if (!probe.create()) {
            zp::Dialogs::error(nullptr, QStringLiteral("Unable to create an OpenGL rendering context"),
                               QStringLiteral("Error"));
            return 1;
        }
    }
    korvalent::SceneView view;
    view.show();
    view.raise();
    view.activateWindow();
    zp::desktop::restoreSessionBusAddress(busSkipped);
    return app.exec();
}
