#pragma once
// The two cooling-load reports of a form instance: the heat given off inside
// ("Raport de calcul a adaosurilor de energie rerovia din surse interioare")
// and the outdoor values with the room's elements and the need ("Calculul
// aporturilor de caldura din exterior"). A4 landscape; the left half holds the
// captioned values, the right half the lists.

#include "platform/report/report.h"

class Tmfaporturidecaldura;

namespace zp::cooling {

struct CoolingReport {
    report::ReportDescription description;
    report::ReportData data;
};

CoolingReport internalGainsReport(const Tmfaporturidecaldura &form);
CoolingReport outdoorGainsReport(const Tmfaporturidecaldura &form);

// A motor or lamp line of the first report.
QString motorLine(const QStringList &row);
QString lampLine(const QStringList &row);

} // namespace zp::cooling

// Previews the first report, then (after its preview closes) the second.
void previewCoolingReports(Tmfaporturidecaldura *form);
