#include "core/mfdesign.h"

#include "core/backgroundpicture.h"
#include "core/mfdesign_p.h"

#include "core/context.h"
#include "core/coretables.h"
#include "core/menumap.h"
#include "core/menuwiring.h"
#include "core/openers.h"
#include "core/roomlists.h"
#include "platform/cad/drawing.h"
#include "platform/cad/interaction.h"
#include "platform/cad/stream.h"
#include "platform/cad/viewport.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/launch.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QIconEngine>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zp::core;
using zp::Dialogs;
using zp::table::TableFile;

namespace {

// A picture file read the first time it is asked for: the quick-access bar starts
// hidden, so its 31 drawings are neither read nor checked (nor is the drawing
// engine loaded) before the main window is on the screen. Once read it answers as
// the picture itself, a drawing that cannot be read included (a null picture).
class PictureOnFirstUse : public QIconEngine {
public:
    explicit PictureOnFirstUse(QString path) : path_(std::move(path)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        picture().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return picture().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return picture().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return picture().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return picture().availableSizes(mode, state);
    }
    bool isNull() override { return picture().isNull(); }
    QString key() const override { return QStringLiteral("PictureOnFirstUse"); }
    QIconEngine *clone() const override { return new PictureOnFirstUse(*this); }

private:
    const QIcon &picture() {
        if (!read_) {
            picture_ = QIcon(path_);
            read_ = true;
        }
        return picture_;
    }

    QString path_;
    QIcon picture_;
    bool read_ = false;
};

// The folders the quick-access pictures are looked up in, in turn: the program folder,
// then the installed data (before the folder is seeded).
QStringList quickAccessIconFolders()
{
    return {zp::desktop::programFolder(zp::desktop::Program::Plenora),
            zp::desktop::installedDataDir() + QStringLiteral("/rerovi/plenora")};
}

// The picture of quick-access button `number` (icons/acces_rapid_NN.svg of the first of
// `folders` that has it), read when first drawn; null when none has it.
QIcon quickAccessIcon(int number, const QStringList &folders)
{
    const QString name = QStringLiteral("icons/acces_rapid_%1.svg").arg(number, 2, 10, QLatin1Char('0'));
    for (const QString &folder : folders) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo::exists(path))
            return QIcon(new PictureOnFirstUse(path));
    }
    return {};
}

QPointer<Tmfdesign> &theMainWindow() {
    static QPointer<Tmfdesign> w;
    return w;
}

const QString kCaption = QStringLiteral("Zantrel Design Service");
const QString kNotYet = QStringLiteral(ZP_NOT_YET_AVAILABLE);
const QString kNoObjectShown = QStringLiteral("Obiect"); // Label9 while no element is chosen
const QString kNoRoomConfirmed = QStringLiteral("-");    // Label8 while no room is confirmed

bool existsIn(const QString &folder, const char *name) {
    return !folder.isEmpty() && TableFile::exists(folder, QString::fromLatin1(name));
}

// Keeps the plan view's background picture the size of the view, behind it.
class PlanArea : public QWidget {
public:
    QWidget *background = nullptr;
    QWidget *view = nullptr;
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent *) override {
        if (background)
            background->setGeometry(rect());
        if (view)
            view->setGeometry(rect());
    }
};

} // namespace

Tmfdesign *mfdesign() { return theMainWindow().data(); }

// ---------------------------------------------------------------- construction

Tmfdesign::Tmfdesign(QWidget *parent) : QMainWindow(parent), d(new Impl(this)) {
    theMainWindow() = this;
    zp::installActivationWatcher();
    setObjectName(QStringLiteral("mfdesign"));
    setWindowTitle(kCaption);
    d->programFolder = zp::desktop::programFolder(zp::desktop::Program::Plenora);

    d->buildPlanArea();
    d->buildBars();
    d->buildMenus();
    d->buildPlanEditor();
    d->buildPrintPanel();
    d->buildZonePanels();
    d->creationSteps();
    setOpenerListener([this] { updateEntries(); });
    updateEntries();
    registerProjectStart(QStringLiteral("mfdesign"), [] {
        if (Tmfdesign *main = mfdesign())
            main->letGoOfProject();
    });
}

Tmfdesign::~Tmfdesign() {
    setOpenerListener({});
    if (theMainWindow() == this)
        unregisterProjectStart(QStringLiteral("mfdesign"));
    delete LocalPrg; // the interaction program goes before the view it drives
    LocalPrg = nullptr;
    if (theMainWindow() == this)
        theMainWindow() = nullptr;
    delete d;
}

void Tmfdesign::Impl::buildPlanArea() {
    auto *area = new PlanArea(q);
    area->setObjectName(QStringLiteral("PlanArea"));
    QPalette white = area->palette();
    white.setColor(QPalette::Window, Qt::white);
    area->setPalette(white);
    area->setAutoFillBackground(true); // the drawing sheet, under the background picture
    q->LocalCAD = new zp::cad::Drawing(q);
    q->LocalCAD->setObjectName(QStringLiteral("LocalCAD"));
    q->LocalView = new zp::cad::Viewport(area);
    q->LocalView->setObjectName(QStringLiteral("LocalView"));
    q->LocalView->setDrawing(q->LocalCAD);
    q->LocalView->setTransparent(true);
    q->LocalPrg = new zp::cad::Interaction(q->LocalView, q);
    q->LocalPrg->setObjectName(QStringLiteral("LocalPrg"));
    q->DBImage2 = new BackgroundPicture(q->LocalView, area);
    q->DBImage2->setObjectName(QStringLiteral("DBImage2"));
    q->DBImage2->lower();
    area->background = q->DBImage2;
    area->view = q->LocalView;
    q->setCentralWidget(area);
    planArea = area;
}

void Tmfdesign::Impl::buildBars() {
    // Top bar: client, room, element.
    topBar = new QToolBar(QStringLiteral("Client"), q);
    topBar->setObjectName(QStringLiteral("PanelTop"));
    topBar->setMovable(false);
    q->Edit1 = new QLineEdit(kNoClient, topBar);
    q->Edit1->setObjectName(QStringLiteral("Edit1"));
    q->Edit1->setReadOnly(true);
    q->Edit1->setMinimumWidth(260);
    q->Edit2 = new QLineEdit(kNoRoom, topBar);
    q->Edit2->setObjectName(QStringLiteral("Edit2"));
    q->Edit2->setReadOnly(true);
    q->Edit2->setMinimumWidth(200);
    q->Label9 = new QLabel(kNoObjectShown, topBar);
    q->Label9->setObjectName(QStringLiteral("Label9"));
    q->Label8 = new QLabel(kNoRoomConfirmed, q);
    q->Label8->setObjectName(QStringLiteral("Label8"));
    q->Label8->hide();
    topBar->addWidget(q->Edit1);
    topBar->addSeparator();
    topBar->addWidget(q->Edit2);
    topBar->addSeparator();
    topBar->addWidget(q->Label9);
    q->addToolBar(Qt::TopToolBarArea, topBar);
    q->addToolBarBreak();

    // Quick-access bar "Acces Rapid", hidden until its menu entry shows it.
    quickBar = new QToolBar(QStringLiteral("Acces Rapid"), q);
    quickBar->setObjectName(QStringLiteral("PanelAccesRapid"));
    quickBar->addWidget(new QLabel(QStringLiteral("Acces Rapid "), quickBar));
    // CAD tool bar.
    cadBar = new QToolBar(QStringLiteral("Bara de comenzi CAD"), q);
    cadBar->setObjectName(QStringLiteral("PanelCAD"));
    const QStringList iconFolders = quickAccessIconFolders();
    for (const MenuItem &m : menuMap()) {
        if (m.kind != ItemKind::Button && m.kind != ItemKind::Tool)
            continue;
        QToolBar *bar = m.kind == ItemKind::Button ? quickBar : cadBar;
        auto *b = new QToolButton(bar);
        b->setObjectName(m.name);
        b->setText(m.kind == ItemKind::Button ? m.name.mid(11) : m.text); // "SpeedButton12" is named "12"
        if (m.kind == ItemKind::Button)
            b->setIcon(quickAccessIcon(m.name.mid(11).toInt(), iconFolders)); // the number shows only without its icon
        b->setToolTip(m.kind == ItemKind::Button ? m.hint : m.text);
        b->setStatusTip(b->toolTip());
        bar->addWidget(b);
        buttons.insert(m.name, b);
        const QString name = m.name;
        QObject::connect(b, &QToolButton::clicked, q, [this, name] { q->runEntry(name); });
    }
    q->addToolBar(Qt::TopToolBarArea, quickBar);
    quickBar->hide();
    q->addToolBar(Qt::LeftToolBarArea, cadBar);

    // List bar: rooms and elements.
    listBar = new QDockWidget(QStringLiteral("Bara de liste"), q);
    listBar->setObjectName(QStringLiteral("PanelListe"));
    listBar->setFeatures(QDockWidget::NoDockWidgetFeatures);
    auto *lists = new QWidget(listBar);
    auto *v = new QVBoxLayout(lists);
    v->addWidget(new QLabel(QStringLiteral("Camere din proiect"), lists));
    // Whole-row selection, read-only, two columns.
    auto listGrid = [lists](const char *name, int fixedRows) {
        auto *g = new zp::StringGrid(lists);
        g->setObjectName(QLatin1String(name));
        g->setColCount(2);
        g->setFixedCols(0);
        g->setFixedRows(fixedRows);
        g->setRowCountTotal(1);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return g;
    };
    q->StringGrid3 = listGrid("StringGrid3", 1);
    v->addWidget(q->StringGrid3, 1);
    v->addWidget(new QLabel(QStringLiteral("Elementele constructive "), lists));
    q->StringGrid4 = listGrid("StringGrid4", 0);
    q->StringGrid4->setColWidth(0, 250);
    q->StringGrid4->setColWidth(1, 250);
    q->StringGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
    q->StringGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(q->StringGrid4, 1);
    v->addWidget(new QLabel(QStringLiteral("Sterge Obiectul"), lists));
    q->StringGrid1 = listGrid("StringGrid1", 0);
    q->StringGrid1->setColWidth(0, 50);
    q->StringGrid1->setColWidth(1, 230);
    q->StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setBold(true);
    q->StringGrid1->setFont(bold);
    QPalette cream = q->StringGrid1->palette();
    cream.setColor(QPalette::Base, QColor(0xff, 0xfb, 0xf0));
    q->StringGrid1->setPalette(cream);
    v->addWidget(q->StringGrid1, 1);
    listBar->setWidget(lists);
    listBar->setMinimumWidth(320);
    q->addDockWidget(Qt::RightDockWidgetArea, listBar);
    zp::connectGuarded(q->StringGrid3, &zp::StringGrid::selectCell, q, &Tmfdesign::StringGrid3SelectCell);
    zp::connectGuarded(q->StringGrid4, &zp::StringGrid::selectCell, q, &Tmfdesign::StringGrid4SelectCell);
    zp::connectGuarded(q->StringGrid1, &zp::StringGrid::selectCell, q, &Tmfdesign::StringGrid1SelectCell);

    q->statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    q->statusBar()->showMessage(kCaption);
}

void Tmfdesign::Impl::buildMenus() {
    QHash<QString, QMenu *> menus;
    for (const MenuItem &m : menuMap()) {
        if (m.kind == ItemKind::Button || m.kind == ItemKind::Tool)
            continue;
        QMenu *parent = menus.value(m.parent);
        if (m.kind == ItemKind::Menu) {
            QMenu *menu = nullptr;
            if (m.name == QLatin1String(kPopupMenu)) {
                menu = new QMenu(q);
                q->LocalPopUp = menu;
            } else if (parent) {
                menu = parent->addMenu(m.text);
            } else {
                menu = q->menuBar()->addMenu(m.text);
            }
            menu->setObjectName(m.name);
            menu->setToolTipsVisible(true);
            menu->menuAction()->setObjectName(m.name);
            menus.insert(m.name, menu);
            actions.insert(m.name, menu->menuAction());
            continue;
        }
        auto *a = new QAction(m.text, q);
        a->setObjectName(m.name);
        if (m.kind == ItemKind::Check) {
            a->setCheckable(true);
            a->setChecked(m.checkedAtStart);
        }
        if (parent)
            parent->addAction(a);
        else
            q->menuBar()->addAction(a);
        actions.insert(m.name, a);
        const QString name = m.name;
        // The click has already toggled a tick: run the entry without toggling again.
        QObject::connect(a, &QAction::triggered, q, [this, name] { runChecked(name); });
    }

    // Opening a top menu records which one was opened last (the bill of materials reads it).
    QObject::connect(menus.value(QStringLiteral("Termo1")), &QMenu::aboutToShow, q, [] {
        ctx().materialsFromHeating = 1;
        ctx().materialsFromSanitary = 0;
    });
    QObject::connect(menus.value(QStringLiteral("Sanitare1")), &QMenu::aboutToShow, q, [] {
        ctx().materialsFromHeating = 0;
        ctx().materialsFromSanitary = 1;
    });
    QObject::connect(menus.value(QStringLiteral("ApaCaldaMenajera1")), &QMenu::aboutToShow, q, [this] {
        zp::guard(q, [&] {
            hotWaterRule(false);
            q->updateEntries();
        });
    });

    q->LocalView->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(q->LocalView, &QWidget::customContextMenuRequested, q,
                     [this](const QPoint &p) {
                         q->LocalPopUpPopup();
                         q->LocalPopUp->popup(q->LocalView->mapToGlobal(p));
                     });
}

// The main window's creation steps. Each runs on its own: one that fails is reported and
// the next still runs.
void Tmfdesign::Impl::creationSteps() {
    // Numbers are shown and read with a decimal comma everywhere.
    zp::useProgramLocale();

    zp::guard(q, [&] { ensureProgramTables(programFolder); });
    ctx().pendingObjectName = QStringLiteral(" ");

    // The plan view's background picture: a missing, unreadable or damaged picture leaves
    // it plain.
    const QString picture = zp::desktop::resolveFile(programFolder, QString::fromLatin1(kSplashPicture));
    if (QFileInfo::exists(picture)) {
        const QImage image = readBackgroundPicture(picture).image;
        if (!image.isNull())
            q->DBImage2->setPicture(image);
    }

    // The block library; a file that cannot be read is reported and never overwritten.
    const QString library = zp::desktop::resolveFile(programFolder, QString::fromLatin1(kBlockLibrary));
    if (QFileInfo::exists(library)) {
        libraryLoaded = zp::guard(q, [&] { zp::cad::loadLibrary(*q->LocalCAD, library); });
    } else {
        libraryLoaded = true; // nothing to lose: a library defined in this run may be written
    }

    // Initial state of the plan editor.
    q->LocalCAD->setDefaultLayerColor(Qt::black);
    q->LocalView->setShowGrid(false);
    q->LocalView->setAspectRatio(actions.value(QStringLiteral("Keepaspect1"))->isChecked() ? 1.0 : 0.0);
    q->LocalView->setVisibleWindow(QRectF(0, 0, 100, 100));
    q->LocalView->setShowCursorCross(false);
    q->LocalPrg->setSnap(1, 1);
    q->LocalPrg->setUseSnap(actions.value(QStringLiteral("Usesnap1"))->isChecked());
    q->LocalPrg->setUseOrto(actions.value(QStringLiteral("Useorto1"))->isChecked());
    ctx().lengthUnit = 0;
}

bool Tmfdesign::Impl::saveLibrary() {
    if (q->LocalCAD->blocks().empty() || !libraryLoaded)
        return true;
    return zp::guard(q, [&] {
        zp::cad::saveLibrary(*q->LocalCAD,
                             zp::desktop::resolveFile(programFolder, QString::fromLatin1(kBlockLibrary)));
    });
}

// The drawing's changes first, then the work the other forms hold (the floor zones of a
// room): each is asked as "Nou" and "Incarca" ask, and only Yes to every question lets the
// program end.
bool Tmfdesign::Impl::mayEnd() {
    if (endAgreed)
        return true;
    if (!askDiscardChanges())
        return false;
    if (!mayLoseUnsavedWork(q))
        return false;
    endAgreed = true;
    return true;
}

void Tmfdesign::closeEvent(QCloseEvent *event) {
    if (!d->mayEnd()) {
        event->ignore(); // the designer keeps working
        return;
    }
    if (d->saveLibrary()) {
        event->accept();
        QCoreApplication::quit(); // the program ends with its main window, modeless forms included
    } else {
        d->endAgreed = false; // the error was shown; the window stays open and asks again next time
        event->ignore();
    }
}

// ---------------------------------------------------------------- shared operations

bool Tmfdesign::requireClient() {
    if (Edit1->text() != kNoClient)
        return true;
    Dialogs::info(this, QStringLiteral("Alegeti un client din baza de date"));
    return false;
}

void Tmfdesign::logStep(const QString &text) { Table6.append(text); }

void Tmfdesign::setClient(const QString &displayName) { Edit1->setText(displayName); }

void Tmfdesign::letGoOfProject() {
    Context &c = ctx();
    Edit2->setText(kNoRoom);
    Label8->setText(kNoRoomConfirmed);
    c.currentRoomName.clear();
    Label9->setText(kNoObjectShown);
    c.pendingObjectName = QStringLiteral(" ");
    c.objectRowPending = 0;
}

// ---------------------------------------------------------------- entries

void Tmfdesign::updateEntries() {
    for (const MenuItem &raw : menuMap()) {
        const MenuItem m = effectiveItem(raw);
        const bool available = m.action != Action::Open || hasOpener(m.target);
        const bool on = available && !d->projectDisabled.contains(raw.name);
        const QString hint = available ? (raw.kind == ItemKind::Button ? raw.hint : QString()) : kNotYet;
        if (QAction *a = d->actions.value(raw.name)) {
            a->setEnabled(on);
            a->setToolTip(hint.isEmpty() ? raw.text : hint);
            a->setStatusTip(hint);
        } else if (QToolButton *b = d->buttons.value(raw.name)) {
            b->setEnabled(on);
            const QString tip = available ? (raw.kind == ItemKind::Button ? raw.hint : raw.text) : kNotYet;
            b->setToolTip(tip);
            b->setStatusTip(tip);
        }
    }
}

bool Tmfdesign::runEntry(const QString &objectName) {
    QAction *a = d->actions.value(objectName);
    if (a && a->isCheckable() && a->isEnabled())
        a->toggle(); // as a click does
    return d->runChecked(objectName);
}

bool Tmfdesign::Impl::runChecked(const QString &name) {
    const MenuItem *item = findMenuItem(name);
    if (!item)
        return false;
    QAction *a = actions.value(name);
    QToolButton *b = buttons.value(name);
    if ((a && !a->isEnabled()) || (b && !b->isEnabled()))
        return false;
    zp::guard(q, [&] { run(*item); });
    return true;
}

void Tmfdesign::Impl::run(const MenuItem &raw) {
    const MenuItem m = effectiveItem(raw);
    if (!prepare(m))
        return;
    applyPreset(m, ctx(), q->Edit1->text());
    dispatch(m);
}

// The checks, the log row and the steps that read tables or ask; false ends the entry.
bool Tmfdesign::Impl::prepare(const MenuItem &m) {
    Context &c = ctx();
    const QString room = q->Edit2->text();

    // Steps that come before the client check and stay done when it refuses.
    if (m.preset == Preset::Radiant)
        c.floorHeatingMode = 0;
    if (m.preset == Preset::DesignFlow)
        q->Table6.close();
    if (m.preset == Preset::Compensation) {
        c.currentRoomName = room;
        if (room == kNoRoom) {
            Dialogs::info(q, QStringLiteral("Selectati o camera din lista din dreapta"));
            return false;
        }
    }
    if (needsClient(m) && !q->requireClient()) {
        if (m.action == Action::QuickBar)
            actions.value(m.name)->setChecked(false);
        return false;
    }
    const QString step = logTextFor(m, room);
    if (!step.isEmpty())
        q->logStep(step);

    if (m.preset == Preset::HotWaterPersons || m.preset == Preset::HotWaterFlow) {
        if (!existsIn(c.projectFolder, kAdditionsTable)) {
            Dialogs::info(q, m.missingAdditionsText);
            return false;
        }
        c.buildingHeatLoad = buildingHeatLoadOf(c.projectFolder);
        const QString persons = QStringLiteral("acmpers.db");
        if (m.preset == Preset::HotWaterPersons && !TableFile::exists(c.projectFolder, persons))
            TableFile::copyTemplate(programFolder, c.projectFolder, persons);
    }
    if (m.preset == Preset::Multiplication) {
        // A question with the single button Yes: any way of closing it ends the entry.
        if (!existsIn(c.projectFolder, kElementTable)) {
            Dialogs::ask(q, QStringLiteral("NU EXISTA BAZA DE DATE A ELEMENTELOR CONSTRUCTIVE!"), zp::Buttons::YesOnly);
            return false;
        }
        if (!existsIn(c.projectFolder, "tbadaosuri.dbf")) {
            Dialogs::ask(q, QStringLiteral("NU EXISTA BAZA DE DATE A ADAOSURILOR!"), zp::Buttons::YesOnly);
            return false;
        }
        c.currentRoomName = room;
    }
    return true;
}

void Tmfdesign::Impl::dispatch(const MenuItem &m) {
    Context &c = ctx();
    QAction *a = actions.value(m.name);
    switch (m.action) {
    case Action::None:
    case Action::UnitDefine:
        break;
    case Action::Open: {
        OpenRequest rq;
        rq.entry = m.name;
        rq.show = m.show;
        rq.fresh = m.fresh;
        rq.hide = m.hide;
        rq.owner = q;
        if (!openTarget(m.target, rq))
            q->statusBar()->showMessage(kNotYet, 4000);
        break;
    }
    case Action::StartProgram:
        startItemProgram(m, programFolder, q);
        break;
    case Action::Exit:
        if (!mayEnd())
            break;
        if (saveLibrary()) {
            libraryLoaded = false; // saved once: the closing step does not write it again
            qApp->quit();
        } else
            endAgreed = false;
        break;
    case Action::FloorHeating:
        c.floorHeatingMode = 1;
        break;
    case Action::QuickBar:
        quickBar->setVisible(a && a->isChecked());
        break;
    case Action::CadBar:
        cadBar->setVisible(a && a->isChecked());
        break;
    case Action::ListBar:
        listBar->setVisible(a && a->isChecked());
        break;
    case Action::StatusBar:
        q->statusBar()->setVisible(a && a->isChecked());
        break;
    case Action::ClearCdAddress:
        clearCdAddress(programFolder);
        break;
    case Action::Measure:
        if (c.lengthUnit == 0)
            Dialogs::info(q, QStringLiteral("Definiti o unitate de masura a lungimilor"));
        else
            c.measureMode = c.measureMode ? 0 : 1;
        break;
    case Action::ViewOption: {
        const bool on = a && a->isChecked();
        if (m.name == QLatin1String("Showgrid1"))
            q->LocalView->setShowGrid(on);
        else if (m.name == QLatin1String("Keepaspect1"))
            q->LocalView->setAspectRatio(on ? 1.0 : 0.0);
        else if (m.name == QLatin1String("Usesnap1"))
            q->LocalPrg->setUseSnap(on);
        else if (m.name == QLatin1String("Useorto1"))
            q->LocalPrg->setUseOrto(on);
        else if (m.name == QLatin1String("Afiseazapunctedecontrol1")) {
            q->LocalView->setShowControlPoints(on);
        }
        break;
    }
    }
}

// ---------------------------------------------------------------- activation

// Hot-water entries by the project's files: persons when acmpers.db exists, flow otherwise;
// both when neither hot-water table exists.
void Tmfdesign::Impl::hotWaterRule(bool withButtons) {
    const QString folder = ctx().projectFolder;
    const bool persons = existsIn(folder, "acmpers.db");
    const bool both = !persons && !existsIn(folder, "accm.db");
    setProjectEnabled("Infunctiedenumaruldepersoane1", persons || both);
    setProjectEnabled("Infunctiededebit1", !persons || both);
    if (withButtons) {
        setProjectEnabled("SpeedButton23", persons || both);
        setProjectEnabled("SpeedButton24", !persons || both);
    }
}

void Tmfdesign::Impl::fillRooms(const RoomList &rooms, bool quick) {
    zp::StringGrid *g = q->StringGrid3;
    g->clearCells();
    g->setRowCountTotal(int(rooms.names.size()) + 1);
    g->setColWidth(0, quick ? 100 : 200);
    g->setCell(0, 0, QStringLiteral("Numele Incaperii"));
    g->setCell(1, 0, quick ? QStringLiteral("Adaos") : QString());
    for (int i = 0; i < rooms.names.size(); ++i) {
        g->setCell(0, i + 1, rooms.names[i]);
        g->setCell(1, i + 1, QString());
    }
    // The highlighted room is the room box's, the one the entries act on; none when the
    // list does not hold it.
    const QString room = q->Edit2->text();
    g->markCurrentRow(room == kNoRoom ? -1 : int(rooms.names.indexOf(room)) + 1);
}

void Tmfdesign::Impl::fillElements(const QList<ElementLine> &lines, bool withLengths) {
    zp::StringGrid *g = q->StringGrid4;
    g->clearCells();
    g->setRowCountTotal(std::max<int>(1, int(lines.size())));
    g->setCell(0, 0, QString());
    g->setCell(1, 0, QString());
    for (int k = 0; k < lines.size(); ++k) {
        g->setCell(0, k, lines[k].name);
        g->setCell(1, k, withLengths ? lines[k].length : QString());
    }
    // A row of the list as it was names no element of this one: nothing stays highlighted
    // (the object the plan waits for shows in its caption).
    g->clearCurrentCell();
}

void Tmfdesign::FormActivate() {
    Context &c = ctx();
    const QString client = Edit1->text();
    c.clientName = client;
    // In floor heating the element list holds the zones the floor form handed over, and the
    // activation ends here; but once after the register started a project, the caption and
    // the lists become the new client's, so no room of the other client can be confirmed.
    if (c.floorHeatingMode == 1 && d->listedProjectStart == c.projectStarts)
        return;
    d->listedProjectStart = c.projectStarts;

    if (!c.projectFolder.isEmpty() && (!Table6.isOpen() || Table6.folder() != c.projectFolder))
        Table6.open(c.projectFolder);

    d->setProjectEnabled("Academic1", c.quickProjectMode != 1);
    d->setProjectEnabled("DimensionareRapida1", c.quickProjectMode == 1);

    if (c.projectSelected == 1) {
        const QString folder = c.projectFolder;
        c.clientFolder = folder;
        setWindowTitle(kProjectCaption + client);
        const RoomList detailed = detailedRooms(folder);
        d->fillRooms(detailed, false);
        QString roomTable = QString::fromLatin1(kElementTable);
        if (c.quickProjectMode == 1) {
            const RoomList quick = quickRooms(folder);
            if (quick.found) {
                d->fillRooms(quick, true);
                roomTable = QString::fromLatin1(kQuickRoomTable);
            }
        }
        d->fillElements(elementLines(folder, roomTable, Edit2->text(), false), false);
    }

    if (d->firstActivation) {
        d->firstActivation = false;
        c.objectCount = 0;
    }

    d->hotWaterRule(true);
    const QString folder = c.projectFolder;
    d->setProjectEnabled("Locuinteindividuale1", !existsIn(folder, "asociatii.dbf") || existsIn(folder, kQuickRoomTable));
    d->setProjectEnabled("Asociatiideproprietari1", !existsIn(folder, kQuickRoomTable));
    for (const char *top : {"Termo1", "Sanitare1", "Climatizare1"})
        d->setProjectEnabled(top, true);
    updateEntries();
}

// ---------------------------------------------------------------- lists

void Tmfdesign::StringGrid3SelectCell(int, int row) {
    const QString room = StringGrid3->cell(0, row);
    Edit2->setText(room);
    const zp::Answer a = Dialogs::ask(this, QStringLiteral("Ati selectionat camera ") + room + QStringLiteral("! De acord?"),
                                      zp::Buttons::NoOk);
    if (a != zp::Answer::Ok)
        return;
    Context &c = ctx();
    if (c.floorHeatingMode == 1) {
        OpenRequest rq;
        rq.entry = StringGrid3->objectName();
        rq.owner = this;
        if (!openTarget(QStringLiteral("mfcalculpardoseli"), rq))
            statusBar()->showMessage(kNotYet, 4000);
        return;
    }
    Label8->setText(room);
    Edit2->setText(room);
    // The detailed room table, also in a quick project.
    d->fillElements(elementLines(c.clientFolder, QString::fromLatin1(kElementTable), room, true), true);
}

void Tmfdesign::StringGrid4SelectCell(int, int row) {
    Context &c = ctx();
    const QString a = StringGrid4->cell(0, row);
    QString b = StringGrid4->cell(1, row);
    StringGrid4->setToolTip(a + QStringLiteral(" de ") + b);
    c.pendingObjectName = a;
    if (b.isEmpty()) {
        b = QStringLiteral("100");
        StringGrid4->setCell(1, row, b);
    }
    Label9->setText(a);
    c.objectRowPending = 0;
    if (!isZoneLine(a)) {
        c.measureLimit = zp::text::parseFloat(b); // m
        return;
    }
    Label9->setText(a + QLatin1Char(' ') + b);
    c.zonePitchText = zonePitchOf(b);
}
