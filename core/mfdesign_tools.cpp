// The plan editor of the main window: drawing tools, block and editing tools, the view's popup
// entries and the view's mouse and key events.
#include "core/backgroundpicture.h"
#include "core/context.h"
#include "core/mfdesign_p.h"
#include "core/mfinitializare.h"
#include "core/openers.h"
#include "core/segmentlisting.h"
#include "platform/cad/drawing.h"
#include "platform/cad/interaction.h"
#include "platform/cad/viewport.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/stringgrid.h"
#include "platform/text/numbers.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

using namespace zp::core;
using namespace zp::cad;
using zp::Dialogs;

namespace {
// The single space marks "no pending object name". toolCommonSteps asks for a name only while the
// pending name equals it. Accept1Click and LocalViewMouseUp2D set it back, so the next drawing
// tool asks again.
const QString kBlank = QStringLiteral(" ");

// One tool bar entry: the button's object name, the hint used as both tooltip and status tip, and
// the Tmfdesign handler run on click. An entry with a null name is a separator and also has a null
// handler, so users must test the name before touching the other two fields.
struct ToolDef {
    const char *name, *hint;
    void (Tmfdesign::*handler)();
};
// The tool bar, in its order (separators as null names).
const ToolDef kTools[] = {
    {"AddFillEllipseBtn", "Cerc umplut", &Tmfdesign::AddFillEllipseBtnClick},
    {"AddArcBtn", "Arc de cerc", &Tmfdesign::AddArcBtnClick},
    {"AddEllipseBtn", "Cerc", &Tmfdesign::AddEllipseBtnClick},
    {"AddPolylineBtn", "Polilinie", &Tmfdesign::AddPolylineBtnClick},
    {"AddRectangleBtn", "Dreptunghi umplut", &Tmfdesign::AddRectangleBtnClick},
    {"AddPolygonBtn", "Suprafata", &Tmfdesign::AddPolygonBtnClick},
    {"AddFrameBtn", "Dreptunghi", &Tmfdesign::AddFrameBtnClick},
    {"AddSplineBtn", "Polilinie curba", &Tmfdesign::AddSplineBtnClick},
    {"AddLineBtn", "Linie", &Tmfdesign::AddLineBtnClick},
    {"TextBtn", "text", &Tmfdesign::TextBtnClick},
    {nullptr, nullptr, nullptr},
    {"DefBlockBtn", "Defineste Bloc", &Tmfdesign::DefBlockBtnClick},
    {"AddBlockBtn", "Apeleaza bloc", &Tmfdesign::AddBlockBtnClick},
    {nullptr, nullptr, nullptr},
    {"EditBtn", "Modifica", &Tmfdesign::EditBtnClick},
    {"MoveBtn", "Muta", &Tmfdesign::MoveBtnClick},
    {"RotateBtn", "Roteste", &Tmfdesign::RotateBtnClick},
    {nullptr, nullptr, nullptr},
};

// Short captions of the tool buttons (the hints say what they do).
QString toolCaption(const char *name) {
    // Built once, on the first call. value() gives an empty string for a name not listed, so such
    // a button would show no caption and only its hint.
    static const QHash<QString, QString> c = {
        {"AddFillEllipseBtn", "●"}, {"AddArcBtn", "◜"},       {"AddEllipseBtn", "○"}, {"AddPolylineBtn", "⌇"},
        {"AddRectangleBtn", "■"},   {"AddPolygonBtn", "⬟"},   {"AddFrameBtn", "□"},   {"AddSplineBtn", "∿"},
        {"AddLineBtn", "╱"},        {"TextBtn", "T"},         {"DefBlockBtn", "B+"},  {"AddBlockBtn", "B"},
        {"EditBtn", "✎"},           {"MoveBtn", "✥"},         {"RotateBtn", "↻"}};
    return c.value(QString::fromLatin1(name));
}

// Binds an opener target string to a Tmfdesign handler. registerMainWindowForms registers one
// opener for each entry of kTargets.
struct PlanTarget {
    const char *target;
    void (Tmfdesign::*handler)();
};
const PlanTarget kTargets[] = {
    {"plan.refresh", &Tmfdesign::Refresh2Click},
    {"plan.new", &Tmfdesign::New1Click},
    {"plan.load", &Tmfdesign::Load1Click},
    {"plan.save", &Tmfdesign::Save1Click},
    {"plan.merge", &Tmfdesign::Merge1Click},
    {"plan.importDxf", &Tmfdesign::ImportDXF1Click},
    {"plan.exportDxf", &Tmfdesign::ExportDXF1Click},
    {"plan.print", &Tmfdesign::Print1Click},
    {"plan.copy", &Tmfdesign::Copytoclipboard1Click},
    {"plan.capture", &Tmfdesign::Capturadeimagine1Click},
    {"plan.alignLeft", &Tmfdesign::Left1Click},
    {"plan.alignCentre", &Tmfdesign::Center1Click},
    {"plan.alignRight", &Tmfdesign::Right1Click},
    {"plan.layers", &Tmfdesign::Layers1Click},
    {"plan.accept", &Tmfdesign::Accept1Click},
    {"plan.cancel", &Tmfdesign::Cancel1Click},
    {"plan.zoomArea", &Tmfdesign::Zoomarea1Click},
    {"plan.zoomIn", &Tmfdesign::Zoomin1Click},
    {"plan.zoomOut", &Tmfdesign::Zoomout1Click},
    {"plan.zoomAll", &Tmfdesign::Zoomall1Click},
    {"plan.pan", &Tmfdesign::Panning1Click},
    {"plan.setPoint", &Tmfdesign::Setpoint1Click},
    {"plan.grid", &Tmfdesign::Grid1Click},
    {"plan.backgroundColour", &Tmfdesign::Culoaredefundal1Click},
    {"plan.pictureLoad", &Tmfdesign::Incarcaimagineadefundal1Click},
    {"plan.pictureHide", &Tmfdesign::Stergeimagineadefundal1Click},
    {"plan.pictureStretch", &Tmfdesign::Activat1Click},
    {"plan.pictureOwnSize", &Tmfdesign::Dezactivat1Click},
    {"plan.opaque", &Tmfdesign::Inchisa1Click},
    {"plan.transparent", &Tmfdesign::Deschisa1Click},
    {"plan.pictureFrame", &Tmfdesign::Incadreazaimagineadefundal1Click},
    {"plan.crossOn", &Tmfdesign::Activata1Click},
    {"plan.crossOff", &Tmfdesign::Dezactivata1Click},
    {"plan.segments", &Tmfdesign::Pentrudesenare1Click},
    {"plan.validateLoops", &Tmfdesign::Valideazareteauadepardoseala1Click},
};
} // namespace

// ---------------------------------------------------------------- building

void zp::core::registerMainWindowForms() {
    // The register form is the core's own.
    registerOpener(QStringLiteral("mfinitializare"), [](const OpenRequest &) { mfinitializare()->showModeless(); });
    // The plan editor's entries are the main window's own: their openers call the handlers of
    // the window that stands (none before it is built or after it is gone).
    for (const PlanTarget &t : kTargets) {
        // The member pointer is copied into the lambda, so each opener carries its own handler and
        // needs nothing else from the table.
        auto handler = t.handler;
        registerOpener(QString::fromLatin1(t.target), [handler](const OpenRequest &) {
            if (Tmfdesign *w = mfdesign())
                (w->*handler)();
        });
    }
}

// Must run once the tool bar, the status bar, LocalView, LocalPrg and LocalCAD exist. It adds the
// tool buttons, four status panels and the view's settings, and it connects the view, program and
// drawing signals to Tmfdesign's handlers.
void Tmfdesign::Impl::buildPlanEditor() {
    cadBar->setObjectName(QStringLiteral("ToolBar1"));
    cadBar->setIconSize(QSize(25, 25));
    // `before` is the bar's first action, or null on an empty bar, where inserting before null
    // appends. It is never updated, so each new item lands just before it, and the tools keep the
    // table's order ahead of whatever the bar already held.
    QAction *before = cadBar->actions().value(0);
    for (const ToolDef &t : kTools) {
        // A separator entry has no handler either, so skipping the rest keeps a null member
        // pointer away from connectGuarded.
        if (!t.name) {
            cadBar->insertSeparator(before);
            continue;
        }
        auto *b = new QToolButton(cadBar);
        b->setObjectName(QString::fromLatin1(t.name));
        b->setText(toolCaption(t.name));
        b->setToolTip(QString::fromUtf8(t.hint));
        b->setStatusTip(b->toolTip());
        b->setFixedSize(32, 31);
        QFont f = b->font();
        f.setPointSize(13);
        b->setFont(f);
        cadBar->insertWidget(before, b);
        // Handlers find their button again by object name through toolButton(), to mark it as the
        // active tool.
        buttons.insert(b->objectName(), b);
        zp::connectGuarded(b, &QToolButton::clicked, q, t.handler);
    }

    // Status bar panels.
    const int widths[4] = {150, 200, 200, 250};
    // Panel 0 shows the cursor position, panel 1 the description and measured lengths, and panel 2
    // the length unit. setStatus and statusPanel accept only indexes 0 to 3, matching this loop.
    for (int i = 0; i < 4; ++i) {
        status[i] = new QLabel(q->statusBar());
        status[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        status[i]->setMinimumWidth(widths[i]);
        status[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        q->statusBar()->addPermanentWidget(status[i]);
    }
    status[1]->setText(QStringLiteral("Zantrel CAD"));
    status[3]->setText(QStringLiteral("Zantrel PLENORA"));

    // The view and its program.
    q->LocalView->setBackgroundColor(Qt::white);
    q->LocalView->setGridColor(QColor(192, 192, 192));
    // Grid1Click offers the same 10 by 10 step as its default.
    q->LocalView->setGridDelta(10, 10);
    q->LocalView->setControlPointsColor(Qt::black);
    q->LocalView->setControlPointsWidth(8);
    q->LocalView->setCursorColor(Qt::blue);
    // Tracking delivers mouseMove2D with no button held, which keeps the cursor panel and any
    // measurement live.
    q->LocalView->setMouseTracking(true);
    // Strong focus lets keyDown reach LocalViewKeyDown. LocalViewMouseMove2D also takes focus back
    // on each tracked move.
    q->LocalView->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(q->LocalView, &Viewport::mouseMove2D, q,
                     [this](QPointF w, QPoint p) { zp::guard(q, [&] { q->LocalViewMouseMove2D(w, p); }); });
    // Only left presses and left releases reach the handlers. Other buttons neither start a
    // measurement nor end a background drag.
    QObject::connect(q->LocalView, &Viewport::mouseDown2D, q, [this](QPointF w, QPoint p, Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            zp::guard(q, [&] { q->LocalViewMouseDown2D(w, p); });
    });
    QObject::connect(q->LocalView, &Viewport::mouseUp2D, q, [this](QPointF w, QPoint p, Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            zp::guard(q, [&] { q->LocalViewMouseUp2D(w, p); });
    });
    zp::connectGuarded(q->LocalView, &Viewport::doubleClicked, q, &Tmfdesign::LocalViewDblClick);
    zp::connectGuarded(q->LocalView, &Viewport::keyDown, q, &Tmfdesign::LocalViewKeyDown);
    zp::connectGuarded(q->LocalPrg, &Interaction::operationStarted, q, &Tmfdesign::LocalPrgStartOperation);
    zp::connectGuarded(q->LocalPrg, &Interaction::operationEnded, q, &Tmfdesign::LocalPrgEndOperation);
    zp::connectGuarded(q->LocalPrg, &Interaction::operationStopped, q, &Tmfdesign::LocalPrgStopOperation);
    zp::connectGuarded(q->LocalPrg, &Interaction::descriptionChanged, q, &Tmfdesign::LocalPrgDescriptionChanged);
    QObject::connect(q->LocalPrg, &Interaction::objectAdded, q, [this](ObjectId id) { bookObject(id); });
    // Any drawing change marks the plan modified unless quietChanges is set. A double-click text
    // edit, for example, reaches here through notifyChanged.
    QObject::connect(q->LocalCAD, &Drawing::changed, q, [this] {
        if (!quietChanges)
            modified = true;
    });
}

// ---------------------------------------------------------------- helpers

bool Tmfdesign::Impl::isChecked(const char *name) const {
    // An unknown action name counts as unchecked.
    QAction *a = actions.value(QLatin1String(name));
    return a && a->isChecked();
}

// An unknown action name is ignored.
void Tmfdesign::Impl::setChecked(const char *name, bool on) {
    if (QAction *a = actions.value(QLatin1String(name)))
        a->setChecked(on);
}

// Out-of-range panels, and panels not yet built, are ignored.
void Tmfdesign::Impl::setStatus(int panel, const QString &text) {
    if (panel >= 0 && panel < 4 && status[panel])
        status[panel]->setText(text);
}

// Gives an empty string for an index outside 0 to 3 or for a panel not yet built.
QString Tmfdesign::statusPanel(int index) const {
    return index >= 0 && index < 4 && d->status[index] ? d->status[index]->text() : QString();
}

QToolButton *Tmfdesign::Impl::toolButton(const char *name) const { return buttons.value(QLatin1String(name)); }

// Shared start of every drawing tool. Resetting viewTrackingOff turns mouse-move updates back on.
// The name prompt appears only while no name is pending, with Label9 as its default text. Only
// with stopsRunning set does it stop a running operation and record the button, which
// LocalPrgStartOperation then disables. TextBtnClick passes false, so it does neither.
void Tmfdesign::Impl::toolCommonSteps(QToolButton *button, bool stopsRunning) {
    Context &c = ctx();
    c.viewTrackingOff = 0;
    if (c.pendingObjectName == kBlank)
        c.pendingObjectName = Dialogs::inputBox(q, QStringLiteral("Numele elementului"), QStringLiteral("Nume"),
                                                q->Label9->text());
    c.objectRowPending = 1;
    if (stopsRunning) {
        if (q->LocalPrg->isRunning())
            q->LocalPrg->stop();
        activeToolButton = button;
    }
}

void Tmfdesign::Impl::startSelection(SelectionEnd end) {
    ctx().viewTrackingOff = 0;
    // The menu check chooses area or one-by-one picking. The SelectionEnd decides what happens to
    // the chosen objects.
    q->LocalPrg->select(isChecked("Useareatoselectobjects1") ? SelectionMode::Area : SelectionMode::OneByOne,
                        std::move(end));
}

// The background picture is its own widget, so both it and the view must be repainted.
void Tmfdesign::Impl::repaintOverPicture() {
    q->LocalView->update();
    q->DBImage2->update();
}

// ---------------------------------------------------------------- drawing tools

void Tmfdesign::AddLineBtnClick() {
    // Each drawing tool repeats this pair: the common steps, then a fresh object handed to
    // LocalPrg. Passing the unique_ptr moves ownership of the object to the program.
    d->toolCommonSteps(d->toolButton("AddLineBtn"));
    LocalPrg->drawSized(std::make_unique<Line>());
}
void Tmfdesign::AddArcBtnClick() {
    d->toolCommonSteps(d->toolButton("AddArcBtn"));
    LocalPrg->drawArc();
}
void Tmfdesign::AddPolylineBtnClick() {
    d->toolCommonSteps(d->toolButton("AddPolylineBtn"));
    LocalPrg->drawUnsized(std::make_unique<Polyline>());
}
void Tmfdesign::AddPolygonBtnClick() {
    d->toolCommonSteps(d->toolButton("AddPolygonBtn"));
    LocalPrg->drawUnsized(std::make_unique<Polygon>());
}
void Tmfdesign::AddSplineBtnClick() {
    d->toolCommonSteps(d->toolButton("AddSplineBtn"));
    LocalPrg->drawUnsized(std::make_unique<BSpline>());
}
void Tmfdesign::AddFrameBtnClick() {
    d->toolCommonSteps(d->toolButton("AddFrameBtn"));
    LocalPrg->drawSized(std::make_unique<Frame>());
}
void Tmfdesign::AddRectangleBtnClick() {
    d->toolCommonSteps(d->toolButton("AddRectangleBtn"));
    LocalPrg->drawSized(std::make_unique<Rectangle>());
}
void Tmfdesign::AddEllipseBtnClick() {
    d->toolCommonSteps(d->toolButton("AddEllipseBtn"));
    LocalPrg->drawSized(std::make_unique<Ellipse>());
}
void Tmfdesign::AddFillEllipseBtnClick() {
    d->toolCommonSteps(d->toolButton("AddFillEllipseBtn"));
    LocalPrg->drawSized(std::make_unique<FilledEllipse>());
}

// The button is not recorded, so no tool button is disabled while the text is placed. Cancelling
// the height dialog starts nothing.
void Tmfdesign::TextBtnClick() {
    d->toolCommonSteps(d->toolButton("TextBtn"), false);
    QString height;
    if (!Dialogs::inputQuery(this, QStringLiteral("Adauga un text"), QStringLiteral("Inaltimea"), height))
        return;
    const double h = zp::text::parseFloat(height); // drawing units
    // With none checked the text is left-aligned. If both "Dreapta1" and "Central1" were checked,
    // right alignment wins because it is tested first.
    Justification j = Justification::Left;
    if (d->isChecked("Dreapta1"))
        j = Justification::Right;
    else if (d->isChecked("Central1"))
        j = Justification::Center;
    // The text itself comes from Label9, the same label that supplies the default object name. The
    // object starts at the origin, and positionObject hands it to the program for placing.
    LocalPrg->positionObject(std::make_unique<Text>(QPointF(), h, Label9->text(), j, 0));
}

// Left1Click, Center1Click and Right1Click each leave exactly one of the three alignment checks
// set, for TextBtnClick to read.
void Tmfdesign::Left1Click() {
    d->setChecked("Stanga1", true);
    d->setChecked("Central1", false);
    d->setChecked("Dreapta1", false);
}
void Tmfdesign::Center1Click() {
    d->setChecked("Stanga1", false);
    d->setChecked("Central1", true);
    d->setChecked("Dreapta1", false);
}
void Tmfdesign::Right1Click() {
    d->setChecked("Stanga1", false);
    d->setChecked("Central1", false);
    d->setChecked("Dreapta1", true);
}

// ---------------------------------------------------------------- block and editing tools

void Tmfdesign::DefBlockBtnClick() {
    // The custom end runs with the ids of the selected objects once the selection finishes, and
    // the name dialog is shown only then.
    d->startSelection(SelectionEnd::customEnd([this](const QList<ObjectId> &ids) {
        zp::guard(this, [&] {
            QString name;
            if (!Dialogs::inputQuery(this, QStringLiteral("Defineste noul bloc"), QStringLiteral("Nume"), name))
                return; // the objects stay in the drawing
            // After the block is made, the object list is checked against the drawing, and the
            // view and picture are repainted.
            LocalCAD->createSourceBlock(name, ids);
            d->dropRowsOfMissingObjects();
            d->repaintOverPicture();
        });
    }));
}

// Unlike the drawing tools, this neither stops a running operation nor marks a button. The typed
// name replaces the pending name and Label9, so later tools offer it as their default.
void Tmfdesign::AddBlockBtnClick() {
    Context &c = ctx();
    c.viewTrackingOff = 0;
    QString name;
    if (!Dialogs::inputQuery(this, QStringLiteral("Apeleaza un bloc"), QStringLiteral("Nume"), name))
        return;
    c.pendingObjectName = name;
    Label9->setText(name);
    c.objectRowPending = 1;
    LocalPrg->positionObject(LocalCAD->makeBlockRef(name)); // a name no block has: the engine's error
}

// Move and rotate share the selection start. Only the SelectionEnd differs.
void Tmfdesign::MoveBtnClick() { d->startSelection(SelectionEnd::move()); }
void Tmfdesign::RotateBtnClick() { d->startSelection(SelectionEnd::rotate()); }

// The same stop and button marking as toolCommonSteps, without the name prompt and without
// objectRowPending. The same 5 is passed to pickObject in LocalViewDblClick.
void Tmfdesign::EditBtnClick() {
    ctx().viewTrackingOff = 0;
    if (LocalPrg->isRunning())
        LocalPrg->stop();
    d->activeToolButton = d->toolButton("EditBtn");
    LocalPrg->selectOne(SelectionEnd::edit(), 5);
}

// ---------------------------------------------------------------- operation events

void Tmfdesign::LocalPrgStartOperation() {
    // The tool that started the operation stays disabled until the operation ends or stops.
    if (d->activeToolButton)
        d->activeToolButton->setEnabled(false);
}
// Stopping takes this path too. Clearing activeToolButton means a later operation not started from
// a tool button re-enables nothing.
void Tmfdesign::LocalPrgEndOperation() {
    if (d->frameBackgroundRequest) {
        // The view's corners were for the framing operation alone.
        d->frameBackgroundRequest = false;
        LocalPrg->clearCornerOverride();
    }
    if (d->activeToolButton)
        d->activeToolButton->setEnabled(true);
    d->activeToolButton = nullptr;
}
// A stopped operation gets the same clean-up as an ended one: corner override, button and active
// tool.
void Tmfdesign::LocalPrgStopOperation() { LocalPrgEndOperation(); }
// Any description change puts back panel 1's text from buildPlanEditor, replacing a measurement
// shown there.
void Tmfdesign::LocalPrgDescriptionChanged() { d->setStatus(1, QStringLiteral("Zantrel CAD")); }

// ---------------------------------------------------------------- popup entries

void Tmfdesign::LocalPopUpPopup() {
    // Runs when the popup opens. Accept and Cancel work only while an operation runs. Zoom and pan
    // entries are off during an area zoom, a real-time pan or an interrupted operation.
    const bool running = LocalPrg->isRunning();
    for (const char *n : {"Accept1", "Cancel1"})
        if (QAction *a = d->actions.value(QLatin1String(n)))
            a->setEnabled(running);
    const StateKind s = LocalPrg->state();
    const bool zoomOn = s != StateKind::ZoomArea && s != StateKind::RealTimePan && !LocalPrg->isInterrupted();
    for (const char *n : {"Zoomarea1", "Zoomin1", "Zoomout1", "Zoomall1", "Panning1"})
        if (QAction *a = d->actions.value(QLatin1String(n)))
            a->setEnabled(zoomOn);
}

// Besides accepting, this clears the pending name and ends any background drag or pan with the
// picture. LocalViewMouseUp2D repeats the same steps.
void Tmfdesign::Accept1Click() {
    LocalPrg->accept();
    ctx().pendingObjectName = kBlank;
    d->backgroundDragging = false;
    d->panWithBackground = false;
}

void Tmfdesign::Cancel1Click() {
    // The list keeps the real ids of the objects: cancelling removes no row.
    LocalPrg->cancel();
    // Cancel is followed by a stop, which also reaches LocalPrgStopOperation and re-enables the
    // tool button.
    LocalPrg->stop();
}

void Tmfdesign::Zoomarea1Click() {
    LocalPrg->zoomArea();
    // An area zoom clears the row flag. The next left release sets it back to 1.
    ctx().objectRowPending = 0;
}
void Tmfdesign::Zoomin1Click() { LocalView->zoomIn(); }
void Tmfdesign::Zoomout1Click() { LocalView->zoomOut(); }
void Tmfdesign::Zoomall1Click() { LocalView->zoomExtent(); }
void Tmfdesign::Panning1Click() { LocalPrg->realTimePan(); }

// The dialogs start from the program's current point. Cancelling either one sends nothing. The
// typed point becomes the current point and is passed to the running operation through sendPoint.
void Tmfdesign::Setpoint1Click() {
    const QPointF p = LocalPrg->currentPoint();
    QString x = zp::core::fixed63(p.x());
    QString y = zp::core::fixed63(p.y());
    const QString caption = QStringLiteral("Insereaza un punct");
    if (!Dialogs::inputQuery(this, caption, QStringLiteral("X"), x))
        return;
    if (!Dialogs::inputQuery(this, caption, QStringLiteral("Y"), y))
        return;
    const QPointF at(zp::text::parseFloat(x), zp::text::parseFloat(y));
    LocalPrg->setCurrentPoint(at);
    LocalPrg->sendPoint(at);
}

void Tmfdesign::Grid1Click() {
    const QString caption = QStringLiteral("Pasul retelei de Grid");
    // Each step goes through gridStep before reaching the view. Both prompts offer 10, the step
    // set by buildPlanEditor.
    const int dx = gridStep(Dialogs::inputBox(this, caption, QStringLiteral("Pas pe X"), QStringLiteral("10")));
    const int dy = gridStep(Dialogs::inputBox(this, caption, QStringLiteral("Pas pe Y"), QStringLiteral("10")));
    LocalView->setGridDelta(dx, dy);
}

void Tmfdesign::Culoaredefundal1Click() {
    // An empty result, from a cancelled dialog, keeps the current colour.
    if (const auto c = Dialogs::color(this, LocalView->backgroundColor()))
        LocalView->setBackgroundColor(*c);
}

void Tmfdesign::Activata1Click() { LocalView->setShowCursorCross(true); }
void Tmfdesign::Dezactivata1Click() { LocalView->setShowCursorCross(false); }
void Tmfdesign::Refresh2Click() { d->repaintOverPicture(); }

// Nothing runs unless the question is answered Ok. The title changes only when the listing found
// its tree. An empty listing leaves the grid as it was; otherwise its rows are written from row 0.
void Tmfdesign::Pentrudesenare1Click() {
    if (Dialogs::ask(this, QStringLiteral("Ati selectionat desenarea schemei izometrice! De acord?"), zp::Buttons::NoOk)
        != zp::Answer::Ok)
        return;
    const SegmentListing l = segmentListing(ctx().clientFolder);
    if (l.treeFound)
        setWindowTitle(kProjectCaption + Edit1->text());
    if (l.rows.isEmpty())
        return;
    StringGrid4->setRowTexts(0, l.rows);
}

// ---------------------------------------------------------------- view events

void Tmfdesign::LocalViewMouseMove2D(QPointF world, QPoint pixel) {
    // The pixel position is stored on every move, even while tracking is off. The status text
    // shows the program's current point, not the raw world position.
    Context &c = ctx();
    d->lastMouseX = pixel.x();
    d->lastMouseY = pixel.y();
    if (c.viewTrackingOff == 1)
        return;
    d->setStatus(0, cursorText(LocalPrg->currentPoint()));
    LocalView->setFocus();
    // The picture follows the cursor, keeping the grab offset taken at the press. Example: a grab
    // of (30,20) and the cursor at (130,120) put the picture's top-left at (100,100).
    if (d->backgroundDragging && LocalView->isTransparent())
        DBImage2->moveTopLeftToPixel(QPointF(pixel) - d->backgroundGrab);
    // Lengths are in units of lengthUnit, and a zero unit skips this to avoid dividing by it.
    // Example: unit 50 and a drag from (0,0) to (150,-100) give dx 3 and dy 2.
    if (c.measureMode == 1 && c.lengthUnit > 0) {
        const double dx = std::abs(world.x() - d->measureStart.x()) / c.lengthUnit;
        const double dy = std::abs(world.y() - d->measureStart.y()) / c.lengthUnit;
        d->setStatus(1, measureText(dx, dy, c.measureLimit));
    }
    // While a unit is being defined, each move recomputes the draft from the first press to the
    // cursor and shows it in panel 2.
    if (c.unitDefineMode == 1 && d->unitStartTaken) {
        d->unitDraft = lengthUnitOfDrag(d->measureStart, world);
        d->setStatus(2, unitText(d->unitDraft));
    }
}

// Defining a unit takes two left presses. The first, in unit mode, stores the start. The second
// commits the draft and ends unit mode, whatever the mode flag says by then.
void Tmfdesign::LocalViewMouseDown2D(QPointF world, QPoint pixel) {
    Context &c = ctx();
    if (d->unitStartTaken) {
        // The second press ends the definition; a drag of no length defines nothing.
        c.unitDefineMode = 0;
        d->unitStartTaken = false;
        if (d->unitDraft > 0) {
            c.lengthUnit = d->unitDraft;
        } else {
            // Panel 2 goes back to the unit already in force, or blank if none was ever set.
            d->setStatus(2, c.lengthUnit > 0 ? unitText(c.lengthUnit) : QString());
            Dialogs::info(this, QStringLiteral("Unitatea de masura trebuie sa aiba o lungime mai mare decat zero"));
        }
    } else if (c.unitDefineMode == 1) {
        d->measureStart = world;
        d->unitDraft = 0;
        d->unitStartTaken = true;
    }
    // In measure mode each press restarts the measurement from the pressed point.
    if (c.measureMode == 1)
        d->measureStart = world;
    // Taken on every left press: the cursor's offset inside the picture. Example: a press at
    // (130,120) on a picture whose top-left is (100,100) gives (30,20).
    d->backgroundGrab = QPointF(pixel) - QPointF(DBImage2->viewRect().topLeft());
}

// Every left release sets the row flag. A release that ends a background drag or a pan with the
// picture accepts the operation with the same resets as Accept1Click.
void Tmfdesign::LocalViewMouseUp2D(QPointF, QPoint) {
    ctx().objectRowPending = 1;
    if (d->backgroundDragging || d->panWithBackground) {
        LocalPrg->accept();
        ctx().pendingObjectName = kBlank;
        d->backgroundDragging = false;
        d->panWithBackground = false;
    }
}

// The pick uses the program's current point, not the clicked pixel. Anything but a Text object, or
// empty space, is ignored.
void Tmfdesign::LocalViewDblClick() {
    const ObjectId id = LocalView->pickObject(LocalPrg->currentPoint(), 5);
    auto *text = id == NoObject ? nullptr : dynamic_cast<Text *>(LocalCAD->object(id));
    if (!text)
        return;
    QString value = text->text();
    if (!Dialogs::inputQuery(this, QStringLiteral("Edit Text"), QStringLiteral("Textul"), value))
        return;
    text->setText(value);
    // Notifying the drawing fires its changed signal, which marks the plan modified unless
    // quietChanges is set.
    LocalCAD->notifyChanged();
}

// Any key re-sends a mouse move to the program. With the picture visible over a transparent view,
// it also starts a background drag. That drag then follows mouse moves until a left release or
// Accept1Click ends it.
void Tmfdesign::LocalViewKeyDown() {
    LocalPrg->sendMouseMove();
    if (DBImage2->isVisible() && LocalView->isTransparent())
        d->backgroundDragging = true;
}
