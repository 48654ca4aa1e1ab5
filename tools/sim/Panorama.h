#pragma once

#include "engine/Screenshot.h"
#include "play/Level.h"

namespace sim {

/// The running level from entrance to exit in one tall picture, with nothing over its stage. It is joined from
/// screenfuls, so the backdrop repeats. The level is not fit for play afterwards.
engine::Screenshot takePanorama(game::Level& level, float scale);

} // namespace sim
