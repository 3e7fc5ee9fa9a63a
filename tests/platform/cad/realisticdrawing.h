#pragma once
// A drawing with the mix of a real installation plan, for golden images and
// benchmarks: lines, polylines, arcs, circles, texts and references to five
// blocks, spread over 20 layers, in equal shares and a fixed random order.
// The objects lie in (0, 0)-(1000, 1000) at the sizes a plan at 1:50 has.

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
        case 0: // walls and pipes: mostly axis-aligned
            o = rng.bounded(4) == 0 ? std::make_unique<Line>(p, p + QPointF(coord(20) - 10, coord(20) - 10))
                                    : (rng.bounded(2) ? std::make_unique<Line>(p, p + QPointF(coord(30) - 15, 0))
                                                      : std::make_unique<Line>(p, p + QPointF(0, coord(30) - 15)));
            break;
        case 1: {
            QList<QPointF> pts{p};
            const int n = 2 + int(rng.bounded(6));
            for (int k = 0; k < n; ++k)
                pts.append(pts.back() + (k % 2 ? QPointF(0, coord(16) - 8) : QPointF(coord(16) - 8, 0)));
            o = std::make_unique<Polyline>(pts, rng.bounded(3) == 0);
            break;
        }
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
