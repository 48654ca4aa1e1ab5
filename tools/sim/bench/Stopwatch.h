#pragma once

#include <chrono>

namespace sim {

/// The seconds that `work` takes by the wall clock.
template <class Work>
double secondsFor(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace sim
