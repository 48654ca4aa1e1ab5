// Random fingers let loose on every level and screen meet no faulty asset, no position that is not finite, no second
// end panel and no negative balance, and reach every power-up and both endings, so that faults only odd play finds
// still show.

#include "Monkey.h"

#include "app/PowerUp.h"

#include <gtest/gtest.h>

namespace sim {
namespace {

class MonkeyTest : public testing::TestWithParam<std::string> {};

TEST_P(MonkeyTest, FindsNoFault) {
    // The frames take turns, so that one short round meets them all.
    constexpr engine::Size frames[] = {{960, 1440}, {640, 1136}, {768, 1024}, {720, 1280}, {320, 480}};
    const std::vector<std::string> scenes = everyScene();
    const auto turn = std::ranges::find(scenes, GetParam()) - scenes.begin();
    Sandbox sandbox({.frame = frames[turn % std::size(frames)], .resources = RESOURCES_DIR});
    EXPECT_NO_THROW(Monkey(sandbox, GetParam(), 1).play(1500));
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyTest, testing::ValuesIn(everyScene()), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

TEST(MonkeyReachTest, ItSpendsEveryPowerUpAndMeetsBothEndings) {
    Sandbox sandbox({.resources = RESOURCES_DIR});
    Monkey monkey(sandbox, "2", 1);
    monkey.play(10'000);
    for (const char* deed : {"cleared", "lost", "panel buttons", "two fingers", "pictures"})
        EXPECT_TRUE(monkey.tally().contains(deed)) << deed;
    for (const game::PowerUp powerUp : game::allPowerUps)
        EXPECT_TRUE(monkey.tally().contains(std::string("spent ") + counterKey(powerUp))) << counterKey(powerUp);
}

} // namespace
} // namespace sim
