// The window's frames as the pacing shows them: what each cost, the wait for its beat left out, tells the device
// the scale and the threads that the next are filled at.

#include "engine/render/window/FramePacing.h"
#include "engine/render/fill/SoftwareDevice.h"
#include "engine/render/window/SdlSoftwareDevice.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
namespace {

using Clock = FramePacing::Clock;
using std::chrono::duration;

constexpr duration<double> onePeriod{1.0 / 60};

Clock::time_point periodsAgo(double periods) {
    return Clock::now() - std::chrono::duration_cast<Clock::duration>(onePeriod * periods);
}

/// Keeps this thread on the processor for `spent` of its own time, however long a busy machine makes that take.
void keepTheProcessorFor(duration<double> spent) {
    const auto onTheProcessor = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return duration<double>(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec));
    };
    const duration<double> until = onTheProcessor() + spent;
    while (onTheProcessor() < until) {
    }
}

/// A window's device as the pacing sees it: how frames are filled, what they spent, and what it is told.
class Told : public WindowDevice {
public:
    Told(bool inSoftware, int threads) : inSoftware_(inSoftware), threads_(threads) {}

    RenderDevice& drawing() override { return drawn_; }
    bool fillsOnTheProcessor() const override { return inSoftware_; }
    int fillingThreads() const override { return threads_; }
    void fillOn(int threads) override { filledOn = threads; }
    void layFrame() override {}
    void present() override {}
    bool showsOnABeat() const override { return onABeat; }
    std::optional<Spent> takeTimeSpent() override { return spent; }

    std::optional<Spent> spent;
    bool onABeat = false;
    float scaleTold = 1;
    int filledOn = 0;

private:
    void layOut() override { scaleTold = scale(); }

    SoftwareDevice drawn_{1, 1};
    bool inSoftware_;
    int threads_;
};

TEST(FramePacing, WhatFramesCostTellsTheDeviceHowToFillTheNext) {
    // Each frame began `began` periods before it is shown, of which it spent `loading` loading pictures that later
    // frames will not, and filled for 0.9 of it, where the device tells that apart. A frame as late as these waits for
    // no beat, where the device shows on one: the whole of it was work.
    struct Case {
        const char* what;
        bool inSoftware, toldApart, onABeat;
        double began, loading;
        bool smaller;
    };
    for (const auto& [what, inSoftware, toldApart, onABeat, began, loading, smaller] : {
             Case{"filled on the processor, twice their period", true, true, false, 2.0, 0, true},
             Case{"filled on the processor and shown on a beat, twice their period", true, true, true, 2.0, 0, true},
             Case{"filled by a driver, twice their period", true, false, false, 2.0, 0, true},
             Case{"drawn by a graphics chip, twice their period", false, false, false, 2.0, 0, false},
             Case{"twice their period, but for loading", true, true, false, 2.0, 1.5, false},
         }) {
        Told device(inSoftware, toldApart ? 2 : 0);
        device.onABeat = onABeat;
        FramePacing pacing(device);
        for (int frame = 0; frame < 60; ++frame) {
            if (toldApart)
                device.spent = WindowDevice::Spent{onePeriod * (began - loading) * 0.9, {}, {}};
            pacing.show({.started = periodsAgo(began), .period = onePeriod, .loading = onePeriod * loading});
        }
        EXPECT_EQ(device.scaleTold < 1, smaller) << what;
    }
    // Light frames on four threads are filled on fewer once four seconds tell, and at the window's pixels however long
    // they go on: each took the processor for a tenth of its period, as the process's time since the frame before
    // says, not since it began. A cross-fade's frames, two scenes at once, are filled on all of them.
    Told device(true, 4);
    FramePacing pacing(device);
    for (int frame = 0; frame < 300; ++frame) {
        device.spent = WindowDevice::Spent{onePeriod * 0.1, {}, {}};
        keepTheProcessorFor(onePeriod * 0.1);
        pacing.show({.started = periodsAgo(0.2), .period = onePeriod});
    }
    EXPECT_EQ(device.scaleTold, 1);
    EXPECT_EQ(device.filledOn, 1);
    pacing.show({.started = periodsAgo(0.2), .period = onePeriod, .likeTheNext = false});
    EXPECT_EQ(device.filledOn, 4);
}

TEST(FramePacing, TheWaitForTheBeatIsNoPartOfWhatAFrameCost) {
    // Ready half a period after they began, frames wait for their beat, nine tenths of it; they filled for a tenth on
    // each of two threads, and one alone would have them ready within 0.6 of it, with room to spare. Counted with the
    // wait, they would seem to take 0.9 already, and two threads would fill them for good.
    Told device(true, 2);
    device.onABeat = true;
    device.spent = WindowDevice::Spent{onePeriod * 0.1, {}, {}};
    FramePacing pacing(device);
    for (int frame = 0; frame < 600 && device.filledOn != 1; ++frame)
        pacing.show({.started = periodsAgo(0.5), .period = onePeriod});
    EXPECT_EQ(device.filledOn, 1);
}

/// A window of SDL's driver that shows nothing, which needs no display, with the software device in it.
class InAWindowThatShowsNothing : public testing::Test {
protected:
    static constexpr int width = 320, height = 480;

    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        window_.reset(SDL_CreateWindow("Quorvane", 0, 0, width, height, 0));
        ASSERT_TRUE(window_) << SDL_GetError();
        ASSERT_TRUE(SdlSoftwareDevice::canShowIn(*window_)) << SDL_GetError();
        device.emplace(*window_, 2);
        device->setViewport({{0, 0}, {width, height}});
    }

    void TearDown() override {
        device.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    std::optional<SdlSoftwareDevice> device;

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
};

TEST_F(InAWindowThatShowsNothing, FramesFilledOnTheProcessorAreHandedToTheDisplayOnTheirBeat) {
    // Ready a third of their period after they began, they are handed over nine tenths of it after, less what
    // handing one over took: evenly spaced, as a display that paces presents would show them.
    FramePacing pacing(*device);
    for (int frame = 0; frame < 10; ++frame) {
        const Clock::time_point started = periodsAgo(0.3);
        device->beginFrame();
        const FramePacing::Shown shown = pacing.show({.started = started, .period = onePeriod});
        if (frame > 0) {
            EXPECT_GT(duration<double>(shown.presented - started) / onePeriod, 0.85) << "frame " << frame;
        }
    }
}

TEST_F(InAWindowThatShowsNothing, TheSoftwareDeviceTellsWhatItFilledApartFromWhatItKeptSharpAndLaying) {
    // Many translucent layers over the whole frame, which take far longer to fill than laying the frame over the
    // window: at half the side, with a little kept sharp at the window's pixels over them; at the window's own, with
    // nothing. The least of a few frames' times, which a busy machine lengthens now and then.
    for (const float scale : {0.5f, 1.0f}) {
        device->setFrameScale(scale);
        const Size output = device->outputSize();
        const auto layer = device->createTexture(static_cast<int>(output.width), static_cast<int>(output.height));
        layer->upload(Image(static_cast<int>(output.width), static_cast<int>(output.height), {60, 60, 60, 128}), 0, 0);
        const auto sharp = device->createTexture(40, 40);
        sharp->upload(Image(40, 40, {255, 255, 255, 255}), 0, 0);
        device->takeTimeSpent();
        std::optional<WindowDevice::Spent> least;
        for (int frame = 0; frame < 5; ++frame) {
            device->beginFrame();
            for (int i = 0; i < 400; ++i)
                device->draw(*layer, RenderDevice::quadOver({{0, 0}, output}, output));
            if (scale < 1) {
                device->keepSharpFromHere();
                device->draw(*sharp, RenderDevice::quadOver({{10, 10}, {40, 40}}, {40, 40}));
            }
            device->layFrame();
            const std::optional<WindowDevice::Spent> spent = device->takeTimeSpent();
            ASSERT_TRUE(spent);
            // Nothing is kept sharp at the window's own pixels, whatever the machine.
            EXPECT_EQ(spent->keptSharp.count() > 0, scale < 1) << "at " << scale;
            EXPECT_GT(spent->laying.count(), 0) << "at " << scale;
            if (!least)
                least = spent;
            least = WindowDevice::Spent{std::min(least->filling, spent->filling),
                                        std::min(least->keptSharp, spent->keptSharp),
                                        std::min(least->laying, spent->laying)};
        }
        EXPECT_GT(least->filling, least->laying * 4) << "at " << scale;
        EXPECT_LT(least->keptSharp, least->filling / 4) << "at " << scale;
    }
}

} // namespace
} // namespace engine
