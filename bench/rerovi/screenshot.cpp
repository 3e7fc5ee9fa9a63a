// Pictures of rerovi's windows, for looking at by eye:  rerovi_screenshot /tmp/shots
// Run under a real X server (xvfb-run -a) with QT_QPA_PLATFORM=xcb.
#include "core/context.h"
#include "core/coretables.h"
#include "platform/forms/form.h"
#include "platform/table/tablefile.h"
#include "rerovi/mfacces.h"
#include "rerovi/mfgestiune.h"
#include "rerovi/mfinitializare.h"
#include "rerovi/startup.h"
#include "thermal/mfrapid.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

// Every picture's file name starts with "29-"; the widget is shown and events are processed before
// the grab.
static void shoot(QWidget *w, const QString &folder, const QString &name) {
    w->show();
    QApplication::processEvents();
    w->grab().save(folder + QStringLiteral("/29-") + name + QStringLiteral(".png"));
}

int main(int argc, char **argv) {
    // Unless ZANTREL_ROOT is set, the data root is a temporary folder that is removed when main
    // returns, so the clients added below do not persist.
    QTemporaryDir root;
    if (qEnvironmentVariableIsEmpty("ZANTREL_ROOT"))
        qputenv("ZANTREL_ROOT", root.path().toUtf8());
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shots");
    QDir().mkpath(out);
    rerovi::prepareProgram();
    auto reg = zp::table::TableFile::open(zp::core::registerFolder(), QString::fromLatin1(zp::core::kRegisterTable));
    // The two clients are appended and the register is saved before any window opens and reads it.
    reg->appendRow({QStringLiteral("Popescu"), QStringLiteral("Ion"), QStringLiteral("Str. Lunga 5, Brasov"),
                    QStringLiteral("0721000111"), QStringLiteral("Ing. Marin"), QStringLiteral("15"),
                    QStringLiteral("3"), QStringLiteral("2006"), QStringLiteral("NU"), QString(), QString()});
    reg->appendRow({QStringLiteral("Ionescu"), QStringLiteral("Maria"), QStringLiteral("Bd. Eroilor 2, Sibiu"),
                    QStringLiteral("0722000222"), QStringLiteral("Ing. Marin"), QStringLiteral("1"),
                    QStringLiteral("6"), QStringLiteral("2006"), QStringLiteral("DA"), QString(), QString()});
    reg->save();

    QWidget *splash = rerovi::showSplash();
    QApplication::processEvents();
    splash->grab().save(out + QStringLiteral("/29-splash.png"));
    delete splash;

    auto *w = rerovi::createStartWindow();
    w->showModeless();
    w->FormActivate();
    // Each window is pictured twice: once as first activated ("-locked"), then again after
    // MaskEdit1 is cleared and the button's click handler runs.
    shoot(w, out, QStringLiteral("mfinitializare-locked"));
    w->MaskEdit1->setText(QString());
    w->BitBtn2Click();
    shoot(w, out, QStringLiteral("mfinitializare"));

    auto *g = rerovi::mfgestiune();
    g->showModeless();
    g->FormActivate();
    shoot(g, out, QStringLiteral("mfgestiune-locked"));
    g->MaskEdit1->setText(QString());
    g->BitBtn4Click();
    shoot(g, out, QStringLiteral("mfgestiune"));

    auto *a = rerovi::mfacces();
    a->showModeless();
    a->FormActivate();
    shoot(a, out, QStringLiteral("mfacces"));

    // The project folder is set under the register folder and created, and quickForDwellings is
    // set, before Tmfrapid is created and activated.
    zp::core::ctx().projectFolder = zp::core::registerFolder() + QStringLiteral("/PopescuIon");
    QDir().mkpath(zp::core::ctx().projectFolder);
    zp::core::ctx().quickForDwellings = 1;
    auto *r = zp::formInstance<Tmfrapid>();
    r->showModeless();
    r->FormActivate();
    shoot(r, out, QStringLiteral("mfrapid"));
    // The forms are destroyed while the QApplication still exists.
    zp::FormRegistry::destroyAll();
    return 0;
}
