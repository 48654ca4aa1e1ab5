// The few ways the game makes and moves Box2D bodies, in points and newtons for one step, and the pull that asteroids,
// planets, drones and holes exert, written once so that every hazard pulls alike.

#include "objects/Physics.h"

namespace game {

b2Body& makeBody(b2World& world, b2BodyType type, Vec2 at) {
    b2BodyDef def;
    def.type = type;
    def.position = toMetres(at);
    return *world.CreateBody(&def);
}

void addFixture(b2Body& body, const b2Shape& shape, const Material& material) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = material.density;
    def.friction = material.friction;
    def.restitution = material.restitution;
    def.isSensor = material.sensor;
    def.filter.categoryBits = material.category;
    def.filter.maskBits = material.mask;
    body.CreateFixture(&def);
}

void addCircle(b2Body& body, float radius, const Material& material) {
    b2CircleShape circle;
    // Radii come from picture sizes less a margin, and a missing picture has no size.
    circle.m_radius = toMetres(radius < 0 ? 1 : radius);
    addFixture(body, circle, material);
}

void addBox(b2Body& body, Size size, const Material& material) {
    b2PolygonShape box;
    box.SetAsBox(toMetres(std::max(size.width, 1.0f) / 2), toMetres(size.height / 2));
    addFixture(body, box, material);
}

void addPolygon(b2Body& body, std::span<const Vec2> corners, float scale, const Material& material) {
    std::array<b2Vec2, b2_maxPolygonVertices> scaled{};
    for (std::size_t i = 0; i < corners.size(); ++i)
        scaled.at(i) = toMetres(corners[i] * scale);
    b2PolygonShape polygon;
    polygon.Set(scaled.data(), static_cast<int>(corners.size()));
    addFixture(body, polygon, material);
}

float radiusOf(const b2Body& body) {
    return body.GetFixtureList()->GetShape()->m_radius;
}

void shove(b2Body& body, Vec2 force) {
    body.ApplyForceToCenter({force.x, force.y}, true);
}

void halt(b2Body& body) {
    body.SetLinearVelocity(b2Vec2_zero);
    body.SetAngularVelocity(0);
}

void capSpeed(b2Body& body, float cap) {
    body.SetLinearVelocity(b2Clamp(body.GetLinearVelocity(), b2Vec2{-cap, -cap}, b2Vec2{cap, cap}));
}

b2Joint& pinTogether(b2Body& a, b2Body& b) {
    b2DistanceJointDef def;
    def.Initialize(&a, &b, a.GetPosition(), b.GetPosition());
    def.length = def.minLength = def.maxLength = 0;
    return *a.GetWorld()->CreateJoint(&def);
}

void applyPull(const Pull& pull, const b2Body& source, b2Body& body) {
    const b2Vec2 away = body.GetWorldCenter() - source.GetWorldCenter();
    const float distance = away.Length();
    const float radius = radiusOf(source);
    if (distance < b2_epsilon || distance > radius * pull.reach)
        return;
    const float strength = pull.force * radius / (std::abs(away.x) + std::abs(away.y));
    body.ApplyForce(-strength / distance * away, body.GetPosition() + b2Vec2{pull.offset.x, pull.offset.y}, true);
}

} // namespace game
