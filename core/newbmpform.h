#pragma once
// TNewBMPForm ("Bitmap Dimensions"): the size of a new picture of the image centre.
// Escape closes it as "Cancel" does.

#include "platform/forms/form.h"

class QLineEdit;
class QPushButton;

class TNewBMPForm : public zp::Form {
    Q_OBJECT
public:
    explicit TNewBMPForm(QWidget *parent = nullptr);

    // Presets the boxes; the result is read after OK.
    void preset(int width, int height);
    int pictureWidth() const { return m_width; }
    int pictureHeight() const { return m_height; }

    QLineEdit *WidthEdit = nullptr;  // "&Width"
    QLineEdit *HeightEdit = nullptr; // "&Height"
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // OK: closes only with two whole sizes from 1 to 10 000; otherwise says why and stays.
    void accept() override;

private:
    int m_width = 0;
    int m_height = 0;
};

TNewBMPForm *NewBMPForm();
