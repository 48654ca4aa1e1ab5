#include "engine/input/MenuItem.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using ForeseenPictures = LevelTest;

// A coin is drawn with its star until its first tick and then spins through its sheet, and a button draws its own
// picture with no sprite: unforeseen, either grew the atlas in play.
TEST_F(ForeseenPictures, ALevelForeseesItsCoinsSheetsAndItsButtons) {
    ASSERT_TRUE(openLevel(5));
    const auto& foreseen = director().foreseen().pictures;
    const auto foresees = [&](const engine::Texture* texture) {
        return std::ranges::find(foreseen, texture) != foreseen.end();
    };
    for (const Coin::Kind kind : {Coin::Kind::Gold, Coin::Kind::Red})
        EXPECT_TRUE(foresees(Coin::starsAnimation(kind).frames.front().texture));
    const auto* button = find<engine::MenuItem>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(foresees(button->normalFrame().texture));
}

} // namespace
} // namespace game
