// The first lessons a new player sees: each demonstration plays in step and shows what it is about, its hints are
// readable and clear of its buttons on every screen, and only OK answers before the level it opens begins.

#include "engine/Screenshot.h"
#include "engine/scene/Label.h"
#include "objects/Asteroid.h"
#include "support/EveryLevel.h"
#include "support/LevelTest.h"
#include "support/PicturePixels.h"
#include "tutorial/Demonstration.h"
#include "tutorial/GuideHand.h"

#include <array>
#include <cmath>
#include <set>

namespace game {
namespace {

// Runs the tutorial by real ticks and compares what the scene then holds (positions, visibility,
// dots, screenshot pixels) with figures set down for each lesson. Most tests call show(), which
// starts the whole game over and makes the tutorial itself the scene; the last two open levels the
// way the game does and meet the tutorial there. Nothing moves unless a test ticks or waits, so
// the times in the tables count from the last restart or from the hero's take-off. Nodes belong to
// the running game: a reference or pointer taken from one lesson is dead once show() or restart()
// is called again.
class FirstTutorialTest : public LevelTest {
protected:
    // Restarting first gives each lesson a fresh random sequence, fresh Utils flags and a view of
    // the given frame. It also reports any faulty asset of the game before it, since restart runs
    // TearDown on the old engine.
    Demonstration& show(int number, Size frame = {960, 1440}) {
        restart(frame);
        open<FirstTutorial>(number).setScale(FirstTutorial::shownScale);
        return *find<Demonstration>();
    }

    /// The words of the hints that lesson `number` shows, drawn in white over their dark outline, one label a hint. A
    /// test that looks at them finds them all, or fails here rather than pass over letters that it never found.
    static std::vector<Label*> hintWords(int number) {
        // A label counts as a hint's words if its colour is the default one. Another label in that
        // colour would make the count too high and fail the check just as a lost hint makes it too
        // low.
        std::vector<Label*> words;
        for (Label* label : findAll<Label>())
            if (label->color() == Color{})
                words.push_back(label);
        EXPECT_EQ(words.size(), lesson(number).hints.size()) << "the hints' words found in white";
        return words;
    }

    /// Where everything that moves with the flight stands, and which asteroids pull.
    static std::vector<float> snapshot(const Demonstration& demo) {
        // The values form one flat list in a fixed order, so two snapshots can be equal only if
        // the same number of nodes was found both times. Positions are rounded to absorb small
        // float differences: 417.4 and 416.6 both become 417. Scales are compared exactly.
        std::vector<float> values;
        for (const auto& child : demo.children())
            values.insert(values.end(), {std::round(child->x()), std::round(child->y()), child->scaleX()});
        for (const Asteroid* asteroid : findAll<Asteroid>())
            values.push_back(asteroid->gravityCircle().isVisible());
        for (const auto& effect : demo.demoHero.children())
            values.push_back(effect->isVisible());
        for (const ParticleSystem* particles : findAll<ParticleSystem>())
            values.push_back(particles->isActive());
        return values;
    }
};

TEST_F(FirstTutorialTest, EveryLessonRepeatsInStepAndLeavesNothingBehind) {
    constexpr float roundSeconds[Lesson::count]{17,    17,    10,    12,    15.2f, 12.7f, 13.2f,
                                                13.2f, 12.7f, 12.7f, 12.7f, 13.9f, 9.7f};
    resetRandom();
    // The first number after a reset serves as a probe. Each show() resets the sequence again, so
    // a lesson that draws nothing from it leaves this same number next in line.
    const long firstRandom = randomInt();

    for (int number = 1; number <= Lesson::count; ++number) {
        SCOPED_TRACE(number);
        const Demonstration& demo = show(number);
        const float round = roundSeconds[number - 1];
        // The trail is complete after two rounds. A little later the hand is on the move, so any drift would show.
        wait(Demonstration::firstClickSeconds + 2 * round + 1.3f + (number <= 2 ? 2 : 0));
        const std::size_t nodes = findAll<Node>().size();
        const std::vector<float> before = snapshot(demo);
        EXPECT_GT(demo.trail.children().size(), 10u);

        float highest = 0;
        // The ticks of one round are multiplied by three, rather than three rounds turned into
        // ticks, so that any rounding in ticksIn falls alike on each round and the loop ends at
        // the same point of the flight.
        for (int i = 0; i < 3 * ticksIn(round); ++i, tick())
            highest = std::max(highest, demo.demoHero.y());
        EXPECT_GT(highest, demo.h) << "the hero never leaves through the gate";
        // The snapshot covers only the demonstration's direct children and a few kinds of node
        // below them. The count over the whole scene catches anything else that piles up, such as
        // trail dots laid anew in each round.
        EXPECT_EQ(findAll<Node>().size(), nodes);
        EXPECT_EQ(snapshot(demo), before);
        // This flag lives in Utils, outside the scene, so neither the node count nor the snapshot
        // would show that a lesson had set it.
        EXPECT_FALSE(Utils::GetHasZibDestroyed());
        EXPECT_EQ(randomInt(), firstRandom);
    }
}

TEST_F(FirstTutorialTest, TheHandSwitchesOnTheAsteroidThatTheHeroThenCircles) {
    const Demonstration& demo = show(1);
    // An asteroid pulls while its gravity circle is hidden, hence the negation. The cast is to a
    // reference, so a planet of another type throws instead of passing unnoticed.
    const auto pulls = [](const Node& planet) {
        return !dynamic_cast<const Asteroid&>(planet).gravityCircle().isVisible();
    };
    // Both passes belong to one unbroken flight. The first looks 8 s after the start, between the
    // taps at 3.6 s and 10.6 s, and the second at 16 s, between those at 10.6 s and 18.6 s. A
    // restart between them would make the second pass see the first planet again.
    for (const auto& [on, off] :
         {std::pair{&demo.planet1(), &demo.planet2()}, std::pair{&demo.planet2(), &demo.planet1()}}) {
        wait(8);
        EXPECT_TRUE(pulls(*on));
        EXPECT_FALSE(pulls(*off));
        EXPECT_NEAR(distance(demo.demoHero.position(), on->position()), Orbit::radius, 25);
    }
    // The exact number of dots laid in those 16 s; a change to the flight's timing or to the
    // spacing of the dots changes it.
    EXPECT_EQ(demo.trail.children().size(), 53u);
}

TEST_F(FirstTutorialTest, TheHandTapsEachLessonsPlanetsInTurn) {
    // To a tenth of a second after the lesson is shown, and the planet that the finger reaches: 1 or 2.
    using Taps = std::vector<std::pair<float, int>>;
    const Taps rightThenLeft{{2.6f, 2}, {5.6f, 2}, {9.1f, 1}, {12.1f, 1}};
    const Taps rebound{{2.6f, 2}, {6.1f, 2}, {9.1f, 1}, {12.1f, 1}};
    const Taps taps[Lesson::count]{{{3.6f, 1}, {10.6f, 2}, {18.6f, 2}},
                                   {{3.6f, 1}, {10.6f, 2}, {18.6f, 2}},
                                   {{2.6f, 1}, {8.1f, 1}},
                                   {{2.6f, 1}, {8.1f, 2}, {11.1f, 2}},
                                   {{2.6f, 2}, {6.1f, 2}, {11.1f, 1}, {16.1f, 1}},
                                   rightThenLeft,
                                   rebound,
                                   rebound,
                                   rightThenLeft,
                                   rightThenLeft,
                                   rightThenLeft,
                                   {{2.6f, 1}, {11.3f, 1}, {14.3f, 1}},
                                   {{2.6f, 1}, {10.1f, 1}}};
    for (int number = 1; number <= Lesson::count; ++number) {
        SCOPED_TRACE(number);
        const Demonstration& demo = show(number);
        const Node& hand = *find<GuideHand>();
        // The number of planets limits the search below, so planet2() is not asked for in a lesson
        // that has only one.
        const auto planets = static_cast<int>(lesson(number).planets.size());
        const auto touching = [&] {
            for (int planet = 1; planet <= planets; ++planet) {
                const Node& target = planet == 1 ? demo.planet1() : demo.planet2();
                // The hand's position is compared with a point half its height below the planet's
                // centre, which is where the hand stands when its upper edge touches that centre.
                if (distance(hand.position(), target.position() - Vec2{0, hand.height() / 2}) < 0.5f)
                    return planet;
            }
            return 0;
        };

        Taps seen;
        // Watching goes on for a second after the last expected tap, so an extra one just behind
        // it is caught as well.
        for (int ticks = 1, was = 0; ticks <= ticksIn(taps[number - 1].back().first + 1); ++ticks) {
            tick();
            const int now = touching();
            // Only an arrival counts. A hand that rests on a planet for many ticks is one tap, and
            // it has to leave before the same planet can be counted again, as in the taps at 2.6 s
            // and 5.6 s on planet 2. The time is rounded to tenths by dividing a whole number by
            // ten: 2.58 s becomes 26 / 10, the same float as the literal 2.6f, so the lists can be
            // compared with ==.
            if (now && now != was)
                seen.emplace_back(std::round(static_cast<float>(ticks) / ticksPerSecond * 10) / 10, now);
            was = now;
        }
        EXPECT_EQ(seen, taps[number - 1]);
    }
}

TEST_F(FirstTutorialTest, TheHeroMeetsWhatEachLessonIsAbout) {
    // Seconds from take-off, and where the hero is then on the board of 960 x 1440.
    struct Meeting {
        int lesson;
        float seconds;
        Vec2 at;
    };
    // Each row is flown from a fresh start, so the two rows of lesson 3 do not depend on each
    // other. A height above 1440, as in its second row, lies beyond the top of the board.
    const Meeting meetings[]{
        {1, 9, {580, 820}},        // under the second asteroid, having swung over from the first
        {3, 7, {860, 1040}},       // out of the black hole and at the white one
        {3, 9, {480, 2740}},       // out of the white hole, through the gate
        {4, 7, {753.2f, 920}},     // round the right of the second asteroid, clear of the large planet
        {5, 6.2f, {380, 1160}},    // stopped in the gravity belt
        {6, 4.5f, {660, 1140}},    // on the exploding planet
        {7, 4.5f, {480, 940}},     // under the bouncy asteroid
        {8, 10.5f, {380, 1020}},   // beside the asteroid, grown again
        {9, 4.5f, {480, 1020}},    // on the second snowball
        {10, 10, {417.5f, 865}},   // where the snowball puts out its flames
        {11, 10, {860, 920}},      // at the bouncy wall
        {12, 7, {1460, 400}},      // flung out by the drone
        {13, 7, {871.4f, 541.4f}}, // off the asteroid for the gate
    };
    for (const auto& [number, seconds, at] : meetings) {
        SCOPED_TRACE(testing::Message() << "lesson " << number << " at " << seconds << " s");
        const Demonstration& demo = show(number);
        wait(demo.takeOffSeconds() + seconds);
        EXPECT_NEAR(demo.demoHero.x(), at.x, 1);
        EXPECT_NEAR(demo.demoHero.y(), at.y, 1);
    }
}

TEST_F(FirstTutorialTest, EachHintBlinksTheIconOfItsKindOfRule) {
    using Icons = std::vector<std::string>;
    // One list for each lesson, with one entry for each hint in the order shown. An empty string
    // is a hint without an icon, while an empty list is a lesson without hints.
    const Icons expected[] = {{},
                              {"exclamation.png", ""},
                              {},
                              {"exclamation_red.png", "exclamation_red.png", ""},
                              {"tick_red.png", "exclamation_red.png", ""},
                              {"exclamation_red.png"},
                              {"tick_red.png"},
                              {"tick_red.png"},
                              {"exclamation.png"},
                              {"exclamation.png", ""},
                              {"exclamation.png"},
                              {"exclamation.png", ""},
                              {"exclamation.png"}};
    // Identifies a sprite by the texture it draws and gives the icon's file name, or an empty
    // string for a sprite that is none of the three.
    const auto showsPicture = [](const Sprite& sprite) -> std::string {
        for (const char* icon : {"exclamation.png", "exclamation_red.png", "tick_red.png"})
            if (sprite.frame().texture == assets().picture(icon).texture)
                return icon;
        return "";
    };
    for (int number = 1; number <= Lesson::count; ++number) {
        SCOPED_TRACE(testing::Message() << "lesson " << number);
        show(number);
        // Each hint's words, in the order shown, with the icon that stands above their middle, if any.
        const std::vector<Label*> words = hintWords(number);
        std::vector<const Sprite*> icons;
        for (const Sprite* sprite : findAll<Sprite>())
            if (!showsPicture(*sprite).empty())
                icons.push_back(sprite);
        Icons drawn;
        std::vector<const Sprite*> above;
        for (const Label* label : words) {
            // An icon belongs to a hint if it is centred on the same x to within one unit and is
            // higher up. The label's own y is not tied to the icon's by any exact distance.
            const auto icon = std::ranges::find_if(icons, [label](const Sprite* sprite) {
                return std::abs(sprite->x() - label->x()) < 1 && sprite->y() > label->y();
            });
            drawn.push_back(icon == icons.end() ? "" : showsPicture(**icon));
            if (icon != icons.end())
                above.push_back(*icon);
        }
        EXPECT_EQ(drawn, expected[number - 1]);
        // The comparison above sees only icons that some hint claimed; this one fails for an icon
        // left hanging by itself.
        EXPECT_EQ(above.size(), icons.size()) << "an icon stands above no hint";
        // Each icon fades out and in again within two seconds.
        std::vector<float> faintest(above.size(), 255), brightest(above.size(), 0);
        // Opacity runs from 0 to 255. The extremes start at the wrong ends, so the first tick sets
        // both, and an icon that keeps one steady opacity fails one limit or the other.
        for (int i = 0; i < ticksIn(2); ++i, tick())
            for (std::size_t k = 0; k < above.size(); ++k) {
                faintest[k] = std::min(faintest[k], above[k]->opacity());
                brightest[k] = std::max(brightest[k], above[k]->opacity());
            }
        for (std::size_t k = 0; k < above.size(); ++k)
            EXPECT_TRUE(faintest[k] < 25 && brightest[k] > 230) << "icon " << k << " does not blink";
    }
}

TEST_F(FirstTutorialTest, SolarHintsStandAHundredAboveTheMiddleOfWhatIsShown) {
    for (const Size frame : {Size{960, 1440}, {640, 1136}, {768, 1024}, {320, 480}}) {
        restart(frame);
        const Rect visible = view().visibleArea();
        const float l = visible.left(), r = visible.right();
        // Indexed by lesson number minus 6, with one x for each hint. The edges are read anew for
        // each frame because the visible area follows the frame's shape. In an area of 960 by 1440
        // from the origin, lesson 6's hint belongs at (760, 820).
        const std::vector<float> across[] = {{r - 200},          {r - 200}, {r - 190},          {r - 190},
                                             {r - 190, l + 230}, {l + 250}, {l + 250, r - 230}, {l + 400}};
        for (int number = 6; number <= Lesson::count; ++number) {
            SCOPED_TRACE(testing::Message() << "lesson " << number << " at height " << frame.height);
            using Places = std::vector<std::array<float, 2>>; // which the test prints readably
            Places places;
            for (const HintDef& hint : lesson(number).hints)
                places.push_back({hint.at.x, hint.at.y});
            Places expected;
            for (const float x : across[number - 6])
                expected.push_back({x, visible.top() / 2 + 100});
            EXPECT_EQ(places, expected);
        }
    }
}

TEST_F(FirstTutorialTest, HintsAndButtonAreWhollyOnScreenAndClearOfEachOther) {
    for (const Size frame : {Size{960, 1440}, {640, 1136}, {768, 1024}, {320, 480}}) {
        for (int number = 1; number <= Lesson::count; ++number) {
            SCOPED_TRACE(testing::Message() << "lesson " << number << " at height " << frame.height);
            show(number, frame);
            // The OK button has to come first: its box is then taken.front(), which the check for
            // the touching columns relies on.
            std::vector<const Node*> shown{&find<FirstTutorial>()->okButton()};
            std::ranges::copy(hintWords(number), std::back_inserter(shown));

            const Rect screen = view().visibleArea();
            // On a tall phone lesson 12's two columns, at their own size, meet: only their trailing spaces touch.
            const bool columnsMeet = number == 12 && frame.height == 1136;
            std::vector<Rect> taken;
            for (const Node* node : shown) {
                const Rect box = node->toScene().bounds({{}, node->size()});
                // The box is upright, so its two opposite corners being on the screen puts all of
                // it there.
                EXPECT_TRUE(screen.contains(box.origin) && screen.contains({box.right(), box.top()}));
                const auto clear = [&](const Rect& other) { return !other.intersects(box); };
                if (!columnsMeet || node == shown.front())
                    EXPECT_TRUE(std::ranges::all_of(taken, clear));
                else
                    EXPECT_TRUE(clear(taken.front())) << "on the button";
                taken.push_back(box);
            }
        }
    }
}

TEST_F(FirstTutorialTest, TheFlasksStandClearOfTheHint) {
    constexpr float apart = 6;
    for (const Size frame : {Size{960, 1440}, {640, 1136}, {768, 1024}, {320, 480}}) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        show(8, frame);
        std::vector<Rect> letters;
        for (const Label* label : hintWords(8))
            std::ranges::copy(glyphInk(*label), std::back_inserter(letters));
        // Without letters the loops below would compare nothing and the test would pass.
        ASSERT_FALSE(letters.empty()) << "no letter of the hint was found";
        for (const char* file : {"help_shrink.png", "help_expand.png"}) {
            const std::vector<Sprite*> sprites = findAll<Sprite>();
            const auto flask = std::ranges::find_if(
                sprites, [&](const Sprite* s) { return s->frame().texture == assets().picture(file).texture; });
            ASSERT_NE(flask, sprites.end()) << file << " is not shown";
            const PicturePixels pixels(**flask, file);
            for (int y = 0; y < pixels.height(); ++y)
                for (int x = 0; x < pixels.width(); ++x) {
                    // Faint pixels at a flask's edge may come near a letter; only those that would
                    // cover it count.
                    if (!opaque(pixels.at(x, y)))
                        continue;
                    const Vec2 at = pixels.inScene(static_cast<float>(x), static_cast<float>(y));
                    // Each letter's box is widened by 6 on every side. For a letter from x = 100
                    // to 120, a pixel centred at 125 on the same height fails and one at 126
                    // passes.
                    for (const Rect& letter : letters)
                        ASSERT_FALSE(at.x > letter.left() - apart && at.x < letter.right() + apart &&
                                     at.y > letter.bottom() - apart && at.y < letter.top() + apart)
                            << file << " touches a letter of the hint";
                }
        }
    }
}

TEST_F(FirstTutorialTest, EveryHintReadsOverWhatPassesBehindIt) {
    // Of the screen's pixels round a letter, the share that may be bright: the outline keeps the rest dark.
    constexpr float brightShare = 0.05f;
    // How far round each letter the outline must be dark, in points of the lesson's layout.
    constexpr float outlinePoints = 3;
    // The weights add up to 1, so the result runs from 0 for black to 1 for white.
    const auto brightness = [](const Pixel& p) { return (0.3f * p.r + 0.59f * p.g + 0.11f * p.b) / 255; };
    for (const Size frame : {Size{960, 1440}, {640, 1136}, {768, 1024}, {320, 480}})
        for (int number = 2; number <= Lesson::count; ++number) {
            if (number == 3)
                continue; // no hints
            SCOPED_TRACE(testing::Message() << "lesson " << number << " at " << frame.width << "x" << frame.height);
            show(number, frame);
            tick(480);
            const std::vector<Label*> letters = hintWords(number);
            // No tick may come between this picture and the next one: the letters must stand on
            // the same pixels in both, because the mask made from the second is laid over the
            // first.
            const Image shown = Screenshot::take().image;
            // The letters alone, over nothing: everything beside them and their parents is hidden for a moment.
            std::set<const Node*> kept(letters.begin(), letters.end());
            // Parents have to stay visible, or the labels would vanish with them.
            for (const Label* label : letters)
                for (const Node* node = label->parent(); node; node = node->parent())
                    kept.insert(node);
            // Only nodes that are visible now are noted, so showing them again does not reveal one
            // that the lesson itself had hidden.
            std::vector<Node*> hidden;
            for (const Node* node : kept)
                for (const auto& child : node->children())
                    if (!kept.contains(child.get()) && child->isVisible())
                        hidden.push_back(&child->setVisible(false));
            const Image alone = Screenshot::take().image;
            for (Node* node : hidden)
                node->setVisible(true);

            const float pixelsPerPoint = frame.width / view().visibleArea().size.width * FirstTutorial::shownScale;
            // Three points make 3 pixels at one pixel to a point and 1 pixel at a third of one.
            // The lower limit of 1 keeps a ring to look at on the smallest screens.
            const int reach = std::max(1, static_cast<int>(std::lround(outlinePoints * pixelsPerPoint)));
            const Rect visible = view().visibleArea();
            // Clamping leaves room for reach on both sides, so later steps of that size stay
            // inside the picture. With a width of 960 and a reach of 3, columns run from 3 to 956
            // and the widened ones from 0 to 959.
            const auto column = [&](float x) {
                return std::clamp(static_cast<int>((x - visible.left()) * frame.width / visible.size.width), reach,
                                  shown.width - reach - 1);
            };
            // Scene heights grow upwards and picture rows downwards, so the row is measured from
            // the top of the visible area.
            const auto row = [&](float y) {
                return std::clamp(static_cast<int>((visible.top() - y) * frame.height / visible.size.height), reach,
                                  shown.height - reach - 1);
            };

            // The ring is what lies within reach of the letters; it is only looked for about the hints.
            int top = shown.height, bottom = 0, left = shown.width, right = 0;
            for (const Label* label : letters) {
                const Rect box = label->toScene().bounds({{}, label->size()});
                top = std::min(top, row(box.top()) - reach), bottom = std::max(bottom, row(box.bottom()) + reach);
                left = std::min(left, column(box.left()) - reach), right = std::max(right, column(box.right()) + reach);
            }
            const auto index = [&](int x, int y) { return static_cast<std::size_t>(y) * shown.width + x; };
            // One byte for each pixel, all zero at first, which the |= below depends on. They hold
            // the letters, the letters spread sideways, and those spread up and down as well.
            std::vector<std::uint8_t> letter(shown.pixels.size()), across(shown.pixels.size()),
                near(shown.pixels.size());
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x)
                    letter[index(x, y)] = brightness(alone.at(x, y)) > 0.5f;
            // Spreading first along rows and then along columns marks a full square round each
            // letter pixel with far fewer reads: 7 + 7 for a pixel at a reach of 3 instead of 49.
            // The loops stop short of the region's edge by reach, so they read only what the
            // letter mask covers.
            for (int y = top; y <= bottom; ++y)
                for (int x = left + reach; x <= right - reach; ++x)
                    for (int d = x - reach; d <= x + reach; ++d)
                        across[index(x, y)] |= letter[index(d, y)];
            for (int y = top + reach; y <= bottom - reach; ++y)
                for (int x = left; x <= right; ++x)
                    for (int d = y - reach; d <= y + reach; ++d)
                        near[index(x, y)] |= across[index(x, d)];
            for (const Label* label : letters) {
                // The worst letter decides, not the average, since one letter lost against a
                // bright background would disappear among many good ones.
                float worst = 0;
                for (const Rect& glyph : glyphInk(*label)) {
                    int ring = 0, bright = 0;
                    for (int y = row(glyph.top()) - reach; y <= row(glyph.bottom()) + reach; ++y)
                        for (int x = column(glyph.left()) - reach; x <= column(glyph.right()) + reach; ++x) {
                            // The ring is what lies near a letter without being part of one. The
                            // mask holds every hint's letters, so a neighbouring letter inside
                            // this box is left out of the ring too.
                            if (!letter[index(x, y)] && near[index(x, y)]) {
                                ++ring;
                                bright += brightness(shown.at(x, y)) > 0.6f;
                            }
                        }
                    // A glyph with no ring counts as 0 instead of dividing by zero. With 200
                    // pixels in the ring, 10 bright ones just pass and 11 fail.
                    worst = std::max(worst, static_cast<float>(bright) / static_cast<float>(std::max(ring, 1)));
                }
                EXPECT_LE(worst, brightShare) << "round a letter of \"" << label->text() << "\"";
            }
        }
}

TEST_F(FirstTutorialTest, TheHeroSwingsRoundTheSolarPlanetsInSightOnEveryScreen) {
    constexpr float painted = 0.86f; // the ship's share of its picture's width, the rest being margin
    for (const Size frame : {Size{960, 1440}, {640, 1136}, {768, 1024}, {320, 480}}) {
        // The drone lesson flings the hero off the screen on purpose.
        for (const int number : {6, 7, 8, 9, 10, 11, 13}) {
            SCOPED_TRACE(testing::Message() << "lesson " << number << " at height " << frame.height);
            const Demonstration& demo = show(number, frame);
            const Rect screen = view().visibleArea();
            // The two extremes start at the opposite edges, so the first position measured
            // replaces both.
            float leftmost = screen.right();
            float rightmost = screen.left();
            // The extra 15 s outlast the longest round among these lessons, which is 13.2 s.
            for (int ticks = 0; ticks < ticksIn(Demonstration::firstClickSeconds + 15); ++ticks, tick()) {
                const Rect box = demo.demoHero.toScene().bounds({{}, demo.demoHero.size()});
                // The hero is measured only while it can be seen and its centre is below the top
                // edge; what it does after leaving upwards does not matter here. A picture 100
                // wide reaches 43 to either side of the centre.
                if (demo.demoHero.opacity() > 0 && box.centre().y < screen.top()) {
                    leftmost = std::min(leftmost, box.centre().x - box.size.width * painted / 2);
                    rightmost = std::max(rightmost, box.centre().x + box.size.width * painted / 2);
                }
            }
            EXPECT_GE(leftmost, screen.left());
            EXPECT_LE(rightmost, screen.right());
        }
    }
}

TEST_F(FirstTutorialTest, TheTrailIsRedOnTheTryThatFailsAndWhiteOnTheOneThatSucceeds) {
    // Seconds from take-off; none where a lesson has no dots of that colour. The trail of the holes runs out of time
    // in its second round, before it reaches them.
    constexpr float none = -1;
    struct Phases {
        int lesson;
        float redUntil, whiteFrom, whiteUntil;
    };
    // Lesson 6, for example, must lay its last red dot between 3.5 s and 4.5 s, its first white
    // one between 6.5 s and 7 s, and its last white one between 10.7 s and 11.7 s.
    constexpr Phases table[]{{3, none, 11, 17},      {4, 10, none, none},     {5, 6.2f, 8.2f, 15.2f},
                             {6, 4.5f, 6.5f, 11.7f}, {7, none, 0, 12.2f},     {8, none, 0, 12.2f},
                             {9, 4.5f, 6.5f, 11.7f}, {10, 4.5f, 6.5f, 11.7f}, {11, 4.5f, 6.5f, 11.7f},
                             {12, 6, 8, 12.9f},      {13, none, 0, 8.7f}};
    for (const auto& [number, redUntil, whiteFrom, whiteUntil] : table) {
        SCOPED_TRACE(number);
        const Demonstration& demo = show(number);
        // From here on tick 0 of the loop is the take-off, as the table needs.
        wait(demo.takeOffSeconds());
        const auto dotsIn = [&](const char* picture) {
            return std::ranges::count_if(demo.trail.children(), [&](const auto& dot) {
                return dynamic_cast<const Sprite&>(*dot).frame().texture == assets().picture(picture).texture;
            });
        };

        // When each dot of that colour was laid.
        std::vector<float> red;
        std::vector<float> white;
        // Growing a list to the number of dots now in the trail stamps only the new entries with
        // the present time and leaves the earlier ones alone. If there were 3 dots and now there
        // are 5, two times are added. The lists therefore stay in order, and front() and back()
        // are the first and last dot laid.
        for (int ticks = 0; ticks < ticksIn(30); ++ticks, tick())
            for (auto [times, picture] : {std::pair{&red, "dot_red.png"}, {&white, "dot.png"}})
                times->resize(dotsIn(picture), static_cast<float>(ticks) / ticksPerSecond);

        const auto between = [](float seconds, float from, float until) {
            EXPECT_GE(seconds, from);
            EXPECT_LE(seconds, until);
        };
        // A colour that appears where the table has none fails here, as does one that is missing.
        ASSERT_EQ(red.empty(), redUntil == none);
        if (!red.empty())
            between(red.back(), redUntil - 1, redUntil);
        ASSERT_EQ(white.empty(), whiteFrom == none);
        if (!white.empty()) {
            between(white.front(), whiteFrom, whiteFrom + 0.5f);
            between(white.back(), whiteUntil - 1, whiteUntil);
        }
    }
}

TEST_F(FirstTutorialTest, OnlyOkAnswersAndThenTheLevelDoes) {
    ASSERT_TRUE(openLevel(1));
    wait(1);
    // The search starts from the level's stage, so that it finds the asteroid in play and not one
    // that the demonstration shows.
    const Asteroid& asteroid = *findAll<Asteroid>(&level().stage).front();
    tap(asteroid);
    for (const MenuItem* button : findAll<MenuItem>(&level().hud))
        tap(*button);
    tick();
    ASSERT_TRUE(find<FirstTutorial>());
    // A visible circle means that the asteroid still does not pull, so the tap on it went
    // unanswered.
    EXPECT_TRUE(asteroid.gravityCircle().isVisible());
    EXPECT_FALSE(panelShows());

    tap(find<FirstTutorial>()->okButton());
    // No tick comes between the tap and this check: OK has to close the tutorial at once.
    EXPECT_FALSE(find<FirstTutorial>());
    EXPECT_TRUE(Utils::GetIsHelp());
    wait(8);
    EXPECT_FALSE(Utils::GetIsHelp());
    // The same tap on the same asteroid as before now takes effect, which shows that the tutorial
    // was what held it back.
    tap(asteroid);
    EXPECT_FALSE(asteroid.gravityCircle().isVisible());
}

TEST_F(FirstTutorialTest, EachLessonOpensOneLevelWhichIsNotDecidedWhileItIsWatched) {
    std::array<std::vector<int>, Lesson::count> levelsByLesson;
    for (const int number : everyLevel()) {
        ASSERT_TRUE(openLevel(number));
        if (!find<FirstTutorial>())
            continue;
        // Lessons are numbered from 1 in the rules. The checked at() throws if the number is out
        // of range, rather than writing beside the array.
        levelsByLesson.at(level().rules.opening.tutorial - 1).push_back(number);
        wait(60);
        EXPECT_FALSE(level().ending.isOver()) << "level " << number;
    }
    // Entry i is the level that opens lesson i + 1. The order is the lessons', not the levels':
    // lesson 12 belongs to level 113 and lesson 13 to level 111.
    constexpr int teachers[Lesson::count]{1, 11, 21, 41, 61, 71, 74, 78, 83, 84, 107, 113, 111};
    for (int i = 0; i < Lesson::count; ++i)
        EXPECT_EQ(levelsByLesson[i], std::vector{teachers[i]}) << "lesson " << i + 1;
}

} // namespace
} // namespace game
