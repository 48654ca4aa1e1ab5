// Places a level's coins and collects those the hero covers, adding to the score with a sound and a sparkle.

#include "play/Coins.h"

#include "app/Player.h"
#include "hud/LevelHud.h"
#include "objects/Effects.h"
#include "play/Level.h"

namespace game {

namespace {

constexpr int sparkleZ = Gate::usualZ + 2;

} // namespace

Coin& Coins::add(Coin::Kind kind, Vec2 at) {
    return *coins_.emplace_back(&level_.stage.add<Coin>(kind, at));
}

void Coins::collect() {
    if (level_.ending.isOver())
        return;
    const Rect reach = level_.hero.boundingBox();
    for (Coin* coin : coins_) {
        if (!coin->isVisible() || !reach.contains(coin->position()))
            continue;
        coin->setVisible(false);
        score_ += coin->value;
        level_.hud.SetScore(score_);
        level_.hero.ShineStars(coin->value);
        playSound("coin.ogg");
        if (level_.rules.coinsSparkle)
            addBurst(level_.stage, "shining_stars.plist", coin->position(), sparkleZ);
    }
}

} // namespace game
