// The dialling window "Korvalent Phone Center": the client shown in the main
// window and the number to call, handed to the desktop's phone program.
#pragma once

#include "platform/forms/form.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace periodic {

struct Contact;

class TfrmDial : public zp::Form {
    Q_OBJECT
public:
    // `shown` gives the client of the main window's selected-data panel.
    explicit TfrmDial(std::function<Contact()> shown, QWidget* parent = nullptr);

    void FormActivate() override;

    QLineEdit* edName;
    QLineEdit* edAddress;
    QLineEdit* edTelBroj;
    QPushButton* btnNazovi;
    QPushButton* Button1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void btnNazoviClick();
    void Button1Click();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    std::function<Contact()> m_shown;
};

} // namespace periodic
