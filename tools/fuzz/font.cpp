// Any bytes as a font file, as the game opens one: a font that opens measures and draws a few letters in finite
// numbers, at a small size and a larger one.

#include "engine/render/Font.h"
#include "Require.h"
#include "Scratch.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Scratch scratch;
    const auto font = engine::Font::open(scratch.write("f.ttf", data, size));
    if (!font)
        return 0;
    require(std::isfinite(font->ascent()) && std::isfinite(font->lineHeight()));
    for (const char32_t code : {U'A', U'g', U'é', U'\u2605'}) {
        require(std::isfinite(font->advance(code, U'V')));
        for (const float pixels : {9.0f, 40.0f}) {
            const engine::Font::Glyph& glyph = font->glyph(code, pixels);
            require(std::isfinite(glyph.corner.x) && std::isfinite(glyph.corner.y));
            if (const engine::Texture* texture = glyph.frame.texture) {
                const engine::Image image = texture->decode();
                require(image.empty() || (static_cast<float>(image.width) == texture->size.width &&
                                          static_cast<float>(image.height) == texture->size.height));
            }
        }
    }
    return 0;
}
