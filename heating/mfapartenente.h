#pragma once
// "Lista de apartenente la schema izometrica": which radiator each segment feeds
// and the building elements of each segment; "Tipareste" writes rapizom.db and
// previews it (report "Schema Izometrica in format lista cu apartenente").

#include "heating/isometric.h"
#include "platform/forms/form.h"
#include "platform/report/report.h"

class QPushButton;
class QTableWidget;

class Tmfapartenente : public zp::Form {
    Q_OBJECT
public:
    explicit Tmfapartenente(QWidget *parent = nullptr);

    QTableWidget *DBGrid1 = nullptr; // Query1: segment and radiator pairs
    QTableWidget *DBGrid2 = nullptr; // Query2: the rows of the segment table
    QPushButton *BitBtn1 = nullptr;  // "Tipareste"
    QPushButton *BitBtn2 = nullptr;  // "Inapoi"

    void FormActivate() override;
    void BitBtn1Click();
};

Tmfapartenente *mfapartenente();

namespace zp::heating {
// The report over rapizom.db of the project folder.
zp::report::ReportDescription raportschema();
} // namespace zp::heating
