#include "Monkey.h"

#include "Screens.h"
#include "support/EveryLevel.h"

#include <gtest/gtest.h>

namespace sim {
namespace {

std::vector<std::string> everyScene() {
    std::vector<std::string> scenes;
    for (const int number : game::everyLevel())
        scenes.push_back(std::to_string(number));
    for (const Screen& screen : screens())
        scenes.emplace_back(screen.name);
    return scenes;
}

class MonkeyTest : public testing::TestWithParam<std::string> {};

TEST_P(MonkeyTest, FindsNoFault) {
    Sandbox sandbox({.resources = RESOURCES_DIR});
    EXPECT_NO_THROW(Monkey(sandbox, GetParam(), 1).play(2500));
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyTest, testing::ValuesIn(everyScene()), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
} // namespace sim
