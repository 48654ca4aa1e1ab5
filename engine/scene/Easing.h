#pragma once

#include <functional>

namespace engine {

/// Maps an action's share of time, 0 to 1, to its share of the way. Every easing maps 1 to exactly 1.
using Easing = std::function<float(float)>;

namespace ease {

Easing in(float rate);  ///< t to the power of rate.
Easing out(float rate); ///< t to the power of 1 / rate.
Easing inOut(float rate);
Easing exponentialIn();
Easing exponentialOut();
Easing elasticIn(float period);
Easing bounceIn();

} // namespace ease
} // namespace engine
