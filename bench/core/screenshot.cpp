// Shows the main window with a chosen client and writes a picture of it:
//   core_screenshot /tmp/zantrel_main.png
// Run under a real X server (xvfb-run -a) with QT_QPA_PLATFORM=xcb.
#include "core/context.h"
#include "core/coretables.h"
#include "core/mfdesign.h"
#include "core/mfinitializare.h"
#include "core/startup.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/tablefile.h"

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
    const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    auto reg = zp::core::openRegister(program);
    if (reg->rowCount() == 0) {
        reg->appendRow({QStringLiteral("Ionescu"), QStringLiteral("Maria"), QStringLiteral("Str. Florilor 12, Brasov"),
                        QStringLiteral("0722123456"), QStringLiteral("Ing. Popescu"), QStringLiteral("15"),
                        QStringLiteral("6"), QStringLiteral("2006"), QStringLiteral("NU"), QString(),
                        QStringLiteral("Amanuntit")});
        reg->save();
    }

    Tmfdesign *main = zp::core::createMainWindow();
    main->resize(1280, 800);
    main->show();
    {
        zp::DialogScript script;
        script.answer(zp::Answer::Ok);
        Tmfinitializare *f = mfinitializare();
        f->show();
        f->FormActivate();
        f->grab().save(QFileInfo(out).absolutePath() + QStringLiteral("/zantrel_register.png"));
        f->SpeedButton1Click();
    }
    const QString project = zp::core::ctx().projectFolder;
    auto elements = zp::table::TableFile::open(project, QStringLiteral("datecalcul.dbf"));
    if (elements->rowCount() == 0) {
        const char *rows[][3] = {{"Baie", "Perete exterior", "3,2"},  {"Baie", "Fereastra exterioara", "1,2"},
                                 {"Baie", "Usa interioara", "0,8"},   {"Bucatarie", "Perete exterior", "4"},
                                 {"Dormitor", "Perete exterior", "3,6"}, {"Living", "Pardoseala", "5,4"}};
        for (auto &r : rows) {
            const int row = elements->appendRow();
            elements->setValue(row, 1, QString::fromUtf8(r[0]));
            elements->setValue(row, 2, QString::fromUtf8(r[1]));
            elements->setValue(row, 4, QString::fromUtf8(r[2]));
        }
        elements->save();
    }
    main->FormActivate();
    {
        zp::DialogScript script;
        script.answer(zp::Answer::Ok);
        emit main->StringGrid3->selectCell(0, 1);
    }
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
