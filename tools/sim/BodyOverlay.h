#pragma once

#include "play/Level.h"

namespace sim {

/// Outlines a level's Box2D shapes, to show whether pictures and bodies agree: green for dynamic bodies, yellow for
/// kinematic ones, blue for static ones, magenta for sensors and grey for what is switched off. A child of the stage.
class BodyOverlay : public engine::Node {
public:
    explicit BodyOverlay(const b2World& world) : world_(world) { setZ(std::numeric_limits<int>::max()); }

    /// The hero's way so far, drawn in white.
    std::vector<engine::Vec2> trail;

protected:
    void draw(engine::Canvas& canvas, const engine::Affine& toScene, float opacity) const override;

private:
    const b2World& world_;
};

} // namespace sim
