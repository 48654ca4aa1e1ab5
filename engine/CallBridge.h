#pragma once

#include <string>
#include <vector>

namespace engine {

/// One-way calls into the app that hosts the game. This base answers none of them.
class CallBridge {
public:
    virtual ~CallBridge() = default;

    /// Calls a static method that takes only strings and returns nothing. A missing class or method does nothing.
    virtual void callStatic(const std::string& /*className*/, const std::string& /*method*/,
                            const std::vector<std::string>& /*arguments*/) {}
};

} // namespace engine
