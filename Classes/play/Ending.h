#pragma once

#include "Game.h"

namespace game {

class Level;

enum class RunState { Intro, Playing, Cleared, Lost };

/// How a hazard destroys the hero.
struct Death {
    const char* sound = nullptr;
    float delay = 0; ///< Seconds from the blow to the burst.
};

/// The one place where a run is decided. The first call that ends it counts, and exactly one panel follows;
/// every later call does nothing, so hazards need no guards of their own.
class Ending {
public:
    static constexpr float clearedPanelDelay = 1.1f;

    explicit Ending(Level& level) : level_(level) {}

    RunState state() const { return state_; }
    bool isOver() const { return state_ == RunState::Cleared || state_ == RunState::Lost; }
    /// The run is lost in a way after which, by the level's rules, the world no longer steps.
    bool stopsWorld() const;

    void beginPlay();

    /// The hero has entered the exit gate and vanishes into it.
    void enterExit();
    /// Stores a better score and shows the cleared panel. Returns whether this decided the run.
    bool LevelCleard(float panelDelay = clearedPanelDelay);
    /// Shows the game-over panel, and nothing else. Returns whether this decided the run.
    bool lose(float panelDelay);
    /// The hero bursts.
    void BurnZib(const Death& death = {});
    /// The hero stays where it is, frozen solid.
    void freeze();

    /// Answers a hazard that has raised the hero-destroyed flag.
    void pollDestroyed();
    void checkMargins();
    /// Keeps a hero whose run is over out of the world.
    void holdHero();

private:
    bool decide(RunState verdict);
    void burst();
    void hideHero();
    void storeScore() const;

    Level& level_;
    RunState state_ = RunState::Intro;
    bool destroyed_ = false; ///< The hero burst or froze, rather than strayed.
    bool flagged_ = false;   ///< The burst answered the hero-destroyed flag.
};

} // namespace game
