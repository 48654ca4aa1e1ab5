#pragma once

#include "levels/Catalogue.h"

/// The rules that runs of levels have in common. Numbers are those within the space.
namespace game {

LevelRules voidRules();          ///< The Void 1-10.
LevelRules beamVoidRules();      ///< The Void 11-20, where beams burn the hero.
LevelRules holeVoidRules();      ///< The Void 21-30, where the world runs during the pan.
LevelRules rockVoidRules();      ///< The Void 31, 33-35, 37 and 39, with the thrown rock.
LevelRules stillRockVoidRules(); ///< The Void 32, 36, 38 and 40: likewise, under a sky that hardly drifts.
LevelRules darkVoidRules();      ///< The Void 41-60.
LevelRules turbulentRules();     ///< Turbulent Space 1-30.
LevelRules deepTurbulentRules(); ///< Turbulent Space 31-50.
LevelRules solarRules();         ///< The Solar System 1-59.
LevelRules innerSolarRules();    ///< The Solar System 60-79.

} // namespace game
