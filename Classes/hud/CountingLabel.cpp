// Counts a panel's score or coin balance up from nothing with a click at each step, faster the larger the number, so
// that a win is heard as well as seen.

#include "hud/CountingLabel.h"

#include "app/Player.h"

namespace game {
namespace {

constexpr float roomInRow = 140; // a longer number is drawn smaller

// Seconds a step.
constexpr float slow = 0.3f;
constexpr float brisk = 0.1f;
constexpr float racing = 0.01f;

} // namespace

CountingLabel::CountingLabel(Color color) : Label("0", {displayFont, 70}) {
    setAnchor({0, 0.5f}).setColor(color);
}

void CountingLabel::show(int value) {
    value_ = value;
    setText(std::to_string(value));
    setScale(width() > roomInRow ? roomInRow / width() : 1);
}

void CountingLabel::countScore(int score) {
    countTo(score, {.interval = score > 10 ? brisk : slow, .delay = brisk});
}

void CountingLabel::countBalance(int balance) {
    if (balance > 50)
        countTo(balance, {.interval = racing, .stride = 3});
    else if (balance > 20)
        countTo(balance, {.interval = racing});
    else
        countTo(balance, {.interval = balance > 10 ? brisk : slow});
}

void CountingLabel::countTo(int target, const Pace& pace) {
    if (value_ >= target)
        return;
    after(pace.delay, [this, target, pace] {
        show(value_ + pace.stride);
        playSound("score_count.ogg");
        const bool strideFits = target - value_ >= pace.stride;
        countTo(target, strideFits ? Pace{.interval = pace.interval, .stride = pace.stride} : Pace{.interval = slow});
    });
}

} // namespace game
