#include "RefusalBox.h"

#include "engine/Log.h"
#include "engine/MutedStderr.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace desktop {
namespace {

/// The box does not wrap a line itself, and a line of ours would run off a small screen.
constexpr std::size_t widestLine = 64;

std::string wrapped(std::string_view text) {
    std::string lines;
    std::size_t lineStart = 0;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        text.remove_prefix(std::min(text.size(), word.size() + 1));
        if (!lines.empty()) {
            const bool fits = lines.size() - lineStart + 1 + word.size() <= widestLine;
            lines += fits ? ' ' : '\n';
            lineStart = fits ? lineStart : lines.size();
        }
        lines += word;
    }
    return lines;
}

} // namespace

bool showRefusal(const std::string& line) {
    // A game that never started is ended by a signal as before, also while its box waits.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (const engine::MutedStderr muted; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // These show nothing, and a box on a display that nobody sees would wait for ever.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool shown = driver != "dummy" && driver != "offscreen" &&
                       SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quorvane", wrapped(line).c_str(), nullptr) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}

engine::Engine openEngine(engine::EngineDef def) {
    try {
        return engine::Engine(std::move(def));
    } catch (const engine::SaveRefused& refusal) {
        // Written first: the box waits for the player, and a game killed meanwhile would have said nothing.
        engine::warn("%s", refusal.what());
        showRefusal(refusal.what());
        throw;
    }
}

} // namespace desktop
