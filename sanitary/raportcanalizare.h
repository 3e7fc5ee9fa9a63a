#pragma once
// "Raport de proiectare Canalizare Menajera": A4 landscape; on the left of
// every page the values of the sewage form's current pipe and stack, on the
// right (from 142 mm) the list of every fixture placed in the project.

#include "platform/report/report.h"
#include "platform/table/tablefile.h"

#include <functional>

class QWidget;

class Traportcanalizare {
public:
    // The twenty value texts, in the block's order, read at the start of every page.
    using Values = std::function<QStringList()>;

    Traportcanalizare();
    const zp::report::ReportDescription &description() const { return desc_; }
    // Lays the report out over the rows of the fixture table.
    std::vector<zp::report::Page> pages(const zp::table::TablePtr &fixtures, Values values) const;
    // The modal print preview; throws zp::report::ReportError.
    void preview(QWidget *parent, const zp::table::TablePtr &fixtures, Values values) const;

    // Captions of the value block, in order.
    static const QStringList &captions();

private:
    zp::report::ReportDescription withValues(Values values) const;
    zp::report::ReportDescription desc_;
};

// The one instance, kept for the run.
Traportcanalizare *raportcanalizare();
