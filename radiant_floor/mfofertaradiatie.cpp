/*
 * Builds the infrared heater offer form: the catalogue grid on the left, the project's parts list
 * on the right, the calculated need above and the covered power below. Activation reloads the
 * catalogue, shows the parts list, copies the need from mfradaer and recomputes the covered power.
 * Clicking a catalogue row asks for confirmation and a count, then appends a parts line. Adding,
 * deleting, posting or editing parts rows rewrites Edit2 through showCoveredPower, and Edit2's
 * change handler warns once the covered power passes the need. Handlers run inside zp::guard, as
 * connectGuarded does for the direct connections.
 */
#include "radiant_floor/mfofertaradiatie.h"
#include "radiant_floor/openers.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "heating/boilerroom.h"
#include "heating/equipment.h"
#include "heating/heatingproject.h"
#include "heating/networktables.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/text/numbers.h"
#include "radiant_floor/heateroffer.h"
#include "radiant_floor/mfradaer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

using zp::Dialogs;
using namespace zp::heating;

Tmfofertaradiatie::Tmfofertaradiatie(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfofertaradiatie"));
    setWindowTitle(QStringLiteral("Oferta Radiante in Infrarosu"));
    auto *outer = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    top->addWidget(zp::radiant::boldLabel(QStringLiteral("Necesarul de energie rerovia calculata"), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("Necesarul de energie rerovia calculata"));
    Edit1->setMaximumWidth(140);
    zp::installNumberFilter(Edit1);
    top->addWidget(Edit1);
    top->addWidget(new QLabel(QStringLiteral("KW"), this));
    top->addStretch(1);
    outer->addLayout(top);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(0);
    outer->addLayout(middle, 1);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    middle->addWidget(Panel1);
    middle->addWidget(Panel2, 1);

    using B = zp::DBNavigator;
    auto *l1 = new QVBoxLayout(Panel1);
    l1->addWidget(zp::radiant::boldLabel(QStringLiteral("Baza de date a  radiantelor"), Panel1));
    zebdbgrid1 = new zp::DBGrid(Panel1);
    zebdbgrid1->setObjectName(QStringLiteral("zebdbgrid1"));
    zebdbgrid1->setAlternatingRowColors(true);
    zebdbgrid1->setStyleSheet(QStringLiteral("alternate-background-color: #fff8dc"));
    zebdbgrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    l1->addWidget(zebdbgrid1, 1);
    // The catalogue navigator only moves between rows; the parts navigator below can also insert,
    // delete and post, since the parts list is edited here.
    DBNavigator1 = new B(Panel1, {B::First, B::Prior, B::Next, B::Last},
                         {QStringLiteral("Prima inregistrare"), QStringLiteral("Inregistrarea anterioara"),
                          QStringLiteral("Inregistrarea urmatoare"), QStringLiteral("Ultima inregistrare")});
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGrid(zebdbgrid1);
    l1->addWidget(DBNavigator1);

    auto *l2 = new QVBoxLayout(Panel2);
    l2->addWidget(zp::radiant::boldLabel(QStringLiteral("Necesarul de materiale"), Panel2));
    zebdbgrid2 = new zp::DBGrid(Panel2);
    zebdbgrid2->setObjectName(QStringLiteral("zebdbgrid2"));
    zebdbgrid2->setAlternatingRowColors(true);
    zebdbgrid2->setStyleSheet(QStringLiteral("alternate-background-color: #fff8dc"));
    l2->addWidget(zebdbgrid2, 1);
    DBNavigator2 = new B(Panel2, {B::First, B::Prior, B::Next, B::Last, B::Insert, B::Delete, B::Post},
                         {QStringLiteral("Prima inregistrare"), QStringLiteral("Inregistrarea anterioara"),
                          QStringLiteral("Inregistrarea urmatoare"), QStringLiteral("Ultima inregistrare"),
                          QStringLiteral("O noua inregistrare"), QStringLiteral("Sterge inregistrarea"),
                          QStringLiteral("Valideaza")});
    DBNavigator2->setObjectName(QStringLiteral("DBNavigator2"));
    wireEditableGrid(zebdbgrid2, DBNavigator2);
    l2->addWidget(DBNavigator2);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(zp::radiant::boldLabel(QStringLiteral("Valoarea acoperita pana acum"), this));
    Edit2 = new QLineEdit(QStringLiteral("0"), this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setReadOnly(true); // rebuilt from the parts list
    Edit2->setMaximumWidth(140);
    bottom->addWidget(Edit2);
    bottom->addWidget(new QLabel(QStringLiteral("KW"), this));
    bottom->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("Necesar Final"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    bottom->addWidget(BitBtn1);
    outer->addLayout(bottom);

    // A click on a catalogue row is the only way a heater enters the parts list from this form.
    connect(zebdbgrid1, &zp::DBGrid::rowClicked, this, [this] { zp::guard(this, [&] { zebdbgrid1CellClick(); }); });
    zp::connectGuarded(Edit2, &QLineEdit::textChanged, this, &Tmfofertaradiatie::Edit2Change);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfofertaradiatie::BitBtn1Click);
    // A deleted or changed row changes what the parts list covers.
    connect(DBNavigator2, &zp::DBNavigator::deleted, this, [this] { zp::guard(this, [&] { showCoveredPower(); }); });
    connect(DBNavigator2, &zp::DBNavigator::posted, this, [this] { zp::guard(this, [&] { showCoveredPower(); }); });
    connect(zebdbgrid2, &zp::DBGrid::cellEdited, this, [this] { zp::guard(this, [&] { showCoveredPower(); }); });

    resize(900, 520);
}

void Tmfofertaradiatie::resizeEvent(QResizeEvent *event)
{
    // The base class handles the event first; the panel width then follows the new size, so 901
    // pixels give 450.5, which rounds to 450, and 903 give 451.5, which rounds to 452.
    zp::Form::resizeEvent(event);
    // The catalogue takes half the width (a half pixel to the even neighbour).
    Panel1->setFixedWidth(int(zp::text::roundHalfEven(width() / 2.0L)));
}

void Tmfofertaradiatie::FormActivate()
{
    // The parts grid is closed before the project's list is shown again; while it stays closed,
    // zebdbgrid1CellClick appends nothing.
    zebdbgrid2->close();
    // The catalogue as an opening reads it: what other programs stored since, and the
    // rows the catalogue's own form kept over a refused save; the heater chosen stays.
    const auto catalogue = openCatalogue(QString::fromLatin1(kRadiantCatalogue));
    // The grid is given the catalogue and moved to its first row only when listsAnewAtActivation
    // says so; otherwise the current grid and its selected heater stay.
    if (listsAnewAtActivation(zebdbgrid1, catalogue, nullptr)) {
        zebdbgrid1->setTable(catalogue);
        zebdbgrid1->first();
        zebdbgrid1->resizeColumnsToContents();
    }
    showParts(zebdbgrid2); // the parts list of the current project, at its last row
    // The need is copied as text from mfradaer's Edit105; Edit2Change parses it and skips the
    // comparison when it is not a number.
    Edit1->setText(mfradaer()->Edit105->text());
    // This runs after both grids are set, because it reads rows from both.
    showCoveredPower();
    // The button works only while an opener is registered under "mfnecesar"; otherwise a tooltip
    // says so.
    BitBtn1->setEnabled(zp::core::hasOpener(QStringLiteral("mfnecesar")));
    BitBtn1->setToolTip(BitBtn1->isEnabled() ? QString() : QStringLiteral(ZP_NOT_YET_AVAILABLE));
}

void Tmfofertaradiatie::showCoveredPower()
{
    // Each catalogue row is passed with make, type, code and power as text. A grid without a table
    // gives an empty list, and an empty parts list gives no parts.
    QList<zp::radiant::CatalogueHeater> heaters;
    if (const auto &t = zebdbgrid1->table())
        for (int r = 0; r < t->rowCount(); ++r)
            heaters.append({t->value(r, simple::Marca), t->value(r, simple::Tip), t->value(r, simple::Cod),
                            t->value(r, simple::Putere)});
    QList<zp::radiant::PartsRow> parts;
    zp::radiant::PartsWidths widths;
    if (const auto &t = zebdbgrid2->table()) {
        // The field widths of the three key columns go to coveredPower_kW along with the parts
        // rows.
        widths = {t->fieldWidth(part::Echipament), t->fieldWidth(part::Tip), t->fieldWidth(part::Cod)};
        for (int r = 0; r < t->rowCount(); ++r)
            parts.append({t->value(r, part::Echipament), t->value(r, part::Tip), t->value(r, part::Cod),
                           t->value(r, part::NumarDeEchipamente)});
    }
    // A new text in Edit2 fires Edit2Change, so every recomputation may show the over-need
    // warning.
    Edit2->setText(zp::text::floatToText(zp::radiant::coveredPower_kW(parts, heaters, widths)));
}

void Tmfofertaradiatie::zebdbgrid1CellClick()
{
    // This does nothing without a selected catalogue row or while the parts list is closed.
    if (zebdbgrid1->currentRow() < 0 || !zebdbgrid2->isOpen())
        return;
    const QString make = zebdbgrid1->value(simple::Marca);
    const QString type = zebdbgrid1->value(simple::Tip);
    const QString code = zebdbgrid1->value(simple::Cod);
    double power = 0;
    // A heater whose power does not parse is refused before any question is asked, so the parts
    // list never holds a line whose power cannot be counted; the price is copied unchecked.
    if (!zp::text::tryParseFloat(zebdbgrid1->value(simple::Putere).trimmed(), power)) {
        Dialogs::error(this, QStringLiteral("Radiantul %1 tip %2 si cod %3 nu are o putere (Putere) numerica in "
                                            "baza de date; nu poate fi ales.")
                                 .arg(make, type, code));
        return;
    }
    if (!Dialogs::askYesNo(this, QStringLiteral("Ati ales ") + make + QStringLiteral(" tip ") + type +
                                     QStringLiteral(" si cod ") + code + QStringLiteral("! De acord?")))
        return;
    // The count starts at "1". heaterCount gives no value for text that is not a whole number
    // above zero, so "0", "-2" or "1.5" all end in the error below.
    QString typedCount = QStringLiteral("1");
    if (!Dialogs::inputQuery(this, QStringLiteral("Numar de echipamente"), QStringLiteral("Numar"), typedCount))
        return; // cancelled: nothing is appended
    const auto count = zp::radiant::heaterCount(typedCount);
    if (!count) {
        Dialogs::error(this, QStringLiteral("Numarul de echipamente trebuie sa fie un numar intreg mai mare ca 0, nu "
                                            "'%1'.")
                                 .arg(typedCount.trimmed()));
        return;
    }
    // emptyPartsLine gives a line with every column, and only five of them are filled here.
    QStringList line = emptyPartsLine();
    line[part::Echipament] = make;
    line[part::Tip] = type;
    line[part::NumarDeEchipamente] = QString::number(*count);
    line[part::PretUnitar] = zebdbgrid1->value(simple::Pret);
    line[part::Cod] = code;
    // The grid moves to its last row before the append.
    zebdbgrid2->last();
    zebdbgrid2->appendRow(line);
    showCoveredPower();
}

void Tmfofertaradiatie::Edit2Change()
{
    // The warning needs both texts to parse. With a need of 10 and 12 covered it is shown; with 10
    // covered it is not.
    double covered = 0, need = 0;
    if (!zp::text::tryParseFloat(Edit2->text().trimmed(), covered))
        return;
    if (!zp::text::tryParseFloat(Edit1->text().trimmed(), need))
        return; // no need to compare with (the hall was not computed yet)
    if (covered > need)
        Dialogs::info(this, QStringLiteral("Ati depasit necesarul calculat"));
}

void Tmfofertaradiatie::BitBtn1Click()
{
    // mfnecesar opens with this form as its owner; if openTarget fails, the not-available notice
    // is shown instead.
    zp::core::OpenRequest rq;
    rq.owner = this;
    if (!zp::core::openTarget(QStringLiteral("mfnecesar"), rq))
        Dialogs::info(this, QStringLiteral(ZP_NOT_YET_AVAILABLE));
}

// Every caller gets the same instance from zp::formInstance.
Tmfofertaradiatie *mfofertaradiatie() { return zp::formInstance<Tmfofertaradiatie>(); }

// Menu wiring of the forms of this file.
void zp::radiant::openers::in_mfofertaradiatie() {
    // The opener shows the shared instance modally or modelessly, as the request's show field
    // asks.
    zp::core::registerOpener(QStringLiteral("mfofertaradiatie"), [](const zp::core::OpenRequest &rq) {
        Tmfofertaradiatie *f = mfofertaradiatie();
        rq.show == zp::core::Show::Modal ? (void)f->showModal() : f->showModeless();
    });
}
