// The Void's and Turbulent Space's instruments, whose icons are plain pictures, so that a tap on the pause icon also
// reaches the asteroid beneath it.

#include "hud/DeepSpaceHud.h"

namespace game {

DeepSpaceHud::DeepSpaceHud(Space space, int level)
    : LevelHud(level, {.dialHeight = 105, .scoreSize = 55}),
      pauseIcon_(add<Sprite>(space == Space::Turbulent ? "more_iconred.png" : "replay.png")),
      coinIcon_(add<Sprite>(space == Space::Turbulent ? "star_iconred.png" : "scorestar.png")) {
    pauseIcon_.setPosition(pauseIconPlace()).setScale(iconScale);
    coinIcon_.setPosition(coinIconPlace()).setScale(iconScale);
}

void DeepSpaceHud::levelTouched(Vec2 scenePoint) {
    if (pauseIcon_.covers(scenePoint))
        pause();
}

bool DeepSpaceHud::coinIconCovers(Vec2 scenePoint) const {
    return coinIcon_.covers(scenePoint);
}

} // namespace game
