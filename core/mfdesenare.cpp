/*
 * The image centre window: it builds a menu, a shape tool bar, two pen and brush bars that start
 * hidden, a scrolling picture view, a small rotated preview and a status row. PictureView turns
 * mouse positions into picture coordinates and passes them to ImageMouseDown, ImageMouseMove and
 * ImageMouseUp. While a drag runs, those keep m_origin and m_movePt, and the view XORs the shape's
 * outline over the picture. The release paints the shape into m_picture with the current pen and
 * brush. New, open, scan and rotate replace the whole picture through setPicture, which also
 * refreshes the view and the preview; cut and paste paint into the picture in place.
 */
#include "core/mfdesenare.h"
#include "core/openers.h"

#include "core/context.h"
#include "core/menuwiring.h"
#include "core/mainform.h"
#include "core/newbmpform.h"
#include "core/picture.h"
#include "platform/desktop/picturecheck.h"
#include "platform/desktop/scanner.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/guard.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using zp::Dialogs;

namespace zp::core {

// Reads the form's private picture, pen and drag state directly, as a friend of Tmfdesenare.
class PictureView : public QWidget {
public:
    explicit PictureView(Tmfdesenare *form, QWidget *parent) : QWidget(parent), m_form(form) {
        setObjectName(QStringLiteral("Image1"));
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // False shows the picture at its own size, so the scroll area scrolls it; true makes the
    // widget follow the viewport and scales the picture to it.
    bool stretched = false;

    // Unstretched, the widget is fixed to the picture size. Stretched, the limits are lifted so
    // that the resizable scroll area can size it.
    void fitPicture() {
        if (!stretched)
            setFixedSize(m_form->m_picture.size());
        else {
            setMinimumSize(1, 1);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        update();
    }
    // Scales a widget point back to picture pixels with integer division. For example, a 400 px
    // wide picture shown 200 px wide maps x 51 to 51*400/200 = 102. Unstretched, or with a
    // zero-size widget, the point is returned unchanged.
    QPoint toPicture(QPoint p) const {
        if (!stretched || width() <= 0 || height() <= 0)
            return p;
        return {p.x() * m_form->m_picture.width() / width(), p.y() * m_form->m_picture.height() / height()};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        // WA_OpaquePaintEvent means Qt does not clear the widget first, so the window colour is
        // painted under the picture before drawing it.
        painter.fillRect(rect(), palette().window());
        if (stretched)
            painter.drawImage(rect(), m_form->m_picture);
        else
            painter.drawImage(0, 0, m_form->m_picture);
        if (!m_form->m_drawing)
            return;
        // The outline being dragged is drawn over the picture, never into it.
        if (stretched && !m_form->m_picture.isNull())
            painter.scale(double(width()) / m_form->m_picture.width(), double(height()) / m_form->m_picture.height());
        // XOR with white inverts the pixels under the dotted outline, so it shows on light and
        // dark areas alike; its width follows the pen, never below 1.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen outline(Qt::white, std::max(1, m_form->m_pen.width()), Qt::DotLine);
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        m_form->drawShape(painter, m_form->m_origin, m_form->m_movePt);
    }
    // Only the left button starts and ends a shape. Moves are passed on for every button, so the
    // status row follows the cursor even when nothing is dragged.
    void mousePressEvent(QMouseEvent *e) override {
        if (e->button() == Qt::LeftButton)
            zp::guard(m_form, [&] { m_form->ImageMouseDown(toPicture(e->position().toPoint())); });
    }
    void mouseMoveEvent(QMouseEvent *e) override {
        zp::guard(m_form, [&] { m_form->ImageMouseMove(toPicture(e->position().toPoint())); });
    }
    void mouseReleaseEvent(QMouseEvent *e) override {
        if (e->button() == Qt::LeftButton)
            zp::guard(m_form, [&] { m_form->ImageMouseUp(toPicture(e->position().toPoint())); });
    }

private:
    Tmfdesenare *m_form;
};

} // namespace zp::core

namespace {
// A white picture in the one format the editor keeps, RGB32.
QImage blankPicture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QString pointText(const char *caption, QPoint p) {
    return QStringLiteral("%1: (%2, %3)").arg(QLatin1String(caption)).arg(p.x()).arg(p.y());
}

// The choice among several scan sources.
QString chooseSource(QWidget *over, const QList<zp::desktop::ScanSource> &sources) {
    // With one source there is nothing to ask. Otherwise a list dialog opens with the first row
    // chosen; a double-click accepts it. Cancel or no row gives an empty name, and callers then
    // keep their previous source.
    if (sources.size() == 1)
        return sources.first().name;
    QDialog dialog(over);
    dialog.setWindowTitle(QStringLiteral("Selecteaza sursa"));
    auto *list = new QListWidget(&dialog);
    for (const auto &s : sources)
        list->addItem(s.label());
    list->setCurrentRow(0);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    auto *v = new QVBoxLayout(&dialog);
    v->addWidget(list);
    v->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return {};
    // value() yields a default source, with an empty name, should the row fall outside the list.
    return sources.value(list->currentRow()).name;
}
} // namespace

// The initial pen, brush and shape match the buttons checked below: SolidPen, SolidBrush, Line,
// and a PenWidth of 1.
Tmfdesenare::Tmfdesenare(QWidget *parent) : zp::Form(parent) {
    setObjectName(QStringLiteral("mfdesenare"));
    setWindowTitle(QStringLiteral("Zantrel Image Center"));
    m_pen = QPen(Qt::black, 1, Qt::SolidLine);
    m_brush = QBrush(Qt::white, Qt::SolidPattern);
    m_picture = blankPicture(200, 200);

    // ---- Menu
    auto *menuBar = new QMenuBar(this);
    // Adds a named menu action with an optional shortcut (an empty sequence sets none) and wires
    // it to a member handler through connectGuarded.
    auto entry = [this](QMenu *menu, const char *name, const char *text, void (Tmfdesenare::*handler)(),
                        QKeySequence keys = {}) {
        QAction *a = menu->addAction(QString::fromLatin1(text));
        a->setObjectName(QLatin1String(name));
        a->setShortcut(keys);
        zp::connectGuarded(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu *file = menuBar->addMenu(QStringLiteral("Fisier"));
    entry(file, "Nou1", "Nou", &Tmfdesenare::Nou1Click);
    entry(file, "Deschide1", "Deschide", &Tmfdesenare::Deschide1Click);
    entry(file, "Salveaza1", "Salveaza", &Tmfdesenare::Salveaza1Click);
    entry(file, "Salveazaca1", "Salveaza ca", &Tmfdesenare::Salveazaca1Click);
    file->addSeparator();
    QAction *back = file->addAction(QStringLiteral("Inapoi"));
    back->setObjectName(QStringLiteral("Inapoi1"));
    // Closing frees the window when the opener has set WA_DeleteOnClose on it.
    connect(back, &QAction::triggered, this, &QWidget::close);
    QMenu *edit = menuBar->addMenu(QStringLiteral("Edit"));
    entry(edit, "Taiere1", "Taiere", &Tmfdesenare::Taiere1Click, QKeySequence(QStringLiteral("Ctrl+X")));
    entry(edit, "Copiaza1", "Copiaza", &Tmfdesenare::Copiaza1Click, QKeySequence(QStringLiteral("Ctrl+C")));
    entry(edit, "Insereaza1", "Insereaza", &Tmfdesenare::Insereaza1Click, QKeySequence(QStringLiteral("Ctrl+V")));
    // Kept so that Stretch1Click can set the tick to the view's stretched state.
    m_stretch = entry(edit, "Stretch1", "Stretch", &Tmfdesenare::Stretch1Click);
    m_stretch->setCheckable(true);
    QMenu *scan = menuBar->addMenu(QStringLiteral("Scanare"));
    entry(scan, "Selecteazasursa1", "Selecteaza sursa", &Tmfdesenare::Selecteazasursa1Click);
    entry(scan, "Scaneaza1", "Scaneaza", &Tmfdesenare::Scaneaza1Click);
    entry(scan, "Roteste1", "Roteste", &Tmfdesenare::Roteste1Click);
    QAction *photos = menuBar->addAction(QStringLiteral("Lista de Imagini"));
    photos->setObjectName(QStringLiteral("ListadeImagini1"));
    zp::connectGuarded(photos, &QAction::triggered, this, &Tmfdesenare::ListadeImagini1Click);

    // ---- Tool bars
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *shapes = new QActionGroup(this);
    // The captions and shapeNames run in Shape's declaration order; setShape looks a button up by
    // int(s), so the order must stay the same as the enum.
    const std::pair<const char *, Shape> shapeButtons[] = {{"Linie", Shape::Line},
                                                           {"Dreptunghi", Shape::Rectangle},
                                                           {"Elipsa", Shape::Ellipse},
                                                           {"Dreptunghi rotunjit", Shape::RoundRect}};
    const char *shapeNames[] = {"LineButton", "RectangleButton", "EllipseButton", "RoundRectButton"};
    int i = 0;
    for (auto [text, s] : shapeButtons) {
        QAction *a = ToolBar1->addAction(QString::fromLatin1(text));
        a->setObjectName(QLatin1String(shapeNames[i++]));
        a->setCheckable(true);
        a->setChecked(s == Shape::Line);
        shapes->addAction(a);
        // Each button copies its own shape into the lambda; the action group keeps just one of
        // them checked.
        connect(a, &QAction::triggered, this, [this, s = s] { m_shape = s; });
    }
    ToolBar1->addSeparator();
    QAction *penToggle = ToolBar1->addAction(QStringLiteral("Creion"));
    penToggle->setObjectName(QStringLiteral("PenButton"));
    penToggle->setCheckable(true);
    QAction *brushToggle = ToolBar1->addAction(QStringLiteral("Pensula"));
    brushToggle->setObjectName(QStringLiteral("BrushButton"));
    brushToggle->setCheckable(true);

    PenBar = new QToolBar(this);
    PenBar->setObjectName(QStringLiteral("PenBar"));
    PenBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *penStyles = new QActionGroup(this);
    // ClearPen maps to Qt::NoPen, so shapes drawn with it get no outline, only the brush fill.
    const std::tuple<const char *, const char *, Qt::PenStyle> penButtons[] = {
        {"SolidPen", "Continua", Qt::SolidLine},        {"DashPen", "Linii", Qt::DashLine},
        {"DotPen", "Puncte", Qt::DotLine},              {"DashDotPen", "Linie-punct", Qt::DashDotLine},
        {"DashDotDotPen", "Linie-punct-punct", Qt::DashDotDotLine}, {"ClearPen", "Fara", Qt::NoPen}};
    for (auto [name, text, style] : penButtons) {
        QAction *a = PenBar->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        a->setChecked(style == Qt::SolidLine);
        penStyles->addAction(a);
        connect(a, &QAction::triggered, this, [this, style = style] { m_pen.setStyle(style); });
    }
    PenColor = new QToolButton(this);
    PenColor->setObjectName(QStringLiteral("PenColor"));
    PenColor->setText(QStringLiteral("Culoare"));
    PenBar->addWidget(PenColor);
    PenWidth = new QSpinBox(this);
    PenWidth->setObjectName(QStringLiteral("PenWidth"));
    // A width of 0 is valid in Qt: it draws a one-pixel cosmetic line.
    PenWidth->setRange(0, 100);
    PenWidth->setValue(1);
    PenBar->addWidget(new QLabel(QStringLiteral(" Grosime "), this));
    PenBar->addWidget(PenWidth);
    // Both bars stay hidden until their toggles on ToolBar1 are checked; the toggled connections
    // below show and hide them.
    PenBar->hide();

    BrushBar = new QToolBar(this);
    BrushBar->setObjectName(QStringLiteral("BrushBar"));
    BrushBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *brushStyles = new QActionGroup(this);
    const std::tuple<const char *, const char *, Qt::BrushStyle> brushButtons[] = {
        {"SolidBrush", "Plin", Qt::SolidPattern},        {"ClearBrush", "Gol", Qt::NoBrush},
        {"HorizontalBrush", "Orizontal", Qt::HorPattern}, {"VerticalBrush", "Vertical", Qt::VerPattern},
        {"FDiagonalBrush", "Diagonal /", Qt::BDiagPattern}, {"BDiagonalBrush", "Diagonal \\", Qt::FDiagPattern},
        {"CrossBrush", "Cruce", Qt::CrossPattern},       {"DiagCrossBrush", "Cruce diagonala", Qt::DiagCrossPattern}};
    for (auto [name, text, style] : brushButtons) {
        QAction *a = BrushBar->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        a->setChecked(style == Qt::SolidPattern);
        brushStyles->addAction(a);
        connect(a, &QAction::triggered, this, [this, style = style] { m_brush.setStyle(style); });
    }
    BrushColor = new QToolButton(this);
    BrushColor->setObjectName(QStringLiteral("BrushColor"));
    BrushColor->setText(QStringLiteral("Culoare"));
    BrushBar->addWidget(BrushColor);
    BrushBar->hide();
    connect(penToggle, &QAction::toggled, PenBar, &QWidget::setVisible);
    connect(brushToggle, &QAction::toggled, BrushBar, &QWidget::setVisible);
    // Every change goes straight into m_pen, so the next outline and the next shape both use it.
    connect(PenWidth, &QSpinBox::valueChanged, this, [this](int w) { m_pen.setWidth(w); });
    connect(PenColor, &QToolButton::clicked, this, [this] {
        zp::guard(this, [&] {
            // Cancelling the colour dialog gives no value, and the colour stays as it was.
            if (auto c = Dialogs::color(this, m_pen.color()))
                m_pen.setColor(*c);
        });
    });
    connect(BrushColor, &QToolButton::clicked, this, [this] {
        zp::guard(this, [&] {
            if (auto c = Dialogs::color(this, m_brush.color()))
                m_brush.setColor(*c);
        });
    });

    // ---- Picture, rotation view, status
    m_view = new zp::core::PictureView(this, this);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidget(m_view);
    ScrollBox1->setBackgroundRole(QPalette::Dark);
    RotateImage1 = new QLabel(this);
    RotateImage1->setObjectName(QStringLiteral("RotateImage1"));
    // The preview's fixed 64 px height is the square that showRotation scales the picture into.
    RotateImage1->setFixedHeight(64);
    RotateImage1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    RotateImage1->setToolTip(QStringLiteral("Imaginea rotita"));
    RotateImage1->setAlignment(Qt::AlignCenter);
    StatusPanel0 = new QLabel(this);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setFixedWidth(150);
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel1->setMinimumWidth(50);
    for (QLabel *l : {StatusPanel0, StatusPanel1})
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ScanStatus = new QLabel(QStringLiteral("Scanare in curs..."), this);
    ScanStatus->setObjectName(QStringLiteral("ScanStatus"));
    ScanStatus->hide();
    ScanCancel = new QToolButton(this);
    ScanCancel->setObjectName(QStringLiteral("ScanCancel"));
    ScanCancel->setText(QStringLiteral("Anuleaza scanarea"));
    ScanCancel->hide();
    connect(ScanCancel, &QToolButton::clicked, this, &Tmfdesenare::cancelScan);

    auto *status = new QHBoxLayout;
    status->addWidget(StatusPanel0);
    status->addWidget(StatusPanel1);
    status->addStretch();
    status->addWidget(ScanStatus);
    status->addWidget(ScanCancel);
    auto *v = new QVBoxLayout(this);
    v->setMenuBar(menuBar);
    v->addWidget(ToolBar1);
    v->addWidget(PenBar);
    v->addWidget(BrushBar);
    // Stretch factor 1 gives the scroll area all the height left over by the bars, the preview and
    // the status row.
    v->addWidget(ScrollBox1, 1);
    v->addWidget(RotateImage1);
    v->addLayout(status);
    resize(720, 560);
    // Fixes the view to the initial 200×200 picture.
    m_view->fitPicture();
}

// A scan still running is cancelled before the window goes. The job itself is a child of the
// window, so QObject frees it.
Tmfdesenare::~Tmfdesenare() { cancelScan(); }

// Each activation restarts the quarter-turn count and redraws the preview.
void Tmfdesenare::FormActivate() {
    m_angle = 0;
    showRotation();
}

QString Tmfdesenare::projectFolder() const {
    const auto &c = zp::core::ctx();
    // The design folder, when one is set, wins over the project folder for opening and saving.
    return c.designFolder.isEmpty() ? c.projectFolder : c.designFolder;
}

void Tmfdesenare::setPicture(const QImage &picture) {
    // Every picture, whatever its source, is kept as RGB32, the same format blankPicture makes.
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    m_view->fitPicture();
    showRotation();
}

void Tmfdesenare::setShape(Shape s) {
    // Triggering the tool bar action checks its button, and its lambda sets m_shape; the
    // assignment after it still sets the shape should the action not be found.
    const char *names[] = {"LineButton", "RectangleButton", "EllipseButton", "RoundRectButton"};
    if (auto *a = ToolBar1->findChild<QAction *>(QLatin1String(names[int(s)])))
        a->trigger();
    m_shape = s;
}

void Tmfdesenare::showRotation() {
    // The preview height bounds both sides and the aspect ratio is kept. For example, a 400×200
    // picture becomes 64×32.
    RotateImage1->setPixmap(
        QPixmap::fromImage(m_picture.scaled(RotateImage1->height(), RotateImage1->height(), Qt::KeepAspectRatio)));
}

void Tmfdesenare::drawShape(QPainter &painter, QPoint a, QPoint b) const {
    switch (m_shape) {
    case Shape::Line: painter.drawLine(a, b); break;
    // Normalised, so that a drag up or to the left still gives a positive width and height.
    case Shape::Rectangle: painter.drawRect(QRect(a, b).normalized()); break;
    case Shape::Ellipse: painter.drawEllipse(QRect(a, b).normalized()); break;
    case Shape::RoundRect: {
        // roundCorner may give negative sizes, so each is made positive and halved into a radius.
        // For example, a corner of 40×-20 gives radii 20 and 10.
        const QSize corner = zp::core::roundCorner(a, b);
        // The corner ellipse's width and height; the painter takes its radii.
        painter.drawRoundedRect(QRect(a, b).normalized(), std::abs(corner.width()) / 2.0,
                                std::abs(corner.height()) / 2.0, Qt::AbsoluteSize);
        break;
    }
    }
}

// The press puts both points at p, so the first outline has no size until the mouse moves.
void Tmfdesenare::ImageMouseDown(QPoint p) {
    m_drawing = true;
    m_origin = p;
    m_movePt = p;
    StatusPanel0->setText(pointText("Origin", p));
    m_view->update();
}

void Tmfdesenare::ImageMouseMove(QPoint p) {
    if (m_drawing) {
        m_movePt = p;
        m_view->update();
    }
    // The current position is shown whether or not a shape is being dragged.
    StatusPanel1->setText(pointText("Current", p));
}

void Tmfdesenare::ImageMouseUp(QPoint p) {
    // A release with no press before it on the picture draws nothing.
    if (!m_drawing)
        return;
    m_drawing = false;
    QPainter painter(&m_picture);
    painter.setPen(m_pen);
    painter.setBrush(m_brush);
    // The shape ends at the release point, not at the last move point the outline used.
    drawShape(painter, m_origin, p);
    painter.end();
    m_view->update();
}

void Tmfdesenare::Nou1Click() {
    TNewBMPForm *dialog = NewBMPForm();
    // The dialog starts at the current size. Cancelling keeps both the picture and its file name.
    dialog->preset(m_picture.width(), m_picture.height());
    if (dialog->showModal() != QDialog::Accepted)
        return;
    setPicture(blankPicture(dialog->pictureWidth(), dialog->pictureHeight()));
    // Cleared so that the next Salveaza asks for a path, as the blank picture has no file.
    m_fileName.clear();
}

void Tmfdesenare::Deschide1Click() {
    const QString path = Dialogs::openFileName(this, QStringLiteral("Deschide"), projectFolder(),
                                               QStringLiteral("Iagine tip Bitmap (*.bmp)"));
    if (path.isEmpty())
        return;
    // Edited and saved again, so read whole: never scaled down.
    const zp::desktop::ReadPicture read = zp::desktop::readPictureFile(path, zp::desktop::kMaxReadSide);
    const QImage &image = read.image;
    // A picture that cannot be read is reported with the reader's error; the current picture and
    // file name stay.
    if (image.isNull()) {
        Dialogs::error(this, QStringLiteral("Imaginea %1 nu poate fi citita: %2")
                                 .arg(QDir::toNativeSeparators(path), read.error));
        return;
    }
    m_fileName = path;
    setPicture(image);
}

void Tmfdesenare::savePicture(const QString &path) {
    // Written whole to a temporary file and renamed over the old one.
    QSaveFile file(path);
    // Any of the three steps failing stops the save: open, writing the BMP, or the commit. Without
    // a commit, QSaveFile drops the temporary file and leaves the old one intact.
    if (!file.open(QIODevice::WriteOnly) || !m_picture.save(&file, "BMP") || !file.commit()) {
        Dialogs::error(this, QStringLiteral("Imaginea nu poate fi salvata in %1: %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    // The file name changes only after a successful save, so later saves go to the new path.
    m_fileName = path;
}

void Tmfdesenare::Salveaza1Click() {
    // A picture with no file yet goes through the save-as dialog.
    if (m_fileName.isEmpty())
        Salveazaca1Click();
    else
        savePicture(m_fileName);
}

void Tmfdesenare::Salveazaca1Click() {
    const QString path = Dialogs::saveFileName(this, QStringLiteral("Salveaza ca"), projectFolder(),
                                               QStringLiteral("Imagine tip Bitmap (*.bmp)"), QStringLiteral("bmp"));
    if (!path.isEmpty())
        savePicture(path);
}

// The whole picture goes to the clipboard; no selection is involved.
void Tmfdesenare::Copiaza1Click() { QApplication::clipboard()->setImage(m_picture); }

void Tmfdesenare::Taiere1Click() {
    Copiaza1Click();
    // Cutting copies, then whitens the picture, keeping its size.
    m_picture.fill(Qt::white);
    m_view->update();
}

void Tmfdesenare::Insereaza1Click() {
    const QMimeData *data = QApplication::clipboard()->mimeData();
    // Clipboard content without an image is ignored.
    if (!data || !data->hasImage())
        return;
    const QImage pasted = qvariant_cast<QImage>(data->imageData());
    if (pasted.isNull())
        return;
    QPainter painter(&m_picture);
    // The pasted image is painted at the top-left corner and clipped to the current picture, whose
    // size never changes.
    painter.drawImage(0, 0, pasted);
    painter.end();
    m_view->update();
}

void Tmfdesenare::Stretch1Click() {
    m_view->stretched = !m_view->stretched;
    // Sets the tick explicitly, so that it matches the view also when the slot is called directly
    // and not by a click.
    m_stretch->setChecked(m_view->stretched);
    // Resizable only while stretched, so that the scroll area sizes the view to its viewport;
    // unstretched, the view keeps its fixed size and scrolls.
    ScrollBox1->setWidgetResizable(m_view->stretched);
    m_view->fitPicture();
}

void Tmfdesenare::Selecteazasursa1Click() {
    QString error;
    const auto sources = zp::desktop::scanSources(&error);
    if (sources.isEmpty()) {
        // With no source found, the error from scanSources is shown, or a general message when it
        // gave none.
        Dialogs::warning(this, error.isEmpty() ? QStringLiteral("Nu a fost gasita nicio sursa de scanare.") : error);
        return;
    }
    const QString chosen = chooseSource(this, sources);
    // Cancelling the choice keeps the source chosen before.
    if (!chosen.isEmpty())
        m_scanSource = chosen;
}

// True only while a job exists and reports that it is running.
bool Tmfdesenare::scanning() const { return m_scan && m_scan->running(); }

void Tmfdesenare::cancelScan() {
    if (m_scan)
        m_scan->cancel();
}

void Tmfdesenare::Scaneaza1Click() {
    // A second click while a scan runs is ignored.
    if (scanning())
        return;
    // With no source chosen yet, the first one found is used and remembered for later scans.
    if (m_scanSource.isEmpty()) {
        QString error;
        const auto sources = zp::desktop::scanSources(&error);
        if (sources.isEmpty()) {
            Dialogs::warning(this,
                             error.isEmpty() ? QStringLiteral("Nu a fost gasita nicio sursa de scanare.") : error);
            // scanFinished is emitted on this failure too, so that code waiting for the scan to
            // end is told.
            emit scanFinished();
            return;
        }
        m_scanSource = sources.first().name;
    }
    // The previous job, finished by now, is deleted before a new one takes its place; deleting a
    // null pointer does nothing.
    delete m_scan;
    m_scan = new zp::desktop::ScanJob(m_scanSource, this);
    connect(m_scan, &zp::desktop::ScanJob::finished, this, [this](const QImage &image, const QString &error) {
        // The busy label and the cancel button go away whether the scan brought an image or an
        // error.
        ScanStatus->hide();
        ScanCancel->hide();
        if (image.isNull())
            Dialogs::warning(this, error); // the picture stays as it was
        else
            setPicture(image);
        emit scanFinished();
    });
    ScanStatus->show();
    ScanCancel->show();
    m_scan->start();
}

void Tmfdesenare::Roteste1Click() {
    // Counts quarter turns modulo 360: for example, 270 + 90 wraps to 0.
    m_angle = (m_angle + 90) % 360;
    setPicture(zp::core::rotatedClockwise(m_picture));
}

void Tmfdesenare::ListadeImagini1Click() {
    // The picture list opens on the same folder the file dialogs use, and it is freed when it
    // closes.
    auto *list = new TMainForm(projectFolder());
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->showModeless();
}

// A fresh window per use of the menu entry, freed when it closes.

// Menu wiring of the forms of this file.
void zp::core::openers::in_mfdesenare() {
    // The request is not read: each call makes a new window.
    zp::core::registerOpener(QStringLiteral("mfdesenare"), [](const zp::core::OpenRequest &) {
        auto *f = new Tmfdesenare;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->showModeless();
    });
}
