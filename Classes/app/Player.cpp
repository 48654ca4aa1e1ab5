#include "app/Player.h"

#include "Game.h"
#include "app/Keys.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {
namespace {

/// The stored value if it is one of `first` to `last`, otherwise `first`.
int storedChoice(const char* key, int first, int last) {
    const int stored = settings().getInt(key);
    return stored >= first && stored <= last ? stored : first;
}

} // namespace

bool soundOn() {
    return settings().getBool(keys::sound);
}

bool musicOn() {
    return settings().getBool(keys::music);
}

SoundId playSound(std::string_view file) {
    return soundOn() ? audio().playEffect(file) : 0;
}

int coinBalance() {
    return std::max(settings().getInt(keys::coins), 0);
}

void addCoins(int amount) {
    const std::int64_t sum = std::int64_t{coinBalance()} + amount;
    settings().setInt(keys::coins, static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

int selectedPilot() {
    return storedChoice(keys::pilot, 1, skinCount);
}

int selectedShip() {
    return storedChoice(keys::ship, 1, skinCount);
}

std::string pilotOwnedKey(int skin) {
    return "iszib" + std::to_string(skin) + "purchased";
}

std::string shipOwnedKey(int skin) {
    return "isship" + std::to_string(skin) + "purchased";
}

int longerScreenType() {
    return storedChoice(keys::longerScreen, 0, 2);
}

} // namespace game
