// The files of a save in the folder that the store holds: their names, and how each is made, set aside and put in
// place.

#pragma once

#include "engine/storage/File.h"

#include <cstddef>
#include <string>
#include <system_error>

/// The files of a save, made, renamed and cleared in the folder that the store holds, by its handle.
namespace engine::heldFolder {

constexpr const char* currentName = "settings.json";
constexpr const char* lastGoodName = "settings.last-good.json";
constexpr const char* pendingName = "settings.pending";
/// The last good copy is made under this name and then renamed, so that there is one at every moment.
constexpr const char* nextLastGoodName = "settings.last-good.next";
/// Ours is some twenty thousand bytes; a larger file is not one of ours.
constexpr std::size_t largestFile = 1 << 20;

/// Whether anything stands under the name, a link counting even where it leads nowhere.
bool isPresent(const File& folder, const std::string& name);
/// Moves a file that has to be out of the way before the game can save to a name that no earlier casualty has.
/// Throws std::system_error.
void moveAside(File& folder, const std::string& name);
/// Moves what stands under a working file's name out of the way, without following it: a link is removed, not what
/// it points to. Throws std::system_error.
void clear(File& folder, const std::string& name);
/// Puts the whole pending file in `folder` in the current one's place, keeping the current one as the last good copy.
/// The current file stays in place until the one rename that replaces it, so that a start at any moment finds a whole
/// save under one of the names it reads. Throws std::system_error.
void placePending(File& folder);

/// Whether a failure to read shows the file to be something that no store wrote. Any other failure, such as a right
/// to read that was taken away or a failing disk, may pass, and what the file holds with it.
bool showsNoFileOfOurs(const std::error_code& error);

/// Another store holds the folder that was put in the place of this store's own.
class TakenByAnother : public std::system_error {
public:
    TakenByAnother() : std::system_error(std::make_error_code(std::errc::device_or_resource_busy)) {}
};

/// The folder held was removed as the game saved in it, and the one made anew in its place was removed as well.
class RemovedAsItSaved : public std::system_error {
public:
    RemovedAsItSaved() : std::system_error(std::make_error_code(std::errc::no_such_file_or_directory)) {}
};

} // namespace engine::heldFolder
