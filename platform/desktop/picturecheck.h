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

// The largest picture file read (bytes), and the decoders' allocation limit (MB):
// what one decode may hold at once, the decoded picture and the decoder's own
// buffers together.
inline constexpr qint64 kMaxPictureFileBytes = 256LL * 1024 * 1024;
inline constexpr int kDecodeAllocationLimitMb = 256;
// The largest side of a picture file read: a plan scanned at a fine resolution.
inline constexpr int kMaxReadSide = 16384;
// The most pixels a picture that is only shown needs (a plan behind the view, a
// texture, a photo): 4096 x 4096. A larger one is read scaled down (shownSize).
inline constexpr qint64 kMaxShownPixels = 4096LL * 4096;

// Both sides within 1..maxSize, and the picture's 32-bit pixels within the
// allocation limit.
bool pictureSizeFits(qint64 width, qint64 height, int maxSize);

// What is wrong with a BMP file's headers against its bytes: the signature,
// the header size, the picture's size (pictureSizeFits), the palette and, for
// uncompressed rows, the rows must all be in the file.
enum class BmpFault { None, Data, Palette };
BmpFault checkBmp(const QByteArray &bytes, int maxSize);

// What is wrong with a JPEG file against its bytes: the markers must follow one
// another up to the end-of-picture marker, every segment must lie in the file,
// and the coded data must be long enough for the blocks the frame announces
// (each block costs the decoder at least one bit per scan that codes it; a
// shorter stream is a file cut short, or a header that claims more than the
// file holds). The decoder itself would fill the missing part with grey.
enum class JpegFault { None, Damaged, Incomplete };
struct JpegFrame {
    int width = 0;
    int height = 0;
    bool progressive = false;  // coded in several scans: the decoder keeps every coefficient
    qint64 coefficientBytes = 0; // what the decoder holds for a picture coded in several scans
};
JpegFault checkJpeg(const QByteArray &bytes, JpegFrame *frame = nullptr);

// The size a picture that is only shown is read at: its own size while it holds
// no more than `maxPixels`, otherwise halved (quartered...) until it does, which
// the JPEG decoder does while decoding, without the full picture in memory.
QSize shownSize(const QSize &size, qint64 maxPixels = kMaxShownPixels);

// A picture decoded from bytes by Qt's reader of `format` ("bmp", "jpeg"...;
// empty: found from the bytes) under the allocation limit. The size its header
// announces is checked before anything is decoded; a BMP's headers are checked
// with checkBmp, a JPEG's with checkJpeg, so a file cut short or a header that
// promises more than the file holds is refused before any decoding, and a
// JPEG whose decoding would hold more than the allocation limit (its
// coefficients and the picture) is refused as too large. `scaledSize`, when
// given, gives the size to decode to from the announced one (shownSize for a
// picture that is only shown). On refusal the image is null and `error` says why.
struct ReadPicture {
    QImage image;
    QString error;
};
ReadPicture readPicture(const QByteArray &bytes, const QByteArray &format, int maxSize, bool autoTransform = false,
                        const std::function<QSize(const QSize &)> &scaledSize = {});

// The same for a picture file: one that cannot be opened gives the system's
// reason, one larger than kMaxPictureFileBytes is refused before it is read.
ReadPicture readPictureFile(const QString &path, int maxSize, bool autoTransform = false,
                            const std::function<QSize(const QSize &)> &scaledSize = {});

// A picture file that is only shown (a splash, a photo, a plan's background): read
// through readPictureFile with sides up to kMaxReadSide, scaled down to shownSize.
// `announced`, when given, receives the size the file announces.
ReadPicture readShownPicture(const QString &path, bool autoTransform = false, QSize *announced = nullptr);

// The texts of the refusals, for the messages that show them.
QString pictureTooLargeText();  // "imaginea este prea mare"
QString pictureDamagedText();   // "fisierul imaginii este deteriorat"
QString pictureIncompleteText(); // "fisierul imaginii este incomplet"

} // namespace zp::desktop
