/*
 * Computes the minimum thermal resistance needed against condensation for the wall, ceiling or
 * floor that openFor names. The upper half edits the building-type table from the program folder
 * through a grid, six bound boxes and a navigator. The lower half shows m, D, the element's
 * resistance, Rsi and the result. openFor must run before a calculation, because it records the
 * element, opens the table and puts D into LibraryHandover. BitBtn1Click reads the chosen row, the
 * exterior temperature and Rsi, and stores the result in LibraryHandover for that element kind;
 * BitBtn2Click closes the form only once a result is shown.
 */
#include "thermal/mfrezistentaro.h"

#include "core/context.h"
#include "platform/desktop/folders.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/table/tablefile.h"
#include "thermal/formbits.h"
#include "thermal/libraryhandover.h"
#include "thermal/roomhandover.h"
#include "thermal/roomtables.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace zp::thermal;
using namespace zp::thermal::bits;
using zp::Dialogs;
using zp::table::TableFile;
namespace text = zp::text;

namespace {
const QString kStas = QStringLiteral("stas6472.db");
// Column positions of a stas6472.db row as read by DBGrid1->value; the order matches the field
// names bound in openTable, so TemperaturaInterioara reads column 2 and Pardoseala reads column 5.
enum Field { TipulCladirii, Umiditatea, TemperaturaInterioara, Perete, Acoperis, Pardoseala };
} // namespace

Tmfrezistentaro *mfrezistentaro() { return zp::formInstance<Tmfrezistentaro>(); }

Tmfrezistentaro::Tmfrezistentaro(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfrezistentaro"));
    setWindowTitle(QStringLiteral("Rezistenta minima necesara pentru evitarea condensarii"));
    auto *root = new QVBoxLayout(this);
    auto *tab = new QGroupBox(QStringLiteral("STAS 6472"), this);
    auto *tv = new QVBoxLayout(tab);
    DBGrid1 = named(new zp::DBGrid(tab), "DBGrid1");
    DBGrid1->setMinimumSize(640, 160);
    tv->addWidget(DBGrid1);
    auto *tg = new QGridLayout;
    int row = 0;
    DBEdit1 = named(new zp::DBEdit(tab), "DBEdit1");
    DBEdit2 = named(new zp::DBEdit(tab), "DBEdit2");
    DBEdit3 = named(new zp::DBEdit(tab), "DBEdit3");
    DBEdit4 = named(new zp::DBEdit(tab), "DBEdit4");
    DBEdit5 = named(new zp::DBEdit(tab), "DBEdit5");
    DBEdit6 = named(new zp::DBEdit(tab), "DBEdit6");
    // Only the four temperature boxes take signed numbers, since a surface or room temperature in
    // °C may be negative; the type and humidity boxes get no filter.
    for (zp::DBEdit *e : {DBEdit3, DBEdit4, DBEdit5, DBEdit6})
        zp::installSignedNumberFilter(e);
    captioned(tg, row, QStringLiteral("Tipul cladirilor si incaperilor"), DBEdit1);
    captioned(tg, row, QStringLiteral("Umiditatea relativa de calcul a aerului interior"), DBEdit2, QStringLiteral("%"));
    captioned(tg, row, QStringLiteral("Valoarea temperaturii de calcul a aerului interior"), DBEdit3, QStringLiteral("°C"));
    captioned(tg, row, QStringLiteral("Pereti"), DBEdit4, QStringLiteral("°C"));
    captioned(tg, row, QStringLiteral("Acoperisuri, terase"), DBEdit5, QStringLiteral("°C"));
    captioned(tg, row, QStringLiteral("Pardoseli"), DBEdit6, QStringLiteral("°C"));
    tv->addLayout(tg);
    using N = zp::DBNavigator;
    DBNavigator1 = named(new N(tab, {N::First, N::Prior, N::Next, N::Last, N::Insert, N::Delete, N::Edit, N::Post,
                                     N::Cancel, N::Refresh},
                               {QStringLiteral("Prima inregistrare"), QStringLiteral("Inregistrarea anterioara"),
                                QStringLiteral("Inregistrarea urmatoare"), QStringLiteral("Ultima inregistrare"),
                                QStringLiteral("O noua inregistrare"), QStringLiteral("Sterge inregistrarea"),
                                QStringLiteral("Editeaza"), QStringLiteral("Valideaza"), QStringLiteral("Anuleaza"),
                                QStringLiteral("Reactualizeaza")}),
                         "DBNavigator1");
    DBNavigator1->setGrid(DBGrid1);
    for (zp::DBEdit *e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6})
        DBNavigator1->addEdit(e);
    // Returns the message for the first rule that fails, or an empty string when all hold: the
    // type must not be blank and the four temperatures must parse as numbers, while humidity is
    // not checked.
    DBNavigator1->validate = [this]() -> QString {
        if (DBEdit1->text().trimmed().isEmpty())
            return QStringLiteral("Completati tipul cladirii");
        for (zp::DBEdit *e : {DBEdit3, DBEdit4, DBEdit5, DBEdit6})
            if (!isNumber(e->text()))
                return QStringLiteral("Temperaturile trebuie sa fie numere");
        return {};
    };
    tv->addWidget(DBNavigator1);
    root->addWidget(tab, 1);

    auto *g = new QGridLayout;
    row = 0;
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    Edit4 = named(new QLineEdit(this), "Edit4");
    ComboBox1 = comboBox(this, "ComboBox1", {QStringLiteral("0,188"), QStringLiteral("0,175"), QStringLiteral("0,088")},
                         QStringLiteral("0,125"));
    Edit3 = named(new QLineEdit(this), "Edit3");
    // The Rsi combo's own line edit is filtered too, because BitBtn1Click parses whatever text is
    // typed there.
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4, ComboBox1->lineEdit()})
        zp::installNumberFilter(e);
    captioned(g, row, QStringLiteral("Coeficientul de corectie m="), Edit1);
    captioned(g, row, QStringLiteral("Indicele inertiei rerovie D="), Edit2);
    captioned(g, row, QStringLiteral("Rezistenta R ="), Edit4, QStringLiteral("m2°K/W"));
    captioned(g, row, QStringLiteral("Rezistenta Ri="), ComboBox1, QStringLiteral("m2°K/W"));
    captioned(g, row, QStringLiteral("Rezistenta rerovia minima necesara Rnec="), Edit3, QStringLiteral("m2°K/W"));
    BitBtn1 = pushButton(this, "BitBtn1", QStringLiteral("Rnec"), QStringLiteral("Calculeaza Rezistenta Rnec"));
    BitBtn2 = pushButton(this, "BitBtn2", QStringLiteral("Inapoi"), QStringLiteral("Inapoi"));
    auto *bar = new QHBoxLayout;
    bar->addStretch();
    bar->addWidget(BitBtn1);
    bar->addWidget(BitBtn2);
    root->addLayout(g);
    root->addLayout(bar);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfrezistentaro::BitBtn1Click);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfrezistentaro::BitBtn2Click);
}

void Tmfrezistentaro::openTable()
{
    const QString folder = zp::desktop::programFolder(zp::desktop::Program::Plenora);
    const auto t = TableFile::open(folder, kStas);
    // When open returns the table already shown, the grid and its bindings are left untouched, so
    // the row chosen at an earlier opening stays current.
    if (DBGrid1->table() != t) {
        DBGrid1->setTable(t);
        const QStringList fields = {QStringLiteral("Tipul cladirii"), QStringLiteral("Umiditatea"),
                                    QStringLiteral("Temperatura interioara"), QStringLiteral("Perete"),
                                    QStringLiteral("Acoperis"), QStringLiteral("Pardoseala")};
        const QList<zp::DBEdit *> edits = {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6};
        for (int i = 0; i < edits.size(); ++i)
            edits[i]->bind(DBGrid1, fields[i]);
        DBGrid1->setColumnWidth(0, 260);
    }
}

void Tmfrezistentaro::openFor(CondensationElement element, double inertiaD, const QString &resistance, QWidget *over)
{
    auto &l = libraryHandover();
    m_element = element;
    // The result box is cleared on every opening, which forces a new calculation before
    // BitBtn2Click lets the form close.
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
        e->clear();
    openTable();
    if (element == CondensationElement::Ceiling) {
        // A ceiling chosen from the table brings no D: the last one of the run stays.
        if (inertiaD != 0)
            l.condensationInertia = inertiaD;
    } else {
        // For walls and floors D is always replaced, even by 0. A ceiling opened with D 0 after a
        // wall with D 3,2 therefore keeps and shows 3,2.
        l.condensationInertia = inertiaD;
    }
    Edit4->setText(resistance);
    Edit2->setText(text::floatToText(l.condensationInertia));
    // m is derived from the stored D rather than from the argument, so in the ceiling case above
    // it is the factor of the kept 3,2.
    Edit1->setText(text::floatToText(condensationFactor(l.condensationInertia)));
    showModelessOver(over);
}

void Tmfrezistentaro::openerClosed()
{
    auto &l = libraryHandover();
    // Only walls and floors have a pending flag to clear; closing a ceiling opening leaves both
    // flags as they were.
    if (m_element == CondensationElement::Wall)
        l.wallCondensationPending = 0;
    else if (m_element == CondensationElement::Floor)
        l.floorCondensationPending = 0;
}

void Tmfrezistentaro::BitBtn1Click()
{
    auto &l = libraryHandover();
    // An emptied D box closes the form without a calculation and leaves LibraryHandover unchanged.
    if (Edit2->text().trimmed().isEmpty()) {
        close();
        return;
    }
    const QString project = zp::core::ctx().projectFolder;
    QString teText = roomHandover().outdoorTemperatureText;
    // The first row of the project's building table overrides the exterior temperature held in
    // RoomHandover and is written back to it. A missing project, a missing table or an empty table
    // keeps the text that was already there.
    if (!project.isEmpty() && TableFile::exists(project, QString::fromLatin1(kBuildingTable))) {
        const auto building = TableFile::open(project, QString::fromLatin1(kBuildingTable));
        if (building->rowCount() > 0) {
            teText = building->value(0, building::TempExt);
            roomHandover().outdoorTemperatureText = teText;
        }
    }
    // Checked after the temperature lookup, so even a refused calculation has already refreshed
    // the exterior temperature in RoomHandover.
    if (DBGrid1->currentRow() < 0) {
        Dialogs::info(this, QStringLiteral("Alegeti tipul cladirii din tabel"));
        return;
    }
    const double ti = text::parseFloat(DBGrid1->value(TemperaturaInterioara));
    // Wall reads Perete and Ceiling reads Acoperis; every other element kind reads Pardoseala.
    const Field column = m_element == CondensationElement::Wall      ? Perete
                         : m_element == CondensationElement::Ceiling ? Acoperis
                                                                     : Pardoseala;
    const double theta = text::parseFloat(DBGrid1->value(column));
    const double te = text::parseFloat(teText);
    const double rsi = text::parseFloat(ComboBox1->currentText());
    const double d = double(zp::boxNumber(Edit2));
    // A factor of zero or below is refused; the message gives the D limit at which the factor
    // reaches zero.
    if (condensationFactor(d) <= 0) {
        Dialogs::info(this, QStringLiteral("Indicele de inertie D trebuie sa fie mai mic decat 24,5"));
        return;
    }
    // Equal ti and θ would make the header formula divide by zero, so that case is refused before
    // minimumResistance is called.
    if (ti == theta) {
        Dialogs::info(this, QStringLiteral("Temperatura interioara este egala cu temperatura minima a suprafetei: "
                                           "alegeti alt tip de cladire"));
        return;
    }
    const double r = minimumResistance(d, rsi, ti, te, theta);
    // A ceiling result has its own slot, while walls and floors share minimumResistance, so the
    // element calculated last overwrites that slot.
    if (m_element == CondensationElement::Ceiling)
        l.ceilingMinimumResistance = r;
    else
        l.minimumResistance = r;
    Edit3->setText(text::floatToText(r));
    // A floor calculation raises the floor flag to 1 and leaves other kinds' flags alone;
    // openerClosed lowers it again when the opener closes.
    l.floorCondensationPending = m_element == CondensationElement::Floor ? 1 : l.floorCondensationPending;
}

void Tmfrezistentaro::BitBtn2Click()
{
    // Closing is refused until Edit3 holds a result; openFor cleared it, so each opening needs its
    // own calculation.
    if (Edit3->text().trimmed().isEmpty()) {
        Dialogs::info(this, QStringLiteral("Calculati rezistenta Rnec apeland butonul de calcul"));
        return;
    }
    auto &c = zp::core::ctx();
    // All three library-active flags in the shared context are cleared, whichever element the form
    // was opened for.
    c.wallLibraryActive = 0;
    c.ceilingLibraryActive = 0;
    c.floorLibraryActive = 0;
    close();
}
