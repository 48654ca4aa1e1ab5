#pragma once

#include "app/LevelId.h"

namespace game {

/// Replaces the running scene with the space's level selection.
void openLevelSelection(Space space);

} // namespace game
