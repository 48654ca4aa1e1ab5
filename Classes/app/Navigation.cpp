// Opens the scenes that buttons and overlays lead to through what the game's entry entered, so that a panel below the
// level selection can still lead there without including it.

#include "app/Navigation.h"

#include "Game.h"

#include <cassert>

namespace game {
namespace {

SceneMakers entered;

template <class Make>
Make madeBy(Make make) {
    assert(make && "the game's entry enters what makes every scene before the first one runs");
    return make;
}

} // namespace

void enterScenes(const SceneMakers& makers) {
    entered = makers;
}

std::unique_ptr<Node> makeLevel(int global) {
    return madeBy(entered.level)(global);
}

bool openLevel(int global) {
    std::unique_ptr<Node> level = makeLevel(global);
    if (!level)
        return false;
    director().replaceScene(std::move(level));
    return true;
}

void openLevelSelection(Space space) {
    director().replaceScene(madeBy(entered.levelSelection)(space));
}

void openComic() {
    director().replaceScene(madeBy(entered.comic)());
}

void openTitle() {
    director().replaceScene(madeBy(entered.title)());
}

void openStarMap() {
    director().replaceScene(madeBy(entered.starMap)());
}

void openStore() {
    director().replaceScene(madeBy(entered.store)());
}

void openLoadingScreen() {
    director().replaceScene(madeBy(entered.loadingScreen)());
}

} // namespace game
