#pragma once

#include "engine/scene/Sprite.h"

#include <optional>
#include <string>

namespace engine {

/// A button's picture files.
struct ButtonLook {
    std::string normal;
    std::string pressed;  ///< Empty: the normal picture, a little smaller and darker.
    std::string disabled; ///< Empty: the normal picture at `disabledOpacity`.
    float disabledOpacity = 255;
};

/// A button of a `Menu`, anchored at its centre and as large as its normal picture. Its opacity fades its pictures.
class MenuItem : public Node {
public:
    MenuItem(const ButtonLook& look, Callback action);
    MenuItem(const SpriteFrame& frame, Callback action);

    void setLook(const ButtonLook& look);
    const SpriteFrame& normalFrame() const { return normalFrame_; }
    /// The pictures shown while pressed and while disabled; none where the normal one stands in.
    const std::optional<SpriteFrame>& pressedFrame() const { return pressedFrame_; }
    const std::optional<SpriteFrame>& disabledFrame() const { return disabledFrame_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setPressed(bool pressed) { pressed_ = pressed; }
    /// Runs the action, if the item is enabled.
    void activate();

protected:
    void draw(Canvas& canvas, const Affine& toScene, float opacity) const override;

private:
    Callback action_;
    SpriteFrame normalFrame_;
    std::optional<SpriteFrame> pressedFrame_;
    std::optional<SpriteFrame> disabledFrame_;
    float disabledOpacity_ = 255;
    bool enabled_ = true;
    bool pressed_ = false;
};

} // namespace engine
