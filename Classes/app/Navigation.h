#pragma once

#include "app/LevelId.h"
#include "engine/scene/Node.h"

#include <memory>

/// The scenes that overlays, buttons and start-up open, so that what opens a scene needs not include it. The game's
/// entry, which stands above every folder, enters what makes each of them before the first scene runs.
namespace game {

/// What makes each scene that is opened from below it.
struct SceneMakers {
    /// Null for a number that has no level.
    std::unique_ptr<engine::Node> (*level)(int global) = nullptr;
    std::unique_ptr<engine::Node> (*levelSelection)(Space space) = nullptr;
    std::unique_ptr<engine::Node> (*comic)() = nullptr;
    std::unique_ptr<engine::Node> (*title)() = nullptr;
    std::unique_ptr<engine::Node> (*starMap)() = nullptr;
    std::unique_ptr<engine::Node> (*store)() = nullptr;
    std::unique_ptr<engine::Node> (*loadingScreen)() = nullptr;
};
void enterScenes(const SceneMakers& makers);

/// The level of that global number, or null if there is none.
std::unique_ptr<engine::Node> makeLevel(int global);
/// Replaces the running scene with that level. Returns false, and does nothing, if there is none.
bool openLevel(int global);

/// Each replaces the running scene.
void openLevelSelection(Space space);
void openComic();
void openTitle();
void openStarMap();
void openStore();
/// Opens the loading screen, which goes on to the space and level selected in `Utils`.
void openLoadingScreen();

} // namespace game
