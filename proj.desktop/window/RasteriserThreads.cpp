// The software OpenGL driver's rasteriser threads, counted as the driver counts them.

#include "RasteriserThreads.h"

#include "engine/Cores.h"

#include <algorithm>
#include <cstdlib>

namespace desktop {

int rasteriserThreadsStarted(const char* setting, int cores) {
    int threads = cores > 1 ? cores : 0;
    if (setting && *setting) {
        // Read as the driver reads it: a number in any base that C reads, what follows it ignored, and a negative
        // one taken for a huge count, as the driver keeps it unsigned.
        char* end = nullptr;
        const long asked = std::strtol(setting, &end, 0);
        if (end != setting)
            threads =
                asked < 0 ? mostRasteriserThreads : static_cast<int>(std::min<long>(asked, mostRasteriserThreads));
    }
    return std::clamp(threads, 0, mostRasteriserThreads);
}

int rasteriserThreadsStarted() {
    return rasteriserThreadsStarted(std::getenv("LP_NUM_THREADS"), engine::coresByAffinity());
}

} // namespace desktop
