#pragma once

#include "Game.h"
#include "engine/render/Canvas.h"

#include <vector>

namespace game {

/// The pictures that a scene holds, shown or not yet: every sprite's, button's and particle system's, and the sheets
/// that its coins spin through, at any depth; whole, and a particle's at every halving too, as particles grow and
/// shrink. What a level holds from its start is most of what it will show, so the renderer can make room for it all
/// at once.
std::vector<engine::TextureUse> picturesHeldBy(const Node& root);

/// The pictures that the running scene draws as `panned` goes from where it is to a height of `endY`, each at the
/// halvings that it is drawn at there, in the order in which they are needed: what the first frame draws and what it
/// hides under the title card, then what shows at the end, where a tap that cuts the pan short leads and play begins,
/// then the rest as the pan reaches it. They are found by drawing the scene at each height, every half a screen,
/// without its particles, which a drawing would change.
std::vector<engine::TextureUse> picturesAlongThePan(Node& panned, float endY);

} // namespace game
