// Works out which tiles of a big picture are empty and which opaque, and reads the same from a picture file, so that
// the sky's empty pixels are never filled and its opaque ones never blended.

#include "engine/render/Coverage.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::uint8_t shows = 1, hides = 2;

/// The pixels from `first` to `last` that filtering reaches from tile `index`, clamped to `limit`.
std::pair<int, int> reach(int index, int limit) {
    return {std::max(0, index * Coverage::side - 1), std::min(limit, (index + 1) * Coverage::side + 1)};
}

} // namespace

Coverage Coverage::of(const Image& image) {
    Coverage coverage;
    if (image.width < 3 * side && image.height < 3 * side)
        return coverage;
    coverage.columns = (image.width + side - 1) / side;
    coverage.rows = (image.height + side - 1) / side;

    // First each row of pixels across each column of tiles, then each column of tiles down those rows.
    std::vector<std::uint8_t> across(static_cast<std::size_t>(image.height) * coverage.columns);
    const auto flagsOf = [](Pixel pixel) {
        return static_cast<std::uint8_t>((pixel != Pixel{} ? shows : 0) | (pixel.a == 255 ? hides : 0));
    };
    // A picture that keeps its palette is judged by its colours, not expanded for it.
    std::vector<std::uint8_t> paletteFlags;
    for (const Pixel colour : image.palette)
        paletteFlags.push_back(flagsOf(colour));
    const auto sweep = [&](auto flagsAt) {
        for (int y = 0; y < image.height; ++y) {
            for (int column = 0; column < coverage.columns; ++column) {
                const auto [first, last] = reach(column, image.width);
                std::uint8_t any = 0;
                std::uint8_t all = hides;
                for (int x = first; x < last; ++x) {
                    const std::uint8_t flags = flagsAt(x, y);
                    any |= flags & shows;
                    all &= flags;
                }
                across[static_cast<std::size_t>(y) * coverage.columns + column] = any | all;
            }
        }
    };
    if (image.isPaletted())
        sweep([&](int x, int y) { return paletteFlags[image.indices[static_cast<std::size_t>(y) * image.width + x]]; });
    else
        sweep([&](int x, int y) { return flagsOf(image.at(x, y)); });
    coverage.tiles.resize(static_cast<std::size_t>(coverage.rows) * coverage.columns);
    for (int row = 0; row < coverage.rows; ++row) {
        const auto [first, last] = reach(row, image.height);
        for (int column = 0; column < coverage.columns; ++column) {
            std::uint8_t any = 0;
            std::uint8_t all = hides;
            for (int y = first; y < last; ++y) {
                const std::uint8_t flags = across[static_cast<std::size_t>(y) * coverage.columns + column];
                any |= flags & shows;
                all &= flags;
            }
            coverage.tiles[static_cast<std::size_t>(row) * coverage.columns + column] = all   ? Tile::Opaque
                                                                                        : any ? Tile::Partial
                                                                                              : Tile::Empty;
        }
    }
    return coverage;
}

Octagon Octagon::of(const Image& image) {
    const auto showsAt = [&](int x, int y) {
        const std::size_t index = static_cast<std::size_t>(y) * image.width + x;
        return (image.isPaletted() ? image.palette[image.indices[index]] : image.pixels[index]) != Pixel{};
    };
    // Of the centres of the pixels that show. On a row, the first and the last of them are all that the diagonals
    // need.
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    float leastSum = INFINITY, mostSum = -INFINITY, leastDiff = INFINITY, mostDiff = -INFINITY;
    for (int y = 0; y < image.height; ++y) {
        int first = 0;
        while (first < image.width && !showsAt(first, y))
            ++first;
        if (first == image.width)
            continue;
        int last = image.width - 1;
        while (!showsAt(last, y))
            --last;
        const float low = static_cast<float>(first) + 0.5f, high = static_cast<float>(last) + 0.5f;
        const float middle = static_cast<float>(y) + 0.5f;
        left = std::min(left, low);
        right = std::max(right, high);
        top = std::min(top, middle);
        bottom = std::max(bottom, middle);
        leastSum = std::min(leastSum, low + middle);
        mostSum = std::max(mostSum, high + middle);
        leastDiff = std::min(leastDiff, low - middle);
        mostDiff = std::max(mostDiff, high - middle);
    }
    if (left > right)
        return {.left = 1, .right = 0};
    // A filtered sample reads the pixels whose centres lie less than one pixel away across and down, so less than
    // two along a diagonal. The image's own edges bound it anyway.
    const auto width = static_cast<float>(image.width), height = static_cast<float>(image.height);
    return around(std::max(0.0f, left - 1), std::min(width, right + 1), std::max(0.0f, top - 1),
                  std::min(height, bottom + 1), leastSum - 2, mostSum + 2, leastDiff - 2, mostDiff + 2);
}

Octagon Octagon::around(float left, float right, float top, float bottom, float leastSum, float mostSum,
                        float leastDiff, float mostDiff) {
    Octagon outline{left, right, top, bottom, leastSum, mostSum, leastDiff, mostDiff};
    if (left > right)
        return outline;
    const auto corner = [](float depth) { return depth > 0 ? depth * depth / 2 : 0.0f; };
    const float cut = corner(outline.leastSum - (outline.left + outline.top)) +
                      corner(outline.right + outline.bottom - outline.mostSum) +
                      corner(outline.right - outline.top - outline.mostDiff) +
                      corner(outline.leastDiff - (outline.left - outline.bottom));
    outline.cornerShare = cut / ((outline.right - outline.left) * (outline.bottom - outline.top));
    return outline;
}

std::vector<Shape> shapesOf(Image image) {
    std::vector<Shape> shapes;
    for (int halvings = 0; halvings <= mostHalvings; ++halvings) {
        if (halvings > 0)
            image = std::move(image).expanded().halved();
        const Octagon o = Octagon::of(image);
        const auto f = static_cast<float>(1 << halvings);
        // What shows nothing shows nothing at any scale.
        shapes.push_back({Coverage::of(image),
                          o.left > o.right
                              ? o
                              : Octagon::around(o.left * f, o.right * f, o.top * f, o.bottom * f, o.leastSum * f,
                                                o.mostSum * f, o.leastDiff * f, o.mostDiff * f)});
    }
    return shapes;
}

std::optional<std::vector<Shape>> readShapes(std::string_view text, Size picture) {
    std::vector<Shape> shapes;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    const auto skip = [&](char separator) {
        if (at == end || *at != separator)
            return false;
        ++at;
        return true;
    };
    const auto read = [&](auto& number) {
        const auto [next, error] = std::from_chars(at, end, number);
        at = next;
        return error == std::errc{};
    };
    while (at != end) {
        // A line more would be for a halving that no canvas makes.
        if (shapes.size() > static_cast<std::size_t>(mostHalvings))
            return std::nullopt;
        // The halved picture, in its own pixels and in the whole's; its last pixel may reach past the whole's edge.
        const double factor = std::ldexp(1.0, static_cast<int>(shapes.size()));
        const double across = std::ceil(picture.width / factor), down = std::ceil(picture.height / factor);
        std::array<float, 8> bounds{};
        for (float& bound : bounds)
            if (!read(bound) || !skip(' ') || !std::isfinite(bound))
                return std::nullopt;
        const auto within = [](float low, float high, double limit) { return low >= 0 && low < high && high <= limit; };
        const bool showsNothing = bounds[0] > bounds[1];
        if (!showsNothing &&
            !(within(bounds[0], bounds[1], across * factor) && within(bounds[2], bounds[3], down * factor)))
            return std::nullopt;
        Shape shape;
        shape.outline =
            Octagon::around(bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5], bounds[6], bounds[7]);
        Coverage& tiles = shape.tiles;
        if (!read(tiles.columns) || !skip(' ') || !read(tiles.rows) || !skip(' ') || tiles.columns < 0 ||
            tiles.rows < 0 || (tiles.columns == 0) != (tiles.rows == 0))
            return std::nullopt;
        // No tiles at all draws the picture whole; any others must cover it exactly.
        if (tiles.columns != 0 &&
            (tiles.columns != std::ceil(across / Coverage::side) || tiles.rows != std::ceil(down / Coverage::side)))
            return std::nullopt;
        const auto count = static_cast<std::size_t>(tiles.columns) * static_cast<std::size_t>(tiles.rows);
        while (tiles.tiles.size() < count) {
            std::size_t run = 0;
            if (!read(run) || run == 0 || run > count - tiles.tiles.size() || at == end)
                return std::nullopt;
            const char kind = *at++;
            if (kind != 'e' && kind != 'p' && kind != 'o')
                return std::nullopt;
            tiles.tiles.insert(tiles.tiles.end(), run,
                               kind == 'o'   ? Coverage::Tile::Opaque
                               : kind == 'p' ? Coverage::Tile::Partial
                                             : Coverage::Tile::Empty);
        }
        shapes.push_back(std::move(shape));
        if (at != end && !skip('\n'))
            return std::nullopt;
    }
    return shapes;
}

} // namespace engine
