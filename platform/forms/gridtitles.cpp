/*
 * Widens grid columns so each header title draws whole: titleWidth takes the largest of the
 * title's width in the view's font and in the header's font (each plus a fixed margin) and the
 * header's own size hint.
 */
#include "platform/forms/gridtitles.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace zp {

int titleWidth(const QTableView *view, int column, const QString &title)
{
    constexpr int kMargins = 24; // the header's padding and sort-indicator room
    const QHeaderView *header = view->horizontalHeader();
    return std::max({view->fontMetrics().horizontalAdvance(title) + kMargins,
                     header->fontMetrics().horizontalAdvance(title) + kMargins, header->sectionSizeHint(column)});
}

void fitColumnsToTitles(QTableView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString title = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // An empty title needs 0, so its column is never widened.
        const int needed = title.isEmpty() ? 0 : titleWidth(view, c, title);
        if (view->columnWidth(c) < needed)
            view->setColumnWidth(c, needed);
    }
}

} // namespace zp
