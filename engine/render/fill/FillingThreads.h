#pragma once

#include <string>

namespace engine {

/// Past this, another thread filling a frame's rows saves less than a millisecond of the busiest frames.
constexpr int mostFillingThreads = 4;

/// How many threads fill a frame's rows at once (`Bands`) where this process fills its frames on the processor: one
/// for each of the `usableCores`, the drawing thread among them, and no more than `mostFillingThreads`. How many of
/// them fill each frame is the window's pacing to choose (`FillChoice`), from 1 to these.
int fillingThreadsFor(int usableCores);

/// The same for this process, on the cores that its affinity and its quota of time leave it (`usableCores`).
int fillingThreads();

/// So many threads as the log counts them: "one thread", "2 threads".
std::string onThreads(int threads);

} // namespace engine
