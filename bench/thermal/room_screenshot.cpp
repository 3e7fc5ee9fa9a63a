// Pictures of the room form, for looking at by eye:
//   room_screenshot <folder>
// writes <folder>/12-room-wall.png (an exterior wall with the library list
// shown) and <folder>/12-room-building.png (the building data, "Nr incaperi").
// Run under a real X server (xvfb-run -a) with QT_QPA_PLATFORM=xcb.
#include "core/context.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/numberbox.h"
#include "platform/table/tablefile.h"
#include "thermal/mfprincipal.h"
#include "thermal/roomtables.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    QTemporaryDir root;
    if (qEnvironmentVariableIsEmpty("ZANTREL_ROOT"))
        qputenv("ZANTREL_ROOT", root.path().toUtf8());
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shots");
    const QString project = QDir(zp::desktop::dataRoot()).filePath(QStringLiteral("rerovi/plenora/Pop Ion"));
    QDir().mkpath(project);
    zp::core::ctx().projectFolder = project;
    {
        auto b = zp::table::TableFile::openOrCreate(project, QString::fromLatin1(zp::thermal::kBuildingTable));
        if (b->rowCount() == 0) {
            b->appendRow({"II", "-15", "2", "In afara localitatii", "13,39", "5", "Cluj-Napoca", ""});
            b->save();
        }
    }
    auto shoot = [&](const QString &preset, const QString &file, bool library) {
        zp::DialogScript script;
        script.answer(library ? zp::Answer::Yes : zp::Answer::No);
        zp::core::ctx().roomElementKind = preset;
        Tmfprincipal f;
        f.show();
        f.FormActivate();
        if (library) {
            f.Edit17->setText(QStringLiteral("Dormitor"));
            f.Edit13->setText(QStringLiteral("20"));
        }
        app.processEvents();
        f.grab().save(QDir(out).filePath(file));
        f.close();
    };
    shoot(QStringLiteral("Perete Exterior"), QStringLiteral("12-room-wall.png"), true);
    shoot(QStringLiteral("Nr incaperi"), QStringLiteral("12-room-building.png"), false);
    return 0;
}
