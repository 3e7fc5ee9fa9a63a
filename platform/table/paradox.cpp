#include "platform/table/tabledata.h"

namespace zp::table {

void readParadox(TableFile::Data& d, const QByteArray&, const QByteArray*) {
  throw TableError(d.name, ErrorReason::Unsupported);
}
QByteArray writeParadox(const TableFile::Data& d, QByteArray*) {
  throw TableError(d.name, ErrorReason::Unsupported);
}

}  // namespace zp::table
