#pragma once

#include "engine/storage/Settings.h"

namespace game {

/// The best score of a level: all four coins.
inline constexpr int fullScore = 25;

/// Brings the ints of the save that the game reads within what they can mean, each to the nearest value that it can
/// hold, with a line for each: no balance, count or best score below 0 nor a best score above a full one, and a chosen
/// skin past the last is the highest that the player owns. A hand or a later version may have written them.
void keepStoredValuesSound(engine::Settings& store);

} // namespace game
