// Translates between a level's global number, which the code and the save use, and its space and number there, which
// the player sees, and names each space in the settings keys.

#include "app/LevelId.h"

#include "Game.h"
#include "app/Keys.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

/// Levels whose global numbers and numbers in their space both run on without a gap.
struct Stretch {
    int firstGlobal;
    Space space;
    int first;
    int last;
};

// The Solar System has no level 21.
constexpr auto numbering = std::to_array<Stretch>({
    {1, Space::Void, 1, 40},
    {41, Space::Turbulent, 1, 30},
    {71, Space::Solar, 1, 20},
    {92, Space::Solar, 22, 59},
    {130, Space::Void, 41, 60},
    {150, Space::Turbulent, 31, 50},
    {170, Space::Solar, 60, 79},
    {LevelId::finalLevel, Space::Solar, 80, 80},
});

} // namespace

std::optional<LevelId> LevelId::fromGlobal(int global) {
    for (const Stretch& stretch : numbering)
        if (global >= stretch.firstGlobal && global - stretch.firstGlobal <= stretch.last - stretch.first)
            return LevelId{stretch.space, stretch.first + (global - stretch.firstGlobal)};
    return std::nullopt;
}

std::optional<int> LevelId::global() const {
    for (const Stretch& stretch : numbering)
        if (space == stretch.space && number >= stretch.first && number <= stretch.last)
            return stretch.firstGlobal + (number - stretch.first);
    return std::nullopt;
}

std::string LevelId::starKey() const {
    return spaceWord(space) + std::to_string(number);
}

std::string LevelId::reachedKey() const {
    return "is" + starKey();
}

int levelCount(Space space) {
    int count = 0;
    for (const Stretch& stretch : numbering)
        if (stretch.space == space)
            count = std::max(count, stretch.last);
    return count;
}

std::string spaceWord(Space space) {
    constexpr std::array words{"thevoid", "turbulent", "solar"};
    return words[static_cast<int>(space)];
}

std::string unlimitedGravityKey(Space space) {
    return "unlimitedgravity" + spaceWord(space);
}

Space spaceTheme() {
    return static_cast<Space>(settings().getInt(keys::spaceTheme));
}

void setSpaceTheme(Space space) {
    settings().setInt(keys::spaceTheme, static_cast<int>(space));
}

} // namespace game
