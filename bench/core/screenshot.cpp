// Shows the main window with a chosen client and writes a picture of it:
//   core_screenshot /tmp/zantrel_main.png
// Run under a real X server (xvfb-run -a) with QT_QPA_PLATFORM=xcb.
#include "bench/sampleproject.h"
#include "core/openers.h"
#include "core/startup.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char **argv) {
    QTemporaryDir root;
    if (qEnvironmentVariableIsEmpty("ZANTREL_ROOT"))
        qputenv("ZANTREL_ROOT", root.path().toUtf8());
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/zantrel_main.png");
    zp::core::prepareProgram();
    zp::core::registerMainWindowForms();
    Tmfdesign *main = zp::core::createMainWindow();
    main->resize(1280, 800);
    main->show();
    zpbench::seedSampleProject(main, QFileInfo(out).absolutePath() + QStringLiteral("/zantrel_register.png"));
    main->runEntry(QStringLiteral("Baradeaccesrapid1"));
    main->activateWindow();
    QTimer::singleShot(700, &app, [&] {
        main->grab().save(out);
        app.quit();
    });
    app.exec();
    delete main;
    return 0;
}
