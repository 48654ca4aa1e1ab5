#pragma once

#include <memory>
#include <string_view>

namespace engine {

/// Names one playing of an effect. 0 names none.
using SoundId = unsigned;

/// What makes the noise. Without one, everything below still keeps its state and checks that its files exist.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
};

/// Effects by file name, and one looping tune. Volumes are global and clamped to 0..1.
class Audio {
public:
    explicit Audio(std::unique_ptr<AudioDevice> device);

    void preloadEffect(std::string_view file);
    SoundId playEffect(std::string_view file);
    void stopEffect(SoundId id);
    void stopEffects();
    void pauseEffects();
    void resumeEffects();
    float effectsVolume() const;
    void setEffectsVolume(float volume);

    void playMusic(std::string_view file);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Started, and neither stopped nor paused.
    bool isMusicPlaying() const;
    /// The tune that was started and not stopped; empty if none.
    std::string_view music() const;
    float musicVolume() const;
    void setMusicVolume(float volume);
};

} // namespace engine
