#pragma once
// Turning the presentation's picture files (BMP, JPEG, TGA) into pixel buffers
// ready for a texture: tightly packed rows, bottom row first, one byte per
// component. No OpenGL here: textures.h makes the texture from the result.
//
// BMP and JPEG are decoded by Qt's image readers (padded rows, top-down files,
// palettes and 32-bit pixels included) under an allocation limit; TGA
// (uncompressed, 24-bit true colour) by our own reader. Every failure carries
// the message and caption the designer sees; nothing is read beyond a buffer.

#include "platform/desktop/picturecheck.h"

#include <QByteArray>
#include <QString>

namespace korvalent {

enum class PixelFormat { Rgb, Rgba }; // 3 or 4 bytes per pixel

struct DecodedPicture {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgb;
    QByteArray pixels; // width × height pixels, rows bottom first, no padding
    QString error;     // empty on success
    QString caption;   // caption of the error message

    bool ok() const { return error.isEmpty() && !pixels.isEmpty(); }
    int bytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 3; }
};

enum class PictureKind { None, Bmp, Jpeg, Tga };

// The reader a file name asks for, by its last four characters compared
// exactly: ".bmp", ".jpg" or ".tga" (lower case only); anything else None.
PictureKind pictureKind(const QString &name);

// Decoders of a file's bytes; `name` is the file name the messages show and
// `maxSize` the largest width or height a texture may have (GL_MAX_TEXTURE_SIZE).
// A picture comes out at the size it has: the mipmap builder scales it.
DecodedPicture decodeBmp(const QByteArray &bytes, const QString &name, int maxSize);
DecodedPicture decodeJpeg(const QByteArray &bytes, const QString &name, int maxSize);
DecodedPicture decodeTga(const QByteArray &bytes, const QString &name, int maxSize);

// Reads `name` from `folder` (matched without regard to case) and decodes it
// by its kind; a missing or unreadable file gives its kind's message. For a
// name of no known kind: an empty picture without an error (nothing is said).
DecodedPicture decodePictureFile(const QString &folder, const QString &name, int maxSize);

// The largest picture file read (bytes), and the decoders' allocation limit (MB).
inline constexpr qint64 kMaxPictureFileBytes = zp::desktop::kMaxPictureFileBytes;
inline constexpr int kDecodeAllocationLimitMb = zp::desktop::kDecodeAllocationLimitMb;

} // namespace korvalent
