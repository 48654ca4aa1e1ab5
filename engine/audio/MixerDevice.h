#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace engine {

/// The system's sound output, through SDL_mixer. If there is none it says so once and returns null.
std::unique_ptr<AudioDevice> openMixerDevice();

} // namespace engine
