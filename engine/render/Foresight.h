#pragma once

#include <vector>

namespace engine {

class Texture;

/// What a scene will show, said before it shows it, so that a renderer can load it in the frames before.
struct Foresight {
    /// Every picture that the scene holds, shown or not yet. The atlas is sized at once for those that belong in it,
    /// and they are loaded a little each frame; those that stand alone wait until they show, as their budget is for
    /// what shows.
    std::vector<const Texture*> pictures;
    /// Large pictures that the scene shows within seconds and then keeps, such as an animation's sheet: decoded on a
    /// thread and uploaded a few rows a frame before they show, so that no frame pays for one whole. Each takes its
    /// memory that much earlier, so only those that would be held anyway once shown belong here.
    std::vector<const Texture*> soon;
};

} // namespace engine
