#pragma once

#include "app/Navigation.h"
#include "hud/HudLayer.h"
#include "hud/LevelHud.h"
#include "levels/Families.h"
#include "support/GameTest.h"
#include "tutorial/FirstTutorial.h"

namespace game {

/// Runs real levels, or small ones made for a test, by real ticks.
class LevelTest : public GameTest {
protected:
    /// A level with gates and whatever `build` adds, in which play is open from the first tick.
    Level& fixture(const std::function<void(Level&)>& build = {}, LevelRules rules = voidRules()) {
        struct Fixture : Level {
            Fixture(int number, LevelRules rules) : Level(number, std::move(rules)) {}
        };
        rules.opening = {.waits = OpeningRules::Wait::Nothing, .fixedPan = OpeningRules::FixedPan{}, .fanfare = false};
        auto made = std::make_unique<Fixture>(LevelId{rules.space, 2}.global().value(), rules);
        made->placeGates(3000);
        if (build)
            build(*made);
        director().replaceScene(std::move(made));
        return level();
    }

    /// Opens a level of the catalogue and gets past its tutorial and its pan.
    Level& play(int number) {
        EXPECT_TRUE(openLevel(number));
        tick();
        for (int i = 0; i < 60 * ticksPerSecond && find<FirstTutorial>(); ++i) {
            tap(find<FirstTutorial>()->okButton());
            tick();
        }
        level().opening.skip();
        for (int i = 0; i < 60 * ticksPerSecond && level().ending.state() == RunState::Intro; ++i)
            tick();
        return level();
    }

    static Level& level() { return dynamic_cast<Level&>(*director().scene()); }
    static RunState state() { return level().ending.state(); }
    static bool panelShows() { return level().hud.overlay().isHUDVisible(); }

    /// Puts the hero at a point of the stage, with a speed in metres a second.
    static void launch(Vec2 from, b2Vec2 velocity = b2Vec2_zero) {
        for (Actor* actor : level().heroAndShield()) {
            actor->setPosition(from);
            actor->moveBodyTo(from);
            actor->body->SetLinearVelocity(velocity);
        }
    }

    static void tapStage(Vec2 point) { input().tap(level().stage.toScene()(point)); }

    /// Ticks until the condition holds, and returns how many it took; -1 if it did not within the limit.
    static int ticksUntil(const std::function<bool()>& condition, int limit = 20 * ticksPerSecond) {
        for (int ticks = 0; ticks <= limit; ++ticks, tick())
            if (condition())
                return ticks;
        return -1;
    }
};

} // namespace game
