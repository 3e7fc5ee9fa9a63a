#pragma once
// Tmfdespre: the about box. A new box per use of "Despre"; a click on its picture closes
// it, and it frees itself when it closes.

#include "platform/forms/form.h"

class QLabel;

class Tmfdespre : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfdespre(QWidget *parent = nullptr);

    void Image1Click() { close(); }

    QLabel *Image1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
