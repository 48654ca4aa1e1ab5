// Builds a wall of no thickness and fits its stream of particles to it, so that the wall the player sees is the wall
// the hero meets.

#include "play/mechanics/FixedBarrier.h"

#include "play/Level.h"

namespace game {
namespace {

/// How far the two particle definitions run along their x axis.
constexpr float longStreamLength = 1200;
constexpr float shortStreamLength = 320;
/// Makes the short stream as thick as the long one.
constexpr float shortStreamWidening = 1.875f;
/// Where both would be stretched or squeezed by the same factor.
constexpr float longestShortStream = 620;

FixedBarrier::Stream fittedStream(const FixedBarrier::Def& def) {
    const Vec2 half = unitAt(def.angle) * def.halfLength;
    FixedBarrier::Stream stream = def.stream.value_or(FixedBarrier::Stream{def.centre - half, -def.angle});
    const Vec2 flow = unitAt(-stream.rotation);
    const auto alongFlow = [&](Vec2 v) { return v.x * flow.x + v.y * flow.y; };
    stream.length = stream.length.value_or(alongFlow(def.centre - stream.from) + std::abs(alongFlow(half)));
    return stream;
}

b2Body& addTaggedBody(Level& level, const FixedBarrier::Def& def) {
    Actor& actor = level.stage.add<Actor>();
    actor.setPosition(def.centre).setTag(*def.tag);
    actor.coupling.spin.reset();
    return actor.embody(level.world, b2_kinematicBody);
}

b2Body& addWall(Level& level, const FixedBarrier::Def& def) {
    b2Body& wall = def.tag ? addTaggedBody(level, def) : makeBody(level.world, b2_kinematicBody, def.centre);
    wall.SetTransform(wall.GetPosition(), radians(def.angle));
    addBox(wall, {2 * def.halfLength, 0}, {});
    return wall;
}

void addStream(Level& level, const FixedBarrier::Stream& stream, int z) {
    const float length = stream.length.value();
    const bool isShort = length < longestShortStream;
    level.stage.add<ParticleSystem>(isShort ? "barrier_finite.plist" : "fixed_barrier.plist", ParticleSpace::Grouped)
        .setPosition(stream.from)
        .setRotation(stream.rotation)
        .setScale(length / (isShort ? shortStreamLength : longStreamLength), isShort ? shortStreamWidening : 1)
        .setZ(z);
}

} // namespace

FixedBarrier::Def FixedBarrier::across(float y, float overhang) {
    return span(y, -overhang, view().visibleArea().right() + overhang);
}

FixedBarrier::Def FixedBarrier::span(float y, float fromX, float toX) {
    return flat({(fromX + toX) / 2, y}, std::abs(toX - fromX) / 2, fromX);
}

FixedBarrier::Def FixedBarrier::flat(Vec2 centre, float halfLength, float streamX) {
    const Stream stream{.from = {streamX, centre.y}, .rotation = streamX > centre.x ? 180.0f : 0.0f};
    return {.centre = centre, .halfLength = halfLength, .stream = stream};
}

FixedBarrier::FixedBarrier(Level& level, const Def& def) : Mechanic(level), body(addWall(level, def)) {
    addStream(level, fittedStream(def), def.z);
}

} // namespace game
