// Ten minutes on the title or in the busiest levels leave the scene no larger than it was, so a player who lingers
// never meets a game that slows or runs out of memory.

#include "screens/MainScreen.h"
#include "support/LevelTest.h"

namespace game {
namespace {

class EnduranceTest : public LevelTest {
protected:
    static std::size_t nodesBelow(const Node& node) {
        std::size_t count = node.children().size();
        for (const auto& child : node.children())
            count += nodesBelow(*child);
        return count;
    }

    /// Plays on, and returns the most nodes that the scene had.
    static std::size_t peakNodes(int minutes) {
        std::size_t peak = 0;
        for (int second = 0; second < 60 * minutes; ++second) {
            wait(1);
            peak = std::max(peak, nodesBelow(*director().scene()));
        }
        return peak;
    }

    static void expectNoGrowthInTenMinutes() {
        // Shots and bursts overlap by chance. Whatever is left behind once in half a minute is more than this.
        constexpr std::size_t passing = 8;
        const std::size_t early = peakNodes(3);
        peakNodes(5);
        EXPECT_LE(peakNodes(2), early + passing);
    }
};

TEST_F(EnduranceTest, TheTitleDoesNotGrow) {
    open<MainScreen>();
    expectNoGrowthInTenMinutes();
}

TEST_F(EnduranceTest, LevelsThatShootAndBurstDoNotGrow) {
    // Aliens, beacons, suns, and the busiest level of all.
    for (const int number : {102, 117, 124, 189, 156, 160, 230}) {
        SCOPED_TRACE(testing::Message() << "level " << number);
        restart();
        play(number);
        expectNoGrowthInTenMinutes();
    }
}

} // namespace
} // namespace game
