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
};

} // namespace game
