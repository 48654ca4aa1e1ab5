// Makes, sets aside and puts in place a save's files in the folder that the store holds, by its handle.

#include "engine/storage/HeldFolder.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace engine::heldFolder {

namespace fs = std::filesystem;

bool isPresent(const File& folder, const std::string& name) {
    const fs::file_type type = folder.typeOf(name);
    // A type that cannot be told counts as absent, so a failed look never reports a file.
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

namespace {

std::error_code setAside(File& folder, const std::string& name) {
    std::string aside;
    // The empty string forces a first pass; with ".damaged-1" and ".damaged-2" present, the loop
    // stops at ".damaged-3".
    for (int number = 1; aside.empty() || isPresent(folder, aside); ++number)
        aside = name + ".damaged-" + std::to_string(number);
    try {
        folder.rename(name, aside);
    } catch (const std::system_error& error) {
        return error.code();
    }
    return {};
}

} // namespace

void moveAside(File& folder, const std::string& name) {
    // A failed rename matters only while something still stands under the name; if it has
    // vanished, the way is clear.
    if (const std::error_code error = setAside(folder, name); error && isPresent(folder, name))
        throw fs::filesystem_error("cannot set aside", folder.path() / name, error);
}

void clear(File& folder, const std::string& name) {
    try {
        folder.remove(name);
    } catch (const std::system_error&) {
        // A folder with files in it cannot be removed, for one, so it is renamed instead and its
        // contents kept.
        if (isPresent(folder, name))
            moveAside(folder, name);
    }
}

void placePending(File& folder) {
    // On a first save nothing stands here, and only the last rename runs.
    if (const fs::file_type type = folder.typeOf(currentName);
        type == fs::file_type::regular || type == fs::file_type::symlink) {
        // The last good copy is a second name of the current file.
        clear(folder, nextLastGoodName);
        if (!folder.link(currentName, nextLastGoodName)) {
            // A file system without hard links.
            const std::string bytes = File(folder, currentName, File::Mode::Read).readAll(largestFile);
            File copy(folder, nextLastGoodName, File::Mode::Replace);
            copy.write(bytes);
            // Synced before the rename below, or a power cut could leave the last good name on
            // missing bytes.
            copy.sync();
        }
        folder.rename(nextLastGoodName, lastGoodName);
    }
    // A throw in any step above leaves the current file in place.
    folder.rename(pendingName, currentName);
}

bool showsNoFileOfOurs(const std::error_code& error) {
    using enum std::errc;
    constexpr std::array kinds{invalid_argument, file_too_large, no_such_file_or_directory,
                               too_many_symbolic_link_levels, no_such_device_or_address};
    // Permission denied, for example, matches no kind and gives false.
    return std::ranges::any_of(kinds, [&](std::errc kind) { return error == kind; });
}

} // namespace engine::heldFolder
