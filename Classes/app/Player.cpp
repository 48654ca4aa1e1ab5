// Reads and changes what the player has chosen and owns, the switches, coins and skins, in one place that knows their
// keys.

#include "app/Player.h"

#include "Game.h"
#include "app/Keys.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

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
    return settings().getInt(keys::coins);
}

void addCoins(int amount) {
    const std::int64_t sum = std::int64_t{coinBalance()} + amount;
    settings().setInt(keys::coins, static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

int selectedPilot() {
    return settings().getInt(keys::pilot);
}

int selectedShip() {
    return settings().getInt(keys::ship);
}

std::string pilotOwnedKey(int skin) {
    return "iszib" + std::to_string(skin) + "purchased";
}

std::string shipOwnedKey(int skin) {
    return "isship" + std::to_string(skin) + "purchased";
}

int longerScreenType() {
    return settings().getInt(keys::longerScreen);
}

} // namespace game
