// How many threads may fill a frame on the processor, from the cores the game is allowed, and how the log names that
// many.

#include "engine/render/fill/FillingThreads.h"

#include "engine/Cores.h"

#include <algorithm>

namespace engine {

int fillingThreadsFor(int usableCores) {
    return std::clamp(usableCores, 1, mostFillingThreads);
}

int fillingThreads() {
    return fillingThreadsFor(usableCores());
}

std::string onThreads(int threads) {
    return threads == 1 ? "one thread" : std::to_string(threads) + " threads";
}

} // namespace engine
