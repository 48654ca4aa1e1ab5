// Decides once how a run ends, cleared or lost, and what follows: the burst, whether the world stops, and the one
// panel, so that no hazard has to ask whether the run is already over.

#include "play/Ending.h"

#include "app/Player.h"
#include "app/Utils.h"
#include "hud/LevelHud.h"
#include "objects/Effects.h"
#include "play/Level.h"

namespace game {

namespace {

constexpr int burstZ = Gate::usualZ + 6;

} // namespace

bool Ending::stopsWorld() const {
    const EndingRules& rules = level_.rules.ending;
    if (state_ != RunState::Lost)
        return false;
    // lose() called on its own leaves destroyed_ false, as when the hero strays past the margins.
    if (!destroyed_)
        return rules.worldStopsWhenStrayed;
    using enum EndingRules::WorldAfterBurst;
    switch (rules.worldAfterBurst) {
    case Runs: return false;
    case Stops: return true;
    case StopsUnlessFlagged: return !flagged_;
    }
    return false;
}

void Ending::beginPlay() {
    if (state_ == RunState::Intro)
        state_ = RunState::Playing;
}

bool Ending::decide(RunState verdict) {
    // Every ending passes here, so the first verdict stands: a blow after the exit changes
    // nothing. The intro does not count as over, so a run can end during it.
    if (isOver())
        return false;
    state_ = verdict;
    // A power-up spent from now on would be wasted.
    level_.powerBar.setVisible(false);
    return true;
}

void Ending::enterExit() {
    // Contact with the gate can be reported again, and only the call that decides the run goes on.
    if (!LevelCleard())
        return;
    playSound("zibmovesintoexitgate.ogg");
    hideHero();
    if (level_.rules.ending.leavesGhost) {
        const Quorvane& hero = level_.hero;
        level_.stage.add<Sprite>("quorvane.png").setPosition(hero.position()).setZ(hero.z()).run(act::fadeOut(1));
    }
}

bool Ending::LevelCleard(float panelDelay) {
    if (!decide(RunState::Cleared))
        return false;
    level_.world.ClearForces();
    // The score can no longer grow, since collect() stops once the run is over, so the sum stored
    // here is the one the panel shows later.
    storeScore();
    for (Mechanic* mechanic : level_.mechanics())
        mechanic->levelCleared();
    level_.after(panelDelay, [this] { level_.hud.ShowLevelComplete(level_.coins.score()); });
    return true;
}

bool Ending::lose(float panelDelay) {
    if (!decide(RunState::Lost))
        return false;
    level_.after(panelDelay, [this] { level_.hud.ShowGameOver(); });
    return true;
}

void Ending::BurnZib(const Death& death) {
    const EndingRules& rules = level_.rules.ending;
    // Both waits count from the blow. With a delay of 0.5, a burnDelay of 1 and a burnPanelDelay
    // of 2, the hero bursts at 0.5 seconds, is hidden at 1.5 unless the rules hide it at the
    // burst, and the panel shows at 3.5.
    if (!lose(death.delay + rules.burnDelay + rules.burnPanelDelay))
        return;
    destroyed_ = true;
    if (death.sound)
        playSound(death.sound);
    level_.after(death.delay, [this] { burst(); });
}

void Ending::freeze() {
    const EndingRules& rules = level_.rules.ending;
    if (!lose(rules.burnDelay + rules.burnPanelDelay))
        return;
    destroyed_ = true;
    level_.hero.stopThrust();
    level_.hero.FreezZib();
}

void Ending::burst() {
    const EndingRules& rules = level_.rules.ending;
    addBurst(level_.stage, rules.burst, level_.hero.position() + rules.burstOffset, burstZ);
    if (rules.hidesAtBurst)
        hideHero();
    else
        level_.after(rules.burnDelay, [this] { hideHero(); });
}

void Ending::pollDestroyed() {
    if (!Utils::GetHasZibDestroyed())
        return;
    Utils::SetHasZibDestroyed(false);
    // Must come before BurnZib(), which ends the run. A flag raised after another ending is
    // cleared but does not change whether the world stops.
    if (!isOver())
        flagged_ = true;
    BurnZib();
}

void Ending::checkMargins() {
    const Margins& margins = level_.rules.margins;
    const Vec2 at = level_.hero.position();
    if (at.x < -margins.left || at.x > level_.w + margins.right || at.y < -margins.below ||
        at.y > level_.exitY() + margins.aboveExit)
        lose(level_.rules.ending.lostPanelDelay);
}

void Ending::holdHero() {
    if (!isOver())
        return;
    // The world may go on stepping after the end, and ActivateBubble() can switch the shield's
    // body on again, so this is repeated in each tick.
    for (const Actor* actor : level_.heroAndShield()) {
        halt(*actor->body);
        actor->body->SetEnabled(false);
    }
}

void Ending::hideHero() {
    level_.hero.stopThrust();
    level_.hero.setVisible(false);
    level_.shield.setVisible(false);
}

void Ending::storeScore() const {
    const std::string key = level_.id().starKey();
    const int score = level_.coins.score();
    const int best = std::max(settings().getInt(key), 0);
    if (score <= best)
        return;
    settings().setInt(key, score);
    // Only the gain is paid: a best of 30 beaten with 50 adds 20 coins, and a later 40 adds none.
    addCoins(score - best);
    settings().flush();
}

} // namespace game
