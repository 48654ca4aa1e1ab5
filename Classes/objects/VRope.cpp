// The sagging chain of an alien's arm, simulated point by point for the eye alone.

#include "objects/VRope.h"

namespace game {
namespace {

constexpr int linkLength = 18;
/// The share by which the chain is shorter than the way between its ends, which keeps it taut.
constexpr float antiSagHack = 0.1f;
constexpr int relaxingPasses = 4;

} // namespace

VRope::VRope(Vec2 a, Vec2 b) {
    const int links = std::max(static_cast<int>(distance(a, b)) / linkLength - 1, 1);
    const Vec2 spacing = (b - a) / static_cast<float>(links);
    for (int i = 0; i <= links; ++i)
        points_.emplace_back(a + spacing * (static_cast<float>(i) * (1 - antiSagHack)));

    // Each picture is a little longer than its stick, so that neighbours overlap.
    const SpriteFrame link = assets().picture("32.png");
    for (int i = 0; i < links; ++i) {
        sticks_.emplace_back(points_[i], points_[i + 1]);
        segmentSprites_.push_back(&add<Sprite>(link.cut({spacing.length(), link.size.height})));
    }
    updateSprites();
}

void VRope::updateWithPoints(Vec2 a, Vec2 b) {
    points_.front().setPos(a);
    points_.back().setPos(b);
    for (std::size_t i = 1; i + 1 < points_.size(); ++i) {
        points_[i].applyGravity(tickSeconds);
        points_[i].update();
    }
    for (int pass = 0; pass < relaxingPasses; ++pass)
        for (VStick& stick : sticks_)
            stick.contract();
    updateSprites();
}

void VRope::updateSprites() {
    for (std::size_t i = 0; i < sticks_.size(); ++i) {
        const Vec2 a = sticks_[i].getPointA().position;
        const Vec2 b = sticks_[i].getPointB().position;
        segmentSprites_[i]->setPosition((a + b) / 2).setRotation(-degrees(std::atan2(a.y - b.y, a.x - b.x)));
    }
}

} // namespace game
