// Floor-heating loop sketches: the five zone panels over the plan, the element list's popup
// menu that chooses the layout, and the sketch drawn on a double click.
#include "core/backgroundpicture.h"
#include "core/context.h"
#include "core/loopsketch.h"
#include "core/mfdesign_p.h"
#include "core/zonepanel.h"
#include "platform/cad/viewport.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/stringgrid.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

using namespace zp::core;
using zp::Dialogs;

namespace {
struct PanelDef {
    // The object names of a zone panel and its picture, and the panel's starting position inside
    // the plan area.
    const char *panel, *picture;
    int left, top;
};
// The order fixes the zone index 0 to 4 used by zonePanel and by the zone names in Image5DblClick,
// index 4 being "Central".
const PanelDef kPanels[5] = {{"Panel6", "Image5", 32, 112},
                             {"Panel7", "Image3", 24, 104},
                             {"Panel8", "Image4", 16, 96},
                             {"Panel9", "Image6", 8, 88},
                             {"Panel10", "Image7", 16, 96}};
} // namespace

ZonePanel *Tmfdesign::Impl::zonePanel(int index) const {
    ZonePanel *const p[5] = {q->Panel6, q->Panel7, q->Panel8, q->Panel9, q->Panel10};
    // Any index outside 0 to 4, such as a name that matches no zone, gives nullptr, which the
    // callers check.
    return index >= 0 && index < 5 ? p[index] : nullptr;
}

void Tmfdesign::Impl::buildZonePanels() {
    // Pointers to the window's five panel members, so each created panel is stored in its member.
    ZonePanel **targets[5] = {&q->Panel6, &q->Panel7, &q->Panel8, &q->Panel9, &q->Panel10};
    for (int i = 0; i < 5; ++i) {
        auto *p = new ZonePanel(QString::fromLatin1(kPanels[i].panel), QString::fromLatin1(kPanels[i].picture), planArea);
        p->move(kPanels[i].left, kPanels[i].top);
        *targets[i] = p;
        // All five panels share the same press and release handlers, so one panelDragging flag
        // serves them all; only the move handler is told which panel moved.
        QObject::connect(p, &ZonePanel::mouseDown, q, [this] { q->Panel6MouseDown(); });
        QObject::connect(p, &ZonePanel::mouseUp, q, [this] { q->Panel6MouseUp(); });
        QObject::connect(p, &ZonePanel::mouseMove, q, [this, p](int x, int y) { q->PanelMouseMove(p, x, y); });
        // i is captured by value, so each picture's double click reports its own zone index; the
        // call runs under zp::guard.
        QObject::connect(p->picture(), &ZonePicture::doubleClicked, q,
                         [this, i] { zp::guard(q, [&] { q->Image5DblClick(i); }); });
    }

    // The element list's popup menu.
    q->PopupMenu1 = new QMenu(q);
    q->PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    struct Entry {
        const char *name, *text;
        void (Tmfdesign::*handler)();
    };
    const Entry entries[] = {
        {"Spiralapeverticala1", "Spirala pe verticala", &Tmfdesign::Spiralapeverticala1Click},
        {"Spiralaorizontala1", "Spirala orizontala", &Tmfdesign::Spiralaorizontala1Click},
        {"Spiralasensulacelordeceas1", "Spirala sensul acelor de ceas", &Tmfdesign::Spiralasensulacelordeceas1Click},
        {"Spiralainversacelordeceas1", "Spirala invers acelor de ceas", &Tmfdesign::Spiralainversacelordeceas1Click},
        {"Doarcontur1", "Doar contur", nullptr},
        {"StergeImaginearetelei1", "Sterge Imaginea retelei", &Tmfdesign::StergeImaginearetelei1Click},
    };
    for (const Entry &e : entries) {
        QAction *a = q->PopupMenu1->addAction(QString::fromLatin1(e.text));
        a->setObjectName(QString::fromLatin1(e.name));
        // Every entry is registered in actions under its object name. An entry with no handler is
        // added and registered, but nothing is connected to it here.
        actions.insert(a->objectName(), a);
        if (e.handler)
            zp::connectGuarded(a, &QAction::triggered, q, e.handler);
    }
    q->StringGrid4->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens at the click point, mapped from the grid viewport's coordinates to global
    // ones.
    QObject::connect(q->StringGrid4, &QWidget::customContextMenuRequested, q,
                     [this](const QPoint &p) { q->PopupMenu1->popup(q->StringGrid4->viewport()->mapToGlobal(p)); });
}

void Tmfdesign::Impl::chooseLayout(LoopLayout layout) {
    // The zone comes from the pending object's name. Without a matching panel the earlier layout
    // stays; otherwise the panel is shown and raised, and the layout is kept for the next double
    // click on a zone picture.
    ZonePanel *panel = zonePanel(loopZoneIndex(ctx().pendingObjectName));
    if (!panel)
        return;
    panel->show();
    panel->raise();
    loopLayout = layout;
}

void Tmfdesign::Spiralapeverticala1Click() { d->chooseLayout(LoopLayout::VerticalSerpentine); }
void Tmfdesign::Spiralaorizontala1Click() { d->chooseLayout(LoopLayout::HorizontalSerpentine); }
void Tmfdesign::Spiralasensulacelordeceas1Click() { d->chooseLayout(LoopLayout::ClockwiseSpiral); }
void Tmfdesign::Spiralainversacelordeceas1Click() { d->chooseLayout(LoopLayout::CounterClockwiseSpiral); }

void Tmfdesign::StergeImaginearetelei1Click() {
    if (ZonePanel *p = d->zonePanel(loopZoneIndex(ctx().pendingObjectName)))
        p->hide();
}

void Tmfdesign::Image5DblClick(int index) {
    ZonePanel *panel = d->zonePanel(index);
    // Nothing is drawn until a layout has been chosen from the popup menu.
    if (!panel || d->loopLayout == LoopLayout::None)
        return;
    static const char *const names[5] = {"Zona 1", "Zona 2", "Zona 3", "Zona 4", "Central"};
    const QString zone = QString::fromLatin1(names[index]);
    // The zone's pitch from its row of the element list ("75 mm").
    QString pitch;
    bool found = false;
    // The first row of StringGrid4 whose first column equals the zone name gives the pitch from
    // its second column; a zone with no row draws nothing.
    for (int r = 0; r < StringGrid4->rowCountTotal() && !found; ++r)
        if (StringGrid4->cell(0, r) == zone) {
            pitch = zonePitchOf(StringGrid4->cell(1, r));
            found = true;
        }
    if (!found)
        return;
    const Context &c = ctx();
    // pixelsToUnits(1.0) is the number of drawing units in one pixel, so its inverse is pixels per
    // unit; for example, 0.5 units per pixel gives 2 pixels per unit.
    const double pixelsPerUnit = 1.0 / LocalView->pixelsToUnits(1.0);
    // An empty result stands for a pitch too small to draw in the chosen length unit.
    const std::optional<int> o = loopPitchPixels(zone, pitch, c.lengthUnit, pixelsPerUnit);
    if (!o) {
        Dialogs::info(this, QStringLiteral("Pasul retelei este prea mic pentru unitatea de masura aleasa"));
        return;
    }
    ZonePicture *picture = panel->picture();
    QImage &canvas = picture->canvas();
    // Only the first zone gets true for its flag. The shapes are painted onto the picture's
    // existing canvas, so earlier strokes remain, and update() shows the result.
    const QList<SketchShape> shapes = loopSketch(d->loopLayout, index == 0, *o, canvas.width(), canvas.height());
    QPainter p(&canvas);
    paintSketch(p, shapes);
    p.end();
    picture->update();
}

void Tmfdesign::Panel6MouseDown() { d->panelDragging = true; }
void Tmfdesign::Panel6MouseUp() { d->panelDragging = false; }

void Tmfdesign::PanelMouseMove(ZonePanel *panel, int x, int y) {
    if (!d->panelDragging) {
        // While no drag is in progress, the pointer position picks the drag mode and cursor; a
        // position with no mode leaves both unchanged.
        const std::optional<int> mode = panelDragModeAt(x, y, panel->width(), panel->height());
        if (!mode)
            return;
        d->panelDragMode = *mode;
        // Indexed by drag mode 0 to 8; mode 0 keeps the arrow cursor.
        static const Qt::CursorShape cursors[9] = {Qt::ArrowCursor,   Qt::SizeHorCursor,  Qt::SizeHorCursor,
                                                   Qt::SizeVerCursor, Qt::SizeVerCursor,  Qt::SizeFDiagCursor,
                                                   Qt::SizeBDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor};
        panel->setCursor(cursors[*mode]);
        return;
    }
    // During a drag, the mode chosen before the press decides how the pointer position reshapes
    // the panel.
    panel->setGeometry(panelDragged(panel->geometry(), d->panelDragMode, x, y));
}

void Tmfdesign::Valideazareteauadepardoseala1Click() {
    // The sketches and the picture go behind the drawing, which takes the mouse again.
    for (int i = 0; i < 5; ++i)
        d->zonePanel(i)->stackUnder(LocalView);
    DBImage2->lower();
    d->repaintOverPicture();
}
