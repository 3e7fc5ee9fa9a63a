#pragma once
// The printed results of the thermal balance: the detailed report of every
// construction element (raport1), the quick reports for dwellings (raport2)
// and owners' associations (raport3), the room additions (raportadaosuri),
// the hot-water draw points (raportacm), the accessories (raportulfinal) and
// the STAS 1907 table (stas1907). Each is a page-report description over the
// current project's table, with the common header block: the client under
// "Beneficiar" and the designer's firm and seat under "Proiectant".

#include "platform/report/report.h"

#include <QStringList>

class QWidget;
namespace zp::table {
class TableFile;
}

namespace zp::thermal {

// What the common header prints, read afresh for every run.
struct ReportHeader {
    QString client;   // the main window's client box; in rerovi surname, a blank and first name
    QString address;  // ADRESA of the chosen register row
    QString designer; // Firma and Sediu of initializare.db (program folder), empty when it has no row
    QString firm;     // Firma alone
    QString seat;     // Sediu alone
};
ReportHeader currentReportHeader();

// A report of the thermal balance: its description and the data of a run.
class HeatReport {
public:
    virtual ~HeatReport() = default;
    const report::ReportDescription &description() const { return m_desc; }
    virtual report::ReportData data() const;
    std::vector<report::Page> pages() const { return report::layoutReport(m_desc, data()); }
    // Shows the print preview; returns when it closes. Throws report::ReportError.
    void preview(QWidget *parent) const;

protected:
    // A report over a table of the current project folder.
    void overProjectTable(const char *table);
    report::ReportDescription m_desc;
    QString m_table;
    // A report over a table of the block's client folder (the client chosen in the main window).
    void overClientTable(const char *table);
};

class Traport1 : public HeatReport { public: Traport1(); };
class Traport2 : public HeatReport { public: Traport2(); };
class Traport3 : public HeatReport { public: Traport3(); };
class Traportadaosuri : public HeatReport { public: Traportadaosuri(); };
class Traportacm : public HeatReport { public: Traportacm(); };
class Tstas1907 : public HeatReport { public: Tstas1907(); };

// The calculation data view's element report runs over the rows it shows.
class Traportamanuntitintermediar : public HeatReport {
public:
    Traportamanuntitintermediar();
    static report::ReportData dataOf(std::shared_ptr<table::TableFile> elements, const QList<int> &rows);
};
class Traportadaosuriintermediar : public HeatReport { public: Traportadaosuriintermediar(); };

// The accessories report prints the figures "Raport final" captured.
struct AccessoryFigures {
    QStringList values;      // the 39 captured values (see Tmfaccesorii::accessoryReportValues)
    QStringList flows;       // the heating-pump flows of the list, as shown
    QString hotWaterPump;    // the form's hot-water pump flow, as shown
    double persons = 0;      // persons of the by-persons hot-water sizing; 0 when not in use
};

class Traportulfinal : public HeatReport {
public:
    Traportulfinal();
    void setFigures(const AccessoryFigures &figures) { m_figures = figures; }
    report::ReportData data() const override;

private:
    AccessoryFigures m_figures;
};

// The long-lived report instances.
Traport1 &raport1();
Traport2 &raport2();
Traport3 &raport3();
Traportadaosuri &raportadaosuri();
Traportacm &raportacm();
Traportulfinal &raportulfinal();
Tstas1907 &stas1907();
Traportamanuntitintermediar &raportamanuntitintermediar();
Traportadaosuriintermediar &raportadaosuriintermediar();

// The centrifugal pump in front and side view, as the accessories report draws it.
QImage pumpPicture();

} // namespace zp::thermal
