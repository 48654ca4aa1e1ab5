#pragma once

#include <cstddef>
#include <vector>

namespace sim {

/// The whole game at one moment, as an emulator would keep it: a copy of the `GameHeap` and of the program's static
/// data. Going back costs as much as a few ticks, where a fork costs hundreds, and no class of the game has to know.
///
/// What is to outlast a `restore` must be on the stack or the ordinary heap. Neither call may be made while the
/// game's heap is in use.
class Savestate {
public:
    void save();
    void restore() const;

private:
    std::vector<std::byte> statics_;
    std::vector<std::byte> heap_;
};

} // namespace sim
