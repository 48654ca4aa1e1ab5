// Any bytes as a picture file, as the game opens one: its size and its "measured" and "shape" chunks from the file's
// start, and its pixels when a renderer wants them. What is opened must be a picture that a renderer can draw where it
// says.

#include "Require.h"
#include "Scratch.h"
#include "engine/Engine.h"
#include "engine/render/Coverage.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace {

bool isSide(float side) {
    return std::isfinite(side) && side >= 1 && side == std::floor(side);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scratch scratch;
    static const engine::Engine engine({.frame = {100, 100}, .resources = scratch.folder()});
    scratch.write("p.png", data, size);
    engine::Assets assets(scratch.folder(), engine::view());
    const engine::SpriteFrame frame = assets.picture("p.png");
    const engine::Texture* texture = frame.texture;
    if (!texture)
        return 0;
    require(isSide(texture->size.width) && isSide(texture->size.height));
    require(isSide(texture->measured.width) && isSide(texture->measured.height));
    if (texture->trimmedAt) {
        // What is stored lies inside the whole that it is drawn in.
        require(texture->trimmedAt->x >= 0 && texture->trimmedAt->y >= 0);
        require(texture->trimmedAt->x + texture->size.width <= texture->measured.width);
        require(texture->trimmedAt->y + texture->size.height <= texture->measured.height);
    }
    // Where it shows is heeded only where it fits the picture: a line for each halving at most, and tiles, where
    // there are any, that cover the halved picture.
    require(texture->shapes.size() <= static_cast<std::size_t>(engine::mostHalvings) + 1);
    for (std::size_t halvings = 0; halvings < texture->shapes.size(); ++halvings) {
        const engine::Coverage& tiles = texture->shapes[halvings].tiles;
        const float side = static_cast<float>(engine::Coverage::side << halvings);
        require(tiles.empty() || (static_cast<float>(tiles.columns) == std::ceil(texture->size.width / side) &&
                                  static_cast<float>(tiles.rows) == std::ceil(texture->size.height / side) &&
                                  tiles.tiles.size() == static_cast<std::size_t>(tiles.columns) * tiles.rows));
    }
    const engine::Image image = texture->decode();
    if (image.empty())
        return 0;
    // The pixels are those that the header promised, and a palette covers every index.
    require(static_cast<float>(image.width) == texture->size.width &&
            static_cast<float>(image.height) == texture->size.height);
    const auto count = static_cast<std::size_t>(image.width) * image.height;
    require(image.isPaletted() ? image.indices.size() == count && image.palette.size() == 256
                               : image.pixels.size() == count);
    return 0;
}
