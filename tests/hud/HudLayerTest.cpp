// A level's instruments and its end panels: pausing in every space, a cleared panel whose stars, figures and words are
// true and readable, and skips, replays and the way on that charge once and lead where they say.

#include "hud/HudLayer.h"

#include "app/Keys.h"
#include "app/Player.h"
#include "engine/input/MenuItem.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "hud/CountingLabel.h"
#include "hud/LevelHud.h"
#include "hud/StarRating.h"
#include "support/GameTest.h"

#include <algorithm>
#include <set>
#include <span>

namespace game {
namespace {

// Each test opens a HUD with start(), drives it with taps and ticks, and reads the result through
// helpers that search the running scene anew at each call. A Panel reference therefore need not
// outlive a change of scene, and a helper called after one reads the new scene.
class HudLayerTest : public GameTest {
protected:
    // The theme and the balance are stored before the HUD is created, so that it is built from
    // them. The level must exist, since its id is dereferenced unchecked. Without a second
    // argument the balance becomes 0, whatever an earlier call left there.
    LevelHud& start(int level, int coins = 0) {
        const Space space = LevelId::fromGlobal(level)->space;
        setSpaceTheme(space);
        settings().setInt(keys::coins, coins);
        return open<Layer>().adopt(LevelHud::create(space, level));
    }

    // Call this only while a panel is up: the result of the search is dereferenced unchecked.
    static Panel& panel() { return *find<Panel>(); }
    /// "score balance", as the panel shows them.
    static std::string tally() {
        // The two labels are told apart by height alone: the higher one is the score. With fewer
        // than two, at() throws and the test fails.
        std::vector<CountingLabel*> labels = findAll<CountingLabel>();
        std::ranges::sort(labels, std::greater{}, &Node::y);
        return labels.at(0)->text() + " " + labels.at(1)->text();
    }

    /// Whether the screen shows that picture.
    static bool shows(const char* picture) {
        // Looks at what is really drawn rather than at the nodes. A command without vertices puts
        // nothing on the screen, so it does not count.
        Canvas canvas(view());
        director().draw(canvas);
        const Texture* texture = assets().picture(picture).texture;
        return std::ranges::any_of(canvas.commands(), [&](const DrawCommand& command) {
            return command.texture == texture && command.vertexCount > 0;
        });
    }

    /// The panel's title, its rows' pictures and their figures.
    static std::vector<const Node*> wordsOf(const Panel& panel) {
        std::vector<const Node*> words;
        // Only direct children count; anything nested deeper is left out. The cast is there for
        // the search alone, and nothing is changed through it.
        for (const Node* node : sim::findAll<Node>(const_cast<Panel&>(panel)))
            if (node->parent() == &panel && (dynamic_cast<const Label*>(node) || textureOf(*node)))
                words.push_back(node);
        return words;
    }
    static std::vector<const Node*> buttonsOf(Panel& panel) {
        return {&panel.menuButton(), &panel.onwardButton(), &panel.replayButton()};
    }
    // Null for a node that is neither a menu item nor a sprite, such as a label. Callers use that
    // null to tell pictures from text.
    static const Texture* textureOf(const Node& node) {
        if (const auto* item = dynamic_cast<const MenuItem*>(&node))
            return item->normalFrame().texture;
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return sprite ? sprite->frame().texture : nullptr;
    }
    // Names a node in failure messages. A node that is no label must have a texture, as those from
    // wordsOf() do, because the texture is dereferenced.
    static std::string textOf(const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label ? "\"" + label->text() + "\"" : textureOf(node)->name;
    }
    // The upright box around the vertices, of which there must be at least one. Vertices (1, 1),
    // (5, 1) and (1, 4) give the origin (1, 1) and the size 4 by 3.
    static Rect boundsOf(std::span<const Vertex> vertices) {
        Vec2 low = vertices.front().position, high = low;
        for (const Vertex& vertex : vertices) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }
    /// The rectangle of the node's picture or text, margins included, in scene points.
    static Rect place(const Node& node) { return node.toScene().bounds({{}, node.size()}); }

    /// A tap on the pause icon, passed on as a level would.
    static void tapPause(LevelHud& hud) {
        // Measured from the corner of the visible area, so the tap finds the icon whatever the
        // size of the screen.
        const Rect screen = view().visibleArea();
        const Vec2 icon{screen.left() + 90, screen.top() - 90};
        input().tap(icon);
        hud.levelTouched(icon);
    }
};

TEST_F(HudLayerTest, PausesAndResumesInEverySpace) {
    for (const int level : {1, 41, 71}) {
        SCOPED_TRACE(level);
        LevelHud& hud = start(level, 120);
        hud.SetScore(15);
        // The second round shows that resuming leaves the HUD ready to be paused again.
        for (int round = 0; round < 2; ++round) {
            tapPause(hud);
            ASSERT_TRUE(director().isPaused());
            EXPECT_EQ(tally(), "15 120");

            // Noted while the panel is still up, because the tap below comes after it has gone.
            const Vec2 menuButton = sim::middleOf(panel().menuButton());
            tap(panel().onwardButton());
            EXPECT_FALSE(director().isPaused());

            input().tap(menuButton); // no longer there
            // A way out takes well under a second, so finding the same HUD afterwards shows that
            // the stale tap led nowhere.
            wait(1);
            ASSERT_EQ(find<LevelHud>(), &hud);
            EXPECT_FALSE(hud.overlay().isHUDVisible());
        }

        // Once the game is over, a tap on the pause icon must neither replace the panel nor stop
        // the director.
        hud.ShowGameOver();
        tapPause(hud);
        EXPECT_EQ(hud.overlay().showing(), HudLayer::Showing::GameOver);
        EXPECT_FALSE(director().isPaused());
    }
}

TEST_F(HudLayerTest, RatesTheStoredBestScoreRatherThanThisRun) {
    // The pairs sit on both sides of each threshold: one star from 1, two from 16, three from 25.
    // The run itself scores 0 each time, so any star must come from the stored best.
    for (const auto& [best, stars] : {std::pair{0, 0u}, {1, 1u}, {15, 1u}, {16, 2u}, {24, 2u}, {25, 3u}}) {
        settings().setInt("turbulent31", best);
        start(150).ShowLevelComplete(0);
        wait(5);
        EXPECT_EQ(findAll<Sprite>(find<StarRating>()).size(), stars) << best;
    }
    EXPECT_TRUE(settings().getBool("isturbulent31"));
}

TEST_F(HudLayerTest, TheConfettiCrossesTheClearedPanelsWordsAndPassesBeneathItsButtons) {
    start(1).ShowLevelComplete(25);
    // Commands carry a texture but not the node they came from, so confetti is recognised by the
    // textures of its emitters.
    std::set<const Texture*> confetti;
    for (const EmitterDef& emitter : assets().particles(find<ParticleSystem>()->definition()).emitters)
        confetti.insert(emitter.frame.texture);
    // The title and the rows' pictures; the figures share their glyphs' texture with the level's own.
    std::vector<const Node*> words = wordsOf(panel());
    // Labels have no texture of their own here and drop out, which leaves the three pictures.
    std::erase_if(words, [](const Node* word) { return !textureOf(*word); });
    const std::vector<const Node*> buttons = buttonsOf(panel());
    ASSERT_EQ(words.size(), 3u);

    // Through the bounce, before the stars come: confetti over a word is drawn after it, over a button before it.
    int overWords = 0;
    for (int ticks = 0; ticks < ticksIn(1); ++ticks) {
        tick();
        Canvas canvas(view());
        director().draw(canvas);
        // The textures of this frame's commands so far. As commands run in drawing order, a
        // texture found here was drawn before the current command.
        std::set<const Texture*> drawn;
        std::size_t first = 0;
        for (const DrawCommand& command : canvas.commands()) {
            const auto vertices = canvas.vertices().subspan(first, command.vertexCount);
            // A command holds only its vertex count, so its start is the sum of the counts before
            // it: after commands of 6 and 12 vertices the next starts at 18. This must be added
            // before the continue below, or every later slice would be shifted.
            first += command.vertexCount;
            drawn.insert(command.texture);
            if (!confetti.contains(command.texture))
                continue;
            // Three vertices make a triangle, so 6 vertices are read at 0 and 3. The test uses the
            // triangle's box, which is never smaller than the triangle, so no overlap is missed.
            for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
                const Rect triangle = boundsOf(vertices.subspan(i, 3));
                for (const Node* word : words) {
                    if (!triangle.intersects(place(*word)))
                        continue;
                    ++overWords;
                    ASSERT_TRUE(drawn.contains(textureOf(*word))) << "confetti beneath a word at tick " << ticks;
                }
                for (const Node* button : buttons) {
                    if (!triangle.intersects(place(*button)))
                        continue;
                    ASSERT_FALSE(drawn.contains(textureOf(*button))) << "confetti over a button at tick " << ticks;
                }
            }
        }
    }
    EXPECT_GT(overWords, 0) << "the confetti no longer reaches the words, so this proves nothing";
}

TEST_F(HudLayerTest, NoWordOfTheClearedPanelLiesOnItsButtonsOnAnyScreen) {
    for (const Size frame : {Size{960, 1440}, {640, 1136}, {768, 1024}, {320, 480}})
        for (const int level : {1, 41, 71}) {
            SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height << ", level " << level);
            // The screen gets its size before the HUD is built, so that the panel is laid out for
            // it.
            restart(frame);
            settings().setInt(LevelId::fromGlobal(level)->starKey(), 25);
            start(level, 9999).ShowLevelComplete(99);
            wait(70); // bounced in, rated and counted up to wide figures
            // Makes sure that the counters have reached their widest figures before the places are
            // compared.
            ASSERT_EQ(tally(), "99 9999");
            for (const Node* word : wordsOf(panel()))
                for (const Node* button : buttonsOf(panel()))
                    EXPECT_FALSE(place(*word).intersects(place(*button)))
                        << textOf(*word) << " on " << textureOf(*button)->name;
        }
}

// With 25 stored, three stars come before the counting starts. Half a second later the score is at
// 4 of 11 while the balance is already at 51 of 53, so the two do not climb at one pace.
TEST_F(HudLayerTest, CountsUpAfterTheStarsAndEndsOnTheTrueFigures) {
    settings().setInt("thevoid1", 25);
    start(1, 53).ShowLevelComplete(11);
    wait(3.65f);
    EXPECT_EQ(tally(), "0 0");
    wait(0.5f);
    EXPECT_EQ(tally(), "4 51");
    wait(3);
    EXPECT_EQ(tally(), "11 53");

    // Whatever the balance, zero included, the counter must stop exactly on it, neither short nor
    // past.
    for (const int balance : {0, 1, 20, 50, 51, 52}) {
        start(2, balance).ShowLevelComplete(10);
        wait(6);
        EXPECT_EQ(tally(), "10 " + std::to_string(balance));
    }
}

TEST_F(HudLayerTest, OffersASkipOnlyToThoseWhoCanPayAndOnlyWhereItLeadsSomewhere) {
    // Most cases come in pairs one coin apart around a price: 49 and 50 from level 6, 99 and 100
    // from level 41. Level 5 is free, and at 230 even 500 coins buy nothing.
    const struct {
        int level, coins;
        bool offered;
    } cases[] = {{5, 0, true},    {6, 49, false},   {6, 50, true},    {40, 50, true},   {41, 99, false},
                 {41, 100, true}, {130, 99, false}, {130, 100, true}, {230, 500, false}};
    for (const auto& [level, coins, offered] : cases) {
        start(level, coins).ShowGameOver();
        EXPECT_EQ(panel().onwardButton().isEnabled(), offered) << "level " << level << " with " << coins;
    }
}

TEST_F(HudLayerTest, TheNextButtonIsDisabledAndLooksItAfterTheLastLevel) {
    const struct {
        int level;
        const char* picture;
        bool enabled;
    } cases[] = {{1, "next_level.png", true},
                 {70, "nextbtnred.png", true}, // to the star map
                 {189, "next_level.png", true},
                 {LevelId::finalLevel, "next_level.png", false}};
    for (const auto& [level, picture, enabled] : cases) {
        SCOPED_TRACE(level);
        start(level).ShowLevelComplete(0);
        wait(1);
        EXPECT_EQ(panel().onwardButton().isEnabled(), enabled);
        EXPECT_TRUE(shows(picture));
    }
}

TEST_F(HudLayerTest, TheSkipButtonShowsThePriceThatItTakes) {
    // A balance of 100 covers each price listed, so every tap goes through and the rest shows what
    // was taken: 100 stays 100 at level 5, becomes 50 at level 6 and 0 at level 41.
    const struct {
        int level;
        const char* picture;
        int price;
    } cases[] = {{5, "skipfree.png", 0},       {6, "skip50.png", 50},    {40, "skip50.png", 50},
                 {41, "skip100_red.png", 100}, {71, "skip100.png", 100}, {130, "skip100.png", 100}};
    for (const auto& [level, picture, price] : cases) {
        SCOPED_TRACE(level);
        start(level, 100).ShowGameOver();
        EXPECT_EQ(panel().onwardButton().normalFrame().texture, assets().picture(picture).texture);
        tap(panel().onwardButton());
        EXPECT_EQ(coinBalance(), 100 - price);
    }
}

TEST_F(HudLayerTest, ReportsAStartByItsNumberAndALossByItsSpace) {
    // The two names agree up to 71 and part at levels 134 and 150, where the loss goes under
    // another space than the start.
    const struct {
        int level;
        std::string started, lost;
    } cases[] = {{40, "TheVoid-40", "TheVoid-40"},
                 {41, "TurbulentSpace-41", "TurbulentSpace-41"},
                 {70, "TurbulentSpace-70", "TurbulentSpace-70"},
                 {71, "SolarSystem-71", "SolarSystem-71"},
                 {134, "SolarSystem-134", "TheVoid-134"},
                 {150, "SolarSystem-150", "TurbulentSpace-150"}};
    for (const auto& [level, started, lost] : cases) {
        // The list is compared whole, so calls left from the previous case would fail this one.
        hostCalls.clear();
        start(level).ShowGameOver();
        EXPECT_EQ(hostCalls, (std::vector{"LogEvent LevelStarted CurrentLevel " + started,
                                          "LogEvent GameOver CurrentLevel " + lost}));
    }
}

TEST_F(HudLayerTest, ASkipIsPaidOnceAndSaved) {
    // One skip from level 40 costs 50 and leaves 120; a second charge would leave 70.
    start(40, 170).ShowGameOver();
    Node& scene = *director().scene();
    scene.after(0, [] { // both within one tick, while the panel is still there
        panel().onwardButton().activate();
        panel().onwardButton().activate();
    });
    tick();
    EXPECT_EQ(find<HudLayer>(), nullptr);
    EXPECT_EQ(coinBalance(), 120);
    // The payment is already written out and does not wait for a later save.
    EXPECT_FALSE(settings().isDirty());
}

TEST_F(HudLayerTest, ReplayFromAPauseOpensTheLevelOnceAndLetsItRun) {
    tapPause(start(1));
    tap(panel().replayButton());
    wait(0.3f);
    // The old panel is still there 0.3 s after the first tap, so this second tap lands on a live
    // button.
    tap(panel().replayButton());
    wait(0.25f);
    const HudLayer* fresh = find<HudLayer>();
    ASSERT_FALSE(fresh->isHUDVisible());
    EXPECT_FALSE(director().isPaused());
    wait(0.5f);
    // If the second tap had opened the level again, another HUD would have taken this one's place
    // by now.
    EXPECT_EQ(find<HudLayer>(), fresh);
}

TEST_F(HudLayerTest, TheFirstChoiceOfAWayOutStands) {
    start(40, 170).ShowGameOver();
    // Set to another space first, so that the 0 below proves that leaving by the menu chose the
    // level's own space.
    Utils::SetSelectedSpace(1);
    tap(panel().menuButton());
    tap(panel().onwardButton());
    tap(panel().replayButton());
    wait(0.6f);
    EXPECT_EQ(find<HudLayer>(), nullptr);
    EXPECT_EQ(Utils::GetSelectedSpace(), 0);
    // The skip tapped second would have cost 50, so an untouched balance shows that it was
    // ignored.
    EXPECT_EQ(coinBalance(), 170);
}

TEST_F(HudLayerTest, ButtonsStillWorkAfterOneThatLedNowhere) {
    start(LevelId::finalLevel).ShowLevelComplete(0);
    wait(1);
    // This button is disabled on the last level. Tapping it must not use up the one choice that
    // the panel grants, or the menu button below would be dead.
    tap(panel().onwardButton());
    ASSERT_NE(find<Panel>(), nullptr);
    tap(panel().menuButton());
    wait(0.6f);
    EXPECT_EQ(find<HudLayer>(), nullptr);
}

} // namespace
} // namespace game
