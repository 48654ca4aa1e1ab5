#pragma once

#include "levels/Catalogue.h"

/// The rules that runs of levels have in common. Numbers are those within the space.
namespace game {

LevelRules voidRules();             ///< The Void 1-10.
LevelRules beamVoidRules();         ///< The Void 11-20, where beams burn the hero.
LevelRules holeVoidRules();         ///< The Void 21-30, where the world runs during the pan.
LevelRules rockVoidRules();         ///< The Void 31, 33-35, 37 and 39, with the thrown rock.
LevelRules stillRockVoidRules();    ///< The Void 32, 36, 38 and 40: likewise, under a sky that hardly drifts.
LevelRules darkVoidRules();         ///< The Void 41-55, most of them dark.
LevelRules icyVoidRules();          ///< The Void 56-60, with snowballs and a speed cap.
LevelRules turbulentRules();        ///< What all of Turbulent Space has in common.
LevelRules planetTurbulentRules();  ///< Turbulent Space 1-6, among the first gravity planets.
LevelRules holeTurbulentRules();    ///< Turbulent Space 7-12, with black holes.
LevelRules lateTurbulentRules();    ///< Turbulent Space 14 and 15, and what 16-30 have in common.
LevelRules driftTurbulentRules();   ///< Turbulent Space 16-20, where the asteroids travel.
LevelRules crystalTurbulentRules(); ///< Turbulent Space 21-23, with crystals and slowing fields.
LevelRules bounceTurbulentRules();  ///< Turbulent Space 25-28, where a crystal flings a hero that touches it.
LevelRules kickTurbulentRules();    ///< Turbulent Space 24, 29 and 30, where it does so from afar.
LevelRules deepTurbulentRules();    ///< Turbulent Space 13 and 31-50, with camera zones.
LevelRules solarRules();            ///< The Solar System 1-59.
LevelRules longSolarRules();        ///< The Solar System 37, 38 and 40: long climbs at a capped speed.
LevelRules innerSolarRules();       ///< The Solar System 60-72.
LevelRules lastSolarRules();        ///< The Solar System 73-79, whose pan rests longer at the exit.
LevelRules finalFallRules();        ///< The fall to Earth, which has no gates.

} // namespace game
