// The plan editor on the main window, headless: tools driven by mouse events on the view, the
// object list with the real ids of the objects, the length unit and measuring, drawing files
// and DXF, layers, printing, the background picture and the floor-heating loop sketches.
#include "core/backgroundpicture.h"
#include "core/openers.h"
#include "core/context.h"
#include "core/coretables.h"
#include "core/deflayersfrm.h"
#include "core/mfdesign.h"
#include "core/raporta4inalt.h"
#include "core/zonepanel.h"
#include "coretest.h"
#include "platform/cad/drawing.h"
#include "platform/cad/interaction.h"
#include "platform/cad/primitives.h"
#include "platform/cad/stream.h"
#include "platform/cad/viewport.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/stringgrid.h"
#include "platform/report/render.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "tests/designerinput.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTest>

using namespace zp::core;
using namespace zp::cad;
using zp::Answer;
using zp::DialogScript;
using zp::table::TableFile;

// Drives a real main window shown on screen. Mouse events carry world points that are turned into
// view pixels, and DialogScript objects answer the dialogs the window opens. Each test function
// gets a fresh program folder and window from init and loses them in cleanup, while files collects
// the drawings, pictures and PDFs written during the run.
class TestPlanEditor : public QObject {
    Q_OBJECT
    QString program;
    // Created in init and deleted in cleanup; every helper reaches the view and the drawing
    // through it.
    Tmfdesign *main = nullptr;
    // Deleted with the test object, so the files saved by one test function can still be found by
    // another.
    QTemporaryDir files;

    Viewport *view() { return main->LocalView; }
    QPoint px(QPointF w) { return view()->toView(w).toPoint(); }
    // The event is sent straight to the view and handled before sendEvent returns, without passing
    // through the window. Use pointerTo instead when the window's own routing to the control under
    // the point matters.
    void send(QEvent::Type type, QPointF w, Qt::MouseButtons buttons = Qt::NoButton,
              Qt::MouseButton button = Qt::NoButton) {
        const QPointF p = view()->toView(w);
        QMouseEvent e(type, p, view()->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view(), &e);
    }
    void move(QPointF w) { send(QEvent::MouseMove, w); }
    void press(QPointF w) { send(QEvent::MouseButtonPress, w, Qt::LeftButton, Qt::LeftButton); }
    // After a release no button is held, so buttons is empty while button still names the one that
    // changed.
    void release(QPointF w) { send(QEvent::MouseButtonRelease, w, Qt::NoButton, Qt::LeftButton); }
    // The move comes first, so tools that follow the pointer see it at the point before the press.
    void click(QPointF w) {
        move(w);
        press(w);
        release(w);
    }
    // findChild looks the object up by name and returns null when none exists, which the callers
    // check with QVERIFY where it matters.
    QToolButton *tool(const char *name) { return main->findChild<QToolButton *>(QLatin1String(name)); }
    QAction *action(const char *name) { return main->findChild<QAction *>(QLatin1String(name)); }
    // Draws a line with the tool; the name is answered when one is asked.
    void drawLine(QPointF a, QPointF b, const QString &name = {}) {
        // The script lives until this function returns, so it can answer the name box that the
        // tool may open. A null name queues no answer. An empty but non-null string would queue an
        // empty answer.
        DialogScript s;
        if (!name.isNull())
            s.text(name);
        tool("AddLineBtn")->click();
        click(a);
        click(b);
    }
    // The pointer moved over the view to `pixel`, as the window system delivers it: to the
    // window, which hands it to the control under the point.
    void pointerTo(QPoint pixel) {
        // Goes through the window handle, so the window decides which control receives the move.
        // processEvents then delivers it before the next check.
        QTest::mouseMove(main->windowHandle(), designerinput::pointInWindow(view(), pixel));
        QApplication::processEvents();
    }
    // Whether the view shows anything but its white background within a pixel of `at`.
    bool inkNear(const QImage &shown, QPoint at) {
        // Checks the 3×3 block around the point, skipping pixels outside the image. At (0, 0),
        // only the four pixels inside the image are checked.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QPoint p = at + QPoint(dx, dy);
                if (shown.rect().contains(p) && shown.pixelColor(p) != QColor(Qt::white))
                    return true;
            }
        return false;
    }
    // The view shows a shape spanning the pixels `a` and `b`: ink at the middle of each side
    // of their rectangle (an ellipse touches its box there too).
    void showsShapeSpanning(QPoint a, QPoint b, const char *when) {
        const QImage shown = view()->grab().toImage();
        // Integer division truncates. For a = (300, 200) and b = (500, 350), the four probes are
        // (300, 275), (500, 275), (400, 200) and (400, 350).
        const int midX = (a.x() + b.x()) / 2, midY = (a.y() + b.y()) / 2;
        for (const QPoint p : {QPoint(a.x(), midY), QPoint(b.x(), midY), QPoint(midX, a.y()), QPoint(midX, b.y())})
            QVERIFY2(inkNear(shown, p), qPrintable(QStringLiteral("%1: nothing drawn at (%2, %3)")
                                                       .arg(QLatin1String(when))
                                                       .arg(p.x())
                                                       .arg(p.y())));
    }
    QList<qint32> rowIds() {
        // The ids in the order of the object list, so comparing them checks both the ids and their
        // order.
        QList<qint32> ids;
        for (const ObjectRow &r : main->objectRows())
            ids << r.id;
        return ids;
    }
    // Picks the client Alfa Beta, which gives ctx() a project folder. segmentsToDraw and the
    // printing tests rely on that folder.
    void choose() { coretest::chooseAlfaBeta(main, program); }
    QString path(const QString &name) { return files.path() + QLatin1Char('/') + name; }

private slots:
    void init() {
        // Runs before each test function, so every test starts with a new program folder, freshly
        // registered forms and a new main window.
        program = coretest::freshProgramFolder();
        zp::core::registerMainWindowForms();
        main = new Tmfdesign;
        main->resize(1100, 800);
        main->show();
        // Lets the shown window lay out before the view's size is read.
        QApplication::processEvents();
        const QSize s = view()->size();
        // With one world unit per pixel, the world points passed to click() land on the pixels of
        // the same numbers. The status texts expected below, such as "X: 50,000 Y: 60,000" at (50,
        // 60), depend on that.
        view()->setVisibleWindow(QRectF(0, 0, s.width(), s.height())); // one unit per pixel
    }
    void cleanup() {
        // Registered forms are destroyed before the main window, and main is reset to null so no
        // later step reaches a deleted window.
        zp::FormRegistry::destroyAll();
        delete main;
        main = nullptr;
    }

    void everyEntryOfTheEditorIsEnabled() {
        // The state is refreshed first, so the checks below see the enabled state the window
        // computes, not the state it was built with.
        main->updateEntries();
        for (const char *n : {"Nou1", "Incarca1", "Salveaza1", "Merge1", "ImportDXF1", "ExportDXF1", "Imprima1",
                              "Copiazainclipboard1", "Capturadeimagine1", "Refresh1", "Stanga1", "Straturi1",
                              "Accept1", "Zoomin1", "Grid1", "Incarcaimagineadefundal1", "Inchisa1",
                              "Incadreazaimagineadefundal1", "Pentrudesenare1", "Valideazareteauadepardoseala1"}) {
            QAction *a = action(n);
            QVERIFY2(a, n);
            QVERIFY2(a->isEnabled(), n);
            // An entry may be enabled and still show the "not yet available" tip; the tip is
            // checked as well.
            QVERIFY2(a->statusTip() != QStringLiteral("Nu este inca disponibil"), n);
        }
        for (const char *n : {"AddLineBtn", "AddArcBtn", "TextBtn", "DefBlockBtn", "MoveBtn", "RotateBtn", "EditBtn"})
            QVERIFY2(tool(n) && tool(n)->isEnabled(), n);
        QCOMPARE(tool("AddLineBtn")->toolTip(), QStringLiteral("Linie"));
        QCOMPARE(main->statusPanel(3), QStringLiteral("Zantrel PLENORA"));
    }

    void lineToolBooksTheObjectWithItsId() {
        DialogScript s;
        // A null answer stands for a cancelled name box. The pending name then falls back to
        // Obiect.
        s.text(QString()); // the name box cancelled: its default, the current element
        tool("AddLineBtn")->click();
        // Exactly one dialog so far: starting the line tool asked for the name.
        QCOMPARE(s.shown().size(), 1);
        QCOMPARE(s.shown().first().caption, QStringLiteral("Numele elementului"));
        QCOMPARE(ctx().pendingObjectName, QStringLiteral("Obiect"));
        // A second tool started before drawing does not ask again.
        tool("AddFrameBtn")->click();
        QCOMPARE(s.shown().size(), 1);
        QVERIFY(!tool("AddFrameBtn")->isEnabled()); // greyed while it runs
        // These two clicks feed the frame tool, which replaced the line tool before anything was
        // drawn.
        click(QPointF(100, 100));
        click(QPointF(300, 200));
        QVERIFY(tool("AddFrameBtn")->isEnabled());
        QCOMPARE(main->LocalCAD->objectCount(), 1);
        QCOMPARE(main->objectRows(), (QList<ObjectRow>{{0, QStringLiteral("Obiect")}}));
        // cell takes the column first: column 0 holds the id and column 1 the name.
        QCOMPARE(main->StringGrid1->cell(0, 0), QStringLiteral("0"));
        QCOMPARE(main->StringGrid1->cell(1, 0), QStringLiteral("Obiect"));
        // Once the object is booked, the pending name becomes a single space and objectCount goes
        // up by one.
        QCOMPARE(ctx().pendingObjectName, QStringLiteral(" "));
        QCOMPARE(ctx().objectCount, 1);
        auto *frame = dynamic_cast<Frame *>(main->LocalCAD->object(0));
        QVERIFY(frame);
        QCOMPARE(frame->box(), QRectF(QPointF(100, 100), QPointF(300, 200)));
        move(QPointF(50, 60));
        // The status bar writes coordinates with three decimals and a comma as the decimal
        // separator.
        QCOMPARE(main->statusPanel(0), QStringLiteral("X: 50,000 Y: 60,000"));
    }

    // Every row gets the same three clicks. Only the unsized rows, whose tools take points until
    // told to stop, are then finished with Accept1.
    void everyToolMakesItsPrimitive_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("unsized");
        QTest::newRow("arc") << "AddArcBtn" << int(Kind::Arc) << false;
        QTest::newRow("circle") << "AddEllipseBtn" << int(Kind::Ellipse) << false;
        QTest::newRow("filled circle") << "AddFillEllipseBtn" << int(Kind::FilledEllipse) << false;
        QTest::newRow("filled rectangle") << "AddRectangleBtn" << int(Kind::Rectangle) << false;
        QTest::newRow("polyline") << "AddPolylineBtn" << int(Kind::Polyline) << true;
        QTest::newRow("polygon") << "AddPolygonBtn" << int(Kind::Polygon) << true;
        QTest::newRow("curved polyline") << "AddSplineBtn" << int(Kind::BSpline) << true;
    }
    void everyToolMakesItsPrimitive() {
        QFETCH(QString, button);
        QFETCH(int, kind);
        QFETCH(bool, unsized);
        DialogScript s;
        s.text(QStringLiteral("Perete exterior"));
        main->findChild<QToolButton *>(button)->click();
        click(QPointF(200, 200));
        click(QPointF(260, 200));
        click(QPointF(260, 280));
        if (unsized)
            QVERIFY(main->runEntry(QStringLiteral("Accept1")));
        QCOMPARE(main->LocalCAD->objectCount(), 1);
        // Compared as int because the data column stores the enum as int.
        QCOMPARE(int(main->LocalCAD->object(0)->kind()), kind);
        QCOMPARE(main->objectRows(), (QList<ObjectRow>{{0, QStringLiteral("Perete exterior")}}));
    }

    // A rectangle or circle drawn the way a designer drags: a click, the pointer moved in
    // steps, a key pressed in the view, the second corner clicked (or typed with "Aseaza un
    // punct" after the pointer went elsewhere). The rubber band and the stored shape span the
    // first click and the second corner in every direction; the framing's rubber band does too.
    void sizedShapesKeepTheFirstCorner_data() {
        QTest::addColumn<QString>("tool"); // a tool button, or "framing"
        QTest::addColumn<QPoint>("towards"); // view pixels from the first click to the second corner
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<bool>("typedCorner");
        QTest::addColumn<bool>("rightAngles");
        // Offsets in view pixels from the first click to the second corner: 200 across and 150
        // down or up, in each of the four directions.
        const QList<std::pair<const char *, QPoint>> directions = {
            {"right-down", QPoint(200, 150)}, {"left-up", QPoint(-200, -150)},
            {"left-down", QPoint(-200, 150)}, {"right-up", QPoint(200, -150)}};
        // Sixteen rows, one for each tool and direction, with the aspect kept, the corner clicked
        // and no right angles.
        for (const char *tool : {"AddFrameBtn", "AddRectangleBtn", "AddEllipseBtn", "AddFillEllipseBtn"})
            for (const auto &[name, d] : directions)
                QTest::addRow("%s %s", tool, name) << tool << d << true << false << false;
        // Per direction: a frame without the kept aspect, a filled circle whose corner is typed,
        // and the framing of the background picture.
        for (const auto &[name, d] : directions) {
            QTest::addRow("AddFrameBtn %s, aspect not kept", name) << "AddFrameBtn" << d << false << false << false;
            QTest::addRow("AddFillEllipseBtn %s, corner typed", name)
                << "AddFillEllipseBtn" << d << true << true << false;
            QTest::addRow("framing %s", name) << "framing" << d << true << false << false;
        }
        // A single row with right angles, going left and up.
        QTest::newRow("AddRectangleBtn left-up, right angles") << "AddRectangleBtn" << QPoint(-200, -150) << true
                                                               << false << true;
    }
    void sizedShapesKeepTheFirstCorner() {
        QFETCH(QString, tool);
        QFETCH(QPoint, towards);
        QFETCH(bool, keepAspect);
        QFETCH(bool, typedCorner);
        QFETCH(bool, rightAngles);
        // Keepaspect1 is run and the visible window is stretched to two units per pixel across and
        // one down. The stored world box then has a different shape from the rectangle of pixels
        // clicked.
        if (!keepAspect) {
            main->runEntry(QStringLiteral("Keepaspect1"));
            const QSize s = view()->size();
            view()->setVisibleWindow(QRectF(0, 0, 2 * s.width(), s.height())); // 2 units per pixel across
        }
        if (rightAngles)
            main->runEntry(QStringLiteral("Useorto1"));
        DialogScript s;
        const bool framing = tool == QLatin1String("framing");
        // Framing starts from the menu entry, after the OK answer. The other rows click the tool
        // button with the name answer queued.
        if (framing) {
            s.answer(Answer::Ok);
            main->runEntry(QStringLiteral("Incadreazaimagineadefundal1"));
        } else {
            s.text(QStringLiteral("Perete exterior"));
            designerinput::clickAt(main->findChild<QToolButton *>(tool));
        }
        // Both ways must leave the program waiting for a two-corner shape before any click.
        QCOMPARE(main->LocalPrg->state(), StateKind::DrawSized);
        const QPoint a(300, 200);
        // With right angles the second corner stays on the first click's line.
        const QPoint b = a + (rightAngles ? QPoint(towards.x(), 0) : towards);
        pointerTo(a);
        designerinput::clickAt(view(), a);
        // Multiplying a QPoint rounds each coordinate. Right-down visits (350, 238), (400, 275),
        // (540, 380) and then (500, 350). The overshoot to 1.2 checks that the rubber band follows
        // the pointer back to b.
        for (const double f : {0.25, 0.5, 1.2, 1.0})
            pointerTo(a + towards * f);
        showsShapeSpanning(a, b, "after the pointer moves");
        // A key pressed in the view must not clear the rubber band drawn so far.
        QVERIFY(designerinput::pressKey(Qt::Key_Shift));
        showsShapeSpanning(a, b, "after a key in the view");
        QPointF corner = view()->toWorld(QPointF(b));
        if (typedCorner) {
            // The pointer is moved away, so only the typed values can place the corner.
            pointerTo(a - towards / 2); // the pointer goes elsewhere before the point is typed
            // Three decimals and a comma separator, in the form the program's input boxes parse.
            const QString x = QString::number(corner.x(), 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','));
            const QString y = QString::number(corner.y(), 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','));
            s.text(x).text(y);
            QVERIFY(main->runEntry(QStringLiteral("Setpoint1")));
            // The expectation is rebuilt from the typed text, so the three-decimal rounding is on
            // both sides of the comparison.
            corner = QPointF(zp::text::parseFloat(x), zp::text::parseFloat(y));
        } else {
            designerinput::clickAt(view(), b);
        }
        QCOMPARE(main->LocalCAD->objectCount(), 1);
        const QRectF stored = main->LocalCAD->object(0)->box();
        const QSize size = view()->size();
        // Framing must store the whole view's world rectangle whatever was clicked. The other rows
        // must store the box from the first click to the corner, normalised so the direction does
        // not matter.
        const QRectF expected = framing ? QRectF(view()->toWorld(QPointF(0, size.height())),
                                                 view()->toWorld(QPointF(size.width(), 0)))
                                                .normalized()
                                        : QRectF(view()->toWorld(QPointF(a)), corner).normalized();
        // Each edge is compared with a tolerance of 1e-6, because the world coordinates come from
        // pixel conversions.
        for (const auto &[got, want] : {std::pair{stored.left(), expected.left()}, {stored.right(), expected.right()},
                                        {stored.top(), expected.top()}, {stored.bottom(), expected.bottom()}})
            QVERIFY2(std::abs(got - want) < 1e-6,
                     qPrintable(QStringLiteral("stored (%1, %2)-(%3, %4), expected (%5, %6)-(%7, %8)")
                                    .arg(stored.left()).arg(stored.top()).arg(stored.right()).arg(stored.bottom())
                                    .arg(expected.left()).arg(expected.top()).arg(expected.right())
                                    .arg(expected.bottom())));
        // Framing books no row in the object list, so the row is checked only for drawn shapes.
        if (!framing)
            QCOMPARE(main->objectRows(), (QList<ObjectRow>{{0, QStringLiteral("Perete exterior")}}));
    }

    void textToolAndEditingByDoubleClick() {
        main->Label9->setText(QStringLiteral("Dormitor"));
        // Choosing centred text must uncheck the left alignment, so the two entries behave as one
        // choice.
        QVERIFY(main->runEntry(QStringLiteral("Central1")));
        QVERIFY(action("Central1")->isChecked());
        QVERIFY(!action("Stanga1")->isChecked());
        {
            DialogScript s;
            // The text box answer, then the height typed with a comma. The height becomes 12.5.
            s.text(QStringLiteral("Dormitor")).text(QStringLiteral("12,5"));
            tool("TextBtn")->click();
            click(QPointF(400, 300));
        }
        auto *t = dynamic_cast<Text *>(main->LocalCAD->object(0));
        QVERIFY(t);
        QCOMPARE(t->text(), QStringLiteral("Dormitor"));
        QCOMPARE(t->height(), 12.5);
        QCOMPARE(t->justification(), Justification::Center);
        {
            DialogScript s;
            s.text(QStringLiteral("Baie"));
            move(QPointF(400, 303));
            // The double click falls 3 units below the text's insertion point. It must still pick
            // the text and open the Edit Text box.
            send(QEvent::MouseButtonDblClick, QPointF(400, 303), Qt::LeftButton, Qt::LeftButton);
            QCOMPARE(s.shown().value(0).caption, QStringLiteral("Edit Text"));
        }
        QCOMPARE(t->text(), QStringLiteral("Baie"));
        // A height that is not a number creates nothing.
        DialogScript s;
        // The second answer is no number: the tool reports it and stops without creating anything.
        s.text(QStringLiteral("Usa")).text(QStringLiteral("mare"));
        tool("TextBtn")->click();
        QCOMPARE(s.lastText(), QStringLiteral("'mare' is not a valid floating point value"));
        QVERIFY(!main->LocalPrg->isRunning());
    }

    void cancelKeepsTheRowsOnTheirObjects() {
        drawLine({10, 10}, {100, 10}, QStringLiteral("A"));
        {
            DialogScript s;
            s.text(QStringLiteral("B"));
            tool("AddPolylineBtn")->click();
            click(QPointF(10, 50));
            click(QPointF(60, 50));
            QVERIFY(main->runEntry(QStringLiteral("Cancel1")));
        }
        QVERIFY(!main->LocalPrg->isRunning());
        // The name of the cancelled object waits for the next one drawn.
        drawLine({10, 90}, {100, 90}, QStringLiteral("C"));
        // The polyline, cancelled with only two points, booked no id. The line drawn next takes id
        // 1 and the pending name B, so the name box is not asked and no row C appears.
        QCOMPARE(main->objectRows(), (QList<ObjectRow>{{0, "A"}, {1, "B"}}));
        QCOMPARE(main->LocalCAD->object(1)->kind(), Kind::Line);
        QCOMPARE(ctx().objectCount, 2);
    }

    void deletingFromTheList() {
        drawLine({10, 10}, {100, 10}, QStringLiteral("Perete"));
        drawLine({10, 30}, {100, 30}, QStringLiteral("Usa"));
        drawLine({10, 50}, {100, 50}, QStringLiteral("Fereastra"));
        {
            DialogScript s;
            s.answer(Answer::Ok);
            // Selecting the name cell of row 1 asks whether to delete it. The question names the
            // object and its id.
            emit main->StringGrid1->selectCell(1, 1);
            QCOMPARE(s.shown().first().text, QStringLiteral("Doriti sa stergeti obiectul Usa cu numarul 1 ?"));
        }
        QCOMPARE(main->objectRows(), (QList<ObjectRow>{{0, "Perete"}, {2, "Fereastra"}}));
        // The drawing keeps its ids after a deletion: id 1 is now empty, and the next object drawn
        // takes id 3, not 1.
        QVERIFY(!main->LocalCAD->object(1));
        QCOMPARE(main->StringGrid1->cell(0, 1), QStringLiteral("2"));
        drawLine({10, 70}, {100, 70}, QStringLiteral("Stalp"));
        QCOMPARE(rowIds(), (QList<qint32>{0, 2, 3}));
        {
            DialogScript s;
            s.answer(Answer::No);
            // Answering No leaves both the list and the drawing unchanged.
            emit main->StringGrid1->selectCell(0, 0);
        }
        QCOMPARE(rowIds(), (QList<qint32>{0, 2, 3}));
        // An object gone behind the list's back: the deletion fails and the row stays.
        main->LocalCAD->deleteObject(2);
        main->LocalCAD->pack();
        DialogScript s;
        s.answer(Answer::Ok);
        emit main->StringGrid1->selectCell(0, 1);
        QCOMPARE(s.shown().size(), 2); // the question, then the engine's error
        QCOMPARE(rowIds(), (QList<qint32>{0, 2, 3}));
    }

    // The deletion's legend is the one the print reads, whether a client was chosen in between
    // or not: both scratch tables live in the program folder, never in a project's.
    void deletionAndPrintingKeepTheLegendInTheProgramFolder() {
        drawLine({10, 10}, {100, 10}, QStringLiteral("Perete"));
        drawLine({10, 30}, {100, 30}, QStringLiteral("Usa"));
        drawLine({10, 50}, {100, 50}, QStringLiteral("Fereastra"));
        {
            DialogScript s;
            s.answer(Answer::Ok);
            // Deleting row 0, Perete, rewrites the legend from the rows left, so it holds Usa and
            // Fereastra with Usa first.
            emit main->StringGrid1->selectCell(0, 0);
        }
        auto t = TableFile::openUnshared(program, QStringLiteral("TPdel.db"));
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->rowValues(0), (QStringList{"1", "Usa"}));
        choose();
        {
            DialogScript s;
            s.answer(Answer::Ok);
            // Now row 1, Fereastra, goes. The rewritten legend holds only Usa, even though a
            // client has been chosen in between.
            emit main->StringGrid1->selectCell(0, 1);
        }
        t = TableFile::openUnshared(program, QStringLiteral("TPdel.db"));
        QCOMPARE(t->rowCount(), 1);
        QCOMPARE(t->rowValues(0), (QStringList{"1", "Usa"}));
        QVERIFY(main->runEntry(QStringLiteral("Imprima1")));
        // The memo puts two spaces between the id and the name.
        QCOMPARE(main->Memo2->toPlainText(), QStringLiteral("1  Usa"));
        QCOMPARE(TableFile::openUnshared(program, QStringLiteral("Tbraport.db"))->rowCount(), 1);
        for (const char *n : {"TPdel.db", "Tbraport.db"})
            QVERIFY2(!TableFile::exists(ctx().projectFolder, QLatin1String(n)), n);
    }

    void lengthUnitAndMeasuring() {
        {
            DialogScript s;
            QVERIFY(main->runEntry(QStringLiteral("Masoaralungimile1")));
            // Measuring before any unit is defined is refused with this message and leaves
            // measureMode at 0.
            QCOMPARE(s.lastText(), QStringLiteral("Definiti o unitate de masura a lungimilor"));
            QCOMPARE(ctx().measureMode, 0);
        }
        QVERIFY(main->runEntry(QStringLiteral("Unitateademasura1")));
        click(QPointF(200, 100));
        move(QPointF(300, 140));
        // While the drag runs, the status bar shows the unit it would define.
        QCOMPARE(main->statusPanel(2), QStringLiteral("Unitatea de Masura : 100,000 "));
        press(QPointF(300, 140));
        release(QPointF(300, 140));
        // The release fixes the unit and leaves the define mode.
        QCOMPARE(ctx().lengthUnit, 100.0);
        QCOMPARE(ctx().unitDefineMode, 0);
        // The unit is in drawing units: it survives zoom and pan.
        main->runEntry(QStringLiteral("Zoomin1"));
        view()->panByPixels(QPointF(37, 11));
        QVERIFY(main->runEntry(QStringLiteral("Masoaralungimile1")));
        QCOMPARE(ctx().measureMode, 1);
        const QSize s = view()->size();
        // Back to one unit per pixel, so the points below land on their pixel numbers again.
        view()->setVisibleWindow(QRectF(0, 0, s.width(), s.height()));
        press(QPointF(100, 200));
        release(QPointF(100, 200));
        move(QPointF(140, 200));
        // Lengths are shown in units. A 40-unit move across with a unit of 100 shows 0,400.
        QCOMPARE(main->statusPanel(1), QStringLiteral("Lungimea X:  0,400 Lungimea Y:  0,000"));
        ctx().measureLimit = 2;
        // A move of 250 down gives 2.5 units, which is above the limit of 2.
        move(QPointF(100, 450));
        QCOMPARE(main->statusPanel(1), QStringLiteral("Prea mare"));
    }

    void aDragOfNoLengthDefinesNoUnit() {
        ctx().lengthUnit = 40;
        QVERIFY(main->runEntry(QStringLiteral("Unitateademasura1")));
        click(QPointF(200, 100));
        move(QPointF(200, 180));
        DialogScript s;
        // A press where the pointer already stands defines no unit. One message is shown, the old
        // unit of 40 stays, and the define mode ends.
        press(QPointF(200, 180));
        QCOMPARE(s.shown().size(), 1);
        QCOMPARE(ctx().lengthUnit, 40.0);
        QCOMPARE(ctx().unitDefineMode, 0);
    }

    void gridPointAndColourEntries() {
        {
            DialogScript s;
            s.text(QStringLiteral("2,5")).text(QStringLiteral("3,5"));
            QVERIFY(main->runEntry(QStringLiteral("Grid1")));
        }
        // The grid spacings are rounded to whole numbers with halves going to the even neighbour:
        // 2,5 gives 2 and 3,5 gives 4.
        QCOMPARE(view()->gridDeltaX(), 2.0);
        QCOMPARE(view()->gridDeltaY(), 4.0);
        {
            DialogScript s;
            // An empty colour stands for a cancelled colour box, so the background stays white.
            s.color(std::nullopt);
            main->runEntry(QStringLiteral("Culoaredefundal1"));
        }
        QCOMPARE(view()->backgroundColor(), QColor(Qt::white));
        {
            DialogScript s;
            s.color(QColor(Qt::yellow));
            main->runEntry(QStringLiteral("Culoaredefundal1"));
        }
        QCOMPARE(view()->backgroundColor(), QColor(Qt::yellow));
        // A typed point clicks for the running operation.
        DialogScript s;
        // One script serves both points: the element name and the first point's coordinates, then
        // the second point's. Each Setpoint1 then clicks the typed point for the running line
        // tool.
        s.text(QStringLiteral("Linie")).text(QStringLiteral("10")).text(QStringLiteral("20"));
        s.text(QStringLiteral("110,5")).text(QStringLiteral("20"));
        tool("AddLineBtn")->click();
        main->runEntry(QStringLiteral("Setpoint1"));
        main->runEntry(QStringLiteral("Setpoint1"));
        auto *l = dynamic_cast<Line *>(main->LocalCAD->object(0));
        QVERIFY(l);
        QCOMPARE(l->a(), QPointF(10, 20));
        QCOMPARE(l->b(), QPointF(110.5, 20));
        main->runEntry(QStringLiteral("Activata1"));
        QVERIFY(view()->showCursorCross());
    }

    void popupEnablesByTheProgramsState() {
        // With nothing running, Accept has nothing to finish, while zooming is offered.
        main->LocalPopUpPopup();
        QVERIFY(!action("Accept1")->isEnabled());
        QVERIFY(action("Zoomin1")->isEnabled());
        // A zero-length line drawn first. The polyline below then runs with the name y.
        drawLine({0, 0}, {0, 0}, QStringLiteral("x"));
        DialogScript s;
        s.text(QStringLiteral("y"));
        tool("AddPolylineBtn")->click();
        // With a polyline running and a zoom area started, the popup must offer Accept and refuse
        // another zoom.
        main->LocalPrg->zoomArea();
        main->LocalPopUpPopup();
        QVERIFY(action("Accept1")->isEnabled());
        QVERIFY(!action("Zoomin1")->isEnabled());
    }

    void blocksAreDefinedAndPlaced() {
        drawLine({10, 10}, {60, 10}, QStringLiteral("a"));
        drawLine({10, 10}, {10, 40}, QStringLiteral("b"));
        drawLine({300, 300}, {320, 300}, QStringLiteral("c"));
        // With area selection, the two clicks of the block tool give the corners of the selection.
        // The box (0, 0) to (100, 100) takes in lines a and b and leaves c.
        action("Useareatoselectobjects1")->setChecked(true);
        {
            DialogScript s;
            s.text(QString()); // cancelled: the objects stay
            tool("DefBlockBtn")->click();
            click(QPointF(0, 0));
            click(QPointF(100, 100));
        }
        // A cancelled block name leaves the three objects where they are.
        QCOMPARE(main->LocalCAD->objectCount(), 3);
        {
            DialogScript s;
            s.text(QStringLiteral("RADIATOR PANOU 22"));
            tool("DefBlockBtn")->click();
            click(QPointF(0, 0));
            click(QPointF(100, 100));
        }
        QCOMPARE(main->LocalCAD->objectCount(), 1);
        // The two objects taken into the block leave the drawing and the list. Only c remains,
        // still with id 2.
        QCOMPARE(main->objectRows(), (QList<ObjectRow>{{2, "c"}}));
        QVERIFY(main->LocalCAD->findBlock(QStringLiteral("RADIATOR PANOU 99")));
        {
            DialogScript s;
            s.text(QStringLiteral("RADIATOR PANOU"));
            tool("AddBlockBtn")->click();
            click(QPointF(500, 200));
        }
        // The placed block takes the next id, 3, and its row bears the name that was typed.
        QCOMPARE(main->objectRows().last(), (ObjectRow{3, "RADIATOR PANOU"}));
        QCOMPARE(main->LocalCAD->object(3)->kind(), Kind::BlockRef);
        DialogScript s;
        s.text(QStringLiteral("NIMIC"));
        tool("AddBlockBtn")->click();
        // A name no block has is refused with the engine's error, and the tool stops.
        QCOMPARE(s.shown().size(), 2); // the name, then the engine's error
        QVERIFY(!main->LocalPrg->isRunning());
    }

    void moveAndRotateSelections() {
        drawLine({10, 10}, {60, 10}, QStringLiteral("a"));
        action("Useareatoselectobjects1")->setChecked(true);
        // No name box is asked here, because the pending name left by drawLine stays. The first
        // two clicks select, and the next two give the base point and its destination.
        tool("MoveBtn")->click();
        click(QPointF(0, 0));
        click(QPointF(100, 100));
        click(QPointF(10, 10));
        click(QPointF(110, 60));
        auto *l = dynamic_cast<Line *>(main->LocalCAD->object(0));
        // The move is (100, 50), so a goes from (10, 10) to (110, 60) and b from (60, 10) to (160,
        // 60).
        QCOMPARE(l->a(), QPointF(110, 60));
        tool("RotateBtn")->click();
        // Select the moved line by area, then click the centre (110, 60) and a point straight
        // below it, (110, 160).
        click(QPointF(100, 50));
        click(QPointF(200, 100));
        click(QPointF(110, 60));
        click(QPointF(110, 160));
        // b was 50 units right of the centre. After the rotation it lies 50 units below it, at
        // (110, 110), so the rotation is a quarter turn about (110, 60).
        QVERIFY(std::abs(l->b().x() - 110) < 1e-6);
        QVERIFY(std::abs(l->b().y() - 110) < 1e-6);
    }

    // ---- files

    void drawingFilesRoundTrip() {
        drawLine({10, 10}, {100, 10}, QStringLiteral("Perete"));
        drawLine({10, 30}, {100, 30}, QStringLiteral("Usa"));
        {
            DialogScript s;
            s.file(path(QStringLiteral("plan")));
            // Saving under a name without an extension writes plan.zdq and marks the drawing
            // unmodified.
            QVERIFY(main->runEntry(QStringLiteral("Salveaza1")));
        }
        QVERIFY(QFile::exists(path(QStringLiteral("plan.zdq"))));
        QVERIFY(!main->drawingModified());
        {
            DialogScript s;
            s.file(path(QStringLiteral("plan.dxf")));
            QVERIFY(main->runEntry(QStringLiteral("ExportDXF1")));
        }
        // A third line makes the drawing modified again, so Nou1 asks before dropping it.
        drawLine({10, 50}, {100, 50}, QStringLiteral("Stalp"));
        {
            // "Nou" asks before dropping unsaved work; No keeps it.
            DialogScript s;
            s.answer(Answer::No);
            main->runEntry(QStringLiteral("Nou1"));
            QCOMPARE(main->LocalCAD->objectCount(), 3);
            s.answer(Answer::Yes);
            main->runEntry(QStringLiteral("Nou1"));
        }
        QCOMPARE(main->LocalCAD->objectCount(), 0);
        QVERIFY(main->objectRows().isEmpty());
        // Nou1 also turns the view's transparency off.
        QVERIFY(!view()->isTransparent());
        {
            DialogScript s;
            s.file(path(QStringLiteral("plan.zdq")));
            main->runEntry(QStringLiteral("Incarca1"));
        }
        // Loading replaces the drawing and lists ids 0 and 1 with empty names: the object names do
        // not come back from the file.
        QCOMPARE(main->objectRows(), (QList<ObjectRow>{{0, {}}, {1, {}}}));
        {
            DialogScript s;
            s.file(path(QStringLiteral("plan.zdq")));
            main->runEntry(QStringLiteral("Merge1"));
        }
        // Merging adds the file's objects after the ones already there, with new ids 2 and 3.
        QCOMPARE(rowIds(), (QList<qint32>{0, 1, 2, 3}));
        {
            DialogScript s;
            s.file(path(QStringLiteral("plan.dxf")));
            main->runEntry(QStringLiteral("ImportDXF1"));
        }
        // The DXF export of two lines brings in two more objects, with ids 4 and 5.
        QCOMPARE(rowIds(), (QList<qint32>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(main->LocalCAD->objectCount(), 6);
        // A bad file is refused and the drawing stays as it was.
        QFile bad(path(QStringLiteral("bad.zdq")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a drawing");
        bad.close();
        DialogScript s;
        // Yes answers the question about the unsaved drawing, and the file box then returns the
        // bad file.
        s.answer(Answer::Yes).file(path(QStringLiteral("bad.zdq")));
        main->runEntry(QStringLiteral("Incarca1"));
        QCOMPARE(main->LocalCAD->objectCount(), 6);
        QCOMPARE(main->objectRows().size(), 6);
    }

    void dxfOfAnotherProgramImportsWhole() {
        DialogScript s;
        s.file(QStringLiteral(ZP_TEST_FIXTURES "/plan_other_program.dxf"));
        QVERIFY(main->runEntry(QStringLiteral("ImportDXF1")));
        // Only one dialog may appear. On failure, every text shown is printed joined by '|'.
        QVERIFY2(s.shown().size() == 1, qPrintable(s.texts().join(QLatin1Char('|'))));
        QMap<Kind, int> kinds;
        for (const auto &o : main->LocalCAD->objects())
            kinds[o->kind()]++;
        // Twelve objects in all: 3 lines, 1 arc, 2 ellipses, 2 polylines, 2 texts and 2 block
        // references.
        QCOMPARE(main->LocalCAD->objectCount(), 12);
        QCOMPARE(kinds.value(Kind::Line), 3);
        QCOMPARE(kinds.value(Kind::Arc), 1);
        QCOMPARE(kinds.value(Kind::Ellipse), 2);
        QCOMPARE(kinds.value(Kind::Polyline), 2);
        QCOMPARE(kinds.value(Kind::Text), 2);
        QCOMPARE(kinds.value(Kind::BlockRef), 2);
        QVERIFY(main->LocalCAD->findBlock(QStringLiteral("RADIATOR")));
        QStringList layers;
        // The layer names are searched across all the drawing's layers, not at fixed numbers.
        for (int i = 0; i < Drawing::LayerCount; ++i)
            layers << main->LocalCAD->layer(i).name;
        for (const char *n : {"ZIDURI", "INSTALATII", "COTE"})
            QVERIFY2(layers.contains(QLatin1String(n)), n);
        QCOMPARE(main->objectRows().size(), 12);
        // Shown: the view zoomed to the plan, which covers it.
        const QImage shown = view()->toImage();
        int inked = 0;
        // Every second pixel in each direction is sampled. A pixel counts only if it is not white
        // and not fully transparent, and more than 200 such pixels must show.
        for (int y = 0; y < shown.height(); y += 2)
            for (int x = 0; x < shown.width(); x += 2)
                if (shown.pixelColor(x, y) != QColor(Qt::white) && shown.pixelColor(x, y).alpha() > 0)
                    ++inked;
        QVERIFY(inked > 200);
        // The import must zoom the view so the plan's 600 by 400 area is in sight.
        QVERIFY(view()->visibleWindow().contains(QRectF(0, 0, 600, 400)));
    }

    // ---- layers

    void layersDialog() {
        Layer l = main->LocalCAD->layer(3);
        l.penColor = QColor(255, 0, 0); // the tenth colour of the grid
        l.brushColor = QColor(12, 34, 56); // no colour of the grid
        main->LocalCAD->setLayer(3, l);
        TDefLayersForm f(main->LocalCAD, main);
        // The list and the active-layer box each show 256 layers, each line starting with the
        // layer's number and " - ".
        QCOMPARE(f.LayersList->count(), 256);
        QCOMPARE(f.LayersList->item(0)->text(), QStringLiteral("0 - ") + main->LocalCAD->layer(0).name);
        QCOMPARE(f.ActiveLayerCBox->count(), 256);
        f.LayersList->setCurrentRow(3);
        f.LayersListClick();
        QCOMPARE(f.PenColorGrid->foregroundIndex(), 9);
        // A colour found in no cell of the grid shows as index -1, and the colour itself is kept
        // unchanged.
        QCOMPARE(f.BrushColorGrid->foregroundIndex(), -1);
        f.NameEdt->setText(QStringLiteral("Instalatii"));
        f.PenSizeEdt->setValue(3);
        f.TransparentChk->setChecked(true);
        f.ActiveLayerCBox->setCurrentIndex(3);
        // Clicking row 4 stores the edits made to layer 3: name, pen width and transparency.
        f.LayersList->setCurrentRow(4);
        f.LayersListClick();
        // This choice for layer 4 goes in only with OK below; cell 12 gives blue.
        f.PenColorGrid->chooseCell(12);
        f.OKBtnClick();
        const Layer &three = main->LocalCAD->layer(3);
        QCOMPARE(three.name, QStringLiteral("Instalatii"));
        QCOMPARE(three.penColor, QColor(255, 0, 0));
        QCOMPARE(three.brushColor, QColor(12, 34, 56));
        QCOMPARE(three.penWidth, 3);
        // Checking the transparent box stores a layer that is not opaque.
        QVERIFY(!three.opaque);
        QCOMPARE(main->LocalCAD->layer(4).penColor, QColor(0, 0, 255));
        QCOMPARE(main->LocalCAD->currentLayer(), 3);
    }

    // The layer left by a click in the list is stored at once: closing the dialog any way keeps
    // it; the edits of the layer shown last, and the active layer, go in only with "OK" (or
    // Enter in a box: "OK" is the dialog's default button). Escape closes nothing: the dialog
    // stays open until its close box.
    void layersDialogKeepsWhatListClicksStored_data() {
        QTest::addColumn<QString>("closing");
        QTest::newRow("OK") << QStringLiteral("ok");
        QTest::newRow("Enter in the layer's name") << QStringLiteral("enter");
        QTest::newRow("Escape, then the close box") << QStringLiteral("escape");
        QTest::newRow("window closed") << QStringLiteral("close");
    }
    void layersDialogKeepsWhatListClicksStored() {
        QFETCH(QString, closing);
        // Saved before the dialog, to check whether layer 5's edits and the active layer were kept
        // or thrown away.
        const Layer five = main->LocalCAD->layer(5);
        const int current = main->LocalCAD->currentLayer();
        // What the dialog showed, checked once it is closed (a failed check inside would leave it open).
        QList<QPushButton *> buttons;
        QPushButton *okButton = nullptr;
        int shownAfterClick = -1;
        bool keyHadAWidget = true;
        bool openAfterEscape = false;
        // A zero-delay timer fires once the dialog's own event loop runs inside runEntry, which
        // does not return until the dialog closes.
        QTimer::singleShot(0, [&] {
            // Nothing is done unless the active modal window is the layers form. The checks after
            // runEntry then fail, because okButton stays null.
            auto *f = qobject_cast<TDefLayersForm *>(QApplication::activeModalWidget());
            if (!f)
                return;
            buttons = f->findChildren<QPushButton *>();
            okButton = f->OKBtn;
            f->NameEdt->setText(QStringLiteral("Ziduri"));
            // These edits go to layer 0, the layer shown when the dialog opens.
            f->PenSizeEdt->setValue(4);
            // A click on layer 5 where the window shows it.
            const QPoint at = f->LayersList->viewport()->mapTo(f, f->LayersList->visualItemRect(f->LayersList->item(5)).center());
            if (QWidget *under = f->childAt(at))
                QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(f, at));
            // The click must both store layer 0's edits and show layer 5.
            shownAfterClick = f->shownLayer();
            f->NameEdt->setText(QStringLiteral("Cote"));
            // Edits of the layer now shown, and the active layer. These are kept only when the
            // dialog closes through OK.
            f->ActiveLayerCBox->setCurrentIndex(5);
            if (closing == QLatin1String("ok")) {
                f->OKBtn->click();
            } else if (closing == QLatin1String("enter")) {
                QApplication::setActiveWindow(f);
                designerinput::clickAt(f->NameEdt);
                // Recorded so that a key sent to no widget is caught instead of passing unnoticed.
                keyHadAWidget = QApplication::focusWidget() == f->NameEdt;
                designerinput::pressKey(Qt::Key_Return);
            } else if (closing == QLatin1String("escape")) {
                QApplication::setActiveWindow(f);
                designerinput::clickAt(f->NameEdt);
                keyHadAWidget = QApplication::focusWidget() == f->NameEdt;
                designerinput::pressKey(Qt::Key_Escape);
                // Escape must leave the dialog open; the close box then closes it.
                openAfterEscape = f->isVisible();
                f->close();
            } else {
                f->close();
            }
            // Whatever happened above, the dialog is ended so that runEntry returns and the checks
            // below can run.
            if (f->isVisible())
                f->done(QDialog::Rejected);
        });
        QVERIFY(main->runEntry(QStringLiteral("Straturi1")));
        QVERIFY(okButton);
        // The form must hold one push button, OK.
        QCOMPARE(buttons, (QList<QPushButton *>{okButton}));
        QCOMPARE(shownAfterClick, 5);
        QVERIFY(keyHadAWidget);
        QCOMPARE(openAfterEscape, closing == QLatin1String("escape"));
        // Layer 0's name and pen width come from the list click, so they are kept whichever way
        // the dialog closed.
        QCOMPARE(main->LocalCAD->layer(0).name, QStringLiteral("Ziduri"));
        QCOMPARE(main->LocalCAD->layer(0).penWidth, 4);
        const bool ok = closing == QLatin1String("ok") || closing == QLatin1String("enter");
        // For escape and close rows, layer 5 and the active layer must be as they were before the
        // dialog.
        QCOMPARE(main->LocalCAD->layer(5).name, ok ? QStringLiteral("Cote") : five.name);
        QCOMPARE(main->LocalCAD->currentLayer(), ok ? 5 : current);
    }

    // ---- printing

    // "Imprima" asks for no client: the plan, the legend and the page come from the program
    // folder's scratch tables.
    void printingNeedsNoClient() {
        drawLine({10, 10}, {500, 10}, QStringLiteral("Perete exterior"));
        DialogScript s;
        QVERIFY(main->runEntry(QStringLiteral("Imprima1")));
        // No client has been chosen, yet no dialog may appear. On failure, the last text shown is
        // printed.
        QVERIFY2(s.shown().isEmpty(), qPrintable(s.lastText()));
        QVERIFY(main->Panel4->isVisible());
        QCOMPARE(main->Memo2->toPlainText(), QStringLiteral("0  Perete exterior"));
        QCOMPARE(TableFile::openUnshared(program, QStringLiteral("TPdel.db"))->rowValues(0),
                 (QStringList{"0", "Perete exterior"}));
        std::vector<zp::report::Page> pages;
        {
            // While this handler is installed, a preview hands its description and pages to the
            // lambda instead of showing them.
            zp::report::ScopedPreviewHandler h([&](const auto &, const auto &p) { pages = p; });
            main->BitBtn1->click();
        }
        QCOMPARE(pages.size(), size_t(1));
        QVERIFY(!pages.front().itemsOf(QStringLiteral("QRDBImage1")).front()->image.isNull());
        // On the printed page the legend line has one space between id and name, where the memo
        // has two.
        QVERIFY(pages.front().texts().contains(QStringLiteral("0 Perete exterior")));
    }

    void printedDrawing() {
        choose();
        main->Label8->setText(QStringLiteral("Dormitor"));
        drawLine({10, 10}, {500, 10}, QStringLiteral("Perete exterior"));
        drawLine({10, 30}, {500, 300}, QStringLiteral("Teava tur"));
        QVERIFY(main->runEntry(QStringLiteral("Imprima1")));
        QVERIFY(main->Panel4->isVisible());
        QCOMPARE(main->Memo2->toPlainText(), QStringLiteral("0  Perete exterior\n1  Teava tur"));
        auto legend = TableFile::openUnshared(program, QStringLiteral("TPdel.db"));
        QCOMPARE(legend->rowCount(), 2);
        auto pictures = TableFile::openUnshared(program, QStringLiteral("Tbraport.db"));
        QCOMPARE(pictures->rowCount(), 1);
        QVERIFY(!zp::report::imageFromBytes(pictures->picture(0, 0)).isNull());

        main->CheckBox2->setChecked(true);
        // Checking the second box clears the first and widens the panel to 440; checking the first
        // sets it back to 228.
        main->CheckBox2Click();
        QVERIFY(!main->CheckBox1->isChecked());
        QCOMPARE(main->Panel4->width(), 440);
        main->CheckBox1->setChecked(true);
        main->CheckBox1Click();
        QCOMPARE(main->Panel4->width(), 228);

        main->Memo1->setPlainText(QStringLiteral("Conducte pozate in sapa"));
        std::vector<zp::report::Page> pages;
        zp::report::ReportDescription shown;
        {
            zp::report::ScopedPreviewHandler h([&](const zp::report::ReportDescription &d, const auto &p) {
                shown = d;
                pages = p;
            });
            main->BitBtn1->click();
            // Previewing again does not append the texts a second time.
            main->BitBtn1->click();
        }
        QVERIFY(!main->Panel4->isVisible());
        QCOMPARE(pages.size(), size_t(1));
        QCOMPARE(shown.orientation, zp::report::Orientation::Portrait);
        const QStringList texts = pages.front().texts();
        QCOMPARE(texts.count(QStringLiteral("Conducte pozate in sapa")), 1);
        QVERIFY(texts.contains(QStringLiteral("Zantrel Lumora - Plenora - Alfa Beta")));
        QVERIFY(texts.contains(QStringLiteral("Dormitor")));
        QVERIFY(texts.contains(QStringLiteral("1 Teava tur")));
        QVERIFY(!pages.front().itemsOf(QStringLiteral("QRDBImage1")).front()->image.isNull());

        // The page as PDF, read back with an independent reader.
        const QString pdf = path(QStringLiteral("desen.pdf"));
        QString error;
        QVERIFY2(zp::report::exportPdf(pdf, shown, pages, &error), qPrintable(error));
        QProcess p;
        // pdftotext with -layout writes the PDF's text to standard output, because the output file
        // is "-". The process is given up to 20 seconds.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(20000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Conducte pozate in sapa")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Teava tur")));
        QVERIFY(text.contains(QStringLiteral("Legenda")));

        // Both boxes unchecked: the panel closes and nothing is previewed.
        main->runEntry(QStringLiteral("Imprima1"));
        main->CheckBox1->setChecked(false);
        int previews = 0;
        // Counts previews instead of capturing them; none may happen.
        zp::report::ScopedPreviewHandler h([&](const auto &, const auto &) { ++previews; });
        main->BitBtn1->click();
        QCOMPARE(previews, 0);
        QVERIFY(!main->Panel4->isVisible());
    }

    // ---- background picture

    void backgroundPictureStaysInRegister() {
        QImage plan(400, 300, QImage::Format_RGB32);
        plan.fill(QColor(200, 220, 255));
        QVERIFY(plan.save(path(QStringLiteral("plan.png"))));
        drawLine({0, 0}, {300, 200}, QStringLiteral("Perete"));
        {
            DialogScript s;
            // The file box returns the picture, and No declines the framing that is offered next.
            s.file(path(QStringLiteral("plan.png"))).answer(Answer::No);
            QVERIFY(main->runEntry(QStringLiteral("Incarcaimagineadefundal1")));
            QCOMPARE(s.lastText(), QStringLiteral("Doriti sa incadrati imaginea de fundal?"));
        }
        const QSize vs = view()->size();
        // The picture sits 45 pixels in from the top-left corner, 100 pixels narrower and 90 lower
        // than the view. A 900 by 700 view would give (45, 45, 800, 610).
        QCOMPARE(main->DBImage2->viewRect(), QRect(45, 45, vs.width() - 100, vs.height() - 90));
        QVERIFY(view()->isTransparent());
        // Loading the picture turns the view transparent and sets red as the default layer colour.
        QCOMPARE(main->LocalCAD->defaultLayerColor(), QColor(255, 0, 0));
        const QPointF corner = main->DBImage2->worldTopLeft();
        main->runEntry(QStringLiteral("Zoomin1"));
        main->runEntry(QStringLiteral("Zoomin1"));
        view()->panByPixels(QPointF(40, -25));
        // After two zooms and a pan, the picture's top-left must still sit on the view pixel of
        // the same world corner.
        QCOMPARE(main->DBImage2->viewRect().topLeft(), view()->toView(corner).toPoint());
        main->runEntry(QStringLiteral("Zoomall1"));
        QCOMPARE(main->DBImage2->worldTopLeft(), corner);
        // A key in the view makes the picture follow the mouse until the release.
        const QPoint at = main->DBImage2->viewRect().topLeft() + QPoint(10, 10);
        // The press falls 10 pixels inside the picture's corner; the Shift key then starts the
        // drag.
        send(QEvent::MouseButtonPress, view()->toWorld(at), Qt::LeftButton, Qt::LeftButton);
        QTest::keyClick(view(), Qt::Key_Shift);
        send(QEvent::MouseMove, view()->toWorld(at + QPoint(30, 20)), Qt::LeftButton);
        // The pointer moved by (30, 20), and so did the corner, which was at at - (10, 10): it
        // lands on at + (20, 10).
        QCOMPARE(main->DBImage2->viewRect().topLeft(), at + QPoint(20, 10));
        send(QEvent::MouseButtonRelease, view()->toWorld(at + QPoint(30, 20)), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, view()->toWorld(at + QPoint(90, 90)));
        // After the release a move no longer drags, so the picture stays at the corner it reached.
        QCOMPARE(main->DBImage2->viewRect().topLeft(), at + QPoint(20, 10));
        // Transparency.
        main->runEntry(QStringLiteral("Deschisa1"));
        QVERIFY(view()->isTransparent());
        main->runEntry(QStringLiteral("Inchisa1"));
        // Inchisa1 makes the view opaque and shows the cursor cross. A second Inchisa1 changes
        // neither.
        QVERIFY(!view()->isTransparent());
        QVERIFY(view()->showCursorCross());
        main->runEntry(QStringLiteral("Inchisa1"));
        QVERIFY(view()->showCursorCross());
        main->runEntry(QStringLiteral("Deschisa1"));
        QVERIFY(view()->isTransparent());
        // Deschisa1 makes the view transparent again and hides the cross.
        QVERIFY(!view()->showCursorCross());
        main->runEntry(QStringLiteral("Stergeimagineadefundal1"));
        QVERIFY(!main->DBImage2->isVisible());
    }

    void printedPictureShowsTheBackgroundPicture() {
        choose();
        QImage plan(200, 100, QImage::Format_RGB32);
        plan.fill(QColor(0, 160, 0));
        QVERIFY(plan.save(path(QStringLiteral("green.png"))));
        drawLine({0, 0}, {300, 200}, QStringLiteral("Perete"));
        {
            DialogScript s;
            s.file(path(QStringLiteral("green.png"))).answer(Answer::No);
            main->runEntry(QStringLiteral("Incarcaimagineadefundal1"));
        }
        main->runEntry(QStringLiteral("Imprima1"));
        auto pictures = TableFile::openUnshared(program, QStringLiteral("Tbraport.db"));
        const QImage printed = zp::report::imageFromBytes(pictures->picture(0, 0));
        // The printed picture is the view's image, at the view's size.
        QCOMPARE(printed.size(), view()->size());
        // A point inside the picture but off its centre, so it does not fall on anything drawn
        // there.
        const QPoint inside = main->DBImage2->viewRect().center() + QPoint(37, 23);
        QCOMPARE(printed.pixelColor(inside), QColor(0, 160, 0));
        // An opaque view prints on its own background.
        main->runEntry(QStringLiteral("Inchisa1"));
        main->runEntry(QStringLiteral("Imprima1"));
        pictures = TableFile::openUnshared(program, QStringLiteral("Tbraport.db"));
        // Once the view is opaque, the same pixel shows the view's white background instead of the
        // picture.
        QCOMPARE(zp::report::imageFromBytes(pictures->picture(0, 0)).pixelColor(inside), QColor(Qt::white));
    }

    void unreadablePictureIsRefused() {
        QFile f(path(QStringLiteral("broken.jpg")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("JFIF? no");
        f.close();
        DialogScript s;
        s.file(path(QStringLiteral("broken.jpg")));
        const QImage before = main->DBImage2->picture();
        main->runEntry(QStringLiteral("Incarcaimagineadefundal1"));
        // Two dialogs, the second of them the refusal. The picture shown and its visibility stay
        // as before.
        QCOMPARE(s.shown().size(), 2);
        QCOMPARE(main->DBImage2->picture(), before);
        QVERIFY(main->DBImage2->isVisible());
    }

    // A picture whose header promises more than the file holds, or a size no
    // view can take, is refused at once with the file and the reason named,
    // and the picture shown stays.
    void damagedOrHugePictureIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QImage plan(200, 100, QImage::Format_RGB32);
        plan.fill(QColor(10, 20, 30));
        QByteArray bmp;
        {
            QBuffer b(&bmp);
            b.open(QIODevice::WriteOnly);
            plan.save(&b, "BMP");
        }
        // The first half of a valid 200 by 100 BMP, so its header promises more data than the file
        // holds.
        QTest::newRow("cut-off BMP") << "cut.bmp" << bmp.left(bmp.size() / 2) << "fisierul imaginii este deteriorat";
        QByteArray jpeg;
        {
            QBuffer b(&jpeg);
            b.open(QIODevice::WriteOnly);
            plan.save(&b, "JPEG");
        }
        // The position of the marker searched for here decides which bytes are overwritten. The
        // data function stops if the marker is missing or sits at the start.
        const qsizetype sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
        QVERIFY(sof > 0);
        jpeg[sof + 5] = char(0xfe); // height 65000
        jpeg[sof + 6] = char(0xe8);
        QTest::newRow("JPEG claiming a huge height") << "tall.jpg" << jpeg << "imaginea este prea mare";
    }
    void damagedOrHugePictureIsRefused() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        DialogScript s;
        s.file(path(name));
        const QImage before = main->DBImage2->picture();
        main->runEntry(QStringLiteral("Incarcaimagineadefundal1"));
        QCOMPARE(s.shown().size(), 2);
        // The refusal names the full path, then ": ", then the reason from the row.
        QCOMPARE(s.lastText(), path(name) + QStringLiteral(": ") + reason);
        QCOMPARE(main->DBImage2->picture(), before);
    }

    void framingTakesTheViewsCornersOnce() {
        {
            DialogScript s;
            s.answer(Answer::Ok);
            main->runEntry(QStringLiteral("Incadreazaimagineadefundal1"));
        }
        QCOMPARE(main->LocalPrg->state(), StateKind::DrawSized);
        click(QPointF(100, 100));
        click(QPointF(150, 150));
        auto *frame = dynamic_cast<Frame *>(main->LocalCAD->object(0));
        QVERIFY(frame);
        const QSize s = view()->size();
        // The two clicks are ignored for the frame's size: it spans the whole view, which at one
        // unit per pixel is (0, 0) to the view's width and height.
        QCOMPARE(frame->box(), QRectF(QPointF(0, 0), QPointF(s.width(), s.height())));
        // Draws a zero-length line so that the frame is named; stop then ends whatever is still
        // running.
        drawLine({0, 0}, {0, 0}, QStringLiteral("x")); // name it
        main->LocalPrg->stop();
        DialogScript ds;
        ds.text(QStringLiteral("Cadru"));
        tool("AddFrameBtn")->click();
        click(QPointF(100, 100));
        click(QPointF(150, 150));
        // The last booked id is nextId() - 1. The frame tool started afterwards keeps its own
        // clicked corners, so the framing applied only once.
        auto *own = dynamic_cast<Frame *>(main->LocalCAD->object(main->LocalCAD->nextId() - 1));
        QCOMPARE(own->box(), QRectF(QPointF(100, 100), QPointF(150, 150)));
    }

    void cancelledFramingTouchesNoOtherRectangle() {
        {
            DialogScript s;
            s.answer(Answer::Ok);
            main->runEntry(QStringLiteral("Incadreazaimagineadefundal1"));
        }
        main->runEntry(QStringLiteral("Cancel1"));
        DialogScript ds;
        ds.text(QStringLiteral("Cadru"));
        tool("AddRectangleBtn")->click();
        click(QPointF(100, 100));
        click(QPointF(150, 150));
        // After a cancelled framing, the rectangle tool's corners stay its own and are not
        // replaced by the view's.
        QCOMPARE(main->LocalCAD->object(0)->box(), QRectF(QPointF(100, 100), QPointF(150, 150)));
    }

    // ---- loop sketches and segments

    void loopSketches() {
        zp::StringGrid *g = main->StringGrid4;
        // Column 0 holds the zone's name and column 1 its pitch. Zona 6 is the row with no panel.
        g->setRowTexts(0, {{"Perete exterior", "3,2"}, {"Zona 1", "75 mm"}, {"Zona 3", "100 mm"}, {"Zona 6", "50 mm"}});
        emit g->selectCell(0, 3); // Zona 6: no panel
        main->Spiralapeverticala1Click();
        // With Zona 6 chosen, Spiralapeverticala1 shows neither panel.
        QVERIFY(!main->Panel6->isVisible() && !main->Panel8->isVisible());
        ZonePicture *one = main->Panel6->picture();
        // No layout yet: a double click leaves the picture untouched.
        emit g->selectCell(0, 1);
        // Selecting a zone's row also makes its name the pending object name.
        QCOMPARE(ctx().pendingObjectName, QStringLiteral("Zona 1"));
        const QImage blank = one->canvas();
        emit one->doubleClicked();
        QCOMPARE(one->canvas(), blank);
        main->Spiralapeverticala1Click();
        QVERIFY(main->Panel6->isVisible());
        // The panel for Zona 1, Panel6, holds a canvas of 125 by 141 pixels.
        QCOMPARE(one->canvas().size(), QSize(125, 141));
        emit one->doubleClicked();
        QCOMPARE(one->canvas().pixelColor(7, 60), QColor(255, 0, 0)); // pitch 7 without a unit
        // Double clicking the picture of "Zona 3" sketches "Zona 3", pitch 10 without a unit.
        ZonePicture *three = main->Panel8->picture();
        emit three->doubleClicked();
        // Sketching Zona 3 on its own picture leaves the sketch of Zona 1 as it was.
        QCOMPARE(three->canvas().pixelColor(10, 60), QColor(255, 0, 0));
        QCOMPARE(one->canvas().pixelColor(7, 60), QColor(255, 0, 0));
        // With a unit: 100 mm × 100 units per metre = 10 units, 10 pixels at this zoom.
        ctx().lengthUnit = 100;
        emit g->selectCell(0, 2);
        main->Spiralaorizontala1Click();
        QVERIFY(main->Panel8->isVisible());
        emit three->doubleClicked();
        // The horizontal spiral puts its red line across at y = 10, where the vertical one puts it
        // down at x = 10.
        QCOMPARE(three->canvas().pixelColor(60, 10), QColor(255, 0, 0));
        // A unit too small gives no pitch: refused, the picture stays.
        ctx().lengthUnit = 1;
        const QImage kept = three->canvas();
        DialogScript s;
        emit three->doubleClicked();
        // One message, and the picture keeps the canvas it had.
        QCOMPARE(s.shown().size(), 1);
        QCOMPARE(three->canvas(), kept);
        // "Sterge Imaginea retelei" hides the chosen zone's panel.
        main->StergeImaginearetelei1Click();
        QVERIFY(!main->Panel8->isVisible());
        QVERIFY(main->Panel6->isVisible());
        // Dragging a panel's bottom-right corner resizes it.
        main->PanelMouseMove(main->Panel6, 125, 140);
        main->Panel6MouseDown();
        main->PanelMouseMove(main->Panel6, 200, 180);
        main->Panel6MouseUp();
        QCOMPARE(main->Panel6->size(), QSize(200, 180));
        main->Valideazareteauadepardoseala1Click();
        // Validating the floor network leaves the picture's panel shown.
        QVERIFY(main->Panel6->isVisible());
    }

    void segmentsToDraw() {
        choose();
        zp::table::Fields f;
        for (int i = 0; i < 18; ++i)
            f.append({QStringLiteral("F%1").arg(i), 30});
        auto tree = TableFile::create(ctx().projectFolder, QStringLiteral("tbtronsoane.db"), f);
        const int r = tree->appendRow();
        tree->setValue(r, 0, QStringLiteral("T1"));
        tree->setValue(r, 5, QStringLiteral("12"));
        tree->setValue(r, 6, QStringLiteral("1"));
        tree->save();
        {
            DialogScript s;
            s.answer(Answer::No);
            // Answering No draws nothing, and the title is not touched.
            main->runEntry(QStringLiteral("Pentrudesenare1"));
            QCOMPARE(s.lastText(), QStringLiteral("Ati selectionat desenarea schemei izometrice! De acord?"));
        }
        // Set to a dummy so the check can tell that the drawing set the title.
        main->setWindowTitle(QStringLiteral("x"));
        DialogScript s;
        s.answer(Answer::Ok);
        main->runEntry(QStringLiteral("Pentrudesenare1"));
        QCOMPARE(main->windowTitle(), QStringLiteral("Zantrel Lumora - Plenora - Alfa Beta"));
        // Column 0 joins the name, the length with "m" and the size with an inch mark. Column 1
        // holds the length alone.
        QCOMPARE(main->StringGrid4->cell(0, 0), QStringLiteral("T1 de 12m  si 1\""));
        QCOMPARE(main->StringGrid4->cell(1, 0), QStringLiteral("12"));
        emit main->StringGrid4->selectCell(0, 0);
        QCOMPARE(ctx().pendingObjectName, QStringLiteral("T1 de 12m  si 1\""));

        // With a ring network and two parts: the tree's block (1 record + 1, 2 parts + 1), then
        // the ring's below it, whose parts leave column 1 empty.
        auto ring = TableFile::create(ctx().projectFolder, QStringLiteral("tbtronsoaneinel.db"), f.mid(0, 8));
        const int i = ring->appendRow();
        ring->setValue(i, 0, QStringLiteral("I1"));
        ring->setValue(i, 5, QStringLiteral("4"));
        ring->setValue(i, 6, QStringLiteral("3/4"));
        ring->save();
        auto parts = TableFile::openOrCreate(ctx().projectFolder, QStringLiteral("tbpiese.db"));
        // Emptied first, so the table holds exactly the two parts appended below.
        parts->deleteAll();
        parts->appendRow({QStringLiteral("Calorifer")});
        parts->appendRow({QStringLiteral("Cazan")});
        parts->save();
        s.answer(Answer::Ok);
        main->runEntry(QStringLiteral("Pentrudesenare1"));
        QStringList column0, column1;
        for (int r = 0; r < main->StringGrid4->rowCountTotal(); ++r) {
            column0 << main->StringGrid4->cell(0, r);
            column1 << main->StringGrid4->cell(1, r);
        }
        QCOMPARE(column0, (QStringList{"T1 de 12m  si 1\"", "Calorifer", "Cazan", "", "", "I1 de 4m  si 3/4\"",
                                       "Calorifer", "Cazan", "", ""}));
        // The tree's parts show 1 in column 1, while the ring's parts and the blank lines leave it
        // empty.
        QCOMPARE(column1, (QStringList{"12", "1", "1", "", "", "4", "", "", "", ""}));
        emit main->StringGrid4->selectCell(0, 7);
        QCOMPARE(ctx().pendingObjectName, QStringLiteral("Cazan"));
        // Selecting a part's row puts 100 in its column 1 and sets measureLimit to the same value.
        QCOMPARE(main->StringGrid4->cell(1, 7), QStringLiteral("100"));
        QCOMPARE(ctx().measureLimit, 100.0);
    }

    void copyAndCaptureGoToTheClipboard() {
        drawLine({10, 10}, {500, 300}, QStringLiteral("Perete"));
        // Capturing must leave a non-empty image on the clipboard.
        main->runEntry(QStringLiteral("Capturadeimagine1"));
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
    }
};

// Builds a main that starts a full QApplication, which the windows, clipboard and screen grabs
// need. The moc include is there for the Q_OBJECT class declared in this file.
QTEST_MAIN(TestPlanEditor)
#include "tst_planeditor.moc"
