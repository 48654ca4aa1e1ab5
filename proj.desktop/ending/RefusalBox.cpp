// A line that stops the game before its window opens, shown in the desktop's own message box for a player who started
// it from a menu and has no terminal to read it in.

#include "RefusalBox.h"

#include "engine/MutedStderr.h"

#include <SDL.h>

#include <cerrno>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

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

bool showBox(const std::string& line) {
    // SDL's own handlers would turn a signal into a quit event that nothing here reads: a game that never started
    // ends at a signal, also while its box waits.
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

} // namespace

bool showRefusal(const std::string& line) {
    // The box is shown by a process of its own, in a group of its own: on X11 SDL forks again to show it, and a box
    // left behind by a game that was ended would wait, with no game behind it, until its display went. The game's
    // end, by whatever signal, ends that process, and it ends its whole group.
    const pid_t game = getpid();
    const pid_t shower = fork();
    if (shower < 0)
        return showBox(line);
    if (shower == 0) {
        setpgid(0, 0);
        struct sigaction endGroup {};
        endGroup.sa_handler = [](int) { kill(0, SIGKILL); };
        sigaction(SIGTERM, &endGroup, nullptr);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != game) // the game ended before the line above could take effect
            kill(0, SIGKILL);
        _exit(showBox(line) ? 0 : 1);
    }
    int status = 0;
    while (waitpid(shower, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace desktop
