#pragma once
// Traportlistacompleta: the list of the register's clients, all of them or the finished
// or unfinished projects, as an A4 page report with its header and footer on every page.

#include "platform/report/report.h"

#include <QString>

class QWidget;

namespace zp::core {

enum class ListChoice { All, Finished, Unfinished };

class Traportlistacompleta {
public:
    // The report's layout with the subtitle of the choice; rows are read from the
    // register of `registerFolder` each time the report is laid out.
    static report::ReportDescription description(const QString &registerFolder, ListChoice choice);
    // The rows of the choice from the register of `registerFolder`, read afresh.
    static report::ReportData data(ListChoice choice);
    // Shows the report in the preview, from which it prints. Throws ReportError.
    static void preview(QWidget *parent, const QString &registerFolder, ListChoice choice);
};

} // namespace zp::core
