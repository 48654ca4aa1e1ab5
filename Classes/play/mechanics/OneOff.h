/*
 * Lets a level supply its own behaviour as a bundle of callables: each override passes its
 * arguments on to the callable for the same moment, through one helper that skips those left
 * unset.
 */
#pragma once

#include "play/Mechanic.h"

namespace game {

/// A few lines of behaviour that only one level has, run at the moments that `Mechanic` names.
class OneOff : public Mechanic {
public:
    struct Def {
        Callback earlyTick;
        Callback beforeStep;
        Callback afterStep;
        std::function<void(const Contact&)> touching;
        Callback lateTick;
        std::function<void(Vec2)> tapped;
        Callback levelCleared;
    };

    OneOff(Level& level, Def def) : Mechanic(level), def_(std::move(def)) {}

    void earlyTick() override { call(def_.earlyTick); }
    void beforeStep() override { call(def_.beforeStep); }
    void afterStep() override { call(def_.afterStep); }
    void touching(const Contact& contact) override { call(def_.touching, contact); }
    void lateTick() override { call(def_.lateTick); }
    void tapped(Vec2 point) override { call(def_.tapped, point); }
    void levelCleared() override { call(def_.levelCleared); }

private:
    // An empty `std::function` throws when it is called, so this test is what lets a level fill in
    // just the moments it needs.
    static void call(const auto& hook, const auto&... arguments) {
        if (hook)
            hook(arguments...);
    }

    Def def_;
};

} // namespace game
