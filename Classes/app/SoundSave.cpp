#include "app/SoundSave.h"

#include "Game.h"
#include "app/Keys.h"
#include "app/LevelId.h"
#include "app/Player.h"
#include "app/PowerUp.h"

#include <algorithm>
#include <limits>
#include <string>

namespace game {
namespace {

void mend(Settings& store, const std::string& key, int sound, const char* meaning) {
    if (const int stored = store.getInt(key); store.holds(key) && stored != sound) {
        warn("The saved game in %s holds %d under \"%s\", which is no %s: it is read as %d.", store.directory().c_str(),
             stored, key.c_str(), meaning, sound);
        store.setInt(key, sound);
    }
}

void keepWithin(Settings& store, const std::string& key, int lowest, int highest, const char* meaning) {
    mend(store, key, std::clamp(store.getInt(key), lowest, highest), meaning);
}

/// Skin 0 is everybody's; a chosen one holds the skin's number + 1. Below the first is the first, and past the last
/// is the last that the player has: the nearest that shows what was chosen without giving a skin away.
void keepChosenSkin(Settings& store, const char* chosenKey, std::string (*ownedKey)(int)) {
    const int chosen = store.getInt(chosenKey);
    if (chosen >= 1 && chosen <= skinCount)
        return;
    int skin = chosen < 1 ? 0 : skinCount - 1;
    while (skin > 0 && !store.getBool(ownedKey(skin)))
        --skin;
    mend(store, chosenKey, skin + 1, "skin");
}

} // namespace

void keepStoredValuesSound(Settings& store) {
    constexpr int most = std::numeric_limits<int>::max();
    keepWithin(store, keys::coins, 0, most, "coin balance");
    for (const PowerUp powerUp : allPowerUps)
        keepWithin(store, counterKey(powerUp), 0, most, "count");
    for (const Space space : {Space::Void, Space::Turbulent, Space::Solar})
        for (int number = 1; number <= levelCount(space); ++number)
            keepWithin(store, LevelId{space, number}.starKey(), 0, fullScore, "best score");
    keepChosenSkin(store, keys::pilot, pilotOwnedKey);
    keepChosenSkin(store, keys::ship, shipOwnedKey);
}

} // namespace game
