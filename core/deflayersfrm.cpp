/*
 * A 16-colour picker grid and a dialog that edits the drawing's layers one at a time. The dialog
 * lists every layer as "number - name" in both the list and the active-layer box, and keeps the
 * index of the layer its widgets show. Before another layer is shown, and on OK, storeShown copies
 * the widgets back into that layer, so edits survive switching; OK then also sets the drawing's
 * current layer and closes.
 */
#include "core/deflayersfrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// ---------------------------------------------------------------- colour grid

ColorGrid::ColorGrid(QWidget *parent) : QWidget(parent), colour_(Qt::black) {
    setMinimumSize(sizeHint());
}

// Cell order is row-major: indexes 0 to 7 fill the top row and 8 to 15 the bottom row, as painting
// and clicking both assume.
const std::array<QColor, 16> &ColorGrid::colours() {
    static const std::array<QColor, 16> c = {
        QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0),
        QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(128, 128, 128),
        QColor(192, 192, 192), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0),
        QColor(0, 0, 255),     QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255)};
    return c;
}

void ColorGrid::setForeground(const QColor &c) {
    colour_ = c;
    update();
}

// Compares rgb() values, so alpha is ignored; a colour not in the table gives -1 and no cell is
// marked.
int ColorGrid::foregroundIndex() const {
    const auto &c = colours();
    for (int i = 0; i < 16; ++i)
        if (c[i].rgb() == colour_.rgb())
            return i;
    return -1;
}

void ColorGrid::chooseCell(int index) {
    if (index >= 0 && index < 16)
        setForeground(colours()[index]);
}

void ColorGrid::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // One pixel is kept back before dividing into 8 columns and 2 rows; e.g. a width of 161 gives
    // cells 20 wide.
    const int cw = (width() - 1) / 8, ch = (height() - 1) / 2;
    const int chosen = foregroundIndex();
    for (int i = 0; i < 16; ++i) {
        const QRect cell((i % 8) * cw, (i / 8) * ch, cw, ch);
        p.fillRect(cell.adjusted(1, 1, 0, 0), colours()[i]);
        p.setPen(i == chosen ? QPen(Qt::black, 2) : QPen(Qt::gray, 1));
        p.drawRect(cell.adjusted(1, 1, -1, -1));
        if (i == chosen)
            p.drawText(cell, Qt::AlignCenter, QStringLiteral("FG"));
    }
}

void ColorGrid::mousePressEvent(QMouseEvent *e) {
    const int cw = (width() - 1) / 8, ch = (height() - 1) / 2;
    const QPoint p = e->position().toPoint();
    // A grid narrower than 9 or lower than 3 pixels has zero-sized cells; the click is dropped
    // before dividing by them.
    if (cw <= 0 || ch <= 0)
        return;
    const int col = p.x() / cw, row = p.y() / ch;
    // Clicks in the leftover strip past the last whole cell give col 8 or row 2 and are ignored.
    if (col < 8 && row < 2)
        chooseCell(row * 8 + col);
}

// ---------------------------------------------------------------- dialog

QString TDefLayersForm::lineOf(int n, const QString &name) { return QString::number(n) + QStringLiteral(" - ") + name; }

TDefLayersForm::TDefLayersForm(zp::cad::Drawing *drawing, QWidget *owner) : zp::Form(owner), drawing_(drawing) {
    setObjectName(QStringLiteral("DefLayersForm"));
    setWindowFlags(Qt::Dialog); // a dialog over the plan, as before
    setWindowTitle(QStringLiteral("Straturi"));

    LayersList = new QListWidget(this);
    LayersList->setObjectName(QStringLiteral("LayersList"));
    NameEdt = new QLineEdit(this);
    NameEdt->setObjectName(QStringLiteral("NameEdt"));
    NameEdt->setMaxLength(zp::cad::Drawing::MaxLayerNameLength);
    PenColorGrid = new ColorGrid(this);
    PenColorGrid->setObjectName(QStringLiteral("PenColorGrid"));
    PenSizeEdt = new QSpinBox(this);
    PenSizeEdt->setObjectName(QStringLiteral("PenSizeEdt"));
    PenSizeEdt->setRange(1, 10);
    BrushColorGrid = new ColorGrid(this);
    BrushColorGrid->setObjectName(QStringLiteral("BrushColorGrid"));
    TransparentChk = new QCheckBox(QStringLiteral("Transparent"), this);
    TransparentChk->setObjectName(QStringLiteral("TransparentChk"));
    ActiveChk = new QCheckBox(QStringLiteral("Activ"), this);
    ActiveChk->setObjectName(QStringLiteral("ActiveChk"));
    VisibleChk = new QCheckBox(QStringLiteral("Visibil"), this);
    VisibleChk->setObjectName(QStringLiteral("VisibleChk"));
    ActiveLayerCBox = new QComboBox(this);
    ActiveLayerCBox->setObjectName(QStringLiteral("ActiveLayerCBox"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    setDefaultButton(OKBtn);

    // List row and combo index both equal the layer number, which storeShown relies on when it
    // rewrites line shown_.
    QStringList lines;
    for (int i = 0; i < zp::cad::Drawing::LayerCount; ++i)
        lines << lineOf(i, drawing->layer(i).name);
    LayersList->addItems(lines);
    ActiveLayerCBox->addItems(lines);
    // Starts on the drawing's current layer; OK writes this choice back.
    ActiveLayerCBox->setCurrentIndex(drawing->currentLayer());

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Straturi"), this));
    left->addWidget(LayersList, 1);
    auto *right = new QGridLayout;
    int row = 0;
    right->addWidget(new QLabel(QStringLiteral("Numele stratului"), this), row++, 0);
    right->addWidget(NameEdt, row++, 0);
    right->addWidget(new QLabel(QStringLiteral("Culoarea creionului"), this), row++, 0);
    right->addWidget(PenColorGrid, row++, 0);
    right->addWidget(new QLabel(QStringLiteral("Marimea creionului"), this), row++, 0);
    right->addWidget(PenSizeEdt, row++, 0);
    right->addWidget(new QLabel(QStringLiteral("Culoarea pensulei"), this), row++, 0);
    right->addWidget(BrushColorGrid, row++, 0);
    right->addWidget(TransparentChk, row++, 0);
    right->addWidget(ActiveChk, row++, 0);
    right->addWidget(VisibleChk, row++, 0);
    right->addWidget(new QLabel(QStringLiteral("Stratul activ"), this), row++, 0);
    right->addWidget(ActiveLayerCBox, row++, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    right->addLayout(buttons, row++, 0);
    right->setRowStretch(row, 1);
    auto *all = new QHBoxLayout(this);
    all->addLayout(left, 1);
    all->addLayout(right);
    resize(520, 460);

    connect(LayersList, &QListWidget::itemClicked, this, [this] { LayersListClick(); });
    connect(OKBtn, &QPushButton::clicked, this, &TDefLayersForm::OKBtnClick);
    // Showing layer 0 here sets the shown index before any click can call storeShown.
    LayersList->setCurrentRow(0);
    showLayer(0);
}

void TDefLayersForm::showLayer(int n) {
    shown_ = n;
    const zp::cad::Layer &l = drawing_->layer(n);
    NameEdt->setText(l.name);
    PenSizeEdt->setValue(l.penWidth);
    // An invalid pen colour means the layer follows the drawing's default colour, which the grid
    // then shows.
    PenColorGrid->setForeground(l.penColor.isValid() ? l.penColor : drawing_->defaultLayerColor());
    BrushColorGrid->setForeground(l.brushColor);
    TransparentChk->setChecked(!l.opaque);
    ActiveChk->setChecked(l.active);
    VisibleChk->setChecked(l.visible);
}

void TDefLayersForm::storeShown() {
    // Works on a copy so the drawing is changed only when some field really differs.
    zp::cad::Layer l = drawing_->layer(shown_);
    l.name = NameEdt->text().left(zp::cad::Drawing::MaxLayerNameLength);
    l.penWidth = PenSizeEdt->value();
    // A layer that follows the default colour keeps doing so unless another colour is chosen.
    const QColor pen = PenColorGrid->foreground();
    // A layer with an invalid pen colour stays invalid while the grid still shows the default; any
    // other pick, or any layer with a set colour, takes the grid's colour. Picking red on such a
    // layer stores red.
    if (!(l.penColor.isValid() == false && pen == drawing_->defaultLayerColor()))
        l.penColor = pen;
    l.opaque = !TransparentChk->isChecked();
    l.visible = VisibleChk->isChecked();
    l.active = ActiveChk->isChecked();
    l.brushColor = BrushColorGrid->foreground();
    if (!(drawing_->layer(shown_) == l))
        drawing_->setLayer(shown_, l);
    // Both lines are rewritten even when nothing changed, so a renamed layer shows its new name at
    // once.
    const QString line = lineOf(shown_, l.name);
    LayersList->item(shown_)->setText(line);
    ActiveLayerCBox->setItemText(shown_, line);
}

void TDefLayersForm::LayersListClick() {
    const int n = LayersList->currentRow();
    // currentRow is -1 while no row is current; nothing is stored or shown then.
    if (n < 0)
        return;
    // Stores the layer still in the widgets before they are loaded with the clicked one; the other
    // order would lose its edits.
    storeShown();
    showLayer(n);
}

void TDefLayersForm::OKBtnClick() {
    storeShown();
    // An index of -1, no entry chosen, leaves the drawing's current layer as it was.
    if (ActiveLayerCBox->currentIndex() >= 0)
        drawing_->setCurrentLayer(ActiveLayerCBox->currentIndex());
    accept();
}
