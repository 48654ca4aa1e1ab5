#pragma once

#include <chrono>
#include <deque>

namespace engine {

/// When a frame filled on the processor is shown: as long after it began as nine in ten of the latest frames took to
/// be ready and handed to the display, but no sooner than nine tenths of its period and never later than all of it.
/// A frame ready sooner waits for that beat, so that frames reach the eye evenly spaced however unevenly their work
/// falls (a sky's tiles come due together, a burst of smoke, a level's opening ending), for less than a period's
/// delay, as a display that paces presents gives. Without one, a frame shown as soon as it was ready would come 8 ms
/// after the one before where that one had been 8 ms slower, which looks like a stutter.
class FrameBeat {
public:
    /// How long after it began a frame is handed to the display, at the earliest: the beat less what handing it over
    /// took the last frame, so that a frame on time is not pushed past its period by its own present. At once before
    /// any frame is known.
    std::chrono::duration<double> handAfter() const;
    /// Notes that a frame was ready to be handed to the display `ready` after it began and that handing it over took
    /// `presenting`, of the `period` that it had.
    void frameShown(std::chrono::duration<double> ready, std::chrono::duration<double> presenting,
                    std::chrono::duration<double> period);

private:
    std::deque<double> shown_; ///< When frames would have been shown without waiting, as shares of their periods.
    std::chrono::duration<double> beat_{};
    std::chrono::duration<double> presenting_{};
};

} // namespace engine
