// The skies behind play leave no corner of the screen bare however far a level scrolls, and their shooting stars keep
// crossing without being cut short.

#include "backgrounds/FallingStar.h"
#include "backgrounds/ParallaxLayer.h"
#include "backgrounds/TurbulentBackdrop.h"
#include "backgrounds/VoidBackdrop.h"
#include "support/GameTest.h"

#include <map>
#include <utility>

namespace game {
namespace {

class BackdropTest : public GameTest {
protected:
    /// The furthest picture, which is the only opaque one, must leave no corner of the screen bare.
    template <class Backdrop>
    void expectSkyFillsTheScreen(auto argument) {
        Layer& level = open<Layer>();
        const Sprite& sky = *findAll<Sprite>(&level.add<Backdrop>(argument)).front();
        const Rect area = view().visibleArea();
        for (const float scroll : {0.f, -4000.f}) {
            level.setY(scroll);
            wait(0.2f);
            for (const float x : {area.left(), area.right()})
                for (const float y : {area.bottom(), area.top()})
                    EXPECT_TRUE(sky.covers({x, y})) << typeid(Backdrop).name() << " at " << x << ", " << y;
        }
    }
};

TEST_F(BackdropTest, SkiesFillEveryFrameAtAnyScroll) {
    for (const Size frame : {Size{960, 1440}, {720, 1280}, {640, 1136}, {768, 1024}, {320, 480}}) {
        SCOPED_TRACE(frame.height);
        restart(frame);
        expectSkyFillsTheScreen<VoidBackdrop>(VoidBackdrop::Kind::Galaxy);
        expectSkyFillsTheScreen<VoidBackdrop>(VoidBackdrop::Kind::Deep);
        expectSkyFillsTheScreen<TurbulentBackdrop>(2.5f);
        expectSkyFillsTheScreen<ParallaxLayer>(ParallaxLayer::Kind::Solar);
    }
}

TEST_F(BackdropTest, EveryShootingStarCrossesAgainAndAgainWithoutBeingCutShort) {
    const std::vector<Sprite*> stars = findAll<Sprite>(&open<FallingStar>());
    const Rect area = view().visibleArea();
    std::map<const Sprite*, int> ticksOnScreen;
    std::map<const Sprite*, int> crossings;
    for (int i = 0; i < 60 * ticksPerSecond; ++i) {
        tick();
        for (const Sprite* star : stars) {
            if (area.contains(star->position())) {
                ++ticksOnScreen[star];
            } else if (const int ticks = std::exchange(ticksOnScreen[star], 0)) {
                EXPECT_NEAR(ticks, ticksPerSecond, 1);
                ++crossings[star];
            }
        }
    }
    ASSERT_EQ(stars.size(), 3u);
    for (const Sprite* star : stars)
        EXPECT_GT(crossings[star], 2);
}

} // namespace
} // namespace game
