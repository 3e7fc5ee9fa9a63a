/*
 * Builds the forms that keep the product catalogues. CatalogueForm lays out a heading, a
 * navigator, an editable grid and "Inapoi" from a Spec, and each small subclass only supplies its
 * Spec. FormActivate opens the Spec's table through openCatalogue and binds it to the grid, unless
 * boxes still hold unposted typing. Number columns are checked with catalogueCellProblem in two
 * places: as grid cells post, and as record boxes post through the navigator's validate hook.
 * Tmfdatepompe and MaterialCatalogueForm reshape the base layout after it is built and add record
 * boxes, a diagram, or a material box that picks the table. Tmfdatemateriale is a frameless
 * elliptical menu whose labels open these forms from one static list.
 */
#include "heating/catalogueforms.h"
#include "heating/openers.h"

#include "core/menuwiring.h"
#include "heating/boilerroom.h"
#include "heating/equipment.h"
#include "platform/desktop/picturecheck.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "thermal/totalsui.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QVBoxLayout>

using namespace zp::heating;
using zp::DBEdit;
using zp::DBGrid;
using zp::DBNavigator;
using zp::table::TableFile;
using zp::thermal::named;


// ===================================================================== one catalogue

namespace {
// The number columns of the catalogue a grid shows are checked as their cells are
// posted: a refused text names the column and the line, and the row keeps its value.
void checkCatalogueNumbers(DBGrid *grid)
{
    // The table is fetched from the grid at each check, so the check follows whatever table
    // setTable bound last. With no table bound, the empty string lets every text through. The
    // first int argument is not used.
    grid->setCellCheck([grid](int, int field, int line, const QString &text) {
        const auto &t = grid->table();
        // catalogueCellProblem gives an empty string for a catalogue or column outside its list of
        // number columns, so text columns and unlisted catalogues post without a check.
        return t ? catalogueCellProblem(t->name(), t->fieldName(field), line, text) : QString();
    });
}
} // namespace

// Every widget gets this form as parent. The grid's table is not opened here but in FormActivate.
CatalogueForm::CatalogueForm(Spec spec, QWidget *parent) : zp::Form(parent), spec_(std::move(spec))
{
    setObjectName(spec_.instance);
    setWindowTitle(spec_.caption);
    // The heading is bold and hidden when the Spec gives none, as most makeSpec calls below leave
    // it empty.
    heading = named(new QLabel(spec_.heading, this), QStringLiteral("heading"));
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    heading->setVisible(!spec_.heading.isEmpty());
    DBGrid1 = named(new DBGrid(this), QStringLiteral("DBGrid1"));
    // Only Tmfvasexpansiune, Tmfaltele and the two material forms pass striped = false; every
    // other catalogue shows alternating rows.
    if (spec_.striped) {
        DBGrid1->setAlternatingRowColors(true);
        DBGrid1->setStyleSheet(QStringLiteral("alternate-background-color: #fff8dc"));
    }
    DBNavigator1 = partsNavigator(this, QStringLiteral("DBNavigator1"));
    wireEditableGrid(DBGrid1, DBNavigator1);
    checkCatalogueNumbers(DBGrid1);
    // The record boxes of a form that has them are checked the same way when posted.
    DBNavigator1->validate = [this] {
        if (!DBGrid1->table())
            return QString();
        const int line = DBNavigator1->inserting() ? DBGrid1->count() + 1 : DBGrid1->position() + 1;
        // Only boxes bound to this grid count. The first box with a problem ends the search and
        // its message is returned; an empty result lets the post through.
        for (const DBEdit *e : findChildren<DBEdit *>())
            if (e->grid() == DBGrid1) {
                const QString problem = catalogueCellProblem(DBGrid1->table()->name(), e->field(), line, e->text());
                if (!problem.isEmpty())
                    return problem;
            }
        return QString();
    };
    BitBtn1 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn1"));
    // The main layout holds the heading at index 0, the navigator at 1, the grid at 2 and the
    // button row at 3. Tmfdatepompe casts it back and reinserts at index 2, and
    // MaterialCatalogueForm inserts at 0, so this order must stay.
    auto *main = new QVBoxLayout(this);
    main->addWidget(heading);
    main->addWidget(DBNavigator1);
    main->addWidget(DBGrid1, 1);
    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("bottom"));
    bottom->addStretch(1);
    bottom->addWidget(BitBtn1);
    main->addLayout(bottom);
    resize(880, 520);
    // The navigator stands over the grid: Tab reaches it first.
    zp::chainTabOrder({DBNavigator1, DBGrid1, BitBtn1});
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &CatalogueForm::BitBtn1Click);
}

void CatalogueForm::FormActivate()
{
    // A Spec with no table opens nothing and leaves the grid as it is. This is the case for the
    // material forms before a material is chosen.
    if (spec_.table.isEmpty())
        return;
    // Opened again at every activation: the rows other programs stored show, merged with
    // the rows kept over an earlier refusal, which stay for the next post to store. Boxes
    // typed into and not yet posted keep what was typed and the row they were typed over
    // (on the table they were typed in); otherwise the catalogue shows from its first row.
    const zp::table::TablePtr before = DBGrid1->table();
    // pending is asked only when a table was already bound, so a form shown for the first time
    // always takes the full path below.
    const bool typed = before && DBNavigator1->pending();
    const auto t = openCatalogue(spec_.table);
    if (typed) {
        // When openCatalogue hands back a different table object from the one typed into, the grid
        // keeps the old one, so the typed boxes still match their row.
        if (t == before)
            DBGrid1->refresh();
        return;
    }
    // Widths are fitted again at every rebinding, since the rows may have changed.
    DBGrid1->setTable(t, spec_.columns);
    DBGrid1->resizeColumnsToContents();
}

// Inapoi closes the grid's table first, then the window; the catalogue is opened again when the
// form is next activated.
void CatalogueForm::BitBtn1Click()
{
    DBGrid1->close();
    close();
}

namespace {
// Spec strings are given as Latin-1 literals. columns stays empty, so every field of the table
// shows. Tmfaltele builds its Spec directly because it needs a column list.
CatalogueForm::Spec makeSpec(const char *instance, const char *caption, const char *table, const char *heading = "",
                         bool striped = true)
{
    return {QString::fromLatin1(instance), QString::fromLatin1(caption), QString::fromLatin1(table),
            QString::fromLatin1(heading), {}, striped};
}
} // namespace

Tmfcalorifere::Tmfcalorifere(QWidget *p) : CatalogueForm(makeSpec("mfcalorifere", "Baza de date Calorifere", "calorifere.db"), p) {}
Tmfcazane::Tmfcazane(QWidget *p)
    : CatalogueForm(makeSpec("mfcazane", "Baza de date Cazane", kBoilerCatalogue, "Baza de date a cazanelor"), p) {}
Tmfvasexpansiune::Tmfvasexpansiune(QWidget *p)
    : CatalogueForm(makeSpec("mfvasexpansiune", "Vase de Expansiune", kVesselCatalogue, "", false), p) {}
// Shows three of the four fields of its layout in equipment.cpp (Echipament, Pret unitar, Cod),
// leaving out Tip.
Tmfaltele::Tmfaltele(QWidget *p)
    : CatalogueForm({QStringLiteral("mfaltele"), QStringLiteral("Alte Echipamente introduse in retea"),
                     QString::fromLatin1(kOtherCatalogue), QString(),
                     {QStringLiteral("Echipament"), QStringLiteral("Pret unitar"), QStringLiteral("Cod")}, false},
                    p) {}
Tmfdatearzatoare::Tmfdatearzatoare(QWidget *p)
    : CatalogueForm(makeSpec("mfdatearzatoare", "Baza de date arzatoare", kBurnerCatalogue), p) {}
Tmfgeneratoarebazadedate::Tmfgeneratoarebazadedate(QWidget *p)
    : CatalogueForm(makeSpec("mfgeneratoarebazadedate", "mfgeneratoarebazadedate", kHotAirCatalogue,
                         "Baza de date a generatoarelor de aer cald"),
                    p) {}
Tmfdateradiante::Tmfdateradiante(QWidget *p)
    : CatalogueForm(makeSpec("mfdateradiante", "Baze de date Radiante Infrarosu", kRadiantCatalogue), p) {}
Tmfautomatizari::Tmfautomatizari(QWidget *p) : CatalogueForm(makeSpec("mfautomatizari", "Automatizari", kControlsCatalogue), p) {}
Tmfdatesemineu::Tmfdatesemineu(QWidget *p) : CatalogueForm(makeSpec("mfdatesemineu", "Seminee", kFireplaceCatalogue), p) {}
Tmfdatesolare::Tmfdatesolare(QWidget *p) : CatalogueForm(makeSpec("mfdatesolare", "Sisteme solare", kSolarCatalogue), p) {}
Tmfdatecazibaie::Tmfdatecazibaie(QWidget *p) : CatalogueForm(makeSpec("mfdatecazibaie", "Cazi de Baie", kBathCatalogue), p) {}
Tmfdatecabinedus::Tmfdatecabinedus(QWidget *p) : CatalogueForm(makeSpec("mfdatecabinedus", "Cabine de Dus", kShowerCatalogue), p) {}
Tmfdaterezervoarewc::Tmfdaterezervoarewc(QWidget *p)
    : CatalogueForm(makeSpec("mfdaterezervoarewc", "Rezervoare WC", kCisternCatalogue), p) {}
Tmfdatesanitare::Tmfdatesanitare(QWidget *p)
    : CatalogueForm(makeSpec("mfdatesanitare", "Baza de date obiecte sanitare", kSanitaryCatalogue), p) {}
Tmfdatebaterii::Tmfdatebaterii(QWidget *p) : CatalogueForm(makeSpec("mfdatebaterii", "Baza de date Baterii ", kTapCatalogue), p) {}

// ===================================================================== coil boilers and plate exchangers

Tmfboiler::Tmfboiler(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfboiler"));
    setWindowTitle(QStringLiteral("Baza de date a boilerelor si schimbatoarelor de caldura in placi"));
    DBGrid1 = named(new DBGrid(this), QStringLiteral("DBGrid1"));
    DBGrid2 = named(new DBGrid(this), QStringLiteral("DBGrid2"));
    DBNavigator1 = partsNavigator(this, QStringLiteral("DBNavigator1"));
    DBNavigator2 = partsNavigator(this, QStringLiteral("DBNavigator2"));
    // Each grid has its own navigator and its own number check, so a cell is checked against the
    // columns of the table its own grid shows.
    wireEditableGrid(DBGrid1, DBNavigator1);
    wireEditableGrid(DBGrid2, DBNavigator2);
    checkCatalogueNumbers(DBGrid1);
    checkCatalogueNumbers(DBGrid2);
    BitBtn1 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn1"));
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Baza de date a boilerelor cu serpentina"), this));
    left->addWidget(DBNavigator1);
    left->addWidget(DBGrid1, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Baza de data a S.C.P. -urilor"), this));
    right->addWidget(DBNavigator2);
    right->addWidget(DBGrid2, 1);
    auto *grids = new QHBoxLayout;
    grids->addLayout(left, 1);
    grids->addLayout(right, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(
        QStringLiteral("     Construiti baza de date a Boilerelor si Schimbatoarelor de Caldura in Placi"), this), 1);
    bottom->addWidget(BitBtn1);
    auto *main = new QVBoxLayout(this);
    main->addLayout(grids, 1);
    main->addLayout(bottom);
    resize(1000, 520);
    // Tab goes down the left catalogue, navigator first, then down the right one.
    zp::chainTabOrder({DBNavigator1, DBGrid1, DBNavigator2, DBGrid2, BitBtn1});
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

// Both grids are rebound at every activation. Neither catalogue is among createdCatalogues, so
// openCatalogue throws HeatingError when either file is missing from the catalogue folder.
void Tmfboiler::FormActivate()
{
    DBGrid1->setTable(openCatalogue(QString::fromLatin1(kCoilBoilerCatalogue)));
    DBGrid2->setTable(openCatalogue(QString::fromLatin1(kPlateExchangerCatalogue)));
}

// ===================================================================== pumps

Tmfdatepompe::Tmfdatepompe(QWidget *parent)
    : CatalogueForm(makeSpec("mfdatepompe", "Baza de date a pompelor", kPumpCatalogue), parent)
{
    // Each pair is a caption and the pump field its box is bound to. The boxes fill rows 0 to 7 of
    // the grid layout, and the checkbox takes row 8.
    auto *boxes = new QGridLayout;
    const std::pair<const char *, const char *> fields[] = {
        {"Marca", "Marca"},
        {"Tipul Constructiv", "Tip"},
        {"Adresa diagramei", "Diagrama"},
        {"Seria constructiva", "Seria"},
        {"Tensiunea de alimentare", "Alimentare"},
        {"Debitul maxim al diagramei", "Debit"},
        {"Inaltimea maxima a diagramei", "Inaltime"},
        {"Pret unitar fara TVA", "Pret"}};
    int r = 0;
    for (const auto &[caption, field] : fields) {
        auto *e = named(new DBEdit(this), QStringLiteral("DBEdit") + QString::fromLatin1(field));
        // Bound to DBGrid1, so the base class's validate hook finds this box through findChildren
        // and checks it on post.
        e->bind(DBGrid1, QString::fromLatin1(field));
        DBNavigator1->addEdit(e);
        const QString f = QString::fromLatin1(field);
        // Only Debit, Inaltime and Pret get the number filter. These are the named number columns
        // of the pump catalogue in catalogueNumbers; the Q and H curve points have no box here.
        if (f == QLatin1String("Debit") || f == QLatin1String("Inaltime") || f == QLatin1String("Pret"))
            zp::installNumberFilter(e);
        edits << e;
        boxes->addWidget(new QLabel(QString::fromLatin1(caption), this), r, 0);
        boxes->addWidget(e, r, 1);
        ++r;
    }
    CheckBox1 = named(new QCheckBox(QStringLiteral("Vizualizeaza diagrama"), this), QStringLiteral("CheckBox1"));
    boxes->addWidget(CheckBox1, r, 0, 1, 2);
    Image1 = named(new QLabel(this), QStringLiteral("Image1"));
    // Fixed size with scaled contents, so any diagram is stretched to 360 by 290 pixels.
    Image1->setFixedSize(360, 290);
    Image1->setScaledContents(true);
    Image1->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray"));
    auto *side = new QVBoxLayout;
    side->addLayout(boxes);
    side->addWidget(Image1);
    side->addStretch(1);
    // Relies on the base constructor's QVBoxLayout. The grid is taken out, and a row holding the
    // grid with the boxes and picture beside it goes back at index 2, between the navigator and
    // the button row.
    auto *main = static_cast<QVBoxLayout *>(layout());
    auto *row = new QHBoxLayout;
    main->removeWidget(DBGrid1);
    row->addWidget(DBGrid1, 1);
    row->addLayout(side);
    main->insertLayout(2, row, 1);
    resize(1100, 620);
    // Tab goes from the grid down the record boxes beside it, then to "Inapoi".
    QList<QWidget *> order{DBNavigator1, DBGrid1};
    for (DBEdit *e : edits)
        order << e;
    order << CheckBox1 << BitBtn1;
    zp::chainTabOrder(order);
    // After every navigator click the diagram is reloaded for the new row, wrapped in zp::guard.
    connect(DBNavigator1, &DBNavigator::clicked, this, [this] { zp::guard(this, [this] { navigatorUsed(); }); });
}

// typed is read before the base call, because that call may rebind the grid. The grid moves to its
// first row only when the base rebound it, so typed boxes keep their row.
void Tmfdatepompe::FormActivate()
{
    const bool typed = DBGrid1->table() && DBNavigator1->pending();
    CatalogueForm::FormActivate();
    if (!typed)
        DBGrid1->first();
}

void Tmfdatepompe::navigatorUsed()
{
    // Does nothing without a table, a current row or a ticked checkbox. Unticking the box leaves
    // the last picture shown.
    if (!DBGrid1->table() || DBGrid1->currentRow() < 0 || !CheckBox1->isChecked())
        return;
    const TableFile &t = *DBGrid1->table();
    const int row = DBGrid1->currentRow();
    // A row without a diagram file leaves the picture as it was.
    const QString path = t.value(row, pump::Diagrama).trimmed();
    if (path.isEmpty())
        return;
    const zp::desktop::ReadPicture read = zp::desktop::readShownPicture(path);
    // An unreadable file throws HeatingError naming the path, and the label keeps the diagram it
    // showed before.
    if (read.image.isNull())
        throw HeatingError(QStringLiteral("Diagrama %1 nu poate fi citita.").arg(path));
    Image1->setPixmap(QPixmap::fromImage(read.image));
}

// ===================================================================== pipes and fittings

MaterialCatalogueForm::MaterialCatalogueForm(bool fittings, QWidget *parent)
    : CatalogueForm(fittings ? makeSpec("mffitingdate", "Baza de date Fitinguri si Robineti", "", "", false)
                             : makeSpec("mfmaterialteava", "Baza de date teava", "", "", false),
                    parent),
      fittings_(fittings)
{
    // Editable, so any text can be typed, but only the four listed materials map to a catalogue in
    // catalogueOf.
    ComboBox1 = named(new QComboBox(this), QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("Otel"), QStringLiteral("Cupru"), QStringLiteral("Polipropilena"),
                         QStringLiteral("Pexal")});
    ComboBox1->setEditText(fittings ? QString() : QStringLiteral("material"));
    // Index -1 leaves no material chosen. The prompt is set again after it so that the box shows
    // it: empty for fittings, "material" for pipes.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(fittings ? QString() : QStringLiteral("material"));
    auto *main = static_cast<QVBoxLayout *>(layout());
    auto *box = new QHBoxLayout;
    box->addWidget(new QLabel(fittings ? QStringLiteral("Alegeti materialul") : QStringLiteral("Alegeti materialul tevii"),
                              this));
    box->addWidget(ComboBox1);
    box->addStretch(1);
    // Only the fittings form gets a drawing and Copy/Paste. For pipes, Image1, Copy and Paste stay
    // null; showPicture and CopyClick check Image1 for this.
    if (fittings) {
        Image1 = named(new QLabel(this), QStringLiteral("Image1"));
        Image1->setFixedSize(120, 90);
        Image1->setScaledContents(true);
        Image1->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray"));
        Copy = named(new QPushButton(QStringLiteral("Copy"), this), QStringLiteral("Copy"));
        Paste = named(new QPushButton(QStringLiteral("Paste"), this), QStringLiteral("Paste"));
        box->addWidget(Image1);
        box->addWidget(Copy);
        box->addWidget(Paste);
        zp::connectGuarded(Copy, &QPushButton::clicked, this, &MaterialCatalogueForm::CopyClick);
        zp::connectGuarded(Paste, &QPushButton::clicked, this, &MaterialCatalogueForm::PasteClick);
        // The drawing follows the grid's current row.
        connect(DBGrid1, &DBGrid::currentChanged, this, [this] { showPicture(); });
    }
    // Inserted at index 0, above the base layout's heading, which is hidden because these Specs
    // give none.
    main->insertLayout(0, box);
    // The material box and its buttons stand over the navigator and the grid: Tab reaches them first.
    zp::chainTabOrder({ComboBox1, Copy, Paste, DBNavigator1});
    // activated is emitted for a choice made by the user, not for setEditText, so building the
    // form opens no catalogue.
    zp::connectGuarded(ComboBox1, &QComboBox::activated, this, &MaterialCatalogueForm::ComboBox1Change);
}

// Maps a material to its table name after trimming, with a case-sensitive lookup. " Polipropilena
// " for fittings gives "fitingpvc.db" and "Otel" for pipes gives "teavaotel.db"; "otel" or the
// prompt "material" give an empty name.
QString MaterialCatalogueForm::catalogueOf(const QString &material, bool fittings)
{
    static const QHash<QString, QString> suffix = {{QStringLiteral("Otel"), QStringLiteral("otel")},
                                                   {QStringLiteral("Cupru"), QStringLiteral("cupru")},
                                                   {QStringLiteral("Polipropilena"), QStringLiteral("pvc")},
                                                   {QStringLiteral("Pexal"), QStringLiteral("pexal")}};
    const QString s = suffix.value(material.trimmed());
    if (s.isEmpty())
        return {};
    return (fittings ? QStringLiteral("fiting") : QStringLiteral("teava")) + s + QStringLiteral(".db");
}

// Left empty: the material forms open a table only through ComboBox1Change, so activating the form
// keeps the table already shown.
void MaterialCatalogueForm::FormActivate() {}

void MaterialCatalogueForm::ComboBox1Change()
{
    // An unknown material leaves the current table and grid untouched.
    const QString name = catalogueOf(ComboBox1->currentText(), fittings_);
    if (name.isEmpty())
        return;
    // The old table is closed before the Spec changes, and the base FormActivate then opens the
    // new one. Only the fittings grid is then moved to its first row.
    DBGrid1->close();
    spec_.table = name;
    CatalogueForm::FormActivate();
    if (fittings_)
        DBGrid1->first();
}

// Clears the drawing when there is no table, no current row, no Desen field, or bytes that do not
// load, since pm then stays a null pixmap.
void MaterialCatalogueForm::showPicture()
{
    if (!Image1)
        return;
    QPixmap pm;
    if (DBGrid1->table() && DBGrid1->currentRow() >= 0) {
        const int f = DBGrid1->table()->fieldIndex(QStringLiteral("Desen"));
        if (f >= 0)
            pm.loadFromData(DBGrid1->table()->picture(DBGrid1->currentRow(), f));
    }
    Image1->setPixmap(pm);
}

// Copies only a drawing that is shown; with nothing shown, the clipboard keeps what it held.
void MaterialCatalogueForm::CopyClick()
{
    if (Image1 && !Image1->pixmap().isNull())
        QApplication::clipboard()->setPixmap(Image1->pixmap());
}

// Needs a current row and a picture on the clipboard; otherwise it does nothing.
void MaterialCatalogueForm::PasteClick()
{
    if (!DBGrid1->table() || DBGrid1->currentRow() < 0)
        return;
    const QPixmap pm = QApplication::clipboard()->pixmap();
    if (pm.isNull())
        return;
    const int f = DBGrid1->table()->fieldIndex(QStringLiteral("Desen"));
    // A fittings catalogue without a Desen column refuses the paste with HeatingError naming the
    // table.
    if (f < 0)
        throw HeatingError(QStringLiteral("Catalogul %1 nu are campul Desen.").arg(DBGrid1->table()->name()));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    // Stored as BMP bytes in the row's Desen field and saved at once. showPicture then reloads
    // from the stored bytes, so the label shows what the table now holds.
    pm.save(&buf, "BMP");
    DBGrid1->table()->setPicture(DBGrid1->currentRow(), f, bytes);
    DBGrid1->saveTable();
    showPicture();
}

// ===================================================================== the menu

namespace {
struct MenuItem {
    const char *label;
    int group; // 0 Termo, 1 Hidro, 2 Sanitare, 3 below the sanitary group
    std::function<zp::Form *()> form;
};
template <class T> std::function<zp::Form *()> formOf()
{
    // formInstance is called inside the lambda, each time the item is opened, not when the list is
    // built.
    return [] { return static_cast<zp::Form *>(zp::formInstance<T>()); };
}
const QList<MenuItem> &menuItems()
{
    // Built once. The order fixes each label's row within its column, and Altele must come after
    // every group-2 item for the placement in the constructor to hold.
    static const QList<MenuItem> items = {
        {"Calorifere", 0, formOf<Tmfcalorifere>()},
        {"Arzatoare", 0, formOf<Tmfdatearzatoare>()},
        {"Automatizari", 0, formOf<Tmfautomatizari>()},
        {"Seminee", 0, formOf<Tmfdatesemineu>()},
        {"Solare", 0, formOf<Tmfdatesolare>()},
        {"Radiante ", 0, formOf<Tmfdateradiante>()},
        {"Boilere si SCP", 0, formOf<Tmfboiler>()},
        {"Centrale Revurov", 0, formOf<Tmfcazane>()},
        {"Generatoare aer cald", 0, formOf<Tmfgeneratoarebazadedate>()},
        {"Expansiune", 0, formOf<Tmfvasexpansiune>()},
        {"Pompe", 1, formOf<Tmfdatepompe>()},
        {"Teava", 1, formOf<Tmfmaterialteava>()},
        {"Fitinguri", 1, formOf<Tmffitingdate>()},
        {"Cabine dus", 2, formOf<Tmfdatecabinedus>()},
        {"Cazi baie", 2, formOf<Tmfdatecazibaie>()},
        {"Sanitare", 2, formOf<Tmfdatesanitare>()},
        {"Baterii", 2, formOf<Tmfdatebaterii>()},
        {"Rezervoare WC", 2, formOf<Tmfdaterezervoarewc>()},
        {"Altele", 3, formOf<Tmfaltele>()},
    };
    return items;
}
void paintLabel(QLabel *l, Qt::GlobalColor c)
{
    zp::thermal::paintRole(l, QPalette::WindowText, c);
}
} // namespace

Tmfdatemateriale::Tmfdatemateriale(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfdatemateriale"));
    setWindowTitle(QStringLiteral("Baza de date a materialelor"));
    setWindowFlag(Qt::FramelessWindowHint);
    setMouseTracking(true);
    installEventFilter(this);
    auto *grid = new QGridLayout(this);
    // The wide margins keep the three columns near the middle, inside the ellipse that the mask of
    // FormActivate leaves visible.
    grid->setContentsMargins(150, 60, 150, 60);
    grid->setHorizontalSpacing(40);
    grid->setVerticalSpacing(2);
    const char *groups[] = {"Termo", "Hidro", "Sanitare"};
    for (int g = 0; g < 3; ++g) {
        auto *h = new QLabel(QString::fromLatin1(groups[g]), this);
        QFont f(QStringLiteral("Georgia"));
        f.setBold(true);
        f.setPixelSize(21);
        h->setFont(f);
        paintLabel(h, Qt::green);
        grid->addWidget(h, 0, g);
    }
    // The next free row per group; row 0 holds the headings. The entry for group 3 is never
    // advanced, because that group is placed from rows[2].
    int rows[4] = {1, 1, 1, 0};
    for (const MenuItem &m : menuItems()) {
        auto *l = new QLabel(QString::fromLatin1(m.label), this);
        // Object names come from the trimmed caption with spaces turned into underscores:
        // "Radiante " gives Label_Radiante, and "Cabine dus" gives Label_Cabine_dus.
        l->setObjectName(QStringLiteral("Label_") + QString::fromLatin1(m.label).trimmed().replace(QLatin1Char(' '), QLatin1Char('_')));
        QFont f(QStringLiteral("Georgia"));
        f.setBold(true);
        f.setItalic(true);
        f.setPixelSize(19);
        l->setFont(f);
        paintLabel(l, Qt::lightGray);
        l->setCursor(Qt::PointingHandCursor);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        const int col = m.group == 3 ? 2 : m.group;
        // Group 3 goes in the sanitary column, one row below the next free one. The five sanitary
        // labels take rows 1 to 5, leaving rows[2] at 6, so Altele lands in row 7.
        const int row = m.group == 3 ? rows[2] + 1 : rows[m.group]++;
        grid->addWidget(l, row, col);
        labels << l;
    }
    Iesire = named(new QPushButton(QStringLiteral("Iesire"), this), QStringLiteral("Iesire"));
    Iesire->setToolTip(QStringLiteral("Inapoi"));
    // Row 11 is just below the ten Termo labels (rows 1 to 10); row 12 takes the spare height.
    grid->addWidget(Iesire, 11, 2, Qt::AlignLeft);
    grid->setRowStretch(12, 1);
    connect(Iesire, &QPushButton::clicked, this, &QWidget::close);
    resize(820, 560);
}

// Fills the whole form with a diagonal gradient; the mask decides which part shows.
void Tmfdatemateriale::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(20, 40, 90));
    g.setColorAt(1, QColor(60, 20, 70));
    p.fillRect(rect(), g);
}

void Tmfdatemateriale::resizeEvent(QResizeEvent *event)
{
    zp::Form::resizeEvent(event);
    // The mask depends on the size, so it is rebuilt on every resize.
    FormActivate();
}

// The visible shape is the ellipse of the whole form with a round hole 90 pixels across at its
// centre; xored removes the hole because it lies inside the ellipse. At 820 by 560, the hole spans
// 365 to 455 across and 235 to 325 down.
void Tmfdatemateriale::FormActivate()
{
    const QRegion ellipse(rect(), QRegion::Ellipse);
    const QPoint c(width() / 2, height() / 2);
    const QRegion hole(QRect(c.x() - 45, c.y() - 45, 90, 90), QRegion::Ellipse);
    setMask(ellipse.xored(hole));
}

bool Tmfdatemateriale::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    // -1 for any watched object that is not a menu label, including the form itself.
    const int i = label ? int(labels.indexOf(label)) : -1;
    if (i >= 0) {
        // Hovering turns a label yellow and leaving turns it grey, except Teava, which stays
        // yellow until the mouse moves over the form itself. A release opens the label's form and
        // is consumed.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            paintLabel(label, Qt::yellow);
        else if (event->type() == QEvent::Leave && label->text() != QLatin1String("Teava"))
            paintLabel(label, Qt::lightGray);
        else if (event->type() == QEvent::MouseButtonRelease) {
            // The label's text is matched untrimmed against menuItems, so captions with a trailing
            // space, such as "Radiante ", still find their entry.
            zp::guard(this, [&] { open(label->text()); });
            return true;
        }
    } else if (watched == this && event->type() == QEvent::MouseMove) {
        // Moving over the form itself greys Teava and Calorifere again.
        for (QLabel *l : labels)
            if (l->text() == QLatin1String("Teava") || l->text() == QLatin1String("Calorifere"))
                paintLabel(l, Qt::lightGray);
    }
    return zp::Form::eventFilter(watched, event);
}

// The first item whose caption equals the text is opened. A text matching no item returns nullptr
// and shows nothing.
zp::Form *Tmfdatemateriale::open(const QString &label, bool modal)
{
    for (const MenuItem &m : menuItems())
        if (QString::fromLatin1(m.label) == label) {
            zp::Form *f = m.form();
            if (modal)
                f->showModal();
            else
                f->showModeless();
            return f;
        }
    return nullptr;
}

Tmfdatemateriale *mfdatemateriale()
{
    return zp::formInstance<Tmfdatemateriale>();
}

// Menu wiring of the forms of this file.
void zp::heating::openers::in_catalogueforms() {
    // Registered under the instance name mfdatemateriale; the opener shows the menu form as the
    // request asks.
    zp::core::registerOpener(QStringLiteral("mfdatemateriale"), [](const zp::core::OpenRequest &rq) { zp::thermal::showAsRequested(mfdatemateriale(), rq); });
}
