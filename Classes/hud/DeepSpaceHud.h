#pragma once

#include "hud/LevelHud.h"

namespace game {

/// The HUD of The Void and Turbulent Space. Its icons are plain pictures that take no touch for themselves, so one
/// tap can both pause the game and reach an asteroid that lies beneath the icon.
class DeepSpaceHud : public LevelHud {
public:
    DeepSpaceHud(Space space, int level);

    void levelTouched(Vec2 scenePoint) override;
    bool coinIconCovers(Vec2 scenePoint) const override;

private:
    Sprite& pauseIcon_;
    Sprite& coinIcon_;
};

} // namespace game
