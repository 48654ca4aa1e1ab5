// Carries the hero from a black hole to its white hole and sends it off with a push, holding the camera or the planets
// on the way where the level asks, and re-arms the black hole after.

#include "play/mechanics/HolePassage.h"

#include "app/Player.h"
#include "play/Level.h"

namespace game {
namespace {

// Matches the default `delay`, so the hero comes out just as it has shrunk to nothing. With the
// 0.1 s of `quick()` it is moved after a third of that time.
constexpr float swallowSeconds = 0.3f;
constexpr float regrowSeconds = 1;

// Only an exactly equal position counts as the same place. A hole found this way keeps its depth,
// and `z` is then ignored.
Hole& whiteHoleAt(Level& level, Vec2 at, int z) {
    for (Mechanic* mechanic : level.mechanics())
        if (auto* passage = dynamic_cast<HolePassage*>(mechanic); passage && passage->whiteHole.position() == at)
            return passage->whiteHole;
    return HolePassage::addDecoy(level, Hole::Kind::White, at, z);
}

} // namespace

HolePassage::Def HolePassage::calm(Vec2 black, Vec2 white, Push push) {
    return {.black = black, .white = white, .push = push, .holdsCamera = true, .pausesPlanets = true};
}

HolePassage::Def HolePassage::quick(Vec2 black, Vec2 white, Push push) {
    return {.black = black, .white = white, .push = push, .delay = 0.1f, .pausesPlanets = true};
}

// The holes read `def` before it is moved from, since they are declared ahead of `def_`; keep that
// order.
HolePassage::HolePassage(Level& level, Def def)
    : Mechanic(level), blackHole(addDecoy(level, Hole::Kind::Black, def.black, def.blackZ)),
      whiteHole(whiteHoleAt(level, def.white, def.whiteZ)), def_(std::move(def)),
      wholeHeroRadius_(radiusOf(*level.hero.body)) {
    // A shared white hole takes the spin of the passage built last.
    blackHole.coupling.spin = whiteHole.coupling.spin = def_.spin;
}

Hole& HolePassage::addDecoy(Level& level, Hole::Kind kind, Vec2 at, int z) {
    Hole& hole = level.stage.add<Hole>(kind, level.rules.space, level.world, at);
    hole.setZ(z);
    return hole;
}

void HolePassage::touching(const Contact& contact) {
    if (def_.pulls)
        blackHole.DetectionCollisionWithZib(contact);
    // The hero may go on touching the hole, so `underWay_` keeps one visit from starting a second
    // passage.
    if (!underWay_ && !spent_ && !level_.ending.isOver() && contact.joins(level_.hero, blackHole))
        swallow();
}

bool HolePassage::blocksTeleport(Vec2 point) const {
    return (def_.blocksTeleport != BlocksTeleport::Neither && blackHole.boundingBox().contains(point)) ||
           (def_.blocksTeleport == BlocksTeleport::Both && whiteHole.boundingBox().contains(point));
}

void HolePassage::swallow() {
    log("Collision with Black Hole");
    playSound("blackhole.ogg");
    for (Actor* traveller : level_.heroAndShield())
        traveller->run(act::scaleTo(swallowSeconds, 0));
    underWay_ = true;
    // `rearm()` leaves this set, so the camera and planets are freed as usual but the hole
    // swallows nothing more.
    spent_ = def_.rearms == Rearms::Never;
    if (def_.holdsCamera)
        level_.camera.held = true;
    after(def_.delay, [this] { MoveOutFromWhiteHole(); });
    if (def_.onSwallow)
        def_.onSwallow();
}

void HolePassage::MoveOutFromWhiteHole() {
    if (level_.ending.isOver())
        return;
    if (def_.exitSounds)
        playSound("zibmovesoutofwhitehole.ogg");
    for (const Actor* traveller : level_.heroAndShield()) {
        halt(*traveller->body);
        traveller->moveBodyTo(whiteHole.position());
    }
    regrow();

    if (def_.rearms == Rearms::AtExit)
        rearm();
    if (def_.push.after > 0)
        after(def_.push.after, [this] { pushOff(); });
    else
        pushOff();
}

void HolePassage::regrow() {
    // A hero counts as shrunk if its body is smaller than when the passage was built. Without a
    // `shrunkScale` even that one grows to full size.
    const bool staysShrunk = def_.shrunkScale && radiusOf(*level_.hero.body) < wholeHeroRadius_;
    level_.hero.run(act::scaleTo(regrowSeconds, staysShrunk ? *def_.shrunkScale : Quorvane::normalScale));
    level_.shield.run(act::scaleTo(regrowSeconds, staysShrunk ? *def_.shrunkScale : 1));
}

void HolePassage::pushOff() {
    b2Body& hero = *level_.hero.body;
    if (def_.push.stopsHeroFirst)
        halt(hero);
    shove(hero, def_.push.force);
    // After `AtExit` the hole has been open since the exit, and a new passage may have begun
    // during `push.after`; re-arming here would cut it short.
    if (def_.rearms != Rearms::AtExit)
        rearm();
}

// Does nothing unless a passage is under way, so an idle one can't release a camera that another
// holds.
void HolePassage::rearm() {
    if (std::exchange(underWay_, false) && def_.holdsCamera)
        level_.camera.held = false;
}

} // namespace game
