#pragma once

#include "objects/Hole.h"
#include "play/Mechanic.h"

namespace game {

/// The shove that sends the hero off from a white hole.
struct Push {
    Vec2 force;                  ///< Newtons, for one step.
    float after = 0;             ///< Seconds from coming out; 0 is at once.
    bool stopsHeroFirst = false; ///< Takes away what speed the hero has gathered while it waited.
};

/// A black hole that swallows the hero, and the white hole that it comes out of. Passages that name the same
/// place for their white hole share it. A passage is under way from the swallow until the black hole re-arms.
class HolePassage : public Mechanic {
public:
    enum class Rearms { AtPush, AtExit, Never };
    enum class BlocksTeleport { Neither, Black, Both };

    struct Def {
        Vec2 black;
        Vec2 white;
        Push push;
        float delay = 0.3f; ///< Seconds from the swallow to the exit.
        Rearms rearms = Rearms::AtPush;
        bool holdsCamera = false;   ///< The direct camera stands still while the passage is under way.
        bool pausesPlanets = false; ///< Gravity planets do not pull meanwhile.
        bool pulls = false;         ///< The black hole draws in a hero that touches it.
        bool exitSounds = true;
        /// The scale to which a hero that a flask has shrunk grows back, with its shield; full size by default.
        std::optional<float> shrunkScale;
        BlocksTeleport blocksTeleport = BlocksTeleport::Neither;
        float spin = Hole::usualSpin;
        int blackZ = 0;
        int whiteZ = -500;
        Callback onSwallow;
    };

    /// A passage in which the camera stands still and the planets let go.
    static Def calm(Vec2 black, Vec2 white, Push push);
    /// A passage that is over almost at once, and in which the planets let go.
    static Def quick(Vec2 black, Vec2 white, Push push);

    HolePassage(Level& level, Def def);

    /// A hole that is part of no passage: a black one swallows nothing, and nothing comes out of a white one.
    static Hole& addDecoy(Level& level, Hole::Kind kind, Vec2 at, int z = -500);

    Hole& blackHole;
    Hole& whiteHole;

    bool isUnderWay() const { return underWay_; }
    /// Frees the camera, the planets and the black hole. An exit or push that is due still comes.
    void rearm();

    void touching(const Contact& contact) override;
    bool blocksTeleport(Vec2 point) const override;
    bool pausesPlanets() const override { return underWay_ && def_.pausesPlanets; }

private:
    void swallow();
    void MoveOutFromWhiteHole();
    void regrow();
    void pushOff();

    Def def_;
    float wholeHeroRadius_;
    bool underWay_ = false;
    bool spent_ = false;
};

} // namespace game
