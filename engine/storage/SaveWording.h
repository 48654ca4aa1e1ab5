// What the store tells the player of a save that failed, or of a save folder that it cannot hold.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

/// What the store says to the player of a save that failed, or of a folder that it cannot hold: the failure and its
/// remedy in a few words each, for a player who cannot see the folder's insides.
namespace engine::saveWording {

/// What failed, and on which file where one file and not the folder itself failed, as one that cannot be made in a
/// folder that is there: "No such file or directory" alone would seem to deny the folder.
std::string failureAt(const std::system_error& error, const std::filesystem::path& folder);
/// Whether another save comes after the one that failed, as one does in play, or the game is ending.
enum class Next { Save, None };
/// What would let the game save after this failure.
std::string whatWouldLetItSave(const std::system_error& error, Next next);
/// Why the folder cannot be held, and what the player can do about it.
std::string lockRefusal(const std::filesystem::path& folder, const std::system_error& error);
/// That another game holds the folder, and what the player can do about it.
std::string inUse(const std::filesystem::path& folder);
/// What belongs under a key: true or false, or a whole number from `lowest` to `highest`, either end left out where
/// it is an int's own.
std::string whatBelongs(bool isBool, int lowest, int highest);
/// A stored value as the player could find it in the file, cut short where it would fill the screen.
std::string shortened(std::string text);

} // namespace engine::saveWording
