/*
 * Builds the sample drawing and the small file and geometry helpers that the CAD tests share.
 * fillSampleDrawing edits three layers, then adds eleven objects over layers 1, 0 and 2, with
 * setCurrentLayer choosing the layer for the addObject calls that follow. It ends by turning two
 * more objects into a block placed twice. A test that looks objects up by id depends on this
 * order. The remaining helpers move bytes to and from one scratch folder and compare points and
 * boxes within a tolerance.
 */
#pragma once
// A small drawing with one object of every kind, on layers with their own
// attributes, and a block placed twice; used by the stream, DXF and view tests.

#include "platform/cad/drawing.h"
#include "platform/cad/vectorfont.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace cadtest {

using namespace zp::cad;

// The font the build installs in the data folder, registered as font 0.
inline void registerInstalledFont()
{
    registerFont(0, QStringLiteral(ZP_DATA_OUT "/rerovi/plenora/RomanC.fnt"));
}

inline void fillSampleDrawing(Drawing& d, bool libraryBlock = false)
{
    // Each layer is read into a local copy, edited and stored back with setLayer; editing the copy
    // alone leaves the drawing unchanged.
    Layer walls = d.layer(1);
    walls.name = QStringLiteral("Pereti");
    walls.penColor = QColor(255, 0, 0);
    walls.penWidth = 3;
    walls.brushColor = QColor(0, 128, 0);
    d.setLayer(1, walls);
    Layer floor = d.layer(0);
    floor.brushColor = QColor(160, 200, 255);
    d.setLayer(0, floor);
    Layer hidden = d.layer(2);
    hidden.name = QStringLiteral("Ascuns");
    hidden.visible = false;
    hidden.active = false;
    hidden.opaque = false;
    hidden.penColor = QColor(0, 0, 255);
    d.setLayer(2, hidden);

    // setCurrentLayer applies to the addObject calls after it; in this sequence object 9 is the
    // text, which the DXF audit test casts and renames by that id.
    d.setCurrentLayer(1);
    d.addObject(std::make_unique<Line>(QPointF(10, 10), QPointF(90, 10)));
    d.addObject(std::make_unique<Arc>(QPointF(50, 50), 20, 0.25, 2.5));
    d.addObject(std::make_unique<Polyline>(QList<QPointF>{{10, 20}, {30, 40}, {50, 20}}, false));
    d.setCurrentLayer(0);
    d.addObject(std::make_unique<Polygon>(QList<QPointF>{{60, 20}, {80, 20}, {70, 35}}));
    d.addObject(std::make_unique<BSpline>(QList<QPointF>{{10, 60}, {20, 80}, {30, 60}, {40, 80}, {50, 60}}));
    d.addObject(std::make_unique<Frame>(QPointF(5, 5), QPointF(95, 95)));
    d.addObject(std::make_unique<Rectangle>(QPointF(60, 60), QPointF(70, 70)));
    d.addObject(std::make_unique<Ellipse>(QPointF(72, 60), QPointF(92, 70)));
    d.addObject(std::make_unique<FilledEllipse>(QPointF(75, 75), QPointF(85, 85)));
    d.addObject(std::make_unique<Text>(QPointF(50, 88), 4.0, QStringLiteral("Perete exterior"), Justification::Center));
    d.setCurrentLayer(2);
    d.addObject(std::make_unique<Line>(QPointF(0, 100), QPointF(100, 0)));
    d.setCurrentLayer(0);

    // A radiator symbol as a block, placed twice.
    const ObjectId a = d.addObject(std::make_unique<Frame>(QPointF(0, 0), QPointF(8, 3)));
    const ObjectId b = d.addObject(std::make_unique<Line>(QPointF(0, 0), QPointF(8, 3)));
    d.createSourceBlock(QStringLiteral("Calorifer"), {a, b}, libraryBlock);
    auto r1 = d.makeBlockRef(QStringLiteral("Calorifer"));
    r1->moveReferenceTo(QPointF(20, 40));
    d.addObject(std::move(r1));
    auto r2 = d.makeBlockRef(QStringLiteral("Calorifer"));
    // The quarter turn is made about the reference's own position first, so the following move
    // places an already rotated block at (40, 45).
    r2->rotate(r2->position(), M_PI / 2);
    r2->moveReferenceTo(QPointF(40, 45));
    d.addObject(std::move(r2));
}

inline QString tempPath(const QString& name)
{
    // The per-test data root when CTest gives one, so parallel runs never meet.
    const QString root = qEnvironmentVariable("ZANTREL_ROOT");
    const QString dir = root.isEmpty() ? QDir::temp().filePath(QStringLiteral("zp_cad_tests"))
                                       : QDir(root).filePath(QStringLiteral("cad"));
    // mkpath runs on every call, so a test can write a file without creating the folder first.
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array rather than an error, so a missing file
    // shows up as a failed content check.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline void writeBytes(const QString& path, const QByteArray& b)
{
    QFile f(path);
    // On failure QVERIFY returns only from this helper, so the calling test carries on after
    // recording it.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
}

inline bool near(QPointF a, QPointF b, double tol = 1e-9)
{
    // Each axis is checked on its own with an inclusive bound: (0, 0) and (1e-9, -1e-9) match at
    // the default tolerance.
    return std::abs(a.x() - b.x()) <= tol && std::abs(a.y() - b.y()) <= tol;
}

inline bool nearBox(const QRectF& a, const QRectF& b, double tol)
{
    // Matching the two opposite corners compares both the position and the size of the boxes.
    return near(a.topLeft(), b.topLeft(), tol) && near(a.bottomRight(), b.bottomRight(), tol);
}

} // namespace cadtest
