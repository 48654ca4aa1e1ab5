// Where the desktop keeps progress, and the refusal of a folder's name that no save could be kept under.

#include "SaveFolder.h"

#include "engine/Log.h"
#include "engine/storage/SaveRefused.h"

#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* programFolder = "quorvane";

/// The longest folder whose files' names all fit below it: a file's full name, with its ending 0, is at most
/// PATH_MAX bytes, and the file's own name may take NAME_MAX of them after a slash.
constexpr std::size_t longestFolder = PATH_MAX - 1 - 1 - NAME_MAX;

/// What the desktop names, whether or not it is there, and the variable that names it. A variable that is empty, or
/// not a full path, names no folder: taken as it stands, it would put the save wherever the game was started.
struct Intended {
    fs::path folder;
    const char* namedBy = nullptr;
};

Intended intendedFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return {fs::path(data) / programFolder, "XDG_DATA_HOME"};
    if (const char* home = std::getenv("HOME"); home && *home)
        return {fs::path(home) / ".local" / "share" / programFolder, "HOME"};
    return {};
}

/// Why no folder can have this name, if none can: the store would make the folders before it and then play on,
/// never saving.
std::string whyTooLong(const std::string& name) {
    for (std::size_t start = 0; start < name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (end - start > NAME_MAX)
            return "the part of the name that begins " +
                   engine::quotedName(engine::cutAtCharacter(name.substr(start), 16)) + " is " +
                   std::to_string(end - start) + " bytes long, and a folder's name may be at most " +
                   std::to_string(NAME_MAX) + " between slashes";
        start = end + 1;
    }
    // The store keeps the folder by its full name, from the folder where the game started.
    std::error_code unknown;
    const fs::path full = fs::absolute(name, unknown);
    const std::size_t length = unknown ? name.size() : full.native().size();
    if (length > longestFolder)
        return "the folder's full name would be " + std::to_string(length) + " bytes long, and one may be at most " +
               std::to_string(longestFolder) + ", to leave room for the names of the files in it";
    return {};
}

} // namespace

fs::path saveFolder() {
    const auto [folder, variable] = intendedFolder();
    if (folder.empty()) {
        engine::warn("progress will not be saved: neither XDG_DATA_HOME nor HOME names a folder for it");
        return folder;
    }
    // The store would play on, never saving, and say only that the name is too long for the disk.
    if (const std::string why = whyTooLong(folder.string()); !why.empty()) {
        throw engine::SaveRefused("Progress cannot be kept in the folder that " + std::string(variable) +
                                  " names: " + why + ". Give " + variable +
                                  " a shorter name, or name a folder with --save-dir, and start again.");
    }
    // The store makes it with the first save, for this user alone.
    return folder;
}

fs::path namedSaveFolder(const std::string& name) {
    // Most often a variable that a script left unset: the game would play on the player's own progress.
    if (name.empty())
        throw std::invalid_argument("an empty name is no folder; to keep progress in the usual place, leave "
                                    "--save-dir out");
    // A folder of blanks looks like none in a listing.
    if (name.find_first_not_of(" \t\n\v\f\r") == std::string::npos)
        throw std::invalid_argument("a name of blanks alone is no folder; to keep progress in the usual place, leave "
                                    "--save-dir out");
    // A shell expands "~" only at the start of a word of its own, so "--save-dir=~/saves" and a quoted "~" arrive as
    // they stand, and would make a folder named "~" wherever the game was started.
    if (name.front() == '~') {
        const char* home = std::getenv("HOME");
        const bool ownHome = (name.size() == 1 || name[1] == '/') && home && *home;
        const std::string example = ownHome ? ", such as " + engine::quotedName(home + name.substr(1)) : "";
        throw std::invalid_argument(
            engine::quotedName(name) + R"( starts with a "~" that no shell expanded; name the )" + "folder in full" +
            example + ", or as " + engine::quotedName("./" + name) + " for a folder of that name");
    }
    if (const std::string why = whyTooLong(name); !why.empty())
        throw std::invalid_argument(why + "; name a shorter one");
    return name;
}

} // namespace desktop
