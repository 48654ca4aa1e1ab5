#pragma once

#include "engine/Geometry.h"

#include <filesystem>
#include <string_view>

/// What every program that runs the game needs before there is an engine. Failures throw `std::runtime_error`,
/// with a message for the player.
namespace engine {

/// The folder of built assets: beside the executable, or where installing puts it.
std::filesystem::path locateResources();

/// Reads a frame size such as "960x1440", and refuses one wider than it is tall.
Size parseFrame(std::string_view text);

} // namespace engine
