#pragma once
// The printed drawing, landscape page (Traporta4lat): the picture of the plan on the left,
// the observations and the legend to its right. Letter paper.

#include "core/raporta4inalt.h"

namespace zp::core {

zp::report::ReportDescription raporta4lat(const DrawingPageTexts &texts, const QString &scratchFolder);

} // namespace zp::core
