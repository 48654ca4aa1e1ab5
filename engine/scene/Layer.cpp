#include "engine/scene/Layer.h"

#include "engine/Engine.h"

#include <utility>

namespace engine {

Layer::Layer() {
    setSize(view().windowSize());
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
