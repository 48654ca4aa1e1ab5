// Shows a window's frames on their beat and turns what each cost into the scale and the threads of the next, so
// that a frame filled on the processor keeps its time on this machine.

#include "engine/render/window/FramePacing.h"

#include "engine/Log.h"
#include "engine/render/fill/FillingThreads.h"

#include <ctime>
#include <string>
#include <thread>
#include <utility>

namespace engine {
namespace {

/// The process's time on the processor so far, all its threads'; none where that cannot be read.
std::chrono::duration<double> timeOnTheProcessor() {
    timespec time{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time) != 0)
        return {};
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

} // namespace

FramePacing::FramePacing(WindowDevice& device)
    : device_(device), choice_(device.fillsOnTheProcessor(), device.fillingThreads()),
      processorBefore_(timeOnTheProcessor()) {}

FramePacing::Shown FramePacing::show(const Drawn& frame) {
    device_.layFrame();
    const Clock::time_point ready = Clock::now();
    const bool onABeat = device_.showsOnABeat();
    if (onABeat)
        std::this_thread::sleep_until(frame.started + std::chrono::duration_cast<Clock::duration>(beat_.handAfter()));
    const Clock::time_point handed = Clock::now();
    device_.present();
    const Clock::time_point presented = Clock::now();
    const Clock::duration waited = onABeat ? handed - ready : Clock::duration::zero();
    if (onABeat)
        beat_.frameShown(ready - frame.started, presented - handed, frame.period);
    judge(frame, presented - frame.started - waited - frame.loading);
    return {presented, waited};
}

void FramePacing::judge(const Drawn& frame, std::chrono::duration<double> busy) {
    // Where the device cannot tell its filling apart, all of the frame is taken to grow with the pixels.
    const WindowDevice::Spent spent = device_.takeTimeSpent().value_or(WindowDevice::Spent{busy, {}, {}});
    // The process's, all its threads' since the frame before.
    const std::chrono::duration<double> processor = timeOnTheProcessor();
    const std::chrono::duration<double> onTheProcessor = processor - std::exchange(processorBefore_, processor);
    // A cross-fade's frames are not judged: they draw two scenes for a moment.
    const FillChoice::Change changed = frame.likeTheNext
                                           ? choice_.frameTook({busy, spent.filling, spent.keptSharp, spent.laying,
                                                                onTheProcessor, spent.filling * frame.uncovering},
                                                               frame.period)
                                           : choice_.scenesChange();
    if (changed.scale) {
        device_.setFrameScale(choice_.scale());
        log("frames are drawn at %.2f of the window's side", choice_.scale());
    }
    if (changed.threads) {
        device_.fillOn(choice_.threads());
        log("frames are filled on %s", onThreads(choice_.threads()).c_str());
    }
}

} // namespace engine
