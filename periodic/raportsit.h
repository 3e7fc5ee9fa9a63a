// The printed list "Raport de Gestiune Periodica a Lucrarilor": one detail row
// per work of the window's current list, A4 landscape.
#pragma once

#include "periodic/works.h"
#include "platform/report/report.h"

class QWidget;

namespace periodic {

class Traportsit {
public:
    Traportsit();
    const zp::report::ReportDescription& description() const { return m_desc; }
    // The report's data: the given rows in their order, under the field names.
    static zp::report::ReportData data(const QList<WorkRow>& rows);
    std::vector<zp::report::Page> pages(const QList<WorkRow>& rows) const;
    // Shows the print preview of the rows; throws zp::report::ReportError.
    void preview(QWidget* parent, const QList<WorkRow>& rows) const;

private:
    zp::report::ReportDescription m_desc;
};

} // namespace periodic
