// A recorded flight that is garbled or unfair, touching too soon, off the screen or on a button, is refused with the
// line it fails at, so no flight clears a level that a player could not.

#include "Replay.h"
#include "Sandbox.h"

#include <gmock/gmock.h>

#include <sstream>

namespace sim {
namespace {

TEST(RunTest, RefusesFlightsThatAreGarbledOrUnfair) {
    const std::pair<const char*, const char*> cases[] = {
        {"10 tap 240", "line 1"},
        {"# fine\n10 tap 240 380 7", "line 2"},
        {"10 hop 240 380", "line 1"},
        {"30 tap 240 380\n10 tap 240 380", "back in time"},
        {"10 tap 240 380\n22 tap 240 380\n33 tap 240 380", "tick 33: the touch comes too soon"},
        {"10 tap 260 1640", "off the screen"},
        {"10 tap 90 1350", "on a button"}, // pause
        {"10 tap 70 93", "on a button"},   // the power-up panel
        {"10 move 240 380", "no finger"},
    };
    for (const auto& [text, complaint] : cases) {
        const Sandbox sandbox({.resources = RESOURCES_DIR});
        sim::Run run(1);
        std::istringstream stream(text);
        EXPECT_THAT([&] { replay(run, parseFlight(stream)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)))
            << text;
    }
}

} // namespace
} // namespace sim
