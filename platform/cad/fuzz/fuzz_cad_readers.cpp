// Feeds arbitrary bytes to the drawing stream, block library and DXF readers.
// The first byte chooses the reader; each must either read the input or
// refuse it with a CadError, and a refused input must leave the drawing as it was;
// what was read is written again, drawn and picked.

#include "platform/cad/drawing.h"
#include "platform/cad/dxf.h"
#include "platform/cad/render.h"
#include "platform/cad/stream.h"
#include "platform/cad/vectorfont.h"

#include <cstdint>
#include <cstdlib>

using namespace zp::cad;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    registerFont(0, systemHersheyFontPath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    Drawing d;
    d.addObject(std::make_unique<Line>(QPointF(0, 0), QPointF(1, 1)));
    const QString name = QStringLiteral("fuzz");
    try {
        switch (data[0] % 4) {
        case 0: loadDrawingFromBytes(d, bytes, name); break;
        case 1: mergeDrawingFromBytes(d, bytes, name); break;
        case 2: loadLibraryFromBytes(d, bytes, name); break;
        default: importDxfFromBytes(d, bytes, name); break;
        }
        // What was read can be written again, drawn and picked.
        (void)drawingToBytes(d);
        const QRectF e = d.extent();
        const QRectF window = e.isValid() ? e : QRectF(0, 0, 100, 100);
        const ViewMapping m(window, QSize(64, 48), 1.0);
        (void)renderToImage(d, m, Qt::white);
        (void)d.pick(window.center(), window.width() / 50);
    } catch (const CadError&) {
        if (d.objectCount() != 1)
            std::abort(); // a refused file changed the drawing
    }
    return 0;
}
