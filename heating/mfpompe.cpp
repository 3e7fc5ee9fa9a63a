#include "heating/mfpompe.h"

#include "core/menuwiring.h"
#include "heating/boilerroom.h"
#include "heating/equipment.h"
#include "heating/networktables.h"
#include "platform/forms/dbcontrols.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/text/numbers.h"
#include "thermal/totalstables.h"
#include "thermal/totalsui.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zp::heating;
using zp::DBEdit;
using zp::DBGrid;
using zp::DBNavigator;
using zp::Dialogs;
using zp::table::TableFile;
using zp::thermal::named;

namespace {

constexpr int kStrip = 22; // thickness of the two ruler strips

QPixmap strip(int w, int h, const QRect &mark)
{
    return QPixmap::fromImage(rulerStrip(w, h, mark));
}

} // namespace

Tmfpompe::Tmfpompe(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfpompe"));
    setWindowTitle(QStringLiteral("Alegerea Pompelor"));

    // ---- catalogue panel
    auto *cat = new QGroupBox(QStringLiteral("Baza de date a pompelor"), this);
    auto *cg = new QGridLayout(cat);
    catalogue = named(new DBGrid(this), QStringLiteral("catalogue"));
    catalogue->hide(); // the boxes show the current row; the grid keeps the position and filter
    using B = DBNavigator;
    DBNavigator1 = new DBNavigator(this, {B::First, B::Prior, B::Next, B::Last, B::Insert, B::Delete, B::Edit, B::Post});
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGrid(catalogue);
    const std::tuple<DBEdit **, const char *, const char *, const char *, const char *> edits[] = {
        {&DBEditMarca, "DBEditMarca", "Marca", "Introduceti marca de pompa", ""},
        {&DBEditSeria, "DBEditSeria", "Seria", "Introduceti seria constructiva", ""},
        {&DBEditTip, "DBEditTip", "Tip", "Introduceti tipul constructiv", ""},
        {&DBEditDiagrama, "DBEditDiagrama", "Diagrama", "Introduceti adresa si numele diagramei", ""},
        {&DBEditDebit, "DBEditDebit", "Debit", "Introduceti debitul maxim al diagramei", "mc/h"},
        {&DBEditInaltime, "DBEditInaltime", "Inaltime", "Introduceti inaltimea maxima a diagramei", "metri"},
        {&DBEditAlimentare, "DBEditAlimentare", "Alimentare", "Introduceti tensiunea de alimentare", "Volti"},
        {&DBEditPret, "DBEditPret", "Pret", "Introduceti pretul de livrare fara TVA", ""}};
    int r = 0;
    for (const auto &[edit, name, field, label, unit] : edits) {
        *edit = named(new DBEdit(this), QString::fromLatin1(name));
        (*edit)->bind(catalogue, QString::fromLatin1(field));
        DBNavigator1->addEdit(*edit);
        cg->addWidget(new QLabel(QString::fromLatin1(label), this), r, 0);
        cg->addWidget(*edit, r, 1);
        if (*unit)
            cg->addWidget(new QLabel(QString::fromLatin1(unit), this), r, 2);
        ++r;
    }
    for (DBEdit *e : {DBEditDebit, DBEditInaltime, DBEditPret})
        zp::installNumberFilter(e);
    cg->addWidget(DBNavigator1, r++, 0, 1, 3);
    BitBtn3 = named(new QPushButton(QStringLiteral("Selectioneaza marca de pompa"), this), QStringLiteral("BitBtn3"));
    BitBtn4 = named(new QPushButton(QStringLiteral("Pompa aleasa"), this), QStringLiteral("BitBtn4"));
    BitBtn2 = named(new QPushButton(QStringLiteral("Alege pompa din diagrama"), this), QStringLiteral("BitBtn2"));
    cg->addWidget(BitBtn3, r++, 0, 1, 3);
    cg->addWidget(BitBtn4, r++, 0, 1, 3);
    cg->addWidget(BitBtn2, r++, 0, 1, 3);

    // ---- selection panel
    auto *sel = new QGroupBox(this);
    auto *sg = new QGridLayout(sel);
    ComboBox2 = named(new QComboBox(this), QStringLiteral("ComboBox2"));
    ComboBox3 = named(new QComboBox(this), QStringLiteral("ComboBox3"));
    for (QComboBox *c : {ComboBox2, ComboBox3}) {
        c->setEditable(true);
        c->setMinimumWidth(170);
        zp::installNumberFilter(c->lineEdit());
    }
    SpeedButton1 = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Validati inaltimea aleasa"));
    ComboBox1 = named(new QComboBox(this), QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setMinimumWidth(170);
    ComboBox1->setEditText(QStringLiteral("Seria Constructiva"));
    BitBtn1 = named(new QPushButton(QStringLiteral("Inapoi"), this), QStringLiteral("BitBtn1"));
    sg->addWidget(new QLabel(QStringLiteral("Debit pompelor pe coloane"), this), 0, 0);
    sg->addWidget(ComboBox2, 0, 1);
    sg->addWidget(new QLabel(QStringLiteral("mc/h"), this), 0, 2);
    sg->addWidget(new QLabel(QStringLiteral("Inaltimea de Pompare  pe coloane"), this), 1, 0);
    sg->addWidget(ComboBox3, 1, 1);
    sg->addWidget(new QLabel(QStringLiteral("m"), this), 1, 2);
    sg->addWidget(SpeedButton1, 1, 3);
    sg->addWidget(new QLabel(QStringLiteral("Alegeti seria constructiva"), this), 2, 0);
    sg->addWidget(ComboBox1, 2, 1);
    sg->addWidget(BitBtn1, 3, 3);

    // ---- diagram panel
    auto *dia = new QGroupBox(QStringLiteral("Alegerea Pompelor dupa diagrama"), this);
    auto *dg = new QGridLayout(dia);
    dg->setHorizontalSpacing(0);
    dg->setVerticalSpacing(0);
    Image1 = named(new QLabel(this), QStringLiteral("Image1"));
    Image1->setFixedSize(kDiagramWidth, kDiagramHeight);
    Image1->setStyleSheet(QStringLiteral("background: white"));
    Image2 = named(new QLabel(this), QStringLiteral("Image2"));
    Image2->setFixedSize(kDiagramWidth, kStrip);
    Image3 = named(new QLabel(this), QStringLiteral("Image3"));
    Image3->setFixedSize(kStrip, kDiagramHeight + kRulerRise);
    Image2->setPixmap(strip(kDiagramWidth, kStrip, {}));
    Image3->setPixmap(strip(kStrip, kDiagramHeight + kRulerRise, {}));
    for (QLabel *l : {Image2, Image3}) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }
    auto *spacer = new QWidget(this);
    spacer->setFixedHeight(kRulerRise);
    dg->addWidget(Image3, 0, 0, 3, 1, Qt::AlignTop);
    dg->addWidget(spacer, 0, 1);
    dg->addWidget(Image1, 1, 1);
    dg->addWidget(Image2, 2, 1);

    Panel8 = named(new QGroupBox(QStringLiteral("Ati ales pompa cu caracteristicile"), this), QStringLiteral("Panel8"));
    auto *pg = new QGridLayout(Panel8);
    const std::pair<const char *, const char *> shown[] = {{"Marca", "Marca"}, {"Seria", "Seria"}, {"Tip ", "Tip"},
                                                           {"Cod", "Cod"}};
    int k = 0;
    for (const auto &[caption, field] : shown) {
        auto *e = new DBEdit(Panel8);
        e->setObjectName(QStringLiteral("Panel8") + QString::fromLatin1(field));
        e->setReadOnly(true);
        e->bind(catalogue, QString::fromLatin1(field));
        pg->addWidget(new QLabel(QString::fromLatin1(caption), Panel8), k, 0);
        pg->addWidget(e, k, 1);
        ++k;
    }
    BitBtn5 = named(new QPushButton(QStringLiteral("De acord"), Panel8), QStringLiteral("BitBtn5"));
    BitBtn6 = named(new QPushButton(QStringLiteral("Aleg alta"), Panel8), QStringLiteral("BitBtn6"));
    pg->addWidget(BitBtn5, k, 0);
    pg->addWidget(BitBtn6, k, 1);
    Panel8->hide();

    auto *left = new QVBoxLayout;
    left->addWidget(cat);
    left->addWidget(sel);
    left->addWidget(Panel8);
    left->addStretch(1);
    auto *main = new QHBoxLayout(this);
    main->addLayout(left);
    main->addWidget(dia, 1);

    zp::connectGuarded(SpeedButton1, &QPushButton::clicked, this, &Tmfpompe::SpeedButton1Click);
    zp::connectGuarded(ComboBox1, &QComboBox::activated, this, &Tmfpompe::ComboBox1Click);
    zp::connectGuarded(BitBtn2, &QPushButton::clicked, this, &Tmfpompe::BitBtn2Click);
    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfpompe::BitBtn3Click);
    zp::connectGuarded(BitBtn4, &QPushButton::clicked, this, &Tmfpompe::BitBtn4Click);
    zp::connectGuarded(BitBtn5, &QPushButton::clicked, this, &Tmfpompe::BitBtn5Click);
    zp::connectGuarded(BitBtn6, &QPushButton::clicked, this, &Tmfpompe::BitBtn6Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfpompe::BitBtn1Click);
}

bool Tmfpompe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (watched == Image2)
            Image2MouseMove(p.x());
        else if (watched == Image3)
            Image3MouseMove(p.y());
    }
    return zp::Form::eventFilter(watched, event);
}

void Tmfpompe::FormActivate()
{
    if (!zp::thermal::requireProject(this))
        return;
    dataSheetFolder = askDataSheetFolder(this);
    if (!catalogue->table())
        catalogue->setTable(openCatalogue(QString::fromLatin1(kPumpCatalogue)));
    ComboBox2->clear();
    ComboBox3->clear();
    const QString folder = projectFolder();
    const QString result = QString::fromLatin1(zp::thermal::kResultTable);
    if (TableFile::exists(folder, result)) {
        const auto t = TableFile::open(folder, result);
        t->reload();
        if (t->rowCount() > 0)
            ComboBox2->addItems(flowEntries(t->rowValues(0)));
    }
    Panel8->hide();
    if (tableExists(folder, kRingTable)) {
        const auto ring = TableFile::open(folder, QString::fromLatin1(kRingTable));
        for (int row = 0; row < ring->rowCount(); ++row)
            if (ring->value(row, seg::Hpres).trimmed().isEmpty()) {
                Dialogs::info(this, kUnsizedSegments);
                return;
            }
    }
    const HeadList heads = columnHeadsOfProject(folder);
    ComboBox3->addItems(heads.entries);
    if (heads.incomplete)
        Dialogs::info(this, kUnsizedSegments);
}

void Tmfpompe::SpeedButton1Click()
{
    ComboBox1->clear();
    ComboBox1->setEditText(QStringLiteral("Seria Constructiva"));
    if (!catalogue->table())
        return;
    const bool hotWater = ComboBox2->currentText().left(6) == QLatin1String("a.c.m.");
    const double head = hotWater ? 0 : catalogueNumber(entryValue(ComboBox3->currentText()),
                                                      QStringLiteral("Inaltimea de pompare"));
    const double flow = catalogueNumber(entryValue(ComboBox2->currentText()), QStringLiteral("Debitul pompei"));
    const TableFile &t = *catalogue->table();
    for (int row : seriesRows(t, catalogue->rows(), head, flow))
        ComboBox1->addItem(t.value(row, pump::Seria).trimmed());
    ComboBox1->setEditText(QStringLiteral("Seria Constructiva"));
    catalogue->first();
}

void Tmfpompe::ComboBox1Click()
{
    if (!catalogue->table())
        return;
    const QString series = ComboBox1->currentText().trimmed();
    const TableFile &t = *catalogue->table();
    QList<int> rows;
    for (int i = 0; i < catalogue->count(); ++i)
        if (t.value(catalogue->rows()[i], pump::Seria).trimmed() == series) {
            if (rows.isEmpty())
                catalogue->setPosition(i);
            rows << catalogue->rows()[i];
        }
    if (rows.isEmpty())
        return;
    diagram_ = seriesDiagram(t, rows);
    showDiagram();
}

void Tmfpompe::showDiagram()
{
    Image1->setPixmap(QPixmap::fromImage(diagram_));
}

void Tmfpompe::Image2MouseMove(int x)
{
    Image2->setPixmap(strip(Image2->width(), Image2->height(), QRect(QPoint(x - 3, 0), QPoint(x + 3, Image2->height()))));
    diagramPointX = x;
}

void Tmfpompe::Image3MouseMove(int y)
{
    Image3->setPixmap(strip(Image3->width(), Image3->height(), QRect(QPoint(0, y - 3), QPoint(Image3->width(), y + 3))));
    diagramPointY = y;
}

void Tmfpompe::BitBtn2Click()
{
    markWorkingPoint(diagram_, diagramPointX, diagramPointY);
    showDiagram();
}

void Tmfpompe::BitBtn3Click()
{
    QString brand = Dialogs::inputBox(this, QStringLiteral("Introduceti marca pompelor asa cum a fost ea scrisa"),
                                      QStringLiteral("Marca Pompei"), QStringLiteral("Pompa"));
    if (brand.isNull())
        brand = QStringLiteral("Pompa");
    brand = brand.trimmed();
    catalogue->setFilter([brand](const TableFile &t, int r) { return t.value(r, pump::Marca).trimmed() == brand; });
    catalogue->first();
}

void Tmfpompe::BitBtn4Click()
{
    Panel8->show();
}

void Tmfpompe::BitBtn6Click()
{
    Panel8->hide();
}

void Tmfpompe::BitBtn5Click()
{
    Panel8->hide();
    if (!catalogue->table() || catalogue->currentRow() < 0)
        return;
    const TableFile &t = *catalogue->table();
    const int r = catalogue->currentRow();
    QStringList l = partsLine(t.value(r, pump::Marca).trimmed() + QLatin1Char(' ') + t.value(r, pump::Tip).trimmed(),
                              QStringLiteral("1"), t.value(r, pump::Pret).trimmed(), t.value(r, pump::Cod).trimmed());
    l[part::Debit] = entryValue(ComboBox2->currentText());
    appendPartsLine(projectFolder(), l);
    close();
}

void Tmfpompe::BitBtn1Click()
{
    close();
}

Tmfpompe *mfpompe()
{
    return zp::formInstance<Tmfpompe>();
}

ZP_REGISTER_OPENER(mfpompe, [](const zp::core::OpenRequest &rq) { showChoiceForm(mfpompe(), rq); });
