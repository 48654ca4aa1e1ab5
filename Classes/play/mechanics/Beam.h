#pragma once

#include "objects/Radiation.h"
#include "play/Mechanic.h"

namespace game {

/// A radiation beam that electrocutes the hero. It stands still unless it is given a route, an orbit or a turn.
/// How soon the hero bursts, and whether a shield saves it, is in the level's `rules.beams`.
class Beam : public Mechanic {
public:
    struct Orbit {
        Vec2 centre;
        float radius = 200;
        float seconds = 10; ///< A lap, anticlockwise.
    };
    struct Turn {
        float seconds = 15;
        float angle = 360; ///< Degrees in that time, clockwise.
    };
    struct Def {
        Vec2 at;
        float rotation = 0; ///< Degrees, clockwise.
        Route route;
        float routeDelay = 0; ///< Seconds from the level's start until the beam sets off.
        std::optional<Orbit> orbit;
        std::optional<Turn> turn;         ///< By the clock, so also while the world waits.
        std::optional<float> spin;        ///< With the world, as asteroids turn: radians a second, anticlockwise.
        float length = 1;                 ///< Scales the body, not the picture.
        std::optional<float> shieldGrace; ///< See `BeamRules`; the level's by default.
        int tag = 454;
        int z = 0;
    };

    /// A level beam that sweeps out of sight on the right, and back to a little left of where it started.
    static Def sweeping(Vec2 from);

    Beam(Level& level, const Def& def);

    Radiation& radiation;

    void afterStep() override;
    void touching(const Contact& contact) override;

private:
    bool shieldAbsorbsHit();

    std::optional<float> shieldGrace_;
    bool shieldWasUp_ = false; ///< Before this tick's contacts, one of which may be the shield's own.
};

} // namespace game
