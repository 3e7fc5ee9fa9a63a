#pragma once
// The background picture of the plan view (DBImage2): a scanned or photographed plan lying
// behind the transparent view. It is placed in drawing coordinates, so it stays in register
// with the drawing whatever the view's zoom and pan; it paints only the part that shows.

#include "platform/desktop/picturecheck.h"

#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace zp::cad {
class Viewport;
}

namespace zp::core {
// A background picture read from its file through the platform's checked reader: one
// that holds more than the view needs is read scaled down (zp::desktop::shownSize); its
// device pixel ratio then says how much, so that at its own size it keeps its extent.
zp::desktop::ReadPicture readBackgroundPicture(const QString &path);
} // namespace zp::core

class BackgroundPicture : public QWidget {
    Q_OBJECT
public:
    BackgroundPicture(zp::cad::Viewport *view, QWidget *parent);

    const QImage &picture() const { return image_; }
    void setPicture(const QImage &image);
    // The start picture fills the view whatever its window, until a picture is placed.
    bool followsView() const { return follow_; }
    void setFollowsView(bool on);
    // Places the picture over a rectangle of view pixels, taken into drawing units now.
    void placeAtPixels(const QRect &pixels);
    // Moves the picture so that its top-left corner lies at a view pixel.
    void moveTopLeftToPixel(QPointF pixel);
    // The picture's rectangle in view pixels (the same origin as the view's mouse pixels).
    QRect viewRect() const;
    QPointF worldTopLeft() const { return tl_; }
    QPointF worldBottomRight() const { return br_; }
    // Stretched to its rectangle, or at its own size from the rectangle's top-left corner
    // (its own size taken at the scale of the view when stretching is switched off).
    bool stretched() const { return stretch_; }
    void setStretched(bool on);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPointer<zp::cad::Viewport> view_;
    QImage image_;
    bool follow_ = true;
    bool stretch_ = true;
    QPointF tl_, br_;          // drawing units
    double unitsPerImagePixel_ = 1; // own size
};
