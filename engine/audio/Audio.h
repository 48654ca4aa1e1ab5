#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Assets;

/// Effects by file name, and one looping tune. Volumes are global and clamped to 0..1.
/// Without a device it still keeps its state and checks that its files exist. Files are found among `assets`, which
/// hears of those that are missing or broken.
class Audio {
public:
    Audio(std::unique_ptr<AudioDevice> device, Assets& assets);

    void preloadEffect(std::string_view file);
    SoundId playEffect(std::string_view file);
    void stopEffect(SoundId id);
    void stopEffects();
    void pauseEffects();
    void resumeEffects();
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

    void playMusic(std::string_view file);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Started, and neither stopped nor paused.
    bool isMusicPlaying() const { return !music_.empty() && !musicPaused_; }
    /// The tune that was started and not stopped; empty if none.
    std::string_view music() const { return music_; }
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

private:
    std::unique_ptr<AudioDevice> device_;
    Assets& assets_;
    SoundId lastId_ = 0;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    std::string music_;
    bool musicPaused_ = false;
};

} // namespace engine
