// A second selection screen for the Void's forty levels along a zigzag path. The star map leads to the other, and no
// screen opens this one.

#include "selection/LevelSelection.h"

#include "app/CommonAudio.h"
#include "app/Player.h"
#include "app/Utils.h"
#include "engine/input/SlidingLayer.h"
#include "screens/MenuBackdrop.h"
#include "selection/LevelButton.h"
#include "selection/SelectionBackdrops.h"
#include "selection/SelectionButtons.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr int levelsShown = 40;
constexpr int columns = 3;
// Heights of the rows' menus above the visible bottom, with gaps of 300 and 400 in turn. Forty
// levels at three to a row need fourteen rows, the last with level 40 alone, so a change to the
// number of levels or columns needs a matching change here.
constexpr std::array<float, 14> rowHeights{120,  420,  820,  1120, 1520, 1820, 2220,
                                           2520, 2920, 3220, 3620, 3920, 4320, 4620};
constexpr float roomAboveLastRow = 700;

/// This screen takes a level's score for its number of coins.
BestScore scoreOutOfFour(int best) {
    // Indexed by coins: one or two give one star, three give two, four give three. The clamp keeps
    // a stored score outside 0 to 4 from making at() throw.
    constexpr std::array stars{0, 1, 1, 2, 3};
    return {.points = best, .outOf = 4, .stars = stars.at(std::clamp(best, 0, 4))};
}

} // namespace

LevelSelection::LevelSelection() {
    setSpaceTheme(Space::Void);
    if (musicOn()) {
        audio().stopEffects();
        // The tune starts silent, and update() then raises it through fadeMusicIn, which is why
        // the update is scheduled below.
        audio().setMusicVolume(0);
        audio().playMusic(mainTune);
    }
    scheduleUpdate();

    const Rect visible = view().visibleArea();
    const Size screen{visible.right(), visible.top()};
    add<MenuBackdrop>(MenuBackdropDef{.centreX = screen.width / 2});
    addBottomRocks(*this, "bottom_rock.png");

    // The content ends 700 above the last row's height, at 4620 + 700 = 5320 over the visible
    // bottom.
    const Size content{screen.width, visible.bottom() + rowHeights.back() + roomAboveLastRow};
    // The turning rock, the world and the holes are the path's children and slide with the levels,
    // while the bottom rocks and the sun belong to the screen and stay put.
    Node& path = add<SlidingLayer>(content, Rect{{}, screen});
    addTurningRock(path, 0);
    addLeftWorld(path, "left_planet.png", 0);
    addHoles(path, "", 0);
    for (int row = 0; row < std::ssize(rowHeights); ++row)
        addRow(path, row);

    addTurningSun(*this, {screen.width, screen.height}, 0);
    // A tablet raises the bottom edge but not the back arrow, which the shop button must not cover.
    const float shopY = std::min(visible.bottom() + 100, 110.0f);
    add<SelectionButtons>(SelectionButtonsDef{.shop = {visible.left() + 150, shopY}});
}

void LevelSelection::update() {
    fadeMusicIn(1);
}

void LevelSelection::addRow(Node& path, int row) {
    const int first = row * columns + 1;
    // Cuts the last row short: row 13 starts at 40, and min(42, 40) leaves it one button.
    const int last = std::min(first + columns - 1, levelsShown);
    const bool leftward = row % 2 == 0;

    auto& menu = path.add<Menu>();
    for (int column = 0; column <= last - first; ++column) {
        // Even rows count down from left to right and odd ones up: 3, 2, 1 and above them 4, 5, 6,
        // so that 4 follows 3 on the same side.
        const LevelId level{Space::Void, leftward ? last - column : first + column};
        MenuItem& button = menu.addItem(levelButtonLook(level), [this, level] { SelectLevel(level.number); });
        button.setTag(level.number);
        if (settings().getBool(level.reachedKey()))
            showBestScore(button, scoreOutOfFour(settings().getInt(level.starKey())));
    }
    menu.alignInRow(50);

    const bool smallScreen = Utils::isSmallScreen();
    const Rect visible = view().visibleArea();
    menu.setPosition(
        {std::trunc(visible.left() + (smallScreen ? 180.0f : 300.0f)), visible.bottom() + rowHeights.at(row)});
    menu.setScale(smallScreen ? 0.38f : 0.7f);
}

void LevelSelection::SelectLevel(int number) {
    // The timer reads this member when it fires, so a second tap within the delay changes which
    // level opens.
    tappedLevel_ = number;
    playButtonSound();
    after("load", levelOpeningDelay, [this] { loadLevel({Space::Void, tappedLevel_}); });
}

} // namespace game
