/*
 * Sizes the hot-water draw points of a project and hands on either a chosen water volume or a
 * share of the heating heat to the accessories form. Two cursors work together. tbdebite_ stands
 * on the receiver-type catalogue in the catalogue folder and is edited through DBEdit1–DBEdit3 and
 * its navigator. tbdcalcul_ stands on the project's draw-point table, shown one row at a time in
 * Edit1–Edit4. Choosing a supply time enables both groups and sets the constant a. Choosing a
 * catalogue row copies it into the receiver boxes, SpeedButton6 computes the flow of the current
 * row and writes it, Calcul final sums the table into Edit5–Edit8, and a click on Edit7 or Edit8,
 * or the Rapid percent, fills HotWaterHandover in the shared context before mfaccesorii opens.
 */
#include "thermal/mfconsum.h"
#include "thermal/openers.h"

#include "core/context.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/table/cursor.h"
#include "platform/text/numbers.h"
#include "thermal/accessories.h"
#include "thermal/hotwater.h"
#include "thermal/totalsui.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zp::thermal;
using zp::core::ctx;
using zp::table::Cursor;
using zp::table::TableFile;
using zp::text::floatToText;
using zp::text::parseExtended;

namespace {

// These values are the indexes of the seven DBNavigator1 buttons, in the order of the glyphs and
// hints in the constructor.
enum CatalogueNav { CFirst, CPrior, CNext, CLast, CDelete, CPost, CCancel };

QToolButton *navButton(QWidget *owner, const QString &name, const char *glyph, const char *hint)
{
    auto *b = named(new QToolButton(owner), name);
    // The glyphs are read as UTF-8 because the post and cancel marks are outside Latin-1; the
    // hints are plain Latin-1.
    b->setText(QString::fromUtf8(glyph));
    b->setToolTip(QString::fromLatin1(hint));
    return b;
}


} // namespace

Tmfconsum::Tmfconsum(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfconsum"));
    setWindowTitle(QStringLiteral("Punctele rerovie de consum"));

    // The catalogue of receiver types.
    GroupBox1 = named(new QGroupBox(QStringLiteral("  Tipul Punctelor de consum acm "), this),
                      QStringLiteral("GroupBox1"));
    DBEdit1 = namedBox(GroupBox1, QStringLiteral("DBEdit1"));
    DBEdit2 = namedBox(GroupBox1, QStringLiteral("DBEdit2"));
    DBEdit3 = namedBox(GroupBox1, QStringLiteral("DBEdit3"));
    auto *cf = new QFormLayout;
    cf->addRow(QStringLiteral("Tipul"), DBEdit1);
    cf->addRow(QStringLiteral("Echivalent"), DBEdit2);
    cf->addRow(QStringLiteral("Debit specific  (l/s)"), DBEdit3);
    // Entry k here becomes DBNavigator1[k], so this order must stay in step with CatalogueNav.
    static const char *const glyphs[7] = {"|<", "<", ">", ">|", "-", "✓", "✗"};
    static const char *const hints[7] = {"Prima inregistrare",   "Inregistrarea anterioara",
                                         "Inregistrarea urmatoare", "Ultima inregistrare",
                                         "Sterge tipul de consumator", "Salveaza tipul de consumator", "Revocare"};
    auto *cnav = new QHBoxLayout;
    for (int k = 0; k < 7; ++k) {
        DBNavigator1[k] = navButton(GroupBox1, QStringLiteral("DBNavigator1_%1").arg(k), glyphs[k], hints[k]);
        cnav->addWidget(DBNavigator1[k]);
        connect(DBNavigator1[k], &QToolButton::clicked, this,
                [this, k] { zp::guard(this, [this, k] { DBNavigator1Click(k); }); });
    }
    // Adding a type uses its own button, next to the seven navigator buttons, and puts the
    // catalogue cursor into insert state.
    DBNavigator2 = navButton(GroupBox1, QStringLiteral("DBNavigator2"), "+", "Un nou tip de consumator");
    cnav->addWidget(DBNavigator2);
    cnav->addStretch();
    auto *g1 = new QVBoxLayout(GroupBox1);
    g1->addLayout(cf);
    g1->addLayout(cnav);
    // The catalogue group stays disabled until a supply time is chosen in supplyTimeClick.
    GroupBox1->setEnabled(false);

    // Destination and supply time.
    auto *destination = new QGroupBox(QStringLiteral("  Destinatia cladirii  "), this);
    ComboBox1 = named(new QComboBox(destination), QStringLiteral("ComboBox1"));
    // The destination is used later by its text, not its index: computeFlow passes
    // ComboBox1->currentText() to drawPointFlow_l_s.
    for (const char *d : kDestinations)
        ComboBox1->addItem(QString::fromLatin1(d));
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox1->setMinimumContentsLength(40);
    (new QVBoxLayout(destination))->addWidget(ComboBox1);
    auto *supply = new QGroupBox(QStringLiteral("Timp de furnizare apa calda"), this);
    auto *sg = new QGridLayout(supply);
    for (int k = 0; k < 5; ++k) {
        // The five supply buttons are named BitBtn4 to BitBtn8. Each one carries the caption,
        // constant a and hours of its own kSupplyTimes entry.
        supplyButtons[k] = named(new QPushButton(QString::fromLatin1(kSupplyTimes[k].caption), supply),
                                 QStringLiteral("BitBtn%1").arg(4 + k));
        sg->addWidget(supplyButtons[k], 0, k);
        connect(supplyButtons[k], &QPushButton::clicked, this,
                [this, k] { zp::guard(this, [this, k] { supplyTimeClick(k); }); });
    }
    // Label7 shows "-" until a supply time is chosen. computeFlow parses it as the constant a, but
    // it can only be reached once GroupBox6 has been enabled by that same choice.
    Label7 = named(new QLabel(QStringLiteral("-"), supply), QStringLiteral("Label7"));
    Label11 = named(new QLabel(QStringLiteral("-"), supply), QStringLiteral("Label11"));
    sg->addWidget(new QLabel(QStringLiteral("Constanta a ="), supply), 1, 0);
    sg->addWidget(Label7, 1, 1);
    sg->addWidget(Label11, 1, 3, Qt::AlignRight);
    sg->addWidget(new QLabel(QStringLiteral("ore"), supply), 1, 4);

    // The receivers of the project.
    GroupBox6 = named(new QGroupBox(QStringLiteral(" Numarul de Consumatori "), this), QStringLiteral("GroupBox6"));
    // The receiver count is the only receiver box the user types in. It starts at 1.
    Edit1 = namedBox(GroupBox6, QStringLiteral("Edit1"), QStringLiteral("1"));
    Edit2 = namedBox(GroupBox6, QStringLiteral("Edit2"));
    Edit3 = namedBox(GroupBox6, QStringLiteral("Edit3"));
    Edit4 = namedBox(GroupBox6, QStringLiteral("Edit4"));
    // Type, equivalents and flow are filled from the catalogue row and by computeFlow, not typed.
    for (QLineEdit *e : {Edit2, Edit3, Edit4})
        e->setEnabled(false);
    Edit2->setMinimumWidth(280);
    auto *rf = new QFormLayout;
    rf->addRow(QStringLiteral("Numar de receptori "), Edit1);
    rf->addRow(QStringLiteral("Tipul de receptori"), Edit2);
    rf->addRow(QStringLiteral("Echivalenti"), Edit3);
    rf->addRow(QStringLiteral("Debitele"), Edit4);
    auto *rnav = new QHBoxLayout;
    SpeedButton1 = navButton(GroupBox6, QStringLiteral("SpeedButton1"), "|<", "Prima inregistrare");
    SpeedButton2 = navButton(GroupBox6, QStringLiteral("SpeedButton2"), "<", "Inregistrarea anterioara");
    SpeedButton3 = navButton(GroupBox6, QStringLiteral("SpeedButton3"), ">", "Inregistrarea urmatoare");
    SpeedButton4 = navButton(GroupBox6, QStringLiteral("SpeedButton4"), ">|", "Ultima inregistrare");
    SpeedButton6 = navButton(GroupBox6, QStringLiteral("SpeedButton6"), "✓", "Valideaza inregistrarea");
    SpeedButton7 = navButton(GroupBox6, QStringLiteral("SpeedButton7"), "-", "Sterge inregistrarea");
    for (QToolButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton6, SpeedButton7})
        rnav->addWidget(b);
    rnav->addStretch();
    auto *g6 = new QVBoxLayout(GroupBox6);
    g6->addLayout(rf);
    g6->addLayout(rnav);
    // Disabled together with the catalogue group, until a supply time is chosen.
    GroupBox6->setEnabled(false);

    // Sums and the volume that goes on.
    auto *values = new QGroupBox(QStringLiteral(" Valori de Calcul  "), this);
    Edit5 = namedBox(values, QStringLiteral("Edit5"), QStringLiteral("0"));
    Edit6 = namedBox(values, QStringLiteral("Edit6"), QStringLiteral("0"));
    Edit7 = namedBox(values, QStringLiteral("Edit7"), QStringLiteral("0"));
    Edit8 = namedBox(values, QStringLiteral("Edit8"), QStringLiteral("0"));
    for (QLineEdit *e : {Edit3, Edit4, Edit5, Edit6, Edit7, Edit8})
        zp::installNumberFilter(e);
    // The totals cannot be typed. A mouse press on either box chooses it as the volume passed on,
    // through eventFilter.
    for (QLineEdit *e : {Edit7, Edit8}) {
        e->setReadOnly(true);
        e->setCursor(Qt::PointingHandCursor);
        e->setToolTip(QStringLiteral("Clic pentru a alege valoarea care se transmite"));
        e->installEventFilter(this);
    }
    BitBtn3 = named(new QPushButton(QStringLiteral("Calcul final"), values), QStringLiteral("BitBtn3"));
    // Calcul final becomes enabled by a supply time, by an activation that finds draw-point rows,
    // or by saving a row.
    BitBtn3->setEnabled(false);
    auto *vf = new QFormLayout;
    vf->addRow(QStringLiteral("Suma echivalenti"), Edit5);
    vf->addRow(QStringLiteral("Suma debitelor litri/s"), Edit6);
    vf->addRow(BitBtn3);
    vf->addRow(QStringLiteral("litri/ora"), Edit7);
    vf->addRow(QStringLiteral("litri/10 min"), Edit8);
    values->setLayout(vf);

    BitBtn1 = named(new QPushButton(QStringLiteral("Accesorii"), this), QStringLiteral("BitBtn1"));
    // Accesorii stays disabled until a volume has been chosen in chooseVolume.
    BitBtn1->setEnabled(false);
    BitBtn2 = named(new QPushButton(QStringLiteral("Rapid"), this), QStringLiteral("BitBtn2"));
    Panel1 = named(new QFrame(this), QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    // The share of heating heat for hot water, in percent. It starts at 25 and is checked against
    // 0 to 100 in BitBtn9Click.
    Edit9 = namedBox(Panel1, QStringLiteral("Edit9"), QStringLiteral("25"));
    zp::installNumberFilter(Edit9);
    BitBtn9 = named(new QPushButton(QStringLiteral("OK"), Panel1), QStringLiteral("BitBtn9"));
    BitBtn10 = named(new QPushButton(QStringLiteral("Inapoi"), Panel1), QStringLiteral("BitBtn10"));
    auto *pl = new QGridLayout(Panel1);
    auto *question =
        new QLabel(QStringLiteral("Cat la suta din cantitatea de caldura pentru incalzire sa fie alocata acm"), Panel1);
    question->setWordWrap(true);
    pl->addWidget(question, 0, 0, 1, 4);
    pl->addWidget(Edit9, 1, 0);
    pl->addWidget(new QLabel(QStringLiteral("%"), Panel1), 1, 1);
    pl->addWidget(BitBtn9, 1, 2);
    pl->addWidget(BitBtn10, 1, 3);
    // The percent panel is shown only by Rapid and hidden again by its Inapoi button, by OK, and
    // at each activation.
    Panel1->hide();

    auto *left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addWidget(destination);
    left->addWidget(supply);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(GroupBox6);
    right->addWidget(values);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    right->addLayout(buttons);
    right->addWidget(Panel1);
    right->addStretch();
    auto *main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addLayout(right);

    // Every change of the type text tries to copy the current catalogue row into the receiver
    // boxes; DBEdit1Change decides whether it applies.
    connect(DBEdit1, &QLineEdit::textChanged, this, [this] { zp::guard(this, [this] { DBEdit1Change(); }); });
    zp::connectGuarded(DBNavigator2, &QToolButton::clicked, this, &Tmfconsum::DBNavigator2Click);
    zp::connectGuarded(SpeedButton1, &QToolButton::clicked, this, &Tmfconsum::SpeedButton1Click);
    zp::connectGuarded(SpeedButton2, &QToolButton::clicked, this, &Tmfconsum::SpeedButton2Click);
    zp::connectGuarded(SpeedButton3, &QToolButton::clicked, this, &Tmfconsum::SpeedButton3Click);
    zp::connectGuarded(SpeedButton4, &QToolButton::clicked, this, &Tmfconsum::SpeedButton4Click);
    zp::connectGuarded(SpeedButton6, &QToolButton::clicked, this, &Tmfconsum::SpeedButton6Click);
    zp::connectGuarded(SpeedButton7, &QToolButton::clicked, this, &Tmfconsum::SpeedButton7Click);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfconsum::BitBtn3Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfconsum::BitBtn1Click);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfconsum::BitBtn2Click);
    zp::connectGuarded(BitBtn9, &QPushButton::clicked, this, &Tmfconsum::BitBtn9Click);
    zp::connectGuarded(BitBtn10, &QPushButton::clicked, this, &Tmfconsum::BitBtn10Click);
}

Tmfconsum::~Tmfconsum() = default;

bool Tmfconsum::eventFilter(QObject *watched, QEvent *event)
{
    // The choice runs on the press itself, and the event still goes to the base filter afterwards.
    if (event->type() == QEvent::MouseButtonPress && (watched == Edit7 || watched == Edit8))
        zp::guard(this, [this, watched] { watched == Edit7 ? Edit7Click() : Edit8Click(); });
    return zp::Form::eventFilter(watched, event);
}

void Tmfconsum::FormActivate()
{
    if (!requireProject(this))
        return;
    const QString folder = ctx().projectFolder;
    Panel1->hide();
    // Each activation leaves catalogue editing locked; DBNavigator2Click is what opens the boxes
    // again.
    for (QLineEdit *e : {DBEdit1, DBEdit2, DBEdit3})
        e->setEnabled(false);
    // Open from the first showing for the run; opened again at a showing once its folder
    // is no longer the one it was read from (its lock file made anew, say), whose saves
    // are refused: the row typed and refused stays on screen until then. A new type being
    // typed goes on as a new type of the catalogue there now; else the type chosen stays.
    if (!tbdebite_ || !tbdebite_->table().inItsFolder()) {
        const QString catalogue = zp::desktop::catalogFolder();
        if (TableFile::exists(catalogue, QString::fromLatin1(kReceiverCatalogue))) {
            // The current type is kept by its field values, not by its row number, because the
            // reopened table may hold its rows in a different order.
            const bool newType = tbdebite_ && tbdebite_->state() == Cursor::State::Insert;
            const QStringList chosen = tbdebite_ && !newType && !tbdebite_->isEmpty()
                                           ? tbdebite_->table().rowValues(tbdebite_->row())
                                           : QStringList();
            tbdebite_ = Cursor::open(catalogue, QString::fromLatin1(kReceiverCatalogue));
            if (newType)
                tbdebite_->append();
            else
                standOnType(chosen);
        } else {
            zp::Dialogs::info(this, QStringLiteral("Catalogul receptorilor debitesp.dbf lipseste din folderul "
                                                   "cataloagelor."));
        }
    }
    // The mark of the draw-point sizing; rerovi keeps no room-by-room tables in its projects.
    if (ctx().edition != zp::core::Edition::Rerovi)
        TableFile::openOrCreate(folder, QString::fromLatin1(kDrawPointMarkTable), drawPointMarkFields());
    // A missing draw-point table means a project with no sizing yet, so totals left from another
    // project are cleared before the table is created below.
    if (!TableFile::exists(folder, QString::fromLatin1(kDrawPointsTable))) {
        Edit7->clear();
        Edit8->clear();
        white(Edit7);
        white(Edit8);
    }
    tbdcalcul_ = std::make_unique<Cursor>(
        TableFile::openOrCreate(folder, QString::fromLatin1(kDrawPointsTable), drawPointFields()));
    // With no rows, the receiver boxes are cleared and Calcul final is not enabled here. Edit7 and
    // Edit8 are left as they were, unless they were cleared above.
    if (tbdcalcul_->isEmpty()) {
        for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
            e->clear();
        return;
    }
    // Totals from an earlier showing are cleared, so a volume is only passed on after a new Calcul
    // final.
    Edit7->clear();
    Edit8->clear();
    white(Edit7);
    white(Edit8);
    tbdcalcul_->first();
    showRow();
    BitBtn3->setEnabled(true);
}

void Tmfconsum::showRow()
{
    const bool has = tbdcalcul_ && !tbdcalcul_->isEmpty();
    QLineEdit *boxes[4] = {Edit1, Edit2, Edit3, Edit4};
    // The fields map to the boxes in order: count, type, equivalent, flow. With no row, all four
    // boxes are emptied.
    for (int f = 0; f < DrawPointFieldCount; ++f)
        boxes[f]->setText(has ? tbdcalcul_->value(f) : QString());
}

void Tmfconsum::standOnType(const QStringList &chosen)
{
    if (chosen.isEmpty()) {
        showCatalogueRow();
        return;
    }
    // The type chosen stays chosen, as its boxes show it; gone from the catalogue, no type
    // is shown, and the receiver boxes keep what was taken from it.
    const TableFile &t = tbdebite_->table();
    for (int r = 0; r < t.rowCount(); ++r)
        if (t.rowValues(r) == chosen) {
            tbdebite_->moveTo(r);
            return;
        }
    // Without the blocker, clearing DBEdit1 would fire DBEdit1Change, which would overwrite
    // Edit2–Edit4 with the reopened cursor's current row.
    const QSignalBlocker quiet(DBEdit1);
    for (QLineEdit *e : {DBEdit1, DBEdit2, DBEdit3})
        e->clear();
}

void Tmfconsum::showCatalogueRow()
{
    const bool has = tbdebite_ && !tbdebite_->isEmpty();
    // The boxes show the cursor's current row. DBEdit1Change then reads that row from the cursor,
    // not from these boxes.
    DBEdit2->setText(has ? tbdebite_->value(CatEquivalent) : QString());
    DBEdit3->setText(has ? tbdebite_->value(CatFlow) : QString());
    DBEdit1->setText(has ? tbdebite_->value(CatType) : QString());
    DBEdit1Change(); // also when two types read alike
}

void Tmfconsum::supplyTimeClick(int k)
{
    // Any of the five buttons enables both groups. Choosing again only replaces a and the hours;
    // rows already saved keep the flow computed with the earlier a.
    GroupBox1->setEnabled(true);
    GroupBox6->setEnabled(true);
    Label7->setText(QString::fromLatin1(kSupplyTimes[k].a));
    Label11->setText(QString::fromLatin1(kSupplyTimes[k].hours));
    BitBtn3->setEnabled(true);
}

void Tmfconsum::DBEdit1Change()
{
    // Choosing a catalogue row (not typing a new type) fills the receiver boxes.
    if (!tbdebite_ || tbdebite_->isEmpty() || tbdebite_->state() != Cursor::State::Browse)
        return;
    // The values are copied from the cursor's current row into the receiver boxes, ready to be
    // saved by SpeedButton6Click.
    Edit2->setText(tbdebite_->value(CatType));
    Edit3->setText(tbdebite_->value(CatEquivalent));
    Edit4->setText(tbdebite_->value(CatFlow));
}

void Tmfconsum::DBNavigator1Click(int button)
{
    if (!tbdebite_)
        return;
    // A new type not yet posted is left by the record buttons, and by a post of empty
    // boxes: a row nothing was typed into is no type.
    const bool newType = tbdebite_->state() == Cursor::State::Insert;
    const bool moving = button == CFirst || button == CPrior || button == CNext || button == CLast;
    if (newType && (moving || (button == CPost && DBEdit1->text().trimmed().isEmpty() &&
                               DBEdit2->text().trimmed().isEmpty() && DBEdit3->text().trimmed().isEmpty()))) {
        // Cancelling drops the unsaved row, so the move below starts from the catalogue as it was
        // before DBNavigator2Click.
        tbdebite_->cancel();
        for (QLineEdit *e : {DBEdit1, DBEdit2, DBEdit3})
            e->setEnabled(false);
        if (button == CPost) {
            showCatalogueRow();
            return;
        }
    }
    switch (button) {
    case CFirst: tbdebite_->first(); break;
    case CPrior: tbdebite_->prior(); break;
    case CNext: tbdebite_->next(); break;
    case CLast: tbdebite_->last(); break;
    case CDelete:
        // An empty catalogue, or a declined question, returns before showCatalogueRow, so the
        // boxes stay as they are.
        if (tbdebite_->isEmpty() ||
            !zp::Dialogs::askYesNo(this, QStringLiteral("Doriti sa stergeti tipul de consumator?")))
            return;
        tbdebite_->del();
        break;
    case CPost: {
        if (tbdebite_->state() == Cursor::State::Browse)
            tbdebite_->edit();
        // The equivalent and the specific flow are numbers; checked before the catalogue is written.
        zp::boxNumber(DBEdit2);
        zp::boxNumber(DBEdit3);
        tbdebite_->setValue(CatType, DBEdit1->text().trimmed());
        tbdebite_->setValue(CatEquivalent, DBEdit2->text().trimmed());
        tbdebite_->setValue(CatFlow, DBEdit3->text().trimmed());
        tbdebite_->post();
        for (QLineEdit *e : {DBEdit1, DBEdit2, DBEdit3})
            e->setEnabled(false);
        break;
    }
    case CCancel:
        tbdebite_->cancel();
        for (QLineEdit *e : {DBEdit1, DBEdit2, DBEdit3})
            e->setEnabled(false);
        break;
    }
    // Every path that changes the cursor ends here, so the boxes and the receiver boxes show the
    // row the cursor now stands on.
    showCatalogueRow();
}

void Tmfconsum::DBNavigator2Click()
{
    if (!tbdebite_)
        return;
    // The cursor enters insert state before the boxes are cleared. The textChanged from clearing
    // DBEdit1 therefore finds a non-browse state and leaves the receiver boxes alone.
    tbdebite_->append();
    for (QLineEdit *e : {DBEdit1, DBEdit2, DBEdit3}) {
        e->setEnabled(true);
        e->clear();
    }
    DBEdit1->setFocus();
}

void Tmfconsum::computeFlow()
{
    const long long n = zp::boxInteger(Edit1);
    const long double e = zp::boxNumber(Edit3);
    // Label7 holds the constant a of the chosen supply time, as set by supplyTimeClick.
    const long double a = parseExtended(Label7->text());
    // When drawPointFlow_l_s gives no value, Edit4 keeps its previous text, and that is the flow
    // SpeedButton6Click writes.
    if (const auto q = drawPointFlow_l_s(n, e, a, ComboBox1->currentText()))
        Edit4->setText(floatToText(*q));
}

void Tmfconsum::SpeedButton1Click() { tbdcalcul_->first(); showRow(); }
void Tmfconsum::SpeedButton2Click() { tbdcalcul_->prior(); showRow(); }
void Tmfconsum::SpeedButton3Click() { tbdcalcul_->next(); showRow(); }
void Tmfconsum::SpeedButton4Click() { tbdcalcul_->last(); showRow(); }

void Tmfconsum::SpeedButton6Click()
{
    // Yes adds a row, No rewrites the current one: backing out of the question writes neither.
    const zp::Answer answer = zp::Dialogs::choose(
        this, QStringLiteral("Apasati YES pentru validarea noii inregistrari sau NO pentru modificare"),
        zp::Buttons::YesNo);
    if (answer != zp::Answer::Yes && answer != zp::Answer::No)
        return;
    computeFlow(); // a box without a number stops here, before the table changes
    if (answer == zp::Answer::Yes)
        tbdcalcul_->append();
    else if (tbdcalcul_->state() == Cursor::State::Browse)
        tbdcalcul_->edit();
    tbdcalcul_->setValue(DpCount, Edit1->text().trimmed());
    // The type and the flow are stored as shown, without trimming; the count and the equivalent
    // are trimmed.
    tbdcalcul_->setValue(DpType, Edit2->text());
    tbdcalcul_->setValue(DpEquivalent, Edit3->text().trimmed());
    tbdcalcul_->setValue(DpFlow, Edit4->text());
    tbdcalcul_->post();
    BitBtn3->setEnabled(true);
}

void Tmfconsum::SpeedButton7Click()
{
    if (tbdcalcul_->isEmpty() || !zp::Dialogs::askYesNo(this, QStringLiteral("Doriti sa stergeti inregistrarea?")))
        return;
    tbdcalcul_->del();
    // After a delete the cursor goes back to the first row, which is shown, or the boxes are
    // emptied when no row is left.
    tbdcalcul_->first();
    showRow();
}

void Tmfconsum::BitBtn3Click()
{
    const DrawPointTotals t = drawPointTotals(tbdcalcul_->table());
    // The receiver count is kept for the simultaneity reduction in BitBtn1Click. The new totals
    // replace the box texts but not chosenVolume_ or the yellow mark, so a chosen volume changes
    // only with a new click on Edit7 or Edit8.
    receiverCount_ = t.receivers;
    Edit5->setText(floatToText(t.sumE));
    Edit6->setText(floatToText(t.sumQ_l_s));
    Edit7->setText(floatToText(t.perHour_l()));
    Edit8->setText(floatToText(t.perTenMinutes_l()));
}

void Tmfconsum::chooseVolume(QLineEdit *chosen, QLineEdit *other)
{
    const double v = zp::text::parseFloat(chosen->text());
    chosenVolume_ = v;
    HotWaterHandover &hw = ctx().part<HotWaterHandover>();
    // Choosing a volume sets the percent to zero, and BitBtn9Click does the reverse: the handover
    // carries either a flow or a percent.
    hw.hotWaterFlow = v;
    hw.hotWaterPercent = 0;
    // The chosen box is marked yellow and the other is reset to white, so only one shows as
    // chosen.
    yellow(chosen);
    white(other);
    BitBtn1->setEnabled(true);
}

void Tmfconsum::Edit7Click() { chooseVolume(Edit7, Edit8); }
void Tmfconsum::Edit8Click() { chooseVolume(Edit8, Edit7); }

void Tmfconsum::BitBtn2Click() { Panel1->show(); }
void Tmfconsum::BitBtn10Click() { Panel1->hide(); }

void Tmfconsum::BitBtn9Click()
{
    const double percent = double(zp::boxNumber(Edit9));
    // The bounds are inclusive: 0 and 100 are accepted, while 100.5 or -1 stop here with a message
    // and leave the handover as it was.
    if (percent < 0 || percent > 100) {
        zp::Dialogs::info(this, QStringLiteral("Procentul trebuie sa fie intre 0 si 100"));
        return;
    }
    // The hot water takes this share of the heat for heating; the by-persons
    // need no longer counts, so it cannot override the choice.
    HotWaterHandover &hw = ctx().part<HotWaterHandover>();
    hw.hotWaterPercent = percent;
    // The flow is zeroed so that the accessories form works from the percent alone.
    hw.hotWaterFlow = 0;
    hw.hotWaterNeedByPersons = 0;
    hw.hotWaterPersonCount = 0;
    Panel1->hide();
    openAccessories();
}

void Tmfconsum::BitBtn1Click()
{
    HotWaterHandover &hw = ctx().part<HotWaterHandover>();
    hw.hotWaterPersonCount = 0;
    hw.hotWaterNeedByPersons = 0;
    hw.hotWaterPercent = 0;
    // From the chosen volume each time, so a second click does not reduce it again.
    const bool reduce = hw.rapidReportChosen == 1 || hw.hotWaterFromAdditions == 1 || hw.associationsReportChosen == 1;
    // The reduction applies when any of the three flags is 1, and uses the receiver count from the
    // last Calcul final.
    hw.hotWaterFlow = reduce ? double(applySimultaneity(chosenVolume_, double(receiverCount_))) : chosenVolume_;
    openAccessories();
}

void Tmfconsum::openAccessories()
{
    zp::core::OpenRequest rq;
    rq.owner = this;
    // The accessories form opens with this form as owner, through the same opener registry this
    // file uses for itself.
    zp::core::openTarget(QStringLiteral("mfaccesorii"), rq);
}

Tmfconsum *mfconsum() { return zp::formInstance<Tmfconsum>(); }

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mfconsum() {
    // The form is reached from the menu under the name mfconsum, shown through the shared
    // instance.
    zp::core::registerOpener(QStringLiteral("mfconsum"), [](const zp::core::OpenRequest &rq) { showAsRequested(mfconsum(), rq); });
}
