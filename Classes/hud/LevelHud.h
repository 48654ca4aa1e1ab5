#pragma once

#include "Game.h"
#include "app/LevelId.h"

namespace game {

class HudLayer;

/// What a level shows fixed to the screen: energy, score, the pause button and, above them, the overlay with its
/// panels. It only displays; the level keeps the values.
class LevelHud : public Layer {
public:
    /// The HUD of that space, with its overlay told the global level number.
    static std::unique_ptr<LevelHud> create(Space space, int level);

    /// 0 to 100.
    virtual void SetGravity(float energy) = 0;
    virtual void SetScore(int score) = 0;

    /// A touch that reached the level during play, in scene points. A pause icon that is no menu answers here.
    virtual void levelTouched(Vec2 /*scenePoint*/) {}
    virtual bool coinIconCovers(Vec2 /*scenePoint*/) const { return false; }

    void ShowLevelComplete(int score);
    void ShowGameOver();
    HudLayer& overlay();
};

} // namespace game
