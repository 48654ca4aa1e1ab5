// Loops one of the four help films over whatever is up and holds every touch until its OK button is pressed. Levels
// teach with their tutorial instead, and no screen opens it.

#include "screens/HelpLayer.h"

#include "app/Player.h"

#include <array>

namespace game {
namespace {

constexpr int touchPriority = -999999999;
constexpr float secondsPerFrame = 0.3f;
constexpr std::array frameCounts{24, 31, 33, 10};

} // namespace

HelpLayer::HelpLayer(int number) : okButton(add<Sprite>("help_okicon.png")) {
    enableTargetedTouches(touchPriority, Swallow::Yes);
    // From the corner that can be seen: it is the only way out, and tablets and tall phones crop the window's.
    okButton.setPosition(view().visibleArea().origin + Vec2{100, 100}).setZ(2);
    if (longerScreenType() == 1) {
        add<Sprite>("helpbg.png").setPosition(size().centre());
        okButton.setPosition({200, 420});
    }
    if (number >= 1 && number <= std::ssize(frameCounts))
        playFilm(number);
}

bool HelpLayer::touchBegan(const Touch& touch) {
    if (okButton.covers(touch.location))
        remove();
    return true;
}

void HelpLayer::playFilm(int number) {
    Animation film{.secondsPerFrame = secondsPerFrame};
    for (int i = 1; i <= frameCounts[number - 1]; ++i) {
        const SpriteFrame frame = assets().picture("tutorial" + std::to_string(number) + std::to_string(i) + ".png");
        if (frame.texture)
            film.frames.push_back(frame);
    }
    if (!film.frames.empty())
        add<Sprite>(film.frames.front()).setPosition(size().centre()).setZ(1).run(act::forever(act::animate(film)));
}

} // namespace game
