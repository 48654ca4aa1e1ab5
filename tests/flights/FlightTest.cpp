// Recorded flights that clear every level on every screen, so a change that makes a level unbeatable shows at once,
// and rounds of all levels in a row that leave no memory behind and end alike drawn or not at any refresh rate.

#include "Replay.h"
#include "Sandbox.h"
#include "engine/Host.h"
#include "engine/Random.h"
#include "engine/Screenshot.h"
#include "engine/render/Canvas.h"
#include "hud/HudLayer.h"
#include "hud/LevelHud.h"
#include "support/EveryLevel.h"

#include <gmock/gmock.h>

#include <fstream>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace sim {
namespace {

using namespace game;

const std::filesystem::path flights = TESTS_DIR "/flights";

/// The frame that the game is made for keeps its flights at the top; each other frame has a folder of its own.
constexpr std::string_view defaultFrame = "960x1440";
const std::vector<std::string> frames{std::string(defaultFrame), "640x1136", "768x1024", "320x480"};

std::filesystem::path flightFile(int level, const std::string& frame = std::string(defaultFrame)) {
    const std::filesystem::path folder = frame == defaultFrame ? flights : flights / frame;
    return folder / (classOfLevel(level) + ".txt");
}

/// unflown.txt has a line for each level and frame that no flight is known to clear: the frame, the class, and why.
std::optional<std::string> whyUnflown(int level, const std::string& frame = std::string(defaultFrame)) {
    std::ifstream list(flights / "unflown.txt");
    for (std::string listedFrame, name, reason; list >> listedFrame;) {
        if (listedFrame.starts_with('#') || !(list >> name)) {
            std::getline(list, reason);
            continue;
        }
        std::getline(list, reason);
        if (listedFrame == frame && (name == classOfLevel(level) || name == classOfLevel(level) + ':'))
            return reason;
    }
    return std::nullopt;
}

struct Flown {
    std::string frame;
    int level = 0;
};

void PrintTo(const Flown& flown, std::ostream* out) {
    *out << "level " << flown.level << " at " << flown.frame;
}

std::vector<Flown> everyLevelAtEveryFrame() {
    std::vector<Flown> all;
    for (const std::string& frame : frames)
        for (const int level : everyLevel())
            all.push_back({frame, level});
    return all;
}

class FlightTest : public testing::TestWithParam<Flown> {};

TEST_P(FlightTest, ClearsTheLevel) {
    const auto& [frame, number] = GetParam();
    if (const auto reason = whyUnflown(number, frame)) {
        ASSERT_FALSE(exists(flightFile(number, frame))) << "it has a flight, so take it off unflown.txt";
        GTEST_SKIP() << *reason;
    }

    Sandbox sandbox({.frame = engine::parseFrame(frame), .resources = RESOURCES_DIR});
    sim::Run run(number);
    const Verdict verdict = replay(run, loadFlight(flightFile(number, frame)));
    const std::string folder = frame == defaultFrame ? "" : "/" + frame;
    ASSERT_TRUE(verdict.cleared()) << "to mend it: quorvane-sim solve " << number << " --frame " << frame
                                   << " --write tests/flights" << folder;

    sandbox.tick(5 * ticksPerSecond);
    EXPECT_EQ(run.level().hud.overlay().showing(), HudLayer::Showing::Cleared);
    EXPECT_EQ(settings().getInt(run.level().id().starKey()), verdict.score);
    EXPECT_THAT(assets().faulty(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, FlightTest, testing::ValuesIn(everyLevelAtEveryFrame()),
                         [](const auto& info) { return classOfLevel(info.param.level) + "_" + info.param.frame; });

std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

TEST(MarathonTest, ThreeRoundsOfAllLevelsLeaveNothingBehind) {
    Sandbox sandbox({.resources = RESOURCES_DIR});
    std::vector<std::size_t> heapAfterRound;
    for (int round = 0; round < 3; ++round) {
        for (const int number : everyLevel()) {
            // Flights are recorded from the start of the random sequence, with the device held level.
            resetRandom();
            input().setTilt(0);
            sim::Run run(number);
            if (!whyUnflown(number)) {
                EXPECT_TRUE(replay(run, loadFlight(flightFile(number))).cleared()) << "level " << number;
            }
        }
        sandbox.open("MainScreen");
        heapAfterRound.push_back(heapInUse());
    }
    // The first round fills the caches. The slack is for blocks that the allocator keeps at hand.
    EXPECT_LE(heapAfterRound[2], heapAfterRound[1] + 16 * 1024);
}

/// Flies as a window would: each frame runs the ticks that are due, and is drawn.
Verdict flyOnDisplay(int number, const Flight& flight, int hertz) {
    const Sandbox sandbox({.resources = RESOURCES_DIR});
    Run run(number);
    FrameClock clock;
    for (int frame = 0; isWorthFollowing(run, flight); ++frame) {
        for (int due = clock.advance(1.0 / hertz); due > 0 && !run.isOver(); --due)
            run.follow(flight);
        Canvas canvas(view());
        director().draw(canvas);
        if (frame == hertz)
            Screenshot::take(0.1f);
    }
    return replay(run, flight);
}

TEST(FlightOnDisplayTest, EndsAsItDoesUndrawnAtEveryRate) {
    for (const int number : {1, 71}) {
        const Flight flight = loadFlight(flightFile(number));
        const Verdict undrawn = [&] {
            const Sandbox sandbox({.resources = RESOURCES_DIR});
            sim::Run run(number);
            return replay(run, flight);
        }();
        for (const int hertz : {30, 60, 144}) {
            SCOPED_TRACE(testing::Message() << "level " << number << " at " << hertz << " Hz");
            const Verdict drawn = flyOnDisplay(number, flight, hertz);
            EXPECT_TRUE(drawn.cleared());
            EXPECT_EQ(drawn.ticks, undrawn.ticks);
            EXPECT_EQ(drawn.hero, undrawn.hero);
        }
    }
}

} // namespace
} // namespace sim
