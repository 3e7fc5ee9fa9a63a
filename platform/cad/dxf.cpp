#include "platform/cad/dxf.h"

#include "platform/cad/drawing.h"

namespace zp::cad {

LoadReport importDxf(Drawing&, const QString&) { return {}; }
LoadReport importDxfFromBytes(Drawing&, const QByteArray&, const QString&) { return {}; }
void exportDxf(const Drawing&, const QString&) {}
QByteArray dxfToBytes(const Drawing&) { return {}; }
QString encodeDxfText(const QString& t) { return t; }
QString decodeDxfText(const QString& t) { return t; }

} // namespace zp::cad
