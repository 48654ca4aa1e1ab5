#pragma once

#include <filesystem>
#include <string>

namespace desktop {

/// The folder for the player's progress: the desktop's folder for this program's data, `$XDG_DATA_HOME/quorvane`, or
/// `~/.local/share/quorvane` where that variable is unset, empty or not a full path. Makes nothing, and is given even
/// when it cannot be made, so that the store fails there, tells the player on screen, and saves once it can. Empty,
/// with a line for the player, only when the desktop names no such folder. Throws engine::SaveRefused, saying why in
/// one line, where the name is one that no folder can have, as `namedSaveFolder` refuses it.
std::filesystem::path saveFolder();

/// The folder that the player names for the progress, or std::invalid_argument saying in one line why that name is
/// refused: each refused name would keep the progress in a folder that the player did not mean, or in none. Makes
/// nothing, and looks at no disk.
std::filesystem::path namedSaveFolder(const std::string& name);

} // namespace desktop
