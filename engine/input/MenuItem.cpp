// A button's looks, normal, pressed and disabled, with a shrink and a darkening where it has no pressed picture, and
// its action when pressed.

#include "engine/input/MenuItem.h"

#include "engine/render/Assets.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// How a button without a pressed picture answers the finger.
constexpr float pressedScale = 0.94f;
constexpr float pressedBrightness = 0.8f;

// An empty name gives nothing, which lets `draw` fall back on the normal picture; a named file
// that cannot be found still gives a frame, though an empty one, so no fallback follows.
std::optional<SpriteFrame> pictureIfNamed(const std::string& file) {
    return file.empty() ? std::nullopt : std::optional(director().assets().picture(file));
}

Color darkened(Color color) {
    // The cast drops the fraction: 128 becomes 102.4 and is stored as 102.
    const auto dim = [](float channel) { return static_cast<std::uint8_t>(channel * pressedBrightness); };
    return {dim(color.r), dim(color.g), dim(color.b)};
}

} // namespace

// Delegates with an empty frame to get the anchor and action set; `setLook` then supplies the
// pictures and the real size.
MenuItem::MenuItem(const ButtonLook& look, Callback action) : MenuItem(SpriteFrame{}, std::move(action)) {
    setLook(look);
}

MenuItem::MenuItem(const SpriteFrame& frame, Callback action) : action_(std::move(action)), normalFrame_(frame) {
    setAnchor({0.5f, 0.5f});
    setSize(frame.size);
}

void MenuItem::setLook(const ButtonLook& look) {
    normalFrame_ = pictureIfNamed(look.normal).value_or(SpriteFrame{});
    pressedFrame_ = pictureIfNamed(look.pressed);
    disabledFrame_ = pictureIfNamed(look.disabled);
    disabledOpacity_ = look.disabledOpacity;
    setSize(normalFrame_.size);
}

void MenuItem::activate() {
    if (enabled_ && action_) {
        const Director::Hold hold(director());
        action_();
    }
}

void MenuItem::draw(Canvas& canvas, const Affine& toScene, float opacity) const {
    const SpriteFrame* frame = &normalFrame_;
    Paint paint{color(), opacity};
    float scale = 1;
    // Disabled is tested first, so an item that is also pressed neither shrinks nor darkens.
    if (!enabled_) {
        frame = disabledFrame_ ? &*disabledFrame_ : frame;
        // Applies to a disabled picture of its own too; 255 leaves the opacity unchanged.
        paint.opacity *= disabledOpacity_ / 255;
    } else if (pressed_ && pressedFrame_) {
        frame = &*pressedFrame_;
    } else if (pressed_) {
        scale = pressedScale;
        paint.color = darkened(paint.color);
    }
    // Keeps any frame centred on the item: at width 100, the pressed scale gives 50 - 50 * 0.94 =
    // 3, a margin of 3 on both sides.
    const Vec2 corner = size().centre() - frame->size.centre() * scale;
    canvas.drawFrame(*frame, frame->size, toScene * Affine{scale, 0, 0, scale, corner.x, corner.y}, paint);
}

} // namespace engine
