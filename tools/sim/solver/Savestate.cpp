// Copies the whole game, its heap and its static data, at one moment and puts it back, so that the search can return to
// a situation for the cost of a few ticks.

#include "solver/Savestate.h"

#include "solver/GameHeap.h"

#include <cstring>

// The linker's marks round the program's writable static data.
extern "C" std::byte data_start[], end[];

namespace sim {

void Savestate::save() {
    statics_.assign(data_start, end);
    const std::span<std::byte> heap = GameHeap::used();
    heap_.assign(heap.data(), heap.data() + heap.size());
}

void Savestate::restore() const {
    std::memcpy(data_start, statics_.data(), statics_.size());
    std::memcpy(GameHeap::used().data(), heap_.data(), heap_.size());
}

} // namespace sim
