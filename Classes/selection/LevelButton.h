#pragma once

#include "Game.h"
#include "app/LevelId.h"
#include "engine/input/MenuItem.h"

#include <array>

/// How a level's button looks and what it does, on whichever screen it stands.
namespace game {

/// Seconds from a tap on the button to the loading screen.
inline constexpr float levelOpeningDelay = 1;

/// By the number of stars earned, from none to three.
inline constexpr std::array<const char*, 4> starPictures{"stars_gray.png", "stars_1yellow.png", "stars_2yellow.png",
                                                         "stars_3yellow.png"};

struct BestScore {
    int points = 0;
    int outOf = 0;
    int stars = 0; ///< More than three show as three.
};

ButtonLook levelButtonLook(LevelId level);
void showBestScore(Node& button, const BestScore& score);
/// Selects the level and opens the loading screen, which goes on to it.
void loadLevel(LevelId level);

} // namespace game
