/*
 * Shows the project's bill of materials in an editable grid. SpeedButton1 builds the whole bill
 * from the project and catalogue folders, saves it, shows it and enables pricing. SpeedButton2
 * sets the total text from priceBill. Editing a count, length or unit price recomputes that line's
 * final price. SpeedButton4 opens a menu of reports; which of them are enabled depends on the menu
 * flags in the context. The bill report reads its total from Edit1 at preview time.
 */
#include "heating/mfnecesar.h"
#include "heating/openers.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "heating/bill.h"
#include "heating/boilerroom.h"
#include "heating/heatingproject.h"
#include "heating/networktables.h"
#include "heating/raportnecesar.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/windowrules.h"
#include "platform/table/tablefile.h"
#include "thermal/totalsui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::heating;
using zp::table::TableFile;
using zp::thermal::named;

Tmfnecesar::Tmfnecesar(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfnecesar"));
    setWindowTitle(QStringLiteral("Necesar de materiale si pretul final al acestora"));

    SpeedButton1 = named(new QPushButton(QStringLiteral("Construieste necesarul de metariale"), this),
                         QStringLiteral("SpeedButton1"));
    SpeedButton2 = named(new QPushButton(QStringLiteral("Calculeaza pretul final"), this),
                         QStringLiteral("SpeedButton2"));
    // Pricing stays disabled until a bill has been built in this form.
    SpeedButton2->setEnabled(false);
    SpeedButton4 = named(new QPushButton(QStringLiteral("Raport de imprimanta"), this), QStringLiteral("SpeedButton4"));
    SpeedButton5 = named(new QPushButton(QStringLiteral("Inchide"), this), QStringLiteral("SpeedButton5"));

    DBGrid1 = named(new zp::DBGrid(this), QStringLiteral("DBGrid1"));
    DBGrid1->setAlternatingRowColors(true);
    DBNavigator1 = partsNavigator(this, QStringLiteral("DBNavigator1"));
    // A count, length or price typed into a line is checked before it is taken, and
    // the line's final price follows it, so the total sums what the lines show.
    DBGrid1->setCellCheck([](int, int field, int line, const QString &text) { return billCellProblem(field, line, text); });
    // Only the count, length and unit price fields recompute the line. The line number passed to
    // linePrice is the row's 1-based position in the grid's shown order.
    wireEditableGrid(DBGrid1, DBNavigator1, [this](int row, int field) {
        if (field != bill::Numar && field != bill::Lungime && field != bill::PretUnitar)
            return;
        const auto &t = DBGrid1->table();
        t->setValue(row, bill::PretFinal, linePrice(t->rowValues(row), int(DBGrid1->rows().indexOf(row)) + 1));
    });

    Label1 = named(new QLabel(QStringLiteral("Pretul final fara TVA inclus"), this), QStringLiteral("Label1"));
    Edit1 = named(new QLineEdit(this), QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setMaximumWidth(180);
    Label2 = named(new QLabel(QStringLiteral("lei"), this), QStringLiteral("Label2"));

    PopupMenu1 = named(new QMenu(this), QStringLiteral("PopupMenu1"));
    Raportdepret1 = PopupMenu1->addAction(QStringLiteral("Raport tronson"));
    Raportdepret1->setObjectName(QStringLiteral("Raportdepret1"));
    Raportdepret2 = PopupMenu1->addAction(QStringLiteral("Raport de pret"));
    Raportdepret2->setObjectName(QStringLiteral("Raportdepret2"));
    Raportradiatoare1 = PopupMenu1->addAction(QStringLiteral("Raport radiatoare"));
    Raportradiatoare1->setObjectName(QStringLiteral("Raportradiatoare1"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(SpeedButton4);
    buttons->addStretch(1);
    buttons->addWidget(SpeedButton5);
    auto *total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(Label1);
    total->addWidget(Edit1);
    total->addWidget(Label2);
    auto *main = new QVBoxLayout(this);
    main->addLayout(buttons);
    main->addWidget(DBNavigator1);
    main->addWidget(DBGrid1, 1);
    main->addLayout(total);
    resize(980, 600);

    zp::connectGuarded(SpeedButton1, &QPushButton::clicked, this, &Tmfnecesar::SpeedButton1Click);
    zp::connectGuarded(SpeedButton2, &QPushButton::clicked, this, &Tmfnecesar::SpeedButton2Click);
    zp::connectGuarded(SpeedButton4, &QPushButton::clicked, this, &Tmfnecesar::SpeedButton4Click);
    zp::connectGuarded(SpeedButton5, &QPushButton::clicked, this, &Tmfnecesar::SpeedButton5Click);
    zp::connectGuarded(Raportdepret1, &QAction::triggered, this, &Tmfnecesar::Raportdepret1Click);
    zp::connectGuarded(Raportdepret2, &QAction::triggered, this, &Tmfnecesar::Raportdepret2Click);
    zp::connectGuarded(Raportradiatoare1, &QAction::triggered, this, &Tmfnecesar::Raportradiatoare1Click);

    // The report reads Edit1 when it runs, so it carries the last computed total, or an empty text
    // before any pricing.
    raportnecesar()->total = [this] { return Edit1->text(); };
}

void Tmfnecesar::showBill()
{
    const auto t = openBillTable(projectFolder());
    // A new table is attached, with the equipment column widened once; the same table is only
    // refreshed, keeping the user's column widths.
    if (DBGrid1->table() != t) {
        DBGrid1->setTable(t);
        DBGrid1->setColumnWidth(bill::Echipament, 260); // the equipment names are the long texts
    } else
        DBGrid1->refresh();
}

void Tmfnecesar::FormActivate()
{
    SpeedButton4->setEnabled(true);
    // The menu the designer came from decides which reports are offered.
    const auto &c = zp::core::ctx();
    // The heating flag is tested after the sanitary one, so when both are 1 the tronson and
    // radiator reports are enabled. When neither is 1, the previous state stays.
    if (c.materialsFromSanitary == 1) {
        Raportdepret1->setEnabled(false);
        Raportradiatoare1->setEnabled(false);
    }
    if (c.materialsFromHeating == 1) {
        Raportdepret1->setEnabled(true);
        Raportradiatoare1->setEnabled(true);
    }
    // Without a project the grid keeps whatever it showed before.
    if (projectFolder().isEmpty())
        return;
    showBill();
}

void Tmfnecesar::SpeedButton1Click()
{
    if (!zp::thermal::requireProject(this))
        return;
    const QString folder = projectFolder();
    // Computed whole first: a bad number stops here and the stored bill stays.
    const Bill b = buildBill(folder, catalogFolder());
    // Saving and showing come only after the whole bill is built. The grid then goes to its first
    // line and the pricing and report buttons are enabled.
    saveBill(folder, b);
    showBill();
    DBGrid1->first();
    SpeedButton2->setEnabled(true);
    SpeedButton4->setEnabled(true);
    // A pipe the catalogue cannot price is in the bill at 0: the designer is told which.
    if (!b.unpricedPipes.isEmpty())
        zp::Dialogs::info(this, unpricedPipesMessage(b.unpricedPipes));
}

void Tmfnecesar::SpeedButton2Click()
{
    if (!zp::thermal::requireProject(this))
        return;
    const auto t = openBillTable(projectFolder());
    // The total is set from priceBill, and the grid is refreshed afterwards so it shows the
    // table's current values.
    Edit1->setText(priceBill(*t));
    showBill();
}

void Tmfnecesar::SpeedButton4Click()
{
    zp::popupAtButton(PopupMenu1, SpeedButton4);
}

void Tmfnecesar::SpeedButton5Click()
{
    close();
}

void Tmfnecesar::Raportdepret1Click()
{
    if (!zp::thermal::requireProject(this))
        return;
    const QString folder = projectFolder();
    // The quick pipe table is reported first when present; the ring and tree tables are used only
    // without it.
    if (tableExists(folder, kQuickPipeTable)) {
        rptrrapid()->preview(this, TableFile::open(folder, QString::fromLatin1(kQuickPipeTable)));
        return;
    }
    // The ring network when there is one, else the tree network.
    const char *name = tableExists(folder, kRingTable) ? kRingTable : kTreeTable;
    raptronson()->preview(this, TableFile::open(folder, QString::fromLatin1(name)));
}

void Tmfnecesar::Raportdepret2Click()
{
    if (!zp::thermal::requireProject(this))
        return;
    // Previews the bill as stored in the project's table. Its total comes from the lambda set in
    // the constructor.
    raportnecesar()->preview(this, openBillTable(projectFolder()));
}

void Tmfnecesar::Raportradiatoare1Click()
{
    if (!zp::thermal::requireProject(this))
        return;
    rapradiator()->preview(this, TableFile::open(projectFolder(), QString::fromLatin1(kRoomRadiatorTable)));
}

Tmfnecesar *mfnecesar()
{
    return zp::formInstance<Tmfnecesar>();
}

// Menu wiring of the forms of this file.
void zp::heating::openers::in_mfnecesar() {
    // Registers this form under the opener name "mfnecesar". Every request shows the single
    // instance returned by mfnecesar().
    zp::core::registerOpener(QStringLiteral("mfnecesar"), [](const zp::core::OpenRequest &rq) { zp::thermal::showAsRequested(mfnecesar(), rq); });
}
