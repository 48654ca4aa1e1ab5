#pragma once

#include "Game.h"

#include <vector>

namespace engine {
class Texture;
}

namespace game {

/// The pictures that a scene holds, shown or not yet: every sprite's, button's and particle system's, and the sheets
/// that its coins spin through, at any depth. What a level holds from its start is most of what it will show, so the
/// renderer can make room for it all at once.
std::vector<const engine::Texture*> picturesHeldBy(const Node& root);

} // namespace game
