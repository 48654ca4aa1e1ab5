#pragma once

#include "Game.h"
#include "engine/scene/ParallaxNode.h"

namespace game {

/// The sky of The Void: an indigo nebula, a turning star field that drifts with the camera, and six far-off rocks
/// at new places every time. It draws twelve of the game's random numbers.
class VoidBackdrop : public ParallaxNode {
public:
    enum class Kind {
        Galaxy,   ///< With a galaxy that scrolls away with the level.
        Deep,     ///< With three more layers of mist and twinkling stars instead.
        Drifting, ///< Deep, and the nearest mist and the rocks drift with the camera.
    };

    explicit VoidBackdrop(Kind kind);
};

} // namespace game
