// The panel of power-ups in play: it lists what the player owns, scarcest first, spends one for each time it is opened
// and none while it is closed, and slides home whatever the player did while it moved.

#include "hud/powerUpPanel.h"

#include "support/GameTest.h"

namespace game {
namespace {

using enum PowerUp;

class PowerUpPanelTest : public GameTest {
protected:
    powerUpPanel& start(const std::map<PowerUp, int>& stock) {
        for (int type = 1; type <= static_cast<int>(SunFreeze); ++type)
            settings().setInt(counterKey(static_cast<PowerUp>(type)), 0);
        for (const auto& [powerUp, count] : stock)
            settings().setInt(counterKey(powerUp), count);
        powerUpPanel& panel = open<Layer>().add<powerUpPanel>();
        panel.setPosition(view().visibleArea().origin + Vec2{10, -150});
        return panel;
    }

    static int owned(PowerUp powerUp) { return settings().getInt(counterKey(powerUp)); }
};

TEST_F(PowerUpPanelTest, ListsWhatIsOwnedScarcestFirst) {
    powerUpPanel& panel = start({{Magnet, 3}, {Shield, 1}, {Teleport, 3}, {Drag, 999}, {SunFreeze, -1}});
    EXPECT_GT(panel.button(Shield)->y(), panel.button(Magnet)->y());
    EXPECT_GT(panel.button(Magnet)->y(), panel.button(Teleport)->y());
    for (const PowerUp absent : {Drag, SunFreeze, DoubleGravity})
        EXPECT_EQ(panel.button(absent), nullptr);
}

TEST_F(PowerUpPanelTest, SpendsOneForEachOpeningAndNoneWhileClosed) {
    powerUpPanel& panel = start({{Magnet, 3}, {Shield, 1}});
    tap(*panel.button(Magnet));
    EXPECT_EQ(Utils::GetClickedItemType(), None);

    tap(panel.mainButton());
    wait(1.1f);
    tap(*panel.button(Magnet));
    tap(*panel.button(Magnet));
    tap(*panel.button(Shield)); // refused, and must not cost the last shield its button
    EXPECT_EQ(Utils::GetClickedItemType(), Magnet);
    EXPECT_EQ(owned(Magnet), 2);
    EXPECT_EQ(owned(Shield), 1);

    wait(1.1f);
    tap(panel.mainButton());
    wait(2.5f); // past the time at which the first opening would have ended
    tap(*panel.button(Shield));
    EXPECT_EQ(Utils::GetClickedItemType(), Shield);
    EXPECT_EQ(owned(Shield), 0);
    EXPECT_FALSE(panel.button(Shield)->isEnabled());
    EXPECT_EQ(findAll<Label>(panel.button(Shield)).at(0)->text(), "x0");
}

TEST_F(PowerUpPanelTest, ComesHomeWhetherLeftAloneOrUsedWhileSlidingOut) {
    powerUpPanel& panel = start({{Magnet, 3}});
    const auto place = [&] { return panel.mainButton().toScene()({}); };
    const Vec2 home = place();

    tap(panel.mainButton());
    wait(2);
    EXPECT_FLOAT_EQ(place().x, home.x + 170);
    wait(2.1f);
    EXPECT_EQ(place(), home);

    tap(panel.mainButton());
    wait(0.9f);
    tap(*panel.button(Magnet));
    wait(1.1f);
    EXPECT_EQ(owned(Magnet), 2);
    EXPECT_EQ(place(), home);
}

} // namespace
} // namespace game
