// Finds room for each small picture in the atlas, low on the skyline of those placed before, so that pictures of many
// heights waste little of it.

#include "engine/render/SkylinePacker.h"

#include <algorithm>

namespace engine {

SkylinePacker::SkylinePacker(int width, int height) : width_(width), height_(height) {
    if (width > 0)
        skyline_.push_back({0, 0});
}

std::optional<SkylinePacker::Place> SkylinePacker::add(int width, int height) {
    std::optional<Place> best;
    for (std::size_t first = 0; first < skyline_.size(); ++first) {
        const int left = skyline_[first].left;
        if (left + width > width_)
            break;
        int top = 0;
        for (std::size_t i = first; i < skyline_.size() && skyline_[i].left < left + width; ++i)
            top = std::max(top, skyline_[i].bottom);
        if (top + height <= height_ && (!best || top < best->top))
            best = Place{left, top};
    }
    if (!best)
        return std::nullopt;

    // The new rectangle's top edge replaces the skyline beneath it; what it covers in part keeps its right end.
    const int right = best->left + width;
    const auto covered = std::ranges::find_if(skyline_, [&](const Segment& s) { return s.left == best->left; });
    auto past = covered;
    int bottomAtRight = 0;
    for (; past != skyline_.end() && past->left < right; ++past)
        bottomAtRight = past->bottom;
    const bool restsOnRight = past != skyline_.end() && past->left == right;
    const bool reachesEnd = right == width_;
    const auto at = skyline_.erase(covered, past);
    const auto next = skyline_.insert(at, Segment{best->left, best->top + height});
    if (!restsOnRight && !reachesEnd)
        skyline_.insert(next + 1, Segment{right, bottomAtRight});
    // Neighbours at the same height are one segment.
    skyline_.erase(std::unique(skyline_.begin(), skyline_.end(),
                               [](const Segment& a, const Segment& b) { return a.bottom == b.bottom; }),
                   skyline_.end());
    return best;
}

} // namespace engine
