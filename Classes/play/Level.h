#pragma once

#include "objects/Gate.h"
#include "objects/Quorvane.h"
#include "objects/zibshield.h"
#include "play/Camera.h"
#include "play/Coins.h"
#include "play/Ending.h"
#include "play/Energy.h"
#include "play/Gravity.h"
#include "play/LevelRules.h"
#include "play/Mechanic.h"
#include "play/MyContactListener.h"
#include "play/Opening.h"
#include "play/PowerUps.h"

#include <array>

namespace game {

class LevelHud;

/// A level's Box2D world and the record of its contacts. `Level` derives from it ahead of its layer, so the world is
/// made before the stage and outlives it: each actor takes its body with it as the stage goes, and its contacts end
/// here.
class LevelWorld {
public:
    b2World world{b2Vec2_zero};

protected:
    MyContactListener contacts_;
};

/// The skeleton that runs every level. A level's own class only has a constructor, which adjusts `rules` and then
/// says what stands where. The skeleton fixes the order of a tick; its parts and mechanics do the work, and reach
/// one another through the public members here.
class Level : public LevelWorld, public Layer {
public:
    /// What lies over the stage, from back to front.
    enum { powerUpPanelZ = 1, hudZ, introZ, tutorialZ };

    /// Edges of the visible area, in which levels are laid out: right, top, left and bottom.
    const float w, h, left, bottom;
    const bool tallPhone;

    LevelRules rules;
    /// Everything in the level is a child of this node, which the camera scrolls.
    Node& stage;
    Quorvane& hero;
    zibshield& shield;
    LevelHud& hud;
    Node& powerBar;

    Opening opening{*this};
    Camera camera{*this};
    Gravity gravity{*this};
    Energy energy{*this};
    Coins coins{*this};
    PowerUps powerUps{*this};
    Ending ending{*this};

    /// The global level number.
    int number() const { return number_; }
    LevelId id() const { return LevelId::fromGlobal(number_).value(); }
    /// The two are pinned together, so what moves, scales or stops the one must do so to the other.
    std::array<Actor*, 2> heroAndShield() const { return {&hero, &shield}; }
    /// Null until the gates are placed.
    Gate* exitGate() const { return exitGate_; }
    float exitY() const { return exitGate_ ? exitGate_->y() : 0; }
    const std::vector<Mechanic*>& mechanics() const { return mechanics_; }
    /// A tag that nothing else in the level has.
    int freshTag() { return ++lastFreshTag_; }

    /// Puts up both gates and sets the hero at the entrance, as `rules.gates` says.
    Gate& placeGates(float exitY);
    /// Three gold coins and the red one.
    void placeCoins(Vec2 first, Vec2 second, Vec2 third, Vec2 red);
    Asteroid& addAsteroid(AsteroidDef def) { return gravity.add(std::move(def)); }
    template <class M>
    M& place(const typename M::Def& def) {
        M& mechanic = add<M>(*this, def);
        mechanics_.push_back(&mechanic);
        return mechanic;
    }

    void touchesBegan(std::span<const Touch> touches) override;
    void touchesMoved(std::span<const Touch> touches) override;
    void touchesEnded(std::span<const Touch> touches) override;

protected:
    Level(int number, LevelRules familyRules);

    void onEnter() override;
    void update() override;
    void tilted(float x) override;

private:
    void play();
    void pullToExit(ExitRules::When now);
    void syncActors();
    void handleContact(b2Body& first, b2Body& second);
    void runMechanics(void (Mechanic::*hook)());

    int number_;
    int lastFreshTag_ = 1'000'000;
    Gate* exitGate_ = nullptr;
    std::vector<Mechanic*> mechanics_;
};

} // namespace game
