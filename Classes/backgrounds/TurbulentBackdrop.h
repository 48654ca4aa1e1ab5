#pragma once

#include "Game.h"
#include "engine/scene/ParallaxNode.h"

namespace game {

/// The sky of Turbulent Space: a slow storm of ember-red dust, with a moon that sinks as the camera climbs.
class TurbulentBackdrop : public ParallaxNode {
public:
    /// `skyScale` is that of the furthest picture; levels see it close up.
    explicit TurbulentBackdrop(float skyScale = 2.5f);
};

} // namespace game
