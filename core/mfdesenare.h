#pragma once
// Tmfdesenare ("Zantrel Image Center"): a small picture editor for a client's project:
// lines, rectangles, ellipses and rounded rectangles with a chosen pen and brush, bitmap
// files of the project folder, the clipboard, scanning and quarter turns. A new window
// per use of its menu entry.

#include "platform/forms/form.h"

#include <QBrush>
#include <QImage>
#include <QPen>

class QAction;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolBar;
class QToolButton;

namespace zp::desktop {
class ScanJob;
}

namespace zp::core {
// The picture surface of the image centre: paints the picture and, while a shape is
// dragged, its outline over it; reports mouse positions in picture coordinates.
class PictureView;
} // namespace zp::core

class Tmfdesenare : public zp::Form {
    Q_OBJECT
public:
    enum class Shape { Line, Rectangle, Ellipse, RoundRect };

    explicit Tmfdesenare(QWidget *parent = nullptr);
    ~Tmfdesenare() override;

    void FormActivate() override;
    // Mouse on the picture, in picture coordinates.
    void ImageMouseDown(QPoint p);
    void ImageMouseMove(QPoint p);
    void ImageMouseUp(QPoint p);
    // Menu
    void Nou1Click();
    void Deschide1Click();
    void Salveaza1Click();
    void Salveazaca1Click();
    void Taiere1Click();
    void Copiaza1Click();
    void Insereaza1Click();
    void Stretch1Click();
    void Selecteazasursa1Click();
    void Scaneaza1Click();
    void Roteste1Click();
    void ListadeImagini1Click();

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    QString fileName() const { return m_fileName; }
    Shape shape() const { return m_shape; }
    void setShape(Shape s);
    QPen pen() const { return m_pen; }
    QBrush brush() const { return m_brush; }
    QString scanSource() const { return m_scanSource; }
    void setScanSource(const QString &name) { m_scanSource = name; }
    bool scanning() const;
    void cancelScan();
    // While a shape is being dragged: its outline, drawn over the picture.
    bool drawing() const { return m_drawing; }
    QPoint origin() const { return m_origin; }
    QPoint movePoint() const { return m_movePt; }

    QToolBar *ToolBar1 = nullptr; // shapes and the two bar toggles
    QToolBar *PenBar = nullptr;
    QToolBar *BrushBar = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QLabel *RotateImage1 = nullptr; // the rotation view
    QLabel *StatusPanel0 = nullptr; // "Origin: (x, y)"
    QLabel *StatusPanel1 = nullptr; // "Current: (x, y)"
    QSpinBox *PenWidth = nullptr;
    QToolButton *PenColor = nullptr;
    QToolButton *BrushColor = nullptr;
    QLabel *ScanStatus = nullptr;   // "Scanare in curs..." while a scan runs
    QToolButton *ScanCancel = nullptr;

signals:
    void scanFinished(); // the picture was taken from the scanner, or the scan failed

private:
    void drawShape(QPainter &painter, QPoint a, QPoint b) const;
    void savePicture(const QString &path);
    void showRotation();
    QString projectFolder() const;

    zp::core::PictureView *m_view = nullptr;
    QImage m_picture;
    QString m_fileName;
    Shape m_shape = Shape::Line;
    QPen m_pen;
    QBrush m_brush;
    bool m_drawing = false;
    QPoint m_origin;
    QPoint m_movePt;
    int m_angle = 0; // degrees turned since the last activation
    QString m_scanSource;
    zp::desktop::ScanJob *m_scan = nullptr;
    QAction *m_stretch = nullptr;

    friend class zp::core::PictureView;
};
