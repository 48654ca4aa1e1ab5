// What a host settles before the engine exists: where the built assets lie, and whether a frame size asked on the
// command line is one the game can be laid out in.

#include "engine/Host.h"

#include "engine/Log.h"

#include <SDL.h>

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int shortestSide = 100;
constexpr int longestSide = 8192;

/// 0 unless the text is a whole number within the limits.
float parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    const bool isWhole = std::from_chars(text.data(), end, side).ptr == end;
    return isWhole && side >= shortestSide && side <= longestSide ? static_cast<float>(side) : 0;
}

} // namespace

std::filesystem::path locateResources() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path folder = base ? base.get() : ".";
    // Beside a build, in the prefix where it is installed, and below the build for sanitizer builds, which share the
    // assets one folder up. An earlier install's share/quorvane/Resources is not looked at: it is the pictures of
    // another version, left in the player's save folder.
    for (const char* candidate : {"Resources", "../share/games/quorvane", "../Resources"}) {
        std::error_code ignored;
        if (std::filesystem::is_directory(folder / candidate, ignored))
            return (folder / candidate).lexically_normal();
    }
    throw std::runtime_error("the asset folder " + quotedName((folder / "Resources").string()) + " is missing");
}

Size parseFrame(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const Size frame{parseSide(text.substr(0, cross)), parseSide(text.substr(cross + 1))};
        // Every screen of the game is laid out upright; on its side the panels' buttons would fall off it.
        if (frame.width > frame.height && frame.height > 0)
            throw std::runtime_error("the game stands upright, so a frame is no wider than it is tall, not " +
                                     engine::quotedName(text));
        if (frame.width > 0 && frame.height > 0)
            return frame;
    }
    throw std::runtime_error("a frame is WIDTHxHEIGHT, each " + std::to_string(shortestSide) + " to " +
                             std::to_string(longestSide) + " pixels, not " + engine::quotedName(text));
}

} // namespace engine
