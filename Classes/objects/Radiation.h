#pragma once

#include "objects/Actor.h"

namespace game {

/// A crackling electric bar. Its body is a solid line along the middle of the picture, without the glow at its ends.
class Radiation : public Actor {
public:
    static constexpr float normalScale = 0.8f;

    /// `rotation` is in degrees, clockwise; `length` scales the body alone. Without a world the beam is only shown.
    Radiation(int tag, float rotation, b2World* world, Vec2 at, float length = 1);

    /// Unscaled. Routes that take a beam out of sight are measured by it.
    static float pictureWidth();

    /// Turns the picture for ever, by `angle` degrees clockwise every `seconds`, and the body with it.
    void turn(float seconds, float angle);
    /// Laps the centre anticlockwise, turning once a lap. The first quarter leads there from where the beam stands.
    void RotateRadiationsInCircle(Vec2 centre, float radius, float seconds);
};

} // namespace game
