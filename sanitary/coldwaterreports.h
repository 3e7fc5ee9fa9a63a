#pragma once
// The three printouts of the cold-water design: the sized sections
// ("Calculul tronsoanelor de apa rece menajera", A4 landscape, one detail line
// per fitting group, a section's own data on its first line only), the elevated
// tank ("Calculul instalatiei cu rezervor de inaltime", A4 portrait) and the
// hydrophore ("Raport Hidrofor", Letter portrait). The last two print the
// form's texts, read at the start of every page, in their page header.

#include "platform/report/report.h"

#include <QStringList>

#include <functional>

namespace zp::sanitary {

// Texts of a form, in the order of the report's captions.
using ReportValues = std::function<QStringList()>;

// The sections report, over the rows of tronsaparece.db in table order.
report::ReportDescription Trapoprtaparecetronson();

// The tank report: captions and the values of Edit1, Edit2, Edit3,
// Edit5, Edit4, Edit6, Edit7, Edit8, Edit9, Edit10 of the tank form.
report::ReportDescription Traportrezervordeinaltime(ReportValues values);
const QStringList &tankReportCaptions();

// The hydrophore report: captions and the values of Edit1 to Edit8, Edit10, Edit11,
// Edit9 of the hydrophore form.
report::ReportDescription Traporthidrofor(ReportValues values);
const QStringList &hydrophoreReportCaptions();

} // namespace zp::sanitary
