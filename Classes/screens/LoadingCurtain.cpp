// The still loading picture that covers a screen while what lies behind it is made and its pictures are loaded.

#include "screens/LoadingCurtain.h"

namespace game {

LoadingCurtain::LoadingCurtain() : Sprite("loading.png") {
    constexpr int aboveEverything = 9999999;
    setPosition(view().windowSize().centre()).setScale(1.5f).setZ(aboveEverything);
    add<Sprite>("loadingtxt.png").setPosition(size().centre()).setScale(0.7f);
}

} // namespace game
