#pragma once
// The drawing stream (.zdq files) and the block library stream (Library.blk).
//
// Drawing: version tag (6 characters: "ZCAD02"; files of "ZCAD01", which had
// no hatch objects, are read too), layer table, byte 2, the source blocks
// without the library mark (count, blocks), byte 3, the objects (count,
// objects with id and layer). Library: version tag, byte 2, the source blocks
// with the library mark. Little-endian, doubles in IEEE 754.
//
// Reading goes into a new drawing that replaces or joins the open one only when
// the whole file was read, so a bad file leaves the open drawing as it was.
// Writing goes to a temporary file in the same folder, is synced and renamed
// over the old file.

#include "platform/cad/caderror.h"

#include <QByteArray>
#include <QIODevice>
#include <functional>
#include <QString>

namespace zp::cad {

class Drawing;

extern const char StreamVersionTag[7];  // "ZCAD02": what is written
extern const char StreamVersionTag1[7]; // "ZCAD01": still read (no hatches)

QByteArray drawingToBytes(const Drawing& drawing);
QByteArray libraryToBytes(const Drawing& drawing);

// Replaces the drawing by the file: the objects by those of the file (ids from
// 0), the layer table by the file's, the blocks without library mark by the
// file's; library blocks stay. Throws CadError; the drawing is then unchanged.
LoadReport loadDrawing(Drawing& drawing, const QString& path);
LoadReport loadDrawingFromBytes(Drawing& drawing, const QByteArray& bytes, const QString& name);
// Reads a file into the drawing: its layer table replaces the current one, its
// blocks and objects are added (further ids). Throws CadError; unchanged then.
LoadReport mergeDrawing(Drawing& drawing, const QString& path);
LoadReport mergeDrawingFromBytes(Drawing& drawing, const QByteArray& bytes, const QString& name);
void saveDrawing(const Drawing& drawing, const QString& path);

// The library: loading adds the file's blocks with the library mark (replacing
// blocks of the same name); saving writes every block with the mark.
LoadReport loadLibrary(Drawing& drawing, const QString& path);
LoadReport loadLibraryFromBytes(Drawing& drawing, const QByteArray& bytes, const QString& name);
void saveLibrary(const Drawing& drawing, const QString& path);

// Writes bytes to a file atomically (temporary file, sync, rename). Throws
// CadError naming the file.
void writeFileAtomically(const QString& path, const QByteArray& bytes);
// The same, with the content written piece by piece by `fill`, which returns
// false when a write failed; the old file stays unless the whole new one is in.
void writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& fill);
QByteArray readWholeFile(const QString& path); // throws CadError naming the file

} // namespace zp::cad
