#pragma once

#include <string>

namespace game {

/// The game's side of the bridge to the app that hosts it. Calls go one way; where nobody answers, nothing happens.
class SharedObject {
public:
    static SharedObject& getInstance();

    void OpenURL(const std::string& url) const;
    /// An analytics event with one parameter, or with none.
    void LogEvent(const std::string& event, const std::string& key = {}, const std::string& value = {}) const;

private:
    SharedObject() = default;
};

/// The calls into the host's `QuorvaneXBridge`. Texts are UTF-8.
void OpenURLJni(const char* url);
void LogEventJni(const char* event, const char* key, const char* value);

} // namespace game
