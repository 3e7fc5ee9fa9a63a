#pragma once
// The four reports of the bill of materials: the priced bill "Raport pret", the
// segment construction data of the tree or ring network, that of the quick pipe
// list, and the radiators per room. Each is previewed and printed from the
// preview; pages() gives the laid-out pages (PDF export, tests).

#include "platform/report/report.h"
#include "platform/table/tablefile.h"

#include <functional>

class QWidget;

// A list report over one table: a description and its table.
class BillListReport {
public:
    const zp::report::ReportDescription &description() const { return desc_; }
    std::vector<zp::report::Page> pages(const zp::table::TablePtr &table) const;
    // The modal print preview; throws zp::report::ReportError.
    void preview(QWidget *parent, const zp::table::TablePtr &table) const;

protected:
    zp::report::ReportDescription desc_;
};

// "Raport pret": the bill with its total without VAT in the page footer.
class Traportnecesar : public BillListReport {
public:
    Traportnecesar();
    // The text of the form's total, read at the start of every page.
    std::function<QString()> total;
};

// The construction data of the tree or ring network's segments.
class Traptronson : public BillListReport {
public:
    Traptronson();
};

// The construction data of the quick pipe list.
class Trptrrapid : public BillListReport {
public:
    Trptrrapid();
};

// The radiators of each room.
class Trapradiator : public BillListReport {
public:
    Trapradiator();
};

// The one instance of each, kept for the run.
Traportnecesar *raportnecesar();
Traptronson *raptronson();
Trptrrapid *rptrrapid();
Trapradiator *rapradiator();
