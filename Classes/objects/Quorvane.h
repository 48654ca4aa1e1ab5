#pragma once

#include "objects/Actor.h"

namespace game {

/// The hero: the chosen pilot in the chosen ship, with one round body. The body spins all the time, which rolls
/// it round whatever it touches; the picture does not turn with it.
class Quorvane : public Actor {
public:
    static constexpr float normalScale = 0.8f;
    /// Of the flames of a burning hero: half as large on the small picture set, whose own flame definition is drawn
    /// for it, so that they look the same on every screen.
    static float flameScale();
    static constexpr Material material{.density = 0.002f, .friction = 1, .restitution = 0.02f};

    Quorvane(b2World& world, Vec2 at);

    /// Radians a second added to the body's spin each tick. Its sign is the direction of an orbit.
    float spin = 0;
    bool spinFlips = false; ///< The sum changes sign each tick, so that the spin trembles and never builds up.
    bool destroyedByHeat = false;
    bool destroyedByIce = false;

    void sync() override;

    /// What the hero is drawn with, as tools and tests see it.
    const Sprite& pilot() const { return *pilot_; }
    const ParticleSystem& flames() const { return *flameParticles_; }

    /// The burst for a coin worth 5 or 10.
    void ShineStars(int value);
    void stopThrust();

    void addIceParticles();
    void removeIce();
    bool checkIfIceIsAdded() const { return iceAdded_; }
    void DestroyZibByIce() { destroyedByIce = true; }
    /// Shows the hero frozen solid.
    void FreezZib();

    void addHeatParticles();
    void removeHeat();
    bool checkIfHeatIsAdded() const { return heatAdded_; }
    void DestroyZibByHeat() { destroyedByHeat = true; }

private:
    void addPilot(int ship);
    void addThrust(int ship);
    ParticleSystem& addIdleEffect(std::string_view definition, int z);
    Sprite& addHiddenOverlay(std::string_view file);

    Sprite* pilot_ = nullptr;
    std::vector<ParticleSystem*> thrustParticles_;
    ParticleSystem* fiveCoinBurst_;
    ParticleSystem* tenCoinBurst_;
    ParticleSystem* iceParticles_;
    ParticleSystem* flameParticles_;
    Sprite* semiFrozenOverlay_;
    Sprite* fullFrozenOverlay_;
    bool iceAdded_ = false;
    bool heatAdded_ = false;
};

} // namespace game
