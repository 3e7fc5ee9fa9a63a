#include "platform/cad/stream.h"

#include "platform/cad/drawing.h"

namespace zp::cad {

const char StreamVersionTag[7] = "ZCAD01";

QByteArray drawingToBytes(const Drawing&) { return {}; }
QByteArray libraryToBytes(const Drawing&) { return {}; }
LoadReport loadDrawing(Drawing&, const QString&) { return {}; }
LoadReport loadDrawingFromBytes(Drawing&, const QByteArray&, const QString&) { return {}; }
LoadReport mergeDrawing(Drawing&, const QString&) { return {}; }
LoadReport mergeDrawingFromBytes(Drawing&, const QByteArray&, const QString&) { return {}; }
void saveDrawing(const Drawing&, const QString&) {}
LoadReport loadLibrary(Drawing&, const QString&) { return {}; }
LoadReport loadLibraryFromBytes(Drawing&, const QByteArray&, const QString&) { return {}; }
void saveLibrary(const Drawing&, const QString&) {}
void writeFileAtomically(const QString&, const QByteArray&) {}
QByteArray readWholeFile(const QString&) { return {}; }

} // namespace zp::cad
