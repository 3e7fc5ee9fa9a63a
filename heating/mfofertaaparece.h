#pragma once
// "Oferta sanitare": the project's cold-water and sewage tables on the left, the
// five sanitary catalogues on the right; a click on a catalogue row appends the
// product with its count to the project's parts list; "Necesar" shows the bill.

#include "heating/offerform.h"

class Tmfofertaaparece : public OfferForm {
    Q_OBJECT
public:
    explicit Tmfofertaaparece(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr; // "Puncte de consum calculate"
    QLabel *Label2 = nullptr; // "Tronsoane"
    QLabel *Label3 = nullptr; // "Puncte de scurgere"
    zp::DBGrid *zebdbgrid1 = nullptr; // the project table on the left
    zp::DBNavigator *DBNavigator1 = nullptr;
    // categoryLabels: "Baterii", "Rezervor WC", "Cabine de dus", "Obiecte Sanitare", "Cazi baie"
    zp::DBGrid *zebdbgrid3 = nullptr; // the catalogue
    // CheckBox1 "Vizualizeaza", BitBtn1 "Necesar"

    // The project table of a left label ("aparece.db", "tronsaparece.db", "pctconsumcanal.db").
    void showProjectTable(const QString &table);
    // Makes a category current and lists its catalogue.
    void chooseCategory(zp::heating::OfferKind kind);
    void zebdbgrid3CellClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

Tmfofertaaparece *mfofertaaparece();
