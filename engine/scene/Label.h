#pragma once

#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace engine {

/// Text, anchored at its centre and as large as its lines. `setColor` colours it.
class Label : public Node {
public:
    Label(std::string_view text, TextStyle style);

    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    void setText(std::string_view text);

protected:
    void draw(Canvas& canvas, const Affine& toScene, float opacity) const override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    Font* font_;
    TextLayout layout_;
};

} // namespace engine
