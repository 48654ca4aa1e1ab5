#include "engine/audio/Ogg.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/render/RenderFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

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

} // namespace
} // namespace engine
