#pragma once

namespace engine {

/// The game's random numbers: the unseeded lrand48 sequence, in [0, 2^31). Drawing and sound never use them.
long randomInt();

/// The next of the same sequence, scaled to [0, 1).
double randomUnit();

/// Puts the sequence back to its start.
void resetRandom();

} // namespace engine
