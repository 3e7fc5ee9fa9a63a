/*
 * Two widgets make a zone panel. ZonePanel is a framed white box that turns mouse presses,
 * releases and moves into signals and holds a ZonePicture filling its contents area. ZonePicture
 * keeps an image canvas matched to its own size, paints it over a white ground and signals a
 * double click.
 */
#include "core/zonepanel.h"

#include <QMouseEvent>
#include <QPainter>

ZonePicture::ZonePicture(QWidget *parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Dublu click pentru desenarea retelei"));
}

void ZonePicture::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!canvas_.isNull())
        p.drawImage(0, 0, canvas_);
}

void ZonePicture::resizeEvent(QResizeEvent *) { fitCanvas(); }

void ZonePicture::fitCanvas() {
    // The canvas is replaced only when the size changes. The new one starts white and gets the old
    // drawing at its top-left, so growing keeps what was drawn and shrinking crops it.
    if (canvas_.size() == size())
        return;
    QImage grown(size(), QImage::Format_RGB32);
    grown.fill(Qt::white);
    if (!canvas_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, canvas_);
    }
    canvas_ = grown;
}

void ZonePicture::mouseDoubleClickEvent(QMouseEvent *) { emit doubleClicked(); }

ZonePanel::ZonePanel(const QString &panelName, const QString &pictureName, QWidget *parent) : QFrame(parent) {
    setObjectName(panelName);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QColor(90, 90, 90));
    setPalette(pal);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Dublu click pentru desenarea retelei"));
    picture_ = new ZonePicture(this);
    picture_->setObjectName(pictureName);
    // With a 2-pixel box frame, the 129 x 145 panel leaves a 125 x 141 contents area for the
    // picture.
    setGeometry(0, 0, 129, 145);
    picture_->setGeometry(contentsRect());
    // The panel starts hidden; whoever places it must show it.
    hide();
}

// The picture follows the contents area whenever the panel is resized.
void ZonePanel::resizeEvent(QResizeEvent *) { picture_->setGeometry(contentsRect()); }

void ZonePanel::mousePressEvent(QMouseEvent *) { emit mouseDown(); }
void ZonePanel::mouseReleaseEvent(QMouseEvent *) { emit mouseUp(); }
void ZonePanel::mouseMoveEvent(QMouseEvent *e) {
    const QPoint p = e->position().toPoint();
    emit mouseMove(p.x(), p.y());
}
