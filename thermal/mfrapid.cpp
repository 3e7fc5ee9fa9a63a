/*
 * Runs the quick sizing form, which computes heat by volume either per heated room of a dwelling
 * or per apartment type of an owners' association. Each group edits one table through its own
 * cursor (tbrapid_, tbasociatii_), using a seven-button navigator to browse, append, validate and
 * delete rows. FormActivate reads the kind from the shared context and opens one table; in the
 * Rerovi edition it can instead wait for the designer to choose the kind. Edits to the inputs
 * recompute the volume and heat boxes, and loading_ keeps that from running while code fills the
 * boxes itself. SpeedButton16 stores the chosen total for hot water and opens "mfacm", first
 * copying the quick rows into the additions table outside Rerovi.
 */
#include "thermal/mfrapid.h"
#include "thermal/openers.h"

#include "core/context.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/table/cursor.h"
#include "platform/text/numbers.h"
#include "thermal/accessories.h"
#include "thermal/quicksizing.h"
#include "thermal/totalstables.h"
#include "thermal/totalsui.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zp::thermal;
using zp::core::ctx;
using zp::table::Cursor;
using zp::table::TableFile;
using zp::text::floatToText;

namespace {

// Tooltips of the seven navigator buttons, in the order first, prior, next, last, new, validate,
// delete. Index k also picks the glyph below and names the button SpeedButton(firstNumber + k), so
// both arrays must keep the order that the SpeedButton1..7 and 9..15 handlers expect.
const char *const kNavigationHints[7] = {"Prima inregistrare", "Inregistrarea anterioara", "Inregistrarea urmatoare",
                                         "Ultima inregistrare", "O noua inregistrare", "Valideaza inregistrarea",
                                         "Sterge inregistrarea"};
// Button captions, parallel to kNavigationHints entry for entry.
const char *const kNavigationGlyphs[7] = {"|<", "<", ">", ">|", "+", "OK", "-"};

// Shows the yellow of the boxes the designer must fill or read first.

// A computed value, or the box's text as it stands when an input is not yet a number.
bool tryNumber(const QString &t, long double &v) { return zp::text::tryParseExtended(t, v); }


} // namespace

Tmfrapid::Tmfrapid(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfrapid"));
    setWindowTitle(QStringLiteral("Proiectare rapida"));

    // The three groups hold the dwellings, the associations and the next-step row; the picture
    // label and the layouts are built after them.
    GroupBox1 = named(new QGroupBox(QStringLiteral(" Locuinte individuale - case, apartamente "), this),
                      QStringLiteral("GroupBox1"));
    GroupBox2 = named(new QGroupBox(QStringLiteral("Blocuri, scari, asociatii de proprietari "), this),
                      QStringLiteral("GroupBox2"));
    GroupBox3 = named(new QGroupBox(QStringLiteral("  Pasul urmator  "), this), QStringLiteral("GroupBox3"));

    // Edit1 holds the declared room count, which SpeedButton5Click uses as the upper limit for new
    // rooms. In Rerovi, a press on it is also one of the two ways to choose the kind.
    Edit1 = namedBox(GroupBox1, QStringLiteral("Edit1"));
    yellow(Edit1);
    Edit2 = namedBox(GroupBox1, QStringLiteral("Edit2"), QStringLiteral(" "));
    Edit3 = namedBox(GroupBox1, QStringLiteral("Edit3"), QStringLiteral(" "));
    Edit4 = namedBox(GroupBox1, QStringLiteral("Edit4"), QStringLiteral(" "));
    Edit5 = namedBox(GroupBox1, QStringLiteral("Edit5"), QStringLiteral(" "));
    ComboBox1 = named(new QComboBox(GroupBox1), QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems(dwellingLoadItems());
    // The load is read from the edit text, not from the item index, so a typed value counts as
    // much as a listed one; 45 is only the starting text.
    ComboBox1->setEditText(QStringLiteral("45"));
    Edit6 = namedBox(GroupBox1, QStringLiteral("Edit6"), QStringLiteral(" "));
    Edit7 = namedBox(GroupBox1, QStringLiteral("Edit7"), QStringLiteral(" "));
    Edit8 = namedBox(GroupBox1, QStringLiteral("Edit8"), QStringLiteral("1"));
    yellow(Edit8);
    // The total is computed only. While it is disabled, eventFilter ignores presses on it, so
    // Edit8Click cannot run until openRooms enables it.
    Edit8->setReadOnly(true);
    Edit8->setEnabled(false);
    auto *f1 = new QFormLayout;
    f1->addRow(QStringLiteral("Numarul de incaperi incalzite"), Edit1);
    f1->addRow(QStringLiteral("Incaperea numarul "), Edit2);
    f1->addRow(QStringLiteral("Numele incaperii"), Edit3);
    f1->addRow(QStringLiteral("Suprafata incaperii  (m2)"), Edit4);
    f1->addRow(QStringLiteral("Inaltimea incaperii  (m)"), Edit5);
    f1->addRow(QStringLiteral("W/mc in calcul"), ComboBox1);
    f1->addRow(QStringLiteral("Volum calculat  (m3)"), Edit6);
    f1->addRow(QStringLiteral("Caldura calculata"), Edit7);
    f1->addRow(QStringLiteral("Caldura calculata in total"), Edit8);
    // The arrays hold the addresses of the member pointers, so the navigator lambda can fill
    // SpeedButton1..7 and 9..15 directly; number 8 is left for the kind-choice button.
    QToolButton **nav1[7] = {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4,
                             &SpeedButton5, &SpeedButton6, &SpeedButton7};
    QToolButton **nav2[7] = {&SpeedButton9,  &SpeedButton10, &SpeedButton11, &SpeedButton12,
                             &SpeedButton13, &SpeedButton14, &SpeedButton15};
    // Builds one row of seven tool buttons followed by a stretch. The buttons are named from
    // firstNumber upward and written through buttons[k], so firstNumber must match the pointers
    // passed in.
    auto navigator = [](QWidget *owner, QToolButton **buttons[7], int firstNumber) {
        auto *row = new QHBoxLayout;
        for (int k = 0; k < 7; ++k) {
            auto *b = named(new QToolButton(owner), QStringLiteral("SpeedButton%1").arg(firstNumber + k));
            b->setText(QString::fromLatin1(kNavigationGlyphs[k]));
            b->setToolTip(QString::fromLatin1(kNavigationHints[k]));
            *buttons[k] = b;
            row->addWidget(b);
        }
        row->addStretch();
        return row;
    };
    auto *v1 = new QVBoxLayout(GroupBox1);
    v1->addLayout(f1);
    v1->addLayout(navigator(GroupBox1, nav1, 1));

    ComboBox2 = named(new QComboBox(GroupBox2), QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->addItems(apartmentTypes());
    ComboBox2->setEditText(QString());
    Edit9 = namedBox(GroupBox2, QStringLiteral("Edit9"), QStringLiteral("1"));
    Edit10 = namedBox(GroupBox2, QStringLiteral("Edit10"), QStringLiteral("1"));
    Edit11 = namedBox(GroupBox2, QStringLiteral("Edit11"), QStringLiteral("1"));
    Edit12 = namedBox(GroupBox2, QStringLiteral("Edit12"), QStringLiteral("1"));
    ComboBox3 = named(new QComboBox(GroupBox2), QStringLiteral("ComboBox3"));
    ComboBox3->setEditable(true);
    ComboBox3->addItems(associationLoadItems());
    ComboBox3->setEditText(QStringLiteral("45"));
    Edit13 = namedBox(GroupBox2, QStringLiteral("Edit13"), QStringLiteral("1"));
    Edit14 = namedBox(GroupBox2, QStringLiteral("Edit14"), QStringLiteral("1"));
    yellow(Edit14);
    Edit14->setReadOnly(true);
    Edit14->setEnabled(false);
    // The number filter goes on the association inputs, on both computed boxes and on the editable
    // part of the load combo.
    for (QLineEdit *e : {Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, ComboBox3->lineEdit()})
        zp::installNumberFilter(e);
    auto *f2 = new QFormLayout;
    f2->addRow(QStringLiteral("Tipul de apartament"), ComboBox2);
    f2->addRow(QStringLiteral("Numar de astfel de apartamente"), Edit9);
    f2->addRow(QStringLiteral("Suprafata rerovia a unui apartament  (m2)"), Edit10);
    f2->addRow(QStringLiteral("Inaltimea medie a camerelor  (m)"), Edit11);
    f2->addRow(QStringLiteral("Volumul rerovi calculat  (m3)"), Edit12);
    f2->addRow(QStringLiteral("Cantitate de caldura pe m3"), ComboBox3);
    f2->addRow(QStringLiteral("Necesar de caldura la varf de sarcina"), Edit13);
    f2->addRow(QStringLiteral("Caldura calculata in total"), Edit14);
    auto *v2 = new QVBoxLayout(GroupBox2);
    v2->addLayout(f2);
    v2->addLayout(navigator(GroupBox2, nav2, 9));

    SpeedButton16 = named(new QPushButton(QStringLiteral("Apa calda menajera"), GroupBox3),
                          QStringLiteral("SpeedButton16"));
    auto *title = new QLabel(QStringLiteral("Dimensionare Rapida"), GroupBox3);
    title->setFrameShape(QFrame::Panel);
    title->setFrameShadow(QFrame::Raised);
    title->setAlignment(Qt::AlignCenter);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() * 1.3);
    title->setFont(tf);
    auto *h3 = new QHBoxLayout(GroupBox3);
    h3->addWidget(SpeedButton16);
    h3->addWidget(title, 1);
    // SpeedButton8 and SpeedButton17 are created only in this edition and stay nullptr otherwise.
    // FormActivate, openRooms, openAssociations and Edit1Click test SpeedButton8 to tell which
    // layout is in use.
    if (ctx().edition == zp::core::Edition::Rerovi) {
        // The reduced edition chooses the kind here: both groups are shown, a click on
        // the number of rooms takes the dwellings, the button the owners' associations.
        SpeedButton8 = named(new QPushButton(QStringLiteral("Selectati acest tip de calcul"), GroupBox2),
                             QStringLiteral("SpeedButton8"));
        v2->insertWidget(0, SpeedButton8);
        zp::connectGuarded(SpeedButton8, &QPushButton::clicked, this, &Tmfrapid::SpeedButton8Click);
        // Qt gives no click signal for a line edit, so presses on Edit1 are caught in eventFilter
        // and turned into Edit1Click.
        Edit1->installEventFilter(this);
        // It goes on to the accessories through hot water and reaches the unit converter
        // from here.
        SpeedButton16->setText(QStringLiteral("Accesorii"));
        SpeedButton17 = named(new QPushButton(QStringLiteral("Transformari"), GroupBox3),
                              QStringLiteral("SpeedButton17"));
        h3->addWidget(SpeedButton17);
        // The converter is opened by its registered name, with this form as owner, inside
        // zp::guard like the other handlers.
        connect(SpeedButton17, &QPushButton::clicked, this, [this] {
            zp::guard(this, [this] {
                zp::core::OpenRequest rq;
                rq.owner = this;
                zp::core::openTarget(QStringLiteral("mftransformari"), rq);
            });
        });
    }

    // The picture on the right: a house over the load in W/m3.
    auto *picture = new QLabel(QStringLiteral("Q = V × q\n\nW / m³"), this);
    picture->setAlignment(Qt::AlignCenter);
    picture->setMinimumWidth(220);
    picture->setFrameShape(QFrame::StyledPanel);
    QFont pf = picture->font();
    pf.setPointSizeF(pf.pointSizeF() * 2);
    pf.setItalic(true);
    picture->setFont(pf);
    paintRole(picture, QPalette::WindowText, Qt::darkBlue);

    auto *left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addWidget(GroupBox2);
    left->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(picture);
    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(GroupBox3);

    // Every navigator and hand-over button goes through connectGuarded. The handlers dereference
    // the cursors, so they rely on openRooms or openAssociations having created them and on the
    // buttons staying disabled until then.
    zp::connectGuarded(SpeedButton1, &QToolButton::clicked, this, &Tmfrapid::SpeedButton1Click);
    zp::connectGuarded(SpeedButton2, &QToolButton::clicked, this, &Tmfrapid::SpeedButton2Click);
    zp::connectGuarded(SpeedButton3, &QToolButton::clicked, this, &Tmfrapid::SpeedButton3Click);
    zp::connectGuarded(SpeedButton4, &QToolButton::clicked, this, &Tmfrapid::SpeedButton4Click);
    zp::connectGuarded(SpeedButton5, &QToolButton::clicked, this, &Tmfrapid::SpeedButton5Click);
    zp::connectGuarded(SpeedButton6, &QToolButton::clicked, this, &Tmfrapid::SpeedButton6Click);
    zp::connectGuarded(SpeedButton7, &QToolButton::clicked, this, &Tmfrapid::SpeedButton7Click);
    zp::connectGuarded(SpeedButton9, &QToolButton::clicked, this, &Tmfrapid::SpeedButton9Click);
    zp::connectGuarded(SpeedButton10, &QToolButton::clicked, this, &Tmfrapid::SpeedButton10Click);
    zp::connectGuarded(SpeedButton11, &QToolButton::clicked, this, &Tmfrapid::SpeedButton11Click);
    zp::connectGuarded(SpeedButton12, &QToolButton::clicked, this, &Tmfrapid::SpeedButton12Click);
    zp::connectGuarded(SpeedButton13, &QToolButton::clicked, this, &Tmfrapid::SpeedButton13Click);
    zp::connectGuarded(SpeedButton14, &QToolButton::clicked, this, &Tmfrapid::SpeedButton14Click);
    zp::connectGuarded(SpeedButton15, &QToolButton::clicked, this, &Tmfrapid::SpeedButton15Click);
    zp::connectGuarded(SpeedButton16, &QPushButton::clicked, this, &Tmfrapid::SpeedButton16Click);
    // A click on a total sums its table again.
    for (QLineEdit *e : {Edit8, Edit14})
        e->installEventFilter(this);
    // A room's heat and an apartment type's need follow every change of their inputs.
    for (QLineEdit *e : {Edit4, Edit5})
        connect(e, &QLineEdit::textChanged, this, [this] { zp::guard(this, [this] { recomputeRoom(); }); });
    connect(ComboBox1, &QComboBox::currentTextChanged, this,
            [this] { zp::guard(this, [this] { recomputeRoom(); }); });
    for (QLineEdit *e : {Edit9, Edit10, Edit11})
        connect(e, &QLineEdit::textChanged, this, [this] { zp::guard(this, [this] { recomputeAssociation(); }); });
    connect(ComboBox3, &QComboBox::currentTextChanged, this,
            [this] { zp::guard(this, [this] { recomputeAssociation(); }); });
}

Tmfrapid::~Tmfrapid() = default;

// Only mouse presses on Edit1, Edit8 and Edit14 are acted on. The event is always passed on to the
// base filter, so the box still gets its normal handling after the click method has run.
bool Tmfrapid::eventFilter(QObject *watched, QEvent *event)
{
    // A disabled box (greyed with its group, or before activation) takes no click; the
    // window system still delivers the press to it.
    if (event->type() == QEvent::MouseButtonPress && (watched == Edit1 || watched == Edit8 || watched == Edit14) &&
        static_cast<QWidget *>(watched)->isEnabled())
        zp::guard(this, [this, watched] {
            // The branch order matters only for readability; the condition above has already
            // limited watched to these three boxes.
            if (watched == Edit1)
                Edit1Click();
            else if (watched == Edit8)
                Edit8Click();
            else
                Edit14Click();
        });
    return zp::Form::eventFilter(watched, event);
}

void Tmfrapid::FormActivate()
{
    // Without an open project nothing is opened, and the groups keep the state they had.
    if (!requireProject(this))
        return;
    // The main program shows only the group of the kind its menu chose; rerovi's layout
    // shows both and disables the one not chosen.
    const bool bothShown = SpeedButton8 != nullptr;
    // Dwellings are tested first; if both context flags were 1, the association group would stay
    // disabled.
    if (ctx().quickForDwellings == 1) {
        GroupBox2->setVisible(bothShown);
        GroupBox2->setEnabled(false);
        GroupBox1->show();
        GroupBox1->setEnabled(true);
        openRooms();
    } else if (ctx().quickForAssociations == 1) {
        GroupBox1->setVisible(bothShown);
        GroupBox1->setEnabled(false);
        GroupBox2->show();
        GroupBox2->setEnabled(true);
        openAssociations();
    } else if (bothShown) {
        awaitKindChoice();
    }
}

void Tmfrapid::FormClose()
{
    // Undoes the disabling done by FormActivate or chooseKind, so the next activation starts with
    // both groups enabled.
    GroupBox1->setEnabled(true);
    GroupBox2->setEnabled(true);
}

void Tmfrapid::openRooms()
{
    // Assigning a new cursor destroys the previous one; the table is created in the project folder
    // with quickRoomFields if it does not exist yet.
    tbrapid_ = std::make_unique<Cursor>(
        TableFile::openOrCreate(ctx().projectFolder, QString::fromLatin1(kQuickRoomsTable), quickRoomFields()));
    tbrapid_->first();
    {
        QScopedValueRollback<bool> quiet(loading_, true);
        Edit2->setText(QStringLiteral("1"));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, ComboBox1,
                                                       SpeedButton5, SpeedButton6, SpeedButton16})
        w->setEnabled(true);
    if (SpeedButton8)
        SpeedButton8->setEnabled(false);
    // The order matters: navigation is enabled before showRoom fills the boxes from the first row,
    // and the total is summed last.
    setRoomNavigation(true);
    showRoom();
    roomTotal();
}

void Tmfrapid::openAssociations()
{
    // Same pattern as openRooms, for the associations table and its fields.
    tbasociatii_ = std::make_unique<Cursor>(TableFile::openOrCreate(
        ctx().projectFolder, QString::fromLatin1(kAssociationsTable), associationFields()));
    tbasociatii_->first();
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox2, ComboBox3, Edit9, Edit10, Edit11, SpeedButton13,
                                                       SpeedButton14, SpeedButton16})
        w->setEnabled(true);
    if (SpeedButton8)
        SpeedButton8->setEnabled(false);
    setAssociationNavigation(true);
    showAssociation();
    associationTotal();
}

// No kind chosen yet for this project: both groups wait, only their choices answer.
void Tmfrapid::awaitKindChoice()
{
    // Dropping both cursors makes showRoom and showAssociation clear the boxes and makes both
    // totals read 0.
    tbrapid_.reset();
    tbasociatii_.reset();
    for (QGroupBox *g : {GroupBox1, GroupBox2}) {
        g->show();
        g->setEnabled(true);
    }
    showRoom();
    showAssociation();
    {
        // The totals are written with loading_ held, so no recompute handler reacts to the fill.
        QScopedValueRollback<bool> quiet(loading_, true);
        roomTotal();
        associationTotal();
    }
    for (QWidget *w : std::initializer_list<QWidget *>{
             Edit2,         Edit3,         Edit4,         Edit5,         Edit6,         Edit7,         Edit8,
             ComboBox1,     SpeedButton1,  SpeedButton2,  SpeedButton3,  SpeedButton4,  SpeedButton5,  SpeedButton6,
             SpeedButton7,  ComboBox2,     ComboBox3,     Edit9,         Edit10,        Edit11,        Edit12,
             Edit13,        Edit14,        SpeedButton9,  SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton13,
             SpeedButton14, SpeedButton15, SpeedButton16})
        w->setEnabled(false);
    // Only Edit1 and SpeedButton8 remain enabled, because they are the two ways to choose the
    // kind. This method runs only when bothShown is true, so SpeedButton8 is not null.
    Edit1->setEnabled(true);
    SpeedButton8->setEnabled(true);
}

bool Tmfrapid::chooseKind(bool associations, const QString &question)
{
    // Returns false and changes nothing when there is no project or the designer answers No.
    if (!requireProject(this) || !zp::Dialogs::askYesNo(this, question))
        return false;
    HotWaterHandover &hw = ctx().part<HotWaterHandover>();
    (associations ? hw.associationsReportChosen : hw.rapidReportChosen) = 1;
    ctx().quickForDwellings = associations ? 0 : 1;
    ctx().quickForAssociations = associations ? 1 : 0;
    // The groups are enabled before the table opens; openRooms and openAssociations then enable
    // the boxes inside the chosen group.
    GroupBox1->setEnabled(!associations);
    GroupBox2->setEnabled(associations);
    if (associations)
        openAssociations();
    else
        openRooms();
    return true;
}

void Tmfrapid::Edit1Click()
{
    // Only while the kind is still open: a later click is a click into the box.
    if (!SpeedButton8 || ctx().quickForDwellings == 1)
        return;
    // Asks about dwellings. A No leaves the form waiting for a choice.
    chooseKind(false, QStringLiteral("Ati ales proiecarea rapida pentru locuinte individuale! Sunteti de acord?"));
}

void Tmfrapid::SpeedButton8Click()
{
    // When associations are already chosen, || short-circuits and no question is asked. If the
    // designer answers No, chooseKind returns false and the box states below stay as they are.
    if (ctx().quickForAssociations == 1 ||
        !chooseKind(true, QStringLiteral("Ati ales proiecarea rapida pentru asociatii de proprietari! "
                                         "Sunteti de acord?")))
        return;
    // The total answers a click; the volume and the need are computed.
    Edit14->setEnabled(true);
    // openAssociations enables the inputs but not these results; they are disabled here so they
    // can only be computed.
    Edit12->setEnabled(false);
    Edit13->setEnabled(false);
}

// ---------------------------------------------------------------- dwellings

void Tmfrapid::showRoom()
{
    QScopedValueRollback<bool> quiet(loading_, true);
    // has is false both for a null cursor and for an empty table, and v then returns empty text
    // for every field.
    const bool has = tbrapid_ && !tbrapid_->isEmpty();
    auto v = [&](int f) { return has ? tbrapid_->value(f) : QString(); };
    // Loading the declared count from the row means each stored row carries its own copy of it.
    Edit1->setText(v(QrDeclared));
    // An empty table starts at room number 1, so that the first "+" can count on.
    Edit2->setText(has ? v(QrNumber) : QStringLiteral("1"));
    Edit3->setText(v(QrName));
    Edit4->setText(v(QrArea));
    Edit5->setText(v(QrHeight));
    // The load goes to the edit text, so a stored value that is not among the list items still
    // shows.
    ComboBox1->setEditText(v(QrLoad));
    Edit6->setText(v(QrVolume));
    Edit7->setText(v(QrHeat));
}

void Tmfrapid::roomTotal()
{
    // The sum leaves the current row where it is.
    Edit8->setText(floatToText(tbrapid_ ? sumOfField(tbrapid_->table(), QrHeat) : 0));
}

void Tmfrapid::recomputeRoom()
{
    // The flag stops re-entry: the writes below emit textChanged on Edit4 and Edit5, which are
    // connected back to this method.
    if (loading_)
        return;
    // When both inputs are empty they become "0", so the results are computed from zeros instead
    // of being cleared.
    if (Edit5->text().isEmpty() && Edit4->text().isEmpty()) {
        QScopedValueRollback<bool> quiet(loading_, true);
        Edit4->setText(QStringLiteral("0"));
        Edit5->setText(QStringLiteral("0"));
    }
    // While an input does not hold a number yet, the results it feeds stay empty;
    // validating the row checks every input and names the box.
    long double area = 0, height = 0, load = 0;
    // The flag is held until the method returns, covering every early return.
    QScopedValueRollback<bool> quiet(loading_, true);
    // Example: if Edit4 holds "12," and does not parse, both the volume and the heat are cleared
    // even though the height is valid.
    if (!tryNumber(Edit4->text(), area) || !tryNumber(Edit5->text(), height)) {
        Edit6->clear();
        Edit7->clear();
        return;
    }
    const long double volume = quickVolume_m3(area, height);
    Edit6->setText(floatToText(volume));
    // The load is checked on its own, so a valid area and height still show a volume while the
    // load text is not a number.
    if (tryNumber(ComboBox1->currentText(), load))
        Edit7->setText(floatToText(quickRoomHeat_W(volume, load)));
    else
        Edit7->clear();
}

void Tmfrapid::Edit5Change() { recomputeRoom(); }

void Tmfrapid::Edit8Click() { roomTotal(); }

void Tmfrapid::setRoomNavigation(bool on)
{
    for (QToolButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton7})
        b->setEnabled(on);
}

void Tmfrapid::SpeedButton1Click() { tbrapid_->first(); showRoom(); }
void Tmfrapid::SpeedButton2Click() { tbrapid_->prior(); showRoom(); }
void Tmfrapid::SpeedButton3Click() { tbrapid_->next(); showRoom(); }
void Tmfrapid::SpeedButton4Click() { tbrapid_->last(); showRoom(); }

void Tmfrapid::SpeedButton5Click()
{
    // declared is Edit1 and current is Edit2, both read as integers.
    const long long declared = zp::boxInteger(Edit1);
    const long long current = zp::boxInteger(Edit2);
    // stored does not count a row that is still pending insertion. Example: with 3 declared, 2
    // stored and Edit2 at 2, the check passes because 3 > 3 and 2 >= 3 are both false. With 3 rows
    // stored, stored >= declared refuses.
    const int stored = tbrapid_->recordCount() - (tbrapid_->state() == Cursor::State::Insert ? 1 : 0);
    if (current + 1 > declared || stored >= declared) {
        zp::Dialogs::info(this, QStringLiteral("Atentie depasiti numarul de camere declarate"));
        return;
    }
    // A pending edit or insert is discarded first, so pressing "+" twice without validating drops
    // the first blank row.
    if (tbrapid_->state() != Cursor::State::Browse)
        tbrapid_->cancel();
    QScopedValueRollback<bool> quiet(loading_, true);
    Edit2->setText(QString::number(current + 1));
    // The placeholder "1" values are written under loading_, so recomputeRoom does not replace
    // Edit6 and Edit7 with computed values.
    for (QLineEdit *e : {Edit3, Edit4, Edit5, Edit6, Edit7})
        e->setText(QStringLiteral("1"));
    ComboBox1->setEditText(QStringLiteral("1"));
    tbrapid_->append(); // a dBase table without index keeps new rows at its end
    // While the new row is pending, the move buttons and delete are disabled; SpeedButton6
    // (validate) and SpeedButton5 (new) stay usable.
    setRoomNavigation(false);
}

void Tmfrapid::SpeedButton6Click()
{
    // Every number is checked, and the results computed afresh, before the row is written.
    zp::boxCount(Edit1);
    zp::boxCount(Edit2);
    // Volume and heat are computed from the checked values, so the stored results always match the
    // stored inputs, even if a recompute had left them cleared.
    const long double volume = quickVolume_m3(zp::boxSize(Edit4), zp::boxSize(Edit5));
    const long double heat = quickRoomHeat_W(volume, zp::boxSize(ComboBox1->lineEdit()));
    {
        // They are written quietly because they are results, not inputs.
        QScopedValueRollback<bool> quiet(loading_, true);
        Edit6->setText(floatToText(volume));
        Edit7->setText(floatToText(heat));
    }
    // In Insert state the appended row is filled in place; in Browse state the current row is
    // switched to editing.
    if (tbrapid_->state() == Cursor::State::Browse)
        tbrapid_->edit();
    // Element f is written to field f, so this array must follow the table's field order from
    // quickRoomFields.
    const QString values[QuickRoomFieldCount] = {Edit1->text(), Edit2->text(),         Edit3->text(), Edit4->text(),
                                                 Edit5->text(), ComboBox1->currentText(), Edit6->text(), Edit7->text()};
    for (int f = 0; f < QuickRoomFieldCount; ++f)
        tbrapid_->setValue(f, values[f]);
    // The total is summed only after post, so it includes the row just written.
    tbrapid_->post();
    setRoomNavigation(true);
    roomTotal();
}

void Tmfrapid::SpeedButton7Click()
{
    // Delete while a row is pending only cancels the insert and redisplays the current row.
    if (tbrapid_->state() == Cursor::State::Insert) {
        tbrapid_->cancel();
        setRoomNavigation(true);
        showRoom();
        return;
    }
    // On an empty table nothing is deleted; the boxes are simply reset to the placeholder values.
    if (tbrapid_->isEmpty()) {
        QScopedValueRollback<bool> quiet(loading_, true);
        for (QLineEdit *e : {Edit3, Edit4, Edit5, Edit6, Edit7})
            e->setText(QStringLiteral("1"));
        ComboBox1->setEditText(QStringLiteral("1"));
        return;
    }
    // After the delete the cursor steps back one row. Example: deleting row 3 shows row 2, and
    // deleting row 0 stays on row 0 via qMax.
    const int row = tbrapid_->row();
    tbrapid_->del();
    tbrapid_->moveTo(qMax(0, row - 1));
    showRoom();
    roomTotal();
}

// ---------------------------------------------------------------- associations

void Tmfrapid::showAssociation()
{
    QScopedValueRollback<bool> quiet(loading_, true);
    // Same empty-or-null rule as showRoom, for the association fields.
    const bool has = tbasociatii_ && !tbasociatii_->isEmpty();
    auto v = [&](int f) { return has ? tbasociatii_->value(f) : QString(); };
    ComboBox2->setEditText(v(AsType));
    Edit9->setText(v(AsCount));
    Edit10->setText(v(AsArea));
    Edit11->setText(v(AsHeight));
    Edit12->setText(v(AsVolume));
    ComboBox3->setEditText(v(AsLoad));
    Edit13->setText(v(AsNeed));
}

void Tmfrapid::associationTotal()
{
    // Sums the need field of every row; when there is no cursor, the total is 0.
    Edit14->setText(floatToText(tbasociatii_ ? sumOfField(tbasociatii_->table(), AsNeed) : 0));
}

void Tmfrapid::recomputeAssociation()
{
    if (loading_)
        return;
    // Unlike the room inputs, empty association inputs become "1", not "0".
    if (Edit11->text().isEmpty() && Edit10->text().isEmpty()) {
        QScopedValueRollback<bool> quiet(loading_, true);
        Edit10->setText(QStringLiteral("1"));
        Edit11->setText(QStringLiteral("1"));
    }
    long double area = 0, height = 0;
    QScopedValueRollback<bool> quiet(loading_, true);
    // An unparsed area or height clears both the volume and the need.
    if (!tryNumber(Edit10->text(), area) || !tryNumber(Edit11->text(), height)) {
        Edit12->clear();
        Edit13->clear();
        return;
    }
    const long double volume = quickVolume_m3(area, height);
    Edit12->setText(floatToText(volume));
    // Count and load are parsed with tryParseInt, whereas the room load goes through tryNumber; if
    // either fails, the need is cleared but the volume stays.
    long long count = 0, load = 0;
    if (zp::text::tryParseInt(Edit9->text(), count) && zp::text::tryParseInt(ComboBox3->currentText(), load))
        Edit13->setText(floatToText(associationNeed_W(count, load, volume)));
    else
        Edit13->clear();
}

void Tmfrapid::Edit11Change() { recomputeAssociation(); }

void Tmfrapid::Edit14Click() { associationTotal(); }

void Tmfrapid::setAssociationNavigation(bool on)
{
    for (QToolButton *b : {SpeedButton9, SpeedButton10, SpeedButton11, SpeedButton12, SpeedButton15})
        b->setEnabled(on);
}

void Tmfrapid::SpeedButton9Click() { tbasociatii_->first(); showAssociation(); }
void Tmfrapid::SpeedButton10Click() { tbasociatii_->prior(); showAssociation(); }
void Tmfrapid::SpeedButton11Click() { tbasociatii_->next(); showAssociation(); }
void Tmfrapid::SpeedButton12Click() { tbasociatii_->last(); showAssociation(); }

void Tmfrapid::SpeedButton13Click()
{
    // A pending row is cancelled before appending, as in SpeedButton5Click. No declared limit
    // applies to apartment types.
    if (tbasociatii_->state() != Cursor::State::Browse)
        tbasociatii_->cancel();
    QScopedValueRollback<bool> quiet(loading_, true);
    for (QLineEdit *e : {Edit9, Edit10, Edit11, Edit12, Edit13})
        e->setText(QStringLiteral("1"));
    // The type and load start empty here, while the dwelling "+" sets the load to "1".
    ComboBox2->setEditText(QString());
    ComboBox3->setEditText(QString());
    tbasociatii_->append();
    setAssociationNavigation(false);
}

void Tmfrapid::SpeedButton14Click()
{
    const long double volume = quickVolume_m3(zp::boxSize(Edit10), zp::boxSize(Edit11));
    // Count and load pass through boxCount, and area and height through boxSize, before the need
    // is computed.
    const long double need = associationNeed_W(zp::boxCount(Edit9), zp::boxCount(ComboBox3->lineEdit()), volume);
    {
        QScopedValueRollback<bool> quiet(loading_, true);
        Edit12->setText(floatToText(volume));
        Edit13->setText(floatToText(need));
    }
    if (tbasociatii_->state() == Cursor::State::Browse)
        tbasociatii_->edit();
    // Element f goes to field f in associationFields order; the last field is always written as
    // "1".
    const QString values[AssociationFieldCount] = {ComboBox2->currentText(), Edit9->text(),  Edit10->text(),
                                                   Edit11->text(),           Edit12->text(), ComboBox3->currentText(),
                                                   Edit13->text(),           QStringLiteral("1")};
    for (int f = 0; f < AssociationFieldCount; ++f)
        tbasociatii_->setValue(f, values[f]);
    tbasociatii_->post();
    setAssociationNavigation(true);
    associationTotal();
}

// Same three cases as SpeedButton7Click: cancel a pending row, reset the boxes of an empty table,
// or delete and step back.
void Tmfrapid::SpeedButton15Click()
{
    if (tbasociatii_->state() == Cursor::State::Insert) {
        tbasociatii_->cancel();
        setAssociationNavigation(true);
        showAssociation();
        return;
    }
    if (tbasociatii_->isEmpty()) {
        QScopedValueRollback<bool> quiet(loading_, true);
        ComboBox2->setEditText(QString());
        for (QLineEdit *e : {Edit9, Edit10, Edit11, Edit12, Edit13})
            e->setText(QStringLiteral("1"));
        ComboBox3->setEditText(QStringLiteral("1"));
        return;
    }
    const int row = tbasociatii_->row();
    tbasociatii_->del();
    tbasociatii_->moveTo(qMax(0, row - 1));
    showAssociation();
    associationTotal();
}

// ---------------------------------------------------------------- hand-over

void Tmfrapid::SpeedButton16Click()
{
    // Without an open project nothing is handed over.
    if (!requireProject(this))
        return;
    const QString folder = ctx().projectFolder;
    const bool associations = ctx().quickForAssociations == 1;
    // The kind comes from the context flag alone; unless associations are chosen, the room table
    // and Edit8 are used.
    const char *quickName = associations ? kAssociationsTable : kQuickRoomsTable;
    const QString quickTotal = associations ? Edit14->text() : Edit8->text();
    zp::core::OpenRequest rq;
    rq.owner = this;
    if (ctx().edition == zp::core::Edition::Rerovi) {
        // The reduced edition keeps no room additions: its projects hold only the quick tables,
        // and the hot water and accessories start from this total.
        zp::boxNumber(associations ? Edit14 : Edit8);
        ctx().part<HotWaterHandover>().quickTotalHeat = quickTotal;
        zp::core::openTarget(QStringLiteral("mfacm"), rq);
        return;
    }
    QList<QStringList> rows;
    // When the quick table is missing, rows stays empty, and the additions table is still replaced
    // with that empty list below.
    if (TableFile::exists(folder, QString::fromLatin1(quickName)))
        rows = quickAdditionsRows(*TableFile::open(folder, QString::fromLatin1(quickName)), associations);
    const auto additions =
        TableFile::openOrCreate(folder, QString::fromLatin1(kAdditionsTable), additionsFields());
    // The question is asked only when holdsDetailedAdditions reports detailed rooms. Answering No
    // leaves both the additions table and the stored total as they were, and the hot water form is
    // not opened.
    if (holdsDetailedAdditions(*additions) &&
        !zp::Dialogs::askYesNo(this, QStringLiteral("Tabelul adaosurilor (Tbadaosuri.dbf) contine camerele "
                                                    "calculate amanuntit. Le inlocuiti cu camerele dimensionarii "
                                                    "rapide?")))
        return;
    // The total is stored only after the additions are replaced, and "mfacm" is opened last, so it
    // reads both.
    replaceAdditions(*additions, rows);
    ctx().part<HotWaterHandover>().quickTotalHeat = quickTotal;
    zp::core::openTarget(QStringLiteral("mfacm"), rq);
}

// Returns the form instance kept by formInstance.
Tmfrapid *mfrapid() { return zp::formInstance<Tmfrapid>(); }

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mfrapid() {
    // The opener shows the form under the name "mfrapid", as the OpenRequest asks.
    zp::core::registerOpener(QStringLiteral("mfrapid"), [](const zp::core::OpenRequest &rq) { showAsRequested(mfrapid(), rq); });
}
