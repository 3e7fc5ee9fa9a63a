#include "sanitary/mfcalcululpompei.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "heating/equipment.h"
#include "heating/heatingproject.h"
#include "heating/networktables.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/table/tablefile.h"
#include "platform/text/numbers.h"
#include "sanitary/coldwater.h"
#include "sanitary/coldwatersizing.h"
#include "thermal/totalsui.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::sanitary;
using zp::Dialogs;
using zp::core::ctx;
using zp::table::TableFile;
namespace pump = zp::heating::pump;
using zp::heating::kDiagramHeight;
using zp::heating::kDiagramWidth;
using zp::heating::kRulerRise;
using zp::heating::rulerStrip;

namespace {

constexpr int kStrip = 22; // thickness of the ruler strips

template <class W> W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

Tmfcalcululpompei::Tmfcalcululpompei(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfcalcululpompei"));
    setWindowTitle(QStringLiteral("Calculul instalatiei de pompare"));

    // ---- head, flow and series
    auto *sel = new QGroupBox(this);
    auto *sg = new QGridLayout(sel);
    Edit1 = named(new zp::NumberBox(this), "Edit1");
    Edit1->setAccessibleName(QStringLiteral("Inaltimea de Pompare calculata"));
    Edit2 = named(new zp::NumberBox(this), "Edit2");
    Edit2->setAccessibleName(QStringLiteral("Debitul necesar al  pompei"));
    SpeedButton1 = named(new QPushButton(QStringLiteral("OK"), this), "SpeedButton1");
    SpeedButton1->setToolTip(QStringLiteral("Validati inaltimea aleasa"));
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setMinimumWidth(150);
    ComboBox1->setEditText(QStringLiteral("Seria Constructiva"));
    BitBtn1 = named(new QPushButton(QStringLiteral("Inapoi"), this), "BitBtn1");
    sg->addWidget(named(new QLabel(Edit1->accessibleName(), this), "Label13"), 0, 0);
    sg->addWidget(Edit1, 0, 1);
    sg->addWidget(named(new QLabel(QStringLiteral("m"), this), "Label14"), 0, 2);
    sg->addWidget(named(new QLabel(Edit2->accessibleName(), this), "Label20"), 1, 0);
    sg->addWidget(Edit2, 1, 1);
    sg->addWidget(named(new QLabel(QStringLiteral("mc/h"), this), "Label21"), 1, 2);
    sg->addWidget(SpeedButton1, 1, 3);
    sg->addWidget(named(new QLabel(QStringLiteral("Alegeti seria constructiva"), this), "Label15"), 2, 0);
    sg->addWidget(ComboBox1, 2, 1, 1, 2);
    sg->addWidget(BitBtn1, 3, 3);

    // ---- the pump catalogue
    auto *cat = new QGroupBox(this);
    auto *cg = new QGridLayout(cat);
    cg->addWidget(named(new QLabel(QStringLiteral("Baza de date a pompelor"), this), "Label2"), 0, 0, 1, 3);
    tbpompe = named(new zp::DBGrid(this), "tbpompe");
    tbpompe->hide(); // the boxes show the current pump; the grid keeps the position and the brand filter
    using B = zp::DBNavigator;
    DBNavigator1 = new zp::DBNavigator(this, {B::First, B::Prior, B::Next, B::Last, B::Insert, B::Delete, B::Edit, B::Post});
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGrid(tbpompe);
    const std::tuple<zp::DBEdit **, const char *, const char *, const char *, const char *> edits[] = {
        {&DBEdit1, "DBEdit1", "Marca", "Introduceti marca de pompa", ""},
        {&DBEdit2, "DBEdit2", "Seria", "Introduceti seria constructiva", ""},
        {&DBEdit3, "DBEdit3", "Tip", "Introduceti tipul constructiv", ""},
        {&DBEdit4, "DBEdit4", "Diagrama", "Introduceti adresa si numele diagramei", ""},
        {&DBEdit5, "DBEdit5", "Debit", "Introduceti debitul maxim al diagramei", "mc/h"},
        {&DBEdit6, "DBEdit6", "Inaltime", "Introduceti inaltimea maxima a diagramei", "metri"},
        {&DBEdit7, "DBEdit7", "Alimentare", "Introduceti tensiunea de alimentare", "Volti"},
        {&DBEdit8, "DBEdit8", "Pret", "Introduceti pretul de livrare fara TVA", ""}};
    int r = 1;
    for (const auto &[edit, name, field, label, unit] : edits) {
        *edit = named(new zp::DBEdit(this), name);
        (*edit)->bind(tbpompe, QString::fromLatin1(field));
        DBNavigator1->addEdit(*edit);
        cg->addWidget(new QLabel(QString::fromLatin1(label), this), r, 0);
        cg->addWidget(*edit, r, 1);
        if (*unit)
            cg->addWidget(new QLabel(QString::fromLatin1(unit), this), r, 2);
        ++r;
    }
    for (zp::DBEdit *e : {DBEdit5, DBEdit6, DBEdit8})
        zp::installNumberFilter(e);
    cg->addWidget(DBNavigator1, r++, 0, 1, 3);
    BitBtn3 = named(new QPushButton(QStringLiteral("Selectioneaza marca de pompa"), this), "BitBtn3");
    BitBtn2 = named(new QPushButton(QStringLiteral("Alege pompa din diagrama"), this), "BitBtn2");
    BitBtn4 = named(new QPushButton(QStringLiteral("Pompa aleasa"), this), "BitBtn4");
    cg->addWidget(BitBtn3, r++, 0, 1, 3);
    cg->addWidget(BitBtn2, r++, 0, 1, 3);
    cg->addWidget(BitBtn4, r++, 0, 1, 3);

    Panel8 = named(new QGroupBox(QStringLiteral("Ati ales pompa cu caracteristicile"), this), "Panel8");
    auto *pg = new QGridLayout(Panel8);
    const std::pair<const char *, const char *> shown[] = {
        {"Marca", "Marca"}, {"Seria", "Seria"}, {"Tip ", "Tip"}, {"Cod", "Cod"}};
    int k = 0;
    for (const auto &[caption, field] : shown) {
        auto *e = new zp::DBEdit(Panel8);
        e->setObjectName(QStringLiteral("Panel8") + QString::fromLatin1(field));
        e->setReadOnly(true);
        e->bind(tbpompe, QString::fromLatin1(field));
        pg->addWidget(new QLabel(QString::fromLatin1(caption), Panel8), k, 0);
        pg->addWidget(e, k++, 1);
    }
    BitBtn5 = named(new QPushButton(QStringLiteral("De acord"), Panel8), "BitBtn5");
    BitBtn6 = named(new QPushButton(QStringLiteral("Aleg alta"), Panel8), "BitBtn6");
    pg->addWidget(BitBtn5, k, 0);
    pg->addWidget(BitBtn6, k, 1);
    Panel8->hide();

    // ---- the diagram
    auto *dia = new QGroupBox(this);
    auto *dg = new QGridLayout(dia);
    dg->setHorizontalSpacing(0);
    dg->setVerticalSpacing(0);
    auto *t1 = named(new QLabel(QStringLiteral("Alegerea Pompelor dupa diagrama"), this), "Label23");
    auto *t2 = named(new QLabel(QStringLiteral("Instalatii de apa menajera"), this), "Label24");
    QFont bold = t1->font();
    bold.setBold(true);
    t1->setFont(bold);
    Image1 = named(new QLabel(this), "Image1");
    Image1->setFixedSize(kDiagramWidth, kDiagramHeight);
    Image1->setStyleSheet(QStringLiteral("background: white"));
    Image2 = named(new QLabel(this), "Image2");
    Image2->setFixedSize(kDiagramWidth, kStrip);
    Image3 = named(new QLabel(this), "Image3");
    Image3->setFixedSize(kStrip, kDiagramHeight + kRulerRise);
    Image2->setPixmap(QPixmap::fromImage(rulerStrip(kDiagramWidth, kStrip, {})));
    Image3->setPixmap(QPixmap::fromImage(rulerStrip(kStrip, kDiagramHeight + kRulerRise, {})));
    for (QLabel *l : {Image2, Image3}) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }
    auto *titles = new QWidget(this);
    titles->setFixedHeight(kRulerRise);
    auto *tl = new QVBoxLayout(titles);
    tl->setContentsMargins(4, 0, 0, 0);
    tl->setSpacing(0);
    tl->addWidget(t1);
    tl->addWidget(t2);
    dg->addWidget(Image3, 0, 0, 3, 1, Qt::AlignTop);
    dg->addWidget(titles, 0, 1);
    dg->addWidget(Image1, 1, 1);
    dg->addWidget(Image2, 2, 1);

    auto *left = new QVBoxLayout;
    left->addWidget(sel);
    left->addWidget(cat);
    left->addWidget(Panel8);
    left->addStretch(1);
    auto *main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addWidget(dia, 1);

    zp::connectGuarded(SpeedButton1, &QPushButton::clicked, this, &Tmfcalcululpompei::SpeedButton1Click);
    zp::connectGuarded(ComboBox1, &QComboBox::activated, this, &Tmfcalcululpompei::ComboBox1Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfcalcululpompei::BitBtn1Click);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfcalcululpompei::BitBtn2Click);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfcalcululpompei::BitBtn3Click);
    zp::connectGuarded(BitBtn4, &QPushButton::clicked, this, &Tmfcalcululpompei::BitBtn4Click);
    zp::connectGuarded(BitBtn5, &QPushButton::clicked, this, &Tmfcalcululpompei::BitBtn5Click);
    zp::connectGuarded(BitBtn6, &QPushButton::clicked, this, &Tmfcalcululpompei::BitBtn6Click);
}

bool Tmfcalcululpompei::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (watched == Image2)
            zp::guard(this, [&] { Image2MouseMove(p.x()); });
        else if (watched == Image3)
            zp::guard(this, [&] { Image3MouseMove(p.y()); });
    }
    return zp::Form::eventFilter(watched, event);
}

void Tmfcalcululpompei::openCatalogue()
{
    if (!tbpompe->table())
        tbpompe->setTable(zp::heating::openCatalogue(QString::fromLatin1(zp::heating::kPumpCatalogue)));
}

void Tmfcalcululpompei::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    openCatalogue();
    Panel8->hide();
    TankPumpHandover &h = ctx().part<TankPumpHandover>();
    if (h.pumpFromTank) {
        h.pumpFromTank = false;
        Edit1->setText(h.tankPumpHead);
        Edit2->setText(fixed2(pumpFlow_m3h(zp::text::parseFloat(h.tankPumpFlow.trimmed()))));
        return;
    }
    const QString folder = zp::heating::projectFolder();
    if (!TableFile::exists(folder, QString::fromLatin1(kColdSectionTable))) {
        Dialogs::info(this, kNoColdSections);
        return;
    }
    const ColdWaterSummary s = coldWaterSummary(folder);
    Edit1->setText(s.pumpHeadText());
    Edit2->setText(fixed2(pumpFlow_m3h(s.maxFlow_l_s)));
}

void Tmfcalcululpompei::BitBtn3Click()
{
    QString brand = QStringLiteral("Pompa");
    if (!Dialogs::inputQuery(this, QStringLiteral("Introduceti marca pompelor asa cum a fost ea scrisa"),
                             QStringLiteral("Marca Pompei"), brand))
        return;
    brand = brand.trimmed();
    openCatalogue();
    // The brand is compared in code: an exact match on Marca.
    tbpompe->setFilter([brand](const TableFile &t, int r) { return t.value(r, pump::Marca).trimmed() == brand; });
    tbpompe->first();
}

void Tmfcalcululpompei::SpeedButton1Click()
{
    ComboBox1->clear();
    ComboBox1->setEditText(QStringLiteral("Seria Constructiva"));
    openCatalogue();
    const double head = double(zp::boxNumber(Edit1));
    const double flow = double(zp::boxNumber(Edit2));
    const TableFile &t = *tbpompe->table();
    for (int row : zp::heating::seriesRows(t, tbpompe->rows(), head, flow))
        ComboBox1->addItem(t.value(row, pump::Seria).trimmed());
    ComboBox1->setEditText(QStringLiteral("Seria Constructiva"));
    tbpompe->first();
}

void Tmfcalcululpompei::ComboBox1Click()
{
    if (!tbpompe->table())
        return;
    const QString series = ComboBox1->currentText().trimmed();
    const TableFile &t = *tbpompe->table();
    QList<int> rows;
    for (int i = 0; i < tbpompe->count(); ++i)
        if (t.value(tbpompe->rows()[i], pump::Seria).trimmed() == series) {
            if (rows.isEmpty())
                tbpompe->setPosition(i);
            rows << tbpompe->rows()[i];
        }
    if (rows.isEmpty())
        return;
    diagram_ = zp::heating::seriesDiagram(t, rows);
    Image1->setPixmap(QPixmap::fromImage(diagram_));
}

void Tmfcalcululpompei::Image2MouseMove(int x)
{
    Image2->setPixmap(QPixmap::fromImage(
        rulerStrip(Image2->width(), Image2->height(), QRect(QPoint(x - 3, 0), QPoint(x + 3, Image2->height())))));
    diagramPointX = x;
    xMarked_ = true;
}

void Tmfcalcululpompei::Image3MouseMove(int y)
{
    Image3->setPixmap(QPixmap::fromImage(
        rulerStrip(Image3->width(), Image3->height(), QRect(QPoint(0, y - 3), QPoint(Image3->width(), y + 3)))));
    diagramPointY = y;
    yMarked_ = true;
}

void Tmfcalcululpompei::BitBtn2Click()
{
    if (!xMarked_ || !yMarked_) {
        Dialogs::info(this, kMarkBothRulers);
        return;
    }
    zp::heating::markWorkingPoint(diagram_, diagramPointX, diagramPointY);
    Image1->setPixmap(QPixmap::fromImage(diagram_));
}

void Tmfcalcululpompei::BitBtn4Click()
{
    Panel8->show();
}

void Tmfcalcululpompei::BitBtn6Click()
{
    Panel8->hide();
}

void Tmfcalcululpompei::BitBtn5Click()
{
    Panel8->hide();
    if (!tbpompe->table() || tbpompe->currentRow() < 0)
        return;
    const TableFile &t = *tbpompe->table();
    const int r = tbpompe->currentRow();
    QStringList line = zp::heating::partsLine(
        t.value(r, pump::Marca).trimmed() + QLatin1Char(' ') + t.value(r, pump::Tip).trimmed(), QStringLiteral("1"),
        t.value(r, pump::Pret).trimmed(), t.value(r, pump::Cod).trimmed());
    // The parts line keeps the flow the pump must give.
    line[zp::heating::part::Debit] = Edit2->text().trimmed();
    zp::heating::appendPartsLine(zp::heating::projectFolder(), line);
    close();
}

void Tmfcalcululpompei::BitBtn1Click()
{
    close();
}

Tmfcalcululpompei *mfcalcululpompei()
{
    return zp::formInstance<Tmfcalcululpompei>();
}

ZP_REGISTER_OPENER(mfcalcululpompei, [](const zp::core::OpenRequest &rq) {
    zp::thermal::showAsRequested(mfcalcululpompei(), rq);
});
