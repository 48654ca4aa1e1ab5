#include "engine/render/FrameScale.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FrameScale, OnlyARasteriserWithFewThreadsDrawsSmaller) {
    struct Case {
        bool software;
        int threads;
        bool smaller;
    };
    // At the window's pixels two threads were late in a quarter of the busiest levels' frames; three kept the CPU
    // within caveexpress's.
    for (const auto [software, threads, smaller] :
         {Case{true, 1, true}, Case{true, 2, true}, Case{true, 3, false}, Case{true, 15, false}, Case{true, 64, false},
          Case{false, 1, false}}) {
        EXPECT_EQ(frameScaleFor(software, threads) < 1, smaller)
            << (software ? "software, " : "a chip, ") << threads << " threads";
    }
}

} // namespace
} // namespace engine
