#pragma once
// The printed drawing, portrait page (Traporta4inalt): the picture of the plan kept in the
// scratch table Tbraport.db, the window caption and room above it, the designer's observations
// and the legend of the object list below it. Letter paper.

#include "platform/report/report.h"

#include <QString>

namespace zp::core {

// The texts the page start puts on the page.
struct DrawingPageTexts {
    QString caption;      // the main window's caption
    QString room;         // the room last chosen in the room list
    QString observations; // the observations typed in the print panel
    QString legend;       // the legend of the print panel
};

// Scratch tables of the printed drawing and of the object list's deletions, always in the
// program folder: the legend written by a deletion is the one the next print reads, whatever
// client is chosen, or none.
inline constexpr const char *kPlanPictureTable = "Tbraport.db"; // one row: field poza
inline constexpr const char *kLegendTable = "TPdel.db";     // nr, nume

zp::report::ReportDescription raporta4inalt(const DrawingPageTexts &texts, const QString &scratchFolder);

namespace detail {
// The parts both drawing pages share: paper, orientation, margins and the page start that sets
// (never appends) the four texts; the header with the caption and the room; the picture of
// the plan; a text box of the notes. Positions in the report's screen units (96 per inch).
zp::report::ReportDescription drawingPage(zp::report::Orientation orientation, const zp::report::Margins &margins,
                                          const DrawingPageTexts &texts, const QString &scratchFolder);
zp::report::Band drawingHeader(double height, double captionY, double roomY, double width, double textHeight);
zp::report::Element planPicture(double x, double y, double w, double h);
zp::report::Element noteText(const char *name, double x, double y, double w, double h);
QRectF screenRect(double x, double y, double w, double h);
} // namespace detail

} // namespace zp::core
