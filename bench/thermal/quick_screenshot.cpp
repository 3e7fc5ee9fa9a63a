// Writes pictures of the quick-sizing, hot-water and STAS forms, the report
// menu and the first page of every heat-balance report into a folder:
//   quick_screenshot /tmp/shots
// Run under a real X server (xvfb-run -a) with QT_QPA_PLATFORM=xcb.
#include "tests/thermal/quickfixture.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "core/coretables.h"
#include "platform/forms/dialogs.h"
#include "platform/report/render.h"
#include "thermal/accessories.h"
#include "thermal/heatreports.h"
#include "thermal/hotwater.h"
#include "thermal/mfaccesorii.h"
#include "thermal/mfacm.h"
#include "thermal/mfacmpersoane.h"
#include "thermal/mfconsum.h"
#include "thermal/mfrapid.h"
#include "thermal/quicksizing.h"
#include "thermal/raportstas.h"
#include "thermal/mfcoeficientdecorectie.h"
#include "thermal/mfdate.h"
#include "thermal/mfmultiplicare.h"
#include "thermal/mfpreluaredate.h"
#include "thermal/projectreports.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

using namespace zp::thermal;
using namespace quickfixture;

namespace {

// Shows the widget, raises it, and works through pending events 20 times before grabbing it, so
// layout and painting have run when the picture is taken.
void shoot(QWidget *w, const QString &file)
{
    w->show();
    w->raise();
    for (int k = 0; k < 20; ++k)
        QApplication::processEvents();
    w->grab().save(file);
}

// Renders only the report's first page to an image at a fixed resolution.
void page(const HeatReport &r, const QString &file)
{
    const auto pages = r.pages();
    const zp::report::Page &p = pages.at(0);
    // At 4 dots per millimetre, a 210 × 297 mm page becomes an 840 × 1188 pixel image.
    const double scale = 4; // dots per mm
    QImage img(int(p.size_mm.width() * scale), int(p.size_mm.height() * scale), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    // The same scale on both axes keeps the page's proportions.
    zp::report::paintPage(painter, p, scale, scale);
    painter.end();
    img.save(file);
}

} // namespace

int main(int argc, char **argv)
{
    // Both temporary folders live until main returns, so every form and report below can reach
    // their files.
    QTemporaryDir root, project;
    // The root variable is set before QApplication exists, and only when it is empty; a root given
    // from outside is kept.
    if (qEnvironmentVariableIsEmpty("ZANTREL_ROOT"))
        qputenv("ZANTREL_ROOT", root.path().toUtf8());
    QApplication app(argc, argv);
    // With no argument, the pictures go to /tmp/shots, which is created if missing.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shots");
    QDir().mkpath(out);
    // The first group of pictures is named with the "16-" prefix.
    auto file = [&out](const char *name) { return out + QStringLiteral("/16-") + QString::fromLatin1(name); };
    writeOfficeProject(project.path());
    writeDesigner(QStringLiteral("Termo Proiect SRL"), QStringLiteral("Cluj, Str. Mica 2"));
    // The script lives to the end of main, covering every form and report below.
    zp::DialogScript script; // no message box stops the pictures
    auto &c = zp::core::ctx();
    // Each of these five names gets an opener that does nothing, so a request to open one of them
    // runs an empty handler.
    for (const char *t : {"mfacm", "mfacmpersoane", "mfconsum", "mfaccesorii", "raportstas"})
        zp::core::registerOpener(QString::fromLatin1(t), [](const zp::core::OpenRequest &) {});

    // Three equal bedrooms whose values agree: 14,5 × 2,7 = 39,15 and 39,15 × 45 = 1761,75. The
    // first value, 3, is the room count.
    QList<QStringList> rooms;
    for (int k = 1; k <= 3; ++k)
        rooms << QStringList{QStringLiteral("3"), QString::number(k), QStringLiteral("Dormitor %1").arg(k),
                             QStringLiteral("14,5"), QStringLiteral("2,7"), QStringLiteral("45"),
                             QStringLiteral("39,15"), QStringLiteral("1761,75")};
    writeRows(project.path(), QString::fromLatin1(kQuickRoomsTable), rooms, quickRoomFields());
    // One association row whose values agree: 52 × 2,6 = 135,2, and 12 × 135,2 × 45 = 73008.
    writeRows(project.path(), QString::fromLatin1(kAssociationsTable),
              {{QStringLiteral("Apartament cu 2 camere"), QStringLiteral("12"), QStringLiteral("52"),
                QStringLiteral("2,6"), QStringLiteral("135,2"), QStringLiteral("45"), QStringLiteral("73008"),
                QStringLiteral("1")}},
              associationFields());
    // A single draw point, for the hot-water forms.
    writeRows(project.path(), QString::fromLatin1(kDrawPointsTable),
              {{QStringLiteral("2"), QStringLiteral("Lavoar (baterie amestecatoare)"), QStringLiteral("0,35"),
                QStringLiteral("0,182")}},
              drawPointFields());

    // The quick form is pictured twice: first in dwellings mode, then again with that flag cleared
    // and the associations flag set.
    c.quickForDwellings = 1;
    Tmfrapid *rapid = mfrapid();
    rapid->FormActivate();
    shoot(rapid, file("mfrapid-locuinte.png"));
    c.quickForDwellings = 0;
    c.quickForAssociations = 1;
    rapid->FormActivate();
    // The form is resized to its contents after the second activation, before the picture.
    rapid->adjustSize();
    shoot(rapid, file("mfrapid-asociatii.png"));
    // The flag is cleared after the picture, so later forms see neither quick mode.
    rapid->hide();
    c.quickForAssociations = 0;

    Tmfacm *acm = mfacm();
    acm->FormActivate();
    shoot(acm, file("mfacm.png"));
    acm->hide();
    // The persons table goes into the program folder, not the project, and is written before the
    // persons form is activated.
    writeRows(zp::desktop::programFolder(zp::desktop::Program::Plenora), QString::fromLatin1(kPersonsTable),
              {{QStringLiteral("Locuinte, apartamente cu baie"), QStringLiteral("60"), QStringLiteral("4")},
               {QStringLiteral("Hoteluri cu baie in camera"), QStringLiteral("100"), QString()}},
              zp::table::alphaFields({{"Destinatia", 100}, {"Totalapa", 20}, {"Numarpersoane", 20}}));
    Tmfacmpersoane *persons = mfacmpersoane();
    persons->FormActivate();
    shoot(persons, file("mfacmpersoane.png"));
    persons->hide();
    Tmfconsum *consum = mfconsum();
    consum->FormActivate();
    // The first supply button is clicked, then BitBtn3 and BitBtn2, so the picture shows the form
    // after these three actions.
    consum->supplyButtons[0]->click();
    consum->BitBtn3->click();
    consum->BitBtn2->click();
    shoot(consum, file("mfconsum.png"));
    consum->hide();
    Traportstas *stas = raportstas();
    stas->FormActivate();
    shoot(stas, file("raportstas.png"));
    stas->hide();
    Tmfaccesorii *acc = mfaccesorii();
    acc->FormActivate();
    acc->show();
    // The button opens the first popup menu; events are then processed so it is drawn before it is
    // grabbed and closed.
    acc->BitBtn3Click();
    for (int k = 0; k < 20; ++k)
        QApplication::processEvents();
    acc->PopupMenu1->grab().save(file("PopupMenu1.png"));
    acc->PopupMenu1->close();
    // With the project mode set to 1, the same button produces the second popup menu.
    c.quickProjectMode = 1;
    acc->BitBtn3Click();
    for (int k = 0; k < 20; ++k)
        QApplication::processEvents();
    acc->PopupMenu2->grab().save(file("PopupMenu2.png"));
    acc->PopupMenu2->close();

    // Each report contributes its first page only.
    page(raport1(), file("raport1.png"));
    page(raport2(), file("raport2.png"));
    page(raport3(), file("raport3.png"));
    page(raportadaosuri(), file("raportadaosuri.png"));
    page(raportacm(), file("raportacm.png"));
    page(raportulfinal(), file("raportulfinal.png"));
    {
        // The preview handler applies only inside this block, and its lambda does nothing, so the
        // report's preview is never shown.
        zp::report::ScopedPreviewHandler noPreview([](const auto &, const auto &) {});
        stas->BitBtn2Click(); // writes stas1907.db
    }
    // This page is rendered after the block, from what BitBtn2Click wrote.
    page(stas1907(), file("stas1907.png"));

    // The room tools.
    auto file22 = [&out](const char *name) { return out + QStringLiteral("/22-") + QString::fromLatin1(name); };
    // The project mode goes back to 0, and a current room is named for the room tools.
    c.quickProjectMode = 0;
    c.currentRoomName = QStringLiteral("Birou");
    Tmfmultiplicare *multi = mfmultiplicare();
    multi->FormActivate();
    shoot(multi, file22("mfmultiplicare.png"));
    multi->hide();
    // The menu flag is set before the data view is activated.
    c.roomDataFromMenu = 1;
    Tmfdate *data = mfdate();
    data->FormActivate();
    shoot(data, file22("mfdate.png"));
    data->hide();
    // A client row is added to the register in the program folder before the take-over form is
    // activated.
    const auto reg = zp::core::openRegister(zp::desktop::programFolder(zp::desktop::Program::Plenora));
    reg->appendRow({QStringLiteral("Ionescu"), QStringLiteral("Dan"), QStringLiteral("Str. Lunga 7, Cluj")});
    reg->save();
    Tmfpreluaredate *take = mfpreluaredate();
    take->FormActivate();
    shoot(take, file22("mfpreluaredate.png"));
    take->hide();
    Tmfcoeficientdecorectie *ka = mfcoeficientdecorectie();
    ka->FormActivate();
    shoot(ka, file22("mfcoeficientdecorectie.png"));
    ka->hide();
    // The walls table gets one row before its report page is drawn.
    writeRows(project.path(), QStringLiteral("pereti.db"),
              {{QStringLiteral("Zid 30 caramida"), QStringLiteral("1"), QStringLiteral("1,8"), QStringLiteral("3"),
                QStringLiteral("2,1")}},
              zp::table::alphaFields({{"Denumirea", 40}, {"Masivitatea", 10}, {"Rezistenta", 10},
                                      {"Numar de straturi", 10}, {"Rprim", 10}}));
    // The second group of report pages uses the "22-" prefix.
    page(Raportpereti(), file22("Raportpereti.png"));
    page(formular(), file22("formular.png"));
    page(raportformular2(), file22("raportformular2.png"));
    page(raportrestul(), file22("raportrestul.png"));
    page(raportpardoseli(), file22("raportpardoseli.png"));
    page(raportformularcamere(), file22("raportformularcamere.png"));
    page(raportcoeficientiKA(), file22("raportcoeficientiKA.png"));
    page(raportadaosuriintermediar(), file22("raportadaosuriintermediar.png"));
    // Every picture has been saved by this point.
    return 0;
}
