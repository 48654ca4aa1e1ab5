#pragma once

#include "Game.h"

#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct SandboxDef {
    engine::Size frame{960, 1440};
    std::vector<std::string> settings; ///< "key=value", with a whole number, true or false; applied over the defaults.
    std::filesystem::path resources;   ///< Empty: those beside the executable.
};

/// A freshly installed game with no window, sound or save file. It holds the engine, so there is one at a time.
/// What it cannot make sense of throws `std::runtime_error`.
class Sandbox {
public:
    explicit Sandbox(const SandboxDef& def = {});

    /// Runs a level, by its global number, or one of the `screens()`, by its name.
    void open(std::string_view scene);
    void tick(int count = 1);

private:
    engine::Engine engine_;
};

} // namespace sim
