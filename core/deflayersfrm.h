#pragma once
// The layers dialog ("Straturi"): name, pen, brush and flags of each of the drawing's 256
// layers, and the drawing's current layer. The layer shown is stored in the drawing when another
// one is clicked in the list and on "OK"; "OK" also sets the current layer. Closing the dialog
// any other way (its close box) keeps what the list clicks stored and drops the edits of the
// layer shown last. Escape leaves it open, as it does every form.

#include "platform/cad/drawing.h"
#include "platform/forms/form.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// A grid of the 16 standard colours, 8 × 2, with a foreground colour. A colour outside the
// grid is kept exactly as it is (no cell marked) until a cell is chosen.
class ColorGrid : public QWidget {
    Q_OBJECT
public:
    explicit ColorGrid(QWidget *parent = nullptr);
    static const std::array<QColor, 16> &colours();
    QColor foreground() const { return colour_; }
    void setForeground(const QColor &c);
    int foregroundIndex() const; // -1 when the colour is none of the 16
    void chooseCell(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    QSize sizeHint() const override { return {8 * 22 + 1, 2 * 22 + 1}; }

private:
    QColor colour_;
};

class TDefLayersForm : public zp::Form {
    Q_OBJECT
public:
    TDefLayersForm(zp::cad::Drawing *drawing, QWidget *owner);

    QListWidget *LayersList = nullptr;
    QLineEdit *NameEdt = nullptr;
    ColorGrid *PenColorGrid = nullptr;
    QSpinBox *PenSizeEdt = nullptr;
    ColorGrid *BrushColorGrid = nullptr;
    QCheckBox *TransparentChk = nullptr;
    QCheckBox *ActiveChk = nullptr;
    QCheckBox *VisibleChk = nullptr;
    QComboBox *ActiveLayerCBox = nullptr;
    QPushButton *OKBtn = nullptr;

    int shownLayer() const { return shown_; }

public slots:
    void LayersListClick();
    void OKBtnClick();

private:
    zp::cad::Drawing *drawing_;
    int shown_ = 0;
    void showLayer(int n);
    void storeShown();
    static QString lineOf(int n, const QString &name);
};
