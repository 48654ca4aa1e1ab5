// The game's one random sequence, kept in a state of its own so that the same taps give the same flight whatever else
// in the process draws random numbers.

#include "engine/Random.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// A state of our own, so that no library that calls lrand48 can shift the game's sequence.
std::array<unsigned short, 3> state{};

} // namespace

long randomInt() {
    return nrand48(state.data());
}

double randomUnit() {
    constexpr double range = 1LL << 31;
    return static_cast<double>(randomInt()) / range;
}

float randomBetween(float low, float high) {
    return static_cast<float>(low + (high - low) * randomUnit());
}

float randomWhole(int low, int high) {
    return static_cast<float>(std::floor(low + (high - low) * randomUnit()));
}

void resetRandom() {
    state = {};
}

} // namespace engine
