#pragma once

#include "engine/render/window/FillChoice.h"
#include "engine/render/window/FrameBeat.h"
#include "engine/render/window/WindowDevice.h"

#include <chrono>

namespace engine {

/// Paces a window's frames on its device: shows each, on its beat where the device hands it over at once
/// (`FrameBeat`), and from what it cost chooses the scale and the threads that the next are filled at (`FillChoice`),
/// which it tells the device as they change. The host hands it each frame once, drawn.
class FramePacing {
public:
    using Clock = std::chrono::steady_clock;

    /// Paces the frames that `device` shows, which it outlives; they begin at the window's pixels, on all of the
    /// device's filling threads.
    explicit FramePacing(WindowDevice& device);

    /// A frame drawn: when it began (`started`), the `period` that it has, what it spent loading pictures that later
    /// frames will not (`loading`), whether the frames after it will cost as it did (`likeTheNext`, not a
    /// cross-fade's, which draw two scenes for a moment), and what frames will fill on top once what it hid shows,
    /// soon, as a share of what it filled (`uncovering`; 0 where nothing does).
    struct Drawn {
        Clock::time_point started;
        std::chrono::duration<double> period;
        std::chrono::duration<double> loading{};
        bool likeTheNext = true;
        double uncovering = 0;
    };
    /// When the frame was handed to the display, and how long it waited before that for its beat, which is no part of
    /// what it cost.
    struct Shown {
        Clock::time_point presented;
        Clock::duration waited;
    };
    /// Lays the frame over the window, hands it to the display on its beat, and judges the next frames' scale and
    /// threads by what it cost.
    Shown show(const Drawn& frame);

private:
    /// Notes what the frame cost, `busy` from its events to its present, and tells the device what that changed.
    void judge(const Drawn& frame, std::chrono::duration<double> busy);

    WindowDevice& device_;
    FillChoice choice_;
    FrameBeat beat_;
    std::chrono::duration<double> processorBefore_; ///< The process's time on the processor when the last frame ended.
};

} // namespace engine
