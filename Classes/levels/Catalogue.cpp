#include "Game.h"
#include "app/Navigation.h"

namespace game {

std::unique_ptr<Node> makeLevel(int /*global*/) {
    return nullptr;
}

bool openLevel(int global) {
    std::unique_ptr<Node> level = makeLevel(global);
    if (!level)
        return false;
    director().replaceScene(std::move(level));
    return true;
}

} // namespace game
