// Memory that would run out, found before it does, for the one line that the game then ends with.

#pragma once

#include <stdexcept>

namespace desktop {

/// Memory that would run out, found before it does, and why in a few words ("the limit leaves 200 MB").
class NoRoom : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace desktop
