/*
 * Lets the designer browse and edit a table of localities with their design temperature and
 * climate zone, find a locality by name, and pass the chosen one on to the zone picks. The grid,
 * its bound edit boxes and the navigator share one table, opened on the first activation or the
 * first search and kept for the run. Clicking a row, or finding one, copies its three values into
 * the choice boxes on the right. "Valideaza alegerea" checks those boxes, writes them into the
 * zone picks and closes the form.
 */
#include "thermal/mfclima.h"
#include "thermal/openers.h"

#include "core/menuwiring.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/table/tablefile.h"
#include "thermal/formbits.h"
#include "thermal/roomhandover.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace zp::thermal;
using namespace zp::thermal::bits;
using zp::Dialogs;
using zp::table::TableFile;

namespace {
const QString kLocalities = QStringLiteral("temperaturi.db");
const QString kFieldLocality = QStringLiteral("Localitatea");
const QString kFieldTemperature = QStringLiteral("Temperatura");
const QString kFieldZone = QStringLiteral("Zona eoliana");

// Maps the comma-below letters ș, Ș, ț, Ț to the cedilla letters ş, Ş, ţ, Ţ, so "Brașov" and
// "Braşov" compare equal. Other characters, case included, are left as they are.
QString storedSpelling(QString s)
{
    s.replace(QChar(0x0219), QChar(0x015F)).replace(QChar(0x0218), QChar(0x015E));
    s.replace(QChar(0x021B), QChar(0x0163)).replace(QChar(0x021A), QChar(0x0162));
    return s;
}
} // namespace

// One instance for the run, so the opened table stays open between showings.
Tmfclima *mfclima() { return zp::formInstance<Tmfclima>(); }

// Modal from the main window's button, modeless from the menu entry.

Tmfclima::Tmfclima(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfclima"));
    setWindowTitle(QStringLiteral("Zonele climaterice ale Romaniei"));
    auto *root = new QHBoxLayout(this);

    auto *listBox = new QGroupBox(QStringLiteral("Localitati si temperaturi exterioare STAS"), this);
    auto *lv = new QVBoxLayout(listBox);
    zebdbgrid1 = named(new zp::DBGrid(listBox), "zebdbgrid1");
    zebdbgrid1->setKeepsChoice(true); // the locality chosen stays chosen: gone, none is
    zebdbgrid1->setAlternatingRowColors(true); // striped list
    zebdbgrid1->setMinimumSize(470, 360);
    lv->addWidget(zebdbgrid1);
    auto *g = new QGridLayout;
    int row = 0;
    DBEdit3 = named(new zp::DBEdit(listBox), "DBEdit3");
    DBEdit1 = named(new zp::DBEdit(listBox), "DBEdit1");
    DBEdit2 = named(new zp::DBEdit(listBox), "DBEdit2");
    zp::installSignedNumberFilter(DBEdit1);
    zp::installNumberFilter(DBEdit2);
    captioned(g, row, QStringLiteral("Localitatea"), DBEdit3);
    captioned(g, row, QStringLiteral("Temperatura"), DBEdit1, QStringLiteral("°C"));
    captioned(g, row, QStringLiteral("Zona climaterica"), DBEdit2);
    lv->addLayout(g);
    using N = zp::DBNavigator;
    // Seven navigator buttons, with their tooltips given in the same order.
    DBNavigator1 = named(new N(listBox, {N::First, N::Prior, N::Next, N::Last, N::Insert, N::Delete, N::Post},
                               {QStringLiteral("Prima inregistrare"), QStringLiteral("Inregistrarea anterioara"),
                                QStringLiteral("Inregistrarea urmatoare"), QStringLiteral("Ultima inregistrare"),
                                QStringLiteral("O noua inregistrare"), QStringLiteral("Sterge inregistrarea"),
                                QStringLiteral("Valideaza")}),
                         "DBNavigator1");
    DBNavigator1->setGrid(zebdbgrid1);
    for (zp::DBEdit *e : {DBEdit3, DBEdit1, DBEdit2})
        DBNavigator1->addEdit(e);
    // Returns the message of the first failing rule, checking the name, then the temperature, then
    // the zone. An empty text means all three checks passed.
    DBNavigator1->validate = [this]() -> QString {
        if (DBEdit3->text().trimmed().isEmpty())
            return QStringLiteral("Completati numele localitatii");
        if (!isNumber(DBEdit1->text()))
            return QStringLiteral("Temperatura trebuie sa fie un numar");
        if (!isNumber(DBEdit2->text()))
            return QStringLiteral("Zona climaterica trebuie sa fie un numar");
        return {};
    };
    auto *nav = new QHBoxLayout;
    nav->addWidget(DBNavigator1);
    SpeedButton2 = toolButton(listBox, "SpeedButton2", QStringLiteral("Cautare"),
                              QStringLiteral("Cautare dupa Numele Localitatii"));
    nav->addWidget(SpeedButton2);
    nav->addStretch();
    lv->addLayout(nav);
    root->addWidget(listBox, 3);

    auto *pick = new QGroupBox(QStringLiteral("Alegerea"), this);
    auto *pg = new QGridLayout(pick);
    row = 0;
    Edit1 = named(new QLineEdit(pick), "Edit1");
    Edit2 = named(new QLineEdit(pick), "Edit2");
    Edit3 = named(new QLineEdit(pick), "Edit3");
    zp::installSignedNumberFilter(Edit2);
    captioned(pg, row, QStringLiteral("Localitatea aleasa"), Edit1);
    captioned(pg, row, QStringLiteral("Temperatura exterioara de calcul"), Edit2, QStringLiteral("°C"));
    captioned(pg, row, QStringLiteral("Zona climaterica"), Edit3);
    SpeedButton1 = toolButton(pick, "SpeedButton1", QStringLiteral("Valideaza alegerea"));
    pg->addWidget(SpeedButton1, row++, 1);
    pg->setRowStretch(row, 1);
    root->addWidget(pick, 2);

    connect(zebdbgrid1, &zp::DBGrid::rowClicked, this, [this] { zp::guard(this, [this] { zebdbgrid1CellClick(); }); });
    zp::connectGuarded(SpeedButton2, &QToolButton::clicked, this, &Tmfclima::SpeedButton2Click);
    zp::connectGuarded(SpeedButton1, &QToolButton::clicked, this, &Tmfclima::SpeedButton1Click);
}

void Tmfclima::openCatalogue()
{
    // Opened once; later calls return at once, so the search button can call this even before any
    // activation.
    if (zebdbgrid1->isOpen())
        return;
    const QString folder = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    // Fields are paired with captions, so the third column reads "Zona climaterica" over the "Zona
    // eoliana" field. Column indexes 0, 1 and 2 in fillFromCurrent follow this order.
    zebdbgrid1->setTable(TableFile::open(folder, kLocalities), {kFieldLocality, kFieldTemperature, kFieldZone},
                         {kFieldLocality, kFieldTemperature, QStringLiteral("Zona climaterica")});
    zebdbgrid1->setColumnWidth(0, 200);
    DBEdit3->bind(zebdbgrid1, kFieldLocality);
    DBEdit1->bind(zebdbgrid1, kFieldTemperature);
    DBEdit2->bind(zebdbgrid1, kFieldZone);
}

void Tmfclima::FormActivate()
{
    // Kept for the run; opened again at a showing once its folder is no longer the one
    // it was read from (its lock file made anew, say), whose saves are refused: on the
    // locality chosen, unless a row typed and not yet posted keeps the table it was typed in.
    if (zebdbgrid1->isOpen() && !zebdbgrid1->table()->inItsFolder() && !DBNavigator1->pending())
        zebdbgrid1->replaceTable(
            TableFile::open(zp::desktop::programFolder(zp::desktop::Program::Plenora), kLocalities));
    // After a replacement the grid is already open, so this opens the table only the first time.
    openCatalogue();
}

void Tmfclima::fillFromCurrent()
{
    // With no current row, the choice boxes keep what they held.
    if (zebdbgrid1->currentRow() < 0)
        return;
    Edit1->setText(zebdbgrid1->value(0));
    Edit2->setText(zebdbgrid1->value(1));
    Edit3->setText(zebdbgrid1->value(2));
}

void Tmfclima::zebdbgrid1CellClick() { fillFromCurrent(); }

void Tmfclima::SpeedButton2Click()
{
    openCatalogue();
    // The input box starts with the current locality's name.
    const QString name = Dialogs::inputBox(this, QStringLiteral("Cautare dupa Numele Localitatii"),
                                           QStringLiteral("Introduceti numele cautat"), zebdbgrid1->value(0));
    const auto &t = *zebdbgrid1->table();
    // Names are stored with the cedilla forms of ş and ţ: the typed comma forms find them too.
    const QString wanted = storedSpelling(name);
    // The match is exact after the spelling mapping, case included, and the first matching row
    // wins. With no match the grid stays where it was, and fillFromCurrent still copies that
    // current row.
    for (int r = 0; r < t.rowCount(); ++r)
        if (storedSpelling(t.value(r, kFieldLocality)) == wanted) {
            zebdbgrid1->goToTableRow(r);
            break;
        }
    fillFromCurrent();
}

void Tmfclima::SpeedButton1Click()
{
    // Only a complete choice goes to the building data.
    if (Edit1->text().trimmed().isEmpty()) {
        Dialogs::info(this, QStringLiteral("Alegeti o localitate din lista"));
        return;
    }
    if (!isNumber(Edit2->text())) {
        Dialogs::info(this, QStringLiteral("Temperatura exterioara de calcul trebuie sa fie un numar"));
        return;
    }
    if (!isNumber(Edit3->text())) {
        Dialogs::info(this, QStringLiteral("Zona climaterica trebuie sa fie un numar"));
        return;
    }
    // The three texts are stored as shown, without conversion, and the form closes only after they
    // are written.
    ZonePicks &z = zonePicks();
    z.climateLocality = Edit1->text();
    z.climateDesignTemperature = Edit2->text();
    z.climateZone = Edit3->text();
    close();
}

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mfclima() {
    zp::core::registerOpener(QStringLiteral("mfclima"), [](const zp::core::OpenRequest &rq) {
        showOver(mfclima(), rq);
    });
}
