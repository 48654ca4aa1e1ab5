// Lays text out once when it changes and draws it glyph by glyph, skipping text that lies out of sight.

#include "engine/scene/Label.h"

#include "engine/render/Assets.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/scene/Director.h"

namespace engine {

// The style is moved into style_ first and the font is looked up from there, which relies on
// style_ being declared before font_. A director has to be alive.
Label::Label(std::string_view text, TextStyle style)
    : text_(text), style_(std::move(style)), font_(director().assets().font(style_.font)) {
    setAnchor({0.5f, 0.5f});
    setKeptSharp(true);
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void Label::layOut() {
    // With no font nothing is laid out, so draw finds no characters and never reaches through the
    // null font_.
    if (font_)
        layout_ = TextLayout::of(text_, style_, *font_);
    setSize(layout_.size);
}

void Label::draw(Canvas& canvas, const Affine& toScene, float opacity) const {
    if (opacity <= 0 || !canvas.shows(toScene.bounds({{}, layout_.size})))
        return;
    const float em = style_.size;
    // Glyphs are asked for at their size on the canvas: a size of 20 at 2 pixels per unit asks for
    // 40.
    const float pixels = em * canvas.pixelsPerUnit(toScene);
    for (const auto& [code, pen] : layout_.characters) {
        const Font::Glyph& glyph = font_->glyph(code, pixels);
        const Vec2 corner = pen + glyph.corner * em;
        canvas.drawFrame(glyph.frame, glyph.frame.size, toScene * Affine{em, 0, 0, em, corner.x, corner.y},
                         {color(), opacity});
    }
}

} // namespace engine
