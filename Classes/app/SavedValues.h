#pragma once

#include "engine/storage/Settings.h"

#include <vector>

namespace game {

/// Every key of the save that the game reads, or that the first launch writes: its type and first value, and what
/// it may hold. A hand or a later version may have written anything; once the save has been checked against this
/// table, whatever reads a key takes its value as it stands.
///
/// The first launch's values come first, in the order in which it writes them, then the keys that it leaves out.
std::vector<engine::Settings::Requirement> savedValues();

/// Puts what the table allows in place of each stray value of a save just read, with a line for each.
void checkSavedValues(engine::Settings& store);

/// Writes the first launch's values, keeping those already there: a save that has lost nothing but its first-launch
/// mark keeps its progress.
void writeFirstLaunchValues(engine::Settings& store);

} // namespace game
