#include "engine/render/ShelfPacker.h"

namespace engine {

std::optional<ShelfPacker::Place> ShelfPacker::add(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_)
        if (shelf.height >= height && shelf.next.left + width <= side_ && (!best || shelf.height < best->height))
            best = &shelf;

    // Shelves are a little higher than their first rectangle, so that similar ones can join it.
    constexpr int heightStep = 8;
    const int newHeight = (height + heightStep - 1) / heightStep * heightStep;
    const bool isSnug = best && 2 * best->height <= 3 * newHeight;
    if (!isSnug && width <= side_ && bottom_ + newHeight <= side_) {
        best = &shelves_.emplace_back(Shelf{{0, bottom_}, newHeight});
        bottom_ += newHeight;
    }
    if (!best)
        return std::nullopt;
    const Place place = best->next;
    best->next.left += width;
    return place;
}

} // namespace engine
