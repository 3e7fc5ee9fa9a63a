#pragma once
// Titles over the columns of the program's grids stay readable. A column that
// is given no width of its own is made at least as wide as its title draws;
// a column that keeps a width laid down for it shows its whole title as the
// title's tool tip (the grids' models answer Qt::ToolTipRole with it).

class QString;
class QTableView;

namespace zp {

// The width `view`'s header needs to draw `title` whole over `column`, with
// the header's own font and margins.
int titleWidth(const QTableView *view, int column, const QString &title);

// Widens each column of `view` that is narrower than its header title; wider
// columns keep their widths.
void fitColumnsToTitles(QTableView *view);

} // namespace zp
