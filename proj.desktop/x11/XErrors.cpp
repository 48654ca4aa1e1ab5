// Takes the X server's refusals of requests: one line of the game's for each kind in play, an answer in a question.
#include "XErrors.h"

#include "engine/Log.h"

#include <X11/Xlib.h>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace desktop {
namespace {

/// Where the refusals of this thread's requests go while an `XErrorsCaught` lives.
thread_local std::string* kept = nullptr;

std::mutex guard;
/// The extensions' names by their numbers, which the server gives every client alike.
std::map<int, std::string> extensions;
/// The kinds of refusal already written: the error, the request and its minor number.
std::set<std::tuple<int, int, int>> written;

/// The request's name, as Xlib's own database gives it ("X_CreateWindow", "X_GLXCreateContext").
std::string requestName(Display* display, const XErrorEvent& error) {
    std::string key = std::to_string(error.request_code);
    if (error.request_code >= 128) {
        const std::scoped_lock lock(guard);
        const auto extension = extensions.find(error.request_code);
        key = extension == extensions.end()
                  ? ""
                  : extension->second + "." + std::to_string(static_cast<int>(error.minor_code));
    }
    char name[128] = "";
    if (!key.empty())
        XGetErrorDatabaseText(display, "XRequest", key.c_str(), "", name, sizeof name);
    if (*name)
        return name;
    return "request " + std::to_string(error.request_code) + "." + std::to_string(static_cast<int>(error.minor_code));
}

/// One line: "BadValue (integer parameter out of range for operation) on X_GLXCreateContext".
std::string described(Display* display, const XErrorEvent& error) {
    char text[256] = "";
    XGetErrorText(display, error.error_code, text, sizeof text);
    return std::string(*text ? text : "error " + std::to_string(error.error_code)) + " on " +
           requestName(display, error);
}

/// Xlib asks nothing of the handler's answer; it must make no request of the display.
int handle(Display* display, XErrorEvent* error) {
    if (kept) {
        if (kept->empty())
            *kept = described(display, *error);
        return 0;
    }
    {
        const std::scoped_lock lock(guard);
        if (!written.emplace(error->error_code, error->request_code, error->minor_code).second)
            return 0;
    }
    engine::warn("the display refused a request, and the game plays on: %s", described(display, *error).c_str());
    return 0;
}

} // namespace

void takeXErrors() {
    XSetErrorHandler(handle);
}

XErrorsCaught::XErrorsCaught() : outer_(std::exchange(kept, &first_)) {}

XErrorsCaught::~XErrorsCaught() {
    kept = outer_;
}

std::string XErrorsCaught::first(Display& display) {
    XSync(&display, False);
    return first_;
}

void knowExtension(const char* name, int number) {
    const std::scoped_lock lock(guard);
    extensions[number] = name;
}

} // namespace desktop
