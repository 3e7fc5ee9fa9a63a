#pragma once
// Tmfpreluarecompleta ("Preluare calcul de la un client anterior"): takes a whole
// calculation over from an earlier client's project into the current client's project.

#include "platform/forms/form.h"
#include "platform/table/tablefile.h"

class QLineEdit;
class QPushButton;
namespace zp {
class DBGrid;
}

class Tmfpreluarecompleta : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfpreluarecompleta(QWidget *parent = nullptr);

    void FormActivate() override;
    void zebdbgrid1CellClick(int gridRow);
    void BitBtn1Click(); // "Preia"

    zp::DBGrid *zebdbgrid1 = nullptr; // the client register
    QLineEdit *Edit1 = nullptr;       // "Nume client": the client taken over from
    QPushButton *BitBtn1 = nullptr;

private:
    zp::table::TablePtr m_register;
};

Tmfpreluarecompleta *mfpreluarecompleta();
