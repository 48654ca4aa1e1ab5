// Finds the stretches of a buffer's row that hold anything, so that laying the buffer skips its clear pixels.

#include "engine/render/fill/DrawnRuns.h"

#include <algorithm>
#include <cstdint>

namespace engine {

void noteDrawnRuns(const Image& image, int row, int from, int to, std::vector<std::pair<int, int>>& runs) {
    constexpr int joined = 8;
    runs.clear();
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(&image.at(0, row));
    to = std::min(to, image.width);
    for (int x = std::max(from, 0); x < to;) {
        if (pixels[x] == 0) {
            ++x;
            continue;
        }
        int end = x + 1;
        while (end < to && pixels[end] != 0)
            ++end;
        if (!runs.empty() && x - runs.back().second < joined)
            runs.back().second = end;
        else
            runs.emplace_back(x, end);
        x = end;
    }
}

} // namespace engine
