#pragma once

#include "Game.h"

/// The scenery of the level selection screens. Its pictures become the screen's own children, because the rows of
/// levels slide between them: over the sky, and under the rocks that frame it.
namespace game {

void addVoidSelectionBackdrop(Node& screen);
void addTurbulentSelectionBackdrop(Node& screen);
void addSolarSelectionBackdrop(Node& screen);

// Single things, for screens that arrange their own.

/// The holes that turn in the sky. `tint` ends their pictures' names: "" or "_red".
void addHoles(Node& parent, const std::string& tint, int z);
/// The rock that turns at the right edge.
void addTurningRock(Node& parent, int z);
/// A world that looms at the upper left.
void addLeftWorld(Node& parent, const char* picture, int z);
/// Rocks along the bottom, in front of all else, standing on the height `ground`.
void addBottomRocks(Node& screen, const char* picture, float ground = 0);
/// A slowly turning sun with its corona just behind it.
void addTurningSun(Node& screen, Vec2 at, int z);

} // namespace game
