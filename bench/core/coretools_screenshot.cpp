// Pictures of the register, take-over, checklist, converter and image-centre windows, for
// looking at by eye:  coretools_screenshot /tmp/shots
// Run under a real X server (xvfb-run -a) with QT_QPA_PLATFORM=xcb.
#include "core/context.h"
#include "core/openers.h"
#include "core/coretables.h"
#include "core/mainform.h"
#include "core/mfdesenare.h"
#include "core/mfdesign.h"
#include "core/mffluxdeproiectare.h"
#include "core/mfgestiune.h"
#include "core/mfpreluarecompleta.h"
#include "core/mftransformari.h"
#include "core/newbmpform.h"
#include "core/startup.h"
#include "platform/desktop/folders.h"
#include "platform/table/tablefile.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolBar>

// Shows the widget and runs one pass of events so it is laid out. It then saves the grab as
// folder/21-name.png, for example /tmp/shots/21-mfgestiune.png.
static void shoot(QWidget *w, const QString &folder, const QString &name) {
    w->show();
    QApplication::processEvents();
    w->grab().save(folder + QStringLiteral("/21-") + name + QStringLiteral(".png"));
}

int main(int argc, char **argv) {
    // When ZANTREL_ROOT is unset, it points at a temporary directory that is removed when main
    // returns. It is set before the application is built and the program is prepared.
    QTemporaryDir root;
    if (qEnvironmentVariableIsEmpty("ZANTREL_ROOT"))
        qputenv("ZANTREL_ROOT", root.path().toUtf8());
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shots");
    QDir().mkpath(out);
    zp::core::prepareProgram();
    const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    auto reg = zp::core::openRegister(program);
    // Three clients of nine fields each. Each row becomes a QStringList and is appended, then the
    // register is saved.
    const char *rows[][9] = {{"Ionescu", "Maria", "Str. Florilor 12, Brasov", "0722123456", "Ing. Popescu", "15", "6", "2006", "NU"},
                             {"Popa", "Andrei", "Bd. Unirii 3, Bucuresti", "0744000111", "Ing. Dinu", "1", "3", "2005", "DA"},
                             {"Stan", "Elena", "Str. Morii 7, Sibiu", "0733222333", "Ing. Popescu", "20", "11", "2005", "NU"}};
    for (const auto &r : rows) {
        QStringList v;
        for (const char *c : r)
            v << QString::fromUtf8(c);
        reg->appendRow(v);
    }
    reg->save();
    // Project tables are made for the first client, Ionescu Maria. The context's project and
    // design folders point there with projectSelected = 1, all before the main window is created.
    const QString folder = zp::core::projectFolderFor(program, QStringLiteral("Ionescu"), QStringLiteral("Maria"));
    zp::core::createProjectTables(folder);
    zp::core::ctx().projectSelected = 1;
    zp::core::ctx().projectFolder = folder;
    zp::core::ctx().designFolder = folder;
    zp::core::registerMainWindowForms();
    Tmfdesign *main = zp::core::createMainWindow();
    main->setClient(QStringLiteral("Ionescu Maria"));
    main->Table6.open(folder);
    main->logStep(QStringLiteral("Dimensionarea Energetica - Zone Climaterice"));
    main->logStep(QStringLiteral("Baza de date - Pereti"));

    Tmfgestiune *g = mfgestiune();
    g->FormActivate();
    shoot(g, out, QStringLiteral("mfgestiune"));
    Tmfpreluarecompleta *p = mfpreluarecompleta();
    p->FormActivate();
    p->zebdbgrid1CellClick(1);
    shoot(p, out, QStringLiteral("mfpreluarecompleta"));
    Tmffluxdeproiectare *fl = mffluxdeproiectare();
    fl->FormActivate();
    shoot(fl, out, QStringLiteral("mffluxdeproiectare"));
    Tmftransformari *t = mftransformari();
    // Edit[4] is filled with 10 before EditClick(5) runs, so the picture shows the window after
    // that click.
    t->Edit[4]->setText(QStringLiteral("10"));
    t->EditClick(5);
    shoot(t, out, QStringLiteral("mftransformari"));
    // Both tool bars are found by object name and shown. An ellipse is then dragged from (20, 30)
    // to (150, 120) with a press and a release.
    auto *d = new Tmfdesenare;
    d->findChild<QToolBar *>(QStringLiteral("PenBar"))->show();
    d->findChild<QToolBar *>(QStringLiteral("BrushBar"))->show();
    d->setShape(Tmfdesenare::Shape::Ellipse);
    d->ImageMouseDown({20, 30});
    d->ImageMouseUp({150, 120});
    shoot(d, out, QStringLiteral("mfdesenare"));
    TNewBMPForm *n = NewBMPForm();
    n->preset(200, 200);
    shoot(n, out, QStringLiteral("NewBMPForm"));
    // A 320 x 200 blue picture with a yellow block is saved as fatada.jpg in the project folder
    // before TMainForm is built on that folder. Row 0 of its list is then selected and clicked.
    QImage photo(320, 200, QImage::Format_RGB32);
    photo.fill(QColor(90, 140, 200));
    QPainter(&photo).fillRect(40, 40, 120, 80, Qt::yellow);
    photo.save(folder + QStringLiteral("/fatada.jpg"));
    auto *m = new TMainForm(folder);
    m->FileListBox1->setCurrentRow(0);
    m->FileListBox1Click();
    shoot(m, out, QStringLiteral("MainForm"));
    // Returns without entering the event loop; every picture has already been saved above.
    return 0;
}
