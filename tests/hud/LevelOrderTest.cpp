// Where "next" leads after each level: the following one, except at the seams between spaces and at the last, and
// never to a level that does not exist.

#include "hud/LevelOrder.h"

#include "app/LevelId.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using enum Destination::Kind;

TEST(LevelOrder, NextIsTheFollowingLevelExceptAtTheSeams) {
    const std::map<int, Destination> seams{
        {40, {StarMap}},   {70, {StarMap}},    {90, {Level, 92}},   {129, {Level, 230}},
        {149, {Level, 1}}, {169, {Level, 41}}, {189, {Level, 230}}, {1099, {Level, 1}},
    };
    for (int level = -1; level < 1200; ++level) {
        const bool ordinary = level >= 1 && level <= 189 && level != 91;
        const Destination usual = ordinary ? Destination{Level, level + 1} : Destination{Nowhere};
        const Destination next = destinationAfter(level);
        EXPECT_EQ(next, seams.contains(level) ? seams.at(level) : usual) << level;
        EXPECT_TRUE(next.kind != Level || LevelId::fromGlobal(next.level)) << level << " leads to no level";
    }
}

} // namespace
} // namespace game
