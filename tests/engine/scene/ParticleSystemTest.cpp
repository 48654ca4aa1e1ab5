// The sparks, glows and trails of play: where each moves as its ship does, bursts that end and clear themselves, steady
// glows that never flicker, and a damaged definition refused rather than freezing the game.

#include "engine/scene/ParticleSystem.h"

#include "engine/Random.h"
#include "engine/render/RenderFixture.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

class ParticleSystemTest : public RenderFixture {
protected:
    /// Writes "p.plist": ten motionless dots a second that live for a second, unless `numbers` says otherwise.
    void define(std::map<std::string, float> numbers = {}, bool prewarm = false) {
        numbers.insert({{"count", 10}, {"life", 1}, {"duration", -1}, {"start_size", 2}, {"end_size", 2}});
        std::istringstream zeros("life_var rate delay radius radius_var angle angle_var speed speed_var drag orbit "
                                 "size_var fade_in rotation_var spin spin_var");
        for (std::string key; zeros >> key;)
            numbers.emplace(key, 0);
        std::ostringstream list;
        list << "<plist><dict><key>space</key><string>free</string><key>emitters</key><array><dict>"
             << "<key>texture</key><string>dot.png</string><key>additive</key><true/><key>align</key><false/>"
             << "<key>prewarm</key>" << (prewarm ? "<true/>" : "<false/>");
        for (const auto& [key, value] : numbers)
            list << "<key>" << key << "</key><real>" << value << "</real>";
        for (const char* key : {"offset", "spread", "gravity"})
            list << "<key>" << key << "</key><array><real>0</real><real>0</real></array>";
        for (const char* key : {"start_color", "end_color"})
            list << "<key>" << key << "</key><array><real>1</real><real>1</real><real>1</real><real>1</real></array>";
        writeFile("p.plist", list.str() + "</dict></array></dict></plist>");
        writePicture("dot.png", {2, 2, white});
    }

    /// The centres of the particles drawn, oldest first.
    static std::vector<Vec2> dots() {
        Canvas canvas(view());
        director().draw(canvas);
        std::vector<Vec2> centres;
        for (std::size_t i = 0; i < canvas.vertices().size(); i += 6)
            centres.push_back((canvas.vertices()[i].position + canvas.vertices()[i + 2].position) / 2);
        return centres;
    }
};

TEST_F(ParticleSystemTest, CatchesUpAfterUndrawnTicksAndLeavesTheGamesRandomNumbersAlone) {
    define({{"speed", 40}, {"orbit", 90}});
    resetRandom();
    const long first = randomInt();
    resetRandom();

    scene->add<ParticleSystem>("p.plist").setPosition({10, 10}).setScale(2);
    tick(6003);
    const std::vector<Vec2> seen = dots();
    ASSERT_EQ(seen.size(), 10u);
    const float age = 0.95f;
    const Vec2 expected = Vec2{10, 10} + Vec2{std::cos(radians(90 * age)), std::sin(radians(90 * age))} * (80 * age);
    EXPECT_LT(distance(seen.front(), expected), 0.01f);
    EXPECT_EQ(randomInt(), first);
}

TEST_F(ParticleSystemTest, EachSpaceFollowsWhatItShould) {
    define({{"count", 1}, {"duration", 0}});
    const std::pair<ParticleSpace, float> cases[]{
        {ParticleSpace::Free, 24}, {ParticleSpace::Relative, 26}, {ParticleSpace::Grouped, 27}};
    for (const auto& [space, x] : cases) {
        Node& level = scene->add<Layer>();
        Node& ship = level.add<Node>().setPosition({20, 20});
        Node& exhaust = ship.add<ParticleSystem>("p.plist", space);
        dots();
        exhaust.setX(1);
        ship.setX(22);
        level.setX(4);
        tick();
        EXPECT_EQ(dots(), (std::vector<Vec2>{{x, 20}}));
        level.remove();
    }
}

TEST_F(ParticleSystemTest, ABurstEndsAndRemovesItselfWithoutBeingDrawn) {
    define({{"delay", 0.25f}, {"duration", 0.25f}});
    tick(100);
    const auto& burst = scene->add<ParticleSystem>("p.plist").removeWhenDone();
    tick(29);
    EXPECT_TRUE(burst.isActive());
    tick(2);
    EXPECT_FALSE(burst.isActive());
    tick(58);
    EXPECT_EQ(scene->children().size(), 1u);
    tick(2);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesLiveOutAndRestartingBeginsAfresh) {
    define({}, true);
    auto& system = scene->add<ParticleSystem>("p.plist");
    system.setPosition({50, 50});
    EXPECT_FALSE(system.stop().isActive());
    EXPECT_TRUE(dots().empty()) << "stopped before it began";

    system.restart();
    tick(3);
    EXPECT_EQ(dots().size(), 10u) << "prewarmed";
    system.stop();
    tick(30);
    EXPECT_EQ(dots().size(), 5u);
    tick(30);
    EXPECT_TRUE(dots().empty());
}

// A steady emitter keeps its shape lit by several copies, each reborn as it dies: no frame may lack one or hold one
// too many, or the shape flickers. Two copies, half a life apart, are reborn in turn.
TEST_F(ParticleSystemTest, CopiesRebornAsTheyDieAreAllDrawnInEveryFrame) {
    define({{"count", 2}, {"life", 0.7f}}, true);
    scene->add<ParticleSystem>("p.plist");
    for (int frame = 0; frame < 300; ++frame) {
        ASSERT_EQ(dots().size(), 2u) << "frame " << frame;
        tick();
    }
}

// A glow that stands still can be one copy that outlives any scene: it must show from the first frame, and be that
// same copy ten minutes on, however many of the frames between were drawn.
TEST_F(ParticleSystemTest, ACopyThatOutlivesTheSceneIsBornOnceAndDrawnInEveryFrame) {
    define({{"count", 1}, {"life", 1e6f}, {"speed", 0.01f}});
    scene->add<ParticleSystem>("p.plist");
    for (int frame = 0; frame < 120; ++frame) {
        ASSERT_EQ(dots().size(), 1u) << "frame " << frame;
        tick();
    }
    tick(36000);
    const std::vector<Vec2> seen = dots();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen.front().x, 0.01f * 36120 / 60, 1e-3f) << "born again";
}

TEST_F(ParticleSystemTest, ASceneThatFadesOutKeepsItsParticlesAsTheyWere) {
    define();
    scene->add<ParticleSystem>("p.plist").setPosition({10, 10});
    tick(60);
    const std::size_t shown = dots().size();
    ASSERT_GT(shown, 0u);
    director().crossFadeTo(std::make_unique<Layer>(), 1);
    tick(5);
    EXPECT_EQ(dots().size(), shown);
}

TEST_F(ParticleSystemTest, ANumberThatIsNotFiniteOrOutOfItsRangeBreaksTheDefinition) {
    define();
    ASSERT_TRUE(ParticleDef::read(folder / "p.plist"));
    const std::pair<const char*, float> cases[] = {
        {"delay", NAN},       {"delay", -INFINITY}, {"delay", -1e30f},   {"rate", -1},    {"rate", NAN},
        {"life", 0},          {"life_var", 2},      {"angle", NAN},      {"drag", NAN},   {"drag", -1},
        {"speed", INFINITY},  {"duration", NAN},    {"start_size", NAN}, {"size_var", 3}, {"fade_in", -1},
        {"spin_var", -1e30f}, {"count", 0},         {"count", 20001},    {"rate", 30000}, {"fade_in", 2},
        {"end_size", NAN},    {"speed_var", -1},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key + (" " + std::to_string(value)));
        define({{key, value}});
        EXPECT_FALSE(ParticleDef::read(folder / "p.plist"));
    }
    define({{"count", 20001}, {"rate", 1}});
    EXPECT_FALSE(ParticleDef::read(folder / "p.plist")) << "more particles than a life may hold, however few are born";
    define();
    {
        std::ifstream in(folder / "p.plist");
        std::string list{std::istreambuf_iterator<char>(in), {}};
        const std::string red = "<key>start_color</key><array><real>1</real>";
        list.replace(list.find(red), red.size(), "<key>start_color</key><array><real>1.5</real>");
        writeFile("p.plist", list);
    }
    EXPECT_FALSE(ParticleDef::read(folder / "p.plist")) << "a colour past full";
    // Once such a definition froze the game, which bore its particles for ever when it drew them.
    define({{"delay", NAN}});
    scene->add<ParticleSystem>("p.plist");
    tick(2);
    EXPECT_TRUE(dots().empty());
    EXPECT_TRUE(assets().faulty().contains("p.plist"));
}

} // namespace
} // namespace engine
