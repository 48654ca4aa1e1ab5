#include "engine/audio/MixerDevice.h"
#include "engine/render/RenderFixture.h"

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

TEST_F(AudioTest, TheMixerPlaysEveryBuiltSoundAndRefusesABrokenOne) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(openMixerDevice(), nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = openMixerDevice();
    ASSERT_NE(device, nullptr);

    SoundId id = 0;
    for (const auto& file : std::filesystem::directory_iterator(RESOURCES_DIR)) {
        if (file.path().extension() == ".ogg") {
            EXPECT_TRUE(device->playEffect(file, ++id) && device->playMusic(file)) << file;
        }
    }
    EXPECT_GT(id, 0u);
    writeFile("broken.ogg", "OggS and no more");
    // A cut file plays up to the cut, and would then stop or start over without a word.
    const auto tune = std::filesystem::path(RESOURCES_DIR) / "laststagemusic.ogg";
    std::filesystem::copy_file(tune, folder / "cut.ogg");
    std::filesystem::resize_file(folder / "cut.ogg", std::filesystem::file_size(tune) * 3 / 4);
    for (const char* broken : {"broken.ogg", "cut.ogg"}) {
        EXPECT_FALSE(device->playEffect(folder / broken, ++id)) << broken;
        EXPECT_FALSE(device->playMusic(folder / broken)) << broken;
    }
}

} // namespace
} // namespace engine
