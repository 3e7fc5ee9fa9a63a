// Feeds arbitrary bytes to the BMP, JPEG and TGA decoders of the presentation:
// none may read outside its input or allocate without bound.
#include "presentation/texturedecode.h"

#include <QGuiApplication>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_textures";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString label = QStringLiteral("x");
    constexpr int maxSize = 2048;
    for (const auto &d : {korvalent::decodeBmp(bytes, label, maxSize), korvalent::decodeJpeg(bytes, label, maxSize),
                          korvalent::decodeTga(bytes, label, maxSize)}) {
        if (d.ok() && d.pixels.size() != qsizetype(d.width) * d.height * d.bytesPerPixel())
            __builtin_trap();
    }
    return 0;
}
