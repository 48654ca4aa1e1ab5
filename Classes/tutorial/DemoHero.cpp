// The tutorial's stand-in for the hero, which can freeze, burn and shrink in a lesson without touching the level's real
// hero or its ending.

#include "tutorial/DemoHero.h"

#include "objects/Quorvane.h"

namespace game {

DemoHero::DemoHero()
    : Sprite("help_zib.png"), fullFrozenPicture_(add<Sprite>("full_frozen.png")),
      semiFrozenPicture_(add<Sprite>("semi_frozen.png")),
      zibFlame_(add<ParticleSystem>("zibflame.plist", ParticleSpace::Relative)) {
    setFadesChildren(true);
    for (const auto& effect : children())
        effect->setPosition(size().centre());
    zibFlame_.setScale(Quorvane::flameScale()).setZ(-1);
    unfreezZib();
    removeZibFlame();
}

void DemoHero::unfreezZib() {
    semiFrozenPicture_.setVisible(false);
    fullFrozenPicture_.setVisible(false);
}

} // namespace game
