#pragma once

#include <filesystem>

namespace desktop {

/// The folder for the player's progress: the desktop's folder for this program's data. Given even when it cannot be
/// made, so that the store fails there, tells the player on screen, and saves once it can. Empty, with a line for
/// the player, only when the desktop names no such folder.
std::filesystem::path saveFolder();

} // namespace desktop
