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
    EXPECT_FALSE(device->playEffect(folder / "broken.ogg", ++id));
    EXPECT_FALSE(device->playMusic(folder / "broken.ogg"));
}

} // namespace
} // namespace engine
