#pragma once

#include <cstddef>
#include <string_view>

namespace sim {

/// What a scene holds when it is left running, and drawn, for ten minutes.
struct Growth {
    /// The most in one minute, since bursts come and go.
    struct Peak {
        std::size_t nodes = 0;
        std::size_t heapBytes = 0;
    };

    Peak secondMinute; ///< By then the scene's opening is over and its pictures have been seen.
    Peak tenthMinute;

    /// Takes a name as `Sandbox::open` does.
    static Growth measure(std::string_view scene);
};

} // namespace sim
