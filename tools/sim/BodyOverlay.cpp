// Draws each Box2D shape of a level over its pictures, coloured by kind of body, so that a shot shows at a glance where
// a body and the picture it stands for disagree.

#include "BodyOverlay.h"

#include "engine/render/Canvas.h"

namespace sim {

using namespace game;

namespace {

constexpr float lineWidth = 4;
constexpr int circleSegments = 40;

Color colorOf(const b2Fixture& fixture) {
    const b2Body& body = *fixture.GetBody();
    if (!body.IsEnabled())
        return {140, 140, 140};
    if (fixture.IsSensor())
        return {255, 80, 255};
    switch (body.GetType()) {
    case b2_dynamicBody: return {60, 255, 60};
    case b2_kinematicBody: return {255, 240, 40};
    case b2_staticBody: break;
    }
    return {70, 200, 255};
}

/// A line through these points, in the body's own metres.
std::vector<b2Vec2> outlineOf(const b2Shape& shape) {
    std::vector<b2Vec2> line;
    if (const auto* circle = dynamic_cast<const b2CircleShape*>(&shape)) {
        line.push_back(circle->m_p); // A spoke shows how the body is turned.
        for (int i = 0; i <= circleSegments; ++i) {
            const b2Rot turn(2 * b2_pi * static_cast<float>(i) / circleSegments);
            line.push_back(circle->m_p + circle->m_radius * turn.GetXAxis());
        }
    } else if (const auto* polygon = dynamic_cast<const b2PolygonShape*>(&shape)) {
        line.assign(polygon->m_vertices, polygon->m_vertices + polygon->m_count);
        line.push_back(polygon->m_vertices[0]);
    } else if (const auto* edge = dynamic_cast<const b2EdgeShape*>(&shape)) {
        line = {edge->m_vertex1, edge->m_vertex2};
    } else if (const auto* chain = dynamic_cast<const b2ChainShape*>(&shape)) {
        line.assign(chain->m_vertices, chain->m_vertices + chain->m_count);
    }
    return line;
}

} // namespace

void BodyOverlay::draw(Canvas& canvas, const Affine& toScene, float /*opacity*/) const {
    for (std::size_t i = 1; i < trail.size(); ++i)
        canvas.drawLine(toScene(trail[i - 1]), toScene(trail[i]), lineWidth, {});

    for (const b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        const auto place = [&](b2Vec2 local) { return toScene(toPoints(body->GetWorldPoint(local))); };
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const std::vector<b2Vec2> line = outlineOf(*fixture->GetShape());
            for (std::size_t i = 1; i < line.size(); ++i)
                canvas.drawLine(place(line[i - 1]), place(line[i]), lineWidth, {.color = colorOf(*fixture)});
        }
    }
}

} // namespace sim
