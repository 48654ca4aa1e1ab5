#include "solver/Savestate.h"

#include "solver/GameHeap.h"

#include <algorithm>

// The linker's marks round the program's writable static data.
extern "C" std::byte data_start[], end[];

namespace sim {

void Savestate::save() {
    statics_.assign(data_start, end);
    heap_.assign(GameHeap::used().begin(), GameHeap::used().end());
}

void Savestate::restore() const {
    std::ranges::copy(statics_, data_start);
    std::ranges::copy(heap_, GameHeap::used().begin());
}

} // namespace sim
