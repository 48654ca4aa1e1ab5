#pragma once

#include "engine/Geometry.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Which square tiles of an image show anything, and which hide whatever lies under them. A big picture is mostly
/// sky or stars, and filling its empty pixels costs as much as filling its bright ones, so a canvas draws only the
/// tiles that show, and draws those that hide the rest without blending.
/// A tile is judged with the pixel beyond each of its edges, which filtering reaches, so leaving out an empty tile
/// changes no pixel, and an opaque one stays opaque however it is sampled.
struct Coverage {
    enum class Tile : std::uint8_t { Empty, Partial, Opaque };

    /// Of a tile, in the image's pixels.
    static constexpr int side = 16;

    int columns = 0;
    int rows = 0;
    std::vector<Tile> tiles; ///< Row by row from the top; empty for images too small to be worth cutting.

    /// An image narrower and lower than three tiles is left whole.
    static Coverage of(const Image& image);

    bool empty() const { return tiles.empty(); }
    Tile at(int column, int row) const { return tiles[static_cast<std::size_t>(row) * columns + column]; }
};

/// The octagon outside which an image holds nothing that filtering reaches: its bounds across and down, and along
/// both diagonals. A glow or a picture with clear margins is drawn as its quad cut to this, which leaves every pixel
/// as it was and fills fewer: a round glow loses its corners, a small picture its margins.
struct Octagon {
    /// In the image's pixels, y down. Where `left > right` nothing shows.
    float left = 0, right = 0, top = 0, bottom = 0;
    float leastSum = 0, mostSum = 0;   ///< Of x + y.
    float leastDiff = 0, mostDiff = 0; ///< Of x - y.
    float cornerShare = 0;             ///< Of the rectangle, what the diagonals cut off.

    static Octagon of(const Image& image);
    /// Without the diagonals.
    TexelRect bounds() const { return {{left, top}, {right - left, bottom - top}}; }
    /// From its bounds, which give the share that the diagonals cut off.
    static Octagon around(float left, float right, float top, float bottom, float leastSum, float mostSum,
                          float leastDiff, float mostDiff);
};

/// Where a picture shows, drawn with some number of halvings: its tiles in the halved pixels, and its outline in the
/// full-size ones. The art builder works it out and stores it with the picture, so that every frame of a scene draws
/// the picture the same way from the first, before any pixels are decoded.
struct Shape {
    Coverage tiles;
    Octagon outline;
};

/// How often a canvas may halve a picture that it draws small. Beyond this the neighbouring frames of a sheet would
/// run together.
inline constexpr int mostHalvings = 2;

/// By the rules above, for each number of halvings up to the most. The art builder follows them for every picture
/// file; the game itself needs them only for what it makes, such as glyphs.
std::vector<Shape> shapesOf(Image image);

/// Of a picture file's text chunk "shape": a line for each number of halvings from none, each the outline's left,
/// right, top, bottom, least and most x + y and least and most x - y, then the tiles' columns and rows, and their
/// kinds row by row in runs ("4 3 5e2p5o": 5 empty, 2 partial, 5 opaque). Nothing if it says anything else, or if it
/// does not fit the picture of this size whose file holds it: more lines than halvings, tiles that do not cover the
/// halved picture, or an outline outside it. That is known before anything is set aside for the tiles, so a damaged
/// chunk costs no more memory than a sound one.
std::optional<std::vector<Shape>> readShapes(std::string_view text, Size picture);

} // namespace engine
