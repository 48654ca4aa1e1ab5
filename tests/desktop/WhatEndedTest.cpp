// The one line the game ends with when it must: memory that runs out while a picture decodes names the picture, and
// every other failure says what it was, so a player's report tells what went wrong.

#include "proj.desktop/ending/WhatEnded.h"
#include "proj.desktop/ending/NoRoom.h"

#include "engine/render/RenderFixture.h"
#include "engine/render/Texture.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include <sys/resource.h>

namespace desktop {
namespace {

using WhatEndedTest = engine::RenderFixture;

#ifndef __SANITIZE_ADDRESS__
/// Decodes the picture with 32 MB of address space to spare, and ends with the line that the game would end with.
[[noreturn]] void decodeWithinLittleMore(const engine::Texture& texture) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line) && !line.starts_with("VmSize:")) {
    }
    const rlim_t most = std::stoull(line.substr(7)) * 1024 + 32 * 1024 * 1024;
    const rlimit limit{most, most};
    setrlimit(RLIMIT_AS, &limit);
    try {
        texture.decode();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", whatEnded(error, "playing").c_str());
        std::_Exit(1);
    }
    std::_Exit(0);
}
#endif

TEST_F(WhatEndedTest, MemoryThatRunsOutAsAPictureIsDecodedSaysWhichPictureInOneLine) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer sets aside more address space than any limit leaves";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 64 MB of pixels, from a file of some tens of kilobytes.
    ASSERT_TRUE(engine::savePng(engine::Image(8192, 2048, {20, 30, 40, 255}), folder / "large.png"));
    const engine::Texture* texture = engine::assets().picture("large.png").texture;
    ASSERT_TRUE(texture);
    EXPECT_EXIT(decodeWithinLittleMore(*texture), testing::ExitedWithCode(1),
                "^Quorvane ran out of memory while playing, decoding the picture large\\.png\\.\n$");
#endif
}

TEST(WhatEndedOtherwiseTest, AThreadThatCannotStartIsMemoryThatRanOutAndOtherFailuresSayWhatTheySay) {
    const std::system_error noThread(std::make_error_code(std::errc::resource_unavailable_try_again));
    EXPECT_EQ(whatEnded(noThread, "opening the window"),
              "Quorvane ran out of memory while opening the window: no thread could be started (" +
                  std::string(noThread.what()) + ").");
    const std::system_error denied(std::make_error_code(std::errc::permission_denied), "settings.json");
    EXPECT_EQ(whatEnded(denied, "saving"), denied.what());
    EXPECT_EQ(whatEnded(NoRoom("it needs some 840 MB, and the limit is 600 MB"), "opening the window"),
              "Quorvane ran out of memory while opening the window: it needs some 840 MB, and the limit is 600 MB.");
    EXPECT_EQ(whatEnded(std::runtime_error("the window cannot be made"), "opening the window"),
              "the window cannot be made");
}

} // namespace
} // namespace desktop
