#pragma once

#include <stdexcept>

namespace engine {

/// Why a store cannot hold its folder, in one line for the player: another game holds it, the folder cannot be
/// opened to be held, or no folder can have its name. Apart from other failures, since a host that cannot start for
/// this reason has to tell a player who may have no terminal.
class SaveRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
