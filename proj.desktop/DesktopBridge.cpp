// What the game asks of the phone's Java side, done on the desktop: its events logged, its addresses opened in a
// browser.

#include "DesktopBridge.h"

#include "engine/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>
#include <utility>

namespace desktop {
namespace {

bool isOnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0)
            return true;
    return false;
}

} // namespace

void openInBrowser(const std::string& url) {
#if defined(__unix__) && !defined(__APPLE__)
    // SDL starts this program to open an address, from a process of its own, and so reports success even when there
    // is none.
    if (!isOnPath("xdg-open")) {
        static bool told = false;
        if (!std::exchange(told, true))
            engine::warn("cannot open %s: there is no xdg-open to start a browser with", url.c_str());
        return;
    }
#endif
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::warn("cannot open %s: %s", url.c_str(), engine::escapedText(SDL_GetError()).c_str());
}

void DesktopBridge::callStatic(const std::string& className, const std::string& method,
                               const std::vector<std::string>& arguments) {
    if (className != "com/tarnvale/quorvane/QuorvaneXBridge")
        return;
    if (method == "LogEvent" && arguments.size() == 3) {
        const std::string parameter = arguments[1].empty() ? "" : ": " + arguments[1] + " = " + arguments[2];
        engine::log("event %s%s", arguments[0].c_str(), parameter.c_str());
    } else if (method == "OpenURL" && arguments.size() == 1) {
        // The system's opener would just as gladly run a file.
        const std::string& url = arguments[0];
        if (url.starts_with("http://") || url.starts_with("https://"))
            browser_(url);
        else
            engine::warn("not a web address: %s", engine::quotedName(url).c_str());
    }
}

} // namespace desktop
