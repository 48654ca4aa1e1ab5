#pragma once

#include "engine/scene/Sprite.h"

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
    bool isEnabled() const;
    void setEnabled(bool enabled);
    void setPressed(bool pressed);
    void activate();
};

} // namespace engine
