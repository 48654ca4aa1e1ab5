#pragma once

#include "engine/Geometry.h"
#include "engine/render/Coverage.h"
#include "engine/render/Image.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A picture or glyph whose size is known and whose pixels can be had when a renderer wants them.
/// Renderers know it by its address, so it stays where `Assets` made it.
class Texture {
public:
    std::string name;
    Size size;                       ///< In pixels.
    std::function<Image()> decode;   ///< Gives an empty image if the file is broken. It may keep the palette.
    bool decodesOnAnyThread = false; ///< True of files; glyphs share their font.
    /// In the pixels of its folder's density, which give its size in points. A picture so soft that it is stored at
    /// fewer texels, or stored trimmed to the part that shows, says so in its file; any other measures its size.
    Size measured;
    /// Of a picture stored trimmed, where its texels lie in the whole that `measured` gives, a texel a pixel. The rest
    /// of the whole is clear.
    std::optional<Vec2> trimmedAt;
    /// Where it shows, by the number of halvings that it is drawn with, as its file says. A texture drawn with more
    /// halvings than this has, such as a glyph, is drawn whole.
    std::vector<Shape> shapes;

    /// In pixels, of the copy halved `halvings` times that a texture drawn small is drawn from.
    std::pair<int, int> sizeHalved(int halvings) const {
        auto halved = std::pair{static_cast<int>(size.width), static_cast<int>(size.height)};
        for (int i = 0; i < halvings; ++i)
            halved = {(halved.first + 1) / 2, (halved.second + 1) / 2};
        return halved;
    }
};

} // namespace engine
