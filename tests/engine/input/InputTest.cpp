// What a tap, a swipe or a tilt reaches: the right button and only one, nothing once a button is out of reach or the
// scene has gone, and a list that follows the finger and stops at its ends.

#include "engine/SceneFixture.h"
#include "engine/input/Menu.h"
#include "engine/input/ScrollView.h"

namespace engine {
namespace {

constexpr Vec2 centre{480, 720};

/// Takes standard touches and notes them.
class Listener : public Layer {
public:
    explicit Listener(std::string& trace) : trace_(trace) {
        enableTouches();
        enableAccelerometer();
    }

    void touchesBegan(std::span<const Touch> /*touches*/) override { trace_ += "("; }
    void touchesEnded(std::span<const Touch> /*touches*/) override { trace_ += ")"; }
    void swiped(SwipeDirection direction) override { trace_ += direction == SwipeDirection::Left ? "left" : "other"; }
    void tilted(float x) override { trace_ += x < 0 ? "<" : ""; }

private:
    std::string& trace_;
};

class InputTest : public SceneFixture {
protected:
    /// A menu with one button, 100 points square, in the centre of the window.
    static MenuItem& addButton(Node& parent, Node::Callback action, int priority = Menu::defaultPriority,
                               Swallow swallow = Swallow::Yes) {
        // The item's parent() is the menu, so a test can raise, hide or remove the whole menu
        // through the returned item.
        return parent.add<Menu>(priority, swallow).add<MenuItem>(SpriteFrame{.size = {100, 100}}, std::move(action));
    }
};

// The tap in the centre goes to a at priority -1, then at priority 0 to b, whose menu has z 1, to
// c, added after d and so above it, and to d, which swallows it before priority 1 and the
// listener. The tap at 5, 5 meets no button, so the listener notes it as (). All this happens
// while the director is paused.
TEST_F(InputTest, TargetedHandlersComeByPriorityThenFromTheTopAndSwallowOnlyWhatTheyClaim) {
    addButton(scene, note("a"), -1, Swallow::No);
    addButton(scene, note("b"), 0, Swallow::No).parent()->setZ(1);
    addButton(scene, note("d"), 0, Swallow::Yes);
    addButton(scene, note("c"), 0, Swallow::No);
    addButton(scene, note("swallowed"), 1);
    scene.add<Listener>(trace);
    director().pause();
    input().tap(centre);
    input().tap({5, 5});
    EXPECT_EQ(trace, "abcd()");
}

TEST_F(InputTest, AButtonDoesNothingWhenItIsOutOfReachOrTheTouchIsCalledOff) {
    // Each runs between press and release. The last lifts the finger away from the button, so the
    // release in the centre that follows has no touch left to end.
    const std::vector<std::function<void(MenuItem&)>> mishaps = {
        [](MenuItem& item) { item.setEnabled(false); }, [](MenuItem& item) { item.parent()->setVisible(false); },
        [](MenuItem& item) { item.remove(); },          [](MenuItem& item) { item.parent()->remove(); },
        [](MenuItem&) { input().cancelTouches(); },     [](MenuItem&) { input().release({5, 5}); },
    };
    for (const auto& mishap : mishaps) {
        MenuItem& item = addButton(runNewScene(), note("activated"));
        input().press(centre);
        mishap(item);
        input().release(centre);
        EXPECT_EQ(trace, "") << &mishap - mishaps.data();
    }
}

// The first finger is never lifted: its second press, in tap(), has to start afresh and activate
// the button once.
TEST_F(InputTest, AMenuFollowsOneFingerAndRecoversFromALostRelease) {
    addButton(scene, note("x"));
    input().press(centre);
    input().press(centre, 1);
    input().release(centre, 1);
    EXPECT_EQ(trace, "");
    input().tap(centre);
    EXPECT_EQ(trace, "x");
}

// Finger 1 notes ( in the old scene, and its ) never comes. After five ticks the second tap and
// the tilt have left no mark; after the sixth the new listener gets the tilt, nothing from finger
// 1, and the drag of 200 points to the left as ()left.
TEST_F(InputTest, ATouchNeverOutlivesItsSceneAndNoneBeginsDuringACrossFade) {
    scene.add<Listener>(trace);
    addButton(scene, [&] { director().crossFadeTo(std::make_unique<Listener>(trace), 0.1f); });
    input().press({5, 5}, 1);
    input().tap(centre);
    input().tap(centre);
    input().setTilt(-1);
    tick(5);
    EXPECT_EQ(trace, "(");
    tick();
    input().release({5, 5}, 1);
    input().press(centre);
    input().release(centre - Vec2{200, 30});
    EXPECT_EQ(trace, "(<()left");
}

// The finger goes from 900 to 840, so the offset is -60 at release. The glide has to end within
// 200 ticks, and the wheel stops at -2000, the view's 1000 less the content's 3000, and at 0.
TEST_F(InputTest, AScrollViewFollowsTheFingerGlidesAndStopsAtItsEnds) {
    auto& view = scene.add<ScrollView>(Size{960, 1000}, 3000);
    input().press({100, 900});
    for (const float y : {880.0f, 860.0f, 840.0f}) {
        input().move({100, y});
        tick();
    }
    input().release({100, 840});
    EXPECT_EQ(view.offset(), -60);
    tick(200);
    const float rest = view.offset();
    EXPECT_LT(rest, -200);
    tick();
    EXPECT_EQ(view.offset(), rest);

    input().wheel(5000);
    EXPECT_EQ(view.offset(), -2000);
    input().wheel(-5000);
    EXPECT_EQ(view.offset(), 0);
}

// The button sits at a height of 720, above a view 600 high. An offset of -300 brings it down to
// 420, inside the view.
TEST_F(InputTest, AButtonScrolledOutOfItsViewCannotBeHit) {
    auto& view = scene.add<ScrollView>(Size{960, 600}, 3000);
    addButton(view.content(), note("x"));
    input().tap(centre);
    EXPECT_EQ(trace, "");
    view.setOffset(-300);
    input().tap(centre - Vec2{0, 300});
    EXPECT_EQ(trace, "x");
}

} // namespace
} // namespace engine
