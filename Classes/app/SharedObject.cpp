// The game's calls to the app that hosts it, opening a web page and logging an event, which go nowhere where nothing
// answers.

#include "app/SharedObject.h"

#include "Game.h"

namespace game {
namespace {

constexpr const char* bridgeClass = "com/tarnvale/quorvane/QuorvaneXBridge";

} // namespace

SharedObject& SharedObject::getInstance() {
    static SharedObject instance;
    return instance;
}

void SharedObject::OpenURL(const std::string& url) const {
    OpenURLJni(url.c_str());
}

void SharedObject::LogEvent(const std::string& event, const std::string& key, const std::string& value) const {
    LogEventJni(event.c_str(), key.c_str(), value.c_str());
}

void OpenURLJni(const char* url) {
    bridge().callStatic(bridgeClass, "OpenURL", {url});
}

void LogEventJni(const char* event, const char* key, const char* value) {
    bridge().callStatic(bridgeClass, "LogEvent", {event, key, value});
}

} // namespace game
