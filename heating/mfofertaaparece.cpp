/*
 * Sanitary offer form built on OfferForm. The left grid shows one of three project tables, picked
 * by clicking Label1 to Label3. The right upper grid shows the catalogue of a sanitary category,
 * picked by clicking its purple label. Clicking a catalogue row passes it to takeRow with the
 * current category. eventFilter carries all label clicks and the hover colouring of the project
 * labels, and label clicks run inside zp::guard.
 */
#include "heating/mfofertaaparece.h"
#include "heating/openers.h"

#include "core/menuwiring.h"
#include "heating/boilerroom.h"
#include "heating/equipment.h"
#include "heating/heatingproject.h"
#include "heating/networktables.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "thermal/totalsui.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::heating;
using zp::DBGrid;
using zp::DBNavigator;
using zp::Dialogs;
using zp::table::TableFile;
using zp::thermal::named;


namespace {

// Indexed 0 to 2 in the order of Label1, Label2 and Label3, which is how eventFilter maps a
// clicked label to its table.
const char *const kProjectTables[3] = {"aparece.db", "tronsaparece.db", "pctconsumcanal.db"};

} // namespace

Tmfofertaaparece::Tmfofertaaparece(QWidget *parent) : OfferForm(parent)
{
    setObjectName(QStringLiteral("mfofertaaparece"));
    setWindowTitle(QStringLiteral("Oferta sanitare"));
    using B = DBNavigator;

    auto *left = new QGroupBox(this);
    Label1 = named(boldLabel(QStringLiteral("Puncte de consum calculate"), left, Qt::black), QStringLiteral("Label1"));
    Label2 = named(boldLabel(QStringLiteral("Tronsoane"), left, Qt::black), QStringLiteral("Label2"));
    Label3 = named(boldLabel(QStringLiteral("Puncte de scurgere"), left, Qt::black), QStringLiteral("Label3"));
    zebdbgrid1 = named(new DBGrid(left), QStringLiteral("zebdbgrid1"));
    stripe(zebdbgrid1, QColor(0xcc, 0xff, 0xcc));
    // The four navigation buttons are tied to the project grid on the left.
    DBNavigator1 = new DBNavigator(left, {B::First, B::Prior, B::Next, B::Last});
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGrid(zebdbgrid1);
    auto *lh = new QHBoxLayout;
    for (QLabel *l : {Label1, Label2, Label3}) {
        l->setCursor(Qt::PointingHandCursor);
        // The form filters the label's events itself; clicks and hover reach it through
        // eventFilter, not through signals.
        l->installEventFilter(this);
        lh->addWidget(l);
    }
    lh->addStretch(1);
    auto *lv = new QVBoxLayout(left);
    lv->addLayout(lh);
    lv->addWidget(zebdbgrid1, 1);
    lv->addWidget(DBNavigator1);

    auto *right = new QGroupBox(this);
    auto *rh = new QHBoxLayout;
    int k = 0;
    for (const SanitaryCategory &c : sanitaryCategories()) {
        // Labels are named Label4 onward in category order. categoryLabels keeps that order, so a
        // label's index in it is also its index in sanitaryCategories.
        QLabel *l = named(boldLabel(c.label, right, QColor(0x80, 0x00, 0x80)), QStringLiteral("Label%1").arg(4 + k++));
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        categoryLabels << l;
        rh->addWidget(l);
    }
    rh->addStretch(1);
    zebdbgrid3 = named(new DBGrid(right), QStringLiteral("zebdbgrid3"));
    stripe(zebdbgrid3, QColor(0xa6, 0xca, 0xf0));
    zebdbgrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *middle = new QHBoxLayout;
    auto *need = new QLabel(QStringLiteral("Necesarul de materiale"), right);
    QFont nf = need->font();
    nf.setBold(true);
    need->setFont(nf);
    CheckBox1 = named(new QCheckBox(QStringLiteral("Vizualizeaza"), right), QStringLiteral("CheckBox1"));
    middle->addWidget(need);
    middle->addStretch(1);
    middle->addWidget(CheckBox1);
    // zebdbgrid2, DBNavigator2 and BitBtn1, laid out below, are not created in this constructor,
    // so this call has to come before the layout.
    makePartsList(right, false, QStringLiteral("Necesar"));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(DBNavigator2);
    bottom->addStretch(1);
    bottom->addWidget(BitBtn1);
    auto *rv = new QVBoxLayout(right);
    rv->addLayout(rh);
    rv->addWidget(zebdbgrid3, 1);
    rv->addLayout(middle);
    rv->addWidget(zebdbgrid2, 1);
    rv->addLayout(bottom);

    auto *main = new QHBoxLayout(this);
    main->addWidget(left, 1);
    main->addWidget(right, 1);
    resize(1100, 640);

    zp::connectGuarded(zebdbgrid3, &DBGrid::rowClicked, this, &Tmfofertaaparece::zebdbgrid3CellClick);
}

void Tmfofertaaparece::showProjectTable(const QString &table)
{
    const QString folder = projectFolder();
    // With no project open or the table missing, the left grid keeps its current table.
    if (folder.isEmpty() || !TableFile::exists(folder, table))
        return;
    zebdbgrid1->setTable(TableFile::open(folder, table));
}

void Tmfofertaaparece::chooseCategory(OfferKind kind)
{
    // category_ and the title change only when the kind is one of the listed categories; any other
    // kind leaves the form as it was.
    for (const SanitaryCategory &c : sanitaryCategories())
        if (c.kind == kind) {
            zebdbgrid3->setTable(openCatalogue(offerCategory(kind).catalogue));
            category_ = kind;
            setWindowTitle(c.caption);
        }
}

void Tmfofertaaparece::zebdbgrid3CellClick()
{
    // Nothing is taken until a category has been chosen and the catalogue grid has a current row.
    if (!category_ || !zebdbgrid3->table() || zebdbgrid3->currentRow() < 0)
        return;
    takeRow(zebdbgrid3, *category_, QString());
}

bool Tmfofertaaparece::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    // Maps the three project labels to indexes 0 to 2; any other watched object gives -1.
    const int projectIndex = label == Label1 ? 0 : label == Label2 ? 1 : label == Label3 ? 2 : -1;
    if (label && projectIndex >= 0) {
        // Project labels turn red while the pointer is over them and back to black when it leaves.
        if (event->type() == QEvent::Enter)
            paint(label, Qt::red);
        else if (event->type() == QEvent::Leave)
            paint(label, Qt::black);
        else if (event->type() == QEvent::MouseButtonRelease) {
            zp::guard(this, [&] { showProjectTable(QString::fromLatin1(kProjectTables[projectIndex])); });
            // The release is consumed, so it goes no further once the table has been shown.
            return true;
        }
    } else if (label && categoryLabels.contains(label) && event->type() == QEvent::MouseButtonRelease) {
        // Category labels react only to the mouse release; their hover events go to the base
        // filter.
        const int i = int(categoryLabels.indexOf(label));
        zp::guard(this, [&] { chooseCategory(sanitaryCategories()[i].kind); });
        return true;
    }
    // Events of every other object, and the unhandled events of the labels, go on to the base
    // class.
    return zp::Form::eventFilter(watched, event);
}

Tmfofertaaparece *mfofertaaparece()
{
    return zp::formInstance<Tmfofertaaparece>();
}

// Menu wiring of the forms of this file.
void zp::heating::openers::in_mfofertaaparece() {
    zp::core::registerOpener(QStringLiteral("mfofertaaparece"), [](const zp::core::OpenRequest &rq) {
        zp::thermal::showAsRequested(mfofertaaparece(), rq);
    });
}
