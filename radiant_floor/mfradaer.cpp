/*
 * Builds and runs the hall heat-need form: a base page of operating data, U-values, hall
 * dimensions and nine opening columns beside a U-value library grid, and two result pages, hot air
 * and infrared, laid out from the ResultPage tables. Every box is made through make and kept in e_
 * under its field number, so the same numbers drive layout, handlers, calculation and report.
 * While the designer types, small handlers fill in floor, roof and wall areas, opening areas and
 * coefficient sums. A page change reads and checks every input, runs hallHeatNeed once for both
 * methods and writes both result pages, or refuses the change and stays on the page. A press on a
 * U-value box records it in the shared HallFormValues so a later library double click fills it,
 * and the print buttons set the report flags there before the report texts are collected.
 */
#include "radiant_floor/mfradaer.h"
#include "radiant_floor/openers.h"

#include "core/context.h"
#include "core/mfdesign.h"
#include "core/menuwiring.h"
#include "heating/boilerroom.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/table/layouts.h"
#include "platform/text/numbers.h"
#include "radiant_floor/hallheat.h"
#include "radiant_floor/raportaercald.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using zp::Dialogs;
using namespace zp::radiant;

namespace zp::radiant {
// Lives in the shared context rather than in the form, so each call returns the same object and
// the pick target and report flags survive the form being closed and made again.
HallFormValues &hallFormValues() { return core::ctx().part<HallFormValues>(); }

// Copies the label's own font before setting it bold, so only the weight changes.
QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
} // namespace zp::radiant

namespace {

// Gives the library file its two text columns, name (width 250) and value (width 20); column 0
// becomes the grid's tooltip on a click and column 1 is what a double click copies into a U-value
// box.
const zp::table::Registration kLibraryLayout{
    {QString::fromLatin1(kUValueLibrary), zp::table::alphaFields({{"Nume", 250}, {"valoarea", 20}})}};

// The width, height, count and area boxes of the nine opening columns (doors,
// windows, roof windows; three columns each).
constexpr int kOpenings[9][4] = {
    {19, 20, 21, 22}, {23, 24, 25, 26}, {27, 28, 29, 30}, // doors U1..U3
    {31, 34, 37, 40}, {32, 35, 38, 41}, {33, 36, 39, 42}, // windows F1..F3
    {43, 46, 49, 52}, {44, 47, 50, 53}, {45, 48, 51, 54}, // roof windows FA1..FA3
};

// The boxes of one result page.
struct ResultPage {
    // The tab caption; it is also added to every box caption on the page, so messages can tell the
    // two pages apart.
    const char *title;
    const char *heading;
    // Field numbers of the five temperature and volume boxes at the top of the page.
    int deltaT, addition, returnDrop, airChanges, volume;
    // Per construction element, in the order of kElementCaptions: the area box and the computed
    // loss box.
    int area[6], loss[6];
    int sumQT, ql, qn;
    int fuel[10]; // boiler, controls, windows, construction, breaks, infiltration, degree days, ΔT copy, efficiency, sum
    // Texts the fuel boxes start with; the two pages differ only in the first two and the
    // efficiency entry.
    const char *fuelDefaults[10];
    // Initial text of the return-temperature box; no other temperature box gets one.
    const char *returnDefault;
};
// Hot-air page: fields 55..83 and 85.
const ResultPage kHotAir{"Aer Cald Insuflat",
                         "Calculul necesarului de Caldura conform DIN 4701 STAS 1907 pentru aer cald insuflat",
                         55, 56, 57, 58, 59,
                         {60, 61, 62, 63, 64, 65}, {66, 67, 68, 69, 70, 71},
                         72, 73, 74,
                         {75, 76, 77, 78, 79, 80, 81, 82, 83, 85},
                         {"0,1", "0,1", "0,05", "0,05", "0,9", "0,63", "3030", "0,1", "0,75", ""},
                         "0"};
// Infrared page: fields 86..115, with area and loss boxes interleaved (91/92, 93/94 and so on).
const ResultPage kInfrared{"Radiatie Infrarosie",
                           "Calculul necesarului de Caldura conform DIN 4701 STAS 1907 pentru Radiatie Infrarosie "
                           "(Neagra)",
                           86, 87, 88, 89, 90,
                           {91, 93, 95, 97, 99, 101}, {92, 94, 96, 98, 100, 102},
                           103, 104, 105,
                           {106, 107, 108, 109, 110, 111, 112, 113, 114, 115},
                           {"-0,05", "0", "0,05", "0,05", "0,9", "0,63", "3030", "0,1", "0,9", ""},
                           "4,62"};
const char *const kFuelCaptions[10] = {"Coeficient cazan",
                                       "Influenta aparatelor de comanda neconforme",
                                       "Influenta ferestrelor exterioare neetansa",
                                       "Influenta calitatii constructiei",
                                       "Intreruperi de functionare",
                                       "Infiltratii prin rosturi, deschizaturi, ventilari DIN 4701",
                                       "Grad de acoperire zilnica",
                                       "Diferenta de temperatura intre interior si exterior",
                                       "Randament",
                                       "Coeficientul de calcul"};
// Row captions of the six elements; the order must match the area and loss arrays of ResultPage
// and the element order of HallMethod.
const char *const kElementCaptions[6] = {"Acoperis",       "Perete exterior",   "Ferestre exterioare",
                                         "Usi exterioare", "Ferestre acoperis", "Pardoseala"};

// Text of a computed value as written into a result box.
QString general(double v) { return zp::text::floatToText(v); }

// A box read while the designer types: nothing while it holds no number.
bool typed(const QLineEdit *box, double &v) { return zp::text::tryParseFloat(box->text().trimmed(), v); }

// The value a computation needs: a message naming the box's caption otherwise.
double needed(const QLineEdit *box) { return double(zp::boxNumber(box)); }

} // namespace

// Boxes get their default texts inside make, before any handler is connected, so building the form
// fires none of the change handlers.
Tmfradaer::Tmfradaer(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfradaer"));
    setWindowTitle(QStringLiteral("Radiatie Infrarosie si Aer Cald Insuflat"));

    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(TabbedNotebook1);

    // ---- "Parametrii de baza"
    auto *base = new QWidget;
    auto *baseGrid = new QHBoxLayout(base);
    auto *left = new QGridLayout;
    baseGrid->addLayout(left);
    int row = 0;
    // Each row is field number, caption, default text and unit; the row counter is shared, so the
    // three groups stack down one grid.
    auto addRows = [&](const char *heading, std::initializer_list<std::tuple<int, const char *, const char *, const char *>> rows) {
        left->addWidget(boldLabel(QString::fromLatin1(heading), base), row++, 0, 1, 3);
        for (const auto &[n, caption, text, unit] : rows) {
            left->addWidget(new QLabel(QString::fromUtf8(caption), base), row, 0);
            left->addWidget(make(n, QString::fromLatin1(text), QString::fromUtf8(caption)), row, 1);
            left->addWidget(new QLabel(QString::fromUtf8(unit), base), row, 2);
            ++row;
        }
    };
    addRows("Parametri de Functionare", {{1, "Temperatura interioara normata", "18", "°C"},
                                         {2, "Temperatura exterioara normata  -", "25", "°C"},
                                         {3, "Schimb de Aer", "1", "ori"},
                                         {4, "ta.m", "4,80", "°C"},
                                         {5, "Zile de incalzire pe an", "186", "Zile"},
                                         {6, "Puterea calorifica", "8,27", "KWh/l"}});
    addRows("Elemente Constructive", {{7, "Acoperis", "0,80", "W/m2K"},
                                      {8, "Perete", "0,80", "W/m2K"},
                                      {9, "Fereastra", "2,50", "W/m2K"},
                                      {10, "Usi, Porti", "4,00", "W/m2K"},
                                      {11, "Luminatoare", "2,80", "W/m2K"},
                                      {12, "Pardoseala", "1,16", "W/m2K"}});
    addRows("Dimensiunile Halei", {{13, "Lungime", "", "m"},
                                   {14, "Latime", "", "m"},
                                   {15, "Inaltime maxima", "", "m"},
                                   {16, "Podea", "", "m2"},
                                   {17, "Acoperis", "", "m2"},
                                   {18, "Perete Exterior", "", "m2"}});
    // The stretch below the last row keeps the groups at the top of the page.
    left->setRowStretch(row, 1);
    // Only fields 1..18 get the number filter; the opening boxes are marked differently below.
    for (int n = 1; n <= 18; ++n) {
        zp::installNumberFilter(e_[n]);
        e_[n]->setMaximumWidth(90);
    }
    // The six pick targets of the U-value library.
    for (int n = 7; n <= 12; ++n) {
        // The styling and pointing cursor set the six U-value boxes apart, and the event filter
        // lets a press on one of them choose it as pick target.
        e_[n]->setStyleSheet(QStringLiteral("QLineEdit { color: yellow; background: navy; border: none; padding: 2px; }"));
        e_[n]->setCursor(Qt::PointingHandCursor);
        e_[n]->installEventFilter(this);
    }
    // Fields 7 and 17 share the caption "Acoperis"; the unit in the accessible name keeps messages
    // that name a box from being ambiguous.
    e_[7]->setAccessibleName(QStringLiteral("Acoperis (W/m2K)"));
    e_[17]->setAccessibleName(QStringLiteral("Acoperis (m2)"));

    auto *rightSide = new QVBoxLayout;
    baseGrid->addLayout(rightSide, 1);
    rightSide->addWidget(boldLabel(QStringLiteral("Elemente Constructive"), base));
    auto *openings = new QGridLayout;
    rightSide->addLayout(openings);
    const char *blockHeads[3] = {"Usi exterioare", "Ferestre exterioare", "Ferestre de acoperis"};
    const char *columnHeads[3][3] = {{"U1", "U2", "U3"}, {"F1", "F2", "F3"}, {"FA1", "FA2", "FA3"}};
    const char *rowHeads[4] = {"Latime (m)", "Inaltime (m)", "Bucati", "Suprafata"};
    for (int b = 0; b < 3; ++b) {
        // Each block takes four grid columns: row heads in c0, then one column per opening. For
        // block 1, c0 = 4 and the boxes sit in columns 5..7.
        const int c0 = b * 4;
        openings->addWidget(boldLabel(QString::fromLatin1(blockHeads[b]), base), 0, c0, 1, 4);
        for (int r = 0; r < 4; ++r)
            openings->addWidget(new QLabel(QString::fromLatin1(rowHeads[r]), base), 2 + r, c0);
        for (int c = 0; c < 3; ++c) {
            openings->addWidget(new QLabel(QString::fromLatin1(columnHeads[b][c]), base), 1, c0 + 1 + c, Qt::AlignCenter);
            for (int r = 0; r < 4; ++r) {
                // Opening column index is b * 3 + c; for b = 1, c = 0, r = 1 this is
                // kOpenings[3][1] = 34, the height of window F1.
                const int n = kOpenings[b * 3 + c][r];
                QLineEdit *box = make(n, QString(),
                                      QStringLiteral("%1 %2 %3")
                                          .arg(QString::fromLatin1(rowHeads[r]), QString::fromLatin1(blockHeads[b]),
                                               QString::fromLatin1(columnHeads[b][c])));
                box->setMaximumWidth(56);
                // Every key passes as typed here; the box is read as a number all the same.
                zp::markNumberRead(box);
                openings->addWidget(box, 2 + r, c0 + 1 + c);
            }
        }
        openings->setColumnMinimumWidth(c0 + 3, 56);
        if (b < 2)
            openings->setColumnMinimumWidth(c0 + 4, 0);
    }
    rightSide->addSpacing(8);
    rightSide->addWidget(boldLabel(QStringLiteral("Baza de date a materialelor"), base));
    zebdbgrid1 = new zp::DBGrid(base);
    zebdbgrid1->setObjectName(QStringLiteral("zebdbgrid1"));
    zebdbgrid1->setAlternatingRowColors(true);
    zebdbgrid1->setStyleSheet(QStringLiteral("alternate-background-color: #fff8dc"));
    DBNavigator1 = zp::heating::partsNavigator(base, QStringLiteral("DBNavigator1"));
    zp::heating::wireEditableGrid(zebdbgrid1, DBNavigator1);
    // Double click is given to picking, so editing a cell goes through F2 or typing.
    zebdbgrid1->setDoubleClickPicks(true); // the double click takes the U-value; F2 or typing edits
    rightSide->addWidget(zebdbgrid1, 1);
    rightSide->addWidget(DBNavigator1);
    TabbedNotebook1->addTab(base, QStringLiteral("Parametrii de baza"));

    // ---- The two result pages
    auto buildPage = [this](const ResultPage &p) {
        auto *page = new QWidget;
        auto *v = new QVBoxLayout(page);
        auto *title = boldLabel(QString::fromLatin1(p.heading), page);
        title->setWordWrap(true);
        v->addWidget(title);
        auto *cols = new QHBoxLayout;
        v->addLayout(cols, 1);
        auto *g = new QGridLayout;
        cols->addLayout(g, 3);
        const QString page1 = QString::fromLatin1(p.title);
        // Box captions read "caption (page title)", so the same caption on the two pages stays
        // distinct.
        auto box = [&](int n, const char *caption, const char *text = "") {
            return make(n, QString::fromLatin1(text), QStringLiteral("%1 (%2)").arg(QString::fromLatin1(caption), page1));
        };
        int r = 0;
        g->addWidget(boldLabel(QStringLiteral("Parametrii de temperatura"), page), r++, 0, 1, 4);
        const std::tuple<int, const char *, const char *> temps[5] = {
            {p.deltaT, "Diferenta de temperatura", "°K"}, {p.addition, "Adaos de inaltime", "°K"},
            {p.returnDrop, "Temperatura de retur", "°K"}, {p.airChanges, "Schimb de aer", "ori"},
            {p.volume, "Volumul halei", "m3"}};
        for (const auto &[n, caption, unit] : temps) {
            g->addWidget(new QLabel(QString::fromLatin1(caption), page), r, 0);
            // Only the return-temperature box gets a starting text, the page's returnDefault.
            g->addWidget(box(n, caption, n == p.returnDrop ? p.returnDefault : ""), r, 1);
            g->addWidget(new QLabel(QString::fromUtf8(unit), page), r, 2);
            ++r;
        }
        g->addWidget(boldLabel(QStringLiteral("Necesar de caldura transmisa QT"), page), r, 0);
        g->addWidget(boldLabel(QStringLiteral("Suprafata"), page), r, 1);
        g->addWidget(boldLabel(QStringLiteral("Necesarul Calculat"), page), r, 2, 1, 2);
        ++r;
        for (int e = 0; e < 6; ++e) {
            g->addWidget(new QLabel(QString::fromLatin1(kElementCaptions[e]), page), r, 0);
            g->addWidget(box(p.area[e], kElementCaptions[e]), r, 1);
            g->addWidget(box(p.loss[e], kElementCaptions[e]), r, 2);
            g->addWidget(new QLabel(QStringLiteral("m2 / Watt"), page), r, 3);
            ++r;
        }
        g->addWidget(new QLabel(QStringLiteral("Suma QT"), page), r, 0);
        g->addWidget(box(p.sumQT, "Suma QT"), r, 2);
        g->addWidget(new QLabel(QStringLiteral("Watt"), page), r, 3);
        ++r;
        // A caption spanning all four columns; QL and QN follow in their own rows.
        g->addWidget(new QLabel(QStringLiteral("Necesar de incalzire  QL=V x C x tmax x LW"), page), r++, 0, 1, 4);
        g->addWidget(new QLabel(QStringLiteral("QL="), page), r, 0, Qt::AlignRight);
        g->addWidget(box(p.ql, "QL="), r, 2);
        g->addWidget(new QLabel(QStringLiteral("KWatt"), page), r, 3);
        ++r;
        g->addWidget(boldLabel(QStringLiteral("QN= "), page), r, 0, Qt::AlignRight);
        g->addWidget(box(p.qn, "QN= "), r, 2);
        g->addWidget(new QLabel(QStringLiteral("KWatt"), page), r, 3);
        ++r;
        g->setRowStretch(r, 1);

        auto *fuel = new QGroupBox(QStringLiteral("Necesarul de combustibil"), page);
        auto *fg = new QGridLayout(fuel);
        for (int k = 0; k < 10; ++k) {
            auto *cap = new QLabel(QString::fromLatin1(kFuelCaptions[k]), fuel);
            cap->setWordWrap(true);
            fg->addWidget(cap, k, 0);
            // The fuel boxes take their starting texts from the page's fuelDefaults; the last
            // entry is empty and gets filled by coefficientChange.
            QLineEdit *b = box(p.fuel[k], kFuelCaptions[k], p.fuelDefaults[k]);
            b->setMaximumWidth(80);
            fg->addWidget(b, k, 1);
        }
        cols->addWidget(fuel, 2);
        return page;
    };
    QWidget *hot = buildPage(kHotAir);
    QWidget *ir = buildPage(kInfrared);
    // Buttons are parented to their pages and added to each page's bottom row.
    BitBtn1 = new QPushButton(QStringLiteral("Tipareste raport tehnic"), hot);
    BitBtn5 = new QPushButton(QStringLiteral("Inapoi"), hot);
    BitBtn2 = new QPushButton(QStringLiteral("Tipareste Raport Tehnic"), ir);
    BitBtn3 = new QPushButton(QStringLiteral("Construieste Oferta"), ir);
    BitBtn4 = new QPushButton(QStringLiteral("Inapoi"), ir);
    for (auto [b, name] : {std::pair{BitBtn1, "BitBtn1"}, {BitBtn2, "BitBtn2"}, {BitBtn3, "BitBtn3"},
                           {BitBtn4, "BitBtn4"}, {BitBtn5, "BitBtn5"}})
        b->setObjectName(QString::fromLatin1(name));
    auto *hotButtons = new QHBoxLayout;
    hotButtons->addStretch(1);
    hotButtons->addWidget(BitBtn1);
    hotButtons->addWidget(BitBtn5);
    // The cast holds because buildPage gave every page a QVBoxLayout.
    static_cast<QVBoxLayout *>(hot->layout())->addLayout(hotButtons);
    auto *irButtons = new QHBoxLayout;
    irButtons->addStretch(1);
    irButtons->addWidget(BitBtn2);
    irButtons->addWidget(BitBtn3);
    irButtons->addWidget(BitBtn4);
    static_cast<QVBoxLayout *>(ir->layout())->addLayout(irButtons);
    TabbedNotebook1->addTab(hot, QString::fromLatin1(kHotAir.title));
    TabbedNotebook1->addTab(ir, QString::fromLatin1(kInfrared.title));

    // The named members point at the same boxes as e_, for code that reaches them by name.
    Edit1 = e_[1]; Edit2 = e_[2]; Edit3 = e_[3]; Edit4 = e_[4]; Edit5 = e_[5]; Edit6 = e_[6];
    Edit7 = e_[7]; Edit8 = e_[8]; Edit9 = e_[9]; Edit10 = e_[10]; Edit11 = e_[11]; Edit12 = e_[12];
    Edit13 = e_[13]; Edit14 = e_[14]; Edit15 = e_[15]; Edit16 = e_[16]; Edit17 = e_[17]; Edit18 = e_[18];
    Edit19 = e_[19]; Edit20 = e_[20]; Edit21 = e_[21]; Edit22 = e_[22]; Edit23 = e_[23]; Edit24 = e_[24];
    Edit25 = e_[25]; Edit26 = e_[26]; Edit27 = e_[27]; Edit28 = e_[28]; Edit29 = e_[29]; Edit30 = e_[30];
    Edit31 = e_[31]; Edit32 = e_[32]; Edit33 = e_[33]; Edit34 = e_[34]; Edit35 = e_[35]; Edit36 = e_[36];
    Edit37 = e_[37]; Edit38 = e_[38]; Edit39 = e_[39]; Edit40 = e_[40]; Edit41 = e_[41]; Edit42 = e_[42];
    Edit43 = e_[43]; Edit44 = e_[44]; Edit45 = e_[45]; Edit46 = e_[46]; Edit47 = e_[47]; Edit48 = e_[48];
    Edit49 = e_[49]; Edit50 = e_[50]; Edit51 = e_[51]; Edit52 = e_[52]; Edit53 = e_[53]; Edit54 = e_[54];
    Edit55 = e_[55]; Edit56 = e_[56]; Edit57 = e_[57]; Edit58 = e_[58]; Edit59 = e_[59]; Edit60 = e_[60];
    Edit61 = e_[61]; Edit62 = e_[62]; Edit63 = e_[63]; Edit64 = e_[64]; Edit65 = e_[65]; Edit66 = e_[66];
    Edit67 = e_[67]; Edit68 = e_[68]; Edit69 = e_[69]; Edit70 = e_[70]; Edit71 = e_[71]; Edit72 = e_[72];
    Edit73 = e_[73]; Edit74 = e_[74]; Edit75 = e_[75]; Edit76 = e_[76]; Edit77 = e_[77]; Edit78 = e_[78];
    Edit79 = e_[79]; Edit80 = e_[80]; Edit81 = e_[81]; Edit82 = e_[82]; Edit83 = e_[83]; Edit85 = e_[85];
    Edit86 = e_[86]; Edit87 = e_[87]; Edit88 = e_[88]; Edit89 = e_[89]; Edit90 = e_[90]; Edit91 = e_[91];
    Edit92 = e_[92]; Edit93 = e_[93]; Edit94 = e_[94]; Edit95 = e_[95]; Edit96 = e_[96]; Edit97 = e_[97];
    Edit98 = e_[98]; Edit99 = e_[99]; Edit100 = e_[100]; Edit101 = e_[101]; Edit102 = e_[102]; Edit103 = e_[103];
    Edit104 = e_[104]; Edit105 = e_[105]; Edit106 = e_[106]; Edit107 = e_[107]; Edit108 = e_[108]; Edit109 = e_[109];
    Edit110 = e_[110]; Edit111 = e_[111]; Edit112 = e_[112]; Edit113 = e_[113]; Edit114 = e_[114]; Edit115 = e_[115];

    // ---- Handlers
    for (int n : {13, 14, 15})
        zp::connectGuarded(e_[n], &QLineEdit::textChanged, this, &Tmfradaer::deriveAreas);
    // Only the width, height and count boxes (r < 3) are connected; the area box (r = 3) is
    // written by openingChange and is left unconnected.
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 3; ++r)
            connect(e_[kOpenings[c][r]], &QLineEdit::textChanged, this,
                    [this, c] { zp::guard(this, [&] { openingChange(c); }); });
    // Only the first four fuel boxes feed the sum, so only they trigger a recount on their page.
    for (int k = 0; k < 4; ++k) {
        connect(e_[kHotAir.fuel[k]], &QLineEdit::textChanged, this,
                [this] { zp::guard(this, [&] { coefficientChange(false); }); });
        connect(e_[kInfrared.fuel[k]], &QLineEdit::textChanged, this,
                [this] { zp::guard(this, [&] { coefficientChange(true); }); });
    }
    // No textChanged fired while the boxes were built, so the sums from the default coefficients
    // are filled in here once.
    coefficientChange(false);
    coefficientChange(true);
    // Connected unguarded because pageChanged guards the calculation itself and must still revert
    // the page when it fails.
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &Tmfradaer::pageChanged);
    zp::connectGuarded(zebdbgrid1, &zp::DBGrid::rowClicked, this, &Tmfradaer::zebdbgrid1CellClick);
    zp::connectGuarded(zebdbgrid1, &QTableView::doubleClicked, this, &Tmfradaer::zebdbgrid1DblClick);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfradaer::BitBtn1Click);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfradaer::BitBtn2Click);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfradaer::BitBtn3Click);
    zp::connectGuarded(BitBtn4, &QPushButton::clicked, this, &Tmfradaer::BitBtn4Click);
    zp::connectGuarded(BitBtn5, &QPushButton::clicked, this, &Tmfradaer::BitBtn5Click);

    resize(1100, 640);
}

// Registers the box in e_ under its field number; its object name is "Edit<n>" and its accessible
// name is the caption that messages about the box use.
QLineEdit *Tmfradaer::make(int n, const QString &text, const QString &caption)
{
    auto *box = new QLineEdit(text, this);
    box->setObjectName(QStringLiteral("Edit%1").arg(n));
    box->setAccessibleName(caption);
    e_[n] = box;
    return box;
}

// Returns nullptr outside 1..115 and for numbers no box was made for, since e_ starts zeroed.
QLineEdit *Tmfradaer::edit(int n) const { return n > 0 && n < int(e_.size()) ? e_[n] : nullptr; }

// The early return leaves the grid's table and row as they were.
void Tmfradaer::FormActivate()
{
    // The library is one for all projects and lies in the program folder; a
    // missing one is created empty from its layout. Opened again at every
    // activation, so changes made to the file meanwhile show, beside the cells
    // kept over a refused save, which the next save stores; the row chosen stays.
    const QString folder = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    const auto t = zp::table::TableFile::openOrCreate(folder, QString::fromLatin1(kUValueLibrary));
    if (!zp::heating::listsAnewAtActivation(zebdbgrid1, t, DBNavigator1))
        return;
    zebdbgrid1->setTable(t);
    zebdbgrid1->first();
    zebdbgrid1->resizeColumnToContents(1);
    zebdbgrid1->setColumnWidth(0, 330);
}

void Tmfradaer::FormClose() { zebdbgrid1->close(); }

// Presses on any other widget pass straight on; for a U-value box the event also continues on to
// the base class, so focus and editing work as usual.
bool Tmfradaer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (int n = 7; n <= 12; ++n)
            if (watched == e_[n])
                uValueClick(n);
    return zp::Form::eventFilter(watched, event);
}

// The target stays set after a pick, so further double clicks keep filling the same box until
// another is pressed.
void Tmfradaer::uValueClick(int field) { hallFormValues().uValuePickTarget = field; }

void Tmfradaer::zebdbgrid1CellClick()
{
    // Shows the row's name (column 0) as the grid's tooltip.
    zebdbgrid1->setToolTip(zebdbgrid1->value(0));
}

void Tmfradaer::zebdbgrid1DblClick()
{
    // Read from the shared values, so a target chosen before the form was last closed still
    // applies.
    const int target = hallFormValues().uValuePickTarget;
    if (target < 7 || target > 12 || zebdbgrid1->currentRow() < 0)
        return; // no U-value box chosen yet, or no row to take
    e_[target]->setText(zebdbgrid1->value(1));
}

// Floor and roof follow length and width; the wall follows all three. A box
// that holds no number (yet) leaves the areas as they are.
void Tmfradaer::deriveAreas()
{
    // Length and width must both read as numbers or nothing changes; a missing height is passed as
    // 0, and the wall area is only written when a height reads.
    double l = 0, w = 0, h = 0;
    if (!typed(Edit13, l) || !typed(Edit14, w))
        return;
    const HallAreas a = hallAreas(l, w, typed(Edit15, h) ? h : 0);
    Edit16->setText(general(a.floor_m2));
    Edit17->setText(general(a.roof_m2));
    if (typed(Edit15, h))
        Edit18->setText(general(a.wall_m2));
}

// Keeps the area box of one opening column as count times height times width, e.g. width 1.2,
// height 2 and count 3 give 7.2.
void Tmfradaer::openingChange(int column)
{
    double w = 0, h = 0, count = 0;
    // c[0..3] are the column's width, height, count and area field numbers.
    const auto &c = kOpenings[column];
    // An area made of a box that holds no number stays empty, never the last one.
    if (typed(e_[c[0]], w) && typed(e_[c[1]], h) && typed(e_[c[2]], count))
        e_[c[3]]->setText(general(count * (h * w)));
    else
        e_[c[3]]->clear();
}

// Adds the first four fuel coefficients of one page into its sum box; with the defaults read as
// numbers, hot air gives 0.1 + 0.1 + 0.05 + 0.05 = 0.3 and infrared -0.05 + 0 + 0.05 + 0.05 =
// 0.05.
void Tmfradaer::coefficientChange(bool infrared)
{
    const ResultPage &p = infrared ? kInfrared : kHotAir;
    double sum = 0;
    for (int k = 0; k < 4; ++k) {
        double v = 0;
        if (!typed(e_[p.fuel[k]], v))
            return; // a coefficient being typed: the sum waits for the page change
        sum += v;
    }
    e_[p.fuel[9]]->setText(general(sum));
}

// Runs the calculation on every tab change; shownPage_ holds the last page a change was accepted
// for.
void Tmfradaer::pageChanged(int index)
{
    // setCurrentIndex below emits currentChanged again, and this flag keeps that second signal
    // from running the calculation once more.
    if (reverting_)
        return;
    bool ok = false;
    // ok stays false if the guarded calculation does not return normally, so a failed read also
    // sends the page back.
    zp::guard(this, [&] { ok = TabbedNotebook1Change(); });
    if (ok) {
        shownPage_ = index;
        return;
    }
    // The page stays where it was: the designer corrects the field and switches again.
    reverting_ = true;
    TabbedNotebook1->setCurrentIndex(shownPage_);
    reverting_ = false;
}

// Reads every base input, then the opening areas and coefficients; hallInputProblem decides
// whether the hall can be computed, and only after that are the result boxes of both pages
// written.
bool Tmfradaer::TabbedNotebook1Change()
{
    // Every input is read and checked first; only then is any result written.
    HallInput in;
    in.interior_C = needed(Edit1);
    in.exterior_C = needed(Edit2);
    in.airChanges_h = needed(Edit3);
    in.meanOutdoor_C = needed(Edit4);
    in.heatingDays = needed(Edit5);
    in.uRoof = needed(Edit7);
    in.uWall = needed(Edit8);
    in.uWindow = needed(Edit9);
    in.uDoor = needed(Edit10);
    in.uRoofWindow = needed(Edit11);
    in.uFloor = needed(Edit12);
    in.length_m = needed(Edit13);
    in.width_m = needed(Edit14);
    in.height_m = needed(Edit15);
    in.floorArea_m2 = needed(Edit16);
    in.roofArea_m2 = needed(Edit17);
    in.wallArea_m2 = needed(Edit18);
    // Per opening column, its area or 0 when its area box is empty; columns are then summed per
    // block (doors 0..2, windows 3..5, roof windows 6..8).
    double openingArea[9];
    for (int c = 0; c < 9; ++c) {
        // An opening given in part is read whole: a width, height or count that holds no
        // number (or a negative one) is named, never left out of the heat need.
        for (int k = 0; k < 3; ++k)
            if (!e_[kOpenings[c][k]]->text().trimmed().isEmpty())
                zp::boxSize(e_[kOpenings[c][k]]);
        QLineEdit *area = e_[kOpenings[c][3]];
        // An empty area box counts as 0; any other text must read as a size.
        openingArea[c] = area->text().trimmed().isEmpty() ? 0 : double(zp::boxSize(area));
    }
    in.doorArea_m2 = shown(openingArea[0] + openingArea[1] + openingArea[2]);
    in.windowArea_m2 = shown(openingArea[3] + openingArea[4] + openingArea[5]);
    in.roofWindowArea_m2 = shown(openingArea[6] + openingArea[7] + openingArea[8]);
    // The return temperature is read from the infrared page's box only.
    in.returnDrop_K = needed(e_[kInfrared.returnDrop]);
    // The coefficient sums are recomputed from the boxes here, so the sum written later matches
    // the current values even when a partly typed coefficient left the sum box stale.
    double coefficients[2] = {0, 0};
    for (int k = 0; k < 4; ++k) {
        coefficients[0] += needed(e_[kHotAir.fuel[k]]);
        coefficients[1] += needed(e_[kInfrared.fuel[k]]);
    }
    // On a problem nothing has been written yet; the message is shown and the page change is
    // refused.
    if (const auto problem = hallInputProblem(in)) {
        Dialogs::error(this, *problem);
        return false;
    }

    const HallResult result = hallHeatNeed(in);
    // Empty area boxes are filled with 0 only after a successful calculation, matching the 0 they
    // were counted as.
    for (int c = 0; c < 9; ++c)
        if (e_[kOpenings[c][3]]->text().trimmed().isEmpty())
            e_[kOpenings[c][3]]->setText(QStringLiteral("0"));
    // The air-change count is copied as typed onto both pages rather than formatted.
    const QString airChanges = Edit3->text();
    // Writes one method's results into its page; fuel[6] gets the degree days, fuel[7] repeats the
    // ΔT text just written and fuel[9] the coefficient sum.
    auto write = [&](const ResultPage &p, const HallMethod &m, double coefficientSum) {
        e_[p.deltaT]->setText(general(m.deltaT_K));
        e_[p.addition]->setText(general(m.heightAddition_K));
        e_[p.airChanges]->setText(airChanges);
        e_[p.volume]->setText(general(m.volume_m3));
        for (int e = 0; e < HallElementCount; ++e) {
            e_[p.area[e]]->setText(general(m.area_m2[e]));
            e_[p.loss[e]]->setText(general(m.loss_W[e]));
        }
        e_[p.sumQT]->setText(general(m.sumQT_W));
        e_[p.ql]->setText(general(m.ventilation_kW));
        e_[p.qn]->setText(general(m.total_kW));
        e_[p.fuel[6]]->setText(general(m.degreeDays));
        e_[p.fuel[7]]->setText(e_[p.deltaT]->text());
        e_[p.fuel[9]]->setText(general(coefficientSum));
    };
    write(kHotAir, result.hotAir, coefficients[0]);
    write(kInfrared, result.infrared, coefficients[1]);
    return true;
}

// The infrared page is chosen only when infraredReportSelected is exactly 1; otherwise the hot-air
// page supplies the page values.
QHash<QString, QString> Tmfradaer::reportValues() const
{
    const bool infrared = hallFormValues().infraredReportSelected == 1;
    const ResultPage &p = infrared ? kInfrared : kHotAir;
    QHash<QString, QString> v;
    // Three figures in fixed notation with three decimals; a box emptied by
    // hand is named in the message and nothing is previewed.
    auto fixed3 = [&](int n) { return zp::text::formatFixed(zp::boxNumber(e_[n]), 3); };
    v.insert(QStringLiteral("DiferentaTemperatura"), fixed3(p.deltaT));
    v.insert(QStringLiteral("AdaosInaltime"), fixed3(p.addition));
    v.insert(QStringLiteral("Qfinal"), fixed3(p.qn));
    v.insert(QStringLiteral("Titlu"), infrared
                                          ? QStringLiteral("Proiectarea necesarului de caldura pentru Radiatie Infrarosie")
                                          : QStringLiteral("Proiectarea necesarului de caldura pentru Aer Cald Insuflat"));
    // Both methods print the project's client: the main window's client box.
    const Tmfdesign *main = mfdesign();
    // Falls back to the client name in the shared context when the main window's form is absent.
    v.insert(QStringLiteral("Client"), main ? main->Edit1->text() : zp::core::ctx().clientName);
    // What is printed is a number or nothing: a box holding other text is named, and so is a
    // dimension, area or opening below zero.
    for (int n = 1; n <= 54; ++n) {
        if (e_[n]->text().trimmed().isEmpty() || !zp::isNumberBox(e_[n]))
            continue;
        if (n >= 13)
            zp::boxSize(e_[n]);
        else
            zp::boxNumber(e_[n]);
    }
    // Keys Edit1..Edit15 and Edit19..Edit54; the three derived area boxes 16..18 are not passed
    // on.
    for (int n = 1; n <= 54; ++n)
        if (n <= 15 || n >= 19)
            v.insert(QStringLiteral("Edit%1").arg(n), e_[n]->text());
    v.insert(QStringLiteral("TemperaturaRetur"), e_[p.returnDrop]->text());
    v.insert(QStringLiteral("Volum"), e_[p.volume]->text());
    // Keys Suprafata0..5 and Necesar0..5 follow the element order of kElementCaptions.
    for (int e = 0; e < 6; ++e) {
        v.insert(QStringLiteral("Suprafata%1").arg(e), e_[p.area[e]]->text());
        v.insert(QStringLiteral("Necesar%1").arg(e), e_[p.loss[e]]->text());
    }
    v.insert(QStringLiteral("QT"), e_[p.sumQT]->text());
    v.insert(QStringLiteral("QL"), e_[p.ql]->text());
    return v;
}

// The flags are set first because reportValues reads them to pick the page.
void Tmfradaer::BitBtn1Click()
{
    hallFormValues().hotAirReportSelected = 1;
    hallFormValues().infraredReportSelected = 0;
    raportaercald()->preview(this, reportValues());
}

void Tmfradaer::BitBtn2Click()
{
    hallFormValues().hotAirReportSelected = 0;
    hallFormValues().infraredReportSelected = 1;
    raportaercald()->preview(this, reportValues());
}

// Opens the heater offer form by its registered name, with this form as owner.
void Tmfradaer::BitBtn3Click()
{
    zp::core::OpenRequest rq;
    rq.owner = this;
    zp::core::openTarget(QStringLiteral("mfofertaradiatie"), rq);
}

void Tmfradaer::BitBtn4Click() { close(); }
void Tmfradaer::BitBtn5Click() { close(); }

// Returns the form's shared instance.
Tmfradaer *mfradaer() { return zp::formInstance<Tmfradaer>(); }

// Menu wiring of the forms of this file.
void zp::radiant::openers::in_mfradaer() {
    // The opener registered under "mfradaer" shows the shared instance modal or modeless as the
    // request asks.
    zp::core::registerOpener(QStringLiteral("mfradaer"), [](const zp::core::OpenRequest &rq) {
        Tmfradaer *f = mfradaer();
        rq.show == zp::core::Show::Modal ? (void)f->showModal() : f->showModeless();
    });
}
