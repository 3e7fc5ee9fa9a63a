#include "platform/table/tabledata.h"

namespace zp::table {

void readDbf(TableFile::Data& d, const QByteArray&) {
  throw TableError(d.name, ErrorReason::Unsupported);
}
QByteArray writeDbf(const TableFile::Data& d) { throw TableError(d.name, ErrorReason::Unsupported); }

}  // namespace zp::table
