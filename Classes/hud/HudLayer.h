#pragma once

#include "Game.h"
#include "hud/Panel.h"

#include <memory>
#include <vector>

namespace game {

/// The in-level overlay: dims the level and shows the paused, level-cleared or game-over panel, and carries out what
/// their buttons ask for. A panel exists only while it shows. Touches beside its buttons go on to the level.
class HudLayer : public Layer {
public:
    enum class Showing { Nothing, Paused, Cleared, GameOver };

    /// Marks the level of that global number as reached, and reports its start.
    explicit HudLayer(int level);

    /// Also pauses the director, until a button is pressed.
    void ShowPausedHudLayer(int score, int total);
    /// The stars rate the level's stored best score, so store a better one first.
    void ShowLevelCleardHudLayer(int score, int total);
    void ShowGameOver();

    /// Each panel that it may show in this level, made as it would be shown but with buttons that do nothing, for the
    /// level to foresee their pictures: a panel is made only as it shows, and one whose pictures the atlas has no room
    /// for starts the atlas over in the frame that shows it.
    std::vector<std::unique_ptr<Panel>> panelsItMayShow() const;

    bool isHUDVisible() const { return showing_ != Showing::Nothing; }
    Showing showing() const { return showing_; }
    /// Null while nothing shows.
    Panel* panel() { return panel_; }

private:
    using Handler = void (HudLayer::*)();

    void SetCurrentScene(int level);
    void show(Showing showing, std::unique_ptr<Panel> panel);
    void HideHudLayer();

    Panel::Actions actionsWith(Handler onward);
    void MenuCallback();
    void ReplayCallback();
    void ResumeCallback();
    void PlayCallback();
    void ShopCallback();
    /// Whether a level or the star map follows this level.
    bool leadsOn() const;
    bool canSkip() const;
    /// Returns whether there was a scene to go on to. If so, the overlay may be gone.
    bool goOn();
    void leaveShortly(Callback leave);

    int currentLevel_ = 0;
    Showing showing_ = Showing::Nothing;
    Panel* panel_ = nullptr;
    bool leaving_ = false; ///< A button has chosen the next scene; no other press counts.
};

} // namespace game
