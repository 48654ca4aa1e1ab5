#pragma once

#include "engine/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    std::string font;    ///< A font file's name; ".ttf" may be left out.
    float size = 32;     ///< Points.
    float wrapWidth = 0; ///< Lines break between words to fit it; 0 breaks only at '\n'.
    TextAlign align = TextAlign::Centre;
};

/// Text broken into lines, with a place for every character. It is the same at any output resolution.
struct TextLayout {
    struct Character {
        char32_t code = 0;
        Vec2 pen; ///< On the baseline, in points from the text's bottom-left corner.
    };

    std::vector<Character> characters;
    Size size; ///< As wide as the longest line.

    static TextLayout of(std::string_view utf8, const TextStyle& style, Font& font);
};

} // namespace engine
