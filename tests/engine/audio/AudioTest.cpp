#include "engine/audio/Ogg.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/render/RenderFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>

namespace engine {
namespace {

using AudioTest = RenderFixture;

TEST_F(AudioTest, KeepsItsStateWithoutADevice) {
    writeFile("tune.ogg", "");
    audio().playMusic("tune.ogg");
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().stopMusic();
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());

    audio().setMusicVolume(1.5f);
    EXPECT_EQ(audio().musicVolume(), 1);
    audio().setMusicVolume(-0.1f);
    EXPECT_EQ(audio().musicVolume(), 0);
}

TEST_F(AudioTest, WithoutAnOutputItSaysSoInOneLineAndPlaysSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    SdlAudioDevice device;
    EXPECT_FALSE(device.open());
    const std::filesystem::path resources = RESOURCES_DIR;
    EXPECT_TRUE(device.playEffect(resources / "coin.ogg", 1));
    EXPECT_TRUE(device.playMusic(resources / "laststagemusic.ogg"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, testing::StartsWith("no sound device, playing silently: "));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

TEST_F(AudioTest, TheOutputPlaysEveryBuiltSoundAndRefusesABrokenOne) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioDevice device;
    ASSERT_TRUE(device.open());

    SoundId id = 0;
    for (const auto& file : std::filesystem::directory_iterator(RESOURCES_DIR)) {
        if (file.path().extension() == ".ogg") {
            EXPECT_TRUE(device.playEffect(file, ++id) && device.playMusic(file)) << file;
        }
    }
    EXPECT_GT(id, 0u);
    writeFile("broken.ogg", "OggS and no more");
    writeFile("text.ogg", "this is no sound, whatever its name says");
    // A cut file plays up to the cut, and would then stop or start over without a word.
    const auto tune = std::filesystem::path(RESOURCES_DIR) / "laststagemusic.ogg";
    std::filesystem::copy_file(tune, folder / "cut.ogg");
    std::filesystem::resize_file(folder / "cut.ogg", std::filesystem::file_size(tune) * 3 / 4);
    for (const char* broken : {"broken.ogg", "text.ogg", "cut.ogg"}) {
        EXPECT_FALSE(device.playEffect(folder / broken, ++id)) << broken;
        EXPECT_FALSE(device.playMusic(folder / broken)) << broken;
    }
}

// A mono effect streamed as a tune: brought to stereo, it starts over exactly where the file ends.
TEST_F(AudioTest, AStreamedTuneLoopsWithoutAGap) {
    const auto file = std::filesystem::path(RESOURCES_DIR) / "coin.ogg";
    const std::optional<Pcm> whole = decodeOgg(file);
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->channels, 1);
    const std::size_t frames = whole->frames();
    EXPECT_NEAR(static_cast<double>(frames) / outputRate, 0.626, 0.01);

    Mixer mixer;
    mixer.playMusic(streamOgg(file));
    std::vector<std::int16_t> out(2 * frames * outputChannels + 2);
    mixer.mix(out);
    const auto loudest = std::ranges::max(out, {}, [](std::int16_t sample) { return std::abs(sample); });
    EXPECT_GT(std::abs(loudest), 1000);
    EXPECT_LT(std::abs(loudest), 32767) << "clipped";
    for (std::size_t i = 0; i < frames * outputChannels; ++i) {
        ASSERT_EQ(out[i + frames * outputChannels], out[i]) << "sample " << i;
        ASSERT_EQ(out[i], out[i ^ 1]) << "mono is heard from both sides, sample " << i;
    }
}

/// A fifth of a second of a loud tone, encoded as the art's sounds are.
std::filesystem::path writeTone(const std::filesystem::path& folder, int rate, int channels) {
    const auto frames = static_cast<std::size_t>(rate / 5);
    std::vector<std::int16_t> samples;
    for (std::size_t frame = 0; frame < frames; ++frame)
        samples.insert(samples.end(), static_cast<std::size_t>(channels),
                       static_cast<std::int16_t>(12000 * std::sin(2 * std::numbers::pi * 440 * frame / rate)));
    const auto name = folder / ("tone" + std::to_string(rate) + "x" + std::to_string(channels));
    std::ofstream wav(name.string() + ".wav", std::ios::binary);
    const auto word = [&](std::uint32_t value, int bytes) { wav.write(reinterpret_cast<const char*>(&value), bytes); };
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    wav << "RIFF";
    word(36 + dataSize, 4);
    wav << "WAVEfmt ";
    word(16, 4), word(1, 2), word(channels, 2), word(rate, 4), word(rate * channels * 2, 4), word(channels * 2, 2);
    word(16, 2);
    wav << "data";
    word(dataSize, 4);
    wav.write(reinterpret_cast<const char*>(samples.data()), dataSize);
    wav.close();
    const std::string encode = "oggenc -Q -o '" + name.string() + ".ogg' '" + name.string() + ".wav'";
    EXPECT_EQ(std::system(encode.c_str()), 0) << encode;
    return name.string() + ".ogg";
}

TEST_F(AudioTest, SoundsOfOtherRatesAndChannelsAreBroughtToTheOutputsWhole) {
    const struct { int rate, channels, kept; } cases[] = {{22050, 1, 1}, {48000, 2, 2}, {44100, 4, 2}};
    for (const auto& test : cases) {
        const auto file = writeTone(folder, test.rate, test.channels);
        SCOPED_TRACE(file.filename().string());
        const std::optional<Pcm> whole = decodeOgg(file);
        ASSERT_TRUE(whole);
        EXPECT_EQ(whole->channels, test.kept);
        EXPECT_EQ(whole->frames(), outputRate / 5);
        const auto loudest = std::ranges::max(whole->samples, {}, [](std::int16_t sample) { return std::abs(sample); });
        EXPECT_NEAR(std::abs(loudest), 12000, 1000);

        // Streamed, it lasts as long, and starts over where it ended.
        Mixer mixer;
        mixer.playMusic(streamOgg(file));
        const std::size_t period = whole->frames() * outputChannels;
        std::vector<std::int16_t> out(2 * period);
        mixer.mix(out);
        EXPECT_TRUE(std::equal(out.begin(), out.begin() + period, out.begin() + period));
    }
}

} // namespace
} // namespace engine
