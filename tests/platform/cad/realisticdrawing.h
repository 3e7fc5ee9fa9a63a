#pragma once
// Drawings with the mix of a real installation plan, for golden images and
// benchmarks. The objects lie in (0, 0)-(1000, 1000) at the sizes a plan at
// 1:50 has. fillRealisticDrawing: lines, polylines, arcs, circles, texts and
// references to five blocks, spread over 20 layers, in equal shares and a
// fixed random order (the golden images' drawing); fillRealisticPlan: the
// whole mix of a plan read from DXF, hatches and multi-line texts included.

#include "platform/cad/drawing.h"

#include <QRandomGenerator>
#include <cmath>

namespace zp::cad::testing {

constexpr int RealisticLayers = 20;
constexpr int RealisticKinds = 6; // line, polyline, arc, circle, text, reference

inline std::unique_ptr<Ellipse> circle(QPointF c, double r)
{
    auto e = std::make_unique<Ellipse>();
    e->setGeometry(c, r, r, 0);
    return e;
}

// Five blocks of radiator, valve, boiler, door and sink, each a few objects
// of its own kinds (nested arcs, circles, texts and lines).
inline void addRealisticBlocks(Drawing& d)
{
    auto radiator = std::make_shared<SourceBlock>(QStringLiteral("RADIATOR"), false);
    radiator->addObject(std::make_unique<Frame>(QPointF(0, 0), QPointF(6, 1)));
    for (int i = 1; i < 6; ++i)
        radiator->addObject(std::make_unique<Line>(QPointF(i, 0), QPointF(i, 1)));
    d.addBlock(radiator);

    auto valve = std::make_shared<SourceBlock>(QStringLiteral("ROBINET"), false);
    valve->addObject(std::make_unique<Polyline>(QList<QPointF>{{0, 0}, {2, 1}, {2, 0}, {0, 1}}, true));
    valve->addObject(std::make_unique<Line>(QPointF(1, 0.5), QPointF(1, 1.5)));
    valve->addObject(circle(QPointF(1, 1.7), 0.2));
    d.addBlock(valve);

    auto boiler = std::make_shared<SourceBlock>(QStringLiteral("CENTRALA"), false);
    boiler->addObject(std::make_unique<Frame>(QPointF(0, 0), QPointF(4, 5)));
    boiler->addObject(circle(QPointF(2, 3), 1.2));
    boiler->addObject(std::make_unique<Text>(QPointF(0.5, 0.5), 0.6, QStringLiteral("CT 24kW")));
    d.addBlock(boiler);

    auto door = std::make_shared<SourceBlock>(QStringLiteral("USA"), false);
    door->addObject(std::make_unique<Line>(QPointF(0, 0), QPointF(0, 9)));
    door->addObject(std::make_unique<Arc>(QPointF(0, 0), 9, 0, M_PI / 2));
    d.addBlock(door);

    auto sink = std::make_shared<SourceBlock>(QStringLiteral("LAVOAR"), false);
    auto bowl = std::make_unique<Ellipse>();
    bowl->setGeometry(QPointF(3, 2), 2.5, 1.6, 0);
    sink->addObject(std::move(bowl));
    sink->addObject(std::make_unique<Polyline>(QList<QPointF>{{0, 0}, {6, 0}, {6, 4}, {0, 4}}, true));
    sink->addObject(circle(QPointF(3, 3.2), 0.3));
    d.addBlock(sink);
}

// A wall or pipe from p: mostly axis-aligned.
inline ObjectPtr realisticLine(QRandomGenerator& rng, QPointF p)
{
    auto coord = [&](double span) { return rng.bounded(span); };
    return rng.bounded(4) == 0 ? std::make_unique<Line>(p, p + QPointF(coord(20) - 10, coord(20) - 10))
                               : (rng.bounded(2) ? std::make_unique<Line>(p, p + QPointF(coord(30) - 15, 0))
                                                 : std::make_unique<Line>(p, p + QPointF(0, coord(30) - 15)));
}

// A chain of 3 to 8 points from p turning at right angles, closed one time in three.
inline ObjectPtr realisticPolyline(QRandomGenerator& rng, QPointF p)
{
    auto coord = [&](double span) { return rng.bounded(span); };
    QList<QPointF> pts{p};
    const int n = 2 + int(rng.bounded(6));
    for (int k = 0; k < n; ++k)
        pts.append(pts.back() + (k % 2 ? QPointF(0, coord(16) - 8) : QPointF(coord(16) - 8, 0)));
    return std::make_unique<Polyline>(pts, rng.bounded(3) == 0);
}

// Fills an empty drawing with `count` objects.
inline void fillRealisticDrawing(Drawing& d, int count, quint32 seed = 42)
{
    static const QColor colours[] = {Qt::black, Qt::red, Qt::blue, Qt::darkGreen, Qt::darkMagenta};
    for (int i = 0; i < RealisticLayers; ++i) {
        Layer l = d.layer(i);
        l.name = QStringLiteral("Strat %1").arg(i + 1, 2, 10, QLatin1Char('0'));
        l.penColor = colours[i % 5];
        d.setLayer(i, l);
    }
    addRealisticBlocks(d);
    QRandomGenerator rng(seed);
    auto coord = [&](double span = 1000) { return rng.bounded(span); };
    std::vector<ObjectPtr> objs;
    objs.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const QPointF p(coord(), coord());
        ObjectPtr o;
        switch (i % RealisticKinds) {
        case 0:
            o = realisticLine(rng, p);
            break;
        case 1:
            o = realisticPolyline(rng, p);
            break;
        case 2:
            o = std::make_unique<Arc>(p, 0.5 + coord(9.5), coord(2 * M_PI), coord(2 * M_PI));
            break;
        case 3:
            o = circle(p, 0.3 + coord(7.7));
            break;
        case 4: {
            auto t = std::make_unique<Text>(p, 0.4 + coord(1.6),
                                            QStringLiteral("Camera %1").arg(rng.bounded(400)),
                                            Justification(rng.bounded(3)));
            if (rng.bounded(4) == 0)
                t->setAngle(M_PI / 2);
            o = std::move(t);
            break;
        }
        default:
            o = std::make_unique<BlockRef>(d.blocks()[size_t(rng.bounded(int(d.blocks().size())))], p,
                                           rng.bounded(4) * M_PI / 2, 0.5 + coord(1.0));
            break;
        }
        o->setLayer(int(rng.bounded(RealisticLayers)));
        objs.push_back(std::move(o));
    }
    d.appendObjects(std::move(objs));
}

// The kinds of a full plan, as read from the DXF files designers exchange:
// lines, lightweight polylines, arcs, circles, single- and multi-line texts,
// block inserts, solid and pattern hatches.
enum class PlanKind { Line, Polyline, Arc, Circle, Text, MultiLineText, Insert, SolidHatch, PatternHatch };
constexpr int PlanKinds = 9;

// Shares of the kinds in a plan, per thousand objects, in the order above.
constexpr int PlanShares[PlanKinds] = {300, 150, 100, 80, 120, 40, 160, 25, 25};

// Fills an empty drawing with `count` objects of a plan's mix, spread over
// 20 layers whose brushes fill the solid hatches in the layer's colour.
inline void fillRealisticPlan(Drawing& d, int count, quint32 seed = 7, int onlyKind = -1)
{
    static const QColor colours[] = {Qt::black, Qt::red, Qt::blue, Qt::darkGreen, Qt::darkMagenta};
    for (int i = 0; i < RealisticLayers; ++i) {
        Layer l = d.layer(i);
        l.name = QStringLiteral("Strat %1").arg(i + 1, 2, 10, QLatin1Char('0'));
        l.penColor = colours[i % 5];
        l.brushColor = colours[i % 5].lighter(160);
        d.setLayer(i, l);
    }
    addRealisticBlocks(d);
    static const QString patterns[] = {QStringLiteral("ANSI31"), QStringLiteral("ANSI37"), QStringLiteral("BRICK"),
                                       QStringLiteral("AR-CONC")};
    QRandomGenerator rng(seed);
    auto coord = [&](double span = 1000) { return rng.bounded(span); };
    auto pickKind = [&] {
        int r = int(rng.bounded(1000));
        for (int k = 0; k < PlanKinds; ++k) {
            if (r < PlanShares[k])
                return PlanKind(k);
            r -= PlanShares[k];
        }
        return PlanKind::Line;
    };
    auto rectangle = [](QPointF p, double w, double h) {
        return QList<QPointF>{p, p + QPointF(w, 0), p + QPointF(w, h), p + QPointF(0, h)};
    };
    std::vector<ObjectPtr> objs;
    objs.reserve(size_t(count));
    while (int(objs.size()) < count) {
        const PlanKind kind = pickKind();
        const QPointF p(coord(), coord());
        ObjectPtr o;
        switch (kind) {
        case PlanKind::Line:
            o = realisticLine(rng, p);
            break;
        case PlanKind::Polyline:
            o = realisticPolyline(rng, p);
            break;
        case PlanKind::Arc:
            o = std::make_unique<Arc>(p, 0.5 + coord(9.5), coord(2 * M_PI), coord(2 * M_PI));
            break;
        case PlanKind::Circle:
            o = circle(p, 0.3 + coord(7.7));
            break;
        case PlanKind::Text:
        case PlanKind::MultiLineText: {
            const QString text = kind == PlanKind::Text
                ? QStringLiteral("Camera %1").arg(rng.bounded(400))
                : QStringLiteral("Camera %1\nS=%2 mp\nQ=%3 W")
                      .arg(rng.bounded(400))
                      .arg(rng.bounded(40))
                      .arg(rng.bounded(3000));
            auto t = std::make_unique<Text>(p, 0.4 + coord(1.6), text, Justification(rng.bounded(3)));
            if (rng.bounded(4) == 0)
                t->setAngle(M_PI / 2);
            o = std::move(t);
            break;
        }
        case PlanKind::Insert:
            o = std::make_unique<BlockRef>(d.blocks()[size_t(rng.bounded(int(d.blocks().size())))], p,
                                           rng.bounded(4) * M_PI / 2, 0.5 + coord(1.0));
            break;
        case PlanKind::SolidHatch: // a piece of wall or column, filled
            o = std::make_unique<Polygon>(rng.bounded(2) ? rectangle(p, 0.3 + coord(0.5), 2 + coord(12))
                                                         : rectangle(p, 2 + coord(12), 0.3 + coord(0.5)));
            break;
        case PlanKind::PatternHatch: { // a floor or an insulation, sometimes around a column
            const double w = 2 + coord(18), h = 2 + coord(18);
            QList<QList<QPointF>> loops{rectangle(p, w, h)};
            if (rng.bounded(3) == 0)
                loops.append(rectangle(p + QPointF(w / 3, h / 3), w / 4, h / 4));
            o = std::make_unique<Hatch>(std::move(loops), patterns[rng.bounded(4)], rng.bounded(2) * M_PI / 4,
                                        0.5 + rng.bounded(4) * 0.5);
            break;
        }
        }
        o->setLayer(int(rng.bounded(RealisticLayers)));
        if (onlyKind < 0 || int(kind) == onlyKind)
            objs.push_back(std::move(o));
    }
    d.appendObjects(std::move(objs));
}

// One object kind of the mix alone (0 line … 5 reference), `count` of them.
inline void fillRealisticKind(Drawing& d, int kind, int count)
{
    Drawing all;
    fillRealisticDrawing(all, count * RealisticKinds);
    for (int i = 0; i < RealisticLayers; ++i)
        d.setLayer(i, all.layer(i));
    for (const auto& b : all.blocks())
        d.addBlock(b);
    std::vector<ObjectPtr> objs;
    for (const ObjectPtr& o : all.objects())
        if (int(o->kind()) == std::array<int, RealisticKinds>{int(Kind::Line), int(Kind::Polyline), int(Kind::Arc),
                                                             int(Kind::Ellipse), int(Kind::Text),
                                                             int(Kind::BlockRef)}[size_t(kind)])
            objs.push_back(o->clone());
    d.appendObjects(std::move(objs));
}

} // namespace zp::cad::testing
