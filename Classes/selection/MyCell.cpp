// One level's cell on a selection screen: its button, and once the level has been reached its best score and stars,
// with the final level's cell showing the score that it keeps under a number of its own.

#include "selection/MyCell.h"

#include "app/CommonAudio.h"
#include "screens/ScrollMenu.h"
#include "selection/LevelButton.h"

namespace game {
namespace {

constexpr int pointsPerStar = 8;

/// The Solar System's last cell opens the final level, which keeps its score under a number of its own.
LevelId levelPlayed(LevelId cell) {
    const bool isFinal = cell.space == Space::Solar && cell.number == LevelId::finalCell;
    return isFinal ? LevelId::fromGlobal(LevelId::finalLevel).value() : cell;
}

} // namespace

MyCell::MyCell(LevelId level) : Sprite("blank.png"), level_(level) {
    auto& menu = add<ScrollMenu>();
    menu.setPosition(size().centre());
    MenuItem& button = menu.addItem(levelButtonLook(level), [this] { SelectLevel(); });
    button.setTag(level.number);
    showProgress(button);
}

void MyCell::showProgress(Node& button) const {
    const LevelId played = levelPlayed(level_);
    if (!settings().getBool(level_.reachedKey()) && !settings().getBool(played.reachedKey()))
        return;
    const int best = settings().getInt(played.starKey());
    showBestScore(button, {.points = best, .outOf = fullScore, .stars = best / pointsPerStar});
}

void MyCell::SelectLevel() {
    playButtonSound();
    after("load", levelOpeningDelay, [this] { loadLevel(level_); });
}

} // namespace game
