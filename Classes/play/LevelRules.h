#pragma once

#include "app/CommonAudio.h"
#include "app/LevelId.h"
#include "objects/Actor.h"

namespace game {

enum class Backdrop { VoidGalaxy, VoidDeep, VoidDrifting, Turbulent, Solar, Earth };

/// Where the gates and the hero stand, and what is drawn in front of what.
struct GateRules {
    Vec2 heroStart;
    float entranceY = 0;
    float exitLift = 0; ///< Added to the height that the level gives its exit.
    float scale = 1;    ///< Of the pictures only.
    int heroZ = 0;
    int exitZ = 999;
    int sliceZ = -1500; ///< The far side of a Solar exit.
    /// Where the far side of a Solar exit stands across. It is placed by the screen's right edge, not centred as the
    /// gate centres itself, so on a tall phone it stands a little to one side of the gate.
    float sliceX = 0;
};

struct OpeningRules {
    enum class Wait {
        World,   ///< Nothing moves until the pan is over.
        Player,  ///< The world runs, but taps hold nothing until the pan is over.
        Nothing, ///< Play is open from the first tick.
    };
    /// A pan that is not measured from the exit.
    struct FixedPan {
        float height = 0;
        float seconds = 0;
    };

    int tutorial = 0; ///< Shown before the pan; 0 for none.
    Wait waits = Wait::World;
    bool tapSkipsPan = true;
    float panMargin = 35; ///< The pan starts with the top of the view this far above the exit.
    float panHold = 0.5f; ///< Seconds for which the view rests there.
    std::optional<FixedPan> fixedPan;
    bool ownPan = false; ///< The level moves the stage itself, with the hero in view, and only a tap begins play.
    bool fanfare = true; ///< Play begins with a sound, and the hero fades in.
    /// The titles stand in front of the HUD, its pause panel included, and of the power-up bar.
    bool titlesOverHud = false;
    bool fanfareOnlyOnSkip = false; ///< A pan that runs to its end shows the hero, and ends in silence.
    const char* music = mainTune;
    bool musicFadesIn = true;
};

struct CameraRules {
    enum class Follow {
        None,
        Eased,           ///< Rests while the hero swings on an asteroid, and catches up with eased moves.
        Direct,          ///< Keeps the hero centred.
        DirectThenEased, ///< Both in each tick.
    };
    /// When the eased camera takes the hero to be beside an asteroid.
    enum class Near { ByAsteroids, Always };

    Follow follow = Follow::Eased;
    Near near = Near::ByAsteroids;
    bool zones = false;         ///< Also steps between four fixed heights.
    bool stopsWhenOver = false; ///< The eased camera rests once the run is decided.
    float dragSmoothing = 0.1f; ///< The share of the way that the direct camera follows a dragged hero each tick.
};

struct ExitRules {
    enum class When { BeforeStep, AfterStep, AfterContacts };
    /// What lets the pull catch the hero. It is allowed at the start.
    enum class Allowed {
        WhileFree,        ///< No asteroid is held.
        IfHeldAtLastPull, ///< An asteroid was held in the last tick in which the gate pulled.
    };

    When when = When::BeforeStep;
    Allowed allowed = Allowed::WhileFree;
    bool straightensHero = true; ///< Away from the exit. It would also undo a shrink flask.
};

struct HeroRules {
    float spin = 50; ///< See `Quorvane::spin`. An asteroid can set another while it is held.
    /// Touching a bare body (a gate post, a fixed barrier) stops forces from changing the hero's spin...
    bool bareBodiesFixSpin = true;
    /// ...until any contact of something with one of these tags.
    std::vector<int> tagsThatFreeSpin{1, 2, 3};
    bool teleportStops = true;
    bool circlesBlockTeleport = false; ///< An asteroid's gravity circle does, rather than just its picture.
    bool spinsWhenFree = true;         ///< Otherwise the spin stops whenever no asteroid is held.
    std::optional<float> speedCap;     ///< Metres a second, along each axis.
    /// Radians a second, anticlockwise, at which the shield turns, where not at its idle turn.
    std::optional<float> shieldSpin;
};

/// How far the hero's centre may stray, in points, before the run is lost.
struct Margins {
    float left = 100;
    float right = 100;
    float aboveExit = 400;
    float below = 100;
};

struct EndingRules {
    bool leavesGhost = true; ///< A picture of the hero fades where it entered the exit.
    float lostPanelDelay = 1;
    const char* burst = "boom.plist";
    Vec2 burstOffset{0, -50}; ///< From the hero.
    float burnDelay = 0.7f;   ///< Seconds from the burst until the wreck is gone...
    float burnPanelDelay = 2; ///< ...and from then to the panel.
    bool hidesAtBurst = true; ///< Otherwise the hero shows until the wreck is gone.
    /// Whether the world stands still once the run is lost, so that asteroids stop turning and traps drifting.
    bool worldStopsWhenStrayed = false; ///< After the hero has left the play area.
    /// After the hero has burst or frozen: never, always, or unless the hazard only raised the hero-destroyed flag, as
    /// the thrown rock does.
    enum class WorldAfterBurst { Runs, Stops, StopsUnlessFlagged };
    WorldAfterBurst worldAfterBurst = WorldAfterBurst::Runs;
};

struct BeamRules {
    const char* sound = "electricshock.ogg";
    float burstDelay = 0; ///< Seconds from the shock to the burst.
    /// Set where a shield saves a hero that itself meets a beam: the seconds for which that then stays harmless.
    std::optional<float> shieldGrace;
};

/// How a level plays, apart from what stands in it. Each family of levels starts from one such value
/// (levels/Families.h), and a level changes what it must in the first lines of its constructor.
struct LevelRules {
    Space space = Space::Void;
    Backdrop backdrop = Backdrop::VoidDeep;
    GateRules gates;
    OpeningRules opening;
    CameraRules camera;
    ExitRules exit;
    HeroRules hero;
    Margins margins;
    EndingRules ending;
    BeamRules beams;

    int asteroidPicture = 1;             ///< For asteroids that name none.
    int drain = 15;                      ///< Ticks of holding per point of energy, for asteroids that name none.
    Vec2 pullOffset = offCentre;         ///< Likewise.
    float idleSpin = Coupling::idleSpin; ///< Of asteroids and gravity planets that name no turn.
    bool coinsSparkle = true;
    const char* magnetRing = "gravitycircle1.png";
    int coinIconOpens = 0; ///< The level that a tap on the coin icon jumps to; 0 for none.
};

} // namespace game
