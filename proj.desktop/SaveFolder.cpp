#include "SaveFolder.h"

#include "engine/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace desktop {
namespace {

constexpr const char* programFolder = "quorvane";

/// Where SDL puts the folder that it could not make.
std::filesystem::path intendedFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / programFolder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / programFolder;
    return {};
}

} // namespace

std::filesystem::path saveFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> made(SDL_GetPrefPath(nullptr, programFolder), SDL_free);
    if (made)
        return made.get();
    std::filesystem::path folder = intendedFolder();
    if (folder.empty())
        engine::warn("progress will not be saved: %s", SDL_GetError());
    return folder;
}

} // namespace desktop
