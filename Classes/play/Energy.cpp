// Drains the gravity energy while an asteroid is held, shows what is left on the dial, and warns each second once it
// runs low, with a power-down once it is gone.

#include "play/Energy.h"

#include "app/Player.h"
#include "hud/LevelHud.h"
#include "play/Level.h"

namespace game {
namespace {

constexpr int warningLevel = 25;
constexpr const char* warningTimer = "playGravityLowSound";

} // namespace

void Energy::drain(int period) {
    // All asteroids share the count, so it can already be past the period of the one now held.
    if (++heldTicks_ < period)
        return;
    heldTicks_ = 0;
    if (unlimited)
        return;
    level_.hud.SetGravity(static_cast<float>(--remaining_));
    if (remaining_ == warningLevel)
        level_.every(warningTimer, {.interval = 1, .repeats = 999}, [this] { playGravityLowSound(); });
}

void Energy::playGravityLowSound() {
    if (level_.ending.isOver())
        return;
    const bool draining = level_.gravity.isOn() && !unlimited;
    if (remaining_ == 0) {
        playSound("shippowerdown.ogg");
        if (draining)
            level_.cancel(warningTimer);
    } else if (draining) {
        playSound("gravitylessthan25precent.ogg");
    }
}

} // namespace game
