// Frames shown evenly spaced on the display's beat, however unevenly their work falls, so that play looks smooth and
// one heavy frame is late by its own work alone.

#include "engine/render/window/FrameBeat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

/// A frame's period at sixty frames a second.
constexpr std::chrono::duration<double> sixtieth{1.0 / 60};

TEST(FrameBeat, FramesAreShownEvenlySpacedHoweverUnevenlyTheirWorkFalls) {
    // Each case: when its frames are ready, as shares of their period, over and over, and what handing each to the
    // display takes; when the earliest is shown once half a second is known; whether each is then shown as long after
    // the one before as its period; and the longest time between two, in periods, each frame begun a period after the
    // last.
    struct Case {
        std::vector<double> ready;
        double presenting;
        double earliest;
        bool evenly;
        double longest;
    };
    // One heavy frame in ten is late by its own work only; none waits past its period, however slow the others; a
    // frame is handed over early by what that takes and shown on the beat; and a frame on time is not pushed past its
    // period by its own present.
    for (const auto& [ready, presenting, earliest, evenly, longest] : {
             Case{{0.3, 0.7}, 0, 0.9, true, 1}, // a sky's tiles every other frame
             Case{{0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 1.5}, 0, 0.9, false, 1.6},
             Case{{1.2, 1.6}, 0, 1.2, false, 1.4},
             Case{{0.3, 0.7}, 0.1, 0.9, true, 1},
             Case{{0.5, 0.95}, 0.1, 1.0, false, 1.05},
         }) {
        FrameBeat beat;
        EXPECT_EQ(beat.handAfter().count(), 0) << "waited before any frame was known";
        std::vector<double> shown;
        for (int frame = 0; frame < 90; ++frame) {
            const double at = ready[static_cast<std::size_t>(frame) % ready.size()];
            if (frame >= 30)
                shown.push_back(std::max(at, beat.handAfter() / sixtieth) + presenting);
            beat.frameShown(sixtieth * at, sixtieth * presenting, sixtieth);
        }
        const auto [first, last] = std::ranges::minmax(shown);
        EXPECT_NEAR(first, earliest, 1e-9) << ready.front() << ", presenting " << presenting;
        EXPECT_EQ(last - first < 1e-9, evenly) << ready.front() << ", presenting " << presenting;
        double between = 0;
        for (std::size_t i = 1; i < shown.size(); ++i)
            between = std::max(between, 1 + shown[i] - shown[i - 1]);
        EXPECT_NEAR(between, longest, 1e-9) << ready.front() << ", presenting " << presenting;
    }
}

} // namespace
} // namespace engine
