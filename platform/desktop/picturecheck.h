#pragma once
// Size and integrity checks of the picture files a designer chooses (the
// plan's background, the presentation's textures), made before a reader
// decodes them: a header that promises more than the file holds, or a size
// that nothing here can show, is refused at once instead of after a long
// decode or with rows made up.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace zp::desktop {

// The largest picture file read (bytes), and the decoders' allocation limit (MB).
inline constexpr qint64 kMaxPictureFileBytes = 256LL * 1024 * 1024;
inline constexpr int kDecodeAllocationLimitMb = 256;

// Both sides within 1..maxSize, and the picture's 32-bit pixels within the
// allocation limit.
bool pictureSizeFits(qint64 width, qint64 height, int maxSize);

// What is wrong with a BMP file's headers against its bytes: the signature,
// the header size, the picture's size (pictureSizeFits), the palette and, for
// uncompressed rows, the rows must all be in the file.
enum class BmpFault { None, Data, Palette };
BmpFault checkBmp(const QByteArray &bytes, int maxSize);

// A picture decoded from bytes by Qt's reader of `format` ("bmp", "jpeg"...;
// empty: found from the bytes) under the allocation limit. The size its header
// announces is checked before anything is decoded; a BMP's headers are checked
// with checkBmp. `scaledSize`, when given, gives the size to decode to from the
// announced one. On refusal the image is null and `error` says why.
struct ReadPicture {
    QImage image;
    QString error;
};
ReadPicture readPicture(const QByteArray &bytes, const QByteArray &format, int maxSize, bool autoTransform = false,
                        const std::function<QSize(const QSize &)> &scaledSize = {});

// The texts of the refusals, for the messages that show them.
QString pictureTooLargeText();  // "imaginea este prea mare"
QString pictureDamagedText();   // "fisierul imaginii este deteriorat"

} // namespace zp::desktop
