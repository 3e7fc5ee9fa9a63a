// The forms of the thermal balance open inside a 1280 × 800 screen: each one
// shown as its menu entry or its opening form shows it, every window then on
// the screen lies inside the screen's area.

#include "emptyproject.h"
#include "core/context.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/windowrules.h"
#include "thermal/heatloss.h"
#include "thermal/mfaccesorii.h"
#include "thermal/mfacm.h"
#include "thermal/mfacmpersoane.h"
#include "thermal/mfadaoscompensare.h"
#include "thermal/mfclima.h"
#include "thermal/mfcoeficientdecorectie.h"
#include "thermal/mfconsum.h"
#include "thermal/mfdate.h"
#include "thermal/mfeoliana.h"
#include "thermal/mffereastraexterioara.h"
#include "thermal/mfferestre.h"
#include "thermal/mffinal.h"
#include "thermal/mfindicererovi.h"
#include "thermal/mfluminatoare.h"
#include "thermal/mfluminator.h"
#include "thermal/mfmultiplicare.h"
#include "thermal/mfpardoseli.h"
#include "thermal/mfpereteexterior.h"
#include "thermal/mfperetiexteriori.h"
#include "thermal/mfpreluaredate.h"
#include "thermal/mfprincipal.h"
#include "thermal/mfrapid.h"
#include "thermal/mfrezistentaro.h"
#include "thermal/mftavan.h"
#include "thermal/mftavane.h"
#include "thermal/mfusaexterioara.h"
#include "thermal/mfusi.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zp::thermal;
using Opener = std::function<void()>;
// Registering Opener as a metatype lets a QTest data column hold a callable, which
// formsOpenInsideTheScreen then reads back with QFETCH.
Q_DECLARE_METATYPE(Opener)

namespace {

// One rectangle serves two purposes: it is the available area given to the program in initTestCase
// and cleanup, and it is the bound that every shown window's frame must fit in.
const QRect kScreen(0, 0, 1280, 800);

using thermaltest::projectFolder;

// The accessor is called only when the row runs, not while the data table is built, so each form
// is made after init has started an empty project; for example shown(&mfdate) gives a lambda
// running mfdate()->showModeless().
template <class F> Opener shown(F *(*instance)()) { return [instance] { instance()->showModeless(); }; }

// The windows of the program on the screen (menus and tips aside).
QList<QWidget *> windowsShown()
{
    // Only visible top-levels count, so forms that exist but are hidden are not checked; popups
    // and tooltips are left out by their window type, since they are not program windows.
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            shown << w;
    return shown;
}

} // namespace

// Each row starts from an empty project in init and ends in cleanup with the registered forms
// destroyed and the 1280 × 800 area set again, so one row's windows and area do not carry into the
// next.
class TestOnScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        zp::desktop::seedProgramFolder(zp::desktop::Program::Plenora);
        // The test area is set before any form is shown, so every placement during the rows sees
        // 1280 × 800 at the origin.
        zp::setAvailableAreaForTests(kScreen);
    }
    void cleanupTestCase() { zp::setAvailableAreaForTests({}); }
    void init()
    {
        thermaltest::startEmptyProject();
    }
    void cleanup()
    {
        // The area is reset after every row as well, because theRoomFormFitsALaptopScreen narrows
        // it to 1280 × 773 at y 27; without the reset, later rows would run against that smaller
        // area.
        zp::FormRegistry::destroyAll();
        zp::setAvailableAreaForTests(kScreen);
    }

    void formsOpenInsideTheScreen_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addRow("room form") << Opener([] {
            auto *room = new Tmfprincipal(nullptr); // a fresh one per entry, as the menu makes it
            // WA_DeleteOnClose makes the close() at the end of the test row free this form, which
            // is built with new here rather than taken from an instance accessor.
            room->setAttribute(Qt::WA_DeleteOnClose);
            room->showModeless();
        });
        // The element window: the room form as an element entry of the menu opens it,
        // the building data and the element buttons hidden.
        for (const ElementKindInfo &k : elementKinds())
            QTest::addRow("room form, element %s", k.preset) << Opener([kind = k.kind] {
                // The kind text is placed in the shared context before the form is built and
                // shown, so the form meets it from its construction onward; each row of this loop
                // writes its own kind.
                zp::core::ctx().roomElementKind = presetKindText(kind);
                auto *room = new Tmfprincipal(nullptr);
                room->setAttribute(Qt::WA_DeleteOnClose);
                room->showModeless();
            });
        QTest::addRow("building data") << shown(&mfdate);
        QTest::addRow("additions") << shown(&mfadaoscompensare);
        QTest::addRow("accessories") << shown(&mfaccesorii);
        QTest::addRow("hot water") << shown(&mfacm);
        QTest::addRow("hot water by persons") << shown(&mfacmpersoane);
        QTest::addRow("climate zone") << shown(&mfclima);
        QTest::addRow("wind zone") << shown(&mfeoliana);
        QTest::addRow("correction coefficient") << shown(&mfcoeficientdecorectie);
        QTest::addRow("fuel consumption") << shown(&mfconsum);
        QTest::addRow("final") << shown(&mffinal);
        QTest::addRow("inertia index") << shown(&mfindicererovi);
        QTest::addRow("room copy") << shown(&mfmultiplicare);
        QTest::addRow("take-over") << shown(&mfpreluaredate);
        QTest::addRow("quick sizing") << shown(&mfrapid);
        QTest::addRow("condensation") << shown(&mfrezistentaro);
        QTest::addRow("wall library") << shown(&mfperetiexteriori);
        QTest::addRow("floor library") << shown(&mfpardoseli);
        QTest::addRow("ceiling library") << shown(&mftavane);
        QTest::addRow("window library") << shown(&mfferestre);
        QTest::addRow("door library") << shown(&mfusi);
        QTest::addRow("skylight library") << shown(&mfluminatoare);
        QTest::addRow("window type") << shown(&mffereastraexterioara);
        QTest::addRow("door type") << shown(&mfusaexterioara);
        QTest::addRow("skylight type") << shown(&mfluminator);
        QTest::addRow("ceiling composer") << shown(&mftavan);
        QTest::addRow("layer calculator") << shown(&mfpereteexterior);
        // Two windows are expected on screen here: the library is shown, an entry name is typed
        // and its button handler is called directly, and every window then visible must fit.
        QTest::addRow("layer calculator over the wall library") << Opener([] {
            Tmfperetiexteriori *library = mfperetiexteriori();
            library->showModeless();
            library->Edit1->setText(QStringLiteral("Perete 1"));
            library->BitBtn3Click();
        });
    }
    void formsOpenInsideTheScreen()
    {
        QFETCH(Opener, open);
        zp::DialogScript script;
        open();
        // Pending show and layout events run first, so that frameGeometry includes the window's
        // final placement and decorations.
        QApplication::processEvents();
        const QList<QWidget *> windows = windowsShown();
        // If the list were empty, the loop below would pass without checking anything, so at least
        // one window must be on screen.
        QVERIFY(!windows.isEmpty());
        // The message names the window by object name, or by class name when that is empty, and
        // gives its frame position and size.
        for (QWidget *w : windows)
            QVERIFY2(kScreen.contains(w->frameGeometry()),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5")
                                    .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                   : w->objectName())
                                    .arg(w->frameGeometry().x())
                                    .arg(w->frameGeometry().y())
                                    .arg(w->frameGeometry().width())
                                    .arg(w->frameGeometry().height())));
        // Every visible window is closed, not only the one that was opened, so that windows such
        // as the library opened under the layer calculator do not stay on screen.
        for (QWidget *w : windows)
            w->close();
    }

    void theRoomFormFitsALaptopScreen_data()
    {
        QTest::addColumn<QString>("preset");
        // An empty preset is the whole room form; each element row passes its preset text, which
        // the test puts into the context.
        QTest::addRow("whole form") << QString();
        for (const ElementKindInfo &k : elementKinds())
            QTest::addRow("element %s", k.preset) << QString::fromLatin1(k.preset);
    }
    void theRoomFormFitsALaptopScreen()
    {
        // A 1280 × 800 screen less a top panel: the room grows to its parts after it is
        // shown, and stays inside.
        QFETCH(QString, preset);
        // This area starts 27 pixels down and is 773 high, so its bottom edge stays at 800 and its
        // right edge at 1280.
        const QRect area(0, 27, 1280, 773);
        zp::setAvailableAreaForTests(area);
        zp::DialogScript script;
        zp::core::ctx().roomElementKind = preset;
        auto *room = new Tmfprincipal(nullptr);
        room->setAttribute(Qt::WA_DeleteOnClose);
        // The form starts at 40,30, inside the area, and grows after it is shown; the check below
        // fails if that growth pushes the frame past the right or bottom edge.
        room->move(40, 30);
        room->showModeless();
        QApplication::processEvents();
        const QRect frame = room->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                                       .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        // No room is kept on the right for a helper panel that does not show.
        if (!room->Panel4->isVisible() && !room->Panel6->isVisible() && !room->GroupBox6->isVisible())
            QVERIFY2(room->width() < room->GroupBox5->width() + 80,
                     qPrintable(QStringLiteral("%1 for %2").arg(room->width()).arg(room->GroupBox5->width())));
        // A panel that shows is given its room, inside the screen.
        room->Panel4->show();
        // Showing Panel4 after the form is already on screen forces a new layout pass, and
        // processEvents lets it finish before the sizes are read.
        QApplication::processEvents();
        // The panel must get at least its hinted width, and the grown frame must still lie inside
        // the narrowed area.
        QVERIFY(room->Panel4->width() >= room->Panel4->sizeHint().width());
        QVERIFY(area.contains(room->frameGeometry()));
        room->close();
    }
};

// QTEST_MAIN creates the QApplication that the widgets in these rows need.
QTEST_MAIN(TestOnScreen)
#include "tst_onscreen.moc"
