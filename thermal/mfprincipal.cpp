#include "thermal/mfprincipal.h"
#include "thermal/openers.h"
#include "thermal/totalsui.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "core/mfdesign.h"
#include "platform/desktop/folders.h"
#include "platform/forms/gridtitles.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/forms/windowrules.h"
#include "platform/text/numbers.h"
#include "thermal/mfindicererovi.h"
#include "thermal/roomrows.h"
#include "thermal/roomtables.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zp::thermal;
using zp::Dialogs;
using zp::table::TableFile;
namespace text = zp::text;

namespace {

const char *const kOrientations[] = {"Nord", "Nord-est", "Est", "Sud-est", "Sud", "Sud-vest", "Vest", "Nord-vest"};

const QString kChooseClient = QStringLiteral("Alegeti un client din baza de date");
const QString kNeedBuildingData = QStringLiteral("Este nevoie de datele despre constructie !");
const QString kTooManyRooms = QStringLiteral("Atentie introduceti mai multe camere in calcul decat cele declarate !");
const QString kNeedElement = QStringLiteral("Este nevoie sa alegeti un element constructiv!");
const QString kCountRange =
    QStringLiteral("Numarul de elemente trebuie sa fie un numar intreg intre 1 si 100 !");
const QString kModifyNewElement = QStringLiteral(
    "Elementul de pe ecran este nou si nu exista in baza de date. Salvati-l cu \"Salveaza inregistrarea\" !");
const QString kDeleteNewElement =
    QStringLiteral("Elementul de pe ecran nu este salvat in baza de date, nu are ce sa se stearga !");
const QString kDeleteQuestion = QStringLiteral("Stergeti inregistrarea de pe ecran?");
const QString kLibraryDeleteQuestion = QStringLiteral("Stergeti inregistrarea?");
const QString kSameFloorQuestion =
    QStringLiteral("Elementul PARDOSEALA a mai fost introdus. Este constructia identica ?");
const QString kRoomListTitle = QStringLiteral("Numele Incaperii");
const QString kWallLibrary = QStringLiteral("pereti.db");
const QString kFloorLibrary = QStringLiteral("pardoseli.db");

constexpr int kMaxIdenticalElements = 100;

QPointer<Tmfprincipal> &lastOpened()
{
    static QPointer<Tmfprincipal> form;
    return form;
}

QToolButton *speedButton(QWidget *parent, const char *name, const QString &caption, const QString &hint = {})
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(hint.isEmpty() ? caption : hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}


// The number a box must hold; the message names the box.
long double numberOf(const QLineEdit *box) { return zp::boxNumber(box); }
// The number of a box being typed in: none yet while the text is half typed.
std::optional<long double> typed(const QLineEdit *box) { return zp::typedNumber(box); }

// A temperature the designer gives, °C: a number between -50 and +50.
long double temperatureOf(const QLineEdit *box)
{
    const long double t = numberOf(box);
    checkTemperature(t, zp::boxCaption(box), box->text());
    return t;
}

// A whole number between `low` and `high` that the designer gives.
long long wholeOf(const QLineEdit *box, long long low, long long high)
{
    return wholeNumber(box->text(), zp::boxCaption(box), low, high);
}

void setTexts(std::initializer_list<QLineEdit *> boxes, const QString &text)
{
    for (QLineEdit *box : boxes)
        box->setText(text);
}

QLabel *whiteLabel(const QString &caption, QWidget *parent)
{
    auto *l = new QLabel(caption, parent);
    l->setStyleSheet(QStringLiteral("color: white"));
    return l;
}

// A captioned box on the next line of a grid; messages name the box by its caption.
QLabel *addCaptioned(QGridLayout *g, int &row, const QString &caption, QWidget *box)
{
    QLabel *label = whiteLabel(caption, box->parentWidget());
    label->setBuddy(box);
    box->setAccessibleName(caption.trimmed());
    g->addWidget(label, row, 0);
    g->addWidget(box, row++, 1);
    return label;
}

} // namespace

Tmfprincipal *mfprincipal() { return lastOpened().data(); }

// Every element entry of the main window opens a fresh room form, modal.

Tmfprincipal::Tmfprincipal(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfprincipal"));
    setWindowTitle(QStringLiteral("Incaperi"));
    buildUi();
    wireHandlers();
    lastOpened() = this;
}

Tmfprincipal::~Tmfprincipal() = default;

// ------------------------------------------------------------------ layout

// The rows of the building data and of the element stand close, so that the whole
// form (building data, element, buttons) fits a laptop's 1280 × 800 screen with the
// window's title bar.
constexpr int kRoomFormRowSpacing = 2; // px

void Tmfprincipal::buildUi()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 0, 0)); // maroon
    pal.setColor(QPalette::WindowText, Qt::white);     // group titles and captions stay readable on it
    setPalette(pal);

    // Building data and the element on the left; the element buttons and the
    // helper panels (library list, contour band) on the right, where they
    // share one place. The place takes room only while a panel shows in it:
    // the window then grows, inside the screen, and the left side stays put.
    auto *root = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    root->addLayout(left, 3);
    root->addLayout(right, 2);
    auto label = whiteLabel;

    // Building data.
    GroupBox4 = named(new QGroupBox(QStringLiteral(" Pregatirea pentru proiectare "), this), "GroupBox4");
    {
        auto *g = new QGridLayout(GroupBox4);
        g->setVerticalSpacing(kRoomFormRowSpacing);
        ComboBox1 = named(new QComboBox(GroupBox4), "ComboBox1");
        ComboBox1->setEditable(true);
        ComboBox1->addItems({QStringLiteral("In afara localitatii"), QStringLiteral("In interiorul localitatii")});
        ComboBox1->setCurrentText(QStringLiteral("In afara localitatii"));
        Edit21 = named(new QLineEdit(GroupBox4), "Edit21");
        Edit3 = named(new QLineEdit(QStringLiteral("1"), GroupBox4), "Edit3");
        Edit4 = named(new QLineEdit(QStringLiteral("1"), GroupBox4), "Edit4");
        Edit1 = named(new QLineEdit(QStringLiteral("1"), GroupBox4), "Edit1");
        Edit2 = named(new QLineEdit(QStringLiteral("1"), GroupBox4), "Edit2");
        Edit5 = named(new QLineEdit(QStringLiteral("1"), GroupBox4), "Edit5");
        BitBtn1 = named(new QPushButton(QStringLiteral("OK"), GroupBox4), "BitBtn1");
        int r = 0;
        addCaptioned(g, r, QStringLiteral("Asezarea cladirii "), ComboBox1);
        addCaptioned(g, r, QStringLiteral("Localitatea"), Edit21);
        addCaptioned(g, r, QStringLiteral("Zona climaterica"), Edit3);
        addCaptioned(g, r, QStringLiteral("Temperatura exterioara"), Edit4);
        addCaptioned(g, r, QStringLiteral("Zona Eoliana"), Edit1);
        addCaptioned(g, r, QStringLiteral("Viteza vant"), Edit2);
        addCaptioned(g, r, QStringLiteral("Numarul de incaperi"), Edit5);
        g->addWidget(BitBtn1, r, 1);
    }
    left->addWidget(GroupBox4);

    // One element.
    GroupBox5 = named(new QGroupBox(QStringLiteral(" Calculatie "), this), "GroupBox5");
    {
        auto *g = new QGridLayout(GroupBox5);
        g->setVerticalSpacing(kRoomFormRowSpacing);
        Edit16 = named(new QLineEdit(QStringLiteral("1"), GroupBox5), "Edit16");
        Edit16->setEnabled(false);
        Edit17 = named(new QLineEdit(GroupBox5), "Edit17");
        Label22 = named(new QLabel(GroupBox5), "Label22");
        Label42 = named(new QLabel(QStringLiteral("-"), GroupBox5), "Label42");
        Label46 = named(new QLabel(QStringLiteral("0"), GroupBox5), "Label46");
        Label46->hide();
        ComboBox2 = named(new QComboBox(GroupBox5), "ComboBox2");
        ComboBox2->setEditable(true);
        for (const char *o : kOrientations)
            ComboBox2->addItem(QString::fromLatin1(o));
        ComboBox2->setCurrentText(QStringLiteral("Nord"));
        auto number = [this](const char *name) { return named(new zp::NumberBox(GroupBox5), name); };
        Edit6 = number("Edit6");
        Edit7 = number("Edit7");
        Edit8 = named(new QLineEdit(GroupBox5), "Edit8");
        Edit8->setEnabled(false);
        Edit9 = number("Edit9");
        Edit10 = named(new QLineEdit(GroupBox5), "Edit10");
        Edit10->setEnabled(false);
        Edit11 = number("Edit11");
        Edit12 = number("Edit12");
        Edit13 = number("Edit13");
        Edit14 = number("Edit14");
        Edit14->setText(QStringLiteral("1"));
        Edit15 = number("Edit15");
        Edit18 = named(new QLineEdit(QStringLiteral("15"), GroupBox5), "Edit18");
        Edit22 = named(new QLineEdit(QStringLiteral("1"), GroupBox5), "Edit22");

        int r = 0;
        auto row = [&](const QString &caption, QWidget *w) { addCaptioned(g, r, caption, w); };
        row(QStringLiteral("Incaperea numarul"), Edit16);
        row(QStringLiteral("Numele incaperii"), Edit17);
        g->addWidget(Label22, r, 0);
        g->addWidget(Label42, r++, 1);
        row(QStringLiteral("Orientarea"), ComboBox2);
        row(QStringLiteral("Lungimea"), Edit6);
        row(QStringLiteral("Latimea"), Edit7);
        row(QStringLiteral("Suprafata"), Edit8);
        row(QStringLiteral("Suprafata de scazut"), Edit9);
        row(QStringLiteral("Suprafata calculata"), Edit10);
        row(QStringLiteral("Rezistenta Ro"), Edit11);
        row(QStringLiteral("Grad de masivitate"), Edit12);
        row(QStringLiteral("Temperatura Ti"), Edit13);
        row(QStringLiteral("Variatia temperaturii"), Edit14);
        row(QStringLiteral("Caldura Qt"), Edit15);
        m_edit18Caption = addCaptioned(g, r, QStringLiteral("Temp Exterioara elem. interioare"), Edit18);
        row(QStringLiteral("Numar de elemente"), Edit22);
        Label42->setWordWrap(true);

        auto *bar = new QHBoxLayout;
        SpeedButton8 = speedButton(GroupBox5, "SpeedButton8", QStringLiteral("|<"), QStringLiteral("Prima inregistrare"));
        SpeedButton18 =
            speedButton(GroupBox5, "SpeedButton18", QStringLiteral("<"), QStringLiteral("Inregistrarea anterioara"));
        SpeedButton19 =
            speedButton(GroupBox5, "SpeedButton19", QStringLiteral(">"), QStringLiteral("Inregistrarea urmatoare"));
        SpeedButton20 =
            speedButton(GroupBox5, "SpeedButton20", QStringLiteral(">|"), QStringLiteral("Ultima inregistrare"));
        SpeedButton22 = speedButton(GroupBox5, "SpeedButton22", QStringLiteral("O noua incapere"));
        SpeedButton23 = speedButton(GroupBox5, "SpeedButton23", QStringLiteral("Sterge inregistrarea"));
        SpeedButton24 = speedButton(GroupBox5, "SpeedButton24", QStringLiteral("Salveaza inregistrarea"));
        SpeedButton25 = speedButton(GroupBox5, "SpeedButton25", QStringLiteral("Salveaza modificarea"));
        SpeedButton21 = speedButton(GroupBox5, "SpeedButton21", QStringLiteral("Inchide"));
        for (QToolButton *b : {SpeedButton8, SpeedButton18, SpeedButton19, SpeedButton20, SpeedButton22,
                               SpeedButton23, SpeedButton24, SpeedButton25, SpeedButton21})
            bar->addWidget(b);
        g->addLayout(bar, r, 0, 1, 2);
        g->setColumnStretch(1, 1);
    }
    left->addWidget(GroupBox5);
    left->addStretch(1);

    // Element buttons; disabled until the building data are saved.
    GroupBox6 = named(new QGroupBox(QStringLiteral(" Elemente constructive in incapere "), this), "GroupBox6");
    GroupBox6->setEnabled(false);
    {
        auto *g = new QGridLayout(GroupBox6);
        const std::pair<QToolButton **, std::pair<const char *, const char *>> buttons[] = {
            {&SpeedButton9, {"SpeedButton9", "Perete exterior"}},
            {&SpeedButton10, {"SpeedButton10", "Perete interior"}},
            {&SpeedButton11, {"SpeedButton11", "Fereastra exterioara"}},
            {&SpeedButton12, {"SpeedButton12", "Fereastra interioara"}},
            {&SpeedButton13, {"SpeedButton13", "Usa exterioara"}},
            {&SpeedButton14, {"SpeedButton14", "Usa interioara"}},
            {&SpeedButton15, {"SpeedButton15", "Pardoseala"}},
            {&SpeedButton16, {"SpeedButton16", "Tavan"}},
            {&SpeedButton17, {"SpeedButton17", "Luminator"}},
            {&SpeedButton30, {"SpeedButton30", "Stalp de sustinere"}},
        };
        int i = 0;
        for (const auto &[slot, names] : buttons) {
            *slot = speedButton(GroupBox6, names.first, QString::fromLatin1(names.second));
            (*slot)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            g->addWidget(*slot, i / 2, i % 2);
            ++i;
        }
    }
    right->addWidget(GroupBox6);
    // The helper area is there while an element is on screen (not for the
    // building data alone), whether or not a helper panel shows in it.
    m_helperArea = new QWidget(this);
    auto *helpers = new QGridLayout(m_helperArea);
    helpers->setContentsMargins(0, 0, 0, 0);
    right->addWidget(m_helperArea);
    right->addStretch(1);
    GroupBox5->installEventFilter(this);

    // Library list of walls or floors.
    Panel6 = named(new QFrame(this), "Panel6");
    Panel6->setFrameShape(QFrame::Panel);
    {
        auto *v = new QVBoxLayout(Panel6);
        DBGrid1 = named(new QTableWidget(Panel6), "DBGrid1");
        DBGrid1->setMinimumSize(360, 220);
        DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
        DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
        DBNavigator1 = named(new QWidget(Panel6), "DBNavigator1");
        auto *nav = new QHBoxLayout(DBNavigator1);
        nav->setContentsMargins(0, 0, 0, 0);
        const std::pair<const char *, const char *> actions[] = {{"First", "|<"}, {"Prior", "<"}, {"Next", ">"},
                                                                 {"Last", ">|"},  {"Insert", "+"}, {"Delete", "-"},
                                                                 {"Post", "v"}};
        for (const auto &[name, caption] : actions) {
            auto *b = speedButton(DBNavigator1, name, QString::fromLatin1(caption), QString::fromLatin1(name));
            nav->addWidget(b);
            const QString action = QString::fromLatin1(name);
            connect(b, &QToolButton::clicked, this, [this, action] {
                zp::guard(this, [&] { libraryNavigate(action); });
            });
        }
        BitBtn2 = named(new QPushButton(QStringLiteral("OK"), Panel6), "BitBtn2");
        SpeedButton29 = speedButton(Panel6, "SpeedButton29", QStringLiteral("X"));
        auto *h = new QHBoxLayout;
        h->addWidget(DBNavigator1);
        h->addWidget(BitBtn2);
        h->addWidget(SpeedButton29);
        v->addWidget(DBGrid1);
        v->addLayout(h);
    }
    Panel6->hide();
    helpers->addWidget(Panel6, 0, 0);

    // Contour band of a floor.
    Panel4 = named(new QFrame(this), "Panel4");
    Panel4->setFrameShape(QFrame::Panel);
    {
        auto *v = new QVBoxLayout(Panel4);
        v->addWidget(label(QStringLiteral("Rezistenta Zavorer a Benzii de Contur"), Panel4));
        v->addWidget(label(QStringLiteral("Adancimea h a panzei de apa freatica [m]"), Panel4));
        // The headings stand over their columns: "S [m]" over column 0, "Rbc [mpK/W]"
        // over the four depth columns, each depth over its own.
        constexpr int kBandColumn = 62; // px
        StringGrid1 = named(new zp::StringGrid(Panel4), "StringGrid1");
        StringGrid1->setColCount(5);
        StringGrid1->setRowCountTotal(7);
        StringGrid1->setFixedRows(0);
        StringGrid1->setFixedCols(0);
        for (int c = 0; c < 5; ++c)
            StringGrid1->setColWidth(c, kBandColumn);
        StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const int frame = 2 * StringGrid1->frameWidth();
        StringGrid1->setFixedSize(5 * kBandColumn + frame, StringGrid1->verticalHeader()->defaultSectionSize() * 7 + frame);
        auto *heads = new QGridLayout;
        heads->setHorizontalSpacing(0);
        heads->setVerticalSpacing(3);
        heads->setContentsMargins(StringGrid1->frameWidth(), 0, 0, 0);
        auto head = [&](const QString &text, int row, int col, int rowSpan, int colSpan) {
            QLabel *l = label(text, Panel4);
            l->setAlignment(Qt::AlignCenter);
            l->setFixedWidth(colSpan * kBandColumn);
            heads->addWidget(l, row, col, rowSpan, colSpan);
        };
        head(QStringLiteral("S [m]"), 0, 0, 2, 1);
        head(QStringLiteral("Rbc [mpK/W]"), 0, 1, 1, 4);
        const char *depths[] = {"<=4", "6", "8", ">=10"};
        for (int d = 0; d < 4; ++d)
            head(QString::fromLatin1(depths[d]), 1, 1 + d, 1, 1);
        heads->setColumnStretch(5, 1);
        v->addLayout(heads);
        v->addWidget(StringGrid1, 0, Qt::AlignLeft);
        auto *g = new QGridLayout;
        Edit19 = named(new QLineEdit(QString::fromLatin1(kDefaultBandResistance), Panel4), "Edit19");
        Edit20 = named(new QLineEdit(QString::fromLatin1(kDefaultBandLength), Panel4), "Edit20");
        g->addWidget(label(QStringLiteral("Rezistenta Zavorer Rbc"), Panel4), 0, 0);
        g->addWidget(Edit19, 0, 1);
        g->addWidget(label(QStringLiteral("Lungimea benzii de Contur"), Panel4), 1, 0);
        g->addWidget(Edit20, 1, 1);
        g->addWidget(label(QStringLiteral("Scrieti \"0\" in valoarea lungimii"), Panel4), 2, 0);
        g->addWidget(label(QStringLiteral("daca nu doriti calculul acesta"), Panel4), 3, 0);
        SpeedButton26 = speedButton(Panel4, "SpeedButton26", QStringLiteral("OK"));
        g->addWidget(SpeedButton26, 3, 1);
        v->addLayout(g);
    }
    Panel4->hide();
    helpers->addWidget(Panel4, 0, 0);
    for (QWidget *panel : {static_cast<QWidget *>(Panel6), static_cast<QWidget *>(Panel4)})
        panel->installEventFilter(this);
}

void Tmfprincipal::wireHandlers()
{
    using zp::connectGuarded;
    using T = Tmfprincipal;
    const std::pair<QAbstractButton *, void (T::*)()> clicks[] = {
        {BitBtn1, &T::BitBtn1Click},         {SpeedButton22, &T::SpeedButton22Click},
        {SpeedButton24, &T::SpeedButton24Click}, {SpeedButton25, &T::SpeedButton25Click},
        {SpeedButton23, &T::SpeedButton23Click}, {SpeedButton8, &T::SpeedButton8Click},
        {SpeedButton18, &T::SpeedButton18Click}, {SpeedButton19, &T::SpeedButton19Click},
        {SpeedButton20, &T::SpeedButton20Click}, {SpeedButton21, &T::SpeedButton21Click},
        {SpeedButton9, &T::SpeedButton9Click},   {SpeedButton10, &T::SpeedButton10Click},
        {SpeedButton11, &T::SpeedButton11Click}, {SpeedButton12, &T::SpeedButton12Click},
        {SpeedButton13, &T::SpeedButton13Click}, {SpeedButton14, &T::SpeedButton14Click},
        {SpeedButton15, &T::SpeedButton15Click}, {SpeedButton16, &T::SpeedButton16Click},
        {SpeedButton17, &T::SpeedButton17Click}, {SpeedButton30, &T::SpeedButton30Click},
        {SpeedButton26, &T::SpeedButton26Click}, {BitBtn2, &T::BitBtn2Click},
        {SpeedButton29, &T::SpeedButton29Click},
    };
    for (const auto &[button, handler] : clicks)
        connectGuarded(button, &QAbstractButton::clicked, this, handler);

    const std::pair<QLineEdit *, void (T::*)()> changes[] = {
        {Edit6, &T::Edit6Change},   {Edit7, &T::Edit7Change},   {Edit8, &T::Edit8Change},
        {Edit9, &T::Edit9Change},   {Edit10, &T::Edit10Change}, {Edit11, &T::Edit11Change},
        {Edit12, &T::Edit12Change}, {Edit13, &T::Edit13Change}, {Edit14, &T::Edit14Change},
        {Edit15, &T::Edit15Change}, {Edit18, &T::Edit18Change}, {Edit19, &T::Edit19Change},
        {Edit20, &T::Edit20Change}, {Edit17, &T::Edit17Change},
    };
    for (const auto &[box, handler] : changes)
        connectGuarded(box, &QLineEdit::textChanged, this, handler);
    connectGuarded(StringGrid1, &zp::StringGrid::selectCell, this, &T::StringGrid1SelectCell);

    for (QLineEdit *box : std::initializer_list<QLineEdit *>{Edit9, Edit11, Edit12})
        box->installEventFilter(this);
}

bool Tmfprincipal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == GroupBox5 && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        m_helperArea->setVisible(event->type() == QEvent::Show);
    // A helper panel that shows makes the window grow: it is fitted again, inside the
    // screen, once the panel is laid out.
    if ((watched == Panel6 || watched == Panel4) && event->type() == QEvent::Show && isVisible())
        QTimer::singleShot(0, this, [this] { growForShownParts(); });
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && box->isEnabled()) {
        if (event->type() == QEvent::MouseButtonRelease && box == Edit11)
            zp::guard(this, [this] { Edit11Click(); });
        else if (event->type() == QEvent::MouseButtonRelease && box == Edit12)
            zp::guard(this, [this] { Edit12Click(); });
        else if (event->type() == QEvent::MouseButtonDblClick && box == Edit9)
            zp::guard(this, [this] { Edit9DblClick(); });
    }
    return zp::Form::eventFilter(watched, event);
}

// ------------------------------------------------------------------ tables

QString Tmfprincipal::folder() const
{
    // No table is ever made or read outside a client's project folder.
    const QString f = zp::core::ctx().projectFolder;
    if (f.isEmpty())
        throw std::runtime_error(kChooseClient.toStdString());
    return f;
}

zp::table::TableFile &Tmfprincipal::elements()
{
    if (!m_elements)
        m_elements = TableFile::openOrCreate(folder(), QString::fromLatin1(kElementTable));
    return *m_elements;
}

void Tmfprincipal::reopenElements()
{
    m_elements.reset();
    elements();
    if (m_row >= elements().rowCount())
        m_row = elements().rowCount() - 1;
}

QString Tmfprincipal::libraryTableName() const { return Panel6->isHidden() ? QString() : m_libraryName; }

int Tmfprincipal::loadedRow() const
{
    if (!m_loadedId || !m_elements)
        return -1;
    return m_elements->rowOfId(m_loadedId);
}

// ------------------------------------------------------------------ activation

void Tmfprincipal::FormActivate()
{
    auto &h = roomHandover();
    if (m_opened) {
        // Back from a helper form: its result was handed over when it closed;
        // nothing else on screen changes.
        h.outdoorTemperatureText = Edit4->text();
        return;
    }
    m_opened = true;
    try {
        openOnProject();
        m_helperArea->setVisible(!GroupBox5->isHidden());
        fitToShownParts();
    } catch (const zp::table::TableError &e) {
        // A project table that could not be read whole is never written over:
        // the form says why and closes, saving nothing.
        setReadOnly();
        Dialogs::error(this, e.message());
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void Tmfprincipal::setReadOnly()
{
    m_readOnly = true;
    for (QWidget *w : std::initializer_list<QWidget *>{BitBtn1, SpeedButton22, SpeedButton23, SpeedButton24,
                                                       SpeedButton25, GroupBox6, BitBtn2, DBNavigator1})
        w->setEnabled(false);
}

// Every handler that writes asks first; a read-only form writes nothing.
bool Tmfprincipal::writable() const { return !m_readOnly; }

// The window fits the parts this entry shows: the layout forgets what it
// measured while hidden parts were still there, then the window takes its size.
void Tmfprincipal::fitToShownParts()
{
    layout()->invalidate();
    layout()->activate();
    const QSize parts = layout()->totalSizeHint();
    resize(parts);
    // The new size may reach past the screen's edge: the window is placed inside again.
    zp::keepInsideScreen(this, parts);
}

// The window grows to what a helper panel needs, inside the screen; it never shrinks
// under the designer's hands (and a panel shown while the form opens is already
// counted in the size it opens with).
void Tmfprincipal::growForShownParts()
{
    layout()->activate();
    const QSize parts = layout()->totalSizeHint();
    if (parts.width() <= width() && parts.height() <= height())
        return;
    const QSize grown = size().expandedTo(parts);
    resize(grown);
    zp::keepInsideScreen(this, grown);
}

void Tmfprincipal::FormShow()
{
    m_helperArea->setVisible(!GroupBox5->isHidden());
    // Where the window system reports no activation for a new window, the
    // opening activation runs once the form is up.
    QTimer::singleShot(0, this, [this] {
        if (!m_opened)
            zp::guard(this, [this] { FormActivate(); });
    });
}

void Tmfprincipal::openOnProject()
{
    auto &c = zp::core::ctx();
    auto &h = roomHandover();
    if (c.projectFolder.isEmpty()) {
        info(kChooseClient);
        close();
        return;
    }
    const QString f = folder();

    if (!h.lastInteriorTemperature.isEmpty())
        Edit13->setText(h.lastInteriorTemperature);

    const bool hadElements = TableFile::exists(f, QString::fromLatin1(kElementTable));
    // Building data count once saved: a table without its row (as a project start makes
    // it) holds none, and elements wait for them as they do without the table.
    const bool hadBuilding = TableFile::exists(f, QString::fromLatin1(kBuildingTable)) &&
                             TableFile::open(f, QString::fromLatin1(kBuildingTable))->rowCount() > 0;
    elements(); // created with its layout when missing

    if (hadElements) {
        // Open on the main window's current room.
        const QString room = mfdesign() ? mfdesign()->Edit2->text() : QString();
        if (!room.isEmpty() && room != zp::core::kNoRoom && elements().rowCount() > 0) {
            h.roomFormOnCurrentRoom = 1;
            Edit17->setText(room);
            const QList<int> rows = elements().rowsWhereEqual({{QStringLiteral("NUMEINCAPE"), room}});
            if (!rows.isEmpty()) {
                m_row = rows.first();
                Edit16->setText(elements().value(m_row, element::NumarInc));
                Edit17->setText(elements().value(m_row, element::NumeIncape));
            } else {
                // A room without elements yet (all deleted, or only named): the next number.
                Edit16->setText(QString::number(nextRoomNumber()));
            }
        }
        Panel6->hide();
        Label42->clear();
    }

    if (hadBuilding) {
        const auto building = TableFile::open(f, QString::fromLatin1(kBuildingTable));
        // The wind term and the declared rooms count from the stored data
        // on, not only after an OK of this run.
        double wind = 0;
        if (text::tryParseFloat(building->value(0, building::VitezaVant), wind))
            h.buildingWindValue = wind;
        long long rooms = 0;
        if (text::tryParseInt(building->value(0, building::NumarInca).trimmed(), rooms))
            h.declaredRoomCount = int(rooms);
        if (c.zonePickerKind.isEmpty() && h.currentElementKind.isEmpty()) {
            loadBuildingData();
            GroupBox5->hide();
            GroupBox6->hide();
        } else {
            overlayZonePicks();
        }
    } else {
        overlayZonePicks();
        GroupBox5->setEnabled(false);
        GroupBox6->setEnabled(false);
        TableFile::openOrCreate(f, QString::fromLatin1(kBuildingTable));
    }

    if (elements().rowCount() == 0 && c.existingProjectOpened == 1)
        Edit16->setText(QStringLiteral("1"));
    if (elements().rowCount() > 0 && h.currentElementKind.isEmpty() && h.roomFormOnCurrentRoom == 0) {
        showRow(0, false);
        c.existingProjectOpened = 0;
    }
    h.outdoorTemperatureText = Edit4->text();

    const QString preset = c.roomElementKind;
    if (preset == QLatin1String(kBuildingDataPreset)) {
        GroupBox5->hide();
        GroupBox6->hide();
        c.zonePickerKind.clear();
    } else if (const auto kind = kindFromPreset(preset)) {
        startElement(*kind, true);
    }
}

void Tmfprincipal::loadBuildingData()
{
    const auto building = TableFile::open(folder(), QString::fromLatin1(kBuildingTable));
    if (building->rowCount() == 0)
        return;
    const BuildingData d = buildingDataOf(*building);
    ComboBox1->setCurrentText(d.amplasare);
    Edit1->setText(d.zonaEol);
    Edit2->setText(d.vitezaVant);
    Edit3->setText(d.zonaClima);
    Edit4->setText(d.tempExt);
    Edit5->setText(d.numarInca);
    Edit21->setText(d.localitatea);
}

void Tmfprincipal::overlayZonePicks()
{
    const ZonePicks &z = zonePicks();
    if (!z.climateLocality.isEmpty()) {
        Edit21->setText(z.climateLocality);
        Edit4->setText(z.climateDesignTemperature);
        Edit3->setText(z.climateZone);
    }
    if (!z.windSpeed.isEmpty()) {
        Edit1->setText(z.windZone);
        Edit2->setText(z.windSpeed);
        ComboBox1->setCurrentText(z.windSiting);
    }
}

void Tmfprincipal::FormClose()
{
    roomHandover().currentElementKind.clear();
}

// ------------------------------------------------------------------ messages

bool Tmfprincipal::ask(const QString &text) { return Dialogs::askYesNo(this, text); }

void Tmfprincipal::info(const QString &text) { Dialogs::info(this, text); }

// ------------------------------------------------------------------ element start

void Tmfprincipal::setOrientation(const QString &text, bool enabled)
{
    ComboBox2->setCurrentText(text);
    ComboBox2->setEnabled(enabled);
}

void Tmfprincipal::entryReset()
{
    setTexts({Edit6, Edit7, Edit9, Edit11, Edit12, Edit14, Edit15}, QStringLiteral("1"));
}

void Tmfprincipal::takeOverRow(int row, bool withType)
{
    Edit11->setText(elements().value(row, element::RezistO));
    Edit12->setText(elements().value(row, element::Masivit));
    setTexts({Edit6, Edit7, Edit9, Edit14, Edit15}, QStringLiteral("1"));
    if (withType)
        Label42->setText(elements().value(row, element::Tipul));
}

// When an element of the kind was entered before and the designer says this
// one is built the same, takes Ro and m (and the type) of the first such row.
bool Tmfprincipal::takeOverIdentical(ElementKind kind, const QString &question, bool withType)
{
    const auto earlier = findKindRow(storedKindText(kind));
    if (!earlier || !ask(question))
        return false;
    takeOverRow(*earlier, withType);
    return true;
}

// Asks whether the element comes from the project's library; on Yes shows the
// library list (its OK gives Ro and m, so the masivity box waits).
bool Tmfprincipal::offerLibrary(const QString &question, const QString &tableName)
{
    if (!ask(question))
        return false;
    showLibrary(tableName, true);
    Edit12->setEnabled(false);
    return true;
}

std::optional<int> Tmfprincipal::findKindRow(const QString &storedKind)
{
    const QList<int> rows = elements().rowsWhereEqual({{QStringLiteral("DENUMIRE"), storedKind}});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

void Tmfprincipal::startCommon(ElementKind kind, bool preset)
{
    auto &h = roomHandover();
    GroupBox5->setVisible(true);
    if (preset) {
        GroupBox6->hide();
        GroupBox4->hide();
    }
    Label42->clear();
    SpeedButton24->setEnabled(true);
    h.masivityCoefficient = 1.0;
    h.pendingElementResistance = 0;
    h.pendingElementInertia = 0;
    Edit18->setVisible(true);
    m_edit18Caption->setVisible(true);
    h.floorBandActive = kind == ElementKind::Floor ? 1 : 0;
    h.currentElementKind = storedKindText(kind);
    Label22->setText(h.currentElementKind);
    Label46->setText(QStringLiteral("0"));
    m_loadedId = 0; // a new element is on screen
    // A result still awaited for the previous element is not this one's.
    for (PickKind k : {PickKind::LayerCalculator, PickKind::Window, PickKind::Door, PickKind::Skylight,
                       PickKind::Ceiling, PickKind::Masivity})
        cancelPick(k);

    // Orientation and masivity boxes as the kind wants them.
    const bool exteriorSide = kindInfo(kind).otherSide == OtherSide::Exterior;
    if (kind == ElementKind::ExteriorWall)
        ComboBox2->setEnabled(true); // the orientation typed stays
    else
        setOrientation(kind == ElementKind::ExteriorWindow ? QString() : QStringLiteral("-"), exteriorSide);
    Edit12->setEnabled(kind == ElementKind::ExteriorWall || kind == ElementKind::Pillar);
    if (kind == ElementKind::InteriorWall)
        Edit12->setText(QStringLiteral("1"));
    // The kind decides the band term and the other-side temperature.
    recomputeQt(false);
}

void Tmfprincipal::startElement(ElementKind kind, bool preset)
{
    auto &c = zp::core::ctx();
    startCommon(kind, preset);
    // The element buttons start every element with Ti at 0.
    auto resetTi = [&] {
        if (!preset)
            Edit13->setText(QStringLiteral("0"));
    };

    switch (kind) {
    case ElementKind::ExteriorWindow:
    case ElementKind::InteriorWindow:
    case ElementKind::ExteriorDoor:
    case ElementKind::InteriorDoor:
    case ElementKind::Ceiling:
    case ElementKind::Skylight: {
        entryReset();
        resetTi();
        const Picker picker = *pickerOf(kind);
        if (preset) {
            c.roomElementKind.clear();
            if (c.*picker.pending == 1) {
                c.*picker.pending = 0;
                openHelper(picker.pick, QString::fromLatin1(picker.target));
            }
        } else {
            if (kind == ElementKind::ExteriorWindow || kind == ElementKind::ExteriorDoor)
                setOrientation(QStringLiteral("Nord"), true);
            openHelper(picker.pick, QString::fromLatin1(picker.target));
        }
        break;
    }
    case ElementKind::ExteriorWall: {
        if (takeOverIdentical(kind, QStringLiteral("Elementul PERETE EXTERIOR a mai fost introdus. Este constructia identica ?"), true)) {
            resetTi();
        } else if (!offerLibrary(QStringLiteral("Doriti sa alegeti peretele exterior din baza de date a peretilor?"),
                                 kWallLibrary)) {
            entryReset();
            resetTi();
        }
        if (preset) {
            if (mfdesign())
                mfdesign()->Label9->setText(QStringLiteral("Perete Exterior"));
            c.wallLibraryActive = 0;
        }
        break;
    }
    case ElementKind::Pillar: {
        if (takeOverIdentical(kind, QStringLiteral("Elementul Stalp a mai fost introdus. Este constructia identica ?"), false)) {
            Edit13->setText(QStringLiteral("0"));
        } else {
            entryReset();
            resetTi();
        }
        setOrientation(QStringLiteral("-"), true);
        break;
    }
    case ElementKind::InteriorWall: {
        if (!offerLibrary(QStringLiteral("Doriti sa alegeti peretele interior din baza de date a peretilor?"),
                          kWallLibrary)) {
            entryReset();
            resetTi();
            Edit12->setText(QStringLiteral("1"));
            setOrientation(QStringLiteral("-"), false);
            if (takeOverIdentical(kind, QStringLiteral("Elementul PERETE INTERIOR a mai fost introdus. Este constructia identica ?"), true))
                Edit12->setText(QStringLiteral("1"));
            // A different interior wall keeps its own (empty) type.
        }
        if (preset && mfdesign())
            mfdesign()->Label9->setText(QStringLiteral("Perete Interior"));
        break;
    }
    case ElementKind::Floor: {
        if (takeOverIdentical(kind, kSameFloorQuestion, false)) {
            resetTi();
            setOrientation(QStringLiteral("-"), false);
        } else {
            entryReset();
            resetTi();
            setOrientation(QStringLiteral("-"), false);
            fillContourBand();
            Panel4->show();
        }
        break;
    }
    }
}

void Tmfprincipal::fillContourBand()
{
    const auto &t = contourBandTable();
    for (int r = 0; r < int(t.size()); ++r)
        for (int col = 0; col < 5; ++col)
            StringGrid1->setCell(col, r, QString::fromLatin1(t[r][col]));
}

void Tmfprincipal::SpeedButton26Click()
{
    auto &h = roomHandover();
    Panel4->hide();
    Label42->clear();
    SpeedButton24->setEnabled(true);
    h.masivityCoefficient = 1.0;
    Edit12->setEnabled(true);
    startFloorSecondStep();
}

void Tmfprincipal::startFloorSecondStep()
{
    if (takeOverIdentical(ElementKind::Floor, kSameFloorQuestion, true)) {
        Edit13->setText(QStringLiteral("0"));
        setOrientation(QStringLiteral("-"), ComboBox2->isEnabled());
        return;
    }
    if (!offerLibrary(QStringLiteral("Doriti sa alegeti pardoseala din baza de date a pardoselilor?"), kFloorLibrary)) {
        entryReset();
        Edit13->setText(QStringLiteral("0"));
        setOrientation(QStringLiteral("-"), ComboBox2->isEnabled());
    }
}

void Tmfprincipal::SpeedButton9Click() { startElement(ElementKind::ExteriorWall, false); }
void Tmfprincipal::SpeedButton10Click() { startElement(ElementKind::InteriorWall, false); }
void Tmfprincipal::SpeedButton11Click() { startElement(ElementKind::ExteriorWindow, false); }
void Tmfprincipal::SpeedButton12Click() { startElement(ElementKind::InteriorWindow, false); }
void Tmfprincipal::SpeedButton13Click() { startElement(ElementKind::ExteriorDoor, false); }
void Tmfprincipal::SpeedButton14Click() { startElement(ElementKind::InteriorDoor, false); }
void Tmfprincipal::SpeedButton15Click() { startElement(ElementKind::Floor, false); }
void Tmfprincipal::SpeedButton16Click() { startElement(ElementKind::Ceiling, false); }
void Tmfprincipal::SpeedButton17Click() { startElement(ElementKind::Skylight, false); }
void Tmfprincipal::SpeedButton30Click() { startElement(ElementKind::Pillar, false); }

// ------------------------------------------------------------------ library list

void Tmfprincipal::showLibrary(const QString &tableName, bool copyTemplate)
{
    const QString f = folder();
    if (copyTemplate && !TableFile::exists(f, tableName)) {
        const QString programFolder = zp::desktop::programFolder(zp::desktop::Program::Plenora);
        if (TableFile::exists(programFolder, tableName))
            TableFile::copyTemplate(programFolder, f, tableName);
    }
    m_libraryName = tableName;
    m_library.reset();
    Panel6->show();
    DBGrid1->clear();
    DBGrid1->setRowCount(0);
    DBGrid1->setColumnCount(0);
    if (!TableFile::exists(f, tableName))
        return; // no template either: the list stays empty
    m_library = TableFile::open(f, tableName);
    fillLibraryGrid();
}

void Tmfprincipal::fillLibraryGrid()
{
    m_libraryNewRow = -1;
    m_libraryIds.clear();
    m_libraryShown.clear();
    DBGrid1->setRowCount(0);
    listLibraryRows();
}

QStringList Tmfprincipal::libraryLine(int line) const
{
    QStringList texts;
    for (int c = 0; c < DBGrid1->columnCount(); ++c) {
        const QTableWidgetItem *item = DBGrid1->item(line, c);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

// Lists the library's rows as the table now holds them, each line by the identity of
// its row, wherever the rows other programs stored put it: the cells typed on a line
// and not yet posted stay over its row, each with the value it was typed over; a line
// opened by "Insert" stays before the row it stood before; a row gone leaves the list.
// The list stays on the line of the row it stood on (else at the same place).
void Tmfprincipal::listLibraryRows()
{
    const TableFile &t = *m_library;
    struct Typed {
        QHash<int, QString> cells;
        QStringList shown;
    };
    QHash<quint64, Typed> typed;
    std::optional<QStringList> newLine;
    quint64 newBefore = 0; // the row the line opened by "Insert" stands before (0: the end)
    for (int line = 0; line < m_libraryIds.size(); ++line) {
        const QStringList texts = libraryLine(line);
        if (line == m_libraryNewRow) {
            newLine = texts;
            for (int below = line + 1; below < m_libraryIds.size() && !newBefore; ++below)
                if (t.rowOfId(m_libraryIds.at(below)) >= 0)
                    newBefore = m_libraryIds.at(below);
            continue;
        }
        const QStringList shown = m_libraryShown.value(line);
        for (int c = 0; c < texts.size(); ++c)
            if (texts.at(c) != shown.value(c)) {
                Typed &kept = typed[m_libraryIds.at(line)];
                kept.cells.insert(c, texts.at(c));
                kept.shown = shown;
            }
    }
    const int current = DBGrid1->currentRow();
    const bool onNewLine = current >= 0 && current == m_libraryNewRow;
    const quint64 currentId = m_libraryIds.value(current);
    const int col = qMax(0, DBGrid1->currentColumn());

    QList<QStringList> lines;
    m_libraryIds.clear();
    m_libraryShown.clear();
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList texts = t.rowValues(r);
        QStringList shown = texts;
        if (const auto kept = typed.constFind(t.rowId(r)); kept != typed.cend())
            for (auto cell = kept->cells.cbegin(); cell != kept->cells.cend(); ++cell) {
                texts[cell.key()] = cell.value();
                shown[cell.key()] = kept->shown.value(cell.key());
            }
        m_libraryIds << t.rowId(r);
        m_libraryShown << shown;
        lines << texts;
    }
    m_libraryNewRow = -1;
    if (newLine) {
        const int at = newBefore ? int(m_libraryIds.indexOf(newBefore)) : int(lines.size());
        m_libraryNewRow = at;
        m_libraryIds.insert(at, 0);
        m_libraryShown.insert(at, QStringList());
        lines.insert(at, *newLine);
    }

    QStringList headers;
    for (int i = 0; i < t.fieldCount(); ++i)
        headers << t.fieldName(i);
    DBGrid1->setColumnCount(t.fieldCount());
    DBGrid1->setHorizontalHeaderLabels(headers);
    zp::fitColumnsToTitles(DBGrid1); // "Numar de straturi" shows whole
    DBGrid1->setRowCount(int(lines.size()));
    for (int line = 0; line < lines.size(); ++line)
        for (int c = 0; c < t.fieldCount(); ++c)
            DBGrid1->setItem(line, c, new QTableWidgetItem(lines.at(line).value(c)));
    int at = onNewLine ? m_libraryNewRow : currentId ? int(m_libraryIds.indexOf(currentId)) : -1;
    if (at < 0)
        at = qMin(qMax(current, 0), int(lines.size()) - 1);
    if (at >= 0)
        DBGrid1->setCurrentCell(at, col);
}

// A line's row as the table now holds it becomes what the line shows: its cells not
// typed show the row's values, its cells typed keep what was typed, over these values.
void Tmfprincipal::keepLibraryTypedOver(int line, const QStringList &values)
{
    const QStringList shown = m_libraryShown.value(line);
    for (int c = 0; c < DBGrid1->columnCount(); ++c)
        if (QTableWidgetItem *item = DBGrid1->item(line, c); item && item->text() == shown.value(c))
            item->setText(values.value(c));
    m_libraryShown[line] = values;
}

// What other programs stored in the library meanwhile comes in first, as an opening
// reads it (the rows this program kept over a refused save stay, merged with it).
void Tmfprincipal::readLibraryFile()
{
    if (!m_library->inItsFolder())
        return;
    try {
        TableFile::open(m_library->folder(), m_library->name());
    } catch (...) {
        // Read or not, a save says what keeps it from storing.
    }
}

// The list works on the table object the element libraries keep open, whose rows may
// hold a correction kept over a refused save: a line opened by "Insert" lives only in
// the list until posted, a text the table cannot hold is refused before any row
// changes, and a save or deletion refused as busy (or for a full disk) keeps every kept
// row, on screen and in memory, for the next save to store once. Each line goes to its
// row by the row's identity, wherever rows another program stored put it. A post reads
// first what other programs stored meanwhile, then writes the cells typed since the
// line was shown into that row only: a row another program deleted takes nothing and
// leaves the list, and a cell whose value another program changed is refused, naming
// its field, the text typed staying on the line for a post after the message to store.
// Once posted, or refused, the list shows the rows as the table holds them, the cells
// typed and not stored kept over them.
void Tmfprincipal::libraryNavigate(const QString &action)
{
    if (!m_library || !writable())
        return;
    TableFile &t = *m_library;
    const int count = DBGrid1->rowCount();
    int r = DBGrid1->currentRow();
    const int col = qMax(0, DBGrid1->currentColumn());
    // The table row of a line of the list, where it now stands (-1: the line opened by
    // "Insert", or a row gone).
    const auto tableRow = [&](int line) {
        const quint64 id = m_libraryIds.value(line);
        return id ? t.rowOfId(id) : -1;
    };
    if (action == QLatin1String("First"))
        r = 0;
    else if (action == QLatin1String("Prior"))
        r = qMax(0, r - 1);
    else if (action == QLatin1String("Next"))
        r = qMin(count - 1, r + 1);
    else if (action == QLatin1String("Last"))
        r = count - 1;
    else if (action == QLatin1String("Insert")) {
        if (m_libraryNewRow >= 0)
            return; // one line is open to type into until posted or deleted
        r = qMax(0, r);
        DBGrid1->insertRow(r);
        for (int c = 0; c < DBGrid1->columnCount(); ++c)
            DBGrid1->setItem(r, c, new QTableWidgetItem);
        m_libraryNewRow = r;
        m_libraryIds.insert(r, 0);
        m_libraryShown.insert(r, QStringList());
    } else if (action == QLatin1String("Delete")) {
        if (r < 0 || r >= count || !ask(kLibraryDeleteQuestion))
            return;
        if (r == m_libraryNewRow) {
            DBGrid1->removeRow(r); // never stored: nothing to delete from the table
            m_libraryIds.removeAt(r);
            m_libraryShown.removeAt(r);
            m_libraryNewRow = -1;
        } else {
            // Refused, the row comes back where it stood and the list still shows it. A row
            // another program deleted already is gone: the list shows the rows there are.
            if (const int row = tableRow(r); row >= 0) {
                try {
                    t.deleteRowTyped(row);
                } catch (...) {
                    listLibraryRows();
                    throw;
                }
            }
            listLibraryRows();
        }
        r = qMin(r, DBGrid1->rowCount() - 1);
    } else if (action == QLatin1String("Post")) {
        if (r < 0 || r >= count)
            return;
        const QStringList values = libraryLine(r);
        for (int c = 0; c < t.fieldCount(); ++c)
            if (const QString bad = zp::table::unstorableCharacter(values.value(c)); !bad.isEmpty())
                throw zp::table::UnstorableText(t.name(), t.fieldName(c), values.value(c), bad);
        readLibraryFile();
        const bool inserting = r == m_libraryNewRow;
        quint64 id = 0;
        if (inserting) {
            // Before the row of the first line below that the table still holds.
            int before = t.rowCount();
            for (int line = r + 1; line < m_libraryIds.size(); ++line)
                if (const int row = tableRow(line); row >= 0) {
                    before = row;
                    break;
                }
            t.insertRow(before, values);
            id = t.rowId(before);
            m_libraryNewRow = -1;
            m_libraryIds[r] = id;
            m_libraryShown[r] = values;
        } else {
            const int row = tableRow(r);
            if (row < 0) {
                listLibraryRows();
                throw zp::rowGoneRefusal(t.name());
            }
            id = t.rowId(row);
            // The cells typed since the line was shown, and only those, go into the row.
            const QStringList shown = m_libraryShown.value(r);
            QStringList changed;
            for (int c = 0; c < t.fieldCount(); ++c)
                if (values.value(c) != shown.value(c) && t.value(row, c) != shown.value(c))
                    changed << t.fieldName(c);
            if (!changed.isEmpty()) {
                // Told once: the line keeps what was typed, over the row as it now is.
                keepLibraryTypedOver(r, t.rowValues(row));
                listLibraryRows();
                throw zp::typedFieldsChangedRefusal(t.name(), changed,
                                                    QStringLiteral("\"%1\"").arg(t.value(row, 0).trimmed()));
            }
            for (int c = 0; c < t.fieldCount(); ++c)
                if (values.value(c) != shown.value(c))
                    t.setValue(row, c, values.value(c));
            m_libraryShown[r] = values;
        }
        try {
            t.saveTyped();
        } catch (...) {
            // Refused, the line keeps the text typed over its row as the table now holds
            // it (stored, kept for the next save, or the file's), a new line still new.
            if (const int row = t.rowOfId(id); row >= 0)
                keepLibraryTypedOver(r, t.rowValues(row));
            else if (inserting) {
                m_libraryNewRow = r;
                m_libraryIds[r] = 0;
                m_libraryShown[r] = QStringList();
            }
            listLibraryRows();
            throw;
        }
        listLibraryRows();
        return;
    }
    if (r >= 0 && r < DBGrid1->rowCount())
        DBGrid1->setCurrentCell(r, col);
}

// The library row chosen is taken as the table holds it: what other programs stored
// meanwhile comes in first, and a row another program deleted is no choice (the list,
// read again, stays open for another). A line typed into gives what was typed.
void Tmfprincipal::BitBtn2Click()
{
    int r = DBGrid1->currentRow();
    if (r < 0 || r >= DBGrid1->rowCount()) {
        libraryClosedWithoutPick(); // an empty list gives nothing to take
        return;
    }
    if (m_library && r != m_libraryNewRow) {
        const quint64 id = m_libraryIds.value(r);
        const QString name = libraryLine(r).value(0).trimmed();
        readLibraryFile();
        const bool gone = m_library->rowOfId(id) < 0;
        listLibraryRows();
        if (gone) {
            info(QStringLiteral("%1: inregistrarea \"%2\" a fost stearsa de alt program intre timp; alegeti alta "
                                "din lista")
                     .arg(m_library->name(), name));
            return;
        }
        r = DBGrid1->currentRow();
    }
    const QStringList chosen = libraryLine(r);
    Edit11->setText(chosen.value(2)); // Rezistenta
    Edit12->setText(chosen.value(3)); // Masivitatea
    // The kind stays the stored kind; the interior temperature stays as typed.
    Label42->setText(chosen.value(0)); // Denumirea
    Panel6->hide();
    setTexts({Edit6, Edit7, Edit9}, QStringLiteral("1"));
}

void Tmfprincipal::SpeedButton29Click() { libraryClosedWithoutPick(); }

// The list closed without a choice: the element is entered by hand, as when
// the designer answers No to the library (Ro and m editable, from "1").
void Tmfprincipal::libraryClosedWithoutPick()
{
    Panel6->hide();
    entryReset();
    const auto kind = kindFromStored(roomHandover().currentElementKind);
    if (kind == ElementKind::InteriorWall) {
        Edit12->setText(QStringLiteral("1"));
        Edit12->setEnabled(false);
    } else {
        Edit12->setEnabled(true);
    }
}

// ------------------------------------------------------------------ helpers and their results

void Tmfprincipal::awaitResult(PickKind kind)
{
    QPointer<Tmfprincipal> self(this);
    awaitPick(kind, this, [self, kind](const ElementPick &pick) {
        if (self)
            zp::guard(self, [&] { self->takeOverPick(kind, pick); });
    });
}

void Tmfprincipal::openHelper(PickKind kind, const QString &target)
{
    awaitResult(kind);
    zp::core::OpenRequest rq;
    rq.show = zp::core::Show::Modeless;
    rq.owner = this;
    if (!zp::core::openTarget(target, rq))
        cancelPick(kind);
}

void Tmfprincipal::takeOverPick(PickKind kind, const ElementPick &pick)
{
    auto &h = roomHandover();
    auto showResistance = [&] {
        h.pendingElementResistance = pick.resistance_m2K_W;
        Edit11->setText(pick.resistance_m2K_W != 0 ? text::floatToText(pick.resistance_m2K_W) : QStringLiteral("0"));
    };
    switch (kind) {
    case PickKind::LayerCalculator:
        Label42->setText(pick.typeName);
        h.pendingElementInertia = pick.inertiaD;
        showResistance();
        break;
    case PickKind::Window:
        Label42->setText(pick.typeName);
        if (h.currentElementKind == storedKindText(ElementKind::ExteriorWindow))
            Label46->setText(text::floatToText(pick.extraJoint_m.value_or(0)));
        h.pendingElementInertia = 0;
        showResistance();
        break;
    case PickKind::Door:
    case PickKind::Skylight:
        Label42->setText(pick.typeName);
        h.pendingElementInertia = 0;
        showResistance();
        break;
    case PickKind::Ceiling:
        Label42->setText(pick.typeName);
        h.pendingElementInertia = pick.inertiaD;
        showResistance();
        // The ceiling library hands its masivity coefficient too.
        h.masivityCoefficient = pick.masivity;
        Edit12->setText(text::floatToText(pick.masivity));
        break;
    case PickKind::Masivity:
        h.masivityCoefficient = pick.masivity;
        Edit12->setText(text::floatToText(pick.masivity));
        break;
    case PickKind::SubtractedArea:
        h.subtractPickMode = 0;
        Edit9->setText(text::floatToText(pick.area_m2));
        break;
    }
}

void Tmfprincipal::Edit11Click()
{
    auto &h = roomHandover();
    if (!Label22->text().isEmpty())
        h.currentElementKind = Label22->text();
    const auto kind = kindFromStored(h.currentElementKind);
    if (!kind)
        return;
    if (const auto source = roSourceOf(*kind))
        openHelper(source->pick, QString::fromLatin1(source->target));
}

void Tmfprincipal::Edit12Click()
{
    awaitResult(PickKind::Masivity);
    mfindicererovi()->openFor(roomHandover().pendingElementInertia, this);
}

void Tmfprincipal::Edit9DblClick()
{
    zp::core::ctx().currentRoomName = Edit17->text();
    roomHandover().subtractPickMode = 1;
    openHelper(PickKind::SubtractedArea, QStringLiteral("mfdate"));
}

void Tmfprincipal::Edit17Change() { Edit17->setStyleSheet(QString()); }

void Tmfprincipal::SpeedButton27Click()
{
    SpeedButton22->setEnabled(true);
    zp::core::ctx().currentRoomName = Edit17->text();
    m_elements.reset(); // the compensation form reads the element table itself
    zp::core::OpenRequest rq;
    rq.owner = this;
    zp::core::openTarget(QStringLiteral("mfadaoscompensare"), rq);
}

void Tmfprincipal::SpeedButton28Click()
{
    roomHandover().declaredRoomCount = int(zp::boxInteger(Edit5));
    if (!TableFile::exists(folder(), QString::fromLatin1(kElementTable))) {
        Dialogs::ask(this, QStringLiteral("NU EXISTA BAZA DE DATE A ELEMENTELOR CONSTRUCTIVE!"), zp::Buttons::YesOnly);
        return;
    }
    if (!TableFile::exists(folder(), QStringLiteral("tbadaosuri.dbf"))) {
        Dialogs::ask(this, QStringLiteral("NU EXISTA BAZA DE DATE A ADAOSURILOR!"), zp::Buttons::YesOnly);
        return;
    }
    zp::core::ctx().currentRoomName = Edit17->text();
    zp::core::OpenRequest rq;
    rq.owner = this;
    zp::core::openTarget(QStringLiteral("mfmultiplicare"), rq);
}

// ------------------------------------------------------------------ calculation chain

// While the designer types, a half-typed box ("", "-", ",") leaves the
// results that depend on it empty and says nothing; a text that is no number
// at all gets the conversion message naming its box.
void Tmfprincipal::refreshDeltaT(bool emptyFirst)
{
    auto &h = roomHandover();
    if (emptyFirst)
        Edit14->clear();
    if (Edit13->text().isEmpty())
        return;
    h.lastInteriorTemperature = Edit13->text();
    const auto kind = kindFromStored(h.currentElementKind);
    if (!kind)
        return;
    const QLineEdit *other = kindInfo(*kind).otherSide == OtherSide::Exterior ? Edit4 : Edit18;
    const auto inside = typed(Edit13);
    const auto outside = typed(other);
    if (!inside || !outside) {
        Edit14->clear();
        return;
    }
    Edit14->setText(text::floatToText(temperatureDifference(*inside, *outside)));
}

std::optional<ContourBand> Tmfprincipal::bandForQt(bool forSave)
{
    if (!roomHandover().floorBandActive)
        return std::nullopt;
    if (!forSave && (Edit19->text().isEmpty() || Edit20->text().isEmpty()))
        return std::nullopt;
    return ContourBand{numberOf(Edit20), numberOf(Edit19)};
}

bool Tmfprincipal::recomputeQt(bool forSave)
{
    if (m_loading)
        return true;
    if (!forSave) {
        std::initializer_list<const QLineEdit *> inputs{Edit14, Edit11, Edit12, Edit13, Edit10};
        bool complete = true;
        for (const QLineEdit *box : inputs)
            complete = typed(box).has_value() && complete;
        if (roomHandover().floorBandActive)
            for (const QLineEdit *box : {Edit19, Edit20})
                complete = typed(box).has_value() && complete;
        if (!complete) {
            Edit15->clear();
            return true;
        }
    }
    HeatLossInput in;
    in.deltaT_K = numberOf(Edit14);
    in.resistance_m2K_W = numberOf(Edit11);
    in.masivity = numberOf(Edit12);
    in.interior_C = numberOf(Edit13);
    in.area_m2 = numberOf(Edit10);
    in.band = bandForQt(forSave);
    const HeatLossResult r = heatLossOfElement(in);
    if (!r.ok) {
        if (forSave) {
            info(r.error);
            return false;
        }
        Edit15->clear(); // no figure until the resistance is a real one
        return true;
    }
    Edit15->setText(text::floatToText(r.heatLoss_W));
    SpeedButton24->setEnabled(true);
    return true;
}

void Tmfprincipal::showArea()
{
    const auto length = typed(Edit6);
    const auto width = typed(Edit7);
    Edit8->clear();
    if (length && width)
        Edit8->setText(text::floatToText(elementArea(*length, *width)));
    refreshDeltaT(true);
}

void Tmfprincipal::showCalculationArea()
{
    const auto area = typed(Edit8);
    const auto subtracted = typed(Edit9);
    if (area && subtracted)
        Edit10->setText(text::floatToText(calculationArea(*area, *subtracted)));
    else
        Edit10->clear();
    refreshDeltaT(true);
}

void Tmfprincipal::Edit6Change()
{
    if (!m_loading)
        showArea();
}

void Tmfprincipal::Edit7Change()
{
    if (!m_loading)
        showArea();
}

void Tmfprincipal::Edit8Change()
{
    if (!m_loading)
        showCalculationArea();
}

void Tmfprincipal::Edit9Change()
{
    if (!m_loading)
        showCalculationArea();
}

void Tmfprincipal::Edit13Change()
{
    if (m_loading)
        return;
    refreshDeltaT(false);
    recomputeQt(false); // Ti also enters the band term
}

void Tmfprincipal::Edit18Change()
{
    if (m_loading || Edit13->text().isEmpty())
        return;
    refreshDeltaT(false);
}

// Every other input of QT recomputes it at once.
void Tmfprincipal::Edit10Change() { recomputeQt(false); }
void Tmfprincipal::Edit11Change() { recomputeQt(false); }
void Tmfprincipal::Edit12Change() { recomputeQt(false); }
void Tmfprincipal::Edit14Change() { recomputeQt(false); }
void Tmfprincipal::Edit19Change() { recomputeQt(false); }
void Tmfprincipal::Edit20Change() { recomputeQt(false); }

void Tmfprincipal::Edit15Change()
{
    if (!Edit15->text().isEmpty())
        SpeedButton24->setEnabled(true);
}

void Tmfprincipal::StringGrid1SelectCell(int col, int row) { Edit19->setText(StringGrid1->cell(col, row)); }

// ------------------------------------------------------------------ building data

void Tmfprincipal::BitBtn1Click()
{
    if (!writable())
        return;
    auto &h = roomHandover();
    // Every value is checked, and what is handed on read, before anything is written.
    temperatureOf(Edit4);
    wholeOf(Edit1, 1, 4);
    const double wind = double(zp::boxSize(Edit2)); // the wind term v^(4/3) is never negative
    const int declared = int(wholeOf(Edit5, 1, 9999));
    GroupBox5->setEnabled(true);
    GroupBox6->setEnabled(true);
    storeBuildingData(folder(), {Edit3->text(), Edit4->text(), Edit1->text(), ComboBox1->currentText(), Edit2->text(),
                                 Edit5->text(), Edit21->text()});
    h.declaredRoomCount = declared;
    Edit16->setText(QStringLiteral("1"));
    h.buildingWindValue = wind;
    h.outdoorTemperatureText = Edit4->text();
    close();
}

// ------------------------------------------------------------------ rooms and rows

long long Tmfprincipal::nextRoomNumber() { return zp::thermal::nextRoomNumber(elements()); }

void Tmfprincipal::SpeedButton22Click()
{
    for (const QLineEdit *box : {Edit1, Edit2, Edit3, Edit4})
        if (box->text().isEmpty()) {
            info(kNeedBuildingData);
            return;
        }
    reopenElements();
    const long long next = nextRoomNumber();
    Edit16->setText(QString::number(next));
    if (zp::boxInteger(Edit5) < next) {
        info(kTooManyRooms);
        return;
    }
    m_loadedId = 0;
    Edit17->clear();
    setTexts({Edit6, Edit7, Edit9, Edit14, Edit15}, QStringLiteral("1"));
    Edit17->setFocus();
    Edit17->setStyleSheet(QStringLiteral("background-color: yellow"));
}

QStringList Tmfprincipal::rowFromForm() const
{
    QStringList f(element::FieldCount);
    f[element::NumarInc] = Edit16->text();
    f[element::NumeIncape] = Edit17->text();
    f[element::Denumire] = Label22->text();
    f[element::Orientare] = ComboBox2->currentText();
    f[element::Lungime] = Edit6->text();
    f[element::Latime] = Edit7->text();
    f[element::Suprafata] = Edit8->text();
    f[element::SuprafScaz] = Edit9->text();
    f[element::SCalculat] = Edit10->text();
    f[element::RezistO] = Edit11->text();
    f[element::Masivit] = Edit12->text();
    f[element::TempI] = Edit13->text();
    f[element::VariatT] = Edit14->text();
    f[element::Qt] = Edit15->text();
    f[element::Tipul] = Label42->text();
    f[element::Rost] = Label46->text();
    return f;
}

// Recomputes QT from the boxes so that the stored figure is never stale;
// false (after its message) when a value is refused.
bool Tmfprincipal::validateBeforeStore()
{
    temperatureOf(Edit13);
    if (Edit18->isVisible())
        temperatureOf(Edit18);
    return recomputeQt(true);
}

void Tmfprincipal::afterSaveCleanup()
{
    SpeedButton24->setEnabled(false);
    Edit18->setVisible(false);
    m_edit18Caption->setVisible(false); // no caption left without its box
    ComboBox2->setEnabled(true);
}

void Tmfprincipal::SpeedButton24Click()
{
    if (!writable())
        return;
    auto &c = zp::core::ctx();
    roomHandover().lastInteriorTemperature = Edit13->text();
    if (mfdesign())
        mfdesign()->Edit2->setText(Edit17->text());
    SpeedButton22->setEnabled(true);
    ComboBox2->setEnabled(true);

    if (!kindFromStored(Label22->text())) {
        info(kNeedElement);
        afterSaveCleanup();
        return;
    }
    const std::optional<long long> rows = identicalElementRows(Edit22->text(), kMaxIdenticalElements);
    if (!rows) {
        info(kCountRange);
        return;
    }
    const long long count = *rows;
    if (!validateBeforeStore())
        return;

    const QStringList row = rowFromForm();
    TableFile &t = elements();
    {
        zp::table::Batch batch(t); // all the identical rows, or none
        for (long long i = 0; i < count; ++i) {
            t.appendRow(row);
            t.save();
        }
        batch.commit();
    }
    m_row = t.rowCount() - 1;
    m_loadedId = 0;
    c.projectSelected = 1;
    rebuildMainRoomList();
    close();
}

void Tmfprincipal::SpeedButton25Click()
{
    if (!writable())
        return;
    SpeedButton22->setEnabled(true);
    ComboBox2->setEnabled(true);
    if (!kindFromStored(Label22->text())) {
        info(kNeedElement);
    } else if (loadedRow() < 0) {
        info(kModifyNewElement);
        return;
    } else {
        if (!validateBeforeStore())
            return;
        TableFile &t = elements();
        const int r = loadedRow();
        const QStringList values = rowFromForm();
        for (int i = 0; i < element::FieldCount; ++i)
            t.setValue(r, i, values[i]);
        t.save(); // a failed write leaves the rows as the file holds them
    }
    afterSaveCleanup();
}

void Tmfprincipal::SpeedButton23Click()
{
    if (!writable())
        return;
    auto &h = roomHandover();
    if (elements().rowCount() == 0)
        return;
    const int shown = loadedRow();
    if (shown < 0) {
        info(kDeleteNewElement);
        return;
    }
    int current = shown;
    if (ask(kDeleteQuestion)) {
        TableFile &t = elements();
        t.deleteRow(shown);
        t.save();
        m_loadedId = 0;
    }
    // Then one row back, as after any delete.
    reopenElements();
    current = qMax(0, current - 1);
    if (elements().rowCount() > 0) {
        showRow(qMin(current, elements().rowCount() - 1), true);
        return;
    }
    ++m_loading;
    m_row = -1;
    m_loadedId = 0;
    Edit16->setText(QStringLiteral("1"));
    Edit17->clear();
    Label22->setText(QStringLiteral("-"));
    ComboBox2->setCurrentText(QString());
    Edit6->setText(QStringLiteral("0"));
    setTexts({Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15}, QString());
    --m_loading;
    h.currentElementKind.clear();
}

void Tmfprincipal::showRow(int row, bool setKind)
{
    const TableFile &t = elements();
    ++m_loading; // the boxes show the stored texts exactly
    Edit16->setText(t.value(row, element::NumarInc));
    Edit17->setText(t.value(row, element::NumeIncape));
    Label22->setText(t.value(row, element::Denumire));
    Label42->setText(t.value(row, element::Tipul));
    ComboBox2->setCurrentText(t.value(row, element::Orientare));
    Edit6->setText(t.value(row, element::Lungime));
    Edit7->setText(t.value(row, element::Latime));
    Edit8->setText(t.value(row, element::Suprafata));
    Edit9->setText(t.value(row, element::SuprafScaz));
    Edit10->setText(t.value(row, element::SCalculat));
    Edit11->setText(t.value(row, element::RezistO));
    Edit12->setText(t.value(row, element::Masivit));
    Edit13->setText(t.value(row, element::TempI));
    Edit14->setText(t.value(row, element::VariatT));
    Edit15->setText(t.value(row, element::Qt));
    Label46->setText(t.value(row, element::Rost));
    --m_loading;
    m_row = row;
    m_loadedId = t.rowId(row);
    if (setKind)
        roomHandover().currentElementKind = Label22->text();
}

void Tmfprincipal::navigate(int row)
{
    const int count = elements().rowCount();
    if (count == 0)
        return;
    showRow(qBound(0, row, count - 1), true);
}

void Tmfprincipal::enableNavigation(bool firstPrior, bool nextLast)
{
    SpeedButton8->setEnabled(firstPrior);
    SpeedButton18->setEnabled(firstPrior);
    SpeedButton19->setEnabled(nextLast);
    SpeedButton20->setEnabled(nextLast);
}

void Tmfprincipal::SpeedButton8Click()
{
    if (elements().rowCount() == 0)
        return;
    enableNavigation(false, true);
    navigate(0);
}

void Tmfprincipal::SpeedButton20Click()
{
    if (elements().rowCount() == 0)
        return;
    enableNavigation(true, false);
    navigate(elements().rowCount() - 1);
}

// "anterioara" and "urmatoare" set the buttons for where the table stands before the move.
void Tmfprincipal::SpeedButton18Click()
{
    if (elements().rowCount() == 0)
        return;
    const int at = qMax(0, m_row);
    enableNavigation(at != 0, true);
    navigate(at - 1);
}

void Tmfprincipal::SpeedButton19Click()
{
    const int count = elements().rowCount();
    if (count == 0)
        return;
    const int at = qMax(0, m_row);
    enableNavigation(true, at < count - 1);
    navigate(m_row < 0 ? 0 : at + 1);
}

void Tmfprincipal::SpeedButton21Click() { close(); }

void Tmfprincipal::rebuildMainRoomList()
{
    Tmfdesign *md = mfdesign();
    if (!md || !md->StringGrid3)
        return;
    const QStringList rooms = elements().distinctValues(QStringLiteral("NUMEINCAPE"));
    zp::StringGrid *g = md->StringGrid3;
    g->setRowCountTotal(rooms.size() + 1);
    g->clearColumn(0);
    g->clearColumn(1);
    g->setColWidth(0, 200);
    g->setCell(0, 0, kRoomListTitle);
    for (int i = 0; i < rooms.size(); ++i)
        g->setCell(0, i + 1, rooms[i]);
}

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mfprincipal() {
    zp::core::registerOpener(QStringLiteral("mfprincipal"), [](const zp::core::OpenRequest &rq) {
        auto *f = new Tmfprincipal(rq.owner);
        f->setAttribute(Qt::WA_DeleteOnClose);
        for (const QString &name : rq.hide)
            if (auto *w = f->findChild<QWidget *>(name))
                w->hide();
        if (rq.show == zp::core::Show::Modal)
            f->showModal();
        else
            f->showModeless();
    });
    // Another project started: what the room form handed on of the previous one goes.
    zp::core::registerProjectStart(QStringLiteral("mfprincipal"), [] { zp::thermal::letGoOfProjectFigures(); });
}
