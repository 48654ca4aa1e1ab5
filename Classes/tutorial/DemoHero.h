#pragma once

#include "Game.h"

namespace game {

/// A picture of the hero that can freeze, burn and shrink as the real one does, with none of the consequences.
class DemoHero : public Sprite {
public:
    DemoHero();

    void semiFreezZib() { semiFrozenPicture_.setVisible(true); }
    void fullFreezZib() { fullFrozenPicture_.setVisible(true); }
    void unfreezZib();
    void setZibOnFlame() { zibFlame_.restart(); }
    void removeZibFlame() { zibFlame_.stop(); }
    void ShrinkZib() { run(act::eased(act::scaleTo(1, 0.5f), ease::exponentialIn())); }
    void ExpandZib() { run(act::scaleTo(0.5f, 1)); }

private:
    Sprite& fullFrozenPicture_;
    Sprite& semiFrozenPicture_;
    ParticleSystem& zibFlame_;
};

} // namespace game
