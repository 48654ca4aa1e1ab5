#include "selection/LevelSelectionScreen.h"

namespace game {

void openLevelSelection(Space space) {
    setSpaceTheme(space);
}

} // namespace game
