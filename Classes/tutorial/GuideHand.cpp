// Moves the hand to each of a lesson's taps and presses there, so that the player sees where and when to tap.

#include "tutorial/GuideHand.h"

namespace game {
namespace {

constexpr int frameCount = 7;

Action glide(float seconds, Vec2 to) {
    return act::eased(act::moveTo(seconds, to), ease::in(2));
}

} // namespace

GuideHand::GuideHand() : press_{.secondsPerFrame = 0.05f} {
    assets().loadSheet("handanim.plist");
    for (int i = 0; i < frameCount; ++i)
        press_.frames.push_back(assets().frame("hand" + std::to_string(i) + ".png"));
    setFrame(press_.frames.back());
}

Action GuideHand::round(const Lesson& lesson, const std::function<void(HandTap::Target)>& tapped) {
    std::vector<Action> steps;
    for (const HandTap& tap : lesson.taps) {
        const auto press = [this, tapped, target = tap.target] {
            run(act::animate(press_));
            tapped(target);
        };
        steps.insert(steps.end(),
                     {glide(tap.reach, lesson.planets.at(tap.target).at - Vec2{0, height() / 2}), act::call(press),
                      act::delay(tap.linger), glide(tap.withdraw, position()), act::delay(tap.rest)});
    }
    return act::sequence(std::move(steps));
}

} // namespace game
