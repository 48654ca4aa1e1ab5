#pragma once

#include "app/LevelId.h"
#include "objects/Actor.h"

namespace game {

/// The rock that the player taps. It only shows whether its gravity is on; the level does the pulling.
class Asteroid : public Actor {
public:
    enum class Theme { Void, Turbulent, Solar, Crystal };

    static constexpr int usualZ = 1;

    static Theme themeOf(Space space) { return static_cast<Theme>(space); }

    /// `picture` is 1 to 3. Without a world the asteroid is only shown.
    Asteroid(int picture, int tag, Theme theme, b2World* world, Vec2 at);

    void AsteroidTapped();
    void AsteroidNotTapped();

    const Sprite& gravityCircle() const { return *gravityCircle_; }
    /// The circle's bounding box, in the same space as the asteroid's own.
    Rect gravityCircleBox() const;

private:
    Sprite* gravityCircle_;
    Sprite* highlight_;
};

} // namespace game
