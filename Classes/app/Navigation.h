#pragma once

#include "engine/scene/Node.h"

#include <memory>

/// The scenes that overlays and start-up open. They are declared here, below the levels and screens that define
/// them, so that no include has to point upward.
namespace game {

/// The level of that global number, or null if there is none. Defined in levels/Catalogue.cpp.
std::unique_ptr<engine::Node> makeLevel(int global);
/// Replaces the running scene with that level. Returns false, and does nothing, if there is none.
bool openLevel(int global);

// Defined in screens/Navigation.cpp.
void openComic();
void openTitle();
void openStarMap();
void openStore();
/// Opens the loading screen, which goes on to the space and level selected in `Utils`.
void openLoadingScreen();

} // namespace game
