#pragma once

#include "objects/Asteroid.h"

namespace game {

class Level;

/// What letting go of a crystal asteroid does: it multiplies the hero's speed, once.
struct Crystal {
    enum class Flings {
        AtOnce,
        OnTouch,              ///< As soon as the hero's box meets the crystal's, however much later that is.
        OnTouchBeforeNextTap, ///< Likewise, but any tap calls it off.
    };

    float factor = 1;
    Flings flings = Flings::AtOnce;
    std::function<bool()> waitsWhile; ///< Optional. While it holds, the fling is put off.
};

struct AsteroidDef {
    Vec2 at;
    std::optional<int> picture; ///< 1 to 3; the level's by default.
    std::optional<int> drain;   ///< Ticks of holding per point of energy; the level's by default.
    float reach = 5;            ///< In radii.
    float force = 1;
    std::optional<Vec2> offset;    ///< See `Pull`; the level's by default.
    std::optional<float> turn;     ///< Radians a second, anticlockwise; the level's by default.
    std::optional<float> heroSpin; ///< The hero's while this is held; the level's by default.
    bool flipsHeroSpin = false;    ///< While this is held; see `Quorvane::spinFlips`.
    bool mirrored = false;         ///< The picture turns the other way than the body.
    std::optional<Crystal> crystal;
    Route route;
    bool blocksTeleport = true;
    bool countsAsNear = true; ///< For the eased camera.
    bool releaseStopsAllSounds = false;
    std::optional<Asteroid::Theme> theme; ///< By default the space's, or a crystal's.
    std::optional<int> tag;               ///< By default its place among the level's asteroids, from 1.
};

/// The level's asteroids, and which one of them the player holds.
class Gravity {
public:
    struct Well {
        Asteroid* asteroid;
        AsteroidDef def; ///< With the level's defaults filled in.
        bool flingArmed = false;
    };

    explicit Gravity(Level& level) : level_(level) {}

    /// Multiplies every asteroid's reach.
    float reachMultiplier = 1;

    Asteroid& add(AsteroidDef def);
    const std::vector<Well>& wells() const { return wells_; }

    /// Holds the first asteroid under the point, or lets it go if it is held.
    void tap(Vec2 point);
    /// Lets a crystal that was released fling the hero. Of several, the first placed keeps the others waiting.
    void fling();
    /// One tick of the held asteroid's pull, and of its drain.
    void pull();

    bool isOn() const { return held_.has_value(); }
    /// The held asteroid, or null.
    const Well* held() const { return held_ ? &wells_[*held_] : nullptr; }
    float heroSpin() const;
    bool hasAsteroidBeside(float y, float gap) const;
    bool blocksTeleport(Vec2 point) const;

private:
    void hold(std::size_t index);
    void release();

    Level& level_;
    std::vector<Well> wells_;
    std::optional<std::size_t> held_;
    SoundId sound_ = 0;
};

} // namespace game
