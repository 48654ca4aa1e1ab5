// Every kind of asset is opened as the save is: a pipe or a device under an asset's name is refused at once, as a
// broken asset would be, and play goes on without it.

#include "engine/audio/Ogg.h"
#include "engine/render/Font.h"
#include "engine/render/FrameList.h"
#include "engine/render/ParticleDef.h"
#include "engine/render/Png.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

TEST(AssetFilesTest, APipeOrAnEndlessDeviceInPlaceOfAnyAssetIsRefusedWithoutWaiting) {
    // Before a reader learnt this it waited for a writer, for ever; the alarm turns that wait into a failure.
    constexpr unsigned patience = 10; // seconds
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TemporaryFolder temporary;
    const std::filesystem::path fifo = temporary.path() / "fifo";
    const std::filesystem::path endless = temporary.path() / "endless";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", endless);

    const std::vector<std::pair<const char*, std::function<bool(const std::filesystem::path&)>>> readers{
        {"picture", [](const auto& file) { return loadPng(file, Palette::Keep).empty(); }},
        {"window icon", [](const auto& file) { return loadStraightPng(file).empty(); }},
        {"picture's size", [](const auto& file) { return !pngSize(pngStart(file)); }},
        {"frame list", [](const auto& file) { return !FrameList::read(file); }},
        {"particles", [](const auto& file) { return !ParticleDef::read(file); }},
        {"font", [](const auto& file) { return !Font::open(file); }},
        {"effect", [](const auto& file) { return !decodeOgg(file); }},
        {"tune", [](const auto& file) { return !streamOgg(file); }},
    };
    for (const auto& [kind, refuses] : readers) {
        for (const std::filesystem::path& file : {fifo, endless}) {
            SCOPED_TRACE(std::string(kind) + " from " + file.filename().string());
            EXPECT_EXIT(
                {
                    alarm(patience);
                    std::_Exit(refuses(file) ? 0 : 1);
                },
                testing::ExitedWithCode(0), "");
        }
    }
}

// A damaged font that says its letters or lines reach dozens of font sizes would have every glyph fill gigabytes.
TEST(AssetFilesTest, AFontWhoseLettersReachFarBeyondItsSizeDrawsWithoutThem) {
    const TemporaryFolder temporary;
    std::ifstream in(std::filesystem::path(RESOURCES_DIR) / "SpaceRanger.ttf", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // Few units to the size make every measure of the font vast.
    const std::size_t head = bytes.find("head");
    ASSERT_LT(head, 12 + 16 * 64);
    const auto offset = static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[head + 8])) << 24 |
                        static_cast<std::uint8_t>(bytes[head + 9]) << 16 |
                        static_cast<std::uint8_t>(bytes[head + 10]) << 8 | static_cast<std::uint8_t>(bytes[head + 11]);
    constexpr std::size_t unitsPerEm = 18;
    bytes[offset + unitsPerEm] = 0;
    bytes[offset + unitsPerEm + 1] = 16;
    std::ofstream(temporary.path() / "vast.ttf", std::ios::binary) << bytes;
    EXPECT_FALSE(Font::open(temporary.path() / "vast.ttf"));

    // Lines of a sound height, and a glyph that claims to reach ninety sizes.
    const auto font = Font::open(TESTS_DIR "/engine/render/fonts/far_reaching_glyphs.ttf");
    ASSERT_TRUE(font);
    EXPECT_FALSE(font->glyph(U'g', 150).frame.texture);
}

} // namespace
} // namespace engine
