#include "objects/Coin.h"

namespace game {

Coin::Coin(Kind kind, Vec2 at) : Sprite("star.png"), value(kind == Kind::Red ? 10 : 5) {
    setPosition(at).setScale(0.6f).setZ(1).run(act::forever(act::animate(starsAnimation(kind))));
}

Animation Coin::starsAnimation(Kind kind) {
    // Both sheets name their frames alike; loading one displaces the other's from the cache.
    return assets().animation(kind == Kind::Red ? "coinred.plist" : "coin.plist", "%d.png", 9, 0.1f);
}

} // namespace game
