#pragma once

namespace engine {

/// The game's random numbers: the unseeded lrand48 sequence, in [0, 2^31). Drawing and sound never use them.
long randomInt();

/// The next of the same sequence, scaled to [0, 1)...
double randomUnit();
/// ...to the range from `low` to `high`...
float randomBetween(float low, float high);
/// ...or to the whole numbers from `low` up to, but not including, `high`.
float randomWhole(int low, int high);

/// Puts the sequence back to its start.
void resetRandom();

} // namespace engine
