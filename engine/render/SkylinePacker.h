#pragma once

#include <optional>
#include <vector>

namespace engine {

/// Hands out rectangles of a larger one, each as low as it fits on the skyline of those before it, so that pictures
/// of mixed heights leave little room unused. Nothing is given back.
class SkylinePacker {
public:
    struct Place {
        int left = 0;
        int top = 0;
    };

    SkylinePacker(int width, int height);

    /// Nothing if there is no room.
    std::optional<Place> add(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

private:
    /// Where the used area ends, from `left` to the next segment's left; y grows downward.
    struct Segment {
        int left = 0;
        int bottom = 0;
    };

    int width_;
    int height_;
    std::vector<Segment> skyline_; ///< From left to right, each with a bottom unlike its neighbours'.
};

} // namespace engine
