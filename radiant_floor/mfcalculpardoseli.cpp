#include "radiant_floor/mfcalculpardoseli.h"
#include "radiant_floor/openers.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "core/mfdesign.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"
#include "platform/forms/numberbox.h"
#include "platform/forms/stringgrid.h"
#include "platform/text/numbers.h"
#include "platform/table/tablefile.h"
#include "radiant_floor/nomogram.h"
#include "radiant_floor/raporttabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

using namespace zp::radiant;
using zp::Dialogs;
using zp::core::ctx;

namespace {

template <class W> W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

const QString kNoCovering = QStringLiteral("Material");
const QString kNoPipe = QStringLiteral("0");
const QString kNoRoomType = QStringLiteral("Tipul incaperii");
const QString kNoZone = QStringLiteral("-");
const QString kChooseRoomType = QStringLiteral("Trebuie sa alegeti tipul incaperii");
const QString kChoosePipe = QStringLiteral("Alegeti un diametru de teava");
const QString kNoExterior = QStringLiteral("Camera nu are elemente exterioare: completati suprafata pardoselii");
const QString kSaveFirst = QStringLiteral("Salvati mai intai zonele camerei");

constexpr int kGridRows = 50;        // rows of the zone grid at least (it grows with the zones)
constexpr int kImageLeft = 40;       // nomogram position on the design panel, pixels
constexpr int kImageTop = 28;
// Candidate cells are 30 pixels wide once a covering is chosen, and the zone grid's columns
// 60 and 86: wide enough for "27,8" and "Temp.med.ag.ter" in the program's font.
constexpr int kCandidateWidth = 30;
const char *const kYellow = "color: yellow;";
const char *const kLime = "color: lime;";

// An enabled box that shows its placeholder ("0", "Material") reads as enabled:
// the placeholder takes the box's ordinary text colour (a disabled box keeps its grey).
void plainPlaceholder(QComboBox *box)
{
    QPalette p = box->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::PlaceholderText, p.color(g, QPalette::ButtonText));
    box->setPalette(p);
}

// The flux scale under the nomogram: its text lists the values, and each value
// is drawn under its own grid line (x of the nomogram, pixels) whatever the font.
class FluxScale : public QLabel {
public:
    FluxScale(const QString &values, std::function<double(double)> xOf) : QLabel(values), xOf_(std::move(xOf)) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics fm(font());
        const auto values = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &v : values) {
            const int w = fm.horizontalAdvance(v);
            const int x = std::clamp(int(std::lround(xOf_(v.toDouble()))) - w / 2, 0, std::max(0, width() - w));
            p.drawText(QRect(x, 0, w, height()), Qt::AlignCenter, v);
        }
    }

private:
    std::function<double(double)> xOf_;
};

} // namespace

Tmfcalculpardoseli::Tmfcalculpardoseli(QWidget *parent) : zp::Form(parent)
{
    setObjectName(QStringLiteral("mfcalculpardoseli"));
    setWindowTitle(QStringLiteral("Proiectare Pardoseli rerovie"));

    QFont titleFont = font();
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    Label1 = named(new QLabel(QStringLiteral("Pardoseli Revurov"), this), "Label1");
    Label5 = named(new QLabel(QStringLiteral("Pardoseli Revurov"), this), "Label5");
    Label1->setFont(titleFont);
    Label5->setFont(titleFont);
    Label3 = named(new QLabel(QStringLiteral("Zantrel - Pardoseli Revurov"), this), "Label3");

    Label10 = named(new QLabel(QStringLiteral("Necesar incalzire (W)"), this), "Label10");
    Edit1 = named(new zp::NumberBox(this), "Edit1");
    Label12 = named(new QLabel(QStringLiteral("Suprafata mp"), this), "Label12");
    Edit2 = named(new zp::NumberBox(this), "Edit2");
    Edit1->setAccessibleName(Label10->text());
    Edit2->setAccessibleName(Label12->text());
    Label60 = named(new QLabel(QStringLiteral("Temperatura interioara"), this), "Label60");
    Edit3 = named(new QLineEdit(this), "Edit3");
    zp::installSignedNumberFilter(Edit3);
    Label2 = named(new QLabel(QStringLiteral("°C"), this), "Label2");
    for (QLineEdit *e : {static_cast<QLineEdit *>(Edit1), static_cast<QLineEdit *>(Edit2), Edit3})
        e->setMaximumWidth(90);

    ComboBox3 = named(new QComboBox(this), "ComboBox3");
    ComboBox3->addItems(roomTypes());
    ComboBox3->setPlaceholderText(kNoRoomType);
    ComboBox3->setCurrentIndex(-1);
    ComboBox3->setMinimumWidth(330);

    StringGrid5 = named(new zp::StringGrid(this), "StringGrid5");
    StringGrid5->setFixedRows(1);
    StringGrid5->setFixedCols(0);
    StringGrid5->setColCount(ZoneColumnCount);
    StringGrid5->setRowCountTotal(kGridRows);
    StringGrid5->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    StringGrid5->setMinimumHeight(170);
    StringGrid5->setTextElideMode(Qt::ElideNone);
    StringGrid5->setWordWrap(true);
    {
        QFont g = StringGrid5->font();
        g.setPointSize(8);
        StringGrid5->setFont(g);
    }

    BitBtn3 = named(new QPushButton(QStringLiteral("Calculeaza Zonele"), this), "BitBtn3");
    Label67 = named(new QLabel(QStringLiteral(" Teava"), this), "Label67");
    ComboBox2 = named(new QComboBox(this), "ComboBox2");
    ComboBox2->addItems({QStringLiteral("17x2"), QStringLiteral("20x2")});
    ComboBox2->setPlaceholderText(kNoPipe);
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setMinimumWidth(80);
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    ComboBox1->addItems(coverings());
    ComboBox1->setPlaceholderText(kNoCovering);
    plainPlaceholder(ComboBox1);
    plainPlaceholder(ComboBox2);
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setMinimumWidth(200);
    BitBtn4 = named(new QPushButton(QStringLiteral("Salveaza"), this), "BitBtn4");
    BitBtn1 = named(new QPushButton(QStringLiteral("Tipareste"), this), "BitBtn1");

    // ---- the white design panel: nomogram on the left, candidates and spacings on the right
    Panel7 = named(new QFrame(this), "Panel7");
    Panel7->setFrameShape(QFrame::Box);
    Panel7->setAutoFillBackground(true);
    {
        QPalette p = Panel7->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, Qt::black);
        Panel7->setPalette(p);
    }
    Panel7->setFixedHeight(440);
    Panel7->setMinimumWidth(960);
    auto place = [this](QWidget *w, int x, int y, int width, int height) {
        w->setParent(Panel7);
        w->setGeometry(x, y, width, height);
    };
    QFont small = font();
    small.setPixelSize(10);
    Label19 = named(new QLabel(QStringLiteral("Diagramele caderilor specifice de temperatura")), "Label19");
    place(Label19, kImageLeft, 4, 417, 20);
    Label19->setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    Label19->setFont(bold);
    Image1 = named(new QLabel, "Image1");
    place(Image1, kImageLeft, kImageTop, kNomogramWidth, kNomogramHeight);
    Label59 = named(new QLabel(QStringLiteral("[K]")), "Label59");
    place(Label59, 6, 6, 30, 16);
    for (int i = 0; i < 26; ++i) {
        const int y = kImageTop + kNomogramHeight - 13 * i - 6;
        auto *a = new QLabel(QString::number(14 + i));
        a->setObjectName(QStringLiteral("Scale17_%1").arg(14 + i));
        auto *b = new QLabel(QString::number(i));
        b->setObjectName(QStringLiteral("Scale20_%1").arg(i));
        for (QLabel *l : {a, b}) {
            place(l, 12, y, 24, 12);
            l->setFont(small);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->hide();
        }
        scale17 << a;
        scale20 << b;
    }
    // The trace's x of a flux (W/m2) for each pipe: x = 2,6 q - 52 and x = 3,2 q.
    Label4 = named(new FluxScale(QStringLiteral("30   40     50     60     70     80    90     100   110  120   130   140  "
                                                "150   160  170  180"),
                                 [](double q) { return 2.6 * q - 52; }),
                   "Label4");
    Label17 = named(new FluxScale(QStringLiteral("0               10               30               50                70 "
                                                 "               90                110             130 "),
                                  [](double q) { return 3.2 * q; }),
                    "Label17");
    for (QLabel *l : {Label4, Label17}) {
        place(l, kImageLeft, kImageTop + kNomogramHeight + 2, 440, 14);
        l->setFont(small);
        l->hide();
    }
    Label58 = named(new QLabel(QStringLiteral("Flux rerovi unitar [W/mp]")), "Label58");
    place(Label58, kImageLeft + 130, kImageTop + kNomogramHeight + 18, 200, 16);
    CheckBox4 = named(new QCheckBox(QStringLiteral("Compara")), "CheckBox4");
    place(CheckBox4, kImageLeft, kImageTop + kNomogramHeight + 38, 100, 20);
    CheckBox3 = named(new QCheckBox(QStringLiteral("Trasare")), "CheckBox3");
    place(CheckBox3, kImageLeft + 120, kImageTop + kNomogramHeight + 38, 100, 20);

    const int right = kImageLeft + kNomogramWidth + 30;
    StringGrid6 = named(new zp::StringGrid, "StringGrid6");
    place(StringGrid6, right, kImageTop, 16 * kCandidateWidth + 54, 46);
    StringGrid6->setTextElideMode(Qt::ElideNone);
    StringGrid6->setFixedRows(0);
    StringGrid6->setFixedCols(1);
    StringGrid6->setColCount(17);
    StringGrid6->setRowCountTotal(2);
    StringGrid6->verticalHeader()->setDefaultSectionSize(20);
    for (int c = 0; c < 17; ++c)
        StringGrid6->setColWidth(c, 20);
    StringGrid6->setCursor(Qt::PointingHandCursor);
    StringGrid6->setFont(small);
    StringGrid6->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid6->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Label66 = named(new QLabel(kNoZone), "Label66");
    place(Label66, right, kImageTop + 58, 200, 20);
    Label66->setFont(bold);

    Panel8 = named(new QFrame, "Panel8");
    place(Panel8, right, kImageTop + 86, 90, 11 * 22 + 8);
    Panel8->setStyleSheet(QStringLiteral("QFrame#Panel8 { background: navy; } QLabel:disabled { color: #6070a0; }"));
    {
        auto *v = new QVBoxLayout(Panel8);
        v->setContentsMargins(8, 4, 4, 4);
        v->setSpacing(2);
        const struct {
            QLabel **label;
            const char *name;
            int spacing;
        } spacings[] = {{&Label62, "Label62", 330}, {&Label74, "Label74", 300}, {&Label63, "Label63", 250},
                        {&Label73, "Label73", 225}, {&Label72, "Label72", 200}, {&Label64, "Label64", 160},
                        {&Label71, "Label71", 150}, {&Label70, "Label70", 100}, {&Label65, "Label65", 80},
                        {&Label69, "Label69", 75},  {&Label68, "Label68", 50}};
        for (const auto &s : spacings) {
            auto *l = named(new QLabel(QStringLiteral("l=") + QString::number(s.spacing), Panel8), s.name);
            l->setStyleSheet(QString::fromLatin1(kYellow));
            l->setCursor(Qt::PointingHandCursor);
            l->setMouseTracking(true);
            l->installEventFilter(this);
            l->setEnabled(false);
            *s.label = l;
            spacingOf_.insert(l, s.spacing);
            v->addWidget(l);
        }
    }
    Panel8->hide();

    auto *tmCaption = new QLabel(QStringLiteral("t<sub>m</sub>"));
    tmCaption->setTextFormat(Qt::RichText);
    place(tmCaption, right + 110, kImageTop + 90, 24, 20);
    Edit4 = named(new QLineEdit, "Edit4");
    place(Edit4, right + 136, kImageTop + 88, 70, 22);
    Edit4->setReadOnly(true);
    Label61 = named(new QLabel(QStringLiteral("Flux total")), "Label61");
    place(Label61, right + 110, kImageTop + 124, 70, 20);
    Edit5 = named(new zp::NumberBox, "Edit5");
    place(Edit5, right + 180, kImageTop + 122, 100, 22);
    Edit5->setAccessibleName(Label61->text());

    // ---- layout of the form
    auto *top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addStretch(1);
    top->addWidget(Label5);
    auto *boxes = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{Label10, Edit1, Label12, Edit2, Label60, Edit3, Label2})
        boxes->addWidget(w);
    boxes->addSpacing(16);
    boxes->addWidget(ComboBox3);
    boxes->addStretch(1);
    auto *choices = new QHBoxLayout;
    choices->addWidget(BitBtn3);
    choices->addSpacing(16);
    choices->addWidget(Label67);
    choices->addWidget(ComboBox2);
    choices->addWidget(ComboBox1);
    choices->addStretch(1);
    choices->addWidget(BitBtn4);
    choices->addWidget(BitBtn1);
    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(boxes);
    main->addWidget(StringGrid5, 1);
    main->addLayout(choices);
    main->addWidget(Panel7);
    main->addWidget(Label3);
    resize(1240, 860);

    setTitles();
    picture_ = blankNomogram();
    showPicture();

    zp::connectGuarded(BitBtn3, &QPushButton::clicked, this, &Tmfcalculpardoseli::BitBtn3Click);
    zp::connectGuarded(BitBtn4, &QPushButton::clicked, this, &Tmfcalculpardoseli::BitBtn4Click);
    zp::connectGuarded(BitBtn1, &QPushButton::clicked, this, &Tmfcalculpardoseli::BitBtn1Click);
    zp::connectGuarded(Edit3, &QLineEdit::textChanged, this, &Tmfcalculpardoseli::Edit3Change);
    zp::connectGuarded(ComboBox2, &QComboBox::currentIndexChanged, this, &Tmfcalculpardoseli::ComboBox2Change);
    zp::connectGuarded(ComboBox1, &QComboBox::currentIndexChanged, this, &Tmfcalculpardoseli::ComboBox1Change);
    zp::connectGuarded(StringGrid5, &zp::StringGrid::selectCell, this, &Tmfcalculpardoseli::StringGrid5SelectCell);
    zp::connectGuarded(StringGrid6, &zp::StringGrid::selectCell, this, &Tmfcalculpardoseli::StringGrid6SelectCell);
    zp::connectGuarded(CheckBox3, &QCheckBox::toggled, this, &Tmfcalculpardoseli::CheckBox3Click);
}

Tmfcalculpardoseli::~Tmfcalculpardoseli() = default;

// ---------------------------------------------------------------- reading the form

QString Tmfcalculpardoseli::room() const
{
    return mfdesign() ? mfdesign()->Edit2->text() : ctx().currentRoomName;
}

bool Tmfcalculpardoseli::roomChosen() const
{
    const QString chosen = room();
    return !chosen.isEmpty() && chosen != zp::core::kNoRoom;
}

QString Tmfcalculpardoseli::client() const
{
    return mfdesign() ? mfdesign()->Edit1->text() : ctx().clientName;
}

QString Tmfcalculpardoseli::folder() const
{
    return ctx().clientFolder.isEmpty() ? ctx().projectFolder : ctx().clientFolder;
}

QString Tmfcalculpardoseli::coveringText() const
{
    return ComboBox1->currentIndex() < 0 ? kNoCovering : ComboBox1->currentText();
}

QString Tmfcalculpardoseli::pipeText() const
{
    return ComboBox2->currentIndex() < 0 ? kNoPipe : ComboBox2->currentText();
}

QString Tmfcalculpardoseli::roomTypeText() const
{
    return ComboBox3->currentIndex() < 0 ? kNoRoomType : ComboBox3->currentText();
}

QList<QStringList> Tmfcalculpardoseli::gridRows() const
{
    QList<QStringList> rows;
    for (int r = 0; r < StringGrid5->rowCountTotal(); ++r) {
        QStringList row;
        for (int c = 0; c < ZoneColumnCount; ++c)
            row << StringGrid5->cell(c, r);
        rows << row;
    }
    return rows;
}

// ---------------------------------------------------------------- the zone grid

void Tmfcalculpardoseli::setTitles()
{
    StringGrid5->setColWidth(0, 60);
    for (int c = 1; c < ZoneColumnCount; ++c)
        StringGrid5->setColWidth(c, c == ZcFloorTemp || c == ZcAgentTemp ? 96 : 86);
    StringGrid5->setRowHeight(0, 32); // titles on two lines
    for (int c = 0; c < ZoneColumnCount; ++c)
        StringGrid5->setCell(c, 0, zoneGridTitles()[c]);
}

// Writes rows from `firstRow` on and empties every other row below the titles.
void Tmfcalculpardoseli::setZoneRows(const QList<QStringList> &rows, int firstRow, int rowCount)
{
    StringGrid5->setRowCountTotal(std::max(rowCount, firstRow + int(rows.size())));
    StringGrid5->clearCells();
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < ZoneColumnCount && c < rows[i].size(); ++c)
            StringGrid5->setCell(c, firstRow + i, rows[i][c]);
}

namespace {
// The room the grid holds: its folder and its name as the tables store it, so a name
// typed with Ș/Ț is the room of the same name read back with Ş/Ţ.
QString heldRoomKey(const QString &folder, const QString &room)
{
    return folder + QLatin1Char('\n') + zp::table::asStored(room);
}
} // namespace

void Tmfcalculpardoseli::resetCurrentZone()
{
    currentZoneRow_ = 1;
    currentZoneName_ = StringGrid5->rowCountTotal() > 1 ? StringGrid5->cell(ZcName, 1) : QString();
    Label66->setText(currentZoneName_.isEmpty() ? kNoZone : currentZoneName_);
    // The highlighted zone is the one a temperature or a covering picked goes to.
    StringGrid5->markCurrentRow(currentZoneName_.isEmpty() ? -1 : 1);
}

bool Tmfcalculpardoseli::holdsUnsavedZones() const
{
    return !heldKey_.isEmpty() && zoneContent(gridRows()) != keptZones_;
}

// Every activation reloads the room's zone file or zones the room again, so the grid
// follows the room's tables. Only the zones of the room already held that the designer
// changed and has not saved stay as they are: the program's end asks before they are lost.
// A heat need or floor area the designer typed for the room held stays while its tables
// give none.
void Tmfcalculpardoseli::FormActivate()
{
    setTitles();
    // No room in the main window (another project just started): nothing to zone.
    if (!roomChosen())
        return;
    const bool sameRoom = heldRoomKey(folder(), room()) == heldKey_;
    if (sameRoom && holdsUnsavedZones()) {
        showRoomFigures(zoneRoom(folder(), room()), true);
        return;
    }
    if (zoneFileExists(folder(), room()))
        loadZones(sameRoom);
    else
        zoneTheRoom(sameRoom);
}

void Tmfcalculpardoseli::showFigure(zp::NumberBox *box, QString &shown, const QString &fromTables, bool sameRoom)
{
    // A figure of the tables always shows. Without one, a figure the designer typed for the
    // room held stays; any other text (another room's, one the tables gave before) goes.
    const bool typed = box->text() != shown;
    if (fromTables.isEmpty() && sameRoom && typed)
        return;
    box->setText(fromTables);
    shown = fromTables;
}

void Tmfcalculpardoseli::showRoomFigures(const Zoning &z, bool sameRoom)
{
    // The heat need comes from the room's additions row, the floor area also needs an
    // exterior element: a room without either has the designer type the figure.
    showFigure(Edit1, needShown_, z.heatNeed.value_or(QString()), sameRoom);
    showFigure(Edit2, areaShown_, z.heatNeed ? z.floorArea.value_or(QString()) : QString(), sameRoom);
}

void Tmfcalculpardoseli::showInteriorTemperature(const std::optional<QString> &ti, bool sameRoom)
{
    if (ti) {
        Edit3->setText(*ti);
        return;
    }
    if (sameRoom)
        return;
    {
        // Emptied without its change, which would ask for a room type; its candidates go below.
        const QSignalBlocker quiet(Edit3);
        Edit3->clear();
    }
    for (int c = 0; c < StringGrid6->colCount(); ++c)
        StringGrid6->setCell(c, 0, QString());
}

void Tmfcalculpardoseli::askForArea(const Zoning &z, bool sameRoom)
{
    if (z.noExteriorElements && !sameRoom)
        Dialogs::info(this, kNoExterior);
}

void Tmfcalculpardoseli::loadZones(bool sameRoom)
{
    const QList<QStringList> records = loadZoneFile(folder(), room());
    QList<QStringList> zones = records.mid(1);
    setZoneRows(zones, 1, std::max<int>(2, int(records.size())));
    // A file always starts with the titles; the grid keeps its own title row.
    setTitles();
    heldKey_ = heldRoomKey(folder(), room());
    keptZones_ = zoneContent(gridRows());
    resetCurrentZone();
    // The figures of the room's tables: they are not kept in the zone file. Tables that
    // cannot be read leave no figure of theirs or of another room, only what was typed.
    showRoomFigures(Zoning{}, sameRoom);
    showInteriorTemperature(std::nullopt, sameRoom);
    const Zoning z = zoneRoom(folder(), room());
    showRoomFigures(z, sameRoom);
    showInteriorTemperature(z.interiorTemp, sameRoom);
    askForArea(z, sameRoom);
}

void Tmfcalculpardoseli::zoneTheRoom(bool sameRoom)
{
    const Zoning z = zoneRoom(folder(), room()); // throws before anything changes
    if (sameRoom) {
        // The same room zoned again: the zones' columns 0 to 5 are made anew, and what was
        // designed on each row (columns 6 to 13) stays.
        const int rows = std::max<int>(kGridRows, int(z.zones.size()) + 1);
        QList<QStringList> kept;
        for (int r = 1; r < rows; ++r) {
            QStringList row;
            for (int c = 0; c < ZoneColumnCount; ++c)
                row << (c > ZcFlux && r < StringGrid5->rowCountTotal() ? StringGrid5->cell(c, r) : QString());
            if (r - 1 < z.zones.size())
                for (int c = 0; c <= ZcFlux && c < z.zones[r - 1].size(); ++c)
                    row[c] = z.zones[r - 1][c];
            kept << row;
        }
        setZoneRows(kept, 1, rows);
    } else {
        setZoneRows(z.zones, 1, kGridRows);
    }
    showInteriorTemperature(z.interiorTemp, sameRoom);
    showRoomFigures(z, sameRoom);
    heldKey_ = heldRoomKey(folder(), room());
    keptZones_ = zoneContent(gridRows());
    resetCurrentZone();
    handOver();
    setWindowTitle(QStringLiteral("Zantrel Proiectarea Pardoselilor"));
    askForArea(z, sameRoom);
}

// The main window's element list: the room's elements, then each zone with its spacing text.
void Tmfcalculpardoseli::handOver()
{
    Tmfdesign *md = mfdesign();
    if (!md)
        return;
    QList<QStringList> lines;
    for (const ElementLine &e : roomElements(folder(), room()))
        lines << QStringList{e.name, e.length};
    for (int r = 1; r < StringGrid5->rowCountTotal(); ++r) {
        const QString name = StringGrid5->cell(ZcName, r);
        if (name.isEmpty())
            break;
        lines << QStringList{name, StringGrid5->cell(ZcSpacing, r)};
    }
    if (lines.isEmpty())
        lines << QStringList{QString(), QString()};
    md->StringGrid4->clearCells();
    md->StringGrid4->setRowTexts(0, lines);
    md->StringGrid4->clearCurrentCell(); // a line of the list as it was names nothing here
}

void Tmfcalculpardoseli::letGoOfProject()
{
    setZoneRows({}, 1, kGridRows);
    heldKey_.clear();
    keptZones_.clear();
    resetCurrentZone();
    for (zp::NumberBox *box : {Edit1, Edit2})
        box->clear();
    needShown_.clear();
    areaShown_.clear();
    showInteriorTemperature(std::nullopt, false);
    Edit4->clear();
    Edit5->clear();
}

// Closing zones the room again (columns 0 to 5; the designs of columns 6 to 13 stay) and
// hands the zones over to the main window's list. Zones the designer changed and has not
// saved are handed over as they are: zoning them again would drop those changes unasked.
void Tmfcalculpardoseli::FormClose()
{
    setTitles();
    const bool sameRoom = heldRoomKey(folder(), room()) == heldKey_;
    if (heldKey_.isEmpty() || (sameRoom && holdsUnsavedZones())) {
        handOver(); // no room was zoned or loaded, or its changes are kept
        return;
    }
    zoneTheRoom(sameRoom);
}

void Tmfcalculpardoseli::BitBtn3Click()
{
    QList<QStringList> rows = gridRows().mid(1);
    // "Central" takes the room's heat need and floor area: the boxes are read whole first.
    if (std::any_of(rows.cbegin(), rows.cend(), [](const QStringList &r) { return r.value(ZcName) == kCentralZone; }))
        zp::requireSizes({Edit1, Edit2});
    rows = recalculateZones(rows, Edit1->text(), Edit2->text());
    for (int i = 0; i < rows.size(); ++i)
        for (int c = ZcArea; c <= ZcFlux; ++c)
            if (StringGrid5->cell(c, i + 1) != rows[i][c])
                StringGrid5->setCell(c, i + 1, rows[i][c]);
}

// ---------------------------------------------------------------- candidates and choices

void Tmfcalculpardoseli::fillCandidates()
{
    // Without an interior temperature the room has no candidates yet.
    double ti = 0; // °C
    const QStringList row = zp::text::tryParseFloat(Edit3->text().trimmed(), ti)
                                ? candidateRow(Edit3->text(), roomTypeText())
                                : QStringList(17);
    for (int c = 0; c < 17; ++c)
        StringGrid6->setCell(c, 0, row[c]);
}

void Tmfcalculpardoseli::Edit3Change()
{
    if (coveringText() == kNoCovering)
        return;
    if (roomTypeText() == kNoRoomType) {
        Dialogs::info(this, kChooseRoomType);
        return;
    }
    if (zp::text::isPartialNumber(Edit3->text())) {
        for (int c = 0; c < 17; ++c)
            StringGrid6->setCell(c, 0, QString());
        return;
    }
    fillCandidates();
}

void Tmfcalculpardoseli::showPipeScales(Pipe pipe)
{
    const bool p17 = pipe == Pipe::P17x2;
    for (QLabel *l : scale17)
        l->setVisible(p17);
    for (QLabel *l : scale20)
        l->setVisible(!p17);
    Label4->setVisible(p17);
    Label17->setVisible(!p17);
}

void Tmfcalculpardoseli::showPicture()
{
    Image1->setPixmap(QPixmap::fromImage(picture_));
}

void Tmfcalculpardoseli::ComboBox2Change()
{
    if (quiet_)
        return;
    {
        const QScopedValueRollback q(quiet_, true);
        ComboBox1->setCurrentIndex(-1);
    }
    const Pipe pipe = pipeOf(pipeText());
    const QList<int> own = spacingsOf(pipe);
    for (auto it = spacingOf_.cbegin(); it != spacingOf_.cend(); ++it)
        it.key()->setEnabled(own.contains(it.value()));
    if (pipe == Pipe::None)
        return;
    showPipeScales(pipe);
    if (pipe == Pipe::P17x2) {
        drawGrid(picture_, pipe);
        showPicture();
    }
}

void Tmfcalculpardoseli::ComboBox1Change()
{
    if (quiet_)
        return;
    const Pipe pipe = pipeOf(pipeText());
    if (pipe == Pipe::None) {
        Dialogs::info(this, kChoosePipe);
        const QScopedValueRollback q(quiet_, true);
        ComboBox1->setCurrentIndex(-1);
        return;
    }
    if (!CheckBox4->isChecked()) {
        drawGrid(picture_, pipe);
        showPicture();
    }
    const std::optional<Covering> covering = coveringOf(coveringText());
    if (!covering)
        return;
    if (roomTypeText() == kNoRoomType) {
        Dialogs::info(this, kChooseRoomType);
        return;
    }
    fillCandidates();
    StringGrid6->setColWidth(0, 50);
    for (int c = 1; c < 17; ++c)
        StringGrid6->setColWidth(c, kCandidateWidth);
    StringGrid6->setCell(0, 1, QStringLiteral("Contur"));
    for (int c = 1; c < 17; ++c)
        StringGrid6->setCell(c, 1, contourTemperatures()[c - 1]);
    Panel8->show();
    const QString name = currentZoneName_.isEmpty() ? StringGrid5->cell(ZcName, 1) : currentZoneName_;
    Label66->setText(name.isEmpty() ? kNoZone : name);
    drawCovering(picture_, pipe, *covering);
    showPicture();
}

void Tmfcalculpardoseli::StringGrid5SelectCell(int, int row)
{
    if (row < 1)
        return;
    currentZoneRow_ = row;
    currentZoneName_ = StringGrid5->cell(ZcName, row);
    Label66->setText(currentZoneName_.isEmpty() ? kNoZone : currentZoneName_);
    if (!CheckBox3->isChecked())
        return;
    double q = 0;
    if (!zp::text::tryParseFloat(StringGrid5->cell(ZcFlux, row), q))
        return;
    if (const std::optional<int> x = traceX(pipeOf(pipeText()), q)) {
        drawTrace(picture_, *x);
        showPicture();
    }
}

void Tmfcalculpardoseli::StringGrid6SelectCell(int col, int row)
{
    if (Label66->text() == kNoZone || currentZoneRow_ < 1 || currentZoneRow_ >= StringGrid5->rowCountTotal())
        return;
    StringGrid5->setCell(ZcFloorTemp, currentZoneRow_, StringGrid6->cell(col, row));
}

void Tmfcalculpardoseli::CheckBox3Click()
{
    StringGrid5->setCursor(CheckBox3->isChecked() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// ---------------------------------------------------------------- design of the current zone

void Tmfcalculpardoseli::designZone(int spacing_mm)
{
    const std::optional<Covering> covering = coveringOf(coveringText());
    if (!covering || Label66->text() == kNoZone || currentZoneRow_ < 1 ||
        currentZoneRow_ >= StringGrid5->rowCountTotal())
        return;
    QStringList row;
    for (int c = 0; c < ZoneColumnCount; ++c)
        row << StringGrid5->cell(c, currentZoneRow_);
    const ZoneDesign d =
        zp::radiant::designZone(row, pipeOf(pipeText()), *covering, spacing_mm, Edit3->text(), roomTypeText());
    if (!d.refusal.isEmpty()) {
        Dialogs::info(this, d.refusal);
        return;
    }
    if (d.row.isEmpty())
        return;
    for (int c = ZcAgentTemp; c <= ZcSpacing; ++c)
        StringGrid5->setCell(c, currentZoneRow_, d.row[c]);
    Edit4->setText(d.agentTemp);
    Edit5->setText(totalHeatGiven(gridRows().mid(1)));
    Edit4Change();
    if (d.messages.contains(kLongPipeWarning))
        Dialogs::info(this, kLongPipeWarning);
}

// The temperature warnings of the agent temperature the design just put into Edit4.
void Tmfcalculpardoseli::Edit4Change()
{
    double tm = 0;
    if (!zp::text::tryParseFloat(Edit4->text(), tm))
        return;
    for (const QString &w : agentTemperatureWarnings(tm, roomTypeText()))
        Dialogs::info(this, w);
}

void Tmfcalculpardoseli::Label68Click() { designZone(50); }
void Tmfcalculpardoseli::Label69Click() { designZone(75); }
void Tmfcalculpardoseli::Label65Click() { designZone(80); }
void Tmfcalculpardoseli::Label70Click() { designZone(100); }
void Tmfcalculpardoseli::Label71Click() { designZone(150); }
void Tmfcalculpardoseli::Label64Click() { designZone(160); }
void Tmfcalculpardoseli::Label72Click() { designZone(200); }
void Tmfcalculpardoseli::Label73Click() { designZone(225); }
void Tmfcalculpardoseli::Label63Click() { designZone(250); }
void Tmfcalculpardoseli::Label74Click() { designZone(300); }
void Tmfcalculpardoseli::Label62Click() { designZone(330); }

// Pointing at a spacing label colours it; a click designs the current zone for its spacing.
bool Tmfcalculpardoseli::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label || !spacingOf_.contains(label))
        return zp::Form::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (label->isEnabled())
            label->setStyleSheet(QString::fromLatin1(kLime));
        break;
    case QEvent::Leave:
        label->setStyleSheet(QString::fromLatin1(kYellow));
        break;
    case QEvent::MouseButtonRelease:
        if (label->isEnabled() && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            const int spacing = spacingOf_.value(label);
            zp::guard(this, [&] { designZone(spacing); });
            return true;
        }
        break;
    default:
        break;
    }
    return zp::Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------- zone file and report

void Tmfcalculpardoseli::BitBtn4Click()
{
    if (!roomChosen())
        return; // no room, no zone file
    int emptyRow = 0;
    const QList<QStringList> rows = rowsToSave(gridRows(), &emptyRow);
    if (emptyRow > 0) {
        Dialogs::info(this, QStringLiteral("Zona din randul %1 nu are nume: completati numele zonei").arg(emptyRow));
        return;
    }
    checkZoneRows(rows.mid(1));
    saveZoneFile(folder(), room(), rows);
    keptZones_ = zoneContent(gridRows());
}

QString Tmfcalculpardoseli::unsavedZonesQuestion() const
{
    if (heldKey_.isEmpty() || zoneContent(gridRows()) == keptZones_)
        return {};
    const QString held = heldKey_.section(QLatin1Char('\n'), 1);
    return QStringLiteral("Zonele pardoselii camerei %1 au modificari nesalvate. Doriti sa renuntati la ele?")
        .arg(held);
}

void Tmfcalculpardoseli::BitBtn1Click()
{
    if (!zoneFileExists(folder(), room())) {
        Dialogs::info(this, kSaveFirst);
        return;
    }
    Raporttabel()->preview(this, folder(), room(), client());
}

Tmfcalculpardoseli *mfcalculpardoseli()
{
    return zp::formInstance<Tmfcalculpardoseli>();
}

// Menu wiring of the forms of this file.
void zp::radiant::openers::in_mfcalculpardoseli() {
    zp::core::registerOpener(QStringLiteral("mfcalculpardoseli"), [](const zp::core::OpenRequest &rq) {
        Tmfcalculpardoseli *f = mfcalculpardoseli();
        rq.show == zp::core::Show::Modal ? (void)f->showModal() : f->showModeless();
    });
    // Another project started: the form holds nothing of the previous one.
    zp::core::registerProjectStart(QStringLiteral("mfcalculpardoseli"), [] {
        if (Tmfcalculpardoseli *f = zp::existingForm<Tmfcalculpardoseli>())
            f->letGoOfProject();
    });
    // Zones designed and not saved are asked about before the program ends.
    zp::core::registerUnsavedWork(QStringLiteral("mfcalculpardoseli"), [] {
        const Tmfcalculpardoseli *f = zp::existingForm<Tmfcalculpardoseli>();
        return f ? f->unsavedZonesQuestion() : QString();
    });
}
