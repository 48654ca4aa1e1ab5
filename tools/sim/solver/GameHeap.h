#pragma once

#include <cstddef>
#include <span>

namespace sim {

/// One block of memory for all that the game allocates, by `new` or in Box2D, so that a `Savestate` can copy it.
/// It replaces the program's allocation functions, which is why the solver is no part of a library.
class GameHeap {
public:
    /// While one lives, allocations come from the game's heap. Whatever is allocated or grown meanwhile is rewound
    /// with the game. Freeing works at any time.
    class Use {
    public:
        Use();
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
    };

    /// The part that has been handed out so far.
    static std::span<std::byte> used();
};

} // namespace sim
