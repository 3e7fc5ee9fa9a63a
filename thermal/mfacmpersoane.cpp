#include "thermal/mfacmpersoane.h"
#include "thermal/openers.h"

#include "core/context.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/table/cursor.h"
#include "platform/text/numbers.h"
#include "thermal/accessories.h"
#include "thermal/hotwater.h"
#include "thermal/mfacm.h"
#include "thermal/totalsui.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zp::thermal;
using zp::core::ctx;
using zp::table::Cursor;

namespace {
enum Nav { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };
const char *const kHints[10] = {"Prima inregistrare", "Inregistrarea anterioara", "Intregistrarea urmatoare",
                                "Ultima inregistrare", "O noua inregistrare", "Sterge inregistrarea",
                                "Editeaza", "Valideaza", "Anuleaza", "Reactualizeaza"};
const char *const kGlyphs[10] = {"|<", "<", ">", ">|", "+", "-", "▲", "✓", "✗", "↻"};
} // namespace

Tmfacmpersoane::Tmfacmpersoane(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfacmpersoane"));
    setWindowTitle(QStringLiteral(
        "Proiectare necesar rerovi pentru apa calda menajera in functie de numarul de persoane"));
    auto *heading = new QLabel(QStringLiteral("Necesarurile specifice de apa calda in functie de destinatia "
                                              "cladirii (STAS 1478-1)   --   pentru o persoana pe zi"),
                               this);
    heading->setWordWrap(true);
    QFont hf = heading->font();
    hf.setBold(true);
    heading->setFont(hf);
    DBGrid1 = named(new zp::StringGrid(this), QStringLiteral("DBGrid1"));
    DBGrid1->setColCount(2);
    DBGrid1->setFixedCols(0);
    DBGrid1->setFixedRows(1);
    DBGrid1->setRowCountTotal(1);
    DBGrid1->setCell(0, 0, QStringLiteral("Destinatia"));
    DBGrid1->setCell(1, 0, QStringLiteral("Totalapa"));
    DBGrid1->setColWidth(0, 430);
    DBGrid1->setColWidth(1, 90);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setMinimumSize(560, 280);
    DBEdit1 = named(new QLineEdit(this), QStringLiteral("DBEdit1"));
    DBEdit3 = named(new QLineEdit(this), QStringLiteral("DBEdit3"));
    zp::installNumberFilter(DBEdit1);
    zp::installNumberFilter(DBEdit3);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Cantitate de apa in litri"), DBEdit1);
    form->addRow(QStringLiteral("Numarul de persoane"), DBEdit3);
    auto *nav = new QHBoxLayout;
    for (int k = 0; k < 10; ++k) {
        auto *b = named(new QToolButton(this), QStringLiteral("DBNavigator1_%1").arg(k));
        b->setText(QString::fromUtf8(kGlyphs[k]));
        b->setToolTip(QString::fromLatin1(kHints[k]));
        DBNavigator1[k] = b;
        nav->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, k] { zp::guard(this, [this, k] { navigatorClick(k); }); });
    }
    nav->addStretch();
    SpeedButton1 = named(new QToolButton(this), QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Valideaza aceasta alegere"));
    SpeedButton1->setToolTip(QStringLiteral("Valideaza aceasta alegere"));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    nav->addWidget(SpeedButton1);
    auto *v = new QVBoxLayout(this);
    v->addWidget(heading);
    v->addWidget(DBGrid1, 1);
    v->addLayout(form);
    v->addLayout(nav);
    zp::connectGuarded(SpeedButton1, &QToolButton::clicked, this, &Tmfacmpersoane::SpeedButton1Click);
    connect(DBGrid1, &zp::StringGrid::selectCell, this, [this](int, int row) {
        zp::guard(this, [this, row] {
            if (!tbacm_ || row < 1)
                return;
            postBoxes();
            tbacm_->moveTo(row - 1);
            showRow();
        });
        // The highlight stays with the row the boxes show: the row clicked, or the row
        // whose boxes a refused post keeps.
        if (tbacm_)
            followCursor();
    });
}

Tmfacmpersoane::~Tmfacmpersoane() = default;

void Tmfacmpersoane::FormActivate()
{
    if (!requireProject(this))
        return;
    copyPersonsTemplate(ctx().projectFolder);
    tbacm_ = Cursor::open(ctx().projectFolder, QString::fromLatin1(kPersonsTable));
    fillGrid();
    showRow();
}

void Tmfacmpersoane::fillGrid()
{
    QList<QStringList> rows;
    const auto &t = tbacm_->table();
    for (int r = 0; r < t.rowCount(); ++r)
        rows << QStringList{t.value(r, PeDestination), t.value(r, PeLitres)};
    DBGrid1->setRowTexts(1, rows);
    followCursor();
}

// The highlighted destination is the row the boxes and the navigator act on: the grid
// stands on the table's current row (after an activation its first), or on none.
void Tmfacmpersoane::followCursor()
{
    DBGrid1->markCurrentRow(tbacm_->row() + 1);
}

void Tmfacmpersoane::showRow()
{
    const bool has = !tbacm_->isEmpty();
    DBEdit1->setText(has ? tbacm_->value(PeLitres) : QString());
    DBEdit3->setText(has ? tbacm_->value(PePersons) : QString());
}

void Tmfacmpersoane::postBoxes()
{
    if (!tbacm_ || (tbacm_->isEmpty() && tbacm_->state() == Cursor::State::Browse))
        return;
    const QString litres = DBEdit1->text().trimmed();
    const QString persons = DBEdit3->text().trimmed();
    // A new row nothing was typed into is left, whatever ends it: it is no destination.
    if (tbacm_->state() == Cursor::State::Insert && litres.isEmpty() && persons.isEmpty()) {
        tbacm_->cancel();
        return;
    }
    if (tbacm_->state() == Cursor::State::Browse && litres == tbacm_->value(PeLitres).trimmed() &&
        persons == tbacm_->value(PePersons).trimmed())
        return;
    // A persons count is a whole number, the litres a number, neither below zero: checked
    // before anything is stored, the message naming the box. An empty box stays empty and
    // the row does not count.
    if (!litres.isEmpty())
        zp::boxSize(DBEdit1);
    if (!persons.isEmpty())
        zp::boxCount(DBEdit3);
    if (tbacm_->state() == Cursor::State::Browse)
        tbacm_->edit();
    tbacm_->setValue(PeLitres, litres);
    tbacm_->setValue(PePersons, persons);
    tbacm_->post();
    fillGrid();
}

void Tmfacmpersoane::navigatorClick(int button)
{
    if (!tbacm_)
        return;
    switch (button) {
    case First: postBoxes(); tbacm_->first(); break;
    case Prior: postBoxes(); tbacm_->prior(); break;
    case Next: postBoxes(); tbacm_->next(); break;
    case Last: postBoxes(); tbacm_->last(); break;
    case Insert: postBoxes(); tbacm_->insert(); break;
    case Delete:
        if (tbacm_->isEmpty() ||
            !zp::Dialogs::askYesNo(this, QStringLiteral("Doriti sa stergeti inregistrarea?")))
            return;
        tbacm_->del();
        // What the boxes held belonged to the row just deleted: they show the row that takes
        // its place before the grid is refilled (refilling chooses a row, which posts them).
        showRow();
        fillGrid();
        break;
    case Edit: tbacm_->edit(); return;
    case Post: postBoxes(); break;
    case Cancel: tbacm_->cancel(); break;
    case Refresh:
        try {
            tbacm_->refresh();
        } catch (...) {
            // Said once the grid and the boxes show the rows the table has.
            fillGrid();
            showRow();
            throw;
        }
        fillGrid();
        break;
    }
    showRow();
    // The grid follows the row the navigator stands on; that is no choice of a row.
    followCursor();
}

void Tmfacmpersoane::SpeedButton1Click()
{
    if (!tbacm_)
        return;
    postBoxes();
    tbacm_->first();
    showRow();
    followCursor();
    const PersonsNeed need = personsNeed(tbacm_->table());
    HotWaterHandover &hw = ctx().part<HotWaterHandover>();
    hw.hotWaterNeedByPersons = double(need.need_l);
    hw.hotWaterPersonCount = double(need.persons);
    hw.hotWaterPercent = 0;
    zp::core::OpenRequest rq;
    rq.owner = this;
    zp::core::openTarget(QStringLiteral("mfaccesorii"), rq);
}

Tmfacmpersoane *mfacmpersoane() { return zp::formInstance<Tmfacmpersoane>(); }

// Menu wiring of the forms of this file.
void zp::thermal::openers::in_mfacmpersoane() {
    zp::core::registerOpener(QStringLiteral("mfacmpersoane"), [](const zp::core::OpenRequest &rq) { showAsRequested(mfacmpersoane(), rq); });
}
