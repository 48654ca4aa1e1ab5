// Pixels in memory and the small operations on them: premultiplying what a file stores, and copying or expanding rows
// of a picture that keeps its palette.

#include "engine/render/Image.h"

#include <algorithm>

namespace engine {

void premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        // An opaque pixel is its own premultiplied form, since (c * 255 + 127) / 255 gives c back.
        if (pixel.a == 255)
            continue;
        if (pixel.a == 0) { // most of a star field
            pixel = {};
            continue;
        }
        // Adding 127 rounds to the nearest value rather than down: a channel of 100 at alpha 129
        // is 12900 / 255 = 50.6 and becomes 51. No channel comes out above its alpha, so pictures
        // from files never add light of themselves.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

Image::Image(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

// The caller keeps `top` and `count` within the image, as neither is checked. `into` must be
// another image, since its indices are cleared before this one's are read.
void Image::copyRows(int top, int count, Image& into) const {
    into.width = width;
    into.height = count;
    // `isPaletted` looks only at the indices, so old ones left in a reused image would have it
    // taken for paletted.
    into.indices.clear();
    into.palette.clear();
    into.pixels.resize(static_cast<std::size_t>(width) * count);
    const auto first = static_cast<std::ptrdiff_t>(top) * width;
    const auto size = static_cast<std::ptrdiff_t>(into.pixels.size());
    if (isPaletted())
        std::transform(indices.begin() + first, indices.begin() + first + size, into.pixels.begin(),
                       [&](std::uint8_t index) { return palette[index]; });
    else
        std::copy_n(pixels.begin() + first, size, into.pixels.begin());
}

Image Image::rows(int top, int count) const {
    Image result;
    copyRows(top, count, result);
    return result;
}

// Gives up its own pixels if it has them, without a copy; only a paletted image is spelt out into
// a new block.
Image Image::expanded() && {
    if (!isPaletted())
        return std::move(*this);
    return rows(0, height);
}

// Each row falls into three spans: left of the image, inside it and right of it. With a width of
// 10, `left` -3 and 20 columns, `from` is 3 and `to` is 13: columns 0 to 2 repeat the first pixel,
// 3 to 12 are copied, and 13 to 19 repeat the last. The image needs at least one row and one
// column for an edge to repeat.
void Image::copyRegion(int left, int top, int columns, int rows, Image& into) const {
    into.width = columns;
    into.height = rows;
    into.indices.clear();
    into.palette.clear();
    into.pixels.resize(static_cast<std::size_t>(columns) * rows);
    const auto colourAt = [&](std::size_t index) { return isPaletted() ? palette[indices[index]] : pixels[index]; };
    // Only the columns beyond the edges are clamped one by one; those inside are copied a row at a time.
    const int from = std::clamp(-left, 0, columns);
    const int to = std::clamp(width - left, from, columns);
    for (int y = 0; y < rows; ++y) {
        const auto source = static_cast<std::size_t>(std::clamp(top + y, 0, height - 1)) * width;
        Pixel* row = into.pixels.data() + static_cast<std::size_t>(y) * columns;
        for (int x = 0; x < from; ++x)
            row[x] = colourAt(source);
        if (isPaletted())
            std::transform(indices.begin() + static_cast<std::ptrdiff_t>(source + left + from),
                           indices.begin() + static_cast<std::ptrdiff_t>(source + left + to), row + from,
                           [&](std::uint8_t index) { return palette[index]; });
        else
            std::copy(pixels.begin() + static_cast<std::ptrdiff_t>(source + left + from),
                      pixels.begin() + static_cast<std::ptrdiff_t>(source + left + to), row + from);
        for (int x = to; x < columns; ++x)
            row[x] = colourAt(source + static_cast<std::size_t>(width - 1));
    }
}

// Each pixel is the mean of a block of two by two, plus 2 to round. At an odd edge the last column
// or row counts twice: a width of 5 gives 3, and the third column averages column 4 with itself.
// It reads `pixels` directly, so a paletted image must be expanded first.
Image Image::halved() const {
    Image result((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            const int below = std::min(2 * y + 1, height - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>((at(2 * x, 2 * y).*channel + at(right, 2 * y).*channel +
                                                  at(2 * x, below).*channel + at(right, below).*channel + 2) /
                                                 4);
            };
            result.at(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return result;
}

} // namespace engine
