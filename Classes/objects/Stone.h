#pragma once

#include "objects/Actor.h"

namespace game {

/// What the cannon rolls across the level.
class Stone : public Actor {
public:
    static constexpr int usualTag = 3424;

    Stone(std::string_view picture, b2World& world, Vec2 at) : Actor(picture) {
        setPosition(at).setTag(usualTag);
        addCircle(embody(world, b2_dynamicBody), (width() - 120) / 2, {.density = 0.01f, .category = hazardCategory});
    }

    /// The box round the rock that shows, without the picture's empty margin. It is a little larger than the body,
    /// which could otherwise push the hero away unharmed.
    Rect rockBox() const {
        const float side = width() - 100;
        return {position() - Vec2{side, side} / 2, {side, side}};
    }
};

} // namespace game
