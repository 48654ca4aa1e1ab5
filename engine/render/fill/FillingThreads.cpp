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

} // namespace engine
