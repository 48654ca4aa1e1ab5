#include "engine/storage/File.h"

#include "support/TemporaryFolder.h"

#include <array>
#include <fstream>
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

} // namespace
} // namespace engine
