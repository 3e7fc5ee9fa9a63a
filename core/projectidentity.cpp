#include "core/projectidentity.h"

#include "platform/table/folderlock.h"
#include "platform/table/tabledata.h" // folderIdOf: the folder's device, inode and birth time

#include <QStringList>

namespace zp::core {

namespace {
// "<lock file identity>@<device>:<inode>:<birth time>"; the first part is empty for a
// folder that has none.
constexpr QChar kSeparator = QLatin1Char('@');
} // namespace

QString folderIdentity(const QString &folder) {
    const zp::table::FolderId id = zp::table::folderIdOf(folder);
    if (id.inode == 0)
        return {};
    return QString::fromLatin1(id.token) + kSeparator +
           QStringLiteral("%1:%2:%3").arg(id.device).arg(id.inode).arg(id.bornNs);
}

bool sameFolderIdentity(const QString &a, const QString &b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    const qsizetype at = a.indexOf(kSeparator);
    const qsizetype bt = b.indexOf(kSeparator);
    const QStringView tokenA = QStringView(a).left(at), tokenB = QStringView(b).left(bt);
    if (!tokenA.isEmpty() && !tokenB.isEmpty())
        return tokenA == tokenB;
    return QStringView(a).mid(at + 1) == QStringView(b).mid(bt + 1);
}

} // namespace zp::core
