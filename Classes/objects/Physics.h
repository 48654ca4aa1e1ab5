#pragma once

#include "Game.h"

#include <box2d/box2d.h>

namespace game {

inline constexpr float pointsPerMetre = 32;

/// The filter category of everything that a raised shield strikes.
inline constexpr std::uint16_t hazardCategory = 2;

inline float toMetres(float points) {
    return points / pointsPerMetre;
}
inline b2Vec2 toMetres(Vec2 points) {
    return {toMetres(points.x), toMetres(points.y)};
}
inline Vec2 toPoints(b2Vec2 metres) {
    return {metres.x * pointsPerMetre, metres.y * pointsPerMetre};
}

/// What a fixture is made of, and what it meets.
struct Material {
    float density = 10;
    float friction = 0.2f;
    float restitution = 0;
    bool sensor = false;
    std::uint16_t category = 1;
    std::uint16_t mask = 0xFFFF;
};

// Places and lengths are in points.
b2Body& makeBody(b2World& world, b2BodyType type, Vec2 at);
void addFixture(b2Body& body, const b2Shape& shape, const Material& material);
void addCircle(b2Body& body, float radius, const Material& material);
/// A height of 0 makes a line.
void addBox(b2Body& body, Size size, const Material& material);
/// The convex hull of at most eight corners, each multiplied by `scale`.
void addPolygon(b2Body& body, std::span<const Vec2> corners, float scale, const Material& material);

/// In metres, of a body whose one fixture is a circle.
float radiusOf(const b2Body& body);
/// Newtons through the body's centre, for one step.
void shove(b2Body& body, Vec2 force);
/// Takes away the body's speed and spin.
void halt(b2Body& body);
/// Limits the body's speed along each axis, in metres a second.
void capSpeed(b2Body& body, float cap);
/// Holds two bodies' centres together.
b2Joint& pinTogether(b2Body& a, b2Body& b);

/// Where a pull takes hold, in metres from the pulled body. So far off centre, it spins the body as well.
inline constexpr Vec2 offCentre{-20, 30};

/// The gravity of asteroids, planets, drones and holes. It weakens with the distance measured along the axes.
struct Pull {
    float reach = 5; ///< In radii of the source.
    float force = 1; ///< Newtons at a distance of one radius.
    Vec2 offset = offCentre;
};

/// One tick of `source`, a circle, pulling `body`.
void applyPull(const Pull& pull, const b2Body& source, b2Body& body);

} // namespace game
