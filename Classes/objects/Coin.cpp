// A coin of the level's score, gold for five or red for ten, drawn above the asteroids so that one lying close to a
// rock still shows.

#include "objects/Coin.h"

#include "objects/Asteroid.h"

namespace game {

Coin::Coin(Kind kind, Vec2 at) : Sprite("star.png"), kind(kind), value(kind == Kind::Red ? 10 : 5) {
    // Some coins lie so close to an asteroid that its picture would cover them.
    setZ(Asteroid::usualZ + 1);
    setPosition(at).setScale(0.6f).run(act::forever(act::animate(starsAnimation(kind))));
}

Animation Coin::starsAnimation(Kind kind) {
    // Both sheets name their frames alike; loading one displaces the other's from the cache.
    return assets().animation(kind == Kind::Red ? "coinred.plist" : "coin.plist", "%d.png", 9, 0.1f);
}

} // namespace game
