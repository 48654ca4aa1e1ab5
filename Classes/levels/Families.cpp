// The rules that each run of levels in a space shares, written once so that a level says only how it departs from its
// family.

#include "levels/Families.h"

#include "app/Utils.h"

namespace game {
namespace {

/// A raised shield in the later Void turns as fast as the holes there.
constexpr float busyShieldSpin = 3;

} // namespace

// Starts from the LevelRules defaults, and beamVoidRules, holeVoidRules, rockVoidRules and
// darkVoidRules copy the result before changing it. A new value here therefore reaches those four,
// and the families built on them, except where a later assignment replaces it.
LevelRules voidRules() {
    const Rect visible = view().visibleArea();
    LevelRules rules;
    // Half the right edge, plus 15 where GetIsiPhone5 holds: a right edge of 640 gives x 335 there
    // and 320 elsewhere.
    rules.gates.heroStart = {visible.right() / 2 + (Utils::GetIsiPhone5() ? 15.0f : 0.0f), visible.bottom() + 50};
    rules.gates.entranceY = visible.bottom() + 40;
    rules.ending.burnDelay = 0;
    rules.ending.hidesAtBurst = false;
    return rules;
}

LevelRules beamVoidRules() {
    LevelRules rules = voidRules();
    rules.camera.stopsWhenOver = true;
    rules.hero.tagsThatFreeSpin = {};
    // The whole struct is replaced, so an ending field left out here falls back to its default in
    // EndingRules, not to what voidRules chose. That is why hidesAtBurst has to be named again to
    // stay false.
    rules.ending = {.burst = "explosion.plist",
                    .burstOffset = {},
                    .burnDelay = 0.5f,
                    .hidesAtBurst = false,
                    .worldStopsWhenStrayed = true,
                    .worldAfterBurst = EndingRules::WorldAfterBurst::Stops};
    return rules;
}

LevelRules holeVoidRules() {
    LevelRules rules = voidRules();
    rules.gates.heroZ = 5;
    rules.gates.exitZ = 3;
    rules.opening.waits = OpeningRules::Wait::Player;
    rules.opening.fanfareOnlyOnSkip = true;
    rules.camera.stopsWhenOver = true;
    rules.hero.tagsThatFreeSpin = {};
    rules.hero.shieldSpin = busyShieldSpin;
    rules.ending.leavesGhost = false;
    return rules;
}

LevelRules rockVoidRules() {
    LevelRules rules = voidRules();
    rules.backdrop = Backdrop::VoidDrifting;
    rules.gates.heroZ = 5;
    rules.hero.tagsThatFreeSpin = {};
    rules.hero.shieldSpin = busyShieldSpin;
    // Unlike beamVoidRules, this leaves hidesAtBurst out, so the false from voidRules is dropped
    // and the default applies again.
    rules.ending = {.burst = "explosion.plist", .burnDelay = 0.5f};
    // A beam's burn stops the world. From The Void 35 on, the world runs on after the rock's blow.
    rules.ending.worldAfterBurst = EndingRules::WorldAfterBurst::StopsUnlessFlagged;
    rules.beams.shieldGrace = 1;
    return rules;
}

LevelRules stillRockVoidRules() {
    LevelRules rules = rockVoidRules();
    rules.backdrop = Backdrop::VoidDeep;
    rules.ending.burstOffset = {};
    // Takes back the 1 that rockVoidRules set.
    rules.beams.shieldGrace = 0;
    return rules;
}

LevelRules darkVoidRules() {
    LevelRules rules = voidRules();
    rules.camera.near = CameraRules::Near::Always;
    rules.exit.allowed = ExitRules::Allowed::IfHeldAtLastPull;
    // Puts the whole ending back to its defaults, which undoes the burnDelay and hidesAtBurst from
    // voidRules. An ending field set above this line would be lost.
    rules.ending = {};
    rules.drain = 20;
    return rules;
}

LevelRules icyVoidRules() {
    LevelRules rules = darkVoidRules();
    rules.gates.heroZ = 7;
    // Replaces the Always that darkVoidRules set, while its exit rule and its drain of 20 carry
    // over.
    rules.camera.near = CameraRules::Near::ByAsteroids;
    rules.hero.speedCap = 10;
    return rules;
}

// Root of the Turbulent families. The planet and hole rules copy it, the late rules build on the
// hole rules, the drift, crystal and deep rules on the late ones, and the bounce and kick rules on
// the crystal ones. An override holds until the next one down the chain: drain is 20 here and 10
// from crystalTurbulentRules on.
LevelRules turbulentRules() {
    const Rect visible = view().visibleArea();
    const bool tall = Utils::GetIsiPhone5();
    LevelRules rules{.space = Space::Turbulent, .backdrop = Backdrop::Turbulent};
    rules.gates = {.heroStart = {visible.centre().x, visible.bottom() + 50},
                   .entranceY = visible.bottom() + (tall ? 30.0f : 40.0f),
                   .scale = tall ? 0.9f : 1.0f,
                   .exitZ = 5};
    rules.opening.waits = OpeningRules::Wait::Player;
    rules.camera.follow = CameraRules::Follow::Direct;
    rules.exit.when = ExitRules::When::AfterStep;
    rules.hero.tagsThatFreeSpin = {};
    rules.ending.leavesGhost = false;
    rules.ending.burnDelay = 0.2f;
    rules.drain = 20;
    rules.magnetRing = "gravitycircle_red.png";
    return rules;
}

LevelRules planetTurbulentRules() {
    LevelRules rules = turbulentRules();
    rules.margins.left = rules.margins.right = 200;
    rules.pullOffset = {};
    return rules;
}

LevelRules holeTurbulentRules() {
    LevelRules rules = turbulentRules();
    rules.gates.heroZ = 10;
    rules.hero.circlesBlockTeleport = true;
    return rules;
}

LevelRules lateTurbulentRules() {
    LevelRules rules = holeTurbulentRules();
    rules.gates.exitLift = Utils::GetIsiPhone5() ? 30 : 0;
    rules.asteroidPicture = 2;
    return rules;
}

LevelRules driftTurbulentRules() {
    LevelRules rules = lateTurbulentRules();
    rules.margins.left = rules.margins.right = 200;
    rules.drain = 30;
    rules.pullOffset = {};
    return rules;
}

LevelRules crystalTurbulentRules() {
    LevelRules rules = lateTurbulentRules();
    rules.opening.fanfareOnlyOnSkip = true;
    rules.hero.tagsThatFreeSpin = {1, 2, 3};
    // This and the next line reverse turbulentRules, which turned the ghost off and set a burn
    // delay of 0.2.
    rules.ending.leavesGhost = true;
    rules.ending.burnDelay = 0;
    rules.asteroidPicture = 3;
    rules.drain = 10;
    rules.pullOffset = {};
    return rules;
}

LevelRules bounceTurbulentRules() {
    LevelRules rules = crystalTurbulentRules();
    // Only the right side changes: no family up this chain sets the left margin, so it stays at
    // its default.
    rules.margins.right = 50;
    rules.asteroidPicture = 1;
    rules.idleSpin = 0.3f;
    return rules;
}

LevelRules kickTurbulentRules() {
    LevelRules rules = crystalTurbulentRules();
    rules.hero.teleportStops = false;
    // The true being undone was set in holeTurbulentRules and arrives here through
    // lateTurbulentRules and crystalTurbulentRules.
    rules.hero.circlesBlockTeleport = false;
    rules.beams.burstDelay = 0.1f;
    rules.idleSpin = 0.3f;
    return rules;
}

LevelRules deepTurbulentRules() {
    LevelRules rules = lateTurbulentRules();
    rules.camera.zones = true;
    rules.hero.circlesBlockTeleport = false;
    return rules;
}

LevelRules solarRules() {
    const Rect visible = view().visibleArea();
    const bool tall = Utils::GetIsiPhone5();
    LevelRules rules{.space = Space::Solar, .backdrop = Backdrop::Solar};
    // Where tall holds, the slice stands 35 right of the middle: with a right edge of 640, sliceX
    // is 355 while the hero starts at 320.
    rules.gates = {.heroStart = {visible.right() / 2, visible.bottom() + 80},
                   .entranceY = visible.bottom() + 55,
                   .scale = tall ? 0.9f : 1.0f,
                   .heroZ = 10,
                   .exitZ = 3,
                   .sliceX = visible.right() / 2 + (tall ? 35.0f : 0.0f)};
    rules.camera.near = CameraRules::Near::Always;
    rules.margins.aboveExit = 700;
    rules.beams.burstDelay = 0.1f;
    rules.coinsSparkle = false;
    return rules;
}

LevelRules longSolarRules() {
    LevelRules rules = solarRules();
    rules.camera.near = CameraRules::Near::ByAsteroids;
    rules.hero.spinsWhenFree = false;
    rules.hero.speedCap = 10;
    return rules;
}

LevelRules innerSolarRules() {
    LevelRules rules = solarRules();
    // The view still starts at the exit, so the extra screen only makes the pan slower.
    rules.opening.panMargin = view().visibleArea().top() + 30;
    rules.drain = 25;
    return rules;
}

LevelRules lastSolarRules() {
    LevelRules rules = innerSolarRules();
    rules.opening.panMargin = 30;
    // Lengthens the default hold instead of replacing it. The margin above drops the extra screen
    // from innerSolarRules, whose drain of 25 stays.
    rules.opening.panHold += Utils::ViewRate(view().visibleArea().top());
    return rules;
}

LevelRules finalFallRules() {
    constexpr float endless = std::numeric_limits<float>::infinity();
    LevelRules rules = solarRules();
    rules.backdrop = Backdrop::Earth;
    // Only the height is replaced, so x keeps the middle from solarRules. EndLevel lays its
    // hazards downward from the hero, the first mine 1500 below it, so the start has to be high.
    rules.gates.heroStart.y = 10000;
    rules.opening.ownPan = true;
    rules.opening.music = "laststagemusic.ogg";
    rules.camera.follow = CameraRules::Follow::None;
    // No finite distance exceeds infinity, so the hero cannot pass either margin however far it
    // falls.
    rules.margins.aboveExit = rules.margins.below = endless;
    rules.ending.lostPanelDelay = rules.ending.burnPanelDelay = 0;
    // Returns the beam settings to their defaults, which drops the burstDelay of 0.1 from
    // solarRules.
    rules.beams = {};
    return rules;
}

} // namespace game
