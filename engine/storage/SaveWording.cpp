// The store's sentences to the player, on what failed and what would mend it.

#include "engine/storage/SaveWording.h"

#include "engine/Log.h"
#include "engine/storage/HeldFolder.h"
#include "engine/storage/TolerantJson.h"

#include <cerrno>
#include <limits>

namespace engine::saveWording {

namespace fs = std::filesystem;

std::string failureAt(const std::system_error& error, const fs::path& folder) {
    if (dynamic_cast<const heldFolder::TakenByAnother*>(&error))
        return "the folder was replaced while the game played, and another game holds the new one";
    if (dynamic_cast<const heldFolder::RemovedAsItSaved*>(&error))
        return "the folder was removed as the game saved in it";
    const auto* atFile = dynamic_cast<const fs::filesystem_error*>(&error);
    if (!atFile || atFile->path1().empty() || !atFile->path2().empty() || atFile->path1() == folder)
        return error.code().message();
    // Said after the folder's name, a file in it is named by its own, which is one of the store's; a name from
    // outside is quoted.
    const fs::path& file = atFile->path1();
    return (file.parent_path() == folder ? file.filename().string() : quotedName(file.string())) + ": " +
           error.code().message();
}

std::string whatWouldLetItSave(const std::system_error& failure, Next next) {
    // A game that is ending makes no next save, and has nothing to ask of the player that would save what it played.
    if (dynamic_cast<const heldFolder::RemovedAsItSaved*>(&failure))
        return next == Next::Save ? "The next save makes it anew" : "Nothing is saved as the game ends";
    const std::error_code& error = failure.code();
    using enum std::errc;
    if (error == permission_denied || error == operation_not_permitted)
        return "Let this user write to that folder";
    if (error == no_space_on_device || error == file_too_large || error.value() == EDQUOT)
        return "Free some space on its disk";
    if (error == read_only_file_system)
        return "Put the folder on a disk that can be written to";
    if (error == not_a_directory || error == file_exists)
        return "Move away the file that stands in the way of the folder";
    if (error == is_a_directory || error == directory_not_empty)
        return "Move away the folder that stands in the way of the save";
    if (error == device_or_resource_busy)
        return "Close the other game that uses it";
    return "Check that its disk works and that this user may write there";
}

std::string lockRefusal(const fs::path& folder, const std::system_error& error) {
    return "The saved game in " + quotedName(folder.string()) +
           " cannot be kept from a second game: the folder cannot be opened (" + error.code().message() +
           "). Let this user read it, and start again.";
}

std::string inUse(const fs::path& folder) {
    return "The saved game in " + quotedName(folder.string()) +
           " is in use by another game. Close that one, or wait for it to end, and start again.";
}

std::string whatBelongs(bool isBool, int lowest, int highest) {
    using Limits = std::numeric_limits<int>;
    if (isBool)
        return "true or false";
    if (highest != Limits::max())
        return "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
    if (lowest != Limits::min())
        return "a whole number from " + std::to_string(lowest) + " up";
    return "a whole number";
}

std::string shortened(std::string_view text) {
    constexpr std::size_t longest = 40;
    std::string_view kept = cutAtCharacter(text, longest);
    if (kept.size() == text.size())
        return escapedText(text);
    // A string cut short is closed after the cut, so that its quotes balance and what the line says after the value is
    // not read as part of it; an escape that the cut splits (a backslash and its character, or a backslash, a u and
    // four digits) goes whole.
    bool inString = false;
    std::size_t escapeStart = 0, escapeEnd = 0;
    for (std::size_t at = 0; at < kept.size(); ++at) {
        if (at < escapeEnd)
            continue;
        if (inString && kept[at] == '\\') {
            escapeStart = at;
            escapeEnd = at + (at + 1 < text.size() && text[at + 1] == 'u' ? 6 : 2);
        } else if (kept[at] == '"') {
            inString = !inString;
        }
    }
    if (escapeEnd > kept.size())
        kept = kept.substr(0, escapeStart);
    return escapedText(kept) + (inString ? "...\"" : "...");
}

namespace {

std::string savedGameIn(const fs::path& folder) {
    return "The saved game in " + quotedName(folder.string());
}

/// A value as it is written in the file, on one line and cut short.
std::string shown(std::string_view written) {
    return shortened(tolerantJson::inOneLine(written));
}

} // namespace

std::string strayValue(const fs::path& folder, std::string_view written, const std::string& key,
                       const std::string& belongs, const std::string& standIn) {
    return savedGameIn(folder) + " holds " + shown(written) + " under \"" + key + "\", where " + belongs +
           " belongs: " + standIn + " stands in its place.";
}

std::string noNumberFromOutside(const fs::path& folder, std::string_view written, const std::string& key,
                                const std::string& readAs) {
    return savedGameIn(folder) + " holds " + shown(written) + " under \"" + key +
           "\", where a number belongs: it is read as " + readAs + ", and left as it is.";
}

std::string folderMadeAnew(const fs::path& folder) {
    return "The folder " + quotedName(folder.string()) +
           " was moved away or removed while the game played: the game saves in a new one of that name.";
}

std::string folderReplaced(const fs::path& folder, bool keepsASave) {
    return "The folder " + quotedName(folder.string()) +
           " was replaced while the game played: the game saves in the one there now" +
           (keepsASave ? ", keeping the save found there as the last good one." : ".");
}

std::string unreadable(const fs::path& folder, const std::string& why) {
    return savedGameIn(folder) + " cannot be read (" + why +
           "). It is left as it is, and nothing will be saved until the game may read it.";
}

std::string damaged(const fs::path& folder, bool fromTheLastGood) {
    return savedGameIn(folder) + " is damaged; starting " + (fromTheLastGood ? "from the last good one" : "afresh") +
           ".";
}

std::string notSaved(const fs::path& folder, const std::string& failure, const std::string& remedy) {
    return "The game could not be saved in " + quotedName(folder.string()) + ": " + failure + ". " + remedy + ".";
}

std::string savedAfterAll(const fs::path& folder) {
    return "The game has been saved in " + quotedName(folder.string()) + " after all.";
}

} // namespace engine::saveWording
