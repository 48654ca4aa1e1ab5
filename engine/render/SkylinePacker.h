#pragma once

#include <optional>
#include <vector>

namespace engine {

/// Hands out rectangles of a square, side by side on shelves of like height. Nothing is given back.
class ShelfPacker {
public:
    struct Place {
        int left = 0;
        int top = 0;
    };

    explicit ShelfPacker(int side) : side_(side) {}

    /// Nothing if there is no room.
    std::optional<Place> add(int width, int height);

private:
    struct Shelf {
        Place next;
        int height = 0;
    };

    int side_;
    int bottom_ = 0;
    std::vector<Shelf> shelves_;
};

} // namespace engine
