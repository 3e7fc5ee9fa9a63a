/*
 * Reads a plan picture and paints it behind the plan view, either filling the widget or anchored
 * to two drawing-unit corners that are turned into view pixels at each paint. The widget repaints
 * on every view change of the viewport, so the picture stays in register through zoom and pan.
 */
#include "core/backgroundpicture.h"

#include "platform/cad/viewport.h"

#include <QPainter>

zp::desktop::ReadPicture zp::core::readBackgroundPicture(const QString &path) {
    QSize announced;
    zp::desktop::ReadPicture read = zp::desktop::readShownPicture(path, true, &announced);
    // Example: a file announcing 4000 pixels wide but read at 1000 gets ratio 4, so its own size
    // still counts 4000 pixels; a zero width is skipped so nothing is divided by it.
    if (!read.image.isNull() && announced.width() > read.image.width() && read.image.width() > 0)
        read.image.setDevicePixelRatio(double(announced.width()) / read.image.width());
    return read;
}

BackgroundPicture::BackgroundPicture(zp::cad::Viewport *view, QWidget *parent) : QWidget(parent), view_(view) {
    // Mouse events pass through to the widgets beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (view)
        connect(view, &zp::cad::Viewport::viewChanged, this, qOverload<>(&QWidget::update));
}

void BackgroundPicture::setPicture(const QImage &image) {
    image_ = image;
    update();
}

void BackgroundPicture::setFollowsView(bool on) {
    follow_ = on;
    update();
}

void BackgroundPicture::placeAtPixels(const QRect &px) {
    if (!view_)
        return;
    follow_ = false;
    tl_ = view_->toWorld(QPointF(px.left(), px.top()));
    br_ = view_->toWorld(QPointF(px.left() + px.width(), px.top() + px.height()));
    update();
}

void BackgroundPicture::moveTopLeftToPixel(QPointF pixel) {
    if (!view_)
        return;
    const QPointF to = view_->toWorld(pixel);
    // Both corners shift by the same delta, so the placed size stays.
    const QPointF delta = to - tl_;
    tl_ += delta;
    br_ += delta;
    follow_ = false;
    update();
}

QRect BackgroundPicture::viewRect() const {
    if (follow_ || !view_)
        return rect();
    const QPointF a = view_->toView(tl_);
    if (!stretch_ && !image_.isNull()) {
        const double ppu = 1.0 / view_->pixelsToUnits(1.0);
        // A picture read scaled down keeps the extent of its file's pixels.
        const QSizeF pixels = QSizeF(image_.size()) * image_.devicePixelRatio();
        const QSizeF own(pixels.width() * unitsPerImagePixel_ * ppu, pixels.height() * unitsPerImagePixel_ * ppu);
        return QRectF(a, own).toRect();
    }
    return QRectF(a, view_->toView(br_)).toRect();
}

void BackgroundPicture::setStretched(bool on) {
    // Switching stretching off records the drawing units of one view pixel at that moment, so the
    // picture first shows one image pixel per view pixel and then scales with zoom.
    if (!on && stretch_ && view_)
        unitsPerImagePixel_ = view_->pixelsToUnits(1.0);
    stretch_ = on;
    update();
}

void BackgroundPicture::paintEvent(QPaintEvent *) {
    if (image_.isNull())
        return;
    QPainter p(this);
    const QRect target = viewRect();
    const QRect shown = target.intersected(rect());
    if (shown.isEmpty() || target.width() <= 0 || target.height() <= 0)
        return;
    // Only the part of the picture that shows is scaled.
    const double sx = double(image_.width()) / target.width();
    const double sy = double(image_.height()) / target.height();
    const QRectF source((shown.left() - target.left()) * sx, (shown.top() - target.top()) * sy, shown.width() * sx,
                        shown.height() * sy);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(shown), image_, source);
}
