#pragma once

#include "Game.h"
#include "engine/Engine.h"
#include "engine/render/Font.h"
#include "engine/render/Png.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {

/// A picture's pixels where a node shows them, for tests of what a player can make out on a screen. The node is
/// drawn as the whole picture over its size; the pixels are the file's, as the folder in use holds it, and those of a
/// file stored trimmed to what shows stand where they lie in the whole.
class PicturePixels {
public:
    PicturePixels(const Node& node, const std::string& file) : node_(node) {
        if (const auto path = assets().find(file))
            image_ = loadPng(*path);
        EXPECT_FALSE(image_.empty()) << file;
        whole_ = {static_cast<float>(image_.width), static_cast<float>(image_.height)};
        if (const Texture* texture = assets().picture(file).texture; texture && texture->trimmedAt) {
            whole_ = texture->measured;
            trimmedAt_ = *texture->trimmedAt;
        }
    }

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const Pixel& at(int x, int y) const { return image_.at(x, y); }

    /// The pixel's centre, from the picture's top-left corner, in the scene.
    Vec2 inScene(float x, float y) const {
        const Size size = node_.size();
        return node_.toScene()({(trimmedAt_.x + x + 0.5f) * size.width / whole_.width,
                                size.height - (trimmedAt_.y + y + 0.5f) * size.height / whole_.height});
    }

    /// The smallest rectangle in the scene round the pixels for which `keep(pixel)` holds, in the rows from `top` to
    /// `bottom` (shares of the height); empty at the origin if there are none.
    template <class Keep>
    Rect box(Keep keep, float top = 0, float bottom = 1) const {
        Rect found;
        bool any = false;
        for (int y = static_cast<int>(top * image_.height); y < static_cast<int>(bottom * image_.height); ++y)
            for (int x = 0; x < image_.width; ++x)
                if (keep(image_.at(x, y))) {
                    const Rect pixel = node_.toScene().bounds(pixelRect(x, y));
                    found = any ? hull(found, pixel) : pixel;
                    any = true;
                }
        return found;
    }

private:
    Rect pixelRect(int x, int y) const {
        const Size size = node_.size();
        const float across = size.width / whole_.width, down = size.height / whole_.height;
        return {{(trimmedAt_.x + x) * across, size.height - (trimmedAt_.y + y + 1) * down}, {across, down}};
    }

    static Rect hull(const Rect& a, const Rect& b) {
        const Vec2 low{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
        return {low, {std::max(a.right(), b.right()) - low.x, std::max(a.top(), b.top()) - low.y}};
    }

    const Node& node_;
    Image image_;
    Size whole_;     ///< In the file's pixels.
    Vec2 trimmedAt_; ///< Where the file's pixels begin in the whole.
};

/// Where each letter of a label leaves ink, in the scene, from its glyph's edges: what a reader has to make out.
/// The glyphs are those drawn at the label's size on this screen.
inline std::vector<Rect> glyphInk(const Label& label) {
    const TextStyle& style = label.style();
    Font& font = *assets().font(style.font);
    const Affine toScene = label.toScene();
    const float pixelsPerPoint = view().frameSize().width / view().visibleArea().size.width;
    const float glyphPixels = style.size * toScene.bounds({{}, {1, 0}}).size.width * pixelsPerPoint;
    std::vector<Rect> ink;
    for (const TextLayout::Character& character : TextLayout::of(label.text(), style, font).characters) {
        const Font::Glyph& glyph = font.glyph(character.code, glyphPixels);
        if (glyph.frame.size.width <= 0)
            continue;
        const Vec2 corner = character.pen + glyph.corner * style.size;
        ink.push_back(
            toScene.bounds({corner, {glyph.frame.size.width * style.size, glyph.frame.size.height * style.size}}));
    }
    return ink;
}

/// Hides most of what lies beneath it: a player can no longer read a number through it.
inline bool opaque(const Pixel& pixel) {
    return pixel.a > 128;
}

} // namespace game
