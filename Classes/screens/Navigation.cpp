#include "app/Navigation.h"

#include "Game.h"

namespace game {

void openComic() {
    director().replaceScene(std::make_unique<Layer>());
}

void openTitle() {
    director().replaceScene(std::make_unique<Layer>());
}

void openStarMap() {
    director().replaceScene(std::make_unique<Layer>());
}

void openLoadingScreen() {
    director().replaceScene(std::make_unique<Layer>());
}

} // namespace game
