// Pictures of the plan editor for looking at by eye: a drawing over a background picture,
// the floor-heating loop sketches, the print panel and the layers dialog.
//   core_screenshot_plan /tmp/shots
// Run under a real X server (xvfb-run -a) with QT_QPA_PLATFORM=xcb.
#include "core/backgroundpicture.h"
#include "core/openers.h"
#include "core/context.h"
#include "core/coretables.h"
#include "core/deflayersfrm.h"
#include "core/mfdesign.h"
#include "core/zonepanel.h"
#include "platform/cad/drawing.h"
#include "platform/cad/interaction.h"
#include "platform/cad/primitives.h"
#include "platform/cad/viewport.h"
#include "platform/cad/vectorfont.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/screencapture.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/stringgrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

using namespace zp::cad;

int main(int argc, char **argv) {
    QTemporaryDir root;
    if (qEnvironmentVariableIsEmpty("ZANTREL_ROOT"))
        qputenv("ZANTREL_ROOT", root.path().toUtf8());
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shots");
    QDir().mkpath(out);
    const QString program = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    QDir().mkpath(program);
    // RomanC is written into the program folder and registered as font 0. An exception from
    // registerFont is caught and dropped, so the pictures are taken either way.
    zp::cad::seedRomanCFont(program);
    try {
        zp::cad::registerFont(0, program + QStringLiteral("/RomanC.fnt"));
    } catch (...) {
    }

    // A scanned plan: a light sheet with walls.
    QImage scan(800, 560, QImage::Format_RGB32);
    // The sheet is 800 x 560. It gets a 10-pixel wall frame inset 40 px, a wall down from the top
    // at x = 400 to y = 300, and one across at y = 300 from x = 40 to 560. Then 18 thin lines are
    // drawn every 40 px from x = 60 to 740.
    scan.fill(QColor(246, 242, 228));
    {
        QPainter p(&scan);
        p.setPen(QPen(QColor(120, 110, 100), 10));
        p.drawRect(40, 40, 720, 480);
        p.drawLine(400, 40, 400, 300);
        p.drawLine(40, 300, 560, 300);
        p.setPen(QPen(QColor(150, 140, 130), 1));
        for (int x = 60; x < 760; x += 40)
            p.drawLine(x, 50, x, 510);
    }
    // Saved inside the temporary root, which is removed when main returns.
    const QString scanFile = root.path() + QStringLiteral("/scan.png");
    scan.save(scanFile);

    zp::core::registerMainWindowForms();
    auto *main = new Tmfdesign;
    main->resize(1280, 860);
    main->show();
    app.processEvents();
    main->setClient(QStringLiteral("Ionescu Maria"));
    {
        zp::DialogScript s;
        // The script gives the scan file and answers No to the question the background load asks.
        s.file(scanFile).answer(zp::Answer::No);
        main->Incarcaimagineadefundal1Click();
    }
    // Walls, a radiator block and texts drawn over it.
    Drawing *d = main->LocalCAD;
    const QRectF w = main->LocalView->visibleWindow();
    // Maps fractions of the visible window to drawing coordinates: (0, 0) is the rectangle's left
    // and top, and (1, 1) the opposite corner. For a window from x = 0 that is 200 wide, fx = 0.12
    // gives x = 24.
    const auto at = [&](double fx, double fy) { return QPointF(w.left() + fx * w.width(), w.top() + fy * w.height()); };
    // Drawn through the interaction program, so the object list books each one by name.
    const auto draw = [&](const char *name, ObjectPtr proto, QPointF a, QPointF b) {
        // The name is set in the context before drawSized, and the two points that follow give the
        // object's corners or ends.
        zp::core::ctx().pendingObjectName = QString::fromUtf8(name);
        main->LocalPrg->drawSized(std::move(proto));
        main->LocalPrg->sendPoint(a);
        main->LocalPrg->sendPoint(b);
    };
    draw("Perete exterior", std::make_unique<Frame>(), at(0.12, 0.12), at(0.78, 0.85));
    draw("Perete interior", std::make_unique<Line>(), at(0.45, 0.85), at(0.45, 0.45));
    draw("Perete interior", std::make_unique<Line>(), at(0.12, 0.45), at(0.62, 0.45));
    draw("Radiator 1", std::make_unique<Rectangle>(), at(0.2, 0.8), at(0.32, 0.78));
    draw("Vas expansiune", std::make_unique<Ellipse>(), at(0.6, 0.6), at(0.66, 0.68));
    // The texts skip the interaction program and the pendingObjectName step, and are added
    // straight to the drawing.
    d->addObject(std::make_unique<Text>(at(0.2, 0.65), w.height() * 0.03, QStringLiteral("Dormitor")));
    d->addObject(std::make_unique<Text>(at(0.55, 0.3), w.height() * 0.03, QStringLiteral("Baie")));
    // Row 0 holds four name/value pairs. Each later selectCell picks one of columns 1 to 3 just
    // before a spiral click. The matching panel (6, 7 or 10) is then placed and sized, and its
    // picture double-clicked.
    main->StringGrid4->setRowTexts(0, {{"Perete exterior", "4,2"}, {"Zona 1", "75 mm"}, {"Zona 2", "100 mm"},
                                        {"Central", "150 mm"}});
    emit main->StringGrid4->selectCell(0, 1);
    main->Spiralapeverticala1Click();
    main->Panel6->move(560, 40);
    main->Panel6->resize(200, 240);
    emit main->Panel6->picture()->doubleClicked();
    emit main->StringGrid4->selectCell(0, 2);
    main->Spiralainversacelordeceas1Click();
    main->Panel7->move(300, 470);
    main->Panel7->resize(220, 180);
    emit main->Panel7->picture()->doubleClicked();
    emit main->StringGrid4->selectCell(0, 3);
    main->Spiralaorizontala1Click();
    main->Panel10->move(560, 560);
    main->Panel10->resize(230, 150);
    emit main->Panel10->picture()->doubleClicked();

    // The rest runs 600 ms after the event loop starts, once the window has been shown and
    // painted. The callback ends with quit.
    QTimer::singleShot(600, &app, [&] {
        main->grab().save(out + QStringLiteral("/14-mfdesign-plan.png"));
        main->Panel6->grab().save(out + QStringLiteral("/14-loop-zona1.png"));
        // The print panel.
        zp::core::ctx().projectFolder = root.path() + QStringLiteral("/Ionescu Maria");
        // A project folder under the root, with its tables, must exist before Print1Click.
        zp::core::createProjectTables(zp::core::ctx().projectFolder);
        // Over the background picture "Imprima" lets the designer frame the plan on the
        // screen: the overlay is shown with a rectangle being dragged, then the rectangle of
        // the view is taken.
        main->Print1Click();
        // Waits, handling events, until the capture overlay exists, then gives it one more pass
        // before dragging on it.
        while (!zp::desktop::captureOverlay())
            app.processEvents(QEventLoop::WaitForMoreEvents);
        QWidget *overlay = zp::desktop::captureOverlay();
        app.processEvents();
        // The framed rectangle is the view inset 20 px on each side, in global coordinates. For an
        // 800 x 600 view it is 760 x 560.
        const QRect framed(main->LocalView->mapToGlobal(QPoint(20, 20)), main->LocalView->size() - QSize(40, 40));
        // Builds each mouse event with the given point as the overlay position plus its global
        // mapping, and sends it straight to the overlay.
        const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent e(type, QPointF(at), QPointF(overlay->mapToGlobal(at)), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(overlay, &e);
        };
        // Press at the top-left, drag to the centre and grab the overlay mid-drag, then drag on to
        // the bottom-right and release.
        mouse(QEvent::MouseButtonPress, framed.topLeft(), Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, framed.center(), Qt::NoButton, Qt::LeftButton);
        app.processEvents();
        overlay->grab().save(out + QStringLiteral("/14-capture-overlay.png"));
        mouse(QEvent::MouseMove, framed.bottomRight(), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, framed.bottomRight(), Qt::LeftButton, Qt::NoButton);
        // Waits until Panel4 is shown after the release, before filling the note and grabbing.
        while (!main->Panel4->isVisible())
            app.processEvents(QEventLoop::WaitForMoreEvents);
        main->Memo1->setPlainText(QStringLiteral("Trasee verificate pe santier"));
        app.processEvents();
        main->grab().save(out + QStringLiteral("/14-print-panel.png"));
        // The box is checked and its click handler called directly, then Panel4 alone is grabbed
        // again.
        main->CheckBox2->setChecked(true);
        main->CheckBox2Click();
        app.processEvents();
        main->Panel4->grab().save(out + QStringLiteral("/14-print-panel-landscape.png"));
        main->Panel4->hide();
        // LocalPopUpPopup runs before the menu pops up at (300, 200) of the main window.
        main->LocalPopUpPopup();
        main->LocalPopUp->popup(main->mapToGlobal(QPoint(300, 200)));
        app.processEvents();
        main->LocalPopUp->grab().save(out + QStringLiteral("/14-popup.png"));
        main->LocalPopUp->hide();
        // The layers dialog lives on the stack of this callback and is destroyed when the callback
        // ends.
        TDefLayersForm layers(main->LocalCAD, main);
        layers.show();
        app.processEvents();
        layers.grab().save(out + QStringLiteral("/14-layers.png"));
        app.quit();
    });
    app.exec();
    // Deleted after exec returns, which happens once the callback calls quit.
    delete main;
    return 0;
}
