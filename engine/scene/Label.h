#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace engine {

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    std::string font;    ///< A font file's name; ".ttf" may be left out.
    float size = 32;     ///< Points.
    float wrapWidth = 0; ///< Lines break between words to fit it; 0 breaks only at '\n'.
    TextAlign align = TextAlign::Centre;
};

/// Text, anchored at its centre and as large as its lines. `setColor` colours it.
class Label : public Node {
public:
    Label(std::string_view text, TextStyle style);

    const std::string& text() const;
    void setText(std::string_view text);
};

} // namespace engine
