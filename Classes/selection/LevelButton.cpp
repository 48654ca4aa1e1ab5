// What a level's button shows and does on any selection screen, its picture, its best score and its stars, and the tap
// that selects the level and opens the loading screen.

#include "selection/LevelButton.h"

#include "app/Navigation.h"
#include "app/Utils.h"
#include "engine/scene/Label.h"

#include <algorithm>
#include <array>

namespace game {

ButtonLook levelButtonLook(LevelId level) {
    const std::string stem = "level" + std::to_string(level.number);
    const std::string ending = level.space == Space::Turbulent ? "_red.png" : ".png";
    return {.normal = stem + ending, .pressed = stem + "_selected" + ending};
}

void showBestScore(Node& button, const BestScore& score) {
    const bool smallScreen = Utils::isSmallScreen();
    const TextStyle style{.font = "Arial Rounded MT Bold", .size = smallScreen ? 100.0f : 50.0f};
    const Vec2 drop{0, smallScreen ? 110.0f : 50.0f};
    const Vec2 centre = button.size().centre();

    button.add<Label>(std::to_string(score.points) + "/" + std::to_string(score.outOf), style)
        .setPosition(centre - drop)
        .setColor({0, 0, 0});
    button.add<Sprite>(starPictures[std::clamp(score.stars, 0, 3)]).setPosition(centre);
}

void loadLevel(LevelId level) {
    constexpr std::array selectedSpaces{Utils::theVoid, Utils::turbulentSpace, Utils::solarSystem};
    log("Level %d Selected", level.number);
    Utils::SetSelectedSpace(selectedSpaces[static_cast<int>(level.space)]);
    Utils::SetSelectedLevel(level.number);
    openLoadingScreen();
}

} // namespace game
