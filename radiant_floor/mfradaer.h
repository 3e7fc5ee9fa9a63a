#pragma once
// "Radiatie Infrarosie si Aer Cald Insuflat": the heat need of one hall heated
// by blown-in hot air or by infrared radiant heaters. The first page takes the
// operating data, the U-values (typed, or picked from the designer's U-value
// library tbmatwm2k.db of the program folder), the dimensions and the
// openings; every page change computes both methods, whose results the two
// other pages show. From there the technical report and the heater offer.

#include "platform/forms/form.h"

#include <QHash>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace zp {
class DBGrid;
class DBNavigator;
} // namespace zp

namespace zp::radiant {

// What the hall form keeps for the whole run, also while it is closed.
struct HallFormValues {
    int uValuePickTarget = 0;      // 7..12: the U-value box a library double click fills; 0: none yet
    int hotAirReportSelected = 0;  // the report shows the hot-air page
    int infraredReportSelected = 0; // the report shows the infrared page
};
HallFormValues &hallFormValues();

// A caption in bold, as the hall and offer forms head their groups.
QLabel *boldLabel(const QString &text, QWidget *parent);

inline constexpr const char *kUValueLibrary = "tbmatwm2k.db";

} // namespace zp::radiant

class Tmfradaer : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfradaer(QWidget *parent = nullptr);

    QTabWidget *TabbedNotebook1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr;
    QLineEdit *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr;
    QLineEdit *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr, *Edit24 = nullptr;
    QLineEdit *Edit25 = nullptr, *Edit26 = nullptr, *Edit27 = nullptr, *Edit28 = nullptr, *Edit29 = nullptr, *Edit30 = nullptr, *Edit31 = nullptr, *Edit32 = nullptr;
    QLineEdit *Edit33 = nullptr, *Edit34 = nullptr, *Edit35 = nullptr, *Edit36 = nullptr, *Edit37 = nullptr, *Edit38 = nullptr, *Edit39 = nullptr, *Edit40 = nullptr;
    QLineEdit *Edit41 = nullptr, *Edit42 = nullptr, *Edit43 = nullptr, *Edit44 = nullptr, *Edit45 = nullptr, *Edit46 = nullptr, *Edit47 = nullptr, *Edit48 = nullptr;
    QLineEdit *Edit49 = nullptr, *Edit50 = nullptr, *Edit51 = nullptr, *Edit52 = nullptr, *Edit53 = nullptr, *Edit54 = nullptr, *Edit55 = nullptr, *Edit56 = nullptr;
    QLineEdit *Edit57 = nullptr, *Edit58 = nullptr, *Edit59 = nullptr, *Edit60 = nullptr, *Edit61 = nullptr, *Edit62 = nullptr, *Edit63 = nullptr, *Edit64 = nullptr;
    QLineEdit *Edit65 = nullptr, *Edit66 = nullptr, *Edit67 = nullptr, *Edit68 = nullptr, *Edit69 = nullptr, *Edit70 = nullptr, *Edit71 = nullptr, *Edit72 = nullptr;
    QLineEdit *Edit73 = nullptr, *Edit74 = nullptr, *Edit75 = nullptr, *Edit76 = nullptr, *Edit77 = nullptr, *Edit78 = nullptr, *Edit79 = nullptr, *Edit80 = nullptr;
    QLineEdit *Edit81 = nullptr, *Edit82 = nullptr, *Edit83 = nullptr, *Edit85 = nullptr, *Edit86 = nullptr, *Edit87 = nullptr, *Edit88 = nullptr, *Edit89 = nullptr;
    QLineEdit *Edit90 = nullptr, *Edit91 = nullptr, *Edit92 = nullptr, *Edit93 = nullptr, *Edit94 = nullptr, *Edit95 = nullptr, *Edit96 = nullptr, *Edit97 = nullptr;
    QLineEdit *Edit98 = nullptr, *Edit99 = nullptr, *Edit100 = nullptr, *Edit101 = nullptr, *Edit102 = nullptr, *Edit103 = nullptr, *Edit104 = nullptr, *Edit105 = nullptr;
    QLineEdit *Edit106 = nullptr, *Edit107 = nullptr, *Edit108 = nullptr, *Edit109 = nullptr, *Edit110 = nullptr, *Edit111 = nullptr, *Edit112 = nullptr, *Edit113 = nullptr;
    QLineEdit *Edit114 = nullptr, *Edit115 = nullptr;
    zp::DBGrid *zebdbgrid1 = nullptr;        // the U-value library
    zp::DBNavigator *DBNavigator1 = nullptr;
    QPushButton *BitBtn1 = nullptr;          // "Tipareste raport tehnic" (hot air)
    QPushButton *BitBtn5 = nullptr;          // "Inapoi" (hot air)
    QPushButton *BitBtn2 = nullptr;          // "Tipareste Raport Tehnic" (infrared)
    QPushButton *BitBtn3 = nullptr;          // "Construieste Oferta"
    QPushButton *BitBtn4 = nullptr;          // "Inapoi" (infrared)

    // The box of a field number (1..115), nullptr for a number the form lacks.
    QLineEdit *edit(int n) const;

    void FormActivate() override;
    // Runs the calculation of both methods; false (with a message, nothing
    // changed) when an input cannot be read or the hall cannot be computed.
    bool TabbedNotebook1Change();
    void deriveAreas();               // Edit13Change, Edit14Change, Edit15Change
    void openingChange(int column);   // the width, height and count boxes of one opening column (0..8)
    void coefficientChange(bool infrared); // Edit75Change ... Edit78Change, Edit106Change ... Edit109Change
    void uValueClick(int field);      // Edit7Click ... Edit12Click
    void zebdbgrid1CellClick();
    void zebdbgrid1DblClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();

    // The texts of the report, by element name, for the method its flags select.
    QHash<QString, QString> reportValues() const;

protected:
    void FormClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pageChanged(int index);
    QLineEdit *make(int n, const QString &text, const QString &caption);
    std::array<QLineEdit *, 116> e_{};
    int shownPage_ = 0;
    bool reverting_ = false;
};

Tmfradaer *mfradaer();
