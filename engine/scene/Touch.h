#pragma once

#include "engine/Geometry.h"

namespace engine {

/// One finger, in scene points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

} // namespace engine
