// The game's own files read and written safely: read whole up to a limit however the system gives their size, and a
// file written to replace the save never one that something else has put under its name.

#include "engine/storage/File.h"

#include "support/TemporaryFolder.h"

#include <array>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// A file is read whole up to its limit and refused beyond it, whether it is empty, small or large.
TEST(FileTest, ReadsAWholeFileUpToItsLimit) {
    const TemporaryFolder temporary;
    const auto file = temporary.path() / "bytes";
    for (const std::size_t size : std::array<std::size_t, 5>{0, 1, 4095, 4097, 300'000}) {
        std::string written(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            written[i] = static_cast<char>(i * 7 + i / 251);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << written;
        EXPECT_EQ(File(file, File::Mode::Read).readAll(size), written) << size;
        if (size > 0) {
            EXPECT_THROW(File(file, File::Mode::Read).readAll(size - 1), std::system_error) << size;
        }
    }
}

// A file whose size the system gives as nothing, as its own status files do, is still read to its end, with or
// without a limit.
TEST(FileTest, AFileThatHoldsMoreThanItsSizeSaysIsReadToItsEnd) {
    for (const std::size_t most : {std::size_t{1} << 20, std::numeric_limits<std::size_t>::max()}) {
        const std::string status = File("/proc/self/status", File::Mode::Read).readAll(most);
        EXPECT_NE(status.find("VmHWM"), std::string::npos) << most;
    }
    EXPECT_THROW(File("/proc/self/status", File::Mode::Read).readAll(16), std::system_error);
}

// A working file is written only where nothing stands under its name, so that whatever is put there between
// clearing the name and opening it is never written through: a second name of another file, or a link.
TEST(FileTest, AFileToReplaceIsNeverOneThatStandsThere) {
    const TemporaryFolder temporary;
    const auto precious = temporary.path() / "precious";
    const auto working = temporary.path() / "working";
    const std::function<void()> putInTheWay[] = {
        [&] { std::filesystem::create_hard_link(precious, working); },
        [&] { std::filesystem::create_symlink(precious, working); },
    };
    for (const auto& put : putInTheWay) {
        std::ofstream(precious) << "not ours";
        std::filesystem::remove(working);
        put();
        EXPECT_THROW(File(working, File::Mode::Replace).write("ours"), std::system_error);
        std::ifstream stream(precious);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "not ours");
    }
    std::filesystem::remove(working);
    File(working, File::Mode::Replace).write("ours");
    EXPECT_EQ(std::filesystem::file_size(working), 4U);
}

} // namespace
} // namespace engine
