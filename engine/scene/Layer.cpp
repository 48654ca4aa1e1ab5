// What makes a node a whole screen: the window's size, and tilt passed on each tick to layers that ask for it, except
// while scenes cross-fade.

#include "engine/scene/Layer.h"

#include "engine/render/View.h"
#include "engine/scene/Director.h"

#include <utility>

namespace engine {

Layer::Layer() {
    setSize(director().view().windowSize());
    setAnchor({0.5f, 0.5f});
    placeByCorner();
}

void Layer::enableAccelerometer() {
    if (!std::exchange(takesTilt_, true)) {
        everyTick(Task::Phase::Sensors, [this] {
            if (!director().isCrossFading()) {
                tilted(director().tilt());
            }
        });
    }
}

} // namespace engine
