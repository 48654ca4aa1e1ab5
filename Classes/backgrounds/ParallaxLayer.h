#pragma once

#include "Game.h"
#include "engine/scene/ParallaxNode.h"

namespace game {

/// The sky of the Solar System: stars, shooting stars, clouds, rocks and small planets, each at its own depth.
/// It draws on the game's random numbers, when it is made and for as long as it runs.
class ParallaxLayer : public ParallaxNode {
public:
    enum class Kind {
        Solar,
        Earth, ///< For the final fall: the Earth comes up from far below, and everything shakes.
    };

    explicit ParallaxLayer(Kind kind);

private:
    void buildSolar();
    void buildEarth();
};

} // namespace game
