#pragma once

#include "engine/Geometry.h"

#include <algorithm>
#include <vector>

namespace engine {

/// A picture file, owned by `Assets` for the life of the engine. Its pixels are decoded only when it is drawn.
class Texture;

/// A rectangle of a texture, with the size in points at which it shows.
struct SpriteFrame {
    const Texture* texture = nullptr; ///< Null draws nothing.
    TexelRect pixels;                 ///< Of the texture.
    Size size;
    TexelRect kept; ///< Of a trimmed frame, the part of `pixels` that is stored; what lies beyond is clear. Else empty.

    /// The part of `part` points from this frame's top-left corner. What reaches beyond the texture is empty.
    SpriteFrame cut(Size part) const;
};

struct Animation {
    std::vector<SpriteFrame> frames;
    float secondsPerFrame = 0.1f;

    /// The sheets that its frames lie on, each once, in the order in which they first show.
    std::vector<const Texture*> sheets() const {
        std::vector<const Texture*> sheets;
        for (const SpriteFrame& frame : frames)
            if (frame.texture && std::ranges::find(sheets, frame.texture) == sheets.end())
                sheets.push_back(frame.texture);
        return sheets;
    }
};

} // namespace engine
