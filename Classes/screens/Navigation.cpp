/*
 * Lets a screen open another without knowing its class. Each function builds the new scene, so its
 * constructor has already run when the director is asked to replace the current one.
 */
#include "app/Navigation.h"

#include "screens/LoadingScene.h"
#include "screens/MainScreen.h"
#include "screens/StarMap.h"
#include "screens/comic/ComicScene.h"
#include "store/QuorvaneStore.h"

namespace game {

void openComic() {
    director().replaceScene(std::make_unique<ComicScene>());
}

void openTitle() {
    director().replaceScene(std::make_unique<MainScreen>());
}

void openStarMap() {
    director().replaceScene(std::make_unique<StarMap>());
}

void openStore() {
    director().replaceScene(std::make_unique<QuorvaneStore>());
}

void openLoadingScreen() {
    director().replaceScene(std::make_unique<LoadingScene>());
}

} // namespace game
