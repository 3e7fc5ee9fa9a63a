/*
 * Shows the cooling-load form: a tab of heat given off inside the room and a tab of heat entering
 * from outdoors. The constructor builds both tabs and then openTables binds the boxes to the
 * project's element, motor and lamp tables, the catalogue climate table and the window table. Each
 * input change recalculates its own group. The outdoor values form a chain: the degree of
 * assurance picks a column of the locality row, Az fills the hourly row and its peak, altitude
 * gives the effective outdoor temperature, and atmosphere with altitude gives the solar intensity,
 * which gives ts/tsm for element heat. Calcul Final posts pending rows and sums everything through
 * coolingSum.
 */
#include "cooling/mfaporturidecaldura.h"
#include "cooling/openers.h"

#include "cooling/coolingcalc.h"
#include "cooling/coolingreports.h"
#include "cooling/coolingrows.h"
#include "core/context.h"
#include "core/menuwiring.h"
#include "core/projectidentity.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/layouts.h"
#include "platform/text/numbers.h"
#include "thermal/formbits.h"
#include "thermal/mfpereteexterior.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <QSet>
#include <stdexcept>

using namespace zp::cooling;
using namespace zp::thermal::bits;
using zp::thermal::named;
using zp::Dialogs;
using zp::table::TableFile;
namespace text = zp::text;

namespace {

// This text is passed to comboBox for the activity box; peopleChange compares the current text
// with it to tell that no activity has been chosen.
const QString kNoActivity = QStringLiteral("Tip de activitate");
const QString kNoPlacement = QStringLiteral("Asezarea motorului si a masinii");

// Holds the most recently constructed instance only; the QPointer becomes null when that instance
// is destroyed, so mfaporturidecaldura() then returns null even if older instances are still open.
QPointer<Tmfaporturidecaldura> &newest()
{
    static QPointer<Tmfaporturidecaldura> f;
    return f;
}

// A box's number, or nothing when it is empty or holds no number.
std::optional<double> numberIn(const QString &t) { return numberInText(t); }
std::optional<double> numberIn(const QLineEdit *e) { return numberInText(e->text()); }

// Whitespace counts as empty; an empty list also gives true.
bool allEmpty(std::initializer_list<const QLineEdit *> boxes)
{
    for (const QLineEdit *b : boxes)
        if (!b->text().trimmed().isEmpty())
            return false;
    return true;
}

// Creates a named line edit under parent. A number filter is installed unless filtered is false,
// which the form uses for text boxes such as names and the search box.
QLineEdit *box(QWidget *parent, const char *name, const QString &text = {}, bool filtered = true)
{
    auto *e = named(new QLineEdit(text, parent), name);
    if (filtered)
        zp::installNumberFilter(e);
    return e;
}

// Same as box, for a field-bound DBEdit.
zp::DBEdit *dbBox(QWidget *parent, const char *name, bool filtered = true)
{
    auto *e = named(new zp::DBEdit(parent), name);
    if (filtered)
        zp::installNumberFilter(e);
    return e;
}

// A combo box whose edit is a box bound to a field.
QComboBox *dbCombo(QWidget *parent, const char *name, zp::DBEdit *edit, const QStringList &items)
{
    // setCurrentIndex(-1) followed by clearing the edit makes the combo start with no entry chosen
    // and an empty bound edit, instead of showing its first item.
    auto *c = named(new QComboBox(parent), name);
    c->setEditable(true);
    c->setLineEdit(edit);
    c->addItems(items);
    c->setCurrentIndex(-1);
    edit->clear();
    return c;
}

// The C3 curves, drawn as an indicative chart: each rises from 0,2 at zero
// area towards the level it keeps for large windows.
QPixmap c3Chart()
{
    // The plot area is 250 × 130 px with its corner at (34, 10). The at lambda maps an area of 0
    // to 10 m² across the width and a C3 of 0 to 1 up the height. For example, at(5, 0.5) gives
    // (159, 75).
    QPixmap pm(300, 200);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot(34, 10, 250, 130);
    p.setPen(Qt::black);
    p.drawRect(plot);
    auto at = [&](double s, double c3) {
        return QPointF(plot.left() + s / 10 * plot.width(), plot.bottom() - c3 * plot.height());
    };
    // X labels every 2 m²; the y labels below show 0 to 1 in steps of 0.2, with a comma as decimal
    // sign.
    for (int i = 0; i <= 10; i += 2)
        p.drawText(QRectF(at(i, 0).x() - 10, plot.bottom() + 2, 20, 12), Qt::AlignCenter, QString::number(i));
    for (int i = 0; i <= 10; i += 2)
        p.drawText(QRectF(2, at(0, i / 10.0).y() - 6, 28, 12), Qt::AlignRight, QString::number(i / 10.0, 'f', 1).replace('.', ','));
    struct Curve {
        double top;
        QColor colour;
        const char *name;
    };
    const Curve curves[] = {{0.88, Qt::darkRed, "metal"}, {0.74, Qt::darkBlue, "lemn simplu"},
                            {0.70, Qt::darkGreen, "lemn dublu"}};
    int legend = 0;
    for (const Curve &c : curves) {
        QPainterPath path(at(0, 0.2));
        // Each curve is top − (top − 0.2)·e^(−s/1.6). For example, the metal curve at s = 1.6
        // gives 0.88 − 0.68·0.368 ≈ 0.63. The bound 10.0001 lets the sum of 0.1 steps still reach
        // 10 despite rounding.
        for (double s = 0.1; s <= 10.0001; s += 0.1)
            path.lineTo(at(s, c.top - (c.top - 0.2) * std::exp(-s / 1.6)));
        p.setPen(QPen(c.colour, 2));
        p.drawPath(path);
        // Legend lines are 12 px apart, starting 40 px above the plot's bottom.
        p.drawText(QPointF(plot.left() + 150, plot.bottom() - 40 + 12 * legend++), QString::fromLatin1(c.name));
    }
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 158, 300, 40), Qt::AlignCenter,
               QStringLiteral("Grafic orientativ; S in mp. Vitrine C3 = 1,\nusi de balcon C3 = 0,5"));
    return pm;
}

} // namespace

// Returns the newest open instance, or null once it has been destroyed.
Tmfaporturidecaldura *mfaporturidecaldura() { return newest().data(); }

// Every use of the menu entry opens a new instance; earlier ones stay.

Tmfaporturidecaldura::Tmfaporturidecaldura(QWidget *parent) : zp::Form(parent)
{
    // Recorded before any widget is built, so mfaporturidecaldura() already returns this instance
    // while the tabs are being created.
    newest() = this;
    setObjectName(QStringLiteral("mfaporturidecaldura"));
    setWindowTitle(QStringLiteral("Calculul aporturilor si degajarilor de caldura si umiditate"));
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint);
    auto *root = new QVBoxLayout(this);
    TabbedNotebook1 = named(new QTabWidget(this), "TabbedNotebook1");
    // Each page scrolls, so that the form fits a screen lower than its own height.
    auto scrolled = [](QWidget *page) {
        auto *area = new QScrollArea;
        area->setWidget(page);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        return area;
    };
    QWidget *internal = buildInternalTab();
    QWidget *outdoor = buildOutdoorTab();
    TabbedNotebook1->addTab(scrolled(internal), QStringLiteral("Degajari de caldura din interior"));
    TabbedNotebook1->addTab(scrolled(outdoor), QStringLiteral("Caldura intrata din exterior"));
    // The form opens on the outdoor tab (index 1).
    TabbedNotebook1->setCurrentIndex(1);
    root->addWidget(TabbedNotebook1);
    // As wide as the wider page needs (pixels); only the height scrolls on a low screen.
    const int pageWidth = qMax(internal->minimumSizeHint().width(), outdoor->minimumSizeHint().width());
    // For example, pages needing 1180 px give a width of max(1200, 1240) = 1240, at a fixed first
    // height of 860.
    resize(qMax(1200, pageWidth + 60), 860);
    // openTables binds boxes of both tabs, so it must run after they are built. When no project
    // folder is set it throws, and the throw goes through zp::guard.
    zp::guard(this, [this] { openTables(); });
}

// ------------------------------------------------------------------ building

QWidget *Tmfaporturidecaldura::buildInternalTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    // group places a captioned group box in a cell of the page grid; form gives that box its own
    // grid layout.
    auto group = [&](const QString &caption, int row, int col, int rowSpan = 1) {
        auto *g = new QGroupBox(caption, page);
        grid->addWidget(g, row, col, rowSpan, 1);
        return g;
    };
    auto form = [](QGroupBox *g) { return new QGridLayout(g); };

    // People.
    QGroupBox *people = group(QStringLiteral(" Caldura degajata de oameni "), 0, 0);
    auto *pg = form(people);
    // captioned takes this row counter and moves it on, so r is reset to 0 at the start of each
    // group.
    int r = 0;
    // The people group starts at 1 person and 22 °C; these two boxes are not number-filtered.
    // Edit2 is the indoor temperature that the outdoor-air, hot-surface, element-heat and window
    // calculations also read.
    Edit1 = box(people, "Edit1", QStringLiteral("1"), false);
    ComboBox1 = comboBox(people, "ComboBox1", activities(), kNoActivity);
    Edit2 = box(people, "Edit2", QStringLiteral("22"), false);
    Edit3 = box(people, "Edit3");
    Edit4 = box(people, "Edit4");
    Edit5 = box(people, "Edit5");
    Edit6 = box(people, "Edit6", QStringLiteral("0"));
    captioned(pg, r, QStringLiteral("Numarul de oameni"), Edit1);
    captioned(pg, r, QStringLiteral("Tip de activitate"), ComboBox1);
    captioned(pg, r, QStringLiteral("Temperatura interioara °C"), Edit2);
    captioned(pg, r, QStringLiteral("Caldura latenta cedata de un om"), Edit3, QStringLiteral("W"));
    captioned(pg, r, QStringLiteral("Caldura perceptibila qp"), Edit4, QStringLiteral("W"));
    captioned(pg, r, QStringLiteral("Caldura totala per om"), Edit5, QStringLiteral("W"));
    captioned(pg, r, QStringLiteral("Cedarea totala de caldura"), Edit6, QStringLiteral("W"));

    // Motors.
    QGroupBox *motorsBox = group(QStringLiteral(" Caldura degajata de motoarele electrice "), 1, 0);
    auto *mg = form(motorsBox);
    r = 0;
    ComboBox2 = comboBox(motorsBox, "ComboBox2", motorPlacements(), kNoPlacement);
    mg->addWidget(ComboBox2, r++, 0, 1, 3);
    DBGrid1 = named(new zp::DBGrid(motorsBox), "DBGrid1");
    DBGrid1->setMinimumHeight(80);
    mg->addWidget(DBGrid1, r++, 0, 1, 3);
    // The name box holds text, so it is left unfiltered; the other motor boxes are numeric.
    DBEdit4 = dbBox(motorsBox, "DBEdit4", false);
    DBEdit5 = dbBox(motorsBox, "DBEdit5");
    DBEdit1 = dbBox(motorsBox, "DBEdit1");
    DBEdit2 = dbBox(motorsBox, "DBEdit2");
    DBEdit3 = dbBox(motorsBox, "DBEdit3");
    captioned(mg, r, QStringLiteral("Numele"), DBEdit4);
    captioned(mg, r, QStringLiteral("Numar de motoare"), DBEdit5);
    captioned(mg, r, QStringLiteral("Puterea motorului"), DBEdit1, QStringLiteral("kW"));
    captioned(mg, r, QStringLiteral("Randamentul motorului"), DBEdit2);
    captioned(mg, r, QStringLiteral("Caldura degajata"), DBEdit3, QStringLiteral("W"));
    using N = zp::DBNavigator;
    const QList<N::Button> all = {N::First, N::Prior, N::Next, N::Last, N::Insert, N::Delete, N::Post};
    DBNavigator1 = named(new N(motorsBox, all), "DBNavigator1");
    DBNavigator1->setGrid(DBGrid1);
    for (zp::DBEdit *e : {DBEdit4, DBEdit5, DBEdit1, DBEdit2, DBEdit3})
        DBNavigator1->addEdit(e);
    // The navigator posts a row only when this returns an empty message.
    DBNavigator1->validate = [this] { return checkMotor(); };
    mg->addWidget(DBNavigator1, r++, 0, 1, 3);
    // Starts at "0" and is rewritten by motorTotal after each post or delete.
    Edit7 = box(motorsBox, "Edit7", QStringLiteral("0"));
    captioned(mg, r, QStringLiteral("Caldura degajata total"), Edit7, QStringLiteral("W"));

    // Lamps.
    QGroupBox *lampsBox = group(QStringLiteral("  Caldura degajata de iluminatul electric  "), 2, 0);
    auto *lg = form(lampsBox);
    r = 0;
    DBGrid2 = named(new zp::DBGrid(lampsBox), "DBGrid2");
    DBGrid2->setMinimumHeight(80);
    lg->addWidget(DBGrid2, r++, 0, 1, 3);
    DBEdit6 = dbBox(lampsBox, "DBEdit6", false);
    DBEdit7 = dbBox(lampsBox, "DBEdit7");
    DBEdit8 = dbBox(lampsBox, "DBEdit8");
    DBEdit9 = dbBox(lampsBox, "DBEdit9");
    captioned(lg, r, QStringLiteral("Tipul de lampa"), DBEdit6);
    captioned(lg, r, QStringLiteral("Numarul de lampi in total"), DBEdit7);
    captioned(lg, r, QStringLiteral("Puterea in W"), DBEdit8);
    captioned(lg, r, QStringLiteral("Numar de lampi aprinse simultan"), DBEdit9);
    DBNavigator2 = named(new N(lampsBox, all), "DBNavigator2");
    DBNavigator2->setGrid(DBGrid2);
    for (zp::DBEdit *e : {DBEdit6, DBEdit7, DBEdit8, DBEdit9})
        DBNavigator2->addEdit(e);
    DBNavigator2->validate = [this] { return checkLamp(); };
    lg->addWidget(DBNavigator2, r++, 0, 1, 3);
    Edit8 = box(lampsBox, "Edit8", QStringLiteral("0"));
    captioned(lg, r, QStringLiteral("Caldura degajata total"), Edit8, QStringLiteral("W"));

    // The other sources.
    struct Input {
        QLineEdit **box;
        const char *name;
        const char *caption;
        const char *initial;
    };
    // Builds one group: each input on its own captioned line, then the result box in W, with a
    // stretch row under it so short groups keep their boxes at the top.
    auto simpleGroup = [&](const QString &caption, int row, int col, std::initializer_list<Input> inputs,
                           Input result) {
        QGroupBox *g = group(caption, row, col);
        auto *gl = form(g);
        int line = 0;
        for (const Input &in : inputs) {
            *in.box = box(g, in.name, QString::fromLatin1(in.initial));
            captioned(gl, line, QString::fromUtf8(in.caption), *in.box);
        }
        *result.box = box(g, result.name, QString::fromLatin1(result.initial));
        captioned(gl, line, QString::fromUtf8(result.caption), *result.box, QStringLiteral("W"));
        gl->setRowStretch(line, 1);
    };
    // Air density starts at 1,293 kg/m³; the flow and outdoor temperature start empty, so the
    // result starts at "0".
    simpleGroup(QStringLiteral(" Caldura introdusa prin aerul exterior  "), 0, 1,
                {{&Edit10, "Edit10", "Debitul de aer in mc/h", ""},
                 {&Edit9, "Edit9", "Densitatea aerului kg/mc", "1,293"},
                 {&Edit11, "Edit11", "Temperatura exterioara", ""}},
                {&Edit12, "Edit12", "Caldura rezultata", "0"});
    simpleGroup(QStringLiteral(" Caldura continuta in vaporii de apa din procesele tehnologice "), 1, 1,
                {{&Edit13, "Edit13", "Debitul de vapori kg/h", ""},
                 {&Edit14, "Edit14", "Temperatura vaporilor dupa termometrul uscat °C", ""}},
                {&Edit15, "Edit15", "Caldura rezultata", "0"});
    simpleGroup(QStringLiteral(" Caldura degajata de materialul fierbinte  "), 2, 1,
                {{&Edit16, "Edit16", "masa in kg", ""},
                 {&Edit17, "Edit17", "caldura specifica  kJ/kgC", ""},
                 {&Edit18, "Edit18", "temperatura initiala °C", ""},
                 {&Edit19, "Edit19", "temperatura finala °C", ""},
                 {&Edit20, "Edit20", "Durata in ore de racire", ""}},
                {&Edit21, "Edit21", "Debit de caldura", "0"});
    simpleGroup(QStringLiteral(" Caldura degajata de materialul topit "), 0, 2,
                {{&Edit22, "Edit22", "Masa in kg", ""},
                 {&Edit23, "Edit23", "caldura specifica  kJ/kgC", ""},
                 {&Edit24, "Edit24", "temperatura initiala in stare lichida°C ", ""},
                 {&Edit25, "Edit25", "temperatura inceput solidificare °C", ""},
                 {&Edit26, "Edit26", "caldura latenta", ""}},
                {&Edit27, "Edit27", "Caldura", "0"});
    simpleGroup(QStringLiteral(" Caldura degajata de produsele de ardere "), 1, 2,
                {{&Edit28, "Edit28", "Debitul de combustibil consumat in kg/h", ""},
                 {&Edit29, "Edit29", "Puterea calorica a combustibilului kJ/kg", ""}},
                {&Edit30, "Edit30", "Debit de caldura", "0"});
    simpleGroup(QStringLiteral(" Caldura degajata de suprafetele calde din incapere "), 2, 2,
                {{&Edit31, "Edit31", "Temperatura suprafetei calde °C", ""},
                 {&Edit32, "Edit32", "Aria suprafetei calde in mp", ""}},
                {&Edit33, "Edit33", "Caldura cedata", "0"});

    // Connects a box's text changes to a member handler through zp::connectGuarded.
    auto on = [this](QLineEdit *e, void (Tmfaporturidecaldura::*h)()) {
        zp::connectGuarded(e, &QLineEdit::textChanged, this, h);
    };
    for (QLineEdit *e : {Edit1, Edit2})
        on(e, &Tmfaporturidecaldura::peopleChange);
    zp::connectGuarded(ComboBox1, &QComboBox::currentTextChanged, this, &Tmfaporturidecaldura::peopleChange);
    // Besides people, a change of the indoor temperature also recalculates the outdoor-air and
    // hot-surface groups, which both read Edit2.
    on(Edit2, &Tmfaporturidecaldura::outdoorAirChange);
    on(Edit2, &Tmfaporturidecaldura::hotSurfaceChange);
    // Count, power, efficiency and the placement choice recalculate the current motor's heat; the
    // name box does not.
    for (QLineEdit *e : {static_cast<QLineEdit *>(DBEdit1), static_cast<QLineEdit *>(DBEdit2),
                         static_cast<QLineEdit *>(DBEdit5)})
        on(e, &Tmfaporturidecaldura::motorRowChange);
    zp::connectGuarded(ComboBox2, &QComboBox::currentTextChanged, this, &Tmfaporturidecaldura::motorRowChange);
    for (QLineEdit *e : {Edit9, Edit10, Edit11})
        on(e, &Tmfaporturidecaldura::outdoorAirChange);
    for (QLineEdit *e : {Edit13, Edit14})
        on(e, &Tmfaporturidecaldura::vapourChange);
    for (QLineEdit *e : {Edit16, Edit17, Edit18, Edit19, Edit20})
        on(e, &Tmfaporturidecaldura::hotMaterialChange);
    for (QLineEdit *e : {Edit22, Edit23, Edit24, Edit25, Edit26})
        on(e, &Tmfaporturidecaldura::moltenMaterialChange);
    for (QLineEdit *e : {Edit28, Edit29})
        on(e, &Tmfaporturidecaldura::combustionChange);
    for (QLineEdit *e : {Edit31, Edit32})
        on(e, &Tmfaporturidecaldura::hotSurfaceChange);
    // The list totals are refreshed only after a post or delete, not while a row is being typed.
    connect(DBNavigator1, &zp::DBNavigator::posted, this, [this] { zp::guard(this, [this] { motorTotal(); }); });
    connect(DBNavigator1, &zp::DBNavigator::deleted, this, [this] { zp::guard(this, [this] { motorTotal(); }); });
    connect(DBNavigator2, &zp::DBNavigator::posted, this, [this] { zp::guard(this, [this] { lampTotal(); }); });
    connect(DBNavigator2, &zp::DBNavigator::deleted, this, [this] { zp::guard(this, [this] { lampTotal(); }); });
    // The page is returned inside a resizable scroll area.
    auto *scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    return scroll;
}

QWidget *Tmfaporturidecaldura::buildOutdoorTab()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *outdoor = new QGroupBox(QStringLiteral("Caldura intrata din exterior"), page);
    auto *og = new QGridLayout(outdoor);
    // Choosing a building type may fill the degree of assurance (Edit34), which then selects the
    // climate column.
    ComboBox3 = comboBox(outdoor, "ComboBox3", buildingTypes(), QStringLiteral("Tipul de cladire (incapere)"));
    ComboBox3->setMinimumContentsLength(40);
    ComboBox3->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Edit34 = box(outdoor, "Edit34");
    og->addWidget(new QLabel(QStringLiteral("Tipul de cladire (incapere)"), outdoor), 0, 0);
    og->addWidget(ComboBox3, 0, 1, 1, 5);
    og->addWidget(new QLabel(QStringLiteral("Gradul de asigurare "), outdoor), 0, 6);
    og->addWidget(Edit34, 0, 7);
    og->addWidget(new QLabel(QStringLiteral("%"), outdoor), 0, 8);

    // The locality's values.
    auto *climate = new QGroupBox(QStringLiteral(" Valorile de calcul pentru temperatura si umiditate "), outdoor);
    auto *cg = new QGridLayout(climate);
    // Query1 is a hidden grid that acts as the cursor over the climate table: DBNavigator3 moves
    // it, and every box bound to it shows its current row.
    Query1 = named(new zp::DBGrid(climate), "Query1");
    Query1->hide();
    // Shows the current locality's name, read-only.
    DBMemo1 = dbBox(climate, "DBMemo1", false);
    DBMemo1->setReadOnly(true);
    // The search box filters the localities by name through Edit52Change, so it takes free text.
    Edit52 = box(climate, "Edit52", {}, false);
    Edit52->setPlaceholderText(QStringLiteral("cautare"));
    cg->addWidget(new QLabel(QStringLiteral("Localitatea"), climate), 0, 0);
    cg->addWidget(DBMemo1, 0, 1, 1, 2);
    cg->addWidget(Edit52, 0, 3, 1, 2);
    const char *const heads[] = {"Grad de asigurare", "Temperatura exterioara medie zilnica", "X ventilare mecanica",
                                 "X  climatizare"};
    for (int h = 0; h < 4; ++h) {
        auto *l = new QLabel(QString::fromLatin1(heads[h]), climate);
        l->setWordWrap(true);
        cg->addWidget(l, 1, h);
    }
    // DBEdit10 to DBEdit14 show the five degrees of assurance, in column 0 of rows 2 to 6.
    for (int col = 0; col < 5; ++col) {
        auto *g = dbBox(climate, QStringLiteral("DBEdit%1").arg(10 + col).toLatin1().constData());
        g->setReadOnly(true);
        gradeBoxes << g;
        cg->addWidget(g, 2 + col, 0);
    }
    // DBEdit16 to DBEdit33 hold triples of temperature, Xvent and Xclim. i/3 picks the triple and
    // i%3 the kind. The first five triples sit beside their degree; the sixth (monthly) sits in
    // row 8. For example, i = 7 goes to row 4, column 2, and i = 16 goes to row 8, column 2.
    for (int i = 0; i < 18; ++i) {
        auto *b = dbBox(climate, QStringLiteral("DBEdit%1").arg(16 + i).toLatin1().constData());
        b->setReadOnly(true);
        climateBoxes << b;
        const int col = i / 3, kind = i % 3;
        if (col < 5)
            cg->addWidget(b, 2 + col, 1 + kind);
        else
            cg->addWidget(b, 8, 1 + kind);
    }
    cg->addWidget(new QLabel(QStringLiteral("Temperatura medie lunara"), climate), 8, 0);
    // DBEdit34 shows the locality's Az, read-only.
    DBEdit34 = dbBox(climate, "DBEdit34");
    DBEdit34->setReadOnly(true);
    cg->addWidget(new QLabel(QStringLiteral("Az"), climate), 1, 4);
    cg->addWidget(DBEdit34, 2, 4);
    using N = zp::DBNavigator;
    DBNavigator3 = named(new N(climate, {N::First, N::Prior, N::Next, N::Last}), "DBNavigator3");
    DBNavigator3->setGrid(Query1);
    cg->addWidget(DBNavigator3, 9, 0, 1, 3);
    og->addWidget(climate, 1, 0, 4, 5);

    auto *chosen = new QGridLayout;
    int r = 0;
    // Edit35 to Edit41 receive the values of the chosen column, written by Edit34Change and partly
    // by Edit42Change.
    Edit35 = box(outdoor, "Edit35");
    Edit36 = box(outdoor, "Edit36");
    Edit37 = box(outdoor, "Edit37");
    Edit38 = box(outdoor, "Edit38");
    Edit39 = box(outdoor, "Edit39");
    Edit40 = box(outdoor, "Edit40");
    Edit41 = box(outdoor, "Edit41");
    captioned(chosen, r, QStringLiteral("tem="), Edit35, QStringLiteral("°C"));
    captioned(chosen, r, QStringLiteral("Xvent="), Edit36);
    captioned(chosen, r, QStringLiteral("Xclim="), Edit37);
    captioned(chosen, r, QStringLiteral("Az="), Edit38);
    captioned(chosen, r, QStringLiteral("T med. lunara="), Edit39, QStringLiteral("°C"));
    captioned(chosen, r, QStringLiteral("Xevm="), Edit40);
    captioned(chosen, r, QStringLiteral("Xecl="), Edit41);
    og->addLayout(chosen, 1, 5, 4, 2);

    auto *values = new QGridLayout;
    r = 0;
    // Altitude and solar intensity start at "0". Edit43 and Edit44 are filled by Edit42Change, and
    // Edit46/Edit47 by Edit45Change.
    Edit42 = box(outdoor, "Edit42", QStringLiteral("0"));
    Edit43 = box(outdoor, "Edit43");
    Edit44 = box(outdoor, "Edit44");
    ComboBox4 = comboBox(outdoor, "ComboBox4", atmospheres(), QStringLiteral("Tipul atmosferei"));
    Edit45 = box(outdoor, "Edit45", QStringLiteral("0"));
    Edit46 = box(outdoor, "Edit46");
    Edit47 = box(outdoor, "Edit47");
    captioned(values, r, QStringLiteral("Altitudinea localitatii"), Edit42, QStringLiteral("m"));
    captioned(values, r, QStringLiteral("Temperatura efectiva a aerului exterior"), Edit43, QStringLiteral("°C"));
    captioned(values, r, QStringLiteral("Temperatura aer exterior ptr punctul de stare"), Edit44, QStringLiteral("°C"));
    captioned(values, r, QStringLiteral("Tipul atmosferei"), ComboBox4);
    captioned(values, r, QStringLiteral("Intensitatea max. radiatiei solare"), Edit45);
    captioned(values, r, QStringLiteral("Temperatura ext.echiv ts"), Edit46, QStringLiteral("°C"));
    captioned(values, r, QStringLiteral("Temp.med.ext.echiv. tsm"), Edit47, QStringLiteral("°C"));
    og->addLayout(values, 1, 7, 4, 3);

    auto *hourly = new QGroupBox(QStringLiteral("Valorile produsului c x Az  in functie de ore "), outdoor);
    auto *hl = new QVBoxLayout(hourly);
    // Column 0 holds the "h/Az" caption and Az itself; columns 1 to 24 hold the hours in row 0 and
    // the c × Az values in row 1. setCell takes the column first.
    StringGrid1 = named(new zp::StringGrid(hourly), "StringGrid1");
    StringGrid1->setColCount(25);
    StringGrid1->setRowCountTotal(2);
    StringGrid1->setFixedCols(0);
    StringGrid1->setCell(0, 0, QStringLiteral("h/Az"));
    for (int h = 1; h <= 24; ++h) {
        StringGrid1->setCell(h, 0, QString::number(h));
        StringGrid1->setColWidth(h, 46);
    }
    StringGrid1->setColWidth(0, 46);
    // Tall enough for both rows and the scroll bar under them.
    const int rowHeight = StringGrid1->fontMetrics().height() + 8;
    StringGrid1->verticalHeader()->setDefaultSectionSize(rowHeight);
    StringGrid1->setFixedHeight(2 * rowHeight + StringGrid1->horizontalScrollBar()->sizeHint().height() +
                                2 * StringGrid1->frameWidth() + 2);
    hl->addWidget(StringGrid1);
    og->addWidget(hourly, 5, 0, 1, 10);
    v->addWidget(outdoor);

    // The element group takes the spare width; the final-sum group keeps its own.
    auto *lower = new QHBoxLayout;
    lower->addWidget(buildElementsGroup(page), 1);
    auto *final = new QGroupBox(QStringLiteral("  Calcul final  "), page);
    auto *fg = new QGridLayout(final);
    BitBtn3 = pushButton(final, "BitBtn3", QStringLiteral("Calcul Final"));
    BitBtn4 = pushButton(final, "BitBtn4", QStringLiteral("Tipareste"));
    BitBtn5 = pushButton(final, "BitBtn5", QStringLiteral("Inchide"));
    // Label116 shows the total in W and Label117 in BTU; both start at "0".
    Label116 = named(new QLabel(QStringLiteral("0"), final), "Label116");
    Label117 = named(new QLabel(QStringLiteral("0"), final), "Label117");
    fg->addWidget(BitBtn3, 0, 0, 1, 2);
    fg->addWidget(new QLabel(QStringLiteral("Cantitatea de caldura in Wati"), final), 1, 0);
    fg->addWidget(Label116, 1, 1);
    fg->addWidget(new QLabel(QStringLiteral("Cantitatea de caldura in BTU"), final), 2, 0);
    fg->addWidget(Label117, 2, 1);
    fg->addWidget(BitBtn4, 3, 0);
    fg->addWidget(BitBtn5, 3, 1);
    fg->setRowStretch(4, 1);
    lower->addWidget(final);
    v->addLayout(lower, 1);

    zp::connectGuarded(ComboBox3, &QComboBox::currentTextChanged, this, &Tmfaporturidecaldura::ComboBox3Change);
    zp::connectGuarded(Edit34, &QLineEdit::textChanged, this, &Tmfaporturidecaldura::Edit34Change);
    zp::connectGuarded(Edit38, &QLineEdit::textChanged, this, &Tmfaporturidecaldura::Edit38Change);
    zp::connectGuarded(Edit52, &QLineEdit::textChanged, this, &Tmfaporturidecaldura::Edit52Change);
    zp::connectGuarded(Edit42, &QLineEdit::textChanged, this, &Tmfaporturidecaldura::Edit42Change);
    zp::connectGuarded(ComboBox4, &QComboBox::currentTextChanged, this, &Tmfaporturidecaldura::ComboBox4Change);
    zp::connectGuarded(Edit45, &QLineEdit::textChanged, this, &Tmfaporturidecaldura::Edit45Change);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfaporturidecaldura::BitBtn3Click);
    zp::connectGuarded(BitBtn4, &QPushButton::clicked, this, &Tmfaporturidecaldura::BitBtn4Click);
    zp::connectGuarded(BitBtn5, &QPushButton::clicked, this, &Tmfaporturidecaldura::BitBtn5Click);
    return page;
}

QWidget *Tmfaporturidecaldura::buildElementsGroup(QWidget *parent)
{
    auto *g = new QGroupBox(QStringLiteral(" Elemente constructive ale incaperii "), parent);
    auto *outer = new QVBoxLayout(g);
    auto *h = new QHBoxLayout;
    outer->addLayout(h);
    auto *left = new QVBoxLayout;
    DBGrid3 = named(new zp::DBGrid(g), "DBGrid3");
    DBGrid3->setMinimumSize(420, 160);
    left->addWidget(DBGrid3);
    using N = zp::DBNavigator;
    // DBNavigator4 browses, deletes and posts element rows; DBNavigator5 only inserts.
    DBNavigator4 = named(new N(g, {N::First, N::Prior, N::Next, N::Last, N::Delete, N::Post}), "DBNavigator4");
    DBNavigator5 = named(new N(g, {N::Insert}), "DBNavigator5");
    auto *navs = new QHBoxLayout;
    navs->addWidget(DBNavigator4);
    navs->addWidget(DBNavigator5);
    navs->addStretch();
    left->addLayout(navs);
    outer->addWidget(buildWindowPanel(g));
    h->addLayout(left, 2);

    auto *f = new QGridLayout;
    int r = 0;
    DBEdit15 = dbBox(g, "DBEdit15", false);
    // The orientation combo edits through a bound DBEdit, which openTables binds to "orientarea"
    // through lineEdit().
    auto *orientation = named(new zp::DBEdit(g), "DBComboBox1Edit");
    DBComboBox1 = dbCombo(g, "DBComboBox1", orientation, orientations());
    DBEdit36 = dbBox(g, "DBEdit36");
    auto *type = named(new zp::DBEdit(g), "DBComboBox2Edit");
    DBComboBox2 = dbCombo(g, "DBComboBox2", type,
                          {QStringLiteral("Perete exterior"), QStringLiteral("Planseu"), QStringLiteral("Fereastra")});
    DBEdit35 = dbBox(g, "DBEdit35");
    DBEdit41 = dbBox(g, "DBEdit41");
    DBEdit37 = dbBox(g, "DBEdit37");
    DBEdit38 = dbBox(g, "DBEdit38");
    DBEdit39 = dbBox(g, "DBEdit39");
    DBEdit40 = dbBox(g, "DBEdit40");
    // Lets eventFilter see double clicks on the layers box, which open the layer calculator.
    DBEdit35->installEventFilter(this);
    captioned(f, r, QStringLiteral("Numele"), DBEdit15);
    captioned(f, r, QStringLiteral("Orientarea"), DBComboBox1);
    captioned(f, r, QStringLiteral("Suprafata elementului"), DBEdit36, QStringLiteral("mp"));
    captioned(f, r, QStringLiteral("Tip constructiv"), DBComboBox2);
    captioned(f, r, QStringLiteral("Numar de straturi"), DBEdit35);
    captioned(f, r, QStringLiteral("Rezistenta"), DBEdit41);
    captioned(f, r, QStringLiteral("Coeficientul k"), DBEdit37);
    captioned(f, r, QStringLiteral("Coeficientul de amortizare "), DBEdit38);
    captioned(f, r, QStringLiteral("Coeficient de schimb rerovi la exterior"), DBEdit39);
    captioned(f, r, QStringLiteral("Caldura "), DBEdit40, QStringLiteral("W"));
    f->setRowStretch(r, 1);
    h->addLayout(f, 1);
    // Both navigators share the grid, the ten bound boxes and the row check.
    for (N *n : {DBNavigator4, DBNavigator5}) {
        n->setGrid(DBGrid3);
        for (zp::DBEdit *e : {DBEdit15, orientation, DBEdit35, DBEdit36, DBEdit41, DBEdit37, DBEdit38, DBEdit39,
                              DBEdit40, type})
            n->addEdit(e);
        n->validate = [this] { return checkElement(); };
    }
    // A new row from the insert navigator is posted by the other one's post.
    connect(DBNavigator5, &N::clicked, this, [this] { DBNavigator4->doInsert(); });

    // The type decides how heat is found; a resistance gives k, k gives the exterior coefficient
    // and heat; damping and area recalculate heat directly.
    zp::connectGuarded(DBComboBox2, &QComboBox::currentTextChanged, this, &Tmfaporturidecaldura::DBComboBox2Change);
    zp::connectGuarded(DBEdit41, &QLineEdit::textChanged, this, &Tmfaporturidecaldura::DBEdit41Change);
    zp::connectGuarded(DBEdit37, &QLineEdit::textChanged, this, &Tmfaporturidecaldura::DBEdit37Change);
    zp::connectGuarded(DBEdit38, &QLineEdit::textChanged, this, &Tmfaporturidecaldura::elementHeatChange);
    zp::connectGuarded(DBEdit36, &QLineEdit::textChanged, this, &Tmfaporturidecaldura::elementHeatChange);
    return g;
}

QWidget *Tmfaporturidecaldura::buildWindowPanel(QWidget *parent)
{
    Panel1 = named(new QFrame(parent), "Panel1");
    Panel1->setFrameShape(QFrame::Box);
    auto *g = new QGridLayout(Panel1);
    // Row 0 holds the captions and data starts at row 1; column 2 holds the coefficient that the
    // selectCell handlers copy.
    auto fill = [](zp::StringGrid *grid, const QStringList &head, const std::vector<QStringList> &rows) {
        grid->setColCount(3);
        grid->setFixedCols(0);
        grid->setRowCountTotal(int(rows.size()) + 1);
        for (int c = 0; c < 3; ++c)
            grid->setCell(c, 0, head[c]);
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < 3; ++c)
                grid->setCell(c, r + 1, rows[r][c]);
        grid->setColWidth(0, 100);
        grid->setColWidth(1, 200);
        grid->setColWidth(2, 40);
        grid->setMinimumHeight(140);
        grid->setMinimumWidth(360);
    };
    StringGrid2 = named(new zp::StringGrid(Panel1), "StringGrid2");
    fill(StringGrid2, {"Tip", "Fereastra", "C1"},
         {{"Obisnuita", "simpla, geam obisnuit", "1,00"}, {"Obisnuita", "simpla, geam gros", "0,94"},
          {"Obisnuita", "dubla, geam obisnuit", "0,90"}, {"Obisnuita", "dubla, geam gros", "0,80"},
          {"Absorbanta", "simpla, 49..56% absorbtie", "0,73"},
          {"Absorbanta", "dubla, exterior absorbant interior simplu", "0,52"},
          {"Absorbanta", "dubla, exterior absorbant interior gros", "0,50"},
          {"Reflectorizanta", "simpla cu oxid metalic la exterior", "0,60"},
          {"Reflectorizanta", "dubla, exterior reflectorizant interior simplu", "0,50"},
          {"Reflectorizanta", "dubla, cu filtru din metal nobil", "0,40"},
          {"Caramizi sticla", "cu suprafata neteda", "0,60"}, {"Caramizi sticla", "cu insertii de fibre", "0,40"},
          {"Caramizi sticla", "cu suprafete nervurate", "0,40"},
          {"Caramizi sticla", "cu suprafete nervurate si fibre", "0,30"}});
    StringGrid3 = named(new zp::StringGrid(Panel1), "StringGrid3");
    fill(StringGrid3, {"Loc", "Tip", "C2"},
         {{"La exterior", "Jaluzele aluminiu", "0,15"}, {"La exterior", "Jaluzele lemn sau metalice", "0,20"},
          {"Intre geamuri", "Jaluzele", "0,50"}, {"Intre geamuri", "rulouri culoare deschisa", "0,50"},
          {"Intre geamuri", "rulouri culoare semiinchisa", "0,60"}, {"Intre geamuri", "rulouri culoare inchisa", "0,70"},
          {"La interior", "jaluzele culoare deschisa", "0,60"}, {"La interior", "jaluzele culoare semiinchisa", "0,70"},
          {"La interior", "jaluzele culoare inchisa", "0,80"}, {"La interior", "draperii culoare deschisa", "0,55"},
          {"La interior", "draperii culoare inchisa", "0,70"}, {"La interior", "rulouri culoare deschisa", "0,50"},
          {"La interior", "rulouri culoare semiinchisa", "0,70"}, {"La interior", "rulouri culoare inchisa", "0,85"}});
    // Lists the windows of the window table; zebdbgrid1CellClick reads a row's resistance from
    // column 1.
    zebdbgrid1 = named(new zp::DBGrid(Panel1), "zebdbgrid1");
    zebdbgrid1->setMinimumHeight(140);
    Image1 = named(new QLabel(Panel1), "Image1");
    Image1->setPixmap(c3Chart());
    Image1->setMinimumSize(300, 200);
    g->addWidget(new QLabel(QStringLiteral("Tipul de fereastra"), Panel1), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Tipul dispozitivului de ecranare"), Panel1), 0, 1);
    g->addWidget(StringGrid2, 1, 0);
    g->addWidget(StringGrid3, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Rezistenta rerovia a ferestrei"), Panel1), 2, 0);
    g->addWidget(new QLabel(QStringLiteral("Coeficientul C3"), Panel1), 2, 1);
    g->addWidget(zebdbgrid1, 3, 0);
    g->addWidget(Image1, 3, 1);
    auto *v = new QGridLayout;
    int r = 0;
    // Shows the window area copied from the element's area box by DBComboBox2Change.
    Label107 = named(new QLabel(Panel1), "Label107");
    captioned(v, r, QStringLiteral("Suprafata elementului constructiv "), Label107, QStringLiteral("mp"));
    Edit48 = box(Panel1, "Edit48", QStringLiteral("0"));
    Edit49 = box(Panel1, "Edit49", QStringLiteral("0"));
    Edit50 = box(Panel1, "Edit50", QStringLiteral("0"));
    Edit51 = box(Panel1, "Edit51", QStringLiteral("0"));
    captioned(v, r, QStringLiteral("Coeficientul C1"), Edit48);
    captioned(v, r, QStringLiteral("Coeficientul C2"), Edit49);
    captioned(v, r, QStringLiteral("Coeficientul C3"), Edit50);
    captioned(v, r, QStringLiteral("Coeficientul m"), Edit51);
    for (QLineEdit *e : {Edit48, Edit49, Edit50, Edit51})
        e->setMinimumWidth(70);
    Label109 = named(new QLabel(Panel1), "Label109");
    Label112 = named(new QLabel(Panel1), "Label112");
    Label114 = named(new QLabel(Panel1), "Label114");
    captioned(v, r, QStringLiteral("Caldura radiatiei directe si difuze QI ="), Label109, QStringLiteral("W"));
    captioned(v, r, QStringLiteral("Caldura de transfer rerovi QT = "), Label112, QStringLiteral("W"));
    captioned(v, r, QStringLiteral("Caldura calculata Q ="), Label114, QStringLiteral("W"));
    auto *buttons = new QHBoxLayout;
    BitBtn2 = pushButton(Panel1, "BitBtn2", QStringLiteral("Calculeaza"));
    BitBtn1 = pushButton(Panel1, "BitBtn1", QStringLiteral("OK"));
    SpeedButton1 = toolButton(Panel1, "SpeedButton1", QStringLiteral("X"));
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(SpeedButton1);
    v->addLayout(buttons, r, 0, 1, 3);
    g->addLayout(v, 0, 2, 4, 1);
    // The panel stays hidden until a window type is chosen for an element.
    Panel1->hide();

    connect(StringGrid2, &zp::StringGrid::selectCell, this, [this](int c, int r) {
        zp::guard(this, [&] { StringGrid2SelectCell(c, r); });
    });
    connect(StringGrid3, &zp::StringGrid::selectCell, this, [this](int c, int r) {
        zp::guard(this, [&] { StringGrid3SelectCell(c, r); });
    });
    connect(zebdbgrid1, &zp::DBGrid::rowClicked, this, [this] { zp::guard(this, [this] { zebdbgrid1CellClick(); }); });
    for (QLineEdit *e : {Edit48, Edit49, Edit50, Edit51})
        connect(e, &QLineEdit::textChanged, this, [this] { panelChanged(); });
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfaporturidecaldura::BitBtn2Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfaporturidecaldura::BitBtn1Click);
    zp::connectGuarded(SpeedButton1, &QToolButton::clicked, this, &Tmfaporturidecaldura::SpeedButton1Click);
    return Panel1;
}

void Tmfaporturidecaldura::openTables()
{
    // Without a project folder nothing is opened or bound, and the form holds no tables.
    const QString folder = zp::core::ctx().projectFolder;
    if (folder.isEmpty())
        throw std::runtime_error("Alegeti un client din baza de date");
    const CoolingTables tables = openOrCreateCoolingTables(folder);
    // Remembered so that ofCurrentProject can later tell whether the user has moved to another
    // project.
    m_projectFolder = folder;
    m_projectIdentity = zp::core::ctx().projectIdentity;
    m_elements = tables.elements;
    m_motors = tables.motors;
    m_lamps = tables.lamps;
    DBGrid3->setTable(m_elements);
    // The motor and lamp grids show only their name column, under the given caption.
    DBGrid1->setTable(m_motors, {QStringLiteral("nume")}, {QStringLiteral("Numele Motorului")});
    DBGrid2->setTable(m_lamps, {QStringLiteral("tip")}, {QStringLiteral("Tipul lampii")});
    // The field names are in the same order as the box list, which pairs them by index.
    const QStringList motorFields = {"nume", "numar", "puterea", "randament", "Caldura"};
    const QList<zp::DBEdit *> motorBoxes = {DBEdit4, DBEdit5, DBEdit1, DBEdit2, DBEdit3};
    for (int i = 0; i < motorBoxes.size(); ++i)
        motorBoxes[i]->bind(DBGrid1, motorFields[i]);
    const QStringList lampFields = {"tip", "numartotal", "puterea", "numaraprinse"};
    const QList<zp::DBEdit *> lampBoxes = {DBEdit6, DBEdit7, DBEdit8, DBEdit9};
    for (int i = 0; i < lampBoxes.size(); ++i)
        lampBoxes[i]->bind(DBGrid2, lampFields[i]);
    DBEdit15->bind(DBGrid3, QStringLiteral("nume"));
    static_cast<zp::DBEdit *>(DBComboBox1->lineEdit())->bind(DBGrid3, QStringLiteral("orientarea"));
    DBEdit35->bind(DBGrid3, QStringLiteral("straturi"));
    DBEdit36->bind(DBGrid3, QStringLiteral("suprafata"));
    DBEdit41->bind(DBGrid3, QStringLiteral("rezistenta"));
    DBEdit37->bind(DBGrid3, QStringLiteral("k"));
    DBEdit38->bind(DBGrid3, QStringLiteral("n"));
    DBEdit39->bind(DBGrid3, QStringLiteral("coefrerovi"));
    DBEdit40->bind(DBGrid3, QStringLiteral("caldura"));
    static_cast<zp::DBEdit *>(DBComboBox2->lineEdit())->bind(DBGrid3, QStringLiteral("tipul"));
    // Totals are recalculated only when rows exist; otherwise the boxes keep their initial "0".
    if (m_motors->rowCount() > 0)
        motorTotal();
    if (m_lamps->rowCount() > 0)
        lampTotal();

    // The climate table comes from the catalogue folder and is only browsed here.
    Query1->setTable(TableFile::open(zp::desktop::catalogFolder(), QString::fromLatin1(kOutdoorClimateTable)));
    DBMemo1->bind(Query1, QStringLiteral("localitatea"));
    for (int i = 0; i < 5; ++i)
        gradeBoxes[i]->bind(Query1, QStringLiteral("grad%1").arg(i + 1));
    const char *const kinds[] = {"temp", "xv", "xc"};
    // The names are kind plus grade, e.g. i = 0 gives "temp1", i = 4 gives "xv2" and i = 17 gives
    // "xc6".
    for (int i = 0; i < 18; ++i)
        climateBoxes[i]->bind(Query1, QStringLiteral("%1%2").arg(QString::fromLatin1(kinds[i % 3])).arg(i / 3 + 1));
    DBEdit34->bind(Query1, QStringLiteral("Az"));

    // The window table comes from the program folder, not from the project.
    zebdbgrid1->setTable(TableFile::open(zp::desktop::programFolder(zp::desktop::Program::Plenora), QString::fromLatin1(kWindowTable)));
    zebdbgrid1->setColumnWidth(0, 240);
}

// These dereference the stored tables, so they are usable only after openTables has succeeded.
TableFile &Tmfaporturidecaldura::elements() const { return *m_elements; }
TableFile &Tmfaporturidecaldura::motors() const { return *m_motors; }
TableFile &Tmfaporturidecaldura::lamps() const { return *m_lamps; }

// ------------------------------------------------------------------ internal gains

void Tmfaporturidecaldura::peopleChange()
{
    // Nothing happens until both the count and the temperature hold text.
    if (Edit1->text().trimmed().isEmpty() || Edit2->text().trimmed().isEmpty())
        return;
    if (ComboBox1->currentText() == kNoActivity) {
        Dialogs::info(this, QStringLiteral("Alegeti un tip de activitate"));
        return;
    }
    const auto count = numberIn(Edit1);
    const auto t = numberIn(Edit2);
    // A missing temperature skips the lookup.
    const auto p = t ? personHeat(ComboBox1->currentText(), *t) : std::nullopt;
    if (!count || !p) {
        // Outside the table (or not a number): no people values.
        for (QLineEdit *e : {Edit3, Edit4, Edit5, Edit6})
            e->clear();
        return;
    }
    Edit3->setText(fixedTwo(p->latent_W));
    Edit5->setText(fixedTwo(p->total_W));
    // The perceptible heat is worked from the rounded texts just written. For example, a total of
    // 115.00 and a latent heat of 45.00 give 70.00, and 3 people give 345.00.
    Edit4->setText(fixedTwo(double(zp::boxNumber(Edit5)) - double(zp::boxNumber(Edit3))));
    Edit6->setText(fixedTwo(*count * double(zp::boxNumber(Edit5))));
}

void Tmfaporturidecaldura::motorRowChange()
{
    // Nothing is recalculated while any of the three boxes reports reloading().
    if (DBEdit1->reloading() || DBEdit2->reloading() || DBEdit5->reloading())
        return;
    // Without a current row, and not inserting, there is no row whose heat could be set.
    if (DBGrid1->currentRow() < 0 && !DBNavigator1->inserting())
        return;
    const auto count = numberIn(DBEdit5), power = numberIn(DBEdit1), efficiency = numberIn(DBEdit2);
    if (!count || !power || !efficiency)
        return;
    // When motorHeat gives nothing, as for an unmatched placement, the heat box keeps its text;
    // motorFault then refuses the row if that text is not a number.
    if (const auto heat = motorHeat(ComboBox2->currentText(), *count, *power, *efficiency))
        DBEdit3->setText(fixedTwo(*heat));
}

void Tmfaporturidecaldura::motorTotal() { Edit7->setText(motorsTotalText(*m_motors)); }

void Tmfaporturidecaldura::lampTotal() { Edit8->setText(lampsTotalText(*m_lamps)); }

namespace {
// A group result: "0" while the group is untouched, emptied while it is incomplete.
void showGroupResult(QLineEdit *result, std::initializer_list<const QLineEdit *> inputs, std::optional<double> value)
{
    result->setText(groupResultText(value, allEmpty(inputs)));
}
} // namespace

void Tmfaporturidecaldura::outdoorAirChange()
{
    const auto flow = numberIn(Edit10), density = numberIn(Edit9), te = numberIn(Edit11), ti = numberIn(Edit2);
    // Only the flow and outdoor temperature decide whether the group is untouched, since the
    // density has a default and Edit2 belongs to the people group. With both empty the result
    // shows "0".
    showGroupResult(Edit12, {Edit10, Edit11},
              flow && density && te && ti ? std::optional<double>(outdoorAirHeat(*flow, *density, *te, *ti))
                                          : std::nullopt);
}

void Tmfaporturidecaldura::vapourChange()
{
    const auto flow = numberIn(Edit13), t = numberIn(Edit14);
    showGroupResult(Edit15, {Edit13, Edit14}, flow && t ? std::optional<double>(vapourHeat(*flow, *t)) : std::nullopt);
}

void Tmfaporturidecaldura::hotMaterialChange()
{
    const auto m = numberIn(Edit16), c = numberIn(Edit17), t1 = numberIn(Edit18), t2 = numberIn(Edit19),
               h = numberIn(Edit20);
    std::optional<double> q;
    // A duration of 0 or less gives no value, so a filled group with such a duration shows an
    // empty result and blocks the final sum.
    if (m && c && t1 && t2 && h && *h > 0)
        q = hotMaterialHeat(*m, *c, *t1, *t2, *h);
    showGroupResult(Edit21, {Edit16, Edit17, Edit18, Edit19, Edit20}, q);
}

void Tmfaporturidecaldura::moltenMaterialChange()
{
    const auto m = numberIn(Edit22), c = numberIn(Edit23), t1 = numberIn(Edit24), t2 = numberIn(Edit25),
               l = numberIn(Edit26);
    showGroupResult(Edit27, {Edit22, Edit23, Edit24, Edit25, Edit26},
              m && c && t1 && t2 && l ? std::optional<double>(moltenMaterialHeat(*m, *c, *t1, *t2, *l)) : std::nullopt);
}

void Tmfaporturidecaldura::combustionChange()
{
    const auto f = numberIn(Edit28), q = numberIn(Edit29);
    showGroupResult(Edit30, {Edit28, Edit29}, f && q ? std::optional<double>(combustionHeat(*f, *q)) : std::nullopt);
}

void Tmfaporturidecaldura::hotSurfaceChange()
{
    const auto t = numberIn(Edit31), s = numberIn(Edit32), ti = numberIn(Edit2);
    showGroupResult(Edit33, {Edit31, Edit32}, t && s && ti ? std::optional<double>(hotSurfaceHeat(*t, *s, *ti)) : std::nullopt);
}

// ------------------------------------------------------------------ outdoor values

void Tmfaporturidecaldura::ComboBox3Change()
{
    // An empty degree leaves the current degree of assurance as it is.
    const QString degree = degreeOfBuildingType(ComboBox3->currentText());
    if (!degree.isEmpty())
        Edit34->setText(degree);
}

void Tmfaporturidecaldura::Edit34Change()
{
    if (Edit34->text().isEmpty())
        return;
    // The highlight is first removed from all five columns, so that only the newly chosen one
    // stays marked.
    for (int i = 0; i < 5; ++i)
        for (QLineEdit *b : {static_cast<QLineEdit *>(gradeBoxes[i]), static_cast<QLineEdit *>(climateBoxes[3 * i]),
                             static_cast<QLineEdit *>(climateBoxes[3 * i + 1]),
                             static_cast<QLineEdit *>(climateBoxes[3 * i + 2])})
            b->setStyleSheet(QString());
    const auto column = columnOfDegree(Edit34->text());
    // With an unknown degree or no current locality, the columns stay unmarked and the chosen
    // boxes keep their old texts.
    if (!column || Query1->currentRow() < 0)
        return;
    const int c = *column - 1;
    for (QLineEdit *b : {static_cast<QLineEdit *>(gradeBoxes[c]), static_cast<QLineEdit *>(climateBoxes[3 * c]),
                         static_cast<QLineEdit *>(climateBoxes[3 * c + 1]),
                         static_cast<QLineEdit *>(climateBoxes[3 * c + 2])})
        b->setStyleSheet(QStringLiteral("background: #a6caf0"));
    // The column number picks the field names. For example, column 3 reads temp3, xv3 and xc3,
    // while the monthly values always come from the sixth triple.
    const QString n = QString::number(*column);
    Edit35->setText(Query1->value(QStringLiteral("temp") + n));
    Edit36->setText(Query1->value(QStringLiteral("xv") + n));
    Edit37->setText(Query1->value(QStringLiteral("xc") + n));
    Edit38->setText(Query1->value(QStringLiteral("Az")));
    Edit39->setText(Query1->value(QStringLiteral("temp6")));
    Edit40->setText(Query1->value(QStringLiteral("xv6")));
    Edit41->setText(Query1->value(QStringLiteral("xc6")));
    if (Edit35->text().trimmed().isEmpty())
        Dialogs::info(this, QStringLiteral("Localitatea nu are valori pentru gradul de asigurare ales"));
}

void Tmfaporturidecaldura::Edit38Change() { fillHourlyRow(); }

void Tmfaporturidecaldura::fillHourlyRow()
{
    // Az is written into column 0 even when it is not a number; the hour cells then come out
    // empty.
    StringGrid1->setCell(0, 1, Edit38->text());
    const HourlyRow row = hourlyRow(numberIn(Edit38));
    // The peak is kept for Edit42Change, which adds it to tem for the effective outdoor
    // temperature. Az must therefore be set before the altitude for that value to appear.
    m_peakKnown = row.known;
    m_peakCAz = row.peak;
    for (int h = 1; h <= 24; ++h)
        StringGrid1->setCell(h, 1, row.cells[h - 1]);
}

void Tmfaporturidecaldura::Edit52Change()
{
    const QString wanted = Edit52->text();
    if (wanted.isEmpty()) {
        // An empty search removes the filter and shows every locality again.
        Query1->setFilter({});
    } else {
        const QList<int> found = Query1->table()->rowsWhereContains(QStringLiteral("localitatea"), wanted,
                                                                    Qt::CaseInsensitive);
        const QSet<int> keep(found.begin(), found.end());
        // Keeps the rows whose "localitatea" contains the text in any case; the set is captured by
        // value, so the filter does not depend on this call's locals.
        Query1->setFilter([keep](const TableFile &, int r) { return keep.contains(r); });
    }
    // The cursor moves to the first row still shown.
    Query1->first();
    setWindowTitle(QStringLiteral("Aporturi de caldura din exterior"));
}

void Tmfaporturidecaldura::Edit42Change()
{
    if (Edit42->text().isEmpty())
        return;
    const auto a = numberIn(Edit42);
    if (!a)
        return;
    // The exact text "0" gives a factor of "1"; any other number goes through altitudeFactor. The
    // factor is stored as text and parsed in solarIntensity.
    m_altitudeFactor = Edit42->text() == QLatin1String("0") ? QStringLiteral("1") : altitudeFactor(*a);
    // Above 500 m, the monthly temperature comes from the altitude and the effective temperature
    // is that value plus an addition found from the degree of assurance. At or below 500 m, it is
    // the locality's temp6, and the effective temperature is tem plus the peak c × Az. For
    // example, tem 30 and a peak of 4.5 give 34.50.
    if (*a > 500) {
        Edit39->setText(fixedTwo(highMonthlyTemperature(*a)));
        if (const auto add = highAltitudeAddition(Edit34->text()))
            Edit43->setText(fixedTwo(double(zp::boxNumber(Edit39)) + *add));
    } else {
        Edit39->setText(Query1->value(QStringLiteral("temp6")));
        if (const auto tem = numberIn(Edit35); tem && m_peakKnown)
            Edit43->setText(fixedTwo(*tem + m_peakCAz));
    }
    // The temperature for the state point is tem + Az, whenever both are numbers.
    if (const auto tem = numberIn(Edit35), az = numberIn(Edit38); tem && az)
        Edit44->setText(fixedTwo(*tem + *az));
    solarIntensity();
}

void Tmfaporturidecaldura::ComboBox4Change()
{
    // Covers an altitude of "0" and an altitude never entered, so a factor always exists once an
    // atmosphere is chosen.
    if (Edit42->text() == QLatin1String("0") || m_altitudeFactor.isEmpty())
        m_altitudeFactor = QStringLiteral("1");
    m_clearness = clearnessFactor(ComboBox4->currentText());
    solarIntensity();
}

void Tmfaporturidecaldura::solarIntensity()
{
    // Nothing is written until an atmosphere has set the clearness factor.
    if (m_clearness.isEmpty())
        return;
    // Calls the free function of the same name with the stored factors; writing Edit45 then
    // triggers Edit45Change.
    Edit45->setText(fixedTwo(zp::cooling::solarIntensity(text::parseFloat(m_clearness), text::parseFloat(m_altitudeFactor))));
}

void Tmfaporturidecaldura::Edit45Change()
{
    const auto solar = numberIn(Edit45);
    if (!solar)
        return;
    // ts needs the effective outdoor temperature and tsm needs tem. Element heat reads both, so
    // the solar intensity must exist before element heat can be found.
    if (const auto te = numberIn(Edit43))
        Edit46->setText(fixedTwo(equivalentTemperature(*te, *solar)));
    if (const auto tem = numberIn(Edit35))
        Edit47->setText(fixedTwo(meanEquivalentTemperature(*tem, *solar)));
}

// ------------------------------------------------------------------ elements

bool Tmfaporturidecaldura::eventFilter(QObject *watched, QEvent *event)
{
    // The event is always passed on to the base class, so the double click also keeps its normal
    // effect on the box.
    if (watched == DBEdit35 && event->type() == QEvent::MouseButtonDblClick)
        zp::guard(this, [this] { DBEdit35DblClick(); });
    return zp::Form::eventFilter(watched, event);
}

void Tmfaporturidecaldura::DBComboBox2Change()
{
    auto *type = static_cast<zp::DBEdit *>(DBComboBox2->lineEdit());
    // Skipped while the bound box is refilled, so browsing element rows neither prompts nor opens
    // the window panel.
    if (type->reloading())
        return;
    const QString t = DBComboBox2->currentText();
    if (t.isEmpty())
        return;
    // A type chosen before the orientation is undone, since the window coefficient m and the check
    // need the orientation.
    if (DBComboBox1->currentText().trimmed().isEmpty()) {
        Dialogs::info(this, QStringLiteral("Introduceti orientarea elementului constructiv"));
        type->clear();
        return;
    }
    // The surface coefficient is remembered for the layer calculator, which DBEdit35DblClick
    // opens.
    if (const auto alpha = surfaceCoefficientOf(t))
        m_surfaceCoefficient = *alpha;
    if (t == QLatin1String("Fereastra")) {
        if (DBEdit36->text().trimmed().isEmpty()) {
            Dialogs::info(this, QStringLiteral("Introduceti suprafata ferestrei"));
            type->clear();
            return;
        }
        // The panel works on this element's area, and m is found from its orientation and area.
        Label107->setText(DBEdit36->text());
        if (const auto s = numberIn(DBEdit36))
            Edit51->setText(windowCoefficientM(DBComboBox1->currentText(), *s));
        // A new window starts with no results and no chosen resistance.
        Label109->clear();
        Label112->clear();
        Label114->clear();
        // Clearing the resistance and the computed flag means OK is refused until a window is
        // picked and Calculeaza pressed again.
        m_windowResistance.clear();
        m_panelComputed = false;
        Panel1->show();
        return;
    }
    elementHeatChange();
}

bool Tmfaporturidecaldura::ofCurrentProject() const
{
    const zp::core::Context &c = zp::core::ctx();
    // A different folder always means a different project.
    if (m_projectFolder.isEmpty() || m_projectFolder != c.projectFolder)
        return false;
    // Without an identity (no client chosen in the register yet) the folder decides.
    return m_projectIdentity.isEmpty() || c.projectIdentity.isEmpty() ||
           zp::core::sameFolderIdentity(m_projectIdentity, c.projectIdentity);
}

void Tmfaporturidecaldura::DBEdit35DblClick()
{
    // The layer calculator works in the current project: the form of a project chosen
    // before keeps its own tables, but takes no layers from it.
    if (!ofCurrentProject()) {
        Dialogs::info(this, QStringLiteral("Aceasta fereastra apartine proiectului ales inainte (%1). Calculatorul de "
                                           "straturi lucreaza in proiectul curent: deschideti din nou calculul "
                                           "aporturilor de caldura din meniul Climatizare.")
                                .arg(QFileInfo(m_projectFolder).fileName()));
        return;
    }
    if (DBEdit15->text().trimmed().isEmpty()) {
        Dialogs::info(this, QStringLiteral("Completati numele elementului constructiv"));
        return;
    }
    const auto layers = numberIn(DBEdit35);
    const QString t = DBComboBox2->currentText();
    // Needs at least one layer and a non-window type; otherwise the double click does nothing,
    // without a message.
    if (!layers || *layers < 1 || t == QLatin1String("Fereastra"))
        return;
    if (const auto alpha = surfaceCoefficientOf(t))
        m_surfaceCoefficient = *alpha;
    // The callback may run after this form has closed; the QPointer turns null then and the answer
    // is dropped.
    QPointer<Tmfaporturidecaldura> self(this);
    mfpereteexterior()->openForCooling(DBEdit15->text(), m_surfaceCoefficient, this,
                                       [self](const QString &r, const QString &n) {
                                           if (!self)
                                               return;
                                           // Writing the resistance triggers DBEdit41Change, which
                                           // derives k; writing n then triggers elementHeatChange.
                                           self->DBEdit41->setText(r);
                                           self->DBEdit38->setText(n);
                                       },
                                       this);
}

void Tmfaporturidecaldura::DBEdit41Change()
{
    if (DBEdit41->reloading())
        return;
    // k is 1/R, e.g. R = 2.5 gives 0.40. A zero or non-numeric R leaves k as it is.
    const auto r = numberIn(DBEdit41);
    if (r && *r != 0)
        DBEdit37->setText(fixedTwo(1 / *r));
}

void Tmfaporturidecaldura::DBEdit37Change()
{
    if (DBEdit37->reloading())
        return;
    // Every new k, and not a row reload, also resets the exterior exchange coefficient to 17,5
    // before heat is recalculated.
    DBEdit39->setText(QStringLiteral("17,5"));
    elementHeatChange();
}

void Tmfaporturidecaldura::elementHeatChange()
{
    if (DBEdit38->reloading() || DBEdit36->reloading() || DBEdit37->reloading())
        return;
    // αs from the row's own type; windows take their heat from the panel.
    const auto alpha = surfaceCoefficientOf(DBComboBox2->currentText());
    if (!alpha)
        return;
    const auto s = numberIn(DBEdit36), k = numberIn(DBEdit37), n = numberIn(DBEdit38), ts = numberIn(Edit46),
               tsm = numberIn(Edit47), ti = numberIn(Edit2);
    // All six values must be numbers: area, k and damping from the row, ts and tsm from the
    // outdoor tab, and the indoor temperature. Otherwise the heat box keeps its text. The result
    // is written with floatToText, not fixedTwo.
    if (s && k && n && ts && tsm && ti)
        DBEdit40->setText(text::floatToText(elementHeat(*s, *k, *tsm, *ti, *n, text::parseFloat(*alpha), *ts)));
}

void Tmfaporturidecaldura::StringGrid2SelectCell(int, int row)
{
    // Row 0 is the caption row. For example, row 3 ("dubla, geam obisnuit") puts 0,90 into C1.
    if (row >= 1)
        Edit48->setText(StringGrid2->cell(2, row));
}

void Tmfaporturidecaldura::StringGrid3SelectCell(int, int row)
{
    if (row >= 1)
        Edit49->setText(StringGrid3->cell(2, row));
}

void Tmfaporturidecaldura::zebdbgrid1CellClick()
{
    // The transmission needs both the indoor and the effective outdoor temperature, so the click
    // is refused until both exist.
    if (Edit2->text().trimmed().isEmpty()) {
        Dialogs::info(this, QStringLiteral("Trebuie sa definiti temperatura interioara din sectiune aporturilor de caldura din interior"));
        return;
    }
    if (Edit43->text().trimmed().isEmpty()) {
        Dialogs::info(this, QStringLiteral("Trebuie sa calculati temperatura aerului exterioara"));
        return;
    }
    const QString rText = zebdbgrid1->value(1);
    // A resistance text that parses to 0 or less is refused.
    const double r = text::parseFloat(rText);
    if (r <= 0) {
        Dialogs::info(this, QStringLiteral("Rezistenta ferestrei alese trebuie sa fie mai mare decat 0"));
        return;
    }
    // QT is worked from the effective outdoor temperature, the indoor temperature, the panel's
    // area and the chosen resistance.
    Label112->setText(fixedTwo(windowTransmission(double(zp::boxNumber(Edit43)), double(zp::boxNumber(Edit2)),
                                                  text::parseFloat(Label107->text()), r)));
    m_windowResistance = rText;
    // A new window invalidates any earlier QI/Q, so Calculeaza must be pressed again before OK.
    m_panelComputed = false;
}

void Tmfaporturidecaldura::BitBtn2Click()
{
    const auto c1 = numberIn(Edit48), c2 = numberIn(Edit49), c3 = numberIn(Edit50), m = numberIn(Edit51),
               s = numberIn(Label107->text()), solar = numberIn(Edit45);
    // Any coefficient, the area or the solar intensity without a number makes the click do
    // nothing, without a message.
    if (!c1 || !c2 || !c3 || !m || !s || !solar)
        return;
    if (Label112->text().isEmpty()) {
        Dialogs::info(this, QStringLiteral("Alegeti fereastra din baza de date"));
        return;
    }
    Label109->setText(fixedTwo(windowSolar(*c1, *c2, *c3, *m, *s, *solar)));
    // Q = QI + QT, summed from the two rounded label texts.
    Label114->setText(fixedTwo(text::parseFloat(Label109->text()) + text::parseFloat(Label112->text())));
    m_panelComputed = true;
}

void Tmfaporturidecaldura::BitBtn1Click()
{
    if (Edit50->text().trimmed().isEmpty())
        return;
    // OK copies only results computed after the last window choice.
    if (!m_panelComputed) {
        Dialogs::info(this, QStringLiteral("Apasati Calculeaza dupa ultima modificare a coeficientilor"));
        return;
    }
    Panel1->hide();
    // The window's heat and resistance go into the element row's boxes; writing the resistance
    // triggers DBEdit41Change, which rewrites k as 1/R.
    DBEdit40->setText(Label114->text());
    DBEdit41->setText(m_windowResistance);
}

void Tmfaporturidecaldura::SpeedButton1Click() { Panel1->hide(); }

// ------------------------------------------------------------------ checks, final sum, printing

QString Tmfaporturidecaldura::checkElement() const
{
    ElementTexts e;
    e.name = DBEdit15->text();
    e.orientation = DBComboBox1->currentText();
    e.area = DBEdit36->text();
    // The type counts as listed only when its text matches one of the combo's three entries.
    e.typeListed = DBComboBox2->findText(DBComboBox2->currentText()) >= 0;
    e.layers = DBEdit35->text();
    e.resistance = DBEdit41->text();
    e.k = DBEdit37->text();
    e.n = DBEdit38->text();
    e.heat = DBEdit40->text();
    return elementFault(e);
}

QString Tmfaporturidecaldura::checkMotor() const
{
    return motorFault(DBEdit4->text(), DBEdit5->text(), DBEdit1->text(), DBEdit2->text(), DBEdit3->text());
}

QString Tmfaporturidecaldura::checkLamp() const { return lampFault(DBEdit7->text(), DBEdit8->text(), DBEdit9->text()); }

bool Tmfaporturidecaldura::postPending()
{
    // Pending rows are posted in this order: elements, motors, lamps. The first post that fails
    // stops the rest and reports failure.
    for (zp::DBNavigator *n : {DBNavigator4, DBNavigator1, DBNavigator2})
        if (n->pending() && !n->doPost())
            return false;
    return true;
}

void Tmfaporturidecaldura::BitBtn3Click()
{
    // Pending rows are posted first, so the final sum reads the stored element rows and the motor
    // and lamp totals refreshed by the posted signal.
    if (!postPending())
        return;
    // Writing "0" triggers Edit45Change, which can then fill ts and tsm.
    if (Edit45->text().trimmed().isEmpty())
        Edit45->setText(QStringLiteral("0"));
    // The terms of the sum; the solar intensity is already inside the window
    // gains and ts/tsm, so it is shown and printed but not added.
    const CoolingSum sum = coolingSum({{Edit6->text(), "Caldura degajata de oameni"},
                                       {Edit7->text(), "Caldura degajata de motoarele electrice"},
                                       {Edit8->text(), "Caldura degajata de iluminatul electric"},
                                       {Edit12->text(), "Caldura introdusa prin aerul exterior"},
                                       {Edit15->text(), "Caldura continuta in vaporii de apa din procesele tehnologice"},
                                       {Edit21->text(), "Caldura degajata de materialul fierbinte"},
                                       {Edit27->text(), "Caldura degajata de materialul topit"},
                                       {Edit30->text(), "Caldura degajata de produsele de ardere"},
                                       {Edit33->text(), "Caldura degajata de suprafetele calde din incapere"}},
                                      *m_elements);
    if (!sum.total_W) {
        Dialogs::info(this, sum.message);
        return;
    }
    Label116->setText(fixedTwo(*sum.total_W));
    // The same total is also shown converted by btuPerHour.
    Label117->setText(fixedTwo(btuPerHour(*sum.total_W)));
}

void Tmfaporturidecaldura::BitBtn4Click()
{
    // The report prints the boxes as they stand: a number box holding anything but a
    // number is refused first, naming it, and nothing is posted or printed.
    for (const QLineEdit *e : findChildren<QLineEdit *>())
        if (zp::isNumberBox(e) && !e->isReadOnly() && !e->text().trimmed().isEmpty())
            zp::boxNumber(e);
    // Rows are posted only after every number box has passed, and the preview starts only when all
    // posts succeed.
    if (!postPending())
        return;
    previewCoolingReports(this);
}

void Tmfaporturidecaldura::BitBtn5Click() { close(); }

// Menu wiring of the forms of this file.
void zp::cooling::openers::in_mfaporturidecaldura() {
    // Each open request creates a new instance owned by the request's owner and shows it modeless,
    // so several can be open at once.
    zp::core::registerOpener(QStringLiteral("mfaporturidecaldura"), [](const zp::core::OpenRequest &rq) {
        auto *f = new Tmfaporturidecaldura(rq.owner);
        f->showModeless();
    });
}
