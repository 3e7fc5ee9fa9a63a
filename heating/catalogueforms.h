#pragma once
// The product catalogues and their maintenance: the menu "Baza de date a
// materialelor" with a label per catalogue, and the grid forms that browse,
// add, change and delete the rows of one catalogue each. The catalogues the
// program creates are created from their layout when their form is shown.

#include "platform/forms/form.h"
#include "platform/table/tablefile.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
namespace zp {
class DBEdit;
class DBGrid;
class DBNavigator;
} // namespace zp

// One catalogue in an editable grid with its navigator and "Inapoi".
class CatalogueForm : public zp::Form {
    Q_OBJECT
public:
    struct Spec {
        QString instance;
        QString caption;
        QString table;          // empty: chosen by a material box
        QString heading;        // shown above the grid (may be empty)
        QStringList columns;    // all when empty
        bool striped = true;
    };
    explicit CatalogueForm(Spec spec, QWidget *parent = nullptr);

    QLabel *heading = nullptr;
    zp::DBGrid *DBGrid1 = nullptr;
    zp::DBNavigator *DBNavigator1 = nullptr;
    QPushButton *BitBtn1 = nullptr; // "Inapoi"

    void FormActivate() override;
    void BitBtn1Click();
    const Spec &spec() const { return spec_; }

protected:
    Spec spec_;
};

#define ZP_CATALOGUE_FORM(Class)                                                                              \
    class Class : public CatalogueForm {                                                                      \
    public:                                                                                                   \
        explicit Class(QWidget *parent = nullptr);                                                            \
    }
ZP_CATALOGUE_FORM(Tmfcalorifere);
ZP_CATALOGUE_FORM(Tmfcazane);
ZP_CATALOGUE_FORM(Tmfvasexpansiune);
ZP_CATALOGUE_FORM(Tmfaltele);
ZP_CATALOGUE_FORM(Tmfdatearzatoare);
ZP_CATALOGUE_FORM(Tmfgeneratoarebazadedate);
ZP_CATALOGUE_FORM(Tmfdateradiante);
ZP_CATALOGUE_FORM(Tmfautomatizari);
ZP_CATALOGUE_FORM(Tmfdatesemineu);
ZP_CATALOGUE_FORM(Tmfdatesolare);
ZP_CATALOGUE_FORM(Tmfdatecazibaie);
ZP_CATALOGUE_FORM(Tmfdatecabinedus);
ZP_CATALOGUE_FORM(Tmfdaterezervoarewc);
ZP_CATALOGUE_FORM(Tmfdatesanitare);
ZP_CATALOGUE_FORM(Tmfdatebaterii);
#undef ZP_CATALOGUE_FORM

// Coil boilers and plate exchangers side by side.
class Tmfboiler : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfboiler(QWidget *parent = nullptr);
    zp::DBGrid *DBGrid1 = nullptr; // boilere.db
    zp::DBGrid *DBGrid2 = nullptr; // scp.db
    zp::DBNavigator *DBNavigator1 = nullptr;
    zp::DBNavigator *DBNavigator2 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    void FormActivate() override;
};

// The pump catalogue with its record boxes and the series diagram.
class Tmfdatepompe : public CatalogueForm {
    Q_OBJECT
public:
    explicit Tmfdatepompe(QWidget *parent = nullptr);
    QList<zp::DBEdit *> edits;
    QCheckBox *CheckBox1 = nullptr; // "Vizualizeaza diagrama"
    QLabel *Image1 = nullptr;
    void FormActivate() override;
    void navigatorUsed();
};

// Pipes or fittings of the material chosen in the box.
class MaterialCatalogueForm : public CatalogueForm {
    Q_OBJECT
public:
    MaterialCatalogueForm(bool fittings, QWidget *parent = nullptr);
    QComboBox *ComboBox1 = nullptr;
    QLabel *Image1 = nullptr;       // the fitting's drawing
    QPushButton *Copy = nullptr, *Paste = nullptr;
    void FormActivate() override;
    void ComboBox1Change();
    void CopyClick();
    void PasteClick();
    static QString catalogueOf(const QString &material, bool fittings);

private:
    void showPicture();
    bool fittings_;
};
class Tmfmaterialteava : public MaterialCatalogueForm {
public:
    explicit Tmfmaterialteava(QWidget *parent = nullptr) : MaterialCatalogueForm(false, parent) {}
};
class Tmffitingdate : public MaterialCatalogueForm {
public:
    explicit Tmffitingdate(QWidget *parent = nullptr) : MaterialCatalogueForm(true, parent) {}
};

// The menu of every catalogue.
class Tmfdatemateriale : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfdatemateriale(QWidget *parent = nullptr);
    QList<QLabel *> labels;
    QPushButton *Iesire = nullptr;
    void FormActivate() override;
    // Shows the catalogue form of a label's caption (modal); returns it.
    zp::Form *open(const QString &label, bool modal = true);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
Tmfdatemateriale *mfdatemateriale();
