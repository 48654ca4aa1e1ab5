#include "engine/Random.h"

#include <array>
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

void resetRandom() {
    state = {};
}

} // namespace engine
