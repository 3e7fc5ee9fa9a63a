/*
 * Builds the direct offer form: a teal left panel of category labels in Termo, Hidro and Sanitare
 * frames, a middle catalogue grid with three live search boxes, and the offer's parts list on the
 * right. A click on a category label reaches chooseCategory through eventFilter. Pipes and
 * fittings first pop up a material menu whose actions call chooseMaterial; other kinds list at
 * once. list and searchChanged both set the grid's table and query and record listed_ and
 * listedMaterial_. zebdbgrid1CellClick hands those two to takeRow, so a clicked row is read as a
 * product of what the grid shows, even after category_ has moved on.
 */
#include "heating/mfofertadirectafaraproiectare.h"
#include "heating/openers.h"

#include "core/menumap.h"
#include "core/menuwiring.h"
#include "heating/boilerroom.h"
#include "heating/equipment.h"
#include "heating/heatingproject.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/launch.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/windowrules.h"
#include "thermal/totalsui.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::heating;
using zp::DBGrid;
using zp::DBNavigator;
using zp::Dialogs;
using zp::table::TableFile;
using zp::thermal::named;

namespace {

const QColor kPurple(0x80, 0x00, 0x80);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kTeal(0x00, 0x80, 0x80);

// Colour of a category label when the pointer is not over it: purple for Hidro, red for Termo,
// navy for any other group. eventFilter puts it back on Leave.
QColor restingColour(OfferGroup g)
{
    return g == OfferGroup::Hidro ? kPurple : g == OfferGroup::Termo ? QColor(Qt::red) : kNavy;
}

// The ground of a group's frame, chosen so that its category names read at a
// contrast of at least 4,5:1: red reads only on a near-black ground, purple
// and navy on a pale one. The group heading keeps a dark strip of its own.
QColor groupGround(OfferGroup g) { return g == OfferGroup::Termo ? QColor(0x08, 0x14, 0x14) : QColor(0xe6, 0xf4, 0xf4); }
// Used only for the heading label of each group frame, behind its green text.
const QColor kHeadingStrip(0x00, 0x40, 0x40);

// autoFillBackground must be on, otherwise the widget does not paint the Window colour set in its
// palette.
void fillGround(QWidget *w, const QColor &ground)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ground);
    w->setPalette(p);
}

} // namespace

Tmfofertadirectafaraproiectare::Tmfofertadirectafaraproiectare(QWidget *parent) : OfferForm(parent)
{
    setObjectName(QStringLiteral("mfofertadirectafaraproiectare"));
    setWindowTitle(QStringLiteral("Oferta directa fara Proiectare"));

    // ---- categories
    auto *left = new QFrame(this);
    left->setObjectName(QStringLiteral("Panel1"));
    left->setAutoFillBackground(true);
    QPalette lp = left->palette();
    lp.setColor(QPalette::Window, kTeal);
    left->setPalette(lp);
    auto *lv = new QVBoxLayout(left);
    lv->addWidget(boldLabel(QStringLiteral("Baze de date"), left, Qt::yellow, 18));
    // The order of this array is the top-to-bottom order of the group frames.
    const std::pair<OfferGroup, const char *> groups[] = {
        {OfferGroup::Termo, "Termo"}, {OfferGroup::Hidro, "Hidro"}, {OfferGroup::Sanitare, "Sanitare"}};
    // Lets the category loop below drop each label into the layout of its own group's frame.
    QHash<OfferGroup, QVBoxLayout *> boxes;
    for (const auto &[g, name] : groups) {
        auto *frame = new QFrame(left);
        // The selector is limited to the object name set next because QLabel is itself a QFrame. A
        // bare QFrame rule would also give every category label a border and rounded corners.
        frame->setStyleSheet(QStringLiteral("QFrame#groupFrame { border: 1px solid white; border-radius: 8px; "
                                            "background-color: %1; }")
                                 .arg(groupGround(g).name()));
        frame->setObjectName(QStringLiteral("groupFrame"));
        fillGround(frame, groupGround(g));
        auto *v = new QVBoxLayout(frame);
        v->setSpacing(1);
        QLabel *heading = boldLabel(QString::fromLatin1(name), frame, Qt::green, 15);
        fillGround(heading, kHeadingStrip);
        v->addWidget(heading);
        boxes.insert(g, v);
        lv->addWidget(frame);
    }
    // The stretch after the frames keeps them packed at the top of the panel.
    lv->addStretch(1);
    // Labels are appended to categoryLabels in the order of offerCategories(), and eventFilter
    // relies on this: index i of a label is index i of its category. Every category's group must
    // be one of the three above, otherwise boxes.value gives no layout.
    for (const OfferCategory &c : offerCategories()) {
        QVBoxLayout *v = boxes.value(c.group);
        QLabel *l = boldLabel(c.label, v->parentWidget(), restingColour(c.group));
        // The object name comes from the trimmed label with spaces turned into underscores, so
        // "Cazi baie" would become "Label_Cazi_baie".
        l->setObjectName(QStringLiteral("Label_") + c.label.trimmed().replace(QLatin1Char(' '), QLatin1Char('_')));
        l->setCursor(Qt::PointingHandCursor);
        // eventFilter handles the hover colour and the click for each of these labels.
        l->installEventFilter(this);
        v->addWidget(l);
        categoryLabels << l;
    }
    // Builds one popup holding every entry of offerMaterials(). Each action captures its kind and
    // material by value, so it still has them when it is triggered later.
    auto materialMenu = [this](const char *name, OfferKind kind) {
        auto *m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(name));
        for (const QString &material : offerMaterials())
            m->addAction(material, this, [this, kind, material] {
                zp::guard(this, [&] { chooseMaterial(kind, material); });
            });
        return m;
    };
    PopupMenu1 = materialMenu("PopupMenu1", OfferKind::Pipes);
    PopupMenu2 = materialMenu("PopupMenu2", OfferKind::Fittings);

    // ---- catalogue and search
    auto *middle = new QGroupBox(QStringLiteral("Detaliat baza de date "), this);
    zebdbgrid1 = named(new DBGrid(middle), QStringLiteral("zebdbgrid1"));
    stripe(zebdbgrid1, QColor(0xff, 0xfb, 0xf0));
    zebdbgrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    using B = DBNavigator;
    // Only the four moving buttons are shown; there is no insert or delete in the catalogue.
    DBNavigator1 = new DBNavigator(middle, {B::First, B::Prior, B::Next, B::Last});
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGrid(zebdbgrid1);
    auto *search = new QGroupBox(QStringLiteral("Cautare dinamica"), middle);
    auto *sg = new QGridLayout(search);
    // Edit1 to Edit3 are created through these pointers. The index k is both the grid column of a
    // box and the number searchChanged receives: 0 for brand/diameter, 1 for type, 2 for code.
    const std::pair<QLineEdit **, const char *> edits[] = {
        {&Edit1, "Marca/Diametru"}, {&Edit2, "Tipul/conditia/constructie"}, {&Edit3, "Codul"}};
    int k = 0;
    for (const auto &[edit, caption] : edits) {
        *edit = named(new QLineEdit(search), QStringLiteral("Edit%1").arg(k + 1));
        sg->addWidget(new QLabel(QString::fromLatin1(caption), search), 0, k);
        sg->addWidget(*edit, 1, k);
        // which is copied before k is incremented, so each lambda keeps its own index.
        const int which = k++;
        connect(*edit, &QLineEdit::textChanged, this, [this, which] { zp::guard(this, [&] { searchChanged(which); }); });
    }
    CheckBox1 = named(new QCheckBox(QStringLiteral("Vizualizare materiale "), middle), QStringLiteral("CheckBox1"));
    auto *mv = new QVBoxLayout(middle);
    mv->addWidget(zebdbgrid1, 1);
    mv->addWidget(DBNavigator1);
    mv->addWidget(search);
    mv->addWidget(CheckBox1);

    // ---- the offer
    auto *right = new QGroupBox(QStringLiteral("Oferta creata"), this);
    // Must come before the button row below, which places BitBtn1, zebdbgrid2 and DBNavigator2,
    // none of which are created in this constructor.
    makePartsList(right, true, QStringLiteral("Necesar final"));
    BitBtn2 = named(new QPushButton(QStringLiteral("Inapoi"), right), QStringLiteral("BitBtn2"));
    BitBtn3 = named(new QPushButton(QStringLiteral("Transmite cererea"), right), QStringLiteral("BitBtn3"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn3);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);
    auto *rv = new QVBoxLayout(right);
    rv->addWidget(zebdbgrid2, 1);
    rv->addWidget(DBNavigator2);
    rv->addLayout(buttons);

    auto *main = new QHBoxLayout(this);
    main->addWidget(left);
    // The stretch factors split the spare width 3:2 between catalogue and offer; the category
    // panel keeps its natural width.
    main->addWidget(middle, 3);
    main->addWidget(right, 2);
    resize(1200, 680);

    zp::connectGuarded(zebdbgrid1, &DBGrid::rowClicked, this, &Tmfofertadirectafaraproiectare::zebdbgrid1CellClick);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfofertadirectafaraproiectare::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
}

// Lists the whole catalogue of a category for material_. An empty catalogue name returns early and
// leaves the grid, listed_ and listedMaterial_ as they were.
void Tmfofertadirectafaraproiectare::list(OfferKind kind)
{
    const OfferCategory &c = offerCategory(kind);
    const QString name = offerCatalogue(c, material_);
    if (name.isEmpty())
        return;
    const auto t = openCatalogue(name);
    // The old query is dropped before the table is swapped, so no query meant for the previous
    // table stays attached while the new one is set.
    zebdbgrid1->setQuery({});
    zebdbgrid1->setTable(t);
    zebdbgrid1->setQuery([&c](const TableFile &table) { return offerListing(c, table); });
    // These record what the grid now shows, for zebdbgrid1CellClick.
    listed_ = kind;
    listedMaterial_ = material_;
    setWindowTitle(QStringLiteral("Baza de date - Oferta directa"));
}

void Tmfofertadirectafaraproiectare::chooseCategory(OfferKind kind)
{
    category_ = kind;
    // Pipes and fittings wait for a material: listing happens in chooseMaterial. category_ is
    // already set, so typing in a search box works on this category with the material chosen last.
    if (kind == OfferKind::Pipes || kind == OfferKind::Fittings) {
        QMenu *menu = kind == OfferKind::Pipes ? PopupMenu1 : PopupMenu2;
        // The menu pops up only when the label is found and the form is visible; otherwise the
        // call just records the category.
        if (QLabel *l = categoryLabel(offerCategory(kind).label); l && isVisible())
            zp::popupAtButton(menu, l);
        return;
    }
    list(kind);
}

void Tmfofertadirectafaraproiectare::chooseMaterial(OfferKind kind, const QString &material)
{
    category_ = kind;
    material_ = material;
    list(kind);
}

// Each keystroke replaces the grid's query with a search on the edited box alone. Text left in the
// other two boxes does not narrow the result.
void Tmfofertadirectafaraproiectare::searchChanged(int edit)
{
    setWindowTitle(QStringLiteral("Baza de date - Oferta directa"));
    // Nothing is searched until a category has been chosen.
    if (!category_)
        return;
    const OfferCategory &c = offerCategory(*category_);
    const QString name = offerCatalogue(c, material_);
    if (name.isEmpty())
        return;
    const QLineEdit *box = edit == 0 ? Edit1 : edit == 1 ? Edit2 : Edit3;
    const QString typed = box->text();
    const auto t = openCatalogue(name);
    // The table is reset only when it is a different one, so consecutive keystrokes keep the grid
    // on the same table.
    if (zebdbgrid1->table() != t) {
        zebdbgrid1->setQuery({});
        zebdbgrid1->setTable(t);
    }
    zebdbgrid1->setQuery([&c, edit, typed](const TableFile &table) { return offerSearch(c, table, edit, typed); });
    listed_ = *category_;
    listedMaterial_ = material_;
}

void Tmfofertadirectafaraproiectare::zebdbgrid1CellClick()
{
    // The product is taken as listed_ with listedMaterial_, not category_. After "Teava" is
    // clicked and no material is picked, the grid may still show another category.
    if (!category_ || !listed_ || !zebdbgrid1->table() || zebdbgrid1->currentRow() < 0)
        return;
    takeRow(zebdbgrid1, *listed_, listedMaterial_);
}

void Tmfofertadirectafaraproiectare::BitBtn3Click()
{
    // The request program is the one "Comunicator" of the main menu starts.
    zp::core::startItemProgram(QStringLiteral("Comunicator1"),
                               zp::desktop::programFolder(zp::desktop::Program::Plenora), this);
}

bool Tmfofertadirectafaraproiectare::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    // Only the category labels are handled; any other object, and any other event type, falls
    // through to the base filter.
    const int i = label ? int(categoryLabels.indexOf(label)) : -1;
    if (i >= 0) {
        const OfferCategory &c = offerCategories()[i];
        // Hovered labels turn green, or red for Sanitare, whose resting colour is navy.
        if (event->type() == QEvent::Enter)
            paint(label, c.group == OfferGroup::Sanitare ? QColor(Qt::red) : QColor(Qt::green));
        else if (event->type() == QEvent::Leave)
            paint(label, restingColour(c.group));
        else if (event->type() == QEvent::MouseButtonRelease) {
            zp::guard(this, [&] { chooseCategory(c.kind); });
            // Returning true consumes the release, so the label does nothing further with it.
            return true;
        }
    }
    return zp::Form::eventFilter(watched, event);
}

Tmfofertadirectafaraproiectare *mfofertadirectafaraproiectare()
{
    return zp::formInstance<Tmfofertadirectafaraproiectare>();
}

// Menu wiring of the forms of this file.
void zp::heating::openers::in_mfofertadirectafaraproiectare() {
    // The opener is keyed by the form's object name.
    zp::core::registerOpener(QStringLiteral("mfofertadirectafaraproiectare"), [](const zp::core::OpenRequest &rq) {
        zp::thermal::showAsRequested(mfofertadirectafaraproiectare(), rq);
    });
}
