#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

namespace engine {

/// A typeface. Its measures are shares of the font size, so that text is laid out alike on every screen; glyphs
/// are rendered only when they are drawn, at a size that suits the output. It needs no window.
class Font {
public:
    struct Glyph {
        SpriteFrame frame; ///< Its size is a share of the font size.
        Vec2 corner;       ///< The frame's bottom-left corner, from the pen.
    };

    struct Face;

    /// Null if the file is missing or broken, or no regular file of a sane size, which it finds out without waiting.
    static std::unique_ptr<Font> open(const std::filesystem::path& file);
    explicit Font(std::unique_ptr<Face> face);
    ~Font();

    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    /// How far the pen moves from `code` to `next`, which is 0 at the end of a line.
    float advance(char32_t code, char32_t next);
    /// The glyph to draw where the font size covers `pixels` output pixels.
    const Glyph& glyph(char32_t code, float pixels);

private:
    struct RenderedGlyph {
        Texture texture;
        Glyph glyph;
    };

    void render(char32_t code, int size, RenderedGlyph& result);

    std::unique_ptr<Face> face_;
    float ascent_ = 0;
    float lineHeight_ = 0;
    std::map<std::pair<char32_t, char32_t>, float> advances_;
    std::map<std::pair<char32_t, int>, RenderedGlyph> glyphs_;
};

} // namespace engine
