// What the store says to the player of a failed save or of a folder that it cannot hold.

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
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
std::string whatWouldLetItSave(const std::system_error& failure, Next next);
/// Why the folder cannot be held, and what the player can do about it.
std::string lockRefusal(const std::filesystem::path& folder, const std::system_error& error);
/// That another game holds the folder, and what the player can do about it.
std::string inUse(const std::filesystem::path& folder);
/// What belongs under a key: true or false, or a whole number from `lowest` to `highest`, either end left out where
/// it is an int's own.
std::string whatBelongs(bool isBool, int lowest, int highest);
/// A stored value as the player could find it in the file, cut short where it would fill the screen ("aaa..." for a
/// string, its quotes balanced), and with what a terminal would act on escaped: it comes from outside.
std::string shortened(std::string_view text);

// The lines that the store writes for the player, each a sentence or two, naming the folder as names are shown.
/// That the file in `folder` holds `written` under `key`, where `belongs` belongs, and that `standIn` is read instead.
std::string strayValue(const std::filesystem::path& folder, std::string_view written, const std::string& key,
                       const std::string& belongs, const std::string& standIn);
/// That a key that something outside the game writes holds no number, and is read as `readAs` and left as it is.
std::string noNumberFromOutside(const std::filesystem::path& folder, std::string_view written, const std::string& key,
                                const std::string& readAs);
/// That the folder held went while the game played, and the save goes into a new one under its name.
std::string folderMadeAnew(const std::filesystem::path& folder);
/// That another folder was put in the place of the one held, and the save goes into it.
std::string folderReplaced(const std::filesystem::path& folder, bool keepsASave);
/// That the save cannot be read, for `why`, and nothing is saved until it can.
std::string unreadable(const std::filesystem::path& folder, const std::string& why);
/// The same in a few words, and its remedy, for the screen.
constexpr const char* unreadableFailure = "The saved game cannot be read";
constexpr const char* unreadableRemedy = "Let this user read the files in that folder";
/// That the save was damaged, and what the game starts from.
std::string damaged(const std::filesystem::path& folder, bool fromTheLastGood);
/// That the game could not be saved, why, and what would let it.
std::string notSaved(const std::filesystem::path& folder, const std::string& failure, const std::string& remedy);
/// That a save landed after a line that said that one could not be made.
std::string savedAfterAll(const std::filesystem::path& folder);
/// The same, after a line that names the folder already.
constexpr const char* savedThereAfterAll = " The game has been saved there after all.";

} // namespace engine::saveWording
