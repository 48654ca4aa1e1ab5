#pragma once

#include "Game.h"
#include "app/LevelId.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"

namespace game {

class HudLayer;

/// What a level shows fixed to the screen: energy, score, the pause button and, above them, the overlay with its
/// panels. It only displays; the level keeps the values.
///
/// A child added with a small positive z, such as the level intro, covers the instruments but not the panels.
class LevelHud : public Layer {
public:
    /// The HUD of that space, with its overlay told the global level number.
    static std::unique_ptr<LevelHud> create(Space space, int level);

    /// 0 to 100.
    void SetGravity(float energy);
    void SetScore(int score);

    /// A touch that reached the level during play, in scene points. A pause icon that is no menu answers here.
    virtual void levelTouched(Vec2 /*scenePoint*/) {}
    virtual bool coinIconCovers(Vec2 /*scenePoint*/) const { return false; }

    void ShowLevelComplete(int score);
    void ShowGameOver();
    HudLayer& overlay() { return overlay_; }

protected:
    struct Def {
        float dialHeight = 0; ///< Of the energy dial's centre above the bottom of the screen.
        float scoreSize = 0;  ///< The score's font size.
    };

    static constexpr float iconScale = 0.8f;
    static Vec2 pauseIconPlace();
    static Vec2 coinIconPlace();

    LevelHud(int level, const Def& def);

    /// Shows the paused panel, unless a panel is showing.
    void pause();

private:
    HudLayer& overlay_;
    Label& scoreLabel_;
    ProgressTimer* gravityBar_ = nullptr;
    int score_ = 0;
};

} // namespace game
