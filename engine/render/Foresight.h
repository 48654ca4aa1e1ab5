#pragma once

#include "engine/render/Canvas.h"

#include <vector>

namespace engine {

/// What a scene will show, said before it shows it, so that a renderer can load it in the frames before.
struct Foresight {
    /// Every picture that the scene holds, shown or not yet, at each halving that it may be drawn with. The atlas is
    /// sized at once for those that belong in it, and they are loaded a little each frame; those that stand alone wait
    /// until they show, as their budget is for what shows.
    std::vector<TextureUse> pictures;
    /// Large pictures that the scene shows within seconds and then keeps, such as an animation's sheet, each at the
    /// halvings that it will be drawn at, in the order in which they come into sight: decoded on a thread and uploaded
    /// a few rows a frame before they show, so that no frame pays for one whole. Each takes its memory that much
    /// earlier, so only those that would be held anyway once shown belong here, and only as many as the budget of
    /// large pictures holds at once are held early.
    std::vector<TextureUse> soon;
};

} // namespace engine
