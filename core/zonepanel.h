#pragma once
// A floor-heating zone panel over the plan: a white bordered panel that the designer moves
// and resizes by its edges, holding a picture in which the zone's loop is sketched.

#include <QFrame>
#include <QImage>

class ZonePicture : public QWidget {
    Q_OBJECT
public:
    explicit ZonePicture(QWidget *parent = nullptr);
    // The picture's canvas, the size of the control (made when first asked for: the panels
    // start hidden and most projects never sketch a loop).
    QImage &canvas() {
        fitCanvas();
        return canvas_;
    }
    const QImage &canvas() const { return canvas_; }
    // Grows or shrinks the canvas to the control's size, keeping what it shows.
    void fitCanvas();

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;

private:
    QImage canvas_;
};

class ZonePanel : public QFrame {
    Q_OBJECT
public:
    ZonePanel(const QString &panelName, const QString &pictureName, QWidget *parent);
    ZonePicture *picture() const { return picture_; }

signals:
    void mouseDown();
    void mouseUp();
    void mouseMove(int x, int y);

protected:
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    ZonePicture *picture_;
};
