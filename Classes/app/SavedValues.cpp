// Every key of the save with what it may hold, so that a save edited by hand or written by a later version is set right
// once on reading, and the first launch writes the same values.

#include "app/SavedValues.h"

#include "Game.h"
#include "app/Keys.h"
#include "app/LevelId.h"
#include "app/Player.h"
#include "app/PowerUp.h"

#include <string>

namespace game {
namespace {

using Requirement = Settings::Requirement;
using Table = std::vector<Requirement>;

/// The levels of each of the two spaces that the star map shows but that cannot be visited.
constexpr int unchartedLevelCount = 30;

Requirement flag(std::string key, bool first) {
    return {.key = std::move(key), .standIn = first};
}

/// Nothing reads it: any int will do.
Requirement anyInt(std::string key) {
    return {.key = std::move(key), .standIn = 0};
}

/// A balance or a count: what is not there cannot be spent.
Requirement amount(std::string key) {
    return {.key = std::move(key), .standIn = 0, .lowest = 0};
}

/// Skin 0 is everybody's, and a chosen one is stored as its number + 1. One past the last is most likely a later
/// version's skin: the highest that the player owns stands in for it, as the nearest look that the player could
/// have chosen here, without giving a skin away or taking a bought one back.
Requirement chosenSkin(const char* key, std::string (*ownedKey)(int)) {
    return {
        .key = key, .standIn = 1, .lowest = 1, .highest = skinCount, .aboveHighest = [ownedKey](const Settings& store) {
            int skin = skinCount - 1;
            while (skin > 0 && !store.getBool(ownedKey(skin)))
                --skin;
            return skin + 1;
        }};
}

/// One of a few kinds, numbered from 0 to `last`, which an absent key reads as the first. A number past the last
/// names no kind that the game knows, and the last is no nearer to it than the first: the first stands in, as an
/// absent key would, rather than a longer screen or another space than the player's.
Requirement kind(const char* key, int last) {
    return {.key = key, .standIn = 0, .lowest = 0, .highest = last, .aboveHighest = [](const Settings&) { return 0; }};
}

void addSpace(Table& table, Space space) {
    for (int number = 1; number <= levelCount(space); ++number)
        table.push_back(flag(LevelId{space, number}.reachedKey(), number == 1));
    for (int number = 1; number <= levelCount(space); ++number)
        table.push_back({.key = LevelId{space, number}.starKey(), .standIn = 0, .lowest = 0, .highest = fullScore});
    for (int number = 1; number <= levelCount(space); ++number)
        table.push_back(anyInt(LevelId{space, number}.starKey() + "total"));
}

/// Voldi Space and Gamma Sector keep scores that nothing reads, and no reached flags.
void addUnchartedSpace(Table& table, const std::string& spaceWord) {
    for (int number = 1; number <= unchartedLevelCount; ++number)
        table.push_back(anyInt(spaceWord + std::to_string(number)));
    for (int number = 1; number <= unchartedLevelCount; ++number)
        table.push_back(anyInt(spaceWord + std::to_string(number) + "total"));
}

Table firstLaunchValues() {
    Table table{flag(keys::firstLaunch, true), anyInt("inlevel"), chosenSkin(keys::pilot, pilotOwnedKey),
                chosenSkin(keys::ship, shipOwnedKey)};
    for (int extraSkin = 1; extraSkin < skinCount; ++extraSkin)
        table.push_back(flag(shipOwnedKey(extraSkin), false));
    for (int extraSkin = 1; extraSkin < skinCount; ++extraSkin)
        table.push_back(flag(pilotOwnedKey(extraSkin), false));
    for (const PowerUp powerUp : allPowerUps)
        table.push_back(amount(counterKey(powerUp)));
    // Part of the save file's format, though nothing reads those of Voldi Space and Gamma Sector.
    for (const std::string& key : {unlimitedGravityKey(Space::Void), std::string("unlimitedgravityvoldi"),
                                   std::string("unlimitedgravitygamma"), unlimitedGravityKey(Space::Solar)})
        table.push_back(flag(key, false));

    table.push_back(flag(keys::voidReached, true));
    for (const char* key : {keys::turbulentReached, keys::voldiReached, keys::solarReached, keys::gammaReached})
        table.push_back(flag(key, false));
    table.push_back(amount(keys::coins));
    table.push_back(flag(keys::music, true));
    table.push_back(flag(keys::sound, true));
    table.push_back(flag("unlimittedgravity", false)); // spelled so in every save, and read by nothing

    addSpace(table, Space::Void);
    addSpace(table, Space::Turbulent);
    addUnchartedSpace(table, "voldi");
    addSpace(table, Space::Solar);
    addUnchartedSpace(table, "gamma");
    return table;
}

} // namespace

Table savedValues() {
    Table table = firstLaunchValues();
    // Written later, if ever; a key that is absent reads as false or 0.
    table.push_back(flag(unlimitedGravityKey(Space::Turbulent), false)); // bought in the store
    table.push_back(flag(keys::tablet, false));
    table.push_back(kind(keys::spaceTheme, static_cast<int>(Space::Solar)));
    // Written by the platform, never by the game: any value but 0 chooses the longer screen's pictures.
    table.push_back({.key = keys::longerScreen, .standIn = 0, .fromOutside = true});
    return table;
}

void checkSavedValues(Settings& store) {
    store.require(savedValues());
}

void writeFirstLaunchValues(Settings& store) {
    store.setBool(keys::firstLaunch, true);
    for (const Requirement& value : firstLaunchValues())
        store.setDefault(value.key, value.standIn);
}

} // namespace game
