#pragma once

#include "engine/render/Image.h"

#include <functional>
#include <string>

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
    /// fewer texels says so in its file; any other measures its size.
    Size measured;
};

} // namespace engine
